#include "lookup/reverse_lookup.h"

#include "engine/turkish.h"
#include "lookup/lookup_input.h"
#include "util/sections.h"

#include <algorithm>
#include <map>

namespace {

// The engine's form as the lookup compares it: no colour codes, no annotation tail, no
// dashes, without the first "?" and "!", blanks as "_".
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

bool TextAt(const std::string &Input, std::size_t Position, const std::string &Text) {
    return Position >= 1 && Position - 1 <= Input.size() &&
           Input.compare(Position - 1, Text.size(), Text) == 0;
}

// Whether the form of a request has a blank although its stem has none. The builders write a
// blank only before the question particle (yapıyor mu, yapsın mı) and before the değil of
// the negative -mekte form; the -(y)ken gerund and the participles are built without a
// question. A form that does not exist reduces to the empty text. So when the stem has no
// blank, a form can equal the input only if both have a blank or neither has.
bool MakesBlank(const TConjugationRequest &R) {
    return R.Category == 0 && (R.Question == 1 || (R.Tense == 11 && R.Voice % 2 == 1));
}

class TSearch {
public:
    TSearch(const TLookupInput &In, const std::string &Dictionary, bool Shortcuts)
        : FInput(In.Input), FDashPos(In.DashPos), FDictionary(Dictionary), FShortcuts(Shortcuts) {}

    std::vector<TLookupHit> Run() {
        const std::size_t L = FInput.size();
        if (L < 2 || L > MaxLookupLength)
            return {};
        for (std::size_t Position = L + 1; Position >= 3; --Position)
            if (Allowed(Position))
                SplitStep(Position, true);
        if (!FHits.empty() || L < 3)
            return FHits;
        for (std::size_t Position = 3; Position <= L; ++Position) {
            if (!Allowed(Position))
                continue;
            if (FShortcuts) {
                // The second pass differs from the first only in skipping the dictionary;
                // it found nothing, so the second pass's hits at a position are exactly
                // the forms that matched there, in the same order.
                FHits = FMatches[Position];
            } else {
                SplitStep(Position, false);
            }
            if (!FHits.empty())
                break;
        }
        return FHits;
    }

private:
    bool Allowed(std::size_t Position) const { return FDashPos == 0 || Position == FDashPos; }

    void SplitStep(std::size_t Position, bool CheckDictionary) {
        std::size_t Q = Position;
        TConjugationRequest Request;
        Request.Passive = GuessPassive(FInput, Q) ? 1 : 0;
        Request.Voice = GuessVoice(FInput, Q);
        std::uint8_t Person = 0;
        TTurkish::ResetRequest(Request, Person, true);
        do
            TryRequest(Position, Request, Person, CheckDictionary);
        while (TTurkish::NextRequest(Request, Person));
    }

    bool TryRequest(std::size_t Position, const TConjugationRequest &Request, std::uint8_t Person,
                    bool CheckDictionary) {
        if ((Request.Voice == 1 || Request.Voice == 3) && TTurkish::SuffixBeginsWithMe(Request)) {
            // The "me" taken for a negation may be the start of -meli, -me, -meden ...
            TConjugationRequest Plain = Request;
            --Plain.Voice;
            TryRequest(Position, Plain, Person, CheckDictionary);
        }
        const std::string Stem = FInput.substr(0, Position - 1);
        if (FShortcuts && Stem.find('_') == std::string::npos &&
            MakesBlank(Request) != (FInput.find('_') != std::string::npos))
            return false;
        const std::string F = ComparableForm(FEngine.Conjugate({}, Stem, Request, Person, false));
        if (F != FInput)
            return false;
        std::string T = Stem;
        // yemek and demek narrow to yi-/di- (yiyor, diyor); a final d is the softened t
        // of git-, et- (gidiyor, ediyor).
        if (T == "yi")
            T = "ye";
        else if (T == "di")
            T = "de";
        if (!T.empty() && T.back() == 'd')
            T.back() = 't';
        if (FShortcuts && CheckDictionary)
            FMatches[Position].push_back({Request, Person, T});
        if (CheckDictionary) {
            const std::string Found = T;
            if (!Util::LookupDictionary(T, FDictionary, true))
                return false;
            // The final-vowel variant undoes the narrowing before -yor (bekli-yor: bekle).
            // Elsewhere it would name a verb whose form differs: bili-r is not the aorist
            // of bilemek (biler). Keep the variant only when it gives the typed form too.
            if (T != Found &&
                ComparableForm(FEngine.Conjugate({}, T, Request, Person, false)) != FInput)
                return false;
        }
        FHits.push_back({Request, Person, T});
        return true;
    }

