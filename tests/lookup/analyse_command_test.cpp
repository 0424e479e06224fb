// tubiro-cli analyse, run in process with the built-in English dictionary.

#include "cli/analyse_command.h"
#include "cli/app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

struct TRun {
    int Code = 0;
    std::string Out, Err;
};

TRun Analyse(const std::vector<std::string> &Form, const std::string &Format = "tsv",
             const std::string &Input = {}) {
    std::istringstream In(Input);
    std::ostringstream Out, Err;
    const int Code = Cli::RunAnalyse({Form, Format}, In, Out, Err);
    return {Code, Out.str(), Err.str()};
}

TRun Command(const std::vector<std::string> &Args) {
    std::ostringstream Out, Err;
    const int Code = Cli::RunCli(Args, Out, Err, false);
    return {Code, Out.str(), Err.str()};
}

TEST(AnalyseCommand, OneRowPerHitInSearchOrder) {
    const TRun Run = Command({"analyse", "gelmiş"});
    EXPECT_EQ(Run.Code, 0);
    EXPECT_EQ(Run.Out, "stem\tinfinitive\tgloss\tperson\n"
                       "gel\tgelmek\tPastIndef\tsg3\n"
                       "gel\tgelmek\tMiş_Part\tsg3\n");
}

TEST(AnalyseCommand, WordsMakeOneFormAndNonPersonalFormsHaveNoPerson) {
    EXPECT_EQ(Analyse({"geliyor", "musun?"}).Out,
              "stem\tinfinitive\tgloss\tperson\ngel\tgelmek\tPres+Interrog\tsg2\n");
    EXPECT_EQ(Analyse({"gelince"}).Out,
              "stem\tinfinitive\tgloss\tperson\ngel\tgelmek\tInce_Gerund\t\n");
}

TEST(AnalyseCommand, NothingFoundIsNoError) {
    for (const char *Form : {"xqzt", "", "a", "\xFF\xFE", "привет"}) {
        SCOPED_TRACE(Form);
        const TRun Run = Analyse({Form});
        EXPECT_EQ(Run.Code, 0);
        EXPECT_EQ(Run.Out, "stem\tinfinitive\tgloss\tperson\n");
    }
}

TEST(AnalyseCommand, JsonHoldsTheSameFields) {
    const TRun Run = Analyse({"gelmiş"}, "json");
    ASSERT_EQ(Run.Code, 0);
    const auto Rows = nlohmann::json::parse(Run.Out);
    ASSERT_EQ(Rows.size(), 2u);
    EXPECT_EQ(Rows[0], nlohmann::json({{"stem", "gel"},
                                       {"infinitive", "gelmek"},
                                       {"gloss", "PastIndef"},
                                       {"person", "sg3"}}));
    EXPECT_EQ(Rows[1]["gloss"], "Miş_Part");
    EXPECT_EQ(nlohmann::json::parse(Analyse({"xqzt"}, "json").Out), nlohmann::json::array());
}

TEST(AnalyseCommand, StandardInputGivesARowEvenWithoutHit) {
    const TRun Run = Analyse({"-"}, "tsv", "yiyor\r\nxqzt\n\xFF\ngelmiş\n");
    EXPECT_EQ(Run.Code, 0);
    EXPECT_EQ(Run.Out, "input\tstem\tinfinitive\tgloss\tperson\n"
                       "yiyor\tye\tyemek\tPres\tsg3\n"
                       "xqzt\t\t\t\t\n"
                       "\xEF\xBF\xBD\t\t\t\t\n"
                       "gelmiş\tgel\tgelmek\tPastIndef\tsg3\n"
                       "gelmiş\tgel\tgelmek\tMiş_Part\tsg3\n");
    EXPECT_NE(Run.Err.find("not valid UTF-8"), std::string::npos);

    const auto Rows = nlohmann::json::parse(Analyse({"-"}, "json", "xqzt\ngidiyor\n").Out);
    ASSERT_EQ(Rows.size(), 2u);
    EXPECT_EQ(
        Rows[0],
        nlohmann::json(
            {{"input", "xqzt"}, {"stem", ""}, {"infinitive", ""}, {"gloss", ""}, {"person", ""}}));
    EXPECT_EQ(Rows[1]["infinitive"], "gitmek");
}

TEST(AnalyseCommand, ControlCharactersAreRefusedAndNeverEchoed) {
    const std::string Esc = "gel\x1b[2Jiyorum";
    const std::string Nul = std::string("gel\0iyorum", 10);
    const TRun Run = Analyse({"-"}, "tsv", Esc + "\n" + Nul + "\ngel1iyor\n");
    EXPECT_EQ(Run.Code, 0);
    EXPECT_EQ(Run.Out, "input\tstem\tinfinitive\tgloss\tperson\n"
                       "gel\xEF\xBF\xBD[2Jiyorum\t\t\t\t\n"
                       "gel\xEF\xBF\xBDiyorum\t\t\t\t\n"
                       "gel1iyor\t\t\t\t\n");
    EXPECT_EQ(Run.Err, "tubiro-cli: \"gel\xEF\xBF\xBD[2Jiyorum\": the form contains a control "
                       "character (U+001B); nothing to look up\n"
                       "tubiro-cli: \"gel\xEF\xBF\xBDiyorum\": the form contains a control "
                       "character (U+0000); nothing to look up\n"
                       "tubiro-cli: \"gel1iyor\": the form contains a character that no Turkish "
                       "verb has: 1 (U+0031); nothing to look up\n");
    // The marks the lookup reads stay allowed.
    EXPECT_NE(Analyse({"gel-iyor", "mu?"}).Out.find("gelmek"), std::string::npos);
}

TEST(AnalyseCommand, FormLongerThanAnyVerbFormIsRefused) {
    const TRun Run = Analyse({std::string(50000, 'a') + "iyor"});
    EXPECT_EQ(Run.Out, "stem\tinfinitive\tgloss\tperson\n");
    EXPECT_NE(Run.Err.find("the form has 50004 letters; no Turkish verb form has more than 64"),
              std::string::npos);
}

TEST(AnalyseCommand, BadUsageFails) {
    EXPECT_NE(Command({"analyse"}).Code, 0);
    EXPECT_NE(Command({"analyse", "gelmiş", "--format", "xml"}).Code, 0);
    EXPECT_NE(Command({"analyse", "gelmiş", "--bogus"}).Code, 0);
}

} // namespace
