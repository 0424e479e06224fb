#pragma once
// Every form of a verb, in the order of the engine's request walk.

#include <string>
#include <vector>

namespace Cli {

struct TParadigmRow {
    std::string Gloss;  // e.g. Passive+Neg+Pres+Interrog
    std::string Person; // sg1 ... pl3, empty for none
    std::string Form;   // the bare form without dashes; empty when Turkish has none
    std::string Markup; // the markup with dashes, codes as tags
};

// Walks every request and person for each (Passive, Voice) pair in the order (0,0), (1,0),
// (0,1), (1,1), (0,2), (1,2), (0,3), (1,3). Verb as for ConjugationLines; all text of the
// rows is UTF-8.
std::vector<TParadigmRow> Paradigm(const std::string &Verb);

std::string ParadigmTsv(const std::vector<TParadigmRow> &Rows);
std::string ParadigmJson(const std::vector<TParadigmRow> &Rows);

} // namespace Cli
