#pragma once
// The readable tags of the markup codes: the one notation in which the command line's
// --markup output and the tests write markup, "ben yap{T}ıyor{P}um{end}". The tab and the line
// breaks read as themselves; any other control character without a name is written {xNN}.

#include "engine/request.h"

#include <array>
#include <string>
#include <string_view>

namespace Markup {

struct TTag {
    char Code;
    std::string_view Name;
};

inline constexpr std::array<TTag, 17> Tags{{
    {Note1, "{n1}"},
    {NotRecommended, "{n2}"},
    {BoldOff, "{b0}"},
    {BoldOn, "{b1}"},
    {EndOfForm, "{end}"},
    {Passive, "{pass}"},
    {Ability, "{abil}"},
    {Negation, "{neg}"},
    {Tense, "{T}"},
    {Copula, "{cop}"},
    {Question, "{Q}"},
    {Person, "{P}"},
    {NoForm, "{none}"},
    {Warning, "{warn}"},
    {Example, "{ex}"},
    {HighlightOn, "{hl}"},
    {HighlightOff, "{/hl}"},
}};

// Whether c is written as a tag: a control character other than the tab and the line breaks.
constexpr bool IsTagged(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t' && c != '\n' && c != '\r') || b == 0x7F;
}

// The tag of a code that IsTagged: its name, or {xNN} in upper-case hex.
inline std::string TagOf(char Code) {
    for (const TTag &Tag : Tags)
        if (Tag.Code == Code)
            return std::string(Tag.Name);
    constexpr std::string_view Hex = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(Code);
    return {'{', 'x', Hex[b >> 4], Hex[b & 15], '}'};
}

} // namespace Markup
