#include "run.h"

#include "cli/paradigm.h"
#include "cli/paradigm_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

constexpr std::size_t RowsPerVoice = 859;
constexpr std::size_t Rows = RowsPerVoice * 8;

std::vector<std::vector<std::string>> TsvRows(const std::string &Text) {
    std::vector<std::vector<std::string>> Table;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        std::vector<std::string> Fields;
        std::size_t Start = 0;
        for (std::size_t Tab; (Tab = Line.find('\t', Start)) != std::string::npos; Start = Tab + 1)
            Fields.push_back(Line.substr(Start, Tab - Start));
        Fields.push_back(Line.substr(Start));
        Table.push_back(Fields);
    }
    return Table;
}

class ParadigmOfGelmek : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Tsv = new TRun(RunTool({"paradigm", "gelmek"}));
        Json = new TRun(RunTool({"paradigm", "gelmek", "--format", "json"}));
    }
    static void TearDownTestSuite() {
        delete Tsv;
        delete Json;
    }
    static inline TRun *Tsv = nullptr;
    static inline TRun *Json = nullptr;
};

TEST_F(ParadigmOfGelmek, TsvHasHeaderAndOneRowPerCombination) {
    ASSERT_EQ(Tsv->Code, 0) << Tsv->Err;
    const auto Table = TsvRows(Tsv->Out);
    ASSERT_EQ(Table.size(), Rows + 1);
    EXPECT_EQ(Table[0], (std::vector<std::string>{"gloss", "person", "form", "markup", "use"}));
    for (std::size_t i = 1; i < Table.size(); ++i)
        ASSERT_EQ(Table[i].size(), 5u) << "row " << i;
}

TEST_F(ParadigmOfGelmek, RowsFollowTheWalkForEachVoice) {
    const auto Table = TsvRows(Tsv->Out);
    ASSERT_EQ(Table.size(), Rows + 1);
    struct TCase {
        const char *Description;
        std::size_t Row; // 1-based, after the header
        std::vector<std::string> Expected;
    };
    const TCase Cases[] = {
        {"the walk starts at the bare infinitive", 1, {"Inf", "", "gelmek", "gel{T}-mek", ""}},
        {"the infinitive question has no form; the walk gives it person 1",
         2,
         {"Inf+Interrog", "sg1", "", "{none}", ""}},
        {"the past comes after the infinitive's six modifiers with and without question",
         13,
         {"Past", "sg1", "geldim", "gel{T}-di{P}-m", ""}},
        {"the second block is passive",
         RowsPerVoice + 1,
         {"Passive+Inf", "", "gelinmek", "gel{pass}-in{T}-mek", ""}},
        {"the third block is negative",
         2 * RowsPerVoice + 1,
         {"Neg+Inf", "", "gelmemek", "gel{neg}-me{T}-mek", ""}},
        {"the last block is passive impotential, ending with the last gerund",
         Rows,
         {"Passive+Impotential+Esiye_Gerund", "sg1", "gelinemeyesiye",
          "gel{pass}-in{abil}-e{neg}-me{T}-y-esiye", ""}},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Description);
        EXPECT_EQ(Table[c.Row], c.Expected);
    }
}

TEST_F(ParadigmOfGelmek, KnownFormsAppearWithTheirGlosses) {
    const auto Table = TsvRows(Tsv->Out);
    auto Find = [&](const std::string &Gloss, const std::string &Person) {
        for (const auto &Row : Table)
            if (Row[0] == Gloss && Row[1] == Person)
                return Row;
        return std::vector<std::string>{};
    };
    EXPECT_EQ(Find("Pres", "pl3"),
              (std::vector<std::string>{"Pres", "pl3", "geliyorlar", "gel{T}-iyor{P}-lar", ""}));
    EXPECT_EQ(Find("Pres+Interrog", "sg1"),
              (std::vector<std::string>{"Pres+Interrog", "sg1", "geliyor muyum?",
                                        "gel{T}-iyor {Q}mu{P}-y-um{Q}?", ""}));
    EXPECT_EQ(Find("Past+Past", "sg1"),
              (std::vector<std::string>{"Past+Past", "sg1", "geldiydim",
                                        "gel{T}-di{cop}-y-di{P}-m{end}   {n2} ", ""}));
    EXPECT_EQ(Find("Dikçe_Gerund", "sg1")[2], "geldikçe");
    EXPECT_EQ(Find("Ken_Gerund+Pres", "sg1")[2], "geliyorken");
    EXPECT_EQ(Find("Imp", "sg1")[2], "");
}

