#pragma once
// Markup (UTF-8 with the Markup:: codes, as the presentation layer writes it) for a terminal
// or a script.

#include <string>
#include <string_view>

namespace Cli {

enum class TStyle {
    Plain,  // codes dropped; the not-recommended mark as a superscript two
    Colour, // each morpheme class in the window's colour, as 24-bit ANSI escapes
    Tags,   // every code as a readable tag: {T}, {P}, ... (engine/markup_tags.h)
};

// One markup line as UTF-8. Plain and Colour drop blanks at the end of the line.
std::string RenderMarkup(std::string_view Markup, TStyle Style);

} // namespace Cli
