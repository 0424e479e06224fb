// Letter classes, letter searches, Turkish lower case and the code page 1254 table.

#include "letters.h"
#include "markup_tags.h"
#include "text.h"
#include "turkish.h"

#include <array>

namespace {

constexpr char Blank = ' ';

// Windows-1254 for the bytes 0x80-0xFF; the seven bytes the code page leaves unassigned map
// to the UTF-16 unit of the same value.
constexpr std::array<char16_t, 128> HighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C8
    0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0 Ğ
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF, // D8 İ Ş
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0 ğ
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF, // F8 ı ş
};

// Letters count from 0x61 up: lower-case ASCII and everything from '{' on, which takes in
// the Turkish letters; blanks, dashes, parentheses, digits, codes and capitals do not.
bool CountsAsLetter(char c) {
    return static_cast<unsigned char>(c) >= 0x61;
}

template <typename Pred> char LastWhere(std::string_view text, Pred pred) {
    for (auto it = text.rbegin(); it != text.rend(); ++it)
        if (pred(*it))
            return *it;
    return Blank;
}

} // namespace

bool TTurkish::IsVowel(char c) {
    return Letters::In(Letters::Vowels, c);
}
bool TTurkish::IsFrontVowel(char c) {
    return Letters::In(Letters::FrontVowels, c);
}
bool TTurkish::IsVoiced(char c) {
    return IsVowel(c) || Letters::In(Letters::VoicedConsonants, c);
}
bool TTurkish::IsVoicelessConsonant(char c) {
    return Letters::In(Letters::VoicelessConsonants, c);
}

char TTurkish::LastLetter(std::string_view text) {
    return LastWhere(text, CountsAsLetter);
}
char TTurkish::LastVowel(std::string_view text) {
    return LastWhere(text, IsVowel);
}

char TTurkish::LastConsonant(std::string_view text) {
    return LastWhere(
        text, [](char c) { return (IsVoiced(c) && !IsVowel(c)) || IsVoicelessConsonant(c); });
}

int TTurkish::VowelCount(std::string_view text) {
    int count = 0;
    for (auto it = text.rbegin(); it != text.rend() && !Letters::IsWordBreak(*it); ++it)
        count += IsVowel(*it) ? 1 : 0;
    return count;
}

char TTurkish::NextSignificantChar(std::string_view text) {
    bool inGroup = false;
    for (char c : text) {
        if (c == '(')
            inGroup = true;
        else if (c == ')')
            inGroup = false;
        else if (!inGroup && c != '-' && !Markup::IsColourCode(c))
            return c;
    }
    return Blank;
}

char TTurkish::HarmonyVowel4(std::string_view text) {
    switch (LastVowel(text)) {
    case 'a':
    case Letters::dotless_i:
        return Letters::dotless_i;
    case 'e':
    case 'i':
        return 'i';
    case 'o':
    case 'u':
        return 'u';
    case Letters::o_umlaut:
    case Letters::u_umlaut:
        return Letters::u_umlaut;
    default:
        return 'x';
    }
}

char TTurkish::HarmonyVowel2(std::string_view text) {
    return IsFrontVowel(LastVowel(text)) ? 'e' : 'a';
}

char TTurkish::AssimilatedDental(std::string_view text) {
    return IsVoiced(LastLetter(text)) ? 'd' : 't';
}

char TTurkish::SoftenedVelar(std::string_view text) {
    return IsVowel(NextSignificantChar(text)) ? Letters::g_breve : 'k';
}

void TTurkish::ReplaceLastChar(std::string &text, char ch) {
    if (!text.empty())
        text.back() = ch;
}

std::string TTurkish::TurkishLowerCase(std::string text) {
    for (char &c : text) {
        switch (c) {
        case Letters::S_cedilla:
            c = Letters::s_cedilla;
            break;
        case Letters::C_cedilla:
            c = Letters::c_cedilla;
            break;
        case Letters::G_breve:
            c = Letters::g_breve;
            break;
        case Letters::U_umlaut:
            c = Letters::u_umlaut;
            break;
        case Letters::I_dotted:
            c = 'i';
            break;
        case Letters::O_umlaut:
            c = Letters::o_umlaut;
            break;
        default:
            // ASCII I becomes dotted i: nothing here produces ı.
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

char16_t TTurkish::AnsiCharToWide(unsigned char c) {
    return c < 0x80 ? char16_t(c) : HighHalf[c - 0x80];
}

unsigned char TTurkish::WideCharToAnsi(char16_t u) {
    if (u < 0x80)
        return static_cast<unsigned char>(u);
    for (std::size_t i = 0; i < HighHalf.size(); ++i)
        if (HighHalf[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

std::string TTurkish::WideToAnsi(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t u : text)
        out += static_cast<char>(WideCharToAnsi(u));
    return out;
}

std::string Letters::FromUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = Text::NextCodePoint(utf8, i).value_or(U'?');
        unsigned char a = cp <= 0xFFFF ? TTurkish::WideCharToAnsi(char16_t(cp)) : 0;
        out += (a == 0 && cp != 0) ? '?' : static_cast<char>(a);
    }
    return out;
}

std::string Letters::Template(std::string_view tagged) {
    return FromUtf8(Markup::FromTags(tagged));
}
