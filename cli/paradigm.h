#pragma once
// Every form of a verb, in the order of the engine's request walk.

#include "present/languagedata.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Cli {

// One step of the walk: a request and a person, with the request's gloss (code page 1254).
struct TParadigmStep {
    TConjugationRequest Request;
    std::uint8_t Person = 0;
    std::string Gloss;
};

// The request walk for each (Passive, Voice) pair in the order (0,0), (1,0), (0,1), (1,1),
// (0,2), (1,2), (0,3), (1,3), 859 steps each. The same for every verb: built once, walked
// for as many verbs as there are.
std::vector<TParadigmStep> ParadigmSteps();

struct TParadigmRow {
    std::string Verb;     // the verb as conjugated, words separated by blanks
    std::string Gloss;    // e.g. Passive+Neg+Pres+Interrog
    std::string Person;   // sg1 ... pl3, empty for none
    std::string Form;     // the bare form without dashes; empty when Turkish has none
    std::string Markup;   // the markup with dashes, codes as tags
    std::string Use;      // empty for a form the table shows; "impersonal" for a person of an
                          // impersonal passive, "idiom" for the passive of an idiom with a
                          // possessed noun, which the table leaves out
    std::string Sentence; // the model sentences joined by " / " (see SentenceField)
};

// Hands the row of each step to Emit. Verb as Present::NormaliseVerb gives it; all text of
// the rows is UTF-8. Sentences come from Language when it is given, else stay empty. The row
// is reused between calls.
void WalkParadigm(const std::string &Verb, const std::vector<TParadigmStep> &Steps,
                  const Present::TLanguageData *Language,
                  const std::function<void(const TParadigmRow &)> &Emit);

// Writes rows as they come, so memory stays flat: a header line and tab-separated rows, or
// a JSON array of objects with the same fields, one object a line. The columns verb and
// sentence are written only when asked for.
class TParadigmWriter {
public:
    TParadigmWriter(std::ostream &Out, bool Json, bool WithVerb, bool WithSentence);
    void Write(const TParadigmRow &Row);
    // Closes the JSON array; nothing for TSV.
    void Finish();

private:
    std::ostream &FOut;
    bool FJson;
    bool FWithVerb;
    bool FWithSentence;
    const char *FSeparator = "[\n";
};

} // namespace Cli
