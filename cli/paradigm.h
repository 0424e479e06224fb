#pragma once
// Every form of a verb, in the order of the engine's request walk.

#include <functional>
#include <iosfwd>
#include <string>

namespace Cli {

struct TParadigmRow {
    std::string Gloss;  // e.g. Passive+Neg+Pres+Interrog
    std::string Person; // sg1 ... pl3, empty for none
    std::string Form;   // the bare form without dashes; empty when Turkish has none
    std::string Markup; // the markup with dashes, codes as tags
};

// Walks every request and person for each (Passive, Voice) pair in the order (0,0), (1,0),
// (0,1), (1,1), (0,2), (1,2), (0,3), (1,3), 859 rows each, and hands each row to Emit. Verb
// as for ConjugationLines; all text of the rows is UTF-8. The row is reused between calls.
void WalkParadigm(const std::string &Verb, const std::function<void(const TParadigmRow &)> &Emit);

// The walk written as it goes, so memory stays flat: a header line and tab-separated
// rows, or a JSON array of objects with the same fields.
void WriteParadigmTsv(const std::string &Verb, std::ostream &Out);
void WriteParadigmJson(const std::string &Verb, std::ostream &Out);

} // namespace Cli
