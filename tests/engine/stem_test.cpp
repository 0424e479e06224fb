/*
 * Checks the steps that build a verb stem before any suffix. ApplyPassive and ApplyNegationAbility
 * produce markup that is realised to plain text for comparison. CheckVerb judges the vowel harmony
 * of an infinitive and writes any warning into its message argument.
 */
#include "requests.h"

#include "engine/turkish.h"

#include <gtest/gtest.h>

namespace {

// Realises a built stem and strips its codes and dashes, leaving the text a learner reads.
std::string RealisedStem(const std::string &S) {
    std::string R = S;
    TTurkish::Realise(R);
    T_Language::PlainForm(R);
    T_Language::RemoveDashes(R);
    return ToTags(R);
}

// The cases give -n for oku, de and söyle, -in for al and bil, -il for yap and sev, and -şıl for
// anla. With false, ApplyPassive returns the stem unchanged.
TEST(ApplyPassive, RuleByLastLetter) {
    const struct {
        const char *stem, *markup, *realised;
    } cases[] = {
        {"yap", "yap{pass}-il", "yapıl"},      {"sev", "sev{pass}-il", "sevil"},
        {"al", "al{pass}-in", "alın"},         {"bil", "bil{pass}-in", "bilin"},
        {"oku", "oku{pass}-n", "okun"},        {"de", "de{pass}-n", "den"},
        {"anla", "anla{pass}-şıl", "anlaşıl"}, {"söyle", "söyle{pass}-n", "söylen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stem);
        std::string S = TTurkish::ApplyPassive(FromTags(c.stem), true);
        EXPECT_TEXT(ToTags(S), c.markup);
        EXPECT_EQ(RealisedStem(S), c.realised);
        EXPECT_TEXT(ToTags(TTurkish::ApplyPassive(FromTags(c.stem), false)), c.stem);
    }
}

// Ability with negation gives -(y-)e then -me, ability alone gives -(y-)ebİl with its fixed İ,
// negation alone gives -me, and neither leaves the stem. The buffer becomes y only after oku's
// vowel.
TEST(ApplyNegationAbility, FourVoices) {
    const struct {
        const char *stem;
        bool able, negative;
        const char *markup, *realised;
    } cases[] = {
        {"yap", true, true, "yap{abil}-(y-)e{neg}-me", "yapama"},
        {"oku", true, true, "oku{abil}-(y-)e{neg}-me", "okuyama"},
        {"yap", true, false, "yap{abil}-(y-)ebİl", "yapabil"},
        {"oku", true, false, "oku{abil}-(y-)ebİl", "okuyabil"},
        {"yap", false, true, "yap{neg}-me", "yapma"},
        {"gel", false, true, "gel{neg}-me", "gelme"},
        {"yap", false, false, "yap", "yap"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup);
        std::string S = TTurkish::ApplyNegationAbility(FromTags(c.stem), c.able, c.negative);
        EXPECT_TEXT(ToTags(S), c.markup);
        // Realise would soften a lone stem's last letter; only templates are realised.
        if (c.able || c.negative) {
            EXPECT_EQ(RealisedStem(S), c.realised);
        }
    }
}

// In every case here the message starts as "left over" and is replaced by a warning or by empty
// text. Verbs are trimmed and lower-cased, so GELMAK warns as gelmak. An ending whose vowel
// disagrees with the stem fails with a warning built from the given text, while other failing
// inputs leave the message empty.
TEST(CheckVerb, HarmonyOfTheInfinitiveEnding) {
    const TTurkish engine;
    const std::string text = FromTags("ünlü uyumu yok");
    const struct {
        const char *verb;
        bool ok;
        const char *message;
    } cases[] = {
        {"gelmek", true, ""},
        {"gel", true, ""},
        {"yapmak", true, ""},
        {"yap", true, ""},
        {"  YAPMAK ", true, ""},
        {"yardım etmek", true, ""},
        {"gelmak", false, "{warn}gelmak: ünlü uyumu yok{end}"},
        {"yapmek", false, "{warn}yapmek: ünlü uyumu yok{end}"},
        {"GELMAK", false, "{warn}gelmak: ünlü uyumu yok{end}"},
        {"", false, ""},
        {"   ", false, ""},
        {"mek", false, ""},
        {"a", false, ""},
        {"ptk", false, ""},
        {"ptkmek", false, ""},
        {"aaa", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.verb);
        std::string message = "left over";
        EXPECT_EQ(engine.CheckVerb(FromTags(c.verb), text, message), c.ok);
        EXPECT_TEXT(ToTags(message), c.message);
    }
}

// Stems given without an infinitive ending pass, whatever their last vowel.
TEST(CheckVerb, BareStemNeverFailsHarmony) {
    const TTurkish engine;
    std::string message;
    for (const char *verb : {"anla", "söyle", "gör", "kitap"}) {
        SCOPED_TRACE(verb);
        EXPECT_TRUE(engine.CheckVerb(FromTags(verb), "x", message));
    }
}

} // namespace
