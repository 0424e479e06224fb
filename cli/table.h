#pragma once
// The conjugation table as the main window lays it out.

#include "engine/request.h"

#include <array>
#include <string>

namespace Cli {

using TTableLines = std::array<std::string, 7>;

// The seven markup lines for a verb that passed CheckVerb (code page 1254, "_" between
// words): ben, sen, o, an empty line, biz, siz, onlar for a request that takes persons; the
// past indefinite, aorist, present, future, optative and necessitative for the -(y)ken
// gerund; otherwise one line. Unused lines are empty. Without Dashes every "-" goes; "_"
// is shown as a blank either way.
TTableLines ConjugationLines(const std::string &Verb, TConjugationRequest Request, bool Dashes);

} // namespace Cli
