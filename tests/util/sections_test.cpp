/*
 * Checks the helpers that read sectioned rule text: comment stripping with line joins, section
 * extraction by bracketed header, trimmed section lines, dictionary lookup with optional vowel
 * variants, reverse lookup of a key by a word, and search for a last occurrence. Most tests are
 * case tables run in a loop under SCOPED_TRACE, so a failure names its case. Turkish text goes
 * through TestText::Ansi, so the bytes match the code page the helpers read.
 */
#include "util/sections.h"

#include "support/test_text.h"

#include <gtest/gtest.h>

namespace {

using TestText::Ansi;

// The cases show the order of the steps. A ';' comment is cut first, up to the CR. Then two
// backslashes drop the rest of their line and its CR LF. Then empty lines go. In "x=1 ;
// \\\\\r\ny", cutting the comment also removes the backslashes, so the line is never joined.
TEST(StripComments, CommentsJoinsAndEmptyLines) {
    const struct {
        const char *description;
        std::string text;
        std::string expected;
    } cases[] = {
        {"a comment runs to the CR", "a=1 ; note\r\nb=2", "a=1 \r\nb=2"},
        {"two backslashes join the next line", "x=1 \\\\tail\r\ny", "x=1 y"},
        {"a comment inside a line", "a;b;c\r\nd", "a\r\nd"},
        {"comments go before the joins", "x=1 ; \\\\\r\ny", "x=1 \r\ny"},
        {"empty lines removed", "a\r\n\r\n\r\nb\r\n\r\n", "a\r\nb\r\n"},
        {"a line holding only a comment leaves no empty line", "a\r\n; all\r\nb", "a\r\nb"},
        {"a comment at the end of the text", "a ; b", "a "},
        {"a join at the end of the text", "a\\\\b", "a"},
        {"empty", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        // StripComments edits its argument in place, so each case works on a copy of the table
        // text.
        std::string text = c.text;
        Util::StripComments(text);
        EXPECT_EQ(text, c.expected);
    }
}

// GetSection returns the text after "]" up to the next '[', so the CR LF after the header is part
// of it. The last section gains an extra CR LF, and a missing or differently cased name gives "".
TEST(GetSection, SectionTexts) {
    const std::string file = "[Rules]\r\ntheme=a b\r\n[Irregular]\r\ncome came\r\n";
    const struct {
        const char *description;
        std::string text;
        const char *name;
        std::string expected;
    } cases[] = {
        {"runs to the next header", file, "Rules", "\r\ntheme=a b\r\n"},
        {"the last section gets a CR LF", file, "Irregular", "\r\ncome came\r\n\r\n"},
        {"a missing section is empty", file, "Dictionary", ""},
        {"names are case-sensitive", file, "rules", ""},
        {"a value holding [ ends the section", "[D]\r\na=x[y\r\nb=1\r\n", "D", "\r\na=x"},
        {"the first of two equal headers", "[A]1[A]2", "A", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Util::GetSection(c.text, c.name), c.expected);
    }
}

// Lines are trimmed of blanks and control characters, and comments and the empty lines they leave
// are dropped. For example, " b \x01" gives "b" and "\t;x" disappears. A header alone or empty
// text gives no lines.
TEST(GetSectionLines, TrimmedLinesWithoutComments) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Util::GetSectionLines("[Rules]\r\ntheme=a b\r\n[Other]\r\nx\r\n", "Rules"),
              Lines{"theme=a b"});
    EXPECT_EQ(Util::GetSectionLines("[S]\r\n  a=1 ; c\r\n\r\n\t;x\r\n b \x01\r\n", "S"),
              (Lines{"a=1", "b"}));
    EXPECT_EQ(Util::GetSectionLines("[S]", "S"), Lines{});
    EXPECT_EQ(Util::GetSectionLines("", "S"), Lines{});
}

