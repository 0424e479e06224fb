#pragma once
// The RTF writer: markup text (code page 1254 with colour codes) to one RTF document, and
// the escaping of interface-language text before it joins markup.

#include "util/textresources.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Util {

// The code table of the conjugation view and its colours (0x00BBGGRR), entry for entry.
// The last code (example lines) also turns italics on.
inline constexpr std::array<char, 11> ConjugationCodes = {
    '\x0E', '\x12', '\x13', '\x14', '\x15', '\x16', '\x17', '\x18', '\x19', '\x1A', '\x1B'};
inline constexpr std::array<std::uint32_t, 11> ConjugationColours = {
    0x000000, // black: end of form
    0x008080, // olive: passive
    0x4060F8, // 248, 96, 64: ability
    0xFF0000, // blue: negation
    0x008000, // green: tense
    0x800080, // purple: copula
    0x000080, // maroon: question
    0x0000FF, // red: person
    0x808080, // grey: no form
    0x0040F0, // 240, 64, 0: warning
    0x808000, // teal: example line
};

// The whole RTF document for markup: font table with fontName and charset, colour table
// (colour k has index k + 2), then one token per character. Backslashes and braces pass
// unescaped so that control words in the markup take effect.
std::string MarkupToRtf(std::string_view markup, std::span<const char> codes,
                        std::span<const std::uint32_t> colours, std::string_view fontName,
                        std::uint8_t charset);

// 8-bit text of the interface language to RTF-safe 8-bit text: a byte above 0x7F becomes
// "\u" + its table entry + "\'3F".
std::string AnsiToRtf(std::string_view text, const CodeTable &table);

// Text that must show as it is (what the user typed): every backslash and brace gets a
// backslash before it, so that it cannot start a control word or a group. Other bytes are
// left alone; control characters of the user's must be removed before.
std::string EscapeRtfText(std::string_view text);

// UTF-16 text to RTF-safe 8-bit text: a unit above 0x7F becomes "\u" + its value + "\'3F".
std::string WideToRtf(std::u16string_view text);

} // namespace Util
