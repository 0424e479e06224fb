#pragma once
// Markup (code page 1254 with the engine's control codes) written for a terminal or a script.

#include "util/textresources.h"

#include <string>
#include <string_view>

namespace Cli {

enum class TStyle {
    Plain,  // codes dropped; the not-recommended mark as a superscript two
    Colour, // each morpheme class in the window's colour, as 24-bit ANSI escapes
    Tags,   // every code as a readable tag: {T}, {P}, ... (engine/markup_tags.h)
};

// One markup line as UTF-8, its text read through Table (language text; code page 1254 when
// the table records nothing). Plain and Colour drop blanks at the end of the line.
std::string RenderMarkup(std::string_view Markup, TStyle Style, const Util::CodeTable &Table = {});

} // namespace Cli