// A key is found only after a CR LF and before '=', so a key on the first line with no CR LF
// before it is not found. The value ends at a blank, tab or CR LF, with its first two characters
// exempt from the blank test. Up to 512 characters are allowed; 513 makes the lookup fail.
TEST(LookupDictionary, ValuesWithoutVariants) {
    const struct {
        const char *description;
        std::string dictionary;
        std::string key;
        std::optional<std::string> expected;
    } cases[] = {
        {"a list of entries", "\r\ngel=come,arrive\r\n", "gel", "come,arrive"},
        {"a blank ends the value", "\r\ngel=to_come stop\r\n", "gel", "to_come"},
        {"a tab ends the value", "\r\ngel=come\tx\r\n", "gel", "come"},
        {"the first two characters are not tested for blanks", "\r\ngel= a b\r\n", "gel", " a"},
        {"a key is matched whole", "\r\ngeldi=x\r\n", "gel", std::nullopt},
        {"keys are case-sensitive", "\r\nGel=x\r\n", "gel", std::nullopt},
        {"a key must start its line", "gel=x\r\n", "gel", std::nullopt},
        {"an empty value does not take in the next line", "\r\ngel=\r\nal=take\r\n", "gel", ""},
        {"a one-letter value", "\r\nol=x\r\n", "ol", "x"},
        {"a value at the end of the text is whole", "\r\ngel=come", "gel", "come"},
        {"Turkish keys", Ansi("\r\nçık=leave\r\n"), Ansi("çık"), "leave"},
        {"a value of the longest length", "\r\ngel=" + std::string(512, 'a') + "\r\n", "gel",
         std::string(512, 'a')},
        {"a longer value is a damaged line", "\r\ngel=" + std::string(513, ',') + "\r\n", "gel",
         std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        std::string key = c.key;
        EXPECT_EQ(Util::LookupDictionary(key, c.dictionary, false), c.expected);
        // With variants off, the key argument must come back unchanged.
        EXPECT_EQ(key, c.key);
    }
}

// With variants on, the key argument is rewritten to the variant that matched and is restored when
// nothing matches. "bekli" finds "bekle" although "bekla" is also present. "ata" finds nothing
// although "at" exists.
TEST(LookupDictionary, VowelVariants) {
    const std::string dictionary =
        Ansi("\r\nbekla=wait\r\nbekle=expect\r\nsöyle=say\r\nat=throw\r\n");
    const struct {
        const char *description;
        std::string key;
        bool variants;
        std::optional<std::string> expected;
        std::string keyAfter;
    } cases[] = {
        {"the key itself first", "bekla", true, "wait", "bekla"},
        {"e comes before a", "bekli", true, "expect", "bekle"},
        {"ü ö variants reach söyle", Ansi("söylü"), true, "say", Ansi("söyle")},
        {"without variants only the key", "bekli", false, std::nullopt, "bekli"},
        {"a key ending in a consonant has no variants", "ata", true, std::nullopt, "ata"},
        {"no variant found", "gitti", true, std::nullopt, "gitti"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        std::string key = c.key;
        EXPECT_EQ(Util::LookupDictionary(key, dictionary, c.variants), c.expected);
        EXPECT_EQ(key, c.keyAfter);
    }
}

// Returns the key of the first line whose value holds the word as a plain substring. The first
// line counts even without a CR LF before it. A line starting with ';', an absent word or an empty
// word gives "".
TEST(FindDictionaryKey, KeysOfLinesHoldingAWord) {
    const struct {
        const char *description;
        const char *word;
        const char *dictionary;
        const char *expected;
    } cases[] = {
        {"first entry", "come", "\r\ngel=come,arrive\r\n", "gel"},
        {"later entry", "arrive", "\r\ngel=come,arrive\r\n", "gel"},
        {"a commented line gives nothing", "come", "\r\n; gel=come\r\n", ""},
        {"a plain substring match", "com", "\r\ngel=come\r\n", "gel"},
        {"the first line of the text", "go", "git=go\r\n", "git"},
        {"a later line", "take", "gel=come\r\nal=take\r\n", "al"},
        {"missing", "run", "\r\ngel=come\r\n", ""},
        {"an empty word", "", "\r\ngel=come\r\n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Util::FindDictionaryKey(c.word, c.dictionary), c.expected);
    }
}

// Positions are 1-based and 0 means not found. "an" in "banana" is last at zero-based index 3, so
// the result is 4. A needle longer than the text, or empty, gives 0.
TEST(LastPos, Positions) {
    EXPECT_EQ(Util::LastPos("a", "banana"), 6u);
    EXPECT_EQ(Util::LastPos("an", "banana"), 4u);
    EXPECT_EQ(Util::LastPos("banana", "banana"), 1u);
    EXPECT_EQ(Util::LastPos("x", "banana"), 0u);
    EXPECT_EQ(Util::LastPos("bananas", "banana"), 0u);
    EXPECT_EQ(Util::LastPos("", "banana"), 0u);
}

} // namespace
