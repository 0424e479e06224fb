#pragma once
// The conjugation table as the main window lays it out.

#include "engine/request.h"

#include <array>
#include <string>

namespace Cli {

struct TTableLine {
    std::string Markup;             // the form; empty for an unused slot or a missing form
    bool Used = false;              // the slot holds a form or its model sentences
    TConjugationRequest Request;    // the request of the model sentences under the form
    std::uint8_t ExamplePerson = 0; // their person: 0 for a line without a pronoun
};
using TTableLines = std::array<TTableLine, 7>;

// The seven markup lines for a verb that passed CheckVerb (code page 1254, "_" between
// words): ben, sen, o, an empty line, biz, siz, onlar for a request that takes persons; the
// past indefinite, aorist, present, future, optative and necessitative for the -(y)ken
// gerund; otherwise one line. Unused lines are empty and not Used. Without Dashes every "-" goes;
// "_" is shown as a blank either way.
TTableLines ConjugationLines(const std::string &Verb, TConjugationRequest Request, bool Dashes);

} // namespace Cli
