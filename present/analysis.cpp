#include "present/analysis.h"

#include "engine/turkish.h"
#include "lookup/lookup_input.h"
#include "lookup/reverse_lookup.h"
#include "lookup/spelling.h"
#include "lookup/variants.h"

#include <algorithm>

namespace Present {

namespace {

std::string VariantNote(TVariantKind Kind) {
    switch (Kind) {
    case TVariantKind::PluralCopula:
        return "txtVariantPluralCopula";
    case TVariantKind::PluralQuestion:
        return "txtVariantPluralQuestion";
    case TVariantKind::NarrowedStem:
        return "txtVariantNarrowedStem";
    case TVariantKind::ImperativeIn:
        return "txtVariantImperativeIn";
    }
    return {};
}

std::string SpellingNote(TSpellingRule Rule) {
    switch (Rule) {
    case TSpellingRule::Letters:
        return "txtSpellingLetters";
    case TSpellingRule::QuestionTogether:
        return "txtSpellingQuestion";
    case TSpellingRule::Harmony:
        return "txtSpellingHarmony";
    case TSpellingRule::Voiceless:
        return "txtSpellingVoiceless";
    case TSpellingRule::Softening:
        return "txtSpellingSoftening";
    case TSpellingRule::StemT:
        return "txtSpellingStemT";
    case TSpellingRule::Buffer:
        return "txtSpellingBuffer";
    }
    return {};
}

// The readings the table leaves out come after every other, keeping the order otherwise.
void PutUnusedLast(std::vector<TReading>::iterator First, std::vector<TReading>::iterator Last,
                   const TVerbUses &Uses) {
    std::stable_partition(First, Last, [&](const TReading &R) {
        return CellUse(Uses.Find(R.Hit.Stem), R.Hit.Request, R.Hit.Person) == TCellUse::Form;
    });
}

} // namespace

std::vector<TReading> AnalyseForm(const std::string &Typed, const std::string &LookupDictionary,
                                  const TVerbUses &Uses) {
    const std::string Input = NormaliseLookupInput(Typed).Input;
    TLookupResult Result = ReverseLookup(Typed, LookupDictionary);
    std::vector<TReading> Readings;
    const TTurkish Engine;
    auto AddHits = [&](TMatch Match) {
        for (TLookupHit &Hit : Result.Hits) {
            std::string Form =
                ComparableForm(Engine.Conjugate({}, Hit.Stem, Hit.Request, Hit.Person, false));
            Readings.push_back({std::move(Hit), Match, std::move(Form), {}});
        }
    };
    if (!Result.Guessed)
        AddHits(TMatch::Exact);
    for (TVariantHit &V : FindVariants(Input, LookupDictionary))
        Readings.push_back(
            {std::move(V.Hit), TMatch::Variant, std::move(V.Form), VariantNote(V.Kind)});
    PutUnusedLast(Readings.begin(), Readings.end(), Uses);
    // A reading of a dictionary verb explains the form: no suggestion, and no guess of an
    // unknown verb (geldilerse is gel-, not a verb geldilerse-).
    if (!Readings.empty())
        return Readings;

    for (TSpellingHit &S : FindSpellings(Input, LookupDictionary))
        Readings.push_back(
            {std::move(S.Hit), TMatch::Spelling, std::move(S.Form), SpellingNote(S.Rule)});
    PutUnusedLast(Readings.begin(), Readings.end(), Uses);
    const std::size_t Suggested = Readings.size();
    AddHits(TMatch::UnknownVerb); // the second pass's guesses, if any
    PutUnusedLast(Readings.begin() + static_cast<std::ptrdiff_t>(Suggested), Readings.end(), Uses);
    return Readings;
}

} // namespace Present
