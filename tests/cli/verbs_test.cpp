/*
 * Runs the "verbs" sub-command and checks its listing: exactly DictionaryVerbs lines, each an
 * infinitive. With --language, each line gains a translation column after a tab. Its first column
 * must match the plain listing line by line, and the column is empty only for "tr".
 */
#include "run.h"

#include <gtest/gtest.h>

namespace {

// The exact number of lines the listing must have, so adding or removing a dictionary verb means
// changing this count.
constexpr std::size_t DictionaryVerbs = 2152;

// Splits on '\n' with getline, so a final newline adds no empty last line.
std::vector<std::string> Lines(const std::string &Text) {
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Result.push_back(Line);
    return Result;
}

TEST(Verbs, ListsEveryDictionaryVerbAsAnInfinitive) {
    const TRun r = RunTool({"verbs"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    const auto List = Lines(r.Out);
    ASSERT_EQ(List.size(), DictionaryVerbs);
    EXPECT_EQ(List[0], "abartmak");
    EXPECT_EQ(List[1], "acele etmek"); // words of a verb separated by a blank
    for (const std::string &Verb : List) {
        // Without --language no line may contain a tab.
        ASSERT_EQ(Verb.find('\t'), std::string::npos) << Verb;
        ASSERT_TRUE(Verb.ends_with("mek") || Verb.ends_with("mak")) << Verb;
    }
}

TEST(Verbs, ALanguageAddsTheTranslationsAsASecondColumn) {
    struct TCase {
        const char *Code;
        const char *Second; // the line of acele etmek
    };
    const TCase Cases[] = {
        {"en", "acele etmek\tto hurry / to rush"},
        {"de", "acele etmek\tsich beeilen / eilen"},
        {"tr", "acele etmek\t"}, // Turkish has no translations: the column stays empty
    };
    // The plain listing is taken once as the reference for the first column of every language.
    const std::vector<std::string> Plain = Lines(RunTool({"verbs"}).Out);
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Code);
        const TRun r = RunTool({"verbs", "--language", c.Code});
        ASSERT_EQ(r.Code, 0) << r.Err;
        const auto List = Lines(r.Out);
        ASSERT_EQ(List.size(), DictionaryVerbs);
        EXPECT_EQ(List[1], c.Second);
        for (std::size_t i = 0; i < List.size(); ++i) {
            const std::size_t Tab = List[i].find('\t');
            ASSERT_NE(Tab, std::string::npos) << List[i];
            // The first column must equal the plain line at the same index, so choosing a language
            // changes neither the verbs nor their order.
            ASSERT_EQ(List[i].substr(0, Tab), Plain[i]);
            // Every dictionary verb has a translation in every language that has any.
            ASSERT_EQ(List[i].size() == Tab + 1, std::string(c.Code) == "tr") << List[i];
        }
    }
}

} // namespace
