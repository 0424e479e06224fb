// tubiro-cli analyse, run in process with the built-in English dictionary.

#include "cli/analyse_command.h"
#include "cli/app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// The exit code and the full text written to the output and error streams by one run, so tests can
// compare whole outputs rather than single lines.
struct TRun {
    int Code = 0;
    std::string Out, Err;
};

// Calls the analyse command directly with the given words and format, and feeds Input as standard
// input. The defaults, tsv and no input, suit tests that pass the form as arguments.
TRun Analyse(const std::vector<std::string> &Form, const std::string &Format = "tsv",
             const std::string &Input = {}) {
    std::istringstream In(Input);
    std::ostringstream Out, Err;
    const int Code = Cli::RunAnalyse({Form, Format}, In, Out, Err);
    return {Code, Out.str(), Err.str()};
}

// Goes through the argument parsing of RunCli, so the command name, missing arguments and bad
// options are exercised as well, which Analyse skips.
TRun Command(const std::vector<std::string> &Args) {
    std::ostringstream Out, Err;
    const int Code = Cli::RunCli(Args, Out, Err, false);
    return {Code, Out.str(), Err.str()};
}

// Every TSV output begins with this header, even when nothing is found, so every expected output
// below is built on it.
const std::string Header = "input\tstem\tinfinitive\tgloss\tperson\tmatch\tform\tnote\n";

// gelmiş has two readings, and each gets its own row: PastIndef before Miş_Part, in the order the
// lookup reports them. The empty last column is the note.
TEST(AnalyseCommand, OneRowPerReadingInSearchOrder) {
    const TRun Run = Command({"analyse", "gelmiş"});
    EXPECT_EQ(Run.Code, 0);
    EXPECT_EQ(Run.Out, Header + "gelmiş\tgel\tgelmek\tPastIndef\tsg3\texact\tgelmiş\t\n"
                                "gelmiş\tgel\tgelmek\tMiş_Part\tsg3\texact\tgelmiş\t\n");
}

TEST(AnalyseCommand, RowsSayHowEachReadingMatches) {
    struct TCase {
        std::vector<std::string> Form;
        std::string Rows;
    };
    const TCase Cases[] = {
        // The words make one form; the input column holds it as typed, the form column
        // without marks.
        {{"geliyor", "musun?"},
         "geliyor musun?\tgel\tgelmek\tPres+Interrog\tsg2\texact\tgeliyor musun?\t\n"},
        // A form without persons has no person.
        {{"gelince"}, "gelince\tgel\tgelmek\tInce_Gerund\t\texact\tgelince\t\n"},
        // No dictionary verb: the second pass's stem.
        {{"fışkaladım"},
         "fışkaladım\tfışkala\tfışkalamak\tPast\tsg1\tunknown-verb\tfışkaladım\t\n"},
    };
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Form.front());
        EXPECT_EQ(Analyse(c.Form).Out, Header + c.Rows);
    }
}

// An unknown word, empty text, a single letter, raw high bytes and another script all exit with 0
// and print only the header: a form given as an argument that has no reading prints no row at all.
TEST(AnalyseCommand, NothingFoundIsNoError) {
    for (const char *Form : {"xqzt", "", "a", "\xFF\xFE", "привет"}) {
        SCOPED_TRACE(Form);
        const TRun Run = Analyse({Form});
        EXPECT_EQ(Run.Code, 0);
        EXPECT_EQ(Run.Out, Header);
    }
}

TEST(AnalyseCommand, JsonHoldsTheSameFields) {
    const TRun Run = Analyse({"gelmiş"}, "json");
    ASSERT_EQ(Run.Code, 0);
    const auto Rows = nlohmann::json::parse(Run.Out);
    ASSERT_EQ(Rows.size(), 2u);
    // The fields in the order of the TSV header.
    const nlohmann::ordered_json First = nlohmann::ordered_json::parse(Run.Out)[0];
    EXPECT_EQ(First, nlohmann::ordered_json({{"input", "gelmiş"},
                                             {"stem", "gel"},
                                             {"infinitive", "gelmek"},
                                             {"gloss", "PastIndef"},
                                             {"person", "sg3"},
                                             {"match", "exact"},
                                             {"form", "gelmiş"},
                                             {"note", ""}}));
    EXPECT_EQ(Rows[1]["gloss"], "Miş_Part");
    EXPECT_EQ(nlohmann::json::parse(Analyse({"fışkaladım"}, "json").Out)[0]["match"],
              "unknown-verb");
    // No reading gives an empty JSON array, not empty output, so the output always parses.
    EXPECT_EQ(nlohmann::json::parse(Analyse({"xqzt"}, "json").Out), nlohmann::json::array());
}

