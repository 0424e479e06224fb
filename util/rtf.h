#pragma once
// The RTF writer, the one place that writes RTF: UTF-8 markup text with the Markup:: codes
// to one RTF document.

#include "util/palette.h"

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
// (colour k has index k + 2), then one token per character: a code of the table as its
// colour, the fixed codes (footnote marks, bold, underline) as their control words, a tab as
// \tab, backslash and braces escaped so that they show as themselves, characters above
// U+007F as \uN, other control characters as \'XX. A malformed UTF-8 sequence shows as
// U+FFFD.
std::string MarkupToRtf(std::string_view markup, std::span<const char> codes,
                        std::span<const std::uint32_t> colours, std::string_view fontName,
                        std::uint8_t charset);

// UTF-16 text to RTF-safe 8-bit text: a unit above 0x7F becomes "\u" + its value + "\'3F".
std::string WideToRtf(std::u16string_view text);

} // namespace Util
