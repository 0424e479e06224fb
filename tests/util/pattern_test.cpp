/*
 * Checks the rule engine of util/pattern against tables of words, rules and expected results.
 * ApplyRule takes a word and a rule of alternatives split at ':' and returns the result of the
 * first alternative that matches, an empty alternative ending the search. MatchPattern matches one
 * pattern against an input while appending to an output it is given. ClassMatch counts the
 * characters a {class} consumes at the start of the input. A failed match returns an empty string,
 * and the last tests check that many stars and repeated classes finish and that words and patterns
 * past 256 characters fail.
 */
#include "util/pattern.h"

#include <gtest/gtest.h>

namespace {

// Trace for stop: * copies s, t is outside the vowels, o is a vowel, p is in the last class, +$
// repeats the last output letter p, and +ed appends, giving stopped. A rule is applied without
// judging the result, so make with *-e+ed becomes maked. For try the first alternative deletes the
// y after the consonant r; play fails it because a is a vowel, and falls through to *+ed.
TEST(ApplyRule, InflectionRules) {
    const struct {
        const char *description;
        const char *word;
        const char *rule;
        const char *expected;
    } cases[] = {
        {"stop doubles its last consonant", "stop", "*{~aeiouy}{aeiouy}{bdfglmnprst}+$ed",
         "stopped"},
        {"make loses its e before ed", "make", "*-e+ed", "maked"},
        {"go takes ing", "go", "*+ing", "going"},
        {"stopped loses the doubled consonant", "stopped", "*{~aeiouy}{aeiouy}{bdfglmnprst}-$ed",
         "stop"},
        {"ensure adds a missing e", "mak", "*/e", "make"},
        {"ensure keeps a present e", "make", "*/e", "make"},
        {"the first alternative for try", "try", "*{~aeiou}-y+ied:*+ed", "tried"},
        {"the second alternative for play", "play", "*{~aeiou}-y+ied:*+ed", "played"},
        {"blanks around alternatives and the word are trimmed", " walk ", " *+ed : *+s", "walked"},
        {"a note after two blanks and a slash is not matched", "walk  /x", "*+ed", "walked"},
        {"an empty alternative ends the search", "walk", ":*+ed", ""},
        {"an empty rule", "walk", "", ""},
        {"no alternative matches", "walk", "*-x", ""},
        {"alternatives of a class", "flies", "*-{ies/s}+y", "fly"},
        {"a repeated class, shortest run first", "beeet", "b{e*}+x*", "bexeet"},
        {"a repeated class must match every character", "beat", "b{e*}t", ""},
        {"delete $ consumes the last output character", "planned", "*-$ed", "plan"},
        {"insert $ with an empty output does nothing", "", "+$x", "x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Util::ApplyRule(c.word, c.rule), c.expected);
    }
}

// MatchPattern starts from the output passed as its first argument; each case below fails or
// leaves that empty output empty, so each returns the empty string.
TEST(MatchPattern, Failures) {
    using Util::PatternMode;
    const struct {
        const char *description;
        const char *input;
        const char *pattern;
        PatternMode mode;
    } cases[] = {
        {"a class in insert mode", "a", "+{a}", PatternMode::Keep},
        {"an empty output", "a", "-a", PatternMode::Keep},
        {"input left over", "ab", "a", PatternMode::Keep},
        {"pattern left over", "a", "ab", PatternMode::Keep},
        {"$ in keep mode", "aa", "a$", PatternMode::Keep},
        {"$ in ensure mode", "a", "/$a", PatternMode::Keep},
        {"a class needs an input character", "a", "a{b}", PatternMode::Keep},
        {"an empty class", "a", "{}", PatternMode::Keep},
        {"comparison is case-sensitive", "A", "a", PatternMode::Keep},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Util::MatchPattern({}, c.input, c.pattern, c.mode), "");
    }
    // -a deletes the only letter, so the result is just the starting output: x here, and the empty
    // string in the table above, which cannot be told apart from a failure.
    EXPECT_EQ(Util::MatchPattern("x", "a", "-a", PatternMode::Keep), "x")
        << "the output so far counts";
    // Starting in Delete mode, * still copies ab unchanged.
    EXPECT_EQ(Util::MatchPattern({}, "ab", "*", PatternMode::Delete), "ab")
        << "* copies in every mode";
}

// ClassMatch returns how many input characters the class consumes at the start, 0 for none.
// Alternatives are split at '/', so ie consumes two characters of ies and y one of yes; ~aeiou
// takes x for 1 but i for 0. Empty alternatives are passed over: in x//ab, ab matches for 2.
TEST(ClassMatch, CharactersMatched) {
    const struct {
        const char *input;
        const char *classText;
        std::size_t expected;
    } cases[] = {
        {"ies", "ie/y", 2}, {"ies", "~aeiou", 0}, {"ies", "aeiou", 1}, {"yes", "ie/y", 1},
        {"s", "ie/y", 0},   {"x", "~aeiou", 1},   {"~", "~a", 0},      {"", "a", 0},
        {"ab", "/a", 1},    {"ab", "x//ab", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.input) + " in {" + c.classText + "}");
        EXPECT_EQ(Util::ClassMatch(c.input, c.classText), c.expected);
    }
}

