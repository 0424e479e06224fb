/*
 * Decodes and encodes UTF-8 one code point at a time. NextCodePoint checks the lead byte and each
 * continuation byte, then rejects overlong forms, surrogates and values beyond U+10FFFF.
 * AppendUtf8 writes one to four bytes.
 */
#include "text.h"

namespace Text {

std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t &pos) {
    // pos must be below utf8.size(). It moves past the lead byte at once, so on every nullopt
    // below the caller resumes at the next byte.
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80)
        return lead;
    int more = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
        // smallest is the least value this length may carry. For example, C0 80 decodes to 0,
        // below 0x80, so it is rejected as overlong.
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    std::size_t next = pos;
    for (; more > 0; --more, ++next) {
        if (next >= utf8.size())
            return std::nullopt;
        const auto b = static_cast<unsigned char>(utf8[next]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    pos = next;
    return c;
}

void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example, ç (0xE7) gives 0xC0|3 = C3 and then 0x80|0x27 = A7.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace Text
