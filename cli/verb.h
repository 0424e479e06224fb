#pragma once
// The typed verb, made ready for the engine the way the main window prepares its edit box.

#include "cli/render.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace Cli {

struct TVerbError {
    std::string Message; // UTF-8, one sentence without a final full stop
    bool Usage = false;  // the command line itself is wrong (an empty verb)
};

// UTF-8 in; code page 1254 out, trimmed of blanks and control characters at both ends,
// lower-cased the Turkish way, inner blanks joined into single "_" (the engine finds word
// boundaries at "_"). Malformed UTF-8, characters outside code page 1254 and control
// characters inside the verb are refused: the last would be read as markup codes.
std::variant<std::string, TVerbError> PrepareVerb(std::string_view Utf8);

// Runs the engine's own check of a prepared verb. Returns ExitRefused after saying why (the
// harmony warning to WarningOut in Style, a verb without vowel or consonant to Err), or 0
// when the verb can be conjugated.
int VerbRefused(const std::string &Verb, std::ostream &WarningOut, TStyle Style, std::ostream &Err);

} // namespace Cli
