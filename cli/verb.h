#pragma once
// The typed verb, made ready for the engine the way the main window prepares its edit box,
// and the one check of typed text that every command applies alike.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace Cli {

struct TVerbError {
    std::string Message; // UTF-8, one sentence without a final full stop
    bool Usage = false;  // the command line itself is wrong (an empty verb)
};

// What the typed text is: a verb, or an inflected form for the reverse lookup (which may also
// hold the marks the lookup reads: "-" before an ending, "?" and "!").
enum class TTyped { Verb, Form };

// The most letters a verb or a form may have where every form of it is written out (the
// paradigm) or searched for (the lookup): the longest dictionary verb with the longest chain
// of endings stays far below it.
inline constexpr std::size_t MaxLetters = 64;

// UTF-8 in; code page 1254 out, trimmed of blanks and control characters at both ends,
// lower-cased the Turkish way, inner blanks joined into single "_" (the engine finds word
// boundaries at "_"). Refused: malformed UTF-8, control characters inside the text (they
// would be read as markup codes), any character that no Turkish verb has (digits,
// punctuation, letters of other alphabets; Turkish letters, the circumflexed â î û and the
// other Latin letters are kept), and with Limit more than Limit letters.
std::variant<std::string, TVerbError> PrepareVerb(std::string_view Utf8, TTyped Kind = TTyped::Verb,
                                                  std::size_t Limit = 0);

// Typed text as it may be shown on a terminal: control characters, malformed UTF-8 and
// characters that would move the cursor become U+FFFD, so an echo never becomes a terminal
// command.
std::string Printable(std::string_view Utf8);

// Runs the engine's own check of a prepared verb. Returns ExitRefused after saying why on Err,
// or 0 when the verb can be conjugated.
int VerbRefused(const std::string &Verb, std::ostream &Err);

} // namespace Cli
