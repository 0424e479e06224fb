/*
 * Checks the RTF writer of util/rtf. MarkupToRtf emits a header holding a font table built from
 * the font name and charset and a colour table built from the colours given, then the body tokens,
 * then a fixed footer. The helpers here build the header and footer for the conjugation palette
 * with Arial and charset 162, so the token tests compare only the body. WideToRtf, tested last,
 * escapes wide text by itself.
 */
#include "util/rtf.h"

#include "support/test_text.h"

#include <gtest/gtest.h>

namespace {

using TestText::Utf8FromTags;
using TestText::Wide;

constexpr std::string_view Header =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1052{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset162"
    "{\\*\\fname Arial;}Arial;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;"
    "\\red0\\green0\\blue0;\\red111\\green111\\blue0;\\red182\\green71\\blue47;"
    "\\red0\\green0\\blue255;\\red0\\green125\\blue0;\\red128\\green0\\blue128;"
    "\\red128\\green0\\blue0;\\red217\\green0\\blue0;\\red107\\green107\\blue107;"
    "\\red200\\green53\\blue0;\\red0\\green120\\blue120;}\r\n"
    "\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs20 ";
// Resets the colour and bold, switches to font 1 and closes the paragraph and the document.
constexpr std::string_view Footer = "\\cf0\\b0\\f1\\par}\r\n";

std::string ConjugationRtf(std::string_view markup) {
    return Util::MarkupToRtf(markup, Util::ConjugationCodes, Util::ConjugationColours, "Arial",
                             162);
}

// The tokens written for the markup, between the fixed header and footer.
std::string Body(std::string_view markup) {
    // EXPECT_TRUE only records a mismatch; the size check below then keeps substr from throwing
    // std::out_of_range when the output is shorter than header and footer together.
    const std::string rtf = ConjugationRtf(markup);
    EXPECT_TRUE(rtf.starts_with(Header));
    EXPECT_TRUE(rtf.ends_with(Footer));
    if (rtf.size() < Header.size() + Footer.size())
        return {};
    return rtf.substr(Header.size(), rtf.size() - Header.size() - Footer.size());
}

// Empty markup still produces both tables and the closing footer, with nothing between them.
TEST(MarkupToRtf, EmptyMarkupIsACompleteDocument) {
    EXPECT_EQ(ConjugationRtf(""), std::string(Header) + std::string(Footer));
}

TEST(MarkupToRtf, FontAndColourTablesFollowTheArguments) {
    const char codes[] = {'\x15', '\x1B'};
    // Colours are 0x00BBGGRR, so 0x030201 is written as red 1, green 2, blue 3. The two codes
    // select \cf2 and \cf3, and the font name and charset 0 appear exactly as given.
    const std::uint32_t colours[] = {0x030201, 0x0000FF};
    EXPECT_EQ(Util::MarkupToRtf("\x15"
                                "a\x1B",
                                codes, colours, "HP Arial", 0),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1052{\\fonttbl{\\f0\\fswiss\\fprq2"
              "\\fcharset0{\\*\\fname HP Arial;}HP Arial;}}\r\n"
              "{\\colortbl ;\\red0\\green0\\blue0;\\red1\\green2\\blue3;\\red255\\green0\\blue0;}"
              "\r\n\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs20 "
              "\\cf2 \\i0 a\\cf3 \\i \\cf0\\b0\\f1\\par}\r\n");
}

// The markup is UTF-8 with the tags of engine/markup_tags.h; nothing in it is RTF.
TEST(MarkupToRtf, Tokens) {
    const struct {
        const char *description;
        const char *markup;
        const char *rtf;
    } cases[] = {
        {"letters beyond ASCII are Unicode escapes", "şЖ", "\\u351\\'3F\\u1046\\'3F"},
        {"beyond U+FFFF: two surrogate units", "😀", "\\u55357\\'3F\\u56832\\'3F"},
        {"malformed UTF-8 shows as the replacement character", "a\xFF\xC3",
         "a\\u65533\\'3F\\u65533\\'3F"},
        {"codes of the table pick colour k + 2 and end italics", "{T}yap{P}",
         "\\cf6 \\i0 yap\\cf9 \\i0 "},
        {"the example code turns italics on", "{ex}to do{end}", "\\cf12 \\i to do\\cf2 \\i0 "},
        {"footnote mark one before a bracket", "{n1} ) ", "\\u185  ) "},
        {"footnote two, bold off, bold on, underline", "{n2}{b0}{b1}{hl}x{/hl}",
         "\\u178 \\b0 \\b \\ul x\\ul0 "},
        {"a tab before a model sentence", "\t{ex}x", "\\tab \\cf12 \\i x"},
        {"a code outside the table changes no colour", "{x0F}", "\\'0F"},
        {"LF and DEL are escaped", "a\nb\x7F", "a\\'0Ab\\'7F"},
        {"backslashes and braces show as themselves", "{\\b bold}\\tab", "\\{\\\\b bold\\}\\\\tab"},
    };
    // Each markup passes through Utf8FromTags first, and only the body between Header and Footer
    // is compared.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Body(Utf8FromTags(c.markup)), c.rtf);
    }
}

TEST(RtfEscaping, WideText) {
    EXPECT_EQ(Util::WideToRtf(Wide("ş")), "\\u351\\'3F");
    EXPECT_EQ(Util::WideToRtf(Wide("a{\\b}\x01\u00E9")), "a{\\b}\x01\\u233\\'3F");
    EXPECT_EQ(Util::WideToRtf(u"\u0416"), "\\u1046\\'3F");
}

} // namespace
