#include "cli/codepage.h"

#include "engine/turkish.h"

namespace Cli {

namespace {

// Reads one UTF-8 sequence at Pos; nullopt for a malformed one (stray continuation byte,
// truncated or overlong sequence, surrogate, beyond U+10FFFF).
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t &Pos)
{
    const auto Lead = static_cast<unsigned char>(s[Pos++]);
    if (Lead < 0x80)
        return Lead;
    int More = 0;
    char32_t c = 0;
    char32_t Min = 0;
    if ((Lead & 0xE0) == 0xC0) {
        More = 1;
        c = Lead & 0x1F;
        Min = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
        More = 2;
        c = Lead & 0x0F;
        Min = 0x800;
    } else if ((Lead & 0xF8) == 0xF0) {
        More = 3;
        c = Lead & 0x07;
        Min = 0x10000;
    } else {
        return std::nullopt;
    }
    for (; More > 0; --More) {
        if (Pos >= s.size())
            return std::nullopt;
        const auto b = static_cast<unsigned char>(s[Pos]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3F);
        ++Pos;
    }
    if (c < Min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

void AppendUtf8(std::string &s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

TUtf8Decoding Utf8ToAnsi(std::string_view Utf8)
{
    TUtf8Decoding Result;
    Result.Ansi.reserve(Utf8.size());
    std::size_t Pos = 0;
    while (Pos < Utf8.size()) {
        const auto c = NextCodePoint(Utf8, Pos);
        if (!c) {
            Result.Malformed = true;
            return Result;
        }
        // WideCharToAnsi answers 0 for "not in the code page", so U+0000 is the one unit
        // whose 0 is a real answer.
        const unsigned char b =
            *c > 0xFFFF ? 0 : TTurkish::WideCharToAnsi(static_cast<char16_t>(*c));
        if (b == 0 && *c != 0) {
            Result.Unmapped = *c;
            return Result;
        }
        Result.Ansi += static_cast<char>(b);
    }
    return Result;
}


std::string CodePointToUtf8(char32_t c)
{
    std::string s;
    AppendUtf8(s, c);
    return s;
}

std::string AnsiToUtf8(std::string_view Ansi) {
    static const Util::CodeTable CodePage1254;
    return AnsiToUtf8(Ansi, CodePage1254);
}

std::string AnsiToUtf8(std::string_view Ansi, const Util::CodeTable &Table) {
    std::string s;
    s.reserve(Ansi.size() + Ansi.size() / 4);
    std::size_t Run = 0;
    for (std::size_t i = 0; i < Ansi.size(); ++i) {
        const auto b = static_cast<unsigned char>(Ansi[i]);
        if (b < 0x80)
            continue;
        s.append(Ansi, Run, i - Run);
        const char16_t Recorded = Table.entries[b - 0x80];
        AppendUtf8(s, Recorded != 0 ? Recorded : TTurkish::AnsiCharToWide(b));
        Run = i + 1;
    }
    s.append(Ansi, Run);
    return s;
}

} // namespace Cli
