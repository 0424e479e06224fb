#include "lookup/reverse_lookup.h"

#include "engine/text.h"
#include "engine/turkish.h"
#include "lookup/ending_index.h"
#include "lookup/lookup_input.h"

#include <algorithm>
#include <map>

std::vector<std::string> StemsDroppingVowel(const std::string &Stem) {
    std::vector<std::string> Stems;
    if (Stem.size() < 2 || TTurkish::IsVowel(Stem.back()))
        return Stems;
    for (const char Vowel : std::string_view("\xFDiu\xFC")) { // ı i u ü
        std::string Full = Stem;
        Full.insert(Full.size() - 1, 1, Vowel);
        std::string Passive = TTurkish::ApplyPassive(Full, true);
        TTurkish::Realise(Passive);
        Passive = ComparableForm(Passive);
        if (!Passive.starts_with(Full) && Passive.starts_with(Stem))
            Stems.push_back(std::move(Full));
    }
    return Stems;
}

namespace {

class TSearch {
public:
    TSearch(const TLookupInput &In, const TLookupDictionary &Dictionary)
        : FInput(In.Input), FDashPos(In.DashPos), FDictionary(Dictionary) {}

    bool Guessed = false;

    std::vector<TLookupHit> Run() {
        const std::size_t L = FInput.size();
        if (L < 2 || L > MaxLookupLength)
            return {};
        for (std::size_t Position = L + 1; Position >= 3; --Position)
            if (Allowed(Position))
                SplitStep(Position);
        if (!FHits.empty() || L < 3)
            return FHits;
        // The second pass differs from the first only in skipping the dictionary; it found
        // nothing, so the second pass's hits at a position are exactly the forms that
        // matched there, in the same order. The shortest stem with a match wins.
        for (std::size_t Position = 3; Position <= L; ++Position) {
            auto Found = FMatches.find(Position);
            if (!Allowed(Position) || Found == FMatches.end())
                continue;
            std::erase_if(Found->second,
                          [](const TLookupHit &Hit) { return !MayBeVerbStem(Hit.Stem); });
            if (!Found->second.empty()) {
                Guessed = true;
                return Found->second;
            }
        }
        return {};
    }

private:
    bool Allowed(std::size_t Position) const { return FDashPos == 0 || Position == FDashPos; }

    // The forms the ending index names for the text after the stem, in walk order; for each
    // the stem as typed, then the stems whose passive drops a vowel to give it. A stem with a
    // letter no Turkish verb has is not tried.
    void SplitStep(std::size_t Position) {
        std::vector<std::string> Stems{FInput.substr(0, Position - 1)};
        if (!EndingIndex::IsStemText(Stems[0]))
            return;
        // The engine drops an infinitive ending that the stem ends in: the form follows the
        // shorter stem.
        const std::size_t EngineStem = Stems[0].size() - (Text::EndsInInfinitive(Stems[0]) ? 3 : 0);
        for (std::string &Full : StemsDroppingVowel(Stems[0]))
            Stems.push_back(std::move(Full));
        const auto &Walk = EndingIndex::WalkForms();
        for (const std::uint16_t Form :
             EndingIndex::FormsEndingIn(std::string_view(FInput).substr(EngineStem)))
            for (const std::string &Stem : Stems)
                TryRequest(Position, Stem, Walk[Form].Request, Walk[Form].Person);
    }

    void TryRequest(std::size_t Position, const std::string &Stem,
                    const TConjugationRequest &Request, std::uint8_t Person) {
        if (ComparableForm(FEngine.Conjugate({}, Stem, Request, Person, false)) != FInput)
            return;
        std::string T = DictionaryStem(Stem);
        FMatches[Position].push_back({Request, Person, T});
        const std::string Found = T;
        if (!FDictionary.Has(T, true))
            return;
        // The final-vowel variant undoes the narrowing before -yor (bekli-yor: bekle).
        // Elsewhere it would name a verb whose form differs: bili-r is not the aorist of
        // bilemek (biler). Keep the variant only when it gives the typed form too.
        if (T != Found &&
            ComparableForm(FEngine.Conjugate({}, T, Request, Person, false)) != FInput)
            return;
        FHits.push_back({Request, Person, T});
    }

    const std::string &FInput;
    std::size_t FDashPos;
    const TLookupDictionary &FDictionary;
    TTurkish FEngine;
    std::vector<TLookupHit> FHits;
    std::map<std::size_t, std::vector<TLookupHit>> FMatches;
};

} // namespace

bool MayBeVerbStem(const std::string &Stem) {
    return Stem.find('_') == std::string::npos && TTurkish::LastVowel(Stem) != ' ' &&
           !Stem.starts_with('\xF0');
}

TLookupResult ReverseLookup(const std::string &Typed, const TLookupDictionary &LookupDictionary) {
    const TLookupInput In = NormaliseLookupInput(Typed);
    TSearch S(In, LookupDictionary);
    std::vector<TLookupHit> Hits = S.Run();
    return {std::move(Hits), In.Normalised, S.Guessed};
}

TLookupResult ReverseLookup(const std::string &Typed, const std::string &LookupDictionary) {
    return ReverseLookup(Typed, TLookupDictionary(LookupDictionary));
}
