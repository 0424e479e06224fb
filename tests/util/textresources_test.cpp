/*
 * Tests the resource text loader. Unscramble undoes the XOR scrambling of containers that start
 * with FF FF. DecodeAnsiText turns UTF-16 or 8-bit text into 8-bit codes and records in a shared
 * CodeTable which character each code above 0x7F stands for. ReadAnsiText, TextToWide and
 * LoadWideStrings read scrambled or plain text on top of these. Scrambled builds containers with
 * the routine under test, and ThroughTable reads decoded bytes back through the table, so tests
 * can check that earlier texts still read correctly after later texts reuse the same table.
 */
#include "util/textresources.h"

#include "support/test_text.h"

#include <gtest/gtest.h>

namespace {

using TestText::Ansi;
using TestText::Utf16File;
using TestText::Wide;

// The key is fixed at compile time; tests use its bytes only by index.
constexpr std::string_view Key = TUBIRO_SCRAMBLE_KEY;

// The container of payload: FF FF and the payload scrambled with the same routine.
std::string Scrambled(std::string payload) {
    // Unscramble is its own inverse, so running it on a marked plain payload scrambles it. It
    // drops the marker, so the marker is put back in front.
    payload.insert(0, "\xFF\xFF");
    Util::Unscramble(payload);
    return "\xFF\xFF" + payload;
}

char16_t EntryOf(const Util::CodeTable &table, unsigned char code) {
    // Entries are indexed from code 0x80, so this is only valid for codes of 0x80 and above.
    return table.entries[code - 0x80];
}

// 8-bit text read back through the table.
std::u16string ThroughTable(const std::string &text, const Util::CodeTable &table) {
    std::u16string wide;
    for (char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        // Codes below 0x80 read as themselves and never use the table.
        wide += code < 0x80 ? char16_t{code} : EntryOf(table, code);
    }
    return wide;
}

// Only an FF FF start marks a container. The UTF-16 mark FF FE, FE FF, a lone FF, empty text and
// plain text come back unchanged.
TEST(Unscramble, LeavesTextsWithoutTheMarkerAlone) {
    for (std::string text : {std::string{}, std::string("\xFF"),
                             std::string("\xFF\xFE"
                                         "ab"),
                             std::string("\xFE\xFF"
                                         "ab"),
                             std::string("plain")}) {
        SCOPED_TRACE(testing::PrintToString(text));
        std::string unchanged = text;
        Util::Unscramble(unchanged);
        EXPECT_EQ(unchanged, text);
    }
}

TEST(Unscramble, KeyPositionsAndTheTwentyThirdByte) {
    // With all payload bytes zero, each output byte is exactly the mask XORed into that position.
    // The result is 46 bytes because the two marker bytes are dropped.
    std::string container = "\xFF\xFF" + std::string(46, '\0');
    Util::Unscramble(container);
    ASSERT_EQ(container.size(), 46u);
    EXPECT_EQ(static_cast<unsigned char>(container[0]), static_cast<unsigned char>(Key[0] ^ 1));
    EXPECT_EQ(static_cast<unsigned char>(container[21]), static_cast<unsigned char>(Key[21] ^ 22));
    // Position 23 has no key byte: it is XORed with 23 only; so is position 46 with 46.
    EXPECT_EQ(container[22], 23);
    EXPECT_EQ(container[45], 46);
}

TEST(Unscramble, IsItsOwnInverse) {
    // The 300 extra bytes make the payload span the key many times over.
    const std::string payload = Utf16File(Wide("Merhaba dünya\r\n")) + std::string(300, 'x');
    std::string container = Scrambled(payload);
    EXPECT_NE(container.substr(2), payload);
    Util::Unscramble(container);
    EXPECT_EQ(container, payload);
    // Scrambling the result again with the marker restored gives back the container.
    EXPECT_EQ(Scrambled(container), Scrambled(payload));
}

// The text from a FF FE mark is taken as UTF-16 and converted to code page 1254 bytes; an odd
// trailing byte is dropped. A scrambled container is unscrambled first. Each case gets a fresh
// table.
TEST(DecodeAnsiText, Utf16Texts) {
    const struct {
        const char *description;
        std::string raw;
        std::string expected;
    } cases[] = {
        {"only the mark", "\xFF\xFE", ""},
        {"the mark and one unit: every unit is taken", Utf16File(u"a"), "a"},
        {"abc keeps its last unit", Utf16File(u"abc"), "abc"},
        {"a trailing odd byte is dropped", Utf16File(u"ab") + "c", "ab"},
        {"Turkish letters get their code page 1254 codes", Utf16File(Wide("ğış")), Ansi("ğış")},
        {"scrambled UTF-16", Scrambled(Utf16File(u"abc\r\n")), "abc\r\n"},
        {"empty text", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        // DecodeAnsiText takes its raw text by non-const reference, so each case works on a copy.
        std::string raw = c.raw;
        Util::CodeTable table;
        EXPECT_EQ(Util::DecodeAnsiText(raw, table), c.expected);
    }
}

TEST(DecodeAnsiText, CodesOfUtf16Characters) {
    Util::CodeTable table;
    std::string raw = Utf16File(Wide("şЖЖ"));
    const std::string text = Util::DecodeAnsiText(raw, table);
    // ş keeps 0xFE; Ж gets the highest free code, and its second occurrence reuses it.
    EXPECT_EQ(text, "\xFE\xFF\xFF");
    EXPECT_EQ(EntryOf(table, 0xFE), 0x015F);
    EXPECT_EQ(EntryOf(table, 0xFF), 0x0416);
    // An entry of 0 marks a free code.
    EXPECT_EQ(EntryOf(table, 0xFD), 0);
    // The next foreign character takes the next free code down.
    std::string more = Utf16File(Wide("Жд"));
    EXPECT_EQ(Util::DecodeAnsiText(more, table), "\xFF\xFD");
    EXPECT_EQ(EntryOf(table, 0xFD), 0x0434);
}

TEST(DecodeAnsiText, ACodeKeepsItsCharacterInLaterTexts) {
    // The texts are decoded in order into one table; afterwards every decoded text must still
    // read as what was loaded. Ж and ł take 0xFF and 0xFE, so ş cannot have its own code.
    const struct {
        const char *description;
        std::vector<std::string> raw;
        std::vector<std::string> bytes;
        std::vector<std::u16string> readings;
    } cases[] = {
        {"a letter does not take its code from a character outside the code page",
         {Utf16File(Wide("Жł")), Utf16File(Wide("ş"))},
         {"\xFF\xFE", "\xFD"},
         {Wide("Жł"), Wide("ş")}},
        {"the same in one text, and the letter keeps its new code",
         {Utf16File(Wide("Жłş")), Utf16File(Wide("aşş"))},
         {"\xFF\xFE\xFD", "a\xFD\xFD"},
         {Wide("Жłş"), Wide("aşş")}},
        {"a letter still replaces the 8-bit reading of its code",
         {"\xFE", Utf16File(Wide("ş"))},
         {"\xFE", "\xFE"},
         {Wide("ş"), Wide("ş")}},
    };
    // The first two cases show that once a foreign character holds 0xFE, the code page letter ş
    // moves to the next free code, 0xFD, and later texts reuse it. In the third case, the 8-bit
    // byte 0xFE already reads as ş, so the UTF-16 ş shares that code.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        Util::CodeTable table;
        std::vector<std::string> bytes;
        for (std::string raw : c.raw)
            bytes.push_back(Util::DecodeAnsiText(raw, table));
        EXPECT_EQ(bytes, c.bytes);
        std::vector<std::u16string> readings;
        for (const std::string &text : bytes)
            readings.push_back(ThroughTable(text, table));
        EXPECT_EQ(readings, c.readings);
    }
}

// Repeats of one character reuse its single code, so 500 copies stay within the 128 codes.
TEST(DecodeAnsiText, OneForeignCharacterManyTimesDoesNotOverflow) {
    Util::CodeTable table;
    std::string raw = Utf16File(std::u16string(500, u'Ж'));
    EXPECT_EQ(Util::DecodeAnsiText(raw, table), std::string(500, '\xFF'));
}

// Both 8-bit texts use 0xE9 with the same code page reading, so they share one entry without a
// conflict.
TEST(DecodeAnsiText, EightBitTextsSharingACode) {
    Util::CodeTable table;
    std::string first = "caf\xE9";
    std::string second = "\xE9t\xE9";
    EXPECT_EQ(Util::DecodeAnsiText(first, table), "caf\xE9");
    EXPECT_EQ(Util::DecodeAnsiText(second, table), "\xE9t\xE9");
    EXPECT_EQ(EntryOf(table, 0xE9), 0x00E9);
}

TEST(DecodeAnsiText, OverflowOneLeavesTheTableAsItWas) {
    Util::CodeTable table;
    std::string utf16 = Utf16File(u"\u0416");
    Util::DecodeAnsiText(utf16, table);
    ASSERT_EQ(EntryOf(table, 0xFF), 0x0416);
    const Util::CodeTable before = table;
    // 0xFF already stands for Ж, so an 8-bit 0xFF conflicts with it and fails with overflow(1).
    // The error gives a message, the unit "Util" and a source position. The whole text is rolled
    // back, so 0xE0 is not recorded even though it comes first.
    std::string eightBit = "\xE0\xFF";
    try {
        Util::DecodeAnsiText(eightBit, table);
        FAIL() << "no overflow";
    } catch (const Util::ResourceError &error) {
        EXPECT_EQ(error.Message(), "Code conversion table overflow(1)");
        EXPECT_STREQ(error.Unit(), "Util");
        EXPECT_EQ(error.Line(), 847);
        EXPECT_STREQ(error.what(), "Code conversion table overflow(1) (Util, line 847)");
    }
    EXPECT_EQ(table.entries, before.entries) << "0xE0 of the failed text is not recorded";
}

TEST(DecodeAnsiText, OverflowTwoWhenNoCodeIsFree) {
    // 129 different Cyrillic letters: one more than the table holds.
    std::u16string letters;
    // 0x0400 through 0x0480 inclusive are 129 units. The first 128 fill every code from 0x80 to
    // 0xFF, and the full text needs one more, which fails with overflow(2) and leaves the table as
    // it was.
    for (char16_t unit = 0x0400; unit <= 0x0480; ++unit)
        letters += unit;
    Util::CodeTable table;
    std::string ok = Utf16File(letters.substr(0, 128));
    EXPECT_NO_THROW(Util::DecodeAnsiText(ok, table));
    const Util::CodeTable full = table;
    std::string raw = Utf16File(letters);
    try {
        Util::DecodeAnsiText(raw, table);
        FAIL() << "no overflow";
    } catch (const Util::ResourceError &error) {
        EXPECT_EQ(error.Message(), "Code conversion table overflow(2)");
        EXPECT_EQ(error.Line(), 876);
    }
    EXPECT_EQ(table.entries, full.entries);
}

TEST(DecodeAnsiText, ALetterDisplacedFromItsCodeMeetsBothOverflows) {
    std::u16string cyrillic; // 128 letters: every code taken, 0xFE by Ё
    for (char16_t unit = 0x0400; unit < 0x0480; ++unit)
        cyrillic += unit;
    const struct {
        const char *description;
        std::vector<std::string> before;
        std::string raw;
        std::string message;
    } cases[] = {
        {"no code is free for ş",
         {Utf16File(cyrillic)},
         Utf16File(Wide("ş")),
         "Code conversion table overflow(2)"},
        {"an 8-bit text uses the code ş was given",
         {Utf16File(Wide("Жł")), Utf16File(Wide("ş"))},
         "\xFD",
         "Code conversion table overflow(1)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        Util::CodeTable table;
        for (std::string raw : c.before)
            Util::DecodeAnsiText(raw, table);
        const Util::CodeTable before = table;
        std::string raw = c.raw;
        try {
            Util::DecodeAnsiText(raw, table);
            ADD_FAILURE() << "no overflow";
        } catch (const Util::ResourceError &error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        EXPECT_EQ(table.entries, before.entries);
    }
}

TEST(ReadAnsiText, UnscramblesAPayloadThatIsItselfScrambled) {
    Util::CodeTable table;
    // The outer unscramble yields a payload that itself starts with FF FF, and that payload is
    // unscrambled again before decoding. A scrambled UTF-16 payload is unscrambled and then
    // decoded.
    EXPECT_EQ(Util::ReadAnsiText(Scrambled(Scrambled("gel=come\r\n")), table), "gel=come\r\n");
    EXPECT_EQ(Util::ReadAnsiText(Scrambled(Utf16File(u"yaz=write")), table), "yaz=write");
    EXPECT_EQ(Util::ReadAnsiText("", table), "");
}

// UTF-16 units are taken unchanged, and 8-bit bytes map through code page 1254. No CodeTable is
// involved.
TEST(TextToWide, Conversions) {
    const struct {
        const char *description;
        std::string raw;
        std::u16string expected;
    } cases[] = {
        {"only the mark", "\xFF\xFE", u""},
        {"the mark and one unit", Utf16File(u"a"), u"a"},
        {"abc keeps its last unit", Utf16File(u"abc"), u"abc"},
        {"UTF-16 taken unchanged", Utf16File(u"\u0416\u015F"), u"\u0416\u015F"},
        {"8-bit through code page 1254", "\xFD\xF0\x80", u"\u0131\u011F\u20AC"},
        {"empty", "", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Util::TextToWide(c.raw), c.expected);
    }
}

// Lines break at CR LF, a lone CR, a lone LF or U+2028. A final break starts no line, while an
// empty line between two others is kept. Scrambled input is unscrambled first.
TEST(LoadWideStrings, SplitsLines) {
    const struct {
        const char *description;
        std::string raw;
        std::vector<std::u16string> expected;
    } cases[] = {
        {"CR LF, lone CR, lone LF and U+2028",
         Utf16File(u"a\r\nb\rc\nd\u2028e"),
         {u"a", u"b", u"c", u"d", u"e"}},
        {"a final line break starts no line", "x=1\r\ny=2\r\n", {u"x=1", u"y=2"}},
        {"an empty line in between stays", "x\r\n\r\ny", {u"x", u"", u"y"}},
        {"empty text", "", {}},
        {"scrambled", Scrambled(Utf16File(u"Help1=Help\r\n")), {u"Help1=Help"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Util::LoadWideStrings(c.raw), c.expected);
    }
}

TEST(LoadWideStrings, EightBitIsAlwaysCodePage1254) {
    // 0xFD is ı whatever a language's table would make of it.
    EXPECT_EQ(Util::LoadWideStrings("Kap\xFD"), std::vector<std::u16string>{u"Kap\u0131"});
}

} // namespace
