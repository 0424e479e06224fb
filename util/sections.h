#pragma once
// Section files: "[name]" headers, ";" comments, "\\" line joins, and the dictionary lookups.
// All text is 8-bit with CR LF line breaks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Util {

// Deletes ";" comments (to the CR), then joins lines at two backslashes (deleting the rest
// of the line and its CR LF), then removes empty lines.
void StripComments(std::string &text);

// The text after the "]" of the first "[name]" (exact) up to the next "["; a section that
// runs to the end of the text gets a CR LF appended. Empty when the section is missing.
std::string GetSection(std::string_view text, std::string_view name);

// The section's lines, each cut at its first ";" and trimmed of blanks and control
// characters; empty lines are dropped.
std::vector<std::string> GetSectionLines(std::string_view text, std::string_view name);

// A dictionary value longer than this (real ones have a few dozen characters) is taken for
// a damaged line: the lookup does not find it.
constexpr std::size_t MaxValueLength = 512;

// The value of the first CR LF + key + "=" line of dictionary, up to the first tab, CR or
// blank from its third character on, or to the end of the text; a value never runs past
// its line, even when it is empty or one character long. Nothing when the line is missing
// or its value is longer than MaxValueLength. With
// vowelVariants and a key ending in a vowel, the key itself and then the key with its last
// letter replaced by e, i, ü, ö, a, ı, u, o are tried; key is set to the variant found.
std::optional<std::string> LookupDictionary(std::string &key, std::string_view dictionary,
                                            bool vowelVariants);

// The key of the line where "=" + word (else "," + word) first occurs, a plain substring
// match; empty when there is none or when the line holds ";" before the match.
std::string FindDictionaryKey(std::string_view word, std::string_view dictionary);

// 1-based position of the last occurrence of part in text; 0 when there is none, when part
// is empty or longer than text.
std::size_t LastPos(std::string_view part, std::string_view text);

} // namespace Util
