#include "run.h"

#include <gtest/gtest.h>

namespace {

struct TErrorCase {
    const char *Description;
    std::vector<std::string> Args;
    int Code;
    const char *Message; // a part of what goes to standard error
};

void ExpectErrors(const std::vector<TErrorCase> &Cases)
{
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Description);
        const TRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, c.Code);
        EXPECT_EQ(r.Out, "");
        EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    }
}

TEST(Usage, BadCommandLinesFailWithAMessage)
{
    const int Usage = Cli::ExitUsage;
    ExpectErrors({
        {"no sub-command", {}, Usage, "subcommand"},
        {"unknown sub-command", {"conjugat", "gelmek"}, Usage, "unknown command \"conjugat\""},
        {"unknown option", {"conjugate", "gelmek", "--bogus"}, Usage, "--bogus"},
        {"missing verb", {"conjugate", "--tense", "pres"}, Usage, "verb is required"},
        {"missing verb for paradigm", {"paradigm"}, Usage, "verb is required"},
        {"empty verb", {"conjugate", ""}, Usage, "the verb is empty"},
        {"verb of blanks", {"paradigm", "   "}, Usage, "the verb is empty"},
        {"unknown tense",
         {"conjugate", "gel", "--tense", "xyz"},
         Usage,
         "--tense: unknown value \"xyz\"; use one of inf past"},
        {"tense out of range", {"conjugate", "gel", "--tense", "12"}, Usage, "(or 0-11)"},
        {"empty tense", {"conjugate", "gel", "--tense", ""}, Usage, "--tense: unknown value \"\""},
        {"a bad option wins over a bad verb",
         {"conjugate", "ptk", "--tense", "-1"},
         Usage,
         "--tense"},
        {"unknown gerund", {"conjugate", "gel", "--gerund", "dikçee"}, Usage, "--gerund"},
        {"participle number out of range",
         {"conjugate", "gel", "--participle", "6"},
         Usage,
         "(or 0-5)"},
        {"two forms at once",
         {"conjugate", "gel", "--tense", "pres", "--gerund", "ken"},
         Usage,
         "excludes"},
        {"modifier on a participle",
         {"conjugate", "gel", "--participle", "dik", "--modifier", "1"},
         Usage,
         "excludes"},
        {"question on the verbal noun",
         {"conjugate", "gel", "--verbal-noun", "--question"},
         Usage,
         "excludes"},
        {"unknown format", {"paradigm", "gel", "--format", "xml"}, Usage, "xml"},
        {"unknown language",
         {"conjugate", "gel", "--language", "es"},
         Usage,
         "--language: unknown language \"es\"; use one of en de fr nl sv tr"},
        {"language code in capitals",
         {"paradigm", "gel", "--language", "DE"},
         Usage,
         "unknown language \"DE\""},
        {"empty language", {"verbs", "--language", ""}, Usage, "unknown language \"\""},
        {"unknown gloss",
         {"paradigm", "gel", "--gloss", "Past", "--gloss", "Pastt"},
         Usage,
         "--gloss: unknown gloss \"Pastt\""},
        {"an empty verb among several", {"paradigm", "gel", " "}, Usage, "the verb is empty"},
        {"verbs takes no verb", {"verbs", "gel"}, Usage, "gel"},
    });
}

TEST(Usage, VerbsTheEngineCannotTakeAreRefused)
{
    const int Refused = Cli::ExitRefused;
    ExpectErrors({
        {"no vowel", {"conjugate", "ptk"}, Refused, "needs at least one vowel and one consonant"},
        {"no consonant", {"conjugate", "a"}, Refused, "one vowel and one consonant"},
        {"only the ending", {"paradigm", "mek"}, Refused, "one vowel and one consonant"},
        {"Cyrillic", {"conjugate", "жить"}, Refused,
         "the verb contains a character that Turkish spelling does not use: ж (U+0436)"},
        {"outside the basic plane", {"conjugate", "gel😀mek"}, Refused, "😀 (U+1F600)"},
        {"malformed UTF-8", {"conjugate", "gel\xFFmek"}, Refused, "not valid UTF-8"},
        {"truncated UTF-8", {"conjugate", "gel\xC5"}, Refused, "not valid UTF-8"},
        {"a tab inside", {"conjugate", "gel\tmek"}, Refused, "control character (U+0009)"},
        {"a markup code inside", {"paradigm", "gel\x15mek"}, Refused,
         "control character (U+0015)"},
    });
}

TEST(Usage, DigitsAndPunctuationAreConjugatedAsTheyStand)
{
    // Code page 1254 holds them, so the engine gets them as typed, like the window does.
    for (const char *Verb : {"gel2mek", "ge-l!mek", "yap.", "café"}) {
        SCOPED_TRACE(Verb);
        const TRun r = RunTool({"conjugate", Verb, "--tense", "pres"});
        EXPECT_EQ(r.Code, 0) << r.Err;
    }
}

TEST(Usage, HelpAndVersion)
{
    const TRun Help = RunTool({"--help"});
    EXPECT_EQ(Help.Code, 0);
    EXPECT_NE(Help.Out.find("conjugate"), std::string::npos);
    EXPECT_NE(Help.Out.find("paradigm"), std::string::npos);
    EXPECT_NE(Help.Out.find("verbs"), std::string::npos);

    const TRun SubHelp = RunTool({"conjugate", "--help"});
    EXPECT_EQ(SubHelp.Code, 0);
    EXPECT_NE(SubHelp.Out.find("--participle"), std::string::npos);
    EXPECT_NE(SubHelp.Out.find("futurepers"), std::string::npos);

    const TRun Version = RunTool({"--version"});
    EXPECT_EQ(Version.Code, 0);
    EXPECT_EQ(Version.Out, std::string("tubiro-cli ") + TUBIRO_VERSION + "\n");
}

} // namespace
