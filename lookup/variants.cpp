#include "lookup/variants.h"

#include "engine/letters.h"
#include "engine/turkish.h"
#include "lookup/reverse_lookup.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

bool IsVowel4(char c) {
    return Letters::In("\xFDiu\xFC", c); // ı i u ü
}

bool IsPluralAt(std::string_view S, std::size_t At) {
    return S.substr(At, 3) == "lar" || S.substr(At, 3) == "ler";
}

// What follows the tense in a third person plural: the question particle, then the copula
// pieces -(y)di, -(y)miş and -(y)se, as they stand in geldi miydiyse.
struct TTail {
    bool Question = false;
    std::vector<std::string_view> Pieces;
};

// Reads a typed tail ("_mıydı", "dıysa", "se"); nothing when Text is not one. A buffer y
// may stand before a piece: its presence is decided again when the tail is rebuilt.
std::optional<TTail> ParseTail(std::string_view Text) {
    TTail Tail;
    std::size_t i = 0;
    if (Text.size() >= 3 && Text.substr(0, 2) == "_m" && IsVowel4(Text[2])) {
        Tail.Question = true;
        i = 3;
    }
    while (i < Text.size()) {
        if (Text[i] == 'y' && i > 0 && TTurkish::IsVowel(Text[i - 1]))
            ++i;
        const std::string_view Rest = Text.substr(i);
        std::size_t Length = 0;
        if (Rest.size() >= 2 && (Rest[0] == 'd' || Rest[0] == 't') && IsVowel4(Rest[1]))
            Length = 2; // -di
        else if (Rest.size() >= 3 && Rest[0] == 'm' && IsVowel4(Rest[1]) &&
                 Rest[2] == Letters::s_cedilla)
            Length = 3; // -miş
        else if (Rest.size() >= 2 && Rest[0] == 's' && (Rest[1] == 'a' || Rest[1] == 'e'))
            Length = 2; // -se
        if (Length == 0)
            return std::nullopt;
        Tail.Pieces.push_back(Rest.substr(0, Length));
        i += Length;
    }
    if (!Tail.Question && Tail.Pieces.empty())
        return std::nullopt;
    return Tail;
}

// The tail as a suffix template: the engine's realisation gives its vowels the harmony of
// what now precedes it, its d the voice, and each piece its buffer y after a vowel.
std::string TailTemplate(const TTail &Tail) {
    std::string T = Tail.Question ? " mi" : "";
    for (const std::string_view Piece : Tail.Pieces)
        T.append("(y)").append(Piece);
    return T;
}

// Stem, then the suffix template, realised with the stem left as typed.
std::string Realised(const std::string &Stem, const std::string &Suffix) {
    std::string S = Stem + Suffix;
    std::replace(S.begin(), S.end(), '_', ' ');
    TTurkish::Realise(S, {}, Stem.size() + 1);
    std::replace(S.begin(), S.end(), ' ', '_');
    return S;
}

// The table puts the plural after the copula and the question particle when the tense ends
// in a vowel (yapmalıydılar, yapmalı mılar) and before them otherwise (yapıyorlardı).
void AddPluralMoves(const std::string &Input, std::vector<TVariantCandidate> &Out) {
    // The plural typed before the tail after a vowel: yapmalı-lar-dı.
    for (std::size_t At = 2; At + 3 < Input.size(); ++At) {
        if (!IsPluralAt(Input, At) || !TTurkish::IsVowel(Input[At - 1]) || Input[At + 3] == 'y')
            continue;
        if (const auto Tail = ParseTail(std::string_view(Input).substr(At + 3)))
            Out.push_back(
                {Realised(Input.substr(0, At), TailTemplate(*Tail) + "ler"),
                 Tail->Question ? TVariantKind::PluralQuestion : TVariantKind::PluralCopula});
    }
    // The plural typed after the copula of a tense that ends in a consonant: yapıyor-du-lar.
    // "yapıyor mular" is no standard spelling: only the copula counts here.
    if (Input.size() < 6 || !IsPluralAt(Input, Input.size() - 3))
        return;
    const std::size_t End = Input.size() - 3;
    for (std::size_t At = End - 2; At >= 2 && At + 7 >= End; --At) {
        if (TTurkish::IsVowel(Input[At - 1]) || Input[At - 1] == '_' || Input[At] == 'y')
            continue;
        const auto Tail = ParseTail(std::string_view(Input).substr(At, End - At));
        if (Tail && !Tail->Question)
            Out.push_back({Realised(Input.substr(0, At), "ler" + TailTemplate(*Tail)),
                           TVariantKind::PluralCopula});
    }
}

