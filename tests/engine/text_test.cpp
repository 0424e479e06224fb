/*
 * Checks the text helpers the engine relies on: UTF-8 decoding and encoding, trimming with a
 * chosen predicate, whole-word lookup in a blank-separated list, and joining of mixed string
 * types.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// On success pos advances by the length of the sequence. For a stray, truncated, overlong,
// surrogate or out-of-range sequence the result is empty and pos advances by exactly one byte, so
// reading can resume at the next byte.
TEST(NextCodePoint, ReadsEachLengthAndRefusesMalformedSequences) {
    struct Case {
        const char *what;
        std::string_view utf8;
        std::optional<char32_t> code;
        std::size_t next; // pos after the call
    };
    const Case cases[] = {
        {"ASCII", "a", U'a', 1},
        {"NUL is a character", std::string_view("\0x", 2), U'\0', 1},
        {"two bytes: ş", "\xC5\x9F", U'ş', 2},
        {"three bytes: €", "\xE2\x82\xAC", U'€', 3},
        {"four bytes: U+1F600", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"stray continuation byte", "\x9F", std::nullopt, 1},
        {"cut short", "\xE2\x82", std::nullopt, 1},
        {"lead byte then ASCII", "\xC5x", std::nullopt, 1},
        {"overlong /", "\xC0\xAF", std::nullopt, 1},
        {"overlong three-byte", "\xE0\x80\x80", std::nullopt, 1},
        {"surrogate", "\xED\xA0\x80", std::nullopt, 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, 1},
        {"no such lead byte", "\xFF", std::nullopt, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t pos = 0;
        EXPECT_EQ(Text::NextCodePoint(c.utf8, pos), c.code);
        EXPECT_EQ(pos, c.next);
    }
}

// Covers one character of each length from one to four bytes, and the reader must consume exactly
// the bytes that were written.
TEST(AppendUtf8, WritesWhatNextCodePointReads) {
    for (char32_t c : {U'a', U'ı', U'€', U'\U0001F600'}) {
        std::string utf8;
        Text::AppendUtf8(utf8, c);
        std::size_t pos = 0;
        EXPECT_EQ(Text::NextCodePoint(utf8, pos), c);
        EXPECT_EQ(pos, utf8.size());
    }
}

// By default only blanks are cut, from both ends, and inner blanks stay. Passing IsWhiteSpace or
// IsBlankOrControl widens what is cut.
TEST(Trim, RemovesOnlyWhatItIsToldAtBothEnds) {
    EXPECT_EQ(Text::Trim("  gel  mek "), "gel  mek");
    EXPECT_EQ(Text::Trim("\tgel\r\n"), "\tgel\r\n") << "blanks only by default";
    EXPECT_EQ(Text::Trim("\t gel\r\n", Text::IsWhiteSpace), "gel");
    EXPECT_EQ(Text::Trim("\x15 gel\x18", Text::IsBlankOrControl), "gel");
    EXPECT_EQ(Text::Trim("   "), "");
    EXPECT_EQ(Text::Trim(""), "");
}

// A word is found only with a blank on each side, so the list must begin and end with a blank; an
// empty word never matches.
TEST(ListHasWord, MatchesWholeWordsOnly) {
    constexpr std::string_view list = " al bil gel kal ";
    EXPECT_TRUE(Text::ListHasWord(list, "al"));
    EXPECT_TRUE(Text::ListHasWord(list, "kal"));
    EXPECT_FALSE(Text::ListHasWord(list, "ka")) << "a prefix of a word";
    EXPECT_FALSE(Text::ListHasWord(list, "il")) << "a suffix of a word";
    EXPECT_FALSE(Text::ListHasWord(list, ""));
    EXPECT_FALSE(Text::ListHasWord("al bil", "al")) << "the list starts with a blank";
}

TEST(Concat, JoinsLiteralsStringsAndViewsInOrder) {
    const std::string gloss = "Pres";
    // A substr of a view joins like any other piece, giving {Pres}{sg1}.
    EXPECT_EQ(Text::Concat("{", gloss, "}{", std::string_view("sg1x").substr(0, 3), "}"),
              "{Pres}{sg1}");
    EXPECT_EQ(Text::Concat("", std::string()), "");
}

} // namespace
