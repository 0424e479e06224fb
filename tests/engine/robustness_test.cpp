/*
 * Feeds the engine malformed and very long verbs, request bytes out of range, and arbitrary bytes
 * for Realise. Nothing is compared, so each test passes if every call returns. WalkAll calls
 * CheckVerb first. It then conjugates every request NextRequest steps through for each passive and
 * voice pair, and strips each result to its plain form.
 */
#include "requests.h"

#include "engine/turkish.h"

#include <gtest/gtest.h>

namespace {

// Every request of the walk on one verb, for every voice or for the two that extend the
// stem most: nothing may crash or hang.
void WalkAll(const std::string &verb, bool everyVoice = true) {
    const TTurkish engine;
    std::string message;
    // The verdict and the message are ignored, so the walk also runs on verbs CheckVerb rejects.
    engine.CheckVerb(verb, "x", message);
    for (int passive = 0; passive <= 1; ++passive)
        for (int voice = 0; voice <= 3; ++voice) {
            // With everyVoice false only two of the eight pairs run: voice 2 without passive and
            // voice 3 with passive.
            if (!everyVoice && voice != (passive ? 3 : 2))
                continue;
            TConjugationRequest R;
            std::uint8_t person = 0;
            R.Passive = static_cast<std::uint8_t>(passive);
            R.Voice = static_cast<std::uint8_t>(voice);
            do {
                // Even persons ask for highlighting, so both markup paths are walked.
                std::string S = engine.Conjugate("ben", verb, R, person, person % 2 == 0);
                T_Language::PlainForm(S);
                T_Language::RemoveDashes(S);
            } while (TTurkish::NextRequest(R, person));
        }
}

TEST(Robustness, OddVerbs) {
    std::string allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes += static_cast<char>(b);
    // Mixes empty and blank text, a lone infinitive ending, stems without vowels, unbalanced
    // parentheses, tags with no stem, an embedded NUL, all 256 byte values and compounds with odd
    // spacing.
    const std::string verbs[] = {
        "",
        " ",
        "mek",
        "mak",
        "a",
        "k",
        "ptk",
        "123",
        "!?()-",
        "((((",
        "))))",
        "(y-)",
        FromTags("de{T}-(y-)"),
        FromTags("ye{P}"),
        FromTags("{T}{T}-(y-)ecek"),
        std::string(1, '\0'),
        std::string("ge\0l", 4),
        allBytes,
        FromTags("yardım etmek"),
        FromTags("   yardım   _  et   "),
        "_",
        "de",
        "ye",
        "et",
        "-et",
        "(et",
        FromTags("İ"),
    };
    for (const auto &verb : verbs) {
        SCOPED_TRACE(ToTags(verb));
        WalkAll(verb);
    }
}

TEST(Robustness, LongVerbs) {
    WalkAll(std::string(10000, 'a'), false);
    WalkAll(std::string(10000, '('), false);
    // Repeats k, a dash, an open parenthesis and a control byte, 2500 times each.
    std::string mixed;
    for (int i = 0; i < 10000; ++i)
        mixed += "k-(\x15"[i % 4];
    WalkAll(mixed, false);
}

TEST(Robustness, OutOfRangeRequests) {
    const TTurkish engine;
    for (int field = 0; field < 9; ++field)
        for (int value : {4, 6, 12, 255}) {
            TConjugationRequest R;
            // One of bytes 0 to 8 of a default record is overwritten on each pass. Persons include
            // 0 and 255, and Gloss, IsRecommended and SuffixBeginsWithMe get the same record.
            reinterpret_cast<std::uint8_t *>(&R)[field] = static_cast<std::uint8_t>(value);
            for (int person : {0, 3, 7, 255}) {
                std::string S =
                    engine.Conjugate("sen", "gelmek", R, static_cast<std::uint8_t>(person), true);
                TTurkish::Gloss(R);
                TTurkish::IsRecommended(R, person);
                TTurkish::SuffixBeginsWithMe(R);
            }
        }
}

TEST(Robustness, RealiseOnArbitraryText) {
    // b steps by 5, giving 256 × 52 pairs. S wraps byte b and k in parentheses after a control
    // byte. T is de, then byte a, then a -(y-) buffer, and T is realised again with stemEnd far
    // past its end and at 1.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; b += 5) {
            std::string S = {static_cast<char>(a), '\x15', '-', '(',
                             static_cast<char>(b), 'k',    ')', 'e'};
            TTurkish::Realise(S, std::string(1, static_cast<char>(b)));
            std::string T = {'d', 'e', static_cast<char>(a), '-', '(', 'y', '-', ')'};
            TTurkish::Realise(T);
            TTurkish::Realise(T, "", 200);
            TTurkish::Realise(T, "", 1);
        }
}

} // namespace
