/*
 * Turns the text typed on a command line into the engine's code page 1254 verb, or says why it
 * cannot. PrepareVerb decodes UTF-8, trims the ends, checks each byte against ASCII letters, the
 * Turkish letters and the word breaks (plus the lookup marks for a form), counts letters against
 * Limit and hands the rest to NormaliseVerb; each refusal names the character with its U+ code
 * point. Printable makes typed text harmless to echo, and VerbRefused runs the engine's CheckVerb
 * and turns its window warning into one line on Err.
 */
#include "cli/verb.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/render.h"
#include "cli/texts.h"
#include "engine/letters.h"
#include "engine/turkish.h"
#include "present/table.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace Cli {

namespace {

// The cast keeps bytes from 0x80 up from turning negative and counting as control characters; 0x00
// to 0x20 are the blank and the C0 controls.
bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

// The letters of Turkish spelling beyond ASCII: ç ğ ı ö ş ü with their capitals and the
// circumflexed vowels â î û of words such as hâlâ.
constexpr std::string_view TurkishLetters = "\xE7\xF0\xFD\xF6\xFE\xFC\xC7\xD0\xDD\xD6\xDE\xDC"
                                            "\xE2\xEE\xFB\xC2\xCE\xDB";

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || Letters::In(TurkishLetters, c);
}

// The marks "-", "?" and "!" pass only for a form, where the reverse lookup reads them.
bool Allowed(char c, TTyped Kind) {
    return IsLetter(c) || Letters::IsWordBreak(c) ||
           (Kind == TTyped::Form && (c == '-' || c == '?' || c == '!'));
}

// At least four hex digits: 0xE7 becomes "U+00E7"; 16 bytes also hold "U+10FFFF".
std::string CodePointName(char32_t c) {
    char Buf[16];
    std::snprintf(Buf, sizeof Buf, "U+%04X", static_cast<unsigned>(c));
    return Buf;
}

const char *Subject(TTyped Kind) {
    return Kind == TTyped::Verb ? "the verb" : "the form";
}

} // namespace

std::variant<std::string, TVerbError> PrepareVerb(std::string_view Utf8, TTyped Kind,
                                                  std::size_t Limit) {
    const std::string Text = Subject(Kind);
    const TUtf8Decoding Decoded = Utf8ToAnsi(Utf8);
    if (Decoded.Malformed)
        return TVerbError{Text + " is not valid UTF-8 text"};
    if (Decoded.Unmapped)
        return TVerbError{Text + " contains a character that Turkish spelling does not use: " +
                          CodePointToUtf8(*Decoded.Unmapped) + " (" +
                          CodePointName(*Decoded.Unmapped) + ")"};

    const std::string &Ansi = Decoded.Ansi;
    std::size_t Begin = 0;
    std::size_t End = Ansi.size();
    // Trimming comes before the checks, so a tab or newline at either end is removed rather than
    // refused; text that is all blanks is the one refusal marked as a usage error.
    while (Begin < End && IsBlankOrControl(Ansi[Begin]))
        ++Begin;
    while (End > Begin && IsBlankOrControl(Ansi[End - 1]))
        --End;
    if (Begin == End)
        return TVerbError{Text + " is empty", true};

    std::size_t LetterCount = 0;
    for (std::size_t i = Begin; i < End; ++i) {
        const char c = Ansi[i];
        // Inside the trimmed text only the plain blank gets past this test; a tab or other control
        // byte between words is refused.
        if (c != ' ' && IsBlankOrControl(c))
            return TVerbError{Text + " contains a control character (" +
                              CodePointName(static_cast<unsigned char>(c)) + ")"};
        if (!Allowed(c, Kind)) {
            const std::string Shown = AnsiToUtf8(std::string(1, c));
            // The byte goes back to its Unicode code point for the message, so a typed "1" is
            // shown as "1 (U+0031)".
            const char32_t Code = TTurkish::AnsiCharToWide(static_cast<unsigned char>(c));
            return TVerbError{Text + " contains a character that no Turkish verb has: " + Shown +
                              " (" + CodePointName(Code) + ")"};
        }
        // Only letters count, not blanks or marks: "geri gitmek" has 10.
        LetterCount += IsLetter(c) ? 1 : 0;
    }
    // A Limit of 0 means no limit.
    if (Limit != 0 && LetterCount > Limit)
        return TVerbError{Text + " has " + std::to_string(LetterCount) + " letters; no Turkish " +
                          (Kind == TTyped::Verb ? "verb" : "verb form") + " has more than " +
                          std::to_string(Limit)};
    // Blanks become "_" and runs of them collapse, so "geri  gitmek" is one verb.
    return Present::NormaliseVerb(std::string_view(Ansi).substr(Begin, End - Begin));
}

std::string Printable(std::string_view Utf8) {
    static const std::string Replacement = "\xEF\xBF\xBD"; // U+FFFD
    std::string Shown;
    std::size_t i = 0;
    while (i < Utf8.size()) {
        const auto b = static_cast<unsigned char>(Utf8[i]);
        // A lead byte gives the sequence length; continuation bytes 0x80 to 0xBF and the lead
        // bytes 0xC0 and 0xC1 get 0, so they are never valid: "é" is C3 A9, length 2.
        std::size_t Length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        // A sequence cut off at the end of the text fails here.
        bool Ok = Length > 0 && i + Length <= Utf8.size();
        for (std::size_t k = 1; Ok && k < Length; ++k)
            Ok = (static_cast<unsigned char>(Utf8[i + k]) & 0xC0) == 0x80;
        // C0 controls, DEL and the C1 controls (U+0080 to U+009F, written C2 80 to C2 9F).
        const bool Control =
            b < 0x20 || b == 0x7F ||
            (Ok && Length == 2 && b == 0xC2 && static_cast<unsigned char>(Utf8[i + 1]) < 0xA0);
        if (!Ok || Control) {
            Shown += Replacement;
            // A valid control is skipped whole (C2 85 gives one U+FFFD); a bad byte is skipped
            // alone, so decoding picks up again at the next byte.
            i += Ok ? Length : 1;
            continue;
        }
        Shown.append(Utf8.substr(i, Length));
        i += Length;
    }
    return Shown;
}

int VerbRefused(const std::string &Verb, std::ostream &Err) {
    const TTurkish Turkish;
    std::string Message;
    // CheckVerb gets the English "txtNoHarmony" window text; a true result means the verb can be
    // conjugated and nothing is written.
    if (Turkish.CheckVerb(Verb, WindowText("txtNoHarmony"), Message))
        return 0;
    std::string Shown = Verb;
    // The verb is shown with blanks, as it was typed.
    std::replace(Shown.begin(), Shown.end(), '_', ' ');
    if (Message.empty()) {
        Err << "tubiro-cli: cannot conjugate \"" << AnsiToUtf8(Shown)
            << "\": a Turkish verb needs at least one vowel and one consonant\n";
    } else {
        // The window's warning starts with the verb itself: "gelmak: the infinitive ...".
        std::replace(Message.begin(), Message.end(), '_', ' ');
        const std::string Reason = RenderMarkup(AnsiToUtf8(Message), TStyle::Plain);
        const std::string Prefix = AnsiToUtf8(Shown) + ": ";
        // The leading "verb: " is cut off so that the verb is not named twice on the line.
        Err << "tubiro-cli: cannot conjugate \"" << AnsiToUtf8(Shown)
            << "\": " << (Reason.starts_with(Prefix) ? Reason.substr(Prefix.size()) : Reason)
            << '\n';
    }
    return ExitRefused;
}

} // namespace Cli
