#include "run.h"

#include <gtest/gtest.h>

namespace {

struct TTableCase {
    const char *Description;
    std::vector<std::string> Args;
    const char *Expected;
};

TEST(Conjugate, PrintsTheTableAsTheWindowLaysItOut) {
    const TTableCase Cases[] = {
        {"present: persons with the empty line between singular and plural",
         {"conjugate", "gelmek", "--tense", "pres"},
         "ben geliyorum\nsen geliyorsun\no geliyor\n\nbiz geliyoruz\nsiz geliyorsunuz\n"
         "onlar geliyorlar\n"},
        {"present question: particle after the tense, plural before it",
         {"conjugate", "gelmek", "--tense", "pres", "--question"},
         "ben geliyor muyum?\nsen geliyor musun?\no geliyor mu?\n\nbiz geliyor muyuz?\n"
         "siz geliyor musunuz?\nonlar geliyorlar mı?\n"},
        {"-ken: past indefinite, aorist, present, future, optative (no form), necessitative",
         {"conjugate", "gelmek", "--gerund", "ken"},
         "gelmişken\ngelirken\ngeliyorken\ngelecekken\n\ngelmeliyken\n"},
        {"-dik participle: the possessive, no pronoun",
         {"conjugate", "gelmek", "--participle", "dik"},
         "geldiğim\ngeldiğin\ngeldiği\n\ngeldiğimiz\ngeldiğiniz\ngeldikleri\n"},
        {"-miş participle: only o and onlar have a form",
         {"conjugate", "gelmek", "--participle", "mis"},
         "\n\ngelmiş\n\n\n\ngelmişler\n"},
        {"aorist participle: one line",
         {"conjugate", "gelmek", "--participle", "aorist"},
         "gelir\n"},
        {"no form choice: the present, as the window starts",
         {"conjugate", "gelmek"},
         "ben geliyorum\nsen geliyorsun\no geliyor\n\nbiz geliyoruz\nsiz geliyorsunuz\n"
         "onlar geliyorlar\n"},
        {"the infinitive by name", {"conjugate", "gelmek", "--tense", "inf"}, "gelmek\n"},
        {"verbal noun, negative", {"conjugate", "gel", "--verbal-noun", "--negative"}, "gelmeme\n"},
        {"imperative: missing persons keep their pronoun",
         {"conjugate", "yapmak", "--tense", "imp"},
         "ben\nsen yap!\no yapsın!\n\nbiz\nsiz yapınız!\nonlar yapsınlar!\n"},
        {"impotential passive future",
         {"conjugate", "sevmek", "--passive", "--negative", "--abilitative", "--tense", "future"},
         "ben sevilemeyeceğim\nsen sevilemeyeceksin\no sevilemeyecek\n\nbiz sevilemeyeceğiz\n"
         "siz sevilemeyeceksiniz\nonlar sevilemeyecekler\n"},
        {"the passive of a verb whose object is a thing: third persons and a footnote",
         {"conjugate", "imzalamak", "--passive", "--tense", "past"},
         "ben   ³\nsen   ³\no imzalandı\n\nbiz   ³\nsiz   ³\nonlar imzalandılar\n\n³) This verb's "
         "object is only ever a thing: its passive is used in the third persons only (imzalandı: "
         "it was signed).\n"},
        {"a verb of two words, typed with two blanks",
         {"conjugate", "geri  gitmek", "--tense", "pres"},
         "ben geri gidiyorum\nsen geri gidiyorsun\no geri gidiyor\n\nbiz geri gidiyoruz\n"
         "siz geri gidiyorsunuz\nonlar geri gidiyorlar\n"},
        {"control characters around the verb are trimmed",
         {"conjugate", "\tGELMEK\n", "--tense", "pres"},
         "ben geliyorum\nsen geliyorsun\no geliyor\n\nbiz geliyoruz\nsiz geliyorsunuz\n"
         "onlar geliyorlar\n"},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Description);
        const TRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, 0);
        EXPECT_EQ(r.Out, c.Expected);
        EXPECT_EQ(r.Err, "");
    }
}

