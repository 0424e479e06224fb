#include "scramble_text.h"

#include "util/textresources.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::string Utf16(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(ScrambleTool, ConvertsUtf8ToUtf16WithCrLf) {
    const struct {
        const char *description;
        std::string_view utf8;
        std::u16string_view expected;
    } cases[] = {
        {"LF becomes CR LF", "a\nb\n", u"a\r\nb\r\n"},
        {"CR LF stays one line end", "a\r\nb", u"a\r\nb"},
        {"byte-order mark dropped", "\xEF\xBB\xBFx", u"x"},
        {"Turkish letters", "şı\n", u"şı\r\n"},
        {"outside the basic plane", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"empty source", "", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Utf8ToResourceText(c.utf8), Utf16(c.expected));
    }
}

TEST(ScrambleTool, RejectsInvalidUtf8NamingTheLine) {
    for (std::string_view bad : {"ok\n\xC3", "ok\n\xC0\xAF", "ok\n\xED\xA0\x80", "ok\n\xFF"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(bad)));
        try {
            Utf8ToResourceText(bad);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "line 2: invalid UTF-8");
        }
    }
}

TEST(ScrambleTool, UnscrambleRestoresThePayload) {
    const std::string payload = Utf8ToResourceText("Merhaba\ndünya\n");
    std::string scrambled = Scramble(payload);
    ASSERT_EQ(scrambled.substr(0, 2), "\xFF\xFF");
    EXPECT_NE(scrambled.substr(2), payload);
    Util::Unscramble(scrambled);
    EXPECT_EQ(scrambled, payload);
}

} // namespace
