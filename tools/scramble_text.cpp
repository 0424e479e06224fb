#include "scramble_text.h"

#include "util/textresources.h"

#include <stdexcept>

namespace {

void AppendUnit(std::string &out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

void AppendCodePoint(std::string &out, char32_t cp) {
    if (cp < 0x10000) {
        AppendUnit(out, cp);
        return;
    }
    cp -= 0x10000;
    AppendUnit(out, 0xD800 + (cp >> 10));
    AppendUnit(out, 0xDC00 + (cp & 0x3FF));
}

// The code point starting at pos, which is moved past it; -1 for an invalid sequence
// (overlong, surrogate, beyond U+10FFFF or cut short).
long DecodeUtf8(std::string_view text, std::size_t &pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        cp = lead & 0x07;
    } else {
        return -1;
    }
    for (int i = 0; i < length; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
            return -1;
        cp = cp << 6 | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < Smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return static_cast<long>(cp);
}

} // namespace

std::string Utf8ToResourceText(std::string_view utf8) {
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    std::string out = "\xFF\xFE";
    out.reserve(2 + 2 * utf8.size());
    std::size_t line = 1;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (utf8[pos] == '\r' && pos + 1 < utf8.size() && utf8[pos + 1] == '\n')
            ++pos; // already CR LF: the LF below writes both
        const long cp = DecodeUtf8(utf8, pos);
        if (cp < 0)
            throw std::runtime_error("line " + std::to_string(line) + ": invalid UTF-8");
        if (cp == '\n') {
            AppendUnit(out, u'\r');
            ++line;
        }
        AppendCodePoint(out, static_cast<char32_t>(cp));
    }
    return out;
}

std::string Scramble(std::string payload) {
    // The transformation is its own inverse: unscrambling marker + plain text scrambles it.
    payload.insert(0, "\xFF\xFF");
    Util::Unscramble(payload);
    return "\xFF\xFF" + payload;
}
