#pragma once
// The colours of the morpheme classes, one table for every view: the window's rich text, its
// option labels and the terminal. Each class keeps its hue; the shades are dark enough for a
// contrast of at least 4.5:1 against the view's background, the ratio readable text needs.

#include "engine/request.h"

#include <array>
#include <cstdint>

namespace Util {

struct TRgb {
    std::uint8_t Red, Green, Blue;
};

struct TClassColour {
    char Code; // the markup code that switches to this colour
    TRgb Colour;
    bool Italic; // the example lines are set in italics
};

// The background of the conjugation view and of the window.
inline constexpr TRgb ViewBackground{0xEF, 0xEF, 0xEF};

// In the order of the view's colour table. End of form returns to black, the view's base
// colour.
inline constexpr std::array<TClassColour, 11> ClassColours{{
    {Markup::EndOfForm, {0, 0, 0}, false},
    {Markup::Passive, {111, 111, 0}, false},  // olive
    {Markup::Ability, {182, 71, 47}, false},  // orange-red
    {Markup::Negation, {0, 0, 255}, false},   // blue
    {Markup::Tense, {0, 125, 0}, false},      // green
    {Markup::Copula, {128, 0, 128}, false},   // purple
    {Markup::Question, {128, 0, 0}, false},   // maroon
    {Markup::Person, {217, 0, 0}, false},     // red
    {Markup::NoForm, {107, 107, 107}, false}, // grey
    {Markup::Warning, {200, 53, 0}, false},   // orange
    {Markup::Example, {0, 120, 120}, true},   // teal: model sentences
}};

// The colour of a markup code's class; black for a code without one.
constexpr TRgb ClassColour(char Code) {
    for (const TClassColour &c : ClassColours)
        if (c.Code == Code)
            return c.Colour;
    return {0, 0, 0};
}

} // namespace Util
