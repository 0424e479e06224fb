#pragma once
// The crossing from 8-bit text to UTF-8: engine text in code page 1254, language text through
// the code table it was read with.

#include "util/textresources.h"

#include <string>
#include <string_view>

namespace Util {

// Code page 1254 bytes to UTF-8. Bytes below 0x80, control characters included, pass
// through unchanged.
std::string AnsiToUtf8(std::string_view Ansi);

// 8-bit language text to UTF-8: a code that Table records means its character, any other its
// code page 1254 letter.
std::string AnsiToUtf8(std::string_view Ansi, const CodeTable &Table);

// One code point as UTF-8.
std::string CodePointToUtf8(char32_t c);

} // namespace Util