TEST(AnalyseCommand, StandardInputGivesARowEvenWithoutHit) {
    // With "-" each line of standard input is one form. Unlike arguments, every line gives at
    // least one row, all fields empty when nothing is found, so the rows can be matched to the
    // input lines. The CR of a CR LF line is dropped.
    const TRun Run = Analyse({"-"}, "tsv", "yiyor\r\nxqzt\n\xFF\ngelmiş\n");
    EXPECT_EQ(Run.Code, 0);
    EXPECT_EQ(Run.Out, Header + "yiyor\tye\tyemek\tPres\tsg3\texact\tyiyor\t\n"
                                "xqzt\t\t\t\t\t\t\t\n"
                                "\xEF\xBF\xBD\t\t\t\t\t\t\t\n"
                                "gelmiş\tgel\tgelmek\tPastIndef\tsg3\texact\tgelmiş\t\n"
                                "gelmiş\tgel\tgelmek\tMiş_Part\tsg3\texact\tgelmiş\t\n");
    // The line that is not valid UTF-8 is reported on the error stream but still gets its row,
    // with the bad byte replaced in the echoed input.
    EXPECT_NE(Run.Err.find("not valid UTF-8"), std::string::npos);

    // In JSON, a line without a hit becomes an object with all eight fields empty, not a missing
    // entry.
    const auto Rows = nlohmann::json::parse(Analyse({"-"}, "json", "xqzt\ngidiyor\n").Out);
    ASSERT_EQ(Rows.size(), 2u);
    EXPECT_EQ(Rows[0], nlohmann::json({{"input", "xqzt"},
                                       {"stem", ""},
                                       {"infinitive", ""},
                                       {"gloss", ""},
                                       {"person", ""},
                                       {"match", ""},
                                       {"form", ""},
                                       {"note", ""}}));
    EXPECT_EQ(Rows[1]["infinitive"], "gitmek");
}

TEST(AnalyseCommand, ControlCharactersAreRefusedAndNeverEchoed) {
    // An escape sequence and a NUL byte would reach the terminal raw if echoed. Both appear
    // replaced in the input column and in the message, which names the code point instead. A digit
    // is refused as a letter no Turkish verb has. The exit code stays 0, and each refused line
    // keeps its empty row.
    const std::string Esc = "gel\x1b[2Jiyorum";
    const std::string Nul = std::string("gel\0iyorum", 10);
    const TRun Run = Analyse({"-"}, "tsv", Esc + "\n" + Nul + "\ngel1iyor\n");
    EXPECT_EQ(Run.Code, 0);
    EXPECT_EQ(Run.Out, Header + "gel\xEF\xBF\xBD[2Jiyorum\t\t\t\t\t\t\t\n"
                                "gel\xEF\xBF\xBDiyorum\t\t\t\t\t\t\t\n"
                                "gel1iyor\t\t\t\t\t\t\t\n");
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
    // 50000 letters plus "iyor" make 50004, which is over the cap of 64. The form is refused by
    // its length alone, so only the header is printed.
    const TRun Run = Analyse({std::string(50000, 'a') + "iyor"});
    EXPECT_EQ(Run.Out, Header);
    EXPECT_NE(Run.Err.find("the form has 50004 letters; no Turkish verb form has more than 64"),
              std::string::npos);
}

// A missing form, an unknown format and an unknown option each make the command exit with a code
// other than 0.
TEST(AnalyseCommand, BadUsageFails) {
    EXPECT_NE(Command({"analyse"}).Code, 0);
    EXPECT_NE(Command({"analyse", "gelmiş", "--format", "xml"}).Code, 0);
    EXPECT_NE(Command({"analyse", "gelmiş", "--bogus"}).Code, 0);
}

} // namespace