TEST(MatchPattern, ManyStarsAndRepeatedClassesFinish) {
    // Plain backtracking takes exponential time here: every split of the a's between the
    // stars and classes is tried before the final "c" fails. Remembering failed states
    // keeps it polynomial; the test simply has to finish.
    std::string pattern;
    // Twelve repetitions give 36 stars and classes before the final c, against a word of 251
    // characters.
    for (int i = 0; i < 12; ++i)
        pattern += "*{a*}{~b*}";
    pattern += "c";
    const std::string word = std::string(250, 'a') + "b";
    EXPECT_EQ(Util::MatchPattern({}, word, pattern, Util::PatternMode::Keep), "");
    // With c at the end the same pattern matches, and in Keep mode the whole word comes back
    // unchanged.
    EXPECT_EQ(Util::MatchPattern({}, std::string(250, 'a') + "c", pattern, Util::PatternMode::Keep),
              std::string(250, 'a') + "c");
}

// The word is abc repeated 85 times: 255 characters ending in c, one under the 256 cap.
TEST(MatchPattern, RepeatedClassRunsOnLongWords) {
    std::string word;
    for (int i = 0; i < 255; ++i)
        word += "abc"[i % 3];
    const struct {
        const char *pattern;
        Util::PatternMode mode;
        std::string expected;
    } cases[] = {
        {"{abc*}", Util::PatternMode::Keep, word},
        {"*{abc*}q", Util::PatternMode::Keep, ""},
        {"{abc*}{abc*}q", Util::PatternMode::Keep, ""},
        {"*{abc*}+q", Util::PatternMode::Keep, word + "q"},
        {"a-{bc*}=*", Util::PatternMode::Keep, "a" + word.substr(2)},
        {"/{abc*}+x", Util::PatternMode::Keep, word + "x"},
        {"/{~q*}$", Util::PatternMode::Keep, ""},
    };
    // In a-{bc*}=* the run of {bc*} is tried shortest first, so only the b after a is deleted and
    // * copies the rest, giving a followed by word.substr(2). /{~q*}$ fails because $ is refused
    // in ensure mode, as in the failure table.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Util::MatchPattern({}, word, c.pattern, c.mode), c.expected);
    }
}

TEST(MatchPattern, WordsAndPatternsBeyondTheCapsFail) {
    // Real alternatives have about a hundred characters at most and real words a few dozen;
    // up to 256 of each are matched, longer ones fail.
    const std::string word(256, 'a');
    // 256 letters still match; at 257 the word fails.
    EXPECT_EQ(Util::ApplyRule(word, "*+ed"), word + "ed");
    EXPECT_EQ(Util::ApplyRule(word + "a", "*+ed"), "");
    EXPECT_EQ(Util::ApplyRule(word + "  /" + std::string(1000, 'x'), "*+ed"), word + "ed")
        << "the note after two blanks and a slash does not count";
    // A pattern of 256 characters, 255 '=' and an a, still matches a; one more '=' makes it fail.
    EXPECT_EQ(Util::ApplyRule("a", std::string(255, '=') + "a"), "a");
    EXPECT_EQ(Util::ApplyRule("a", std::string(256, '=') + "a"), "");
    // Both the 2000-letter word and the 4001-character pattern are past their caps, so the result
    // is empty.
    EXPECT_EQ(Util::ApplyRule(std::string(2000, 'a'), std::string(4000, '*') + "q"), "");
}

} // namespace