TEST_F(ParadigmOfGelmek, JsonHoldsTheSameRows) {
    ASSERT_EQ(Json->Code, 0) << Json->Err;
    const auto Parsed = nlohmann::json::parse(Json->Out);
    ASSERT_TRUE(Parsed.is_array());
    ASSERT_EQ(Parsed.size(), Rows);
    const auto Table = TsvRows(Tsv->Out);
    for (std::size_t i = 0; i < Rows; ++i) {
        const auto &Row = Parsed[i];
        ASSERT_EQ(Row.size(), 5u) << "row " << i;
        const std::vector<std::string> Fields{Row.at("gloss"), Row.at("person"), Row.at("form"),
                                              Row.at("markup"), Row.at("use")};
        ASSERT_EQ(Fields, Table[i + 1]) << "row " << i;
    }
}

TEST(Paradigm, RefusedVerbsWriteNothingToStandardOutput) {
    const TRun Disharmonic = RunTool({"paradigm", "gelmak"});
    EXPECT_EQ(Disharmonic.Code, Cli::ExitRefused);
    EXPECT_EQ(Disharmonic.Out, "");
    EXPECT_NE(
        Disharmonic.Err.find("cannot conjugate \"gelmak\": the infinitive ending does not follow"),
        std::string::npos);

    const TRun NoVowel = RunTool({"paradigm", "ptk", "--format", "json"});
    EXPECT_EQ(NoVowel.Code, Cli::ExitRefused);
    EXPECT_EQ(NoVowel.Out, "");
}

TEST(Paradigm, LongVerbKeepsEveryRow) {
    // Walked without printing: the output of a 10,000-character verb runs to 100 MB.
    const std::string Verb = std::string(9995, 'a') + "lmak";
    std::size_t Count = 0;
    std::size_t Longest = 0;
    Cli::WalkParadigm(Verb, Cli::ParadigmSteps(), nullptr, [&](const Cli::TParadigmRow &Row) {
        ++Count;
        Longest = std::max(Longest, Row.Form.size());
    });
    EXPECT_EQ(Count, Rows);
    EXPECT_GT(Longest, 9995u);
}

// Runs "paradigm" with Input as standard input.
TRun RunParadigm(const Cli::TParadigmOptions &Options, const std::string &Input) {
    std::istringstream In(Input);
    std::ostringstream Out;
    std::ostringstream Err;
    const int Code = Cli::RunParadigm(Options, In, Out, Err);
    return {Code, Out.str(), Err.str()};
}

