// The morpheme-class colours are readable text on the view's background.

#include "util/palette.h"
#include "util/rtf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Channel(std::uint8_t Value) {
    const double c = Value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Util::TRgb c) {
    return 0.2126 * Channel(c.Red) + 0.7152 * Channel(c.Green) + 0.0722 * Channel(c.Blue);
}

double Contrast(Util::TRgb a, Util::TRgb b) {
    const double La = Luminance(a), Lb = Luminance(b);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

TEST(Palette, EveryClassColourIsReadableOnTheView) {
    for (const Util::TClassColour &c : Util::ClassColours) {
        SCOPED_TRACE(static_cast<int>(c.Code));
        EXPECT_GE(Contrast(c.Colour, Util::ViewBackground), 4.5);
    }
}

TEST(Palette, ContrastOfKnownPairs) {
    // The old shades that were too light, as measured on the view.
    EXPECT_NEAR(Contrast({248, 96, 64}, Util::ViewBackground), 2.71, 0.01);
    EXPECT_NEAR(Contrast({0, 128, 128}, Util::ViewBackground), 4.15, 0.01);
    EXPECT_NEAR(Contrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
}

TEST(Palette, RtfColourTableFollowsThePalette) {
    ASSERT_EQ(Util::ConjugationColours.size(), Util::ClassColours.size());
    // Person: red 217, stored as 0x00BBGGRR.
    EXPECT_EQ(Util::ConjugationColours[7], 0x0000D9u);
    EXPECT_EQ(Util::ConjugationCodes[7], Markup::Person);
    EXPECT_EQ(Util::ConjugationCodes.back(), Markup::Example);
}

} // namespace
