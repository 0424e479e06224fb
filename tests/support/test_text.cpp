#include "test_text.h"

#include "engine/text.h"
#include "engine/turkish.h"

#include <algorithm>
#include <array>
#include <utility>

namespace TestText {

namespace {

constexpr std::array<std::pair<std::string_view, char>, 16> Tags = {{
    {"{n1}", '\x01'},
    {"{n2}", '\x02'},
    {"{b0}", '\x03'},
    {"{end}", '\x0E'},
    {"{pass}", '\x12'},
    {"{abil}", '\x13'},
    {"{neg}", '\x14'},
    {"{T}", '\x15'},
    {"{cop}", '\x16'},
    {"{Q}", '\x17'},
    {"{P}", '\x18'},
    {"{none}", '\x19'},
    {"{warn}", '\x1A'},
    {"{ex}", '\x1B'},
    {"{hl}", '\x1E'},
    {"{/hl}", '\x1F'},
}};

constexpr std::string_view Hex = "0123456789ABCDEF";

// A control character other than the tab and the line breaks, which read as themselves.
bool IsControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t' && c != '\n' && c != '\r') || b == 0x7F;
}

// The code of the tag at the start of text ({T}, {x0F}) and the tag's length.
std::optional<std::pair<char, std::size_t>> TagAt(std::string_view text) {
    for (const auto &[tag, code] : Tags)
        if (text.starts_with(tag))
            return std::pair{code, tag.size()};
    if (text.size() >= 5 && text.starts_with("{x") && text[4] == '}') {
        const std::size_t high = Hex.find(text[2]);
        const std::size_t low = Hex.find(text[3]);
        const char code = static_cast<char>(high * 16 + low);
        if (high != std::string_view::npos && low != std::string_view::npos && IsControl(code))
            return std::pair{code, std::size_t{5}};
    }
    return std::nullopt;
}

} // namespace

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
        if (const auto tag = TagAt(tagged)) {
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

std::string ToTags(std::string_view markup) {
    std::string out;
    for (char c : markup) {
        if (!IsControl(c)) {
            Text::AppendUtf8(out, TTurkish::AnsiCharToWide(static_cast<unsigned char>(c)));
            continue;
        }
        const auto tag = std::find_if(Tags.begin(), Tags.end(),
                                      [c](const auto &entry) { return entry.second == c; });
        if (tag != Tags.end()) {
            out += tag->first;
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += "{x";
            out += Hex[b >> 4];
            out += Hex[b & 15];
            out += '}';
        }
    }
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
