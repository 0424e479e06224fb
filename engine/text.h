#pragma once
// Small text helpers every layer shares: trimming, UTF-8 and blank-separated word lists.

#include <optional>
#include <string>
#include <string_view>

namespace Text {

inline constexpr bool IsBlank(char c) {
    return c == ' ';
}
// Blank, tab, line feed, vertical tab, form feed and carriage return.
inline constexpr bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
// A blank or any control character (the markup codes among them).
inline constexpr bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The text without the characters IsTrimmed accepts at either end: blanks, and not other
// white space, unless told otherwise. The result views text.
inline constexpr std::string_view Trim(std::string_view text, bool (*IsTrimmed)(char) = IsBlank) {
    while (!text.empty() && IsTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether a list of words that starts and ends with a blank (" ayır buyur ") holds word.
inline constexpr bool ListHasWord(std::string_view list, std::string_view word) {
    for (std::size_t at = list.find(word); at != std::string_view::npos;
         at = list.find(word, at + 1))
        if (at > 0 && list[at - 1] == ' ' && at + word.size() < list.size() &&
            list[at + word.size()] == ' ')
            return true;
    return false;
}

// The -mek/-mak of an infinitive; the vowel need not match the stem.
inline bool EndsInInfinitive(const std::string &v) {
    return v.ends_with("mek") || v.ends_with("mak");
}

// The pieces one after another. Write "{" + Gloss(r) + "}" as Concat("{", Gloss(r), "}"):
// GCC 12 at -O3 takes the insert behind a literal + a temporary string for an overlapping
// copy and warns (-Wrestrict); appending to one string is what that sum means anyway.
template <typename... Pieces> std::string Concat(const Pieces &...pieces) {
    std::string out;
    out.reserve((std::string_view(pieces).size() + ... + 0));
    (out.append(std::string_view(pieces)), ...);
    return out;
}

// Reads the UTF-8 sequence at pos and moves pos past it. A malformed sequence (stray
// continuation byte, truncated or overlong sequence, surrogate, beyond U+10FFFF) gives
// nullopt and moves pos past its first byte only, so a caller may go on after it.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t &pos);

// Appends one code point as UTF-8.
void AppendUtf8(std::string &out, char32_t c);

} // namespace Text
