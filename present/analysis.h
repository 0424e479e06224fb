#pragma once
// The readings of a typed form as the window and the command-line tool present them: the
// exact hits of the reverse lookup, the standard variants the table spells differently
// (yapmalılardı for yapmalıydılar), and, when nothing exact is found, the spelling a learner
// most likely meant, each with the form the table shows for it.

#include "lookup/lookup_dictionary.h"
#include "lookup/lookup_hit.h"
#include "present/verbuse.h"

#include <string>
#include <vector>

namespace Present {

enum class TMatch : std::uint8_t {
    Exact,       // the typed form is the table's form of a dictionary verb
    Variant,     // a standard spelling of the table's form (yapmalılardı, gelin, deyince)
    Spelling,    // what a learner most likely meant (yapiyorum for yapıyorum)
    UnknownVerb, // the form of a stem that is not in the dictionary
};

struct TReading {
    TLookupHit Hit;
    TMatch Match = TMatch::Exact;
    // The form the table shows for the reading, code page 1254, "_" for a blank, without
    // markup and dashes but with the question mark of a question.
    std::string Form;
    // For a variant or a spelling hit: the key of the interface text that names the rule
    // (its text may hold %1 for Form); empty otherwise.
    std::string Note;
};

// Every reading of Typed, exact and variant readings of dictionary verbs first (an idiom's
// noun in another person after the lookup's own), else the spelling suggestions, else the
// second pass's guesses; within each, the lookup's order with the readings the table leaves
// out last. A reading of a dictionary verb, exact or variant, explains the form: there are
// then neither suggestions nor guesses (geldilerse is gel-, no verb geldilerse-). Suggestions
// are looked for only then, and only the most trusted kind of slip that finds anything is
// suggested (see lookup/spelling.h); a suggestion leaves out the guesses too (gidiyormusun
// is git-, no verb gidiyormu-). Never fails: unusable input gives no reading.
std::vector<TReading> AnalyseForm(const std::string &Typed, const TLookupDictionary &Stems,
                                  const TVerbUses &Uses);

// The form the table shows for a reading (see TReading::Form): an idiom's noun takes the
// person.
std::string ShownForm(const TLookupHit &Hit, const TVerbUses &Uses);

} // namespace Present
