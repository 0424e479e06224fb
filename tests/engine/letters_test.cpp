/*
 * Checks the engine's letter-level helpers on single-byte text: letter classes, Turkish
 * lower-casing, and searches that skip codes and dashes. It also covers harmony vowels, consonant
 * changes, vowel counts, and the mapping between bytes and UTF-16 in both directions.
 */
#include "requests.h"

#include "engine/turkish.h"

#include <gtest/gtest.h>

namespace {

// The classes recognise only lower-case Turkish letters; capitals, other Latin letters, blank,
// dash, digit and a control code all fall outside every class.
TEST(Letters, ClassesHoldLowerCaseLettersOnly) {
    for (char c : FromTags("aeıioöuü")) {
        SCOPED_TRACE(ToTags(std::string(1, c)));
        EXPECT_TRUE(TTurkish::IsVowel(c));
        EXPECT_TRUE(TTurkish::IsVoiced(c));
        EXPECT_FALSE(TTurkish::IsVoicelessConsonant(c));
    }
    for (char c : FromTags("AEIİOÖUÜxqw -1\x15")) {
        SCOPED_TRACE(ToTags(std::string(1, c)));
        EXPECT_FALSE(TTurkish::IsVowel(c));
        EXPECT_FALSE(TTurkish::IsVoiced(c));
        EXPECT_FALSE(TTurkish::IsVoicelessConsonant(c));
    }
    EXPECT_TEXT(ToTags(FromTags("eiöü")), "eiöü");
    for (char c : FromTags("eiöü"))
        EXPECT_TRUE(TTurkish::IsFrontVowel(c));
    for (char c : FromTags("aıou"))
        EXPECT_FALSE(TTurkish::IsFrontVowel(c));
    for (char c : FromTags("bcdgjlmnrvyzğ"))
        EXPECT_TRUE(TTurkish::IsVoiced(c));
    for (char c : FromTags("fhkpstçş"))
        EXPECT_TRUE(TTurkish::IsVoicelessConsonant(c));
}

// Other capitals such as Ç, Ğ, Ö, Ü and Ş lower to their own small letters, an existing ı is kept,
// and empty text stays empty.
TEST(Letters, LowerCaseKeepsTheDotOfI) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"İSTEMEK", "istemek"}, {"IŞIK", "işik"}, // ASCII I gives dotted i: nothing produces ı
        {"ÇĞÖÜŞ", "çğöüş"},     {"YAPMAK", "yapmak"}, {"ıİiI", "ıiii"}, {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_TEXT(ToTags(TTurkish::TurkishLowerCase(FromTags(c.in))), c.out);
    }
}

TEST(Letters, SearchesSkipCodesDashesAndBlanks) {
    // The searches skip codes, dashes, blanks, brackets, digits and capitals, and give a blank
    // when nothing is left: for ab(C)9 the last letter is b.
    EXPECT_EQ(TTurkish::LastLetter(FromTags("yap{T}-")), 'p');
    EXPECT_EQ(TTurkish::LastLetter(FromTags("  - {T}{P}")), ' ');
    EXPECT_EQ(TTurkish::LastLetter(FromTags("ab(C)9")), 'b');
    EXPECT_TEXT(ToTags(std::string(1, TTurkish::LastLetter(FromTags("kuş")))), "ş");
    EXPECT_EQ(TTurkish::LastVowel(FromTags("gel{T}-d")), 'e');
    EXPECT_EQ(TTurkish::LastVowel("ptk"), ' ');
    EXPECT_EQ(TTurkish::LastConsonant("oku"), 'k');
    EXPECT_EQ(TTurkish::LastConsonant("aeu"), ' ');
}

TEST(Letters, NextSignificantCharSkipsGroups) {
    // A bracketed group is skipped whole, so in {P}-(y-)im the answer is i. A leading blank is
    // returned as a blank, and empty text or an unclosed bracket also gives a blank.
    EXPECT_EQ(TTurkish::NextSignificantChar(FromTags("{P}-(y-)im")), 'i');
    EXPECT_EQ(TTurkish::NextSignificantChar(FromTags("{P}-sin")), 's');
    EXPECT_EQ(TTurkish::NextSignificantChar(FromTags(" {Q}mi")), ' ');
    EXPECT_EQ(TTurkish::NextSignificantChar(""), ' ');
    EXPECT_EQ(TTurkish::NextSignificantChar("((("), ' ');
}

