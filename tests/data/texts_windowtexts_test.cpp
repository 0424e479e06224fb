// The window texts of the English and Turkish interfaces and the string table of the
// interface languages.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "present/windowtexts.h"
#include "texts_files.h"

namespace {

using TextsTest::ReadSource;
using TextsTest::SplitLines;

// Every key the main window, the help window, the about box, the input dialog and the
// footnotes read, in the order the main window applies them.
std::vector<std::string_view> AllKeys() {
    std::vector<std::string_view> keys(Present::CaptionKeys.begin(), Present::CaptionKeys.end());
    keys.insert(keys.end(), Present::OtherTextKeys.begin(), Present::OtherTextKeys.end());
    return keys;
}

const char *const Interfaces[] = {
    "resources/lang/en/interface.txt", "resources/lang/tr/interface.txt",
    "resources/lang/de/interface.txt", "resources/lang/fr/interface.txt",
    "resources/lang/nl/interface.txt", "resources/lang/sv/interface.txt"};

TEST(WindowTexts, EveryKeyHasOneValueInEachLanguage) {
    for (const char *path : Interfaces) {
        SCOPED_TRACE(path);
        const std::string text = ReadSource(path);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(TextsTest::FirstNonCp1254(text), "");
        std::map<std::string, std::string> values;
        for (const std::string &line : SplitLines(text)) {
            SCOPED_TRACE(line);
            const auto eq = line.find('=');
            ASSERT_NE(eq, std::string::npos) << "a line without = is never found";
            const std::string name = line.substr(0, eq);
            EXPECT_TRUE(values.emplace(name, line.substr(eq + 1)).second) << "duplicate " << name;
        }
        const std::vector<std::string_view> keys = AllKeys();
        const std::set<std::string_view> known(keys.begin(), keys.end());
        for (const auto &[name, value] : values) {
            EXPECT_TRUE(known.count(name)) << "unknown key " << name;
            // No text of ours needs a backslash or a brace; one would be a damaged line.
            EXPECT_EQ(value.find_first_of("\\{}"), std::string::npos) << name;
        }
        for (const std::string_view key : keys) {
            const auto it = values.find(std::string(key));
            ASSERT_NE(it, values.end()) << "missing " << key;
            EXPECT_NE(it->second.find_first_not_of(' '), std::string::npos) << "empty " << key;
        }
    }
}

TEST(StringTable, SixBuiltInLanguagesInResourceOrder) {
    const auto lines = SplitLines(ReadSource("resources/strings.txt"));
    const std::vector<std::string> expected = {"UK-English",     "TR-Türkçe",  "SE-Svenska",
                                               "NL-Nederlandse", "DE-Deutsch", "FR-Français"};
    EXPECT_EQ(lines, expected);
}

} // namespace
