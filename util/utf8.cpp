/*
 * Converts 8-bit text to UTF-8 by copying ASCII runs whole and translating each high byte through
 * a code table, using the code page 1254 letter wherever the table entry is zero.
 */
#include "util/utf8.h"

#include "engine/text.h"
#include "engine/turkish.h"

namespace Util {

std::string CodePointToUtf8(char32_t c) {
    std::string s;
    Text::AppendUtf8(s, c);
    return s;
}

std::string AnsiToUtf8(std::string_view Ansi) {
    static const CodeTable CodePage1254;
    return AnsiToUtf8(Ansi, CodePage1254);
}

std::string AnsiToUtf8(std::string_view Ansi, const CodeTable &Table) {
    std::string s;
    s.reserve(Ansi.size() + Ansi.size() / 4);
    std::size_t Run = 0;
    for (std::size_t i = 0; i < Ansi.size(); ++i) {
        const auto b = static_cast<unsigned char>(Ansi[i]);
        if (b < 0x80)
            continue;
        // Flush the pending ASCII run so output keeps input order; Run then skips past this byte.
        s.append(Ansi, Run, i - Run);
        const char16_t Recorded = Table.entries[b - 0x80];
        Text::AppendUtf8(s, Recorded != 0 ? Recorded : TTurkish::AnsiCharToWide(b));
        Run = i + 1;
    }
    // Append the trailing ASCII run, or all of Ansi if no byte was high.
    s.append(Ansi, Run);
    return s;
}

} // namespace Util
