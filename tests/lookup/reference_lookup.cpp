#include "reference_lookup.h"

#include "engine/turkish.h"
#include "lookup/ending_index.h"
#include "lookup/lookup_input.h"
#include "util/sections.h"

#include <algorithm>

namespace {

// The reading of one stem, request and person, if the engine's form is the input; with the
// dictionary check when Dictionary is given.
void Try(const std::string &Input, const std::string &Stem, const TConjugationRequest &R,
         std::uint8_t Person, const std::string *Dictionary, std::vector<TLookupHit> &Hits) {
    const TTurkish Engine;
    if (ComparableForm(Engine.Conjugate({}, Stem, R, Person, false)) != Input)
        return;
    std::string T = DictionaryStem(Stem);
    if (Dictionary) {
        const std::string Found = T;
        if (!Util::LookupDictionary(T, *Dictionary, true))
            return;
        if (T != Found && ComparableForm(Engine.Conjugate({}, T, R, Person, false)) != Input)
            return;
    }
    Hits.push_back({R, Person, T});
}

// The readings of one split, in walk order (every request and person, each with the eight
// passive/voice combinations: EndingIndex::WalkForms). Besides the stem as typed, the stems whose
// passive drops a vowel to begin with it are tried (çağr: çağır), since no split of the
// typed form gives them.
std::vector<TLookupHit> ReadingsAt(const std::string &Input, std::size_t Position,
                                   const std::string *Dictionary) {
    std::vector<std::string> Stems{Input.substr(0, Position - 1)};
    if (!EndingIndex::IsStemText(Stems[0]))
        return {};
    for (const std::string &Full : StemsDroppingVowel(Stems[0]))
        Stems.push_back(Full);
    std::vector<TLookupHit> Hits;
    for (const EndingIndex::TWalkForm &Form : EndingIndex::WalkForms())
        for (const std::string &Stem : Stems)
            Try(Input, Stem, Form.Request, Form.Person, Dictionary, Hits);
    return Hits;
}

} // namespace

TLookupResult ReferenceReverseLookup(const std::string &Typed,
                                     const std::string &LookupDictionary) {
    const TLookupInput In = NormaliseLookupInput(Typed);
    const std::string &Input = In.Input;
    const std::size_t L = Input.size();
    const auto Allowed = [&](std::size_t Position) {
        return In.DashPos == 0 || Position == In.DashPos;
    };
    TLookupResult Result{{}, In.Normalised};
    if (L < 2 || L > MaxLookupLength)
        return Result;
    for (std::size_t Position = L + 1; Position >= 3; --Position)
        if (Allowed(Position)) {
            const auto Hits = ReadingsAt(Input, Position, &LookupDictionary);
            Result.Hits.insert(Result.Hits.end(), Hits.begin(), Hits.end());
        }
    if (!Result.Hits.empty())
        return Result;
    for (std::size_t Position = 3; Position <= L; ++Position)
        if (Allowed(Position)) {
            Result.Hits = ReadingsAt(Input, Position, nullptr);
            std::erase_if(Result.Hits,
                          [](const TLookupHit &Hit) { return !MayBeVerbStem(Hit.Stem); });
            if (!Result.Hits.empty()) {
                Result.Guessed = true;
                break;
            }
        }
    return Result;
}
