#pragma once
// The one crossing between the terminal's UTF-8 and the engine's code page 1254 text.

#include "util/utf8.h"

#include <optional>
#include <string>
#include <string_view>

namespace Cli {

struct TUtf8Decoding {
    std::string Ansi;                 // code page 1254 bytes, valid only when Ok()
    std::optional<char32_t> Unmapped; // the first character code page 1254 lacks
    bool Malformed = false;           // the input is not well-formed UTF-8

    bool Ok() const { return !Unmapped && !Malformed; }
};

// Converts UTF-8 to code page 1254 through the engine's own table. Stops at the first
// malformed sequence or character outside the code page and says which.
TUtf8Decoding Utf8ToAnsi(std::string_view Utf8);

// The other way, shared with the window: code page 1254 or language text to UTF-8.
using Util::AnsiToUtf8;
using Util::CodePointToUtf8;

} // namespace Cli
