#include "present/cell.h"

#include "engine/turkish.h"

namespace Present {

namespace {

// The model sentences of a cell that Turkish uses.
TSentences CellSentences(const TCellInput &In) {
    const TConjugationRequest &R = In.Request;
    const bool Impersonal =
        In.Use && !In.Use->Accusative && In.Use->Idiom == TIdiom::None && R.Passive;
    if (!Impersonal)
        return In.Language->Sentences(In.Verb, R, In.SentencePerson);
    // The impersonal passive reads as the active with a generic subject ("One came."). A
    // participle names what the verb is done to or where ("the place one comes to"), which
    // the active's sentence does not say: it keeps no sentence rather than a wrong one.
    if (R.Category == Category::Finite)
        return In.Language->ImpersonalSentences(In.Verb, R, In.SentencePerson);
    if (R.Category == Category::Participle)
        return {};
    TConjugationRequest Active = R;
    Active.Passive = 0;
    return In.Language->Sentences(In.Verb, Active, In.SentencePerson);
}

} // namespace

TCell BuildCell(const TCellInput &In) {
    TCell Cell;
    const TTurkish Turkish;
    const TEngineCall Call = EngineCall(In.Use, In.PersonWord, In.Verb, In.Request, In.Person);
    Cell.Form =
        Turkish.Conjugate(Call.PersonWord, Call.Verb, In.Request, Call.Person, In.Highlight);
    // A subject idiom conjugates its verb in the third person, which has forms the person
    // itself lacks (the first persons' imperative): those stay without a form.
    if (Call.Person != In.Person) {
        std::string Own =
            Turkish.Conjugate(In.PersonWord, In.Verb, In.Request, In.Person, In.Highlight);
        if (Own.empty() || Own.front() == Markup::NoForm)
            Cell.Form = std::move(Own);
    }
    Cell.Use = CellUse(In.Use, In.Request, In.Person);
    if (Cell.Use == TCellUse::Form && In.Language)
        Cell.Sentences = CellSentences(In);
    return Cell;
}

} // namespace Present
