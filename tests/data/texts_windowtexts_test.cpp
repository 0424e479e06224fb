// The window texts of the English and Turkish interfaces and the string table of the
// interface languages.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "texts_files.h"

namespace {

using TextsTest::ReadSource;
using TextsTest::SplitLines;

// Every key the main window, the help window, the about box, the input dialog and the
// footnotes read, in the order the main window applies them.
const char *const Keys[] = {
    "cbaPassive",
    "cbaAbilitative",
    "cbaNegative",
    "shtVerb",
    "grbTense",
    "lblInfinitive",
    "lblPast",
    "lblPastIndefinite",
    "lblAorist",
    "lblPresent",
    "lblFuture",
    "lblConditional",
    "lblOptative",
    "lblNecessitative",
    "lblImperative",
    "lblSene",
    "lblMekte",
    "grbModifier",
    "lbl_Simple",
    "lbl_Told",
    "lbl_Rumour",
    "lbl_Condition",
    "lbl_ToldCondition",
    "lbl_RumourCondition",
    "cbaQuestion",
    "shtParticiple",
    "lblMisPastParticiple",
    "lblAoristParticiple",
    "lblPresentParticiple",
    "lblFutureParticiple",
    "lblDikPersonalParticiple",
    "lblFuturePersonalParticiple",
    "shtVerbalNoun",
    "grbVerbalNoun",
    "lblMeVerbalNoun",
    "shtGerund",
    "grbGerund",
    "lblErekGerund",
    "lblipGerund",
    "lblinceGerund",
    "lblMedenGerund",
    "lblMezdenGerund",
    "lblDikceGerund",
    "lblMektenseGerund",
    "lblMeksizinGerund",
    "lblKenGerund",
    "lblMekleGerund",
    "lblEsiyeGerund",
    "DisplayMode1",
    "EquivalentExample1",
    "ExtendedMode1",
    "Colourcode1",
    "Dash1",
    "TenseExplanation1",
    "Tools1",
    "ReverseLookup1",
    "Next1",
    "Help1",
    "Info1",
    "About1",
    "lblEnterVerb",
    "btnNext",
    "txtNoHarmony",
    "txtNotTranslated",
    "txtUseToWrite",
    "txtNotRecommended",
    "txtNoVerbformFound",
    "txtVerbformFound",
    "txtSingular",
    "txtPlural",
    "btnOk",
    "btnCancel",
    "lblPrompt",
};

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
        const std::set<std::string> known(std::begin(Keys), std::end(Keys));
        for (const auto &[name, value] : values) {
            EXPECT_TRUE(known.count(name)) << "unknown key " << name;
            // Footnotes and lookup messages go into the table's RTF unescaped.
            EXPECT_EQ(value.find_first_of("\\{}"), std::string::npos) << name;
        }
        for (const char *key : Keys) {
            const auto it = values.find(key);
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