TEST(Conjugate, WordsOfTheVerbMayComeAsSeparateArguments) {
    const TRun r = RunTool({"conjugate", "alışveriş", "yapmak", "--tense", "aorist"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')), "ben alışveriş yaparım");
}

TEST(Conjugate, MarkupShowsEachCodeAsATag) {
    const TTableCase Cases[] = {
        {"without dashes by default",
         {"conjugate", "yapmak", "--tense", "pres", "--markup"},
         "ben yap{T}ıyor{P}um"},
        {"--dashes keeps them",
         {"conjugate", "yapmak", "--tense", "pres", "--markup", "--dashes"},
         "ben yap{T}-ıyor{P}-um"},
        {"question",
         {"conjugate", "yapmak", "--tense", "pres", "--question", "--markup", "--dashes"},
         "ben yap{T}-ıyor {Q}mu{P}-y-um{Q}?"},
        {"no form", {"conjugate", "yapmak", "--tense", "imp", "--markup"}, "{none}ben"},
        {"not recommended: the annotation tail",
         {"conjugate", "yapmak", "--tense", "past", "--modifier", "past", "--markup", "--dashes"},
         "ben yap{T}-tı{cop}-y-dı{P}-m{end}   {n2} "},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Description);
        const TRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, 0);
        EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')), c.Expected);
    }
}

TEST(Conjugate, NotRecommendedFormGetsTheFootnote) {
    const TRun r = RunTool({"conjugate", "yapmak", "--tense", "past", "--modifier", "past"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')), "ben yaptıydım   ²");
    EXPECT_NE(r.Out.find("\n\n²) This form is grammatical but rarely used"), std::string::npos)
        << r.Out;

    EXPECT_EQ(RunTool({"conjugate", "yapmak", "--tense", "past"}).Out.find("²"), std::string::npos);
}

TEST(Conjugate, ChoicesByNameNumberOrTurkishSpelling) {
    struct TCase {
        const char *Option;
        std::vector<std::string> Spellings;
        const char *FirstLine;
    };
    const TCase Cases[] = {
        {"--tense", {"pres", "4", "PRES", "04"}, "ben geliyorum"},
        {"--tense", {"mekte", "11"}, "ben gelmekteyim"},
        {"--tense", {"inf", "0"}, "gelmek"},
        {"--participle", {"mis", "miş", "MİŞ", "MIŞ", "0"}, ""},
        {"--participle", {"futurepers", "5"}, "geleceğim"},
        {"--gerund", {"dikce", "dikçe", "DİKÇE", "5"}, "geldikçe"},
        {"--gerund", {"esiye", "10"}, "gelesiye"},
        {"--modifier", {"pastindef", "2"}, "ben geliyormuşum"},
        {"--modifier", {"pastindefcond", "5"}, "ben geliyormuşsam"},
    };
    for (const auto &c : Cases) {
        std::string Reference;
        for (const std::string &Spelling : c.Spellings) {
            SCOPED_TRACE(std::string(c.Option) + " " + Spelling);
            std::vector<std::string> Args{"conjugate", "gelmek", c.Option, Spelling};
            if (std::string(c.Option) == "--modifier")
                Args.insert(Args.end(), {"--tense", "pres"});
            const TRun r = RunTool(Args);
            ASSERT_EQ(r.Code, 0) << r.Err;
            EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')), c.FirstLine);
            if (Reference.empty())
                Reference = r.Out;
            EXPECT_EQ(r.Out, Reference);
        }
    }
}

TEST(Conjugate, ColourOnlyOnATerminal) {
    const std::vector<std::string> Args{"conjugate", "gelmek", "--tense", "pres"};
    const TRun Coloured = RunTool(Args, true);
    // The tense suffix in the window's green, the personal ending in its red.
    EXPECT_NE(Coloured.Out.find("gel\x1b[38;2;0;125;0;23miyor\x1b[38;2;217;0;0;23mum\x1b[0m\n"),
              std::string::npos)
        << Coloured.Out;
    EXPECT_EQ(RunTool(Args, false).Out.find('\x1b'), std::string::npos);

    auto NoColour = Args;
    NoColour.push_back("--no-colour");
    EXPECT_EQ(RunTool(NoColour, true).Out, RunTool(Args, false).Out);
    auto Markup = Args;
    Markup.push_back("--markup");
    EXPECT_EQ(RunTool(Markup, true).Out.find('\x1b'), std::string::npos);
}

TEST(Conjugate, LongVerbIsConjugated) {
    std::string Verb;
    while (Verb.size() < 9997)
        Verb += "yap";
    Verb.resize(9997);
    Verb += "mak";
    ASSERT_EQ(Verb.size(), 10000u);
    const TRun r = RunTool({"conjugate", Verb, "--tense", "aorist", "--question"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(std::count(r.Out.begin(), r.Out.end(), '\n'), 7);
    EXPECT_NE(r.Out.find("mı?\n"), std::string::npos);
}

} // namespace
