// The pictures and the internal font: the sizes the windows lay out, and the font's
// family name, which its licence requires to differ from the original's.

#include <gtest/gtest.h>

#include "texts_files.h"

namespace {

using TextsTest::ReadSource;

// Reads bytes little-endian from at, with no bounds check of its own: bytes 20 00 give 32.
std::uint32_t Le(const std::string &b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(b[at + k]);
    return v;
}

// Big-endian counterpart, as TrueType stores its fields: bytes 00 10 give 16.
std::uint32_t Be(const std::string &b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = 0; k < bytes; ++k)
        v = (v << 8) | static_cast<unsigned char>(b[at + k]);
    return v;
}

// Width and height of a BMP or GIF file; {0, 0} when it is neither.
std::pair<int, int> PictureSize(const std::string &b) {
    // The BMP info header holds the width at offset 18 and the height at offset 22, both as 32-bit
    // values. A negative height marks top-down rows, so its magnitude is returned. The size check
    // keeps both fields inside the buffer.
    if (b.size() > 26 && b.compare(0, 2, "BM") == 0) {
        const auto height = static_cast<std::int32_t>(Le(b, 22, 4));
        return {static_cast<int>(Le(b, 18, 4)), height < 0 ? -height : height};
    }
    // A GIF's logical screen width and height are 16-bit little-endian values at offsets 6 and 8.
    if (b.size() > 10 && b.compare(0, 4, "GIF8") == 0)
        return {static_cast<int>(Le(b, 6, 2)), static_cast<int>(Le(b, 8, 2))};
    return {0, 0};
}

TEST(Pictures, HaveTheSizesTheWindowsLayOut) {
    const struct {
        std::string path;
        int width, height;
    } cases[] = {
        {"resources/flags/flag0.bmp", 32, 20},          {"resources/flags/flag1.bmp", 32, 20},
        {"resources/flags/flag2.bmp", 32, 20},          {"resources/flags/flag3.bmp", 32, 20},
        {"resources/flags/flag4.bmp", 32, 20},          {"resources/flags/flag5.bmp", 32, 20},
        {"resources/flags/flag6.bmp", 32, 20},          {"resources/pictures/splash.bmp", 540, 200},
        {"resources/pictures/splash_flag.gif", 68, 50}, {"resources/pictures/about_tr.gif", 75, 50},
        {"resources/pictures/about_uk.gif", 68, 50},    {"resources/pictures/about_se.gif", 68, 50},
        {"resources/pictures/about_nl.gif", 68, 50},    {"resources/pictures/about_de.gif", 68, 50},
        {"resources/pictures/about_fr.gif", 68, 50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PictureSize(ReadSource(c.path)), std::make_pair(c.width, c.height));
    }
}

// The family name (name ID 1, Windows platform, UTF-16BE) of a TrueType font.
std::string FontFamily(const std::string &ttf) {
    if (ttf.size() < 12)
        return {};
    // The table count is at offset 4. Directory entries of 16 bytes each start at offset 12, and
    // the loop stops before any entry would run past the end of the file.
    const std::uint32_t tables = Be(ttf, 4, 2);
    for (std::uint32_t t = 0; t < tables && 12 + 16 * (t + 1) <= ttf.size(); ++t) {
        const std::size_t entry = 12 + 16 * t;
        if (ttf.compare(entry, 4, "name") != 0)
            continue;
        const std::size_t name = Be(ttf, entry + 8, 4);
        // The name table holds the record count at +2 and the offset of its string storage at +4,
        // followed by 12-byte records from +6.
        const std::uint32_t count = Be(ttf, name + 2, 2);
        const std::size_t strings = name + Be(ttf, name + 4, 2);
        for (std::uint32_t r = 0; r < count; ++r) {
            const std::size_t rec = name + 6 + 12 * r;
            // Platform ID is at rec+0 and name ID at rec+6. Encoding and language are not checked,
            // so the first Windows record with name ID 1 is the one returned.
            if (Be(ttf, rec, 2) != 3 || Be(ttf, rec + 6, 2) != 1)
                continue;
            const std::size_t at = strings + Be(ttf, rec + 10, 2);
            std::string family;
            // The length at rec+8 is in bytes. Each UTF-16 unit is cut down to one char, which
            // keeps ASCII names intact; an odd trailing byte is dropped.
            for (std::size_t k = 0; k + 1 < Be(ttf, rec + 8, 2); k += 2)
                family += static_cast<char>(Be(ttf, at + k, 2));
            return family;
        }
    }
    return {};
}

// Checks that the family name read from the file is the renamed one and that the licence file
// carries the licence text and its reserved-name line.
TEST(InternalFont, IsTheRenamedFontWithItsLicence) {
    EXPECT_EQ(FontFamily(ReadSource("resources/font/HPArial.ttf")), "HPArial");
    const std::string licence = ReadSource("resources/font/LICENSE");
    EXPECT_NE(licence.find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
    EXPECT_NE(licence.find("Reserved Font Name Liberation"), std::string::npos);
}

} // namespace
