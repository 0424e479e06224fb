/*
 * Turns UTF-8 text into little-endian UTF-16 with an FF FE mark and CR LF line ends, then wraps
 * the result as the scrambled resource. Utf8ToResourceText decodes one code point at a time
 * through Text::NextCodePoint and writes code units through AppendCodePoint. Scramble then adds
 * the FF FF marker around Util::Unscramble's output.
 */
#include "scramble_text.h"

#include "engine/text.h"
#include "util/textresources.h"

#include <stdexcept>

namespace {

void AppendUnit(std::string &out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

// A code point above FFFF becomes a surrogate pair. For U+1F600, cp - 0x10000 = 0xF600, the high
// unit is D800 + 0x3D = D83D and the low unit is DC00 + 0x200 = DE00.
void AppendCodePoint(std::string &out, char32_t cp) {
    if (cp < 0x10000) {
        AppendUnit(out, cp);
        return;
    }
    cp -= 0x10000;
    AppendUnit(out, 0xD800 + (cp >> 10));
    AppendUnit(out, 0xDC00 + (cp & 0x3FF));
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
        // Skipping the CR of a CR LF pair lets the LF branch write the CR LF once. A lone CR is
        // copied as it is.
        if (utf8[pos] == '\r' && pos + 1 < utf8.size() && utf8[pos + 1] == '\n')
            ++pos; // already CR LF: the LF below writes both
        const auto cp = Text::NextCodePoint(utf8, pos);
        if (!cp)
            throw std::runtime_error("line " + std::to_string(line) + ": invalid UTF-8");
        if (*cp == '\n') {
            AppendUnit(out, u'\r');
            ++line;
        }
        AppendCodePoint(out, *cp);
    }
    return out;
}

std::string Scramble(std::string payload) {
    // The transformation is its own inverse: unscrambling marker + plain text scrambles it.
    payload.insert(0, "\xFF\xFF");
    Util::Unscramble(payload);
    return "\xFF\xFF" + payload;
}
