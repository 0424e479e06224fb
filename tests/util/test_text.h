#pragma once
// Test helpers: Turkish and other letters are written in UTF-8 in the test sources and
// converted once to what the code under test reads.

#include "engine/turkish.h"

#include <string>
#include <string_view>

namespace TestText {

// UTF-8 (no validation; test sources only) to UTF-16.
inline std::u16string Wide(std::string_view utf8) {
    std::u16string wide;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + extra;
        if (cp >= 0x10000) {
            wide += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            wide += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<char16_t>(cp);
        }
    }
    return wide;
}

// UTF-8 to code page 1254 bytes.
inline std::string Ansi(std::string_view utf8) {
    return TTurkish::WideToAnsi(Wide(utf8));
}

// UTF-16 text as the bytes of a file: FF FE and the units, little-endian.
inline std::string Utf16File(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Markup written with readable tags: {end} 0x0E, {pass} 0x12, {abil} 0x13, {neg} 0x14,
// {T} 0x15, {cop} 0x16, {Q} 0x17, {P} 0x18, {none} 0x19, {warn} 0x1A, {ex} 0x1B, {n1} 0x01,
// {n2} 0x02, {b0} 0x03, {ul} 0x1E, {/ul} 0x1F, {0F} 0x0F; everything else is UTF-8.
inline std::string Markup(std::string_view tagged) {
    static constexpr std::pair<std::string_view, char> Tags[] = {
        {"{end}", '\x0E'},  {"{pass}", '\x12'}, {"{abil}", '\x13'}, {"{neg}", '\x14'},
        {"{T}", '\x15'},    {"{cop}", '\x16'},  {"{Q}", '\x17'},    {"{P}", '\x18'},
        {"{none}", '\x19'}, {"{warn}", '\x1A'}, {"{ex}", '\x1B'},   {"{n1}", '\x01'},
        {"{n2}", '\x02'},   {"{b0}", '\x03'},   {"{ul}", '\x1E'},   {"{/ul}", '\x1F'},
        {"{0F}", '\x0F'},
    };
    std::string text;
    for (std::size_t i = 0; i < tagged.size();) {
        bool tag = false;
        for (const auto &[name, code] : Tags) {
            if (tagged.substr(i).starts_with(name)) {
                text += code;
                i += name.size();
                tag = true;
                break;
            }
        }
        if (tag)
            continue;
        const std::size_t next = tagged.find('{', i + 1);
        text += Ansi(tagged.substr(i, next == std::string_view::npos ? next : next - i));
        i = next == std::string_view::npos ? tagged.size() : next;
    }
    return text;
}

} // namespace TestText
