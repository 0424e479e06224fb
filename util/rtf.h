#pragma once
// The RTF writer: markup text (code page 1254 with colour codes) to one RTF document, and
// the escaping of interface-language text before it joins markup.

#include "util/palette.h"
#include "util/textresources.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Util {

// The code table of the conjugation view and its colours (0x00BBGGRR), entry for entry,
// taken from the one palette of the morpheme classes. The last code (example lines) also
// turns italics on.
inline constexpr std::array<char, 11> ConjugationCodes = [] {
    std::array<char, 11> Codes{};
    for (std::size_t i = 0; i < Codes.size(); ++i)
        Codes[i] = ClassColours[i].Code;
    return Codes;
}();
inline constexpr std::array<std::uint32_t, 11> ConjugationColours = [] {
    std::array<std::uint32_t, 11> Colours{};
    for (std::size_t i = 0; i < Colours.size(); ++i) {
        const TRgb c = ClassColours[i].Colour;
        Colours[i] = static_cast<std::uint32_t>(c.Blue) << 16 |
                     static_cast<std::uint32_t>(c.Green) << 8 | c.Red;
    }
    return Colours;
}();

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
