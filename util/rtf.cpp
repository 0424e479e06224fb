#include "util/rtf.h"

#include "engine/request.h"
#include "engine/text.h"

#include <cstdio>

namespace Util {

namespace {

// Codes with a fixed meaning whatever the code table holds.
std::string_view FixedControlWord(char ch) {
    switch (ch) {
    case Markup::Note1:
        return "\\u185 "; // superscript one: footnote 1 mark
    case Markup::NotRecommended:
        return "\\u178 "; // superscript two: footnote 2 mark
    case Markup::Note3:
        return "\\u179 "; // superscript three: footnote 3 mark
    case Markup::BoldOff:
        return "\\b0 ";
    case Markup::BoldOn:
        return "\\b ";
    case Markup::HighlightOn:
        return "\\ul ";
    case Markup::HighlightOff:
        return "\\ul0 ";
    case '\t':
        return "\\tab ";
    case '\\':
        return "\\\\";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    default:
        return {};
    }
}

void AppendHexEscape(std::string &rtf, unsigned char byte) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\'%02X", byte);
    rtf += hex;
}

// "\uN" for each UTF-16 unit of c, followed by an escaped question mark, the fallback that
// "\uc1" announces for readers without Unicode.
void AppendUnicode(std::string &rtf, char32_t c) {
    auto Unit = [&rtf](unsigned value) {
        rtf += "\\u";
        rtf += std::to_string(value);
        rtf += "\\'3F";
    };
    if (c < 0x10000) {
        Unit(c);
    } else {
        Unit(0xD800 + ((c - 0x10000) >> 10));
        Unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

} // namespace

std::string MarkupToRtf(std::string_view markup, std::span<const char> codes,
                        std::span<const std::uint32_t> colours, std::string_view fontName,
                        std::uint8_t charset) {
    std::string rtf;
    rtf.reserve(256 + markup.size() * 4);
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1052{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset";
    rtf += std::to_string(charset);
    rtf += "{\\*\\fname ";
    rtf += fontName;
    rtf += ";}";
    rtf += fontName;
    rtf += ";}}\r\n";

    rtf += "{\\colortbl ;\\red0\\green0\\blue0;";
    for (std::uint32_t colour : colours) {
        rtf += "\\red" + std::to_string(colour & 0xFF);
        rtf += "\\green" + std::to_string((colour >> 8) & 0xFF);
        rtf += "\\blue" + std::to_string((colour >> 16) & 0xFF) + ";";
    }
    rtf += "}\r\n";

    rtf += "\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs20 ";
    std::size_t pos = 0;
    while (pos < markup.size()) {
        const char ch = markup[pos];
        if (static_cast<unsigned char>(ch) >= 0x80) {
            // A malformed sequence shows as the replacement character.
            AppendUnicode(rtf, Text::NextCodePoint(markup, pos).value_or(U'\uFFFD'));
            continue;
        }
        ++pos;
        std::size_t k = 0;
        while (k < codes.size() && codes[k] != ch)
            ++k;
        if (k < codes.size()) {
            rtf += "\\cf" + std::to_string(k + 2);
            // Only the last code (example lines) is set in italics; every other code ends them.
            rtf += k + 1 == codes.size() ? " \\i " : " \\i0 ";
        } else if (std::string_view word = FixedControlWord(ch); !word.empty()) {
            rtf += word;
        } else if (ch >= 0x20 && ch <= 0x7E) {
            rtf += ch;
        } else {
            AppendHexEscape(rtf, static_cast<unsigned char>(ch));
        }
    }
    rtf += "\\cf0\\b0\\f1\\par}\r\n";
    return rtf;
}

std::string WideToRtf(std::u16string_view text) {
    std::string rtf;
    rtf.reserve(text.size());
    for (char16_t unit : text) {
        if (unit < 0x80)
            rtf += static_cast<char>(unit);
        else
            AppendUnicode(rtf, unit);
    }
    return rtf;
}

} // namespace Util
