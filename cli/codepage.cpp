#include "cli/codepage.h"

#include "engine/text.h"
#include "engine/turkish.h"

namespace Cli {

TUtf8Decoding Utf8ToAnsi(std::string_view Utf8) {
    TUtf8Decoding Result;
    Result.Ansi.reserve(Utf8.size());
    std::size_t Pos = 0;
    while (Pos < Utf8.size()) {
        const auto c = Text::NextCodePoint(Utf8, Pos);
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

std::string CodePointToUtf8(char32_t c) {
    std::string s;
    Text::AppendUtf8(s, c);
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
        Text::AppendUtf8(s, Recorded != 0 ? Recorded : TTurkish::AnsiCharToWide(b));
        Run = i + 1;
    }
    s.append(Ansi, Run);
    return s;
}

} // namespace Cli