// The four-way vowel follows the last vowel of the text by frontness and rounding, the two-way one
// by frontness only; with no vowel the four-way gives x and the two-way gives a.
TEST(Letters, HarmonyVowels) {
    const struct {
        const char *text, *four, *two;
    } cases[] = {
        {"yap", "ı", "a"}, {"kız", "ı", "a"}, {"gel", "i", "e"},  {"bil", "i", "e"},
        {"oku", "u", "a"}, {"dur", "u", "a"}, {"söyl", "ü", "e"}, {"gül", "ü", "e"},
        {"d", "x", "a"},   {"", "x", "a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TEXT(ToTags(std::string(1, TTurkish::HarmonyVowel4(FromTags(c.text)))), c.four);
        EXPECT_TEXT(ToTags(std::string(1, TTurkish::HarmonyVowel2(FromTags(c.text)))), c.two);
    }
}

// The dental is t after a voiceless consonant or on empty text, and d after a voiced letter or
// vowel. The velar is ğ only when the next significant character is a vowel, so a following
// consonant, a blank or nothing keeps k.
TEST(Letters, DentalAndVelar) {
    EXPECT_EQ(TTurkish::AssimilatedDental(FromTags("yap{T}-")), 't');
    EXPECT_EQ(TTurkish::AssimilatedDental(FromTags("gel{T}-")), 'd');
    EXPECT_EQ(TTurkish::AssimilatedDental(FromTags("oku{T}-")), 'd');
    EXPECT_EQ(TTurkish::AssimilatedDental(""), 't');
    EXPECT_TEXT(ToTags(std::string(1, TTurkish::SoftenedVelar(FromTags("{P}-(y-)im")))), "ğ");
    EXPECT_EQ(TTurkish::SoftenedVelar(FromTags("{P}-ler")), 'k');
    EXPECT_EQ(TTurkish::SoftenedVelar(FromTags(" {Q}mi")), 'k');
    EXPECT_EQ(TTurkish::SoftenedVelar(""), 'k');
}

// Only the vowels after the last blank or underscore count, so a trailing blank leaves zero.
TEST(Letters, VowelCountStopsAtTheLastWord) {
    const struct {
        const char *text;
        int count;
    } cases[] = {
        {"yardım et", 1},     {"yardım_et", 1}, {"bekle", 2}, {"alışveriş yap", 1},
        {"alışveriş_yap", 1}, {"çalış", 2},     {"", 0},      {"ab ", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TTurkish::VowelCount(FromTags(c.text)), c.count);
    }
}

// An empty string is left unchanged rather than grown.
TEST(Letters, ReplaceLastChar) {
    std::string s = "yaptik";
    TTurkish::ReplaceLastChar(s, 'x');
    EXPECT_EQ(s, "yaptix");
    std::string empty;
    TTurkish::ReplaceLastChar(empty, 'x');
    EXPECT_EQ(empty, "");
}

// Every byte must survive the trip to UTF-16 and back, so no two bytes may share a code unit.
TEST(CodePage, RoundTripsEveryByte) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        char16_t u = TTurkish::AnsiCharToWide(static_cast<unsigned char>(b));
        EXPECT_EQ(TTurkish::WideCharToAnsi(u), b);
    }
}

// Bytes without a character of their own map to the code point with the same number, which keeps
// the round trip above intact.
TEST(CodePage, TurkishLettersAndUnassignedBytes) {
    const struct {
        unsigned char byte;
        char16_t wide;
    } cases[] = {
        {0xF0, 0x011F}, {0xFD, 0x0131}, {0xFE, 0x015F}, {0xD0, 0x011E}, {0xDD, 0x0130},
        {0xDE, 0x015E}, {0xE7, 0x00E7}, {0xF6, 0x00F6}, {0xFC, 0x00FC}, {0x80, 0x20AC},
        {0x9F, 0x0178}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8E, 0x008E}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x9D, 0x009D}, {0x9E, 0x009E}, {0x41, 0x0041}, {0x00, 0x0000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(TTurkish::AnsiCharToWide(c.byte), c.wide);
    }
}

// The output has one byte per UTF-16 unit, and a unit with no byte becomes a zero byte rather than
// being dropped.
TEST(CodePage, WideToAnsiKeepsTheLength) {
    EXPECT_EQ(TTurkish::WideToAnsi(u"\u011F\u0131\u20AC\u0416a"),
              "\xF0\xFD\x80" + std::string(1, '\0') + "a");
    EXPECT_EQ(TTurkish::WideCharToAnsi(0x0416), 0); // Ж is outside the code page
    EXPECT_EQ(TTurkish::WideCharToAnsi(0x00D0), 0); // Ð's place holds Ğ
    EXPECT_EQ(TTurkish::WideToAnsi(u""), "");
}

} // namespace
