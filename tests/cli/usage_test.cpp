/*
 * Runs the command-line tool through RunTool and checks its exit code, standard output and
 * standard error. Command lines that break the tool's usage must end with Cli::ExitUsage, and
 * verbs the engine cannot take must end with Cli::ExitRefused. In both cases nothing may reach
 * standard output. Most cases go through ExpectErrors, which needs only a fragment of the error
 * text. A few tests compare the whole message, and help and version must succeed and print to
 * standard output.
 */
#include "cli/verb.h"
#include "run.h"

#include <gtest/gtest.h>

namespace {

// One failing invocation: a label for the trace, the arguments handed to RunTool, and the exit
// code expected.
struct TErrorCase {
    const char *Description;
    std::vector<std::string> Args;
    int Code;
    const char *Message; // a part of what goes to standard error
};

// Each case must give exactly its code and an empty standard output. Its standard error only has
// to contain Message somewhere, so a case can pin a distinctive fragment instead of the whole
// wording. On a mismatch the full error text is printed.
void ExpectErrors(const std::vector<TErrorCase> &Cases) {
    for (const auto &c : Cases) {
        // One test holds many cases, so this names the failing one in the report.
        SCOPED_TRACE(c.Description);
        const TRun r = RunTool(c.Args);
        EXPECT_EQ(r.Code, c.Code);
        EXPECT_EQ(r.Out, "");
        EXPECT_NE(r.Err.find(c.Message), std::string::npos) << r.Err;
    }
}

// The cases also fix the order of checks. "ptk" alone is refused with ExitRefused in the next
// test, but with "--tense -1" the option error wins with ExitUsage, so options are checked before
// the verb. Numeric values have ranges: tense 12 fails with "(or 0-11)", participle 6 with "(or
// 0-5)". Language codes are case-sensitive, so "DE" is unknown.
TEST(Usage, BadCommandLinesFailWithAMessage) {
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

// The command line is valid but the verb is not. It must hold a vowel and a consonant, be valid
// UTF-8 (an invalid or truncated byte is refused), and use only Turkish letters. A bad character
// is named with its U+ code, and a control character by its code alone.
TEST(Usage, VerbsTheEngineCannotTakeAreRefused) {
    const int Refused = Cli::ExitRefused;
    ExpectErrors({
        {"no vowel", {"conjugate", "ptk"}, Refused, "needs at least one vowel and one consonant"},
        {"no consonant", {"conjugate", "a"}, Refused, "one vowel and one consonant"},
        {"only the ending", {"paradigm", "mek"}, Refused, "one vowel and one consonant"},
        {"Cyrillic",
         {"conjugate", "жить"},
         Refused,
         "the verb contains a character that Turkish spelling does not use: ж (U+0436)"},
        {"outside the basic plane", {"conjugate", "gel😀mek"}, Refused, "😀 (U+1F600)"},
        {"malformed UTF-8", {"conjugate", "gel\xFFmek"}, Refused, "not valid UTF-8"},
        {"truncated UTF-8", {"conjugate", "gel\xC5"}, Refused, "not valid UTF-8"},
        {"a tab inside", {"conjugate", "gel\tmek"}, Refused, "control character (U+0009)"},
        {"a markup code inside", {"paradigm", "gel\x15mek"}, Refused, "control character (U+0015)"},
    });
}

// The full expected message of the first case shows the program-name prefix that every refusal
// starts with.
TEST(Usage, CharactersNoTurkishVerbHasAreRefusedByEveryCommand) {
    const int Refused = Cli::ExitRefused;
    ExpectErrors({
        {"a digit",
         {"conjugate", "gel1mek"},
         Refused,
         "tubiro-cli: the verb contains a character that no Turkish verb has: 1 (U+0031)"},
        {"a full stop", {"paradigm", "gel.mek"}, Refused, "no Turkish verb has: . (U+002E)"},
        {"the euro sign", {"conjugate", "gel€mek"}, Refused, "€ (U+20AC)"},
        {"a dash", {"conjugate", "ge-lmek"}, Refused, "- (U+002D)"},
        {"a letter of another language", {"paradigm", "café"}, Refused, "é (U+00E9)"},
    });
    // Turkish letters, the circumflexed vowels and blanks between words are all a verb needs.
    for (const char *Verb : {"ÇÖZMEK", "hâllenmek", "geri  gitmek", "canı_istemek"}) {
        SCOPED_TRACE(Verb);
        // Capitals, circumflexed vowels, repeated blanks and an underscore must all pass, ending
        // with code 0.
        EXPECT_EQ(RunTool({"conjugate", Verb, "--tense", "pres"}).Code, 0);
    }
}

// Here the whole standard error is compared, prefix and trailing newline included. Both commands
// must produce the same text.
TEST(Usage, HarmonyRefusalGoesToStandardErrorInEveryCommand) {
    const std::string Message = "tubiro-cli: cannot conjugate \"gelmak\": the infinitive ending "
                                "does not follow the verb's vowel harmony: write -mek after e, i, "
                                "ö, ü and -mak after a, ı, o, u\n";
    for (const char *Command : {"conjugate", "paradigm"}) {
        SCOPED_TRACE(Command);
        const TRun r = RunTool({Command, "gelmak"});
        EXPECT_EQ(r.Code, Cli::ExitRefused);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, Message);
    }
}

// The stem is built by repeating "yap" and then cut to MaxLetters - 3 letters. The loop can
// overshoot by up to two letters when that length is not a multiple of three, and resize trims
// them. With "mak" the verb has exactly MaxLetters letters and is accepted; with "lmak" it has one
// letter more and is refused.
TEST(Usage, ParadigmRefusesAVerbLongerThanAnyTurkishVerb) {
    std::string Longest;
    while (Longest.size() < Cli::MaxLetters - 3)
        Longest += "yap";
    Longest.resize(Cli::MaxLetters - 3);
    EXPECT_EQ(RunTool({"paradigm", Longest + "mak"}).Code, 0);
    EXPECT_EQ(RunTool({"paradigm", Longest + "lmak"}).Code, Cli::ExitRefused);
    // 128 × 1024 = 131072 copies of 'a' plus "mak" give 131075 letters. The message must report
    // that count and the limit of 64.
    const TRun r = RunTool({"paradigm", std::string(128 * 1024, 'a') + "mak"});
    EXPECT_EQ(r.Code, Cli::ExitRefused);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "tubiro-cli: the verb has 131075 letters; no Turkish verb has more than 64\n");
}

// Top-level help must list all three sub-commands, and the help of a sub-command must list its own
// options and values.
TEST(Usage, HelpAndVersion) {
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
