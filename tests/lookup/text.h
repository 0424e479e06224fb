#pragma once
// Turkish in the test sources is UTF-8; the lookup works on code page 1254. Converted once,
// here.

#include "engine/turkish.h"

#include <string>
#include <string_view>

inline std::string Ansi(std::string_view Utf8) {
    std::u16string Wide;
    for (std::size_t i = 0; i < Utf8.size();) {
        const auto c = static_cast<unsigned char>(Utf8[i]);
        const int Extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t u = Extra == 0 ? c : c & (0x3F >> Extra);
        for (int k = 1; k <= Extra && i + k < Utf8.size(); ++k)
            u = (u << 6) | (static_cast<unsigned char>(Utf8[i + k]) & 0x3F);
        Wide += static_cast<char16_t>(u);
        i += Extra + 1;
    }
    return TTurkish::WideToAnsi(Wide);
}

inline std::string Utf8(std::string_view Ansi) {
    std::string Out;
    for (char c : Ansi) {
        const char16_t u = TTurkish::AnsiCharToWide(static_cast<unsigned char>(c));
        if (u < 0x80) {
            Out += static_cast<char>(u);
        } else if (u < 0x800) {
            Out += static_cast<char>(0xC0 | (u >> 6));
            Out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            Out += static_cast<char>(0xE0 | (u >> 12));
            Out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return Out;
}
