#include "cli/render.h"

#include "cli/codepage.h"
#include "engine/request.h"

#include <array>
#include <cstdio>

namespace Cli {

namespace {

struct TColour {
    char Code;
    int Red, Green, Blue;
    bool Italic;
};

// The window's colour table. Its first entry, 0x0E, is black there because black is the
// view's base colour; a terminal's base colour is its own default foreground, and black
// would vanish on a dark background, so 0x0E returns to the default instead.
constexpr std::array<TColour, 10> Colours{{
    {Markup::Passive, 128, 128, 0, false},
    {Markup::Ability, 248, 96, 64, false},
    {Markup::Negation, 0, 0, 255, false},
    {Markup::Tense, 0, 128, 0, false},
    {Markup::Copula, 128, 0, 128, false},
    {Markup::Question, 128, 0, 0, false},
    {Markup::Person, 255, 0, 0, false},
    {Markup::NoForm, 128, 128, 128, false},
    {Markup::Warning, 240, 64, 0, false},
    {Markup::Example, 0, 128, 128, true},
}};

struct TTag {
    char Code;
    const char *Name;
};
constexpr std::array<TTag, 13> Tags{{
    {Markup::Passive, "{pass}"},
    {Markup::Ability, "{abil}"},
    {Markup::Negation, "{neg}"},
    {Markup::Tense, "{tense}"},
    {Markup::Copula, "{cop}"},
    {Markup::Question, "{q}"},
    {Markup::Person, "{pers}"},
    {Markup::NoForm, "{none}"},
    {Markup::Warning, "{warn}"},
    {Markup::EndOfForm, "{end}"},
    {Markup::NotRecommended, "{note2}"},
    {Markup::HighlightOn, "{hl}"},
    {Markup::HighlightOff, "{/hl}"},
}};

constexpr const char *SuperscriptOne = "\u00B9";
constexpr const char *SuperscriptTwo = "\u00B2";
constexpr const char *DefaultColour = "\x1b[39;23m";
constexpr const char *Reset = "\x1b[0m";

std::string ColourEscape(const TColour &c)
{
    char Buf[32];
    std::snprintf(Buf, sizeof Buf, "\x1b[38;2;%d;%d;%d;%dm", c.Red, c.Green, c.Blue,
                  c.Italic ? 3 : 23);
    return Buf;
}

std::string ToTags(std::string_view Markup)
{
    std::string Out;
    std::size_t Start = 0;
    for (std::size_t i = 0; i < Markup.size(); ++i) {
        const auto b = static_cast<unsigned char>(Markup[i]);
        if (b >= 0x20)
            continue;
        Out += AnsiToUtf8(Markup.substr(Start, i - Start));
        Start = i + 1;
        bool Named = false;
        for (const TTag &Tag : Tags)
            if (Tag.Code == Markup[i]) {
                Out += Tag.Name;
                Named = true;
                break;
            }
        if (!Named) {
            char Buf[8];
            std::snprintf(Buf, sizeof Buf, "{x%02X}", b);
            Out += Buf;
        }
    }
    return Out + AnsiToUtf8(Markup.substr(Start));
}

// Plain and Colour share one walk: text passes through, codes become an escape or nothing.
std::string ToTerminal(std::string_view Markup, bool Colour)
{
    std::string Out;
    bool Escaped = false;
    std::size_t Start = 0;
    auto Flush = [&](std::size_t End) { Out += AnsiToUtf8(Markup.substr(Start, End - Start)); };
    for (std::size_t i = 0; i < Markup.size(); ++i) {
        const char c = Markup[i];
        if (static_cast<unsigned char>(c) >= 0x20)
            continue;
        Flush(i);
        Start = i + 1;
        if (c == Markup::NotRecommended) {
            Out += SuperscriptTwo;
        } else if (c == Markup::Note1) {
            Out += SuperscriptOne;
        } else if (Colour && c == Markup::EndOfForm) {
            Out += DefaultColour;
        } else if (Colour && c == Markup::HighlightOn) {
            Out += "\x1b[4m";
            Escaped = true;
        } else if (Colour && c == Markup::HighlightOff) {
            Out += "\x1b[24m";
        } else if (Colour) {
            for (const TColour &Entry : Colours)
                if (Entry.Code == c) {
                    Out += ColourEscape(Entry);
                    Escaped = true;
                    break;
                }
        }
    }
    Flush(Markup.size());
    Out.erase(Out.find_last_not_of(' ') + 1); // no blanks at the end of a line
    if (Escaped)
        Out += Reset;
    return Out;
}

} // namespace

std::string RenderMarkup(std::string_view Markup, TStyle Style)
{
    switch (Style) {
    case TStyle::Tags:
        return ToTags(Markup);
    case TStyle::Colour:
        return ToTerminal(Markup, true);
    case TStyle::Plain:
        break;
    }
    return ToTerminal(Markup, false);
}

} // namespace Cli
