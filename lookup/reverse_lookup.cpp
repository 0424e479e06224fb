#include "lookup/reverse_lookup.h"

#include "engine/text.h"
#include "engine/turkish.h"
#include "lookup/lookup_input.h"
#include "util/sections.h"

#include <algorithm>
#include <map>

namespace {

// Whether the form of a request has a blank although its stem has none. The builders write a
// blank only before the question particle (yapıyor mu, yapsın mı) and before the değil of
// the negative -mekte form; the -(y)ken gerund and the participles are built without a
// question. A form that does not exist reduces to the empty text. So when the stem has no
// blank, a form can equal the input only if both have a blank or neither has.
bool MakesBlank(const TConjugationRequest &R) {
    return R.Category == 0 && (R.Question == 1 || (R.Tense == 11 && R.Voice % 2 == 1));
}

// Which passive/ability/negation combinations can still give the typed form at one split.
// The engine builds every form as the stem, then the passive, ability and negation markup,
// then the tense or non-finite suffix, and realises it from left to right: harmony, the
// buffer y and d/t look only back, the narrowing of de/ye and the softening of a final t
// look only at the first letters after the stem, which are the voice markup, and the one
// rule that looks further ahead (k/g-breve) has no letter to act on in that markup. So the
// realised voice stem alone is the beginning of every form built on it, with two exceptions
// mirrored here: the present tense (also under -(y)ken) drops the voice stem's final vowel
// for its i, and -mekte is negated with değil, not with -me. The plain stem (no passive,
// ability or negation) is always tried: its last letter may still change (gid-iyor).
class TVoiceFilter {
public:
    TVoiceFilter(const std::string &Stem, const std::string &Input) {
        // The stem as Conjugate prepares it.
        std::string S = TTurkish::TurkishLowerCase(std::string(Text::Trim(Stem)));
        if (Text::EndsInInfinitive(S))
            S.resize(S.size() - 3);
        // A markup code in the stem moves the start of the realised part into the stem,
        // where the look-ahead of k/g-breve would reach the suffixes: try everything.
        FTryAll = std::any_of(S.begin(), S.end(), Text::IsBlankOrControl);
        // Without a vowel in its last word, the present takes its harmony from the dropped
        // vowel instead of the stem.
        const std::size_t WordStart = S.find_last_of(" _") + 1;
        FPresentAll = TTurkish::LastVowel(std::string_view(S).substr(WordStart)) == ' ';
        for (int Passive = 0; Passive <= 1; ++Passive)
            for (int Able = 0; Able <= 1; ++Able)
                for (int Negative = 0; Negative <= 1; ++Negative) {
                    std::string W = TTurkish::ApplyNegationAbility(
                        TTurkish::ApplyPassive(S, Passive != 0), Able != 0, Negative != 0);
                    TTurkish::Realise(W);
                    W = ComparableForm(W);
                    FFits[Passive][Able][Negative] = Input.starts_with(W);
                    if (!W.empty() && TTurkish::IsVowel(W.back()))
                        W.pop_back();
                    FFitsPresent[Passive][Able][Negative] = Input.starts_with(W);
                }
    }

    bool MayMatch(const TConjugationRequest &R) const {
        const bool Able = R.Voice == 2 || R.Voice == 3;
        const bool Negative = (R.Voice == 1 || R.Voice == 3) && R.Tense != 11;
        if (FTryAll || (R.Passive == 0 && !Able && !Negative))
            return true;
        const bool Present =
            R.Tense == 4 && (R.Category == 0 || (R.Category == 3 && R.GerundKind == 8));
        if (Present)
            return FPresentAll || FFitsPresent[R.Passive != 0][Able][Negative];
        return FFits[R.Passive != 0][Able][Negative];
    }

private:
    bool FTryAll = false;
    bool FPresentAll = false;
    bool FFits[2][2][2] = {};
    bool FFitsPresent[2][2][2] = {};
};

} // namespace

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
    TSearch(const TLookupInput &In, const std::string &Dictionary)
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
        for (std::size_t Position = 3; Position <= L; ++Position)
            if (Allowed(Position) && !FMatches[Position].empty()) {
                Guessed = true;
                return FMatches[Position];
            }
        return {};
    }

private:
    bool Allowed(std::size_t Position) const { return FDashPos == 0 || Position == FDashPos; }

    // Every request and person of the walk, and for each every passive/voice combination
    // the filter lets through: active before passive, then plain, negative, abilitative,
    // impotential; for each combination the stem as typed, then the stems whose passive
    // drops a vowel to give it.
    void SplitStep(std::size_t Position) {
        std::vector<std::string> Stems{FInput.substr(0, Position - 1)};
        for (std::string &Full : StemsDroppingVowel(Stems[0]))
            Stems.push_back(std::move(Full));
        std::vector<TVoiceFilter> Filters;
        for (const std::string &Stem : Stems)
            Filters.emplace_back(Stem, FInput);
        TConjugationRequest Request;
        std::uint8_t Person = 0;
        TTurkish::ResetRequest(Request, Person, false);
        do
            for (std::uint8_t Passive = 0; Passive <= 1; ++Passive)
                for (std::uint8_t Voice = 0; Voice <= 3; ++Voice) {
                    TConjugationRequest R = Request;
                    R.Passive = Passive;
                    R.Voice = Voice;
                    for (std::size_t s = 0; s < Stems.size(); ++s)
                        if (Filters[s].MayMatch(R))
                            TryRequest(Position, Stems[s], R, Person);
                }
        while (TTurkish::NextRequest(Request, Person));
    }

    void TryRequest(std::size_t Position, const std::string &Stem,
                    const TConjugationRequest &Request, std::uint8_t Person) {
        if (Stem.find('_') == std::string::npos &&
            MakesBlank(Request) != (FInput.find('_') != std::string::npos))
            return;
        if (ComparableForm(FEngine.Conjugate({}, Stem, Request, Person, false)) != FInput)
            return;
        std::string T = DictionaryStem(Stem);
        FMatches[Position].push_back({Request, Person, T});
        const std::string Found = T;
        if (!Util::LookupDictionary(T, FDictionary, true))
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
    const std::string &FDictionary;
    TTurkish FEngine;
    std::vector<TLookupHit> FHits;
    std::map<std::size_t, std::vector<TLookupHit>> FMatches;
};

} // namespace

std::string ComparableForm(std::string F) {
    T_Language::PlainForm(F);
    T_Language::RemoveDashes(F);
    if (const auto q = F.find('?'); q != std::string::npos)
        F.erase(q, 1);
    if (const auto x = F.find('!'); x != std::string::npos)
        F.erase(x, 1);
    std::replace(F.begin(), F.end(), ' ', '_');
    return F;
}

std::string DictionaryStem(std::string Stem) {
    if (Stem == "yi")
        Stem = "ye";
    else if (Stem == "di")
        Stem = "de";
    if (!Stem.empty() && Stem.back() == 'd')
        Stem.back() = 't';
    return Stem;
}

TLookupResult ReverseLookup(const std::string &Typed, const std::string &LookupDictionary) {
    const TLookupInput In = NormaliseLookupInput(Typed);
    TSearch S(In, LookupDictionary);
    std::vector<TLookupHit> Hits = S.Run();
    return {std::move(Hits), In.Normalised, S.Guessed};
}