    const std::string &FInput;
    std::size_t FDashPos;
    const std::string &FDictionary;
    bool FShortcuts;
    TTurkish FEngine;
    std::vector<TLookupHit> FHits;
    std::map<std::size_t, std::vector<TLookupHit>> FMatches;
};

TLookupResult Search(const std::string &Typed, const std::string &Dictionary, bool Shortcuts) {
    const TLookupInput In = NormaliseLookupInput(Typed);
    TSearch S(In, Dictionary, Shortcuts);
    return {S.Run(), In.Normalised};
}

} // namespace

TLookupResult ReverseLookup(const std::string &Typed, const std::string &LookupDictionary) {
    return Search(Typed, LookupDictionary, true);
}

TLookupResult ExhaustiveReverseLookup(const std::string &Typed,
                                      const std::string &LookupDictionary) {
    return Search(Typed, LookupDictionary, false);
}

bool GuessPassive(const std::string &Input, std::size_t &Position) {
    std::string P = TTurkish::ApplyPassive(Input.substr(0, Position - 1), true);
    TTurkish::Realise(P);
    P = ComparableForm(P);
    std::erase(P, '_');
    if (Input.compare(0, P.size(), P) != 0)
        return false;
    const std::string Next = Input.substr(P.size(), 2);
    // gel-in-ce: the passive stem matches, but it is the gerund -ince.
    if (Next == "ce" || Next == "ca")
        return false;
    Position = P.size() + 1;
    return true;
}

std::uint8_t GuessVoice(const std::string &Input, std::size_t Position) {
    const std::string S = Input.substr(0, Position - 1);
    const std::string A(1, TTurkish::HarmonyVowel2(S));
    const std::string N(1, TTurkish::HarmonyVowel4(S));
    // In -emiyor/-amıyor the vowel after m follows the a/e of the ability suffix, not the
    // stem: gör-emi-yor, bul-amı-yor, oku-yamı-yor.
    const std::string AN(1, TTurkish::HarmonyVowel4(A));
    const bool VF = TTurkish::IsVowel(TTurkish::LastLetter(S));
    struct TRow {
        bool Applies;
        std::string Text;
        std::uint8_t Voice;
    };
    // Row 1 before row 2: -mek/-mak (also -mekte, -mekle ...) is no negation.
    const TRow Rows[] = {
        {true, "m" + A + "k", 0},            // gel-mek
        {true, "m" + A, 1},                  // gel-me-di
        {true, "m" + N + "yor", 1},          // gel-mi-yor
        {!VF, A + "bil", 2},                 // gel-ebil-ir
        {VF, "y" + A + "bil", 2},            // oku-yabil-ir
        {!VF, A + "m" + A, 3},               // gel-eme-di
        {VF, "y" + A + "m" + A, 3},          // oku-yama-z
        {!VF, A + "m" + AN + "yor", 3},      // gel-emi-yor, bul-amı-yor
        {VF, "y" + A + "m" + AN + "yor", 3}, // oku-yamı-yor
    };
    for (const TRow &Row : Rows)
        if (Row.Applies && TextAt(Input, Position, Row.Text))
            return Row.Voice;
    return 0;
}
