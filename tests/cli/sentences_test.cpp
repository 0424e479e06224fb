#include "run.h"

#include "cli/codepage.h"
#include "present/languagedata.h"

#include <gtest/gtest.h>

namespace {

struct TTableCase {
    const char *Description;
    std::vector<std::string> Args;
    const char *Expected; // nullptr: six sentence lines
};

struct TLanguage {
    const char *Code;
    std::uint8_t Index;
};
constexpr TLanguage Languages[] = {{"en", 0}, {"de", 4}, {"fr", 5}, {"nl", 3}, {"sv", 2}};

// The lines of Text that start with two blanks: the model sentences, in the tool's output
// and in an export block alike.
std::vector<std::string> SentenceLines(const std::string &Text) {
    std::vector<std::string> Lines;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        if (Line.starts_with("  "))
            Lines.push_back(Line.substr(2));
    }
    return Lines;
}

TEST(Sentences, PastOfYazmakEqualsTheTranslationsExport) {
    TConjugationRequest Past;
    Past.Tense = 1;
    for (const TLanguage &L : Languages) {
        SCOPED_TRACE(L.Code);
        // The block the window's export writes into $XX_Translations.txt for [Past].
        const Present::TLanguageData Data = Present::TLanguageData::BuiltIn(L.Index);
        const std::vector<std::string> Exported =
            SentenceLines(Cli::AnsiToUtf8(Data.TranslationBlock(Past), Data.CodeTable()));
        ASSERT_EQ(Exported.size(), 6u);

        const TRun r = RunTool({"conjugate", "yazmak", "--tense", "past", "--language", L.Code});
        EXPECT_EQ(r.Code, 0) << r.Err;
        EXPECT_EQ(SentenceLines(r.Out), Exported);
    }
}

TEST(Sentences, EachFormCarriesItsSentencesAsTheWindowShowsThem) {
    const TTableCase Cases[] = {
        {"English present: one sentence under each person",
         {"conjugate", "gelmek", "--tense", "pres", "--language", "en"},
         "ben geliyorum\n  I am coming.\nsen geliyorsun\n  You are coming.\no geliyor\n"
         "  He is coming.\n\nbiz geliyoruz\n  We are coming.\nsiz geliyorsunuz\n"
         "  You are coming.\nonlar geliyorlar\n  They are coming.\n"},
        {"several senses on lines of their own",
         {"conjugate", "acele etmek", "--tense", "inf", "--language", "en"},
         "acele etmek\n  to hurry\n  to rush\n"},
        {"-ken: the optative line has sentences though no form",
         {"conjugate", "gelmek", "--gerund", "ken", "--language", "en"},
         nullptr},
        {"Turkish shows no sentences",
         {"conjugate", "gelmek", "--tense", "pres", "--language", "tr"},
         "ben geliyorum\nsen geliyorsun\no geliyor\n\nbiz geliyoruz\nsiz geliyorsunuz\n"
         "onlar geliyorlar\n"},
        {"markup tags the example lines",
         {"conjugate", "gel", "--tense", "inf", "--language", "en", "--markup"},
         "gel{T}mek\n  {ex}to come\n"},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Description);
        const TRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, 0);
        EXPECT_EQ(r.Err, "");
        if (c.Expected)
            EXPECT_EQ(r.Out, c.Expected);
        else
            EXPECT_EQ(SentenceLines(r.Out).size(), 6u) << r.Out;
    }
}

TEST(Sentences, AVerbOutsideTheDictionaryGetsTheModelSentencesAndTheFootnote) {
    const TRun r = RunTool({"conjugate", "blogmak", "--tense", "past", "--language", "en"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_NE(r.Out.find("ben blogdum\n  I wrote.   ¹\n"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\n\n¹) \"blogmak\" is not in the dictionary yet."), std::string::npos)
        << r.Out;
    // A bare stem is quoted as its infinitive, as in the window.
    const TRun Stem = RunTool({"conjugate", "blog", "--tense", "past", "--language", "en"});
    EXPECT_NE(Stem.Out.find("¹) \"blogmak\""), std::string::npos) << Stem.Out;
}

} // namespace