TEST(Paradigm, GlossesKeepOnlyTheirRowsInWalkOrder) {
    const TRun r = RunTool({"paradigm", "gelmek", "--gloss", "Passive+Past", "--gloss", "Inf"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    const auto Table = TsvRows(r.Out);
    ASSERT_EQ(Table.size(), 1u + 1u + 6u);
    EXPECT_EQ(Table[1], (std::vector<std::string>{"Inf", "", "gelmek", "gel{T}-mek", ""}));
    EXPECT_EQ(Table[2][0], "Passive+Past");
    // Every engine form is kept; the persons of the impersonal passive are marked.
    EXPECT_EQ(Table[2][2], "gelindim");
    EXPECT_EQ(Table[2][4], "impersonal");
    EXPECT_EQ(Table[4][2], "gelindi");
    EXPECT_EQ(Table[4][4], "");
}

TEST(Paradigm, SeveralVerbsGetAVerbColumnAndALanguageASentenceColumn) {
    // A verb after --gloss G is a verb, not another gloss.
    const TRun r =
        RunTool({"paradigm", "gelmek", "--gloss", "Past", "acele etmek", "--language", "fr"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    const auto Table = TsvRows(r.Out);
    ASSERT_EQ(Table.size(), 1u + 12u);
    EXPECT_EQ(Table[0], (std::vector<std::string>{"verb", "gloss", "person", "form", "markup",
                                                  "use", "sentence"}));
    EXPECT_EQ(Table[1],
              (std::vector<std::string>{"gelmek", "Past", "sg1", "geldim", "gel{T}-di{P}-m", "",
                                        "Je suis venu. / Je suis arrivé."}));
    EXPECT_EQ(Table[12][0], "acele etmek");
    EXPECT_EQ(Table[12][2], "pl3");

    const TRun Json = RunTool({"paradigm", "gelmek", "acele etmek", "--gloss", "Past", "--language",
                               "fr", "--format", "json"});
    ASSERT_EQ(Json.Code, 0) << Json.Err;
    const auto Parsed = nlohmann::json::parse(Json.Out);
    ASSERT_EQ(Parsed.size(), 12u);
    for (std::size_t i = 0; i < Parsed.size(); ++i) {
        const auto &Row = Parsed[i];
        const std::vector<std::string> Fields{Row.at("verb"),    Row.at("gloss"),  Row.at("person"),
                                              Row.at("form"),    Row.at("markup"), Row.at("use"),
                                              Row.at("sentence")};
        EXPECT_EQ(Fields, Table[i + 1]) << "row " << i;
    }
}

TEST(Paradigm, OneVerbALineFromStandardInput) {
    Cli::TParadigmOptions Options;
    Options.Verbs = {"-"};
    Options.Glosses = {"Inf"};
    Options.Language = "de";
    // Blank lines are skipped, the first tab-separated field is the verb (the output of
    // verbs --language), a verb that cannot be conjugated is reported and skipped.
    const TRun r = RunParadigm(Options, "gelmek\r\n\n  \nacele etmek\tsich beeilen\nptk\nbakmak\n");
    EXPECT_EQ(r.Code, Cli::ExitRefused);
    EXPECT_NE(r.Err.find("cannot conjugate \"ptk\""), std::string::npos) << r.Err;
    const auto Table = TsvRows(r.Out);
    ASSERT_EQ(Table.size(), 4u);
    EXPECT_EQ(Table[0][0], "verb");
    EXPECT_EQ(Table[1][0], "gelmek");
    EXPECT_EQ(Table[2][0], "acele etmek");
    EXPECT_EQ(Table[2][6], "sich beeilen / eilen");
    EXPECT_EQ(Table[3][0], "bakmak");

    // Empty input: the header only, or an empty JSON array.
    EXPECT_EQ(RunParadigm(Options, "").Out, "verb\tgloss\tperson\tform\tmarkup\tuse\tsentence\n");
    Options.Format = "json";
    EXPECT_EQ(nlohmann::json::parse(RunParadigm(Options, "").Out), nlohmann::json::array());
}

TEST(Paradigm, AVerbOutsideTheDictionaryHasAnEmptySentenceColumn) {
    const TRun r = RunTool({"paradigm", "blogmak", "--gloss", "Past", "--language", "en"});
    ASSERT_EQ(r.Code, 0);
    EXPECT_NE(r.Err.find("\"blogmak\" is not in the dictionary"), std::string::npos) << r.Err;
    for (const auto &Row : TsvRows(r.Out))
        EXPECT_EQ(Row.back(), Row == TsvRows(r.Out)[0] ? "sentence" : "");
}

} // namespace
