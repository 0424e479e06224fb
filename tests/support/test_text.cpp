#include "test_text.h"

#include "engine/markup_tags.h"
#include "engine/text.h"
#include "engine/turkish.h"

#include <array>
#include <utility>

namespace TestText {

std::optional<std::u32string> CodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto c = Text::NextCodePoint(utf8, pos);
        if (!c)
            return std::nullopt;
        out += *c;
    }
    return out;
}

std::u16string Wide(std::string_view utf8) {
    std::u16string wide;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = Text::NextCodePoint(utf8, pos).value_or(U'\uFFFD');
        if (c >= 0x10000) {
            wide += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<char16_t>(c);
        }
    }
    return wide;
}

std::string Ansi(std::string_view utf8) {
    return TTurkish::WideToAnsi(Wide(utf8));
}

std::string Utf8(std::string_view ansi) {
    std::string out;
    for (char c : ansi)
        Text::AppendUtf8(out, TTurkish::AnsiCharToWide(static_cast<unsigned char>(c)));
    return out;
}

std::string FromTags(std::string_view tagged) {
    std::string out;
    while (!tagged.empty()) {
        if (const auto tag = Markup::TagAt(tagged)) {
            out += tag->first;
            tagged.remove_prefix(tag->second);
            continue;
        }
        const std::size_t next = std::min(tagged.find('{', 1), tagged.size());
        out += Ansi(tagged.substr(0, next));
        tagged.remove_prefix(next);
    }
    return out;
}

std::string Utf8FromTags(std::string_view tagged) {
    return Markup::FromTags(tagged);
}

std::string ToTags(std::string_view markup) {
    std::string out;
    for (char c : markup) {
        if (Markup::IsTagged(c))
            out += Markup::TagOf(c);
        else
            Text::AppendUtf8(out, TTurkish::AnsiCharToWide(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Utf8ToTags(std::string_view markup) {
    std::string out;
    for (char c : markup)
        out += Markup::IsTagged(c) ? Markup::TagOf(c) : std::string(1, c);
    return out;
}

std::string Utf16File(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace TestText
