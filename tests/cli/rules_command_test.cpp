#include "cli/rules_command.h"

#include "run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// A dictionary as the language files are written: UTF-8 with LF line breaks.
constexpr const char *Dictionary = "; rules for the tests\n"
                                   "[Rules]\n"
                                   "theme=inf past ing third\n"
                                   "past=*e+d:*+ed\n"
                                   "ing=*-e+ing:*+ing\n"
                                   "third=<past>*-ed+s\n"
                                   "default_inf=write\n"
                                   "default_past=wrote\n"
                                   "default_ing=writing\n"
                                   "[Substitute]\n"
                                   "{Past}{sg3}\"went\" \"left\"\n"
                                   "{passive}\"being\" \"getting\"\n"
                                   "[Irregular]\n"
                                   "go went\n"
                                   "[Dictionary]\n"
                                   "git=go\n";

std::string Answer(const std::string &Queries, const std::string &Path = {}) {
    std::istringstream In(Queries);
    std::ostringstream Out;
    std::ostringstream Err;
    EXPECT_EQ(Cli::RunRules({Path}, In, Out, Err), 0);
    EXPECT_EQ(Err.str(), "");
    return Out.str();
}

std::string Loaded(const std::string &Queries) {
    std::size_t Lines = 0;
    for (const char c : std::string(Dictionary))
        Lines += c == '\n';
    return "load\t" + std::to_string(Lines) + "\n" + Dictionary + Queries;
}

TEST(RulesCommand, ExpandsWordsAndEntriesWithTheDictionaryRules) {
    EXPECT_EQ(Answer(Loaded("themes\n"
                            "expand\tgo\n"
                            "expand\tlove\n"
                            "entry\tlook_after\n"
                            "rule\tcome\t*-e+ing\n")),
              "ok\n"
              "ok\tinf\tpast\ting\tthird\n"
              "ok\tgo\twent\tgoing\t\n"
              "ok\tlove\tloved\tloving\tlovs\n"
              "ok\tlook_after\tlooked_after\tlooking_after\tlooks_after\n"
              "ok\tcoming\n");
}

TEST(RulesCommand, BuildsExamplesForTheFormNamedByGlossAndPerson) {
    // The substitution lines see the tense, the person and the passive of the gloss.
    EXPECT_EQ(Answer(Loaded("example\tPast\t3\tgo\the wrote\n"
                            "example\tPast\t1\tgo\tI wrote\n"
                            "example\tPassive+Pres\t1\tlove,go\tI am being writing\n"
                            "example\tErek_Gerund\t0\tgo\tby writing\n")),
              "ok\n"
              "ok\the left\n"
              "ok\tI went\n"
              "ok\tI am getting loving|I am getting going\n"
              "ok\tby going\n");
}

TEST(RulesCommand, ReplacesWholeWordsPairByPair) {
    EXPECT_EQ(Answer("replace\tWrite, rewrite, write!\twrite\tread\tread\tgo\n"),
              "ok\tGo, rewrite, go!\n");
}

TEST(RulesCommand, LettersOfTheCodePageComeBackAsTheyWent) {
    EXPECT_EQ(Answer("replace\tgöra ça\tça\tœuvre\n"), "ok\tgöra œuvre\n");
}

TEST(RulesCommand, BadQueriesGetAnErrorLineAndTheNextQueryIsAnswered) {
    const struct {
        const char *Query;
        const char *Error;
    } Cases[] = {
        {"bogus", "unknown query \"bogus\""},
        {"", "unknown query \"\""},
        {"expand", "\"expand\" takes 1 field after its name"},
        {"themes\tx", "\"themes\" takes 0 fields after its name"},
        {"replace\ta\tb", "\"replace\" takes a text and pairs of words"},
        {"example\tNoSuchTense\t1\tgo\tI wrote", "\"NoSuchTense\" is no gloss of the engine"},
        {"example\tPast\t7\tgo\tI wrote", "\"7\" is no number from 0 to 6"},
        {"example\tPast\tone\tgo\tI wrote", "\"one\" is no number from 0 to 6"},
        {"example\tPast\t1\tgo it\tI wrote", "an entry holds no blank"},
        {"expand\t\xD0\xB6", "\"\xD0\xB6\" is not in code page 1254"},
        {"expand\t\xFF", "the text is not UTF-8"},
        {"load\t3\n[Rules]", "the text ends before its 3 lines"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Query);
        EXPECT_EQ(Answer(std::string(Case.Query) + "\nreplace\tgo\tx\ty\n"),
                  "error\t" + std::string(Case.Error) + "\n" +
                      (std::string(Case.Query).starts_with("load") ? "" : "ok\tgo\n"));
    }
}

TEST(RulesCommand, ReadsTheDictionaryFileGiven) {
    const std::string Path = testing::TempDir() + "rules_command_test.txt";
    std::ofstream(Path, std::ios::binary) << Dictionary;
    EXPECT_EQ(Answer("expand\tgo\n", Path), "ok\tgo\twent\tgoing\t\n");
    std::remove(Path.c_str());
}

TEST(RulesCommand, MissingDictionaryFileIsAUsageError) {
    const TRun Run = RunTool({"rules", "/nonexistent/dictionary.txt"});
    EXPECT_EQ(Run.Code, Cli::ExitUsage);
    EXPECT_EQ(Run.Err, "tubiro-cli: /nonexistent/dictionary.txt: cannot be read\n");
    EXPECT_EQ(Run.Out, "");
}

} // namespace
