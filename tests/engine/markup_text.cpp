/*
 * Converts between readable UTF-8 test text, written with brace tags, and the engine's single-byte
 * text, where control bytes mark the parts of a form. Cp goes from tagged UTF-8 to engine bytes,
 * and Show goes back, writing any untagged control byte as a hex tag. Both scan the same tag
 * table, so a tag survives the trip both ways. Req builds a request from plain ints in field
 * order.
 */
#include "markup_text.h"

#include "engine/turkish.h"

#include <array>
#include <utility>

namespace {

// Each tag stands for one control byte, and both directions scan this table in order, so tags and
// bytes must each stay unique for the conversion to round-trip.
const std::array<std::pair<std::string_view, char>, 13> Tags = {{
    {"{pass}", '\x12'}, {"{abil}", '\x13'}, {"{neg}", '\x14'}, {"{tense}", '\x15'},
    {"{cop}", '\x16'}, {"{q}", '\x17'}, {"{pers}", '\x18'}, {"{none}", '\x19'},
    {"{warn}", '\x1A'}, {"{end}", '\x0E'}, {"{note2}", '\x02'}, {"{hl}", '\x1E'},
    {"{/hl}", '\x1F'},
}};

// Encodes one code point in up to three UTF-8 bytes, enough for any char16_t: 0x11F becomes C4 9F.
void AppendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Cp(std::string_view utf8) {
    std::u16string wide;
    std::string out;
    // Letters are gathered as UTF-16 and converted in runs, so each tag byte lands between the
    // converted runs in its original place.
    auto flush = [&] {
        out += TTurkish::WideToAnsi(wide);
        wide.clear();
    };
    for (std::size_t i = 0; i < utf8.size();) {
        bool tagged = false;
        for (const auto &[tag, code] : Tags)
            if (utf8.substr(i).starts_with(tag)) {
                flush();
                out += code;
                i += tag.size();
                tagged = true;
                break;
            }
        if (tagged)
            continue;
        auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte picks the length and loses its marker bits: C4 9F gives 0x04, then 0x04 <<
        // 6 | 0x1F = 0x11F. A sequence cut short by the end of the input keeps only the bits read
        // so far.
        std::size_t len = b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t cp = len == 3 ? b & 0x0F : len == 2 ? b & 0x1F : b;
        for (std::size_t k = 1; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        wide += static_cast<char16_t>(cp);
        i += len;
    }
    flush();
    return out;
}

std::string Show(std::string_view cp1254) {
    std::string out;
    for (char c : cp1254) {
        bool tagged = false;
        for (const auto &[tag, code] : Tags)
            if (c == code) {
                out += tag;
                tagged = true;
                break;
            }
        if (tagged)
            continue;
        auto b = static_cast<unsigned char>(c);
        // Control bytes and DEL without a tag are written as {x} with two hex digits, 0x05 as
        // {x05}, so they stay visible in failure messages.
        if (b < 0x20 || b == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            out += "{x";
            out += hex[b >> 4];
            out += hex[b & 15];
            out += '}';
        } else {
            AppendUtf8(out, TTurkish::AnsiCharToWide(b));
        }
    }
    return out;
}

// Each int is narrowed to uint8_t, so values outside 0 to 255 wrap around.
TConjugationRequest Req(int Passive, int Voice, int Question, int Category, int Tense,
                        int Modifier, int ParticipleKind, int GerundKind) {
    TConjugationRequest R;
    R.Passive = static_cast<std::uint8_t>(Passive);
    R.Voice = static_cast<std::uint8_t>(Voice);
    R.Question = static_cast<std::uint8_t>(Question);
    R.Category = static_cast<std::uint8_t>(Category);
    R.Tense = static_cast<std::uint8_t>(Tense);
    R.Modifier = static_cast<std::uint8_t>(Modifier);
    R.ParticipleKind = static_cast<std::uint8_t>(ParticipleKind);
    R.GerundKind = static_cast<std::uint8_t>(GerundKind);
    return R;
}
