#include "cli/verb.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/texts.h"
#include "engine/turkish.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace Cli {

namespace {

bool IsBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string CodePointName(char32_t c)
{
    char Buf[16];
    std::snprintf(Buf, sizeof Buf, "U+%04X", static_cast<unsigned>(c));
    return Buf;
}

} // namespace

std::variant<std::string, TVerbError> PrepareVerb(std::string_view Utf8)
{
    const TUtf8Decoding Decoded = Utf8ToAnsi(Utf8);
    if (Decoded.Malformed)
        return TVerbError{"the verb is not valid UTF-8 text"};
    if (Decoded.Unmapped)
        return TVerbError{"the verb contains a character that Turkish spelling does not use: " +
                          CodePointToUtf8(*Decoded.Unmapped) + " (" +
                          CodePointName(*Decoded.Unmapped) + ")"};

    const std::string &Ansi = Decoded.Ansi;
    std::size_t Begin = 0;
    std::size_t End = Ansi.size();
    while (Begin < End && IsBlankOrControl(Ansi[Begin]))
        ++Begin;
    while (End > Begin && IsBlankOrControl(Ansi[End - 1]))
        --End;
    if (Begin == End)
        return TVerbError{"the verb is empty", true};

    std::string Verb;
    Verb.reserve(End - Begin);
    for (std::size_t i = Begin; i < End; ++i) {
        const char c = Ansi[i];
        if (c != ' ' && IsBlankOrControl(c))
            return TVerbError{"the verb contains a control character (" +
                              CodePointName(static_cast<unsigned char>(c)) + ")"};
        // Blanks become "_" and runs of them collapse, so "geri  gitmek" is one verb.
        const char Out = c == ' ' ? '_' : c;
        if (Out == '_' && !Verb.empty() && Verb.back() == '_')
            continue;
        Verb += Out;
    }
    return TTurkish::TurkishLowerCase(std::move(Verb));
}

int VerbRefused(const std::string &Verb, std::ostream &WarningOut, TStyle Style,
                std::ostream &Err) {
    const TTurkish Turkish;
    std::string Message;
    if (Turkish.CheckVerb(Verb, WindowText("txtNoHarmony"), Message))
        return 0;
    if (Message.empty()) {
        std::string Shown = Verb;
        std::replace(Shown.begin(), Shown.end(), '_', ' ');
        Err << "tubiro-cli: cannot conjugate \"" << AnsiToUtf8(Shown)
            << "\": a Turkish verb needs at least one vowel and one consonant\n";
    } else {
        std::replace(Message.begin(), Message.end(), '_', ' ');
        WarningOut << RenderMarkup(Message, Style) << '\n';
    }
    return ExitRefused;
}

} // namespace Cli
