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

} // namespace Cli
