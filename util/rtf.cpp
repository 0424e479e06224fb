#include "util/rtf.h"

#include <cstdio>

namespace Util {

namespace {

// Codes with a fixed meaning whatever the code table holds.
std::string_view FixedControlWord(char ch) {
    switch (ch) {
    case '\x01':
        return "\\u185 "; // superscript one: footnote 1 mark
    case '\x02':
        return "\\u178 "; // superscript two: footnote 2 mark
    case '\x03':
        return "\\b0 ";
    case '\x1E':
        return "\\ul ";
    case '\x1F':
        return "\\ul0 ";
    default:
        return {};
    }
}

void AppendHexEscape(std::string &rtf, unsigned char byte) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\'%02X", byte);
    rtf += hex;
}

// "\uN" followed by an escaped question mark, the fallback that "\uc1" announces for
// readers without Unicode.
void AppendUnicode(std::string &rtf, unsigned value) {
    rtf += "\\u";
    rtf += std::to_string(value);
    rtf += "\\'3F";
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
    for (char ch : markup) {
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

std::string AnsiToRtf(std::string_view text, const CodeTable &table) {
    std::string rtf;
    rtf.reserve(text.size());
    for (char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < 0x80)
            rtf += ch;
        else
            AppendUnicode(rtf, table.entries[code - 0x80]);
    }
    return rtf;
}

std::string EscapeRtfText(std::string_view text) {
    std::string rtf;
    rtf.reserve(text.size());
    for (char ch : text) {
        if (ch == '\\' || ch == '{' || ch == '}')
            rtf += '\\';
        rtf += ch;
    }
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