// de- and ye- narrow to di-, yi- before a buffered vowel; before -ip and -ince the unnarrowed
// deyip, deyince is as common. Only the last word counts (evet deyince).
void AddNarrowing(const std::string &Input, std::vector<TVariantCandidate> &Out) {
    const std::size_t Word = Input.find_last_of('_') + 1;
    const std::string_view Last = std::string_view(Input).substr(Word);
    if (Last.size() > 3 && (Last.starts_with("dey") || Last.starts_with("yey"))) {
        std::string Narrowed = Input;
        Narrowed[Word + 1] = 'i';
        Out.push_back({std::move(Narrowed), TVariantKind::NarrowedStem});
    }
}

// gelin, yapın, okuyun for geliniz, yapınız, okuyunuz.
void AddImperative(const std::string &Input, std::vector<TVariantCandidate> &Out) {
    if (Input.size() >= 3 && Input.back() == 'n' && IsVowel4(Input[Input.size() - 2]))
        Out.push_back({Realised(Input, "iz"), TVariantKind::ImperativeIn});
}

} // namespace

std::vector<TVariantCandidate> VariantCandidates(const std::string &Input) {
    std::vector<TVariantCandidate> Out;
    if (Input.size() > MaxLookupLength)
        return Out;
    AddPluralMoves(Input, Out);
    AddNarrowing(Input, Out);
    AddImperative(Input, Out);
    std::erase_if(Out, [&](const TVariantCandidate &C) { return C.Form == Input; });
    return Out;
}

bool IsVariantReading(TVariantKind Kind, const TConjugationRequest &R, std::uint8_t Person) {
    switch (Kind) {
    case TVariantKind::PluralCopula:
        return Person == 6 && R.Category == Category::Finite && R.Modifier != Modifier::Simple;
    case TVariantKind::PluralQuestion:
        return Person == 6 && R.Category == Category::Finite && R.Question == 1;
    case TVariantKind::NarrowedStem:
        return R.Category == Category::Gerund &&
               (R.GerundKind == Gerund::Ip || R.GerundKind == Gerund::Ince) && R.Passive == 0 &&
               R.Voice == Voice::Plain;
    case TVariantKind::ImperativeIn:
        return Person == 5 && R.Category == Category::Finite && R.Tense == Tense::Imperative &&
               R.Question == 0 && R.Modifier == Modifier::Simple;
    }
    return false;
}

std::vector<TVariantHit> FindVariants(const std::string &Input, const TLookupDictionary &Stems) {
    std::vector<TVariantHit> Hits;
    const TTurkish Engine;
    for (const TVariantCandidate &C : VariantCandidates(Input)) {
        TLookupResult Result = ReverseLookup(C.Form, Stems);
        if (Result.Guessed)
            continue;
        for (TLookupHit &Hit : Result.Hits) {
            // The lookup found the candidate; the reading must be the one it rewrites, and
            // the engine must build the candidate for it.
            if (!IsVariantReading(C.Kind, Hit.Request, Hit.Person) ||
                ComparableForm(Engine.Conjugate({}, Hit.Stem, Hit.Request, Hit.Person, false)) !=
                    C.Form)
                continue;
            Hits.push_back({std::move(Hit), C.Form, C.Kind});
        }
    }
    return Hits;
}
