// The entry point: strip the infinitive ending, extend the stem, build the form of the
// request and finish the line with pronoun, question mark, highlight and annotation.

#include "letters.h"
#include "text.h"
#include "turkish.h"

#include <array>

namespace {

const std::string NoForm = "---";
// 0x0E ends the form proper; 0x02 asks the window for the "not recommended" footnote.
const std::string NotRecommendedTail = "\x0E   \x02 ";
const std::string FinalQuestionMark = Letters::Template("{Q}?");
const std::string VerbalNounSuffix = Letters::Template("{T}-me"); // yap-ma, gel-me

// Appended as 0x15 + template, by GerundKind.
const std::array<std::string, 11> GerundTemplates = {
    "-(y-)erek",                 // yap-arak, oku-y-arak
    "-(y-)ip",                   // yap-ıp, oku-y-up
    "-(y-)ince",                 // yap-ınca, oku-y-unca
    "-meden",                    // yap-madan
    "-mezden",                   // yap-mazdan
    Letters::FromUtf8("-dikçe"), // yap-tıkça, oku-dukça
    "-mektense",                 // yap-maktansa
    "-meksizin",                 // yap-maksızın
    "-(y-)kEn",                  // yapar-ken, yapmalı-y-ken (after a finite form)
    "-mekle",                    // yap-makla
    "-(y-)esiye",                // yap-asıya, oku-y-asıya
};
constexpr std::uint8_t KenGerund = 8;

// An empty form (a -(y)ken gerund on a tense that has none) has nothing to highlight.
std::string Wrapped(const std::string &S, bool Highlight) {
    return Highlight && !S.empty() ? Markup::HighlightOn + S + Markup::HighlightOff : S;
}

std::string Finite(const std::string &S, const TConjugationRequest &R, int p, bool Negative) {
    const int m = R.Modifier;
    const bool q = R.Question != 0;
    switch (R.Tense) {
    case 0:
        return TTurkish::BuildInfinitive(S, m, q, p);
    case 1:
        return TTurkish::BuildPast(S, m, q, p);
    case 2:
        return TTurkish::BuildPastIndefinite(S, m, q, p);
    case 3:
        return TTurkish::BuildAorist(S, m, q, p, R.Passive != 0, Negative);
    case 4:
        return TTurkish::BuildPresent(S, m, q, p);
    case 5:
        return TTurkish::BuildFuture(S, m, q, p);
    case 6:
        return TTurkish::BuildConditional(S, m, q, p);
    case 7:
        return TTurkish::BuildOptative(S, m, q, p);
    case 8:
        return TTurkish::BuildNecessitative(S, m, q, p);
    case 9:
        return TTurkish::BuildImperative(S, m, q, p);
    case 10:
        return TTurkish::BuildSene(S, m, q, p);
    case 11:
        return TTurkish::BuildMekte(S, m, q, p, Negative);
    default:
        return NoForm;
    }
}

std::string Participle(const std::string &S, const TConjugationRequest &R, int p, bool Negative) {
    switch (R.ParticipleKind) {
    case 0:
        return TTurkish::BuildMisParticiple(S, p);
    case 1:
        return TTurkish::BuildAoristParticiple(S, p, R.Passive != 0, Negative);
    case 2:
        return TTurkish::BuildPresentParticiple(S, p);
    case 3:
        return TTurkish::BuildFutureParticiple(S, p);
    case 4:
        return TTurkish::BuildDikParticiple(S, p);
    case 5:
        return TTurkish::BuildFuturePersonalParticiple(S, p);
    default:
        return NoForm;
    }
}

std::string ConjugateStem(const std::string &PersonWord, const std::string &Stem0,
                          const TConjugationRequest &R, std::uint8_t Person, bool Highlight);

// -(y)ken hangs on the third person singular of a finite tense, which keeps its own
// letters; only the suffix harmonises with its end: yapıyor-ken, yapmalı-y-ken.
std::string BuildKenGerund(const std::string &Stem0, const TConjugationRequest &R) {
    switch (R.Tense) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
        break;
    default:
        return {};
    }
    TConjugationRequest finite = R;
    finite.Category = 0;
    finite.Modifier = 0;
    std::string S = ConjugateStem("", Stem0, finite, 3, false);
    const std::size_t stemEnd = S.size() + 1;
    S += Markup::Tense + GerundTemplates[KenGerund];
    TTurkish::Realise(S, {}, stemEnd);
    return S;
}

std::string ConjugateStem(const std::string &PersonWord, const std::string &Stem0,
                          const TConjugationRequest &R, std::uint8_t Person, bool Highlight) {
    std::string S = TTurkish::ApplyPassive(Stem0, R.Passive != 0);
    const bool negativeVoice = R.Voice == 1 || R.Voice == 3;
    // -mekte is negated with değil later, so its stem takes no -me.
    S = TTurkish::ApplyNegationAbility(S, R.Voice == 2 || R.Voice == 3,
                                       negativeVoice && R.Tense != 11);
    switch (R.Category) {
    case 0:
        S = Finite(S, R, Person, negativeVoice);
        if (S == NoForm) {
            S = Markup::NoForm + PersonWord;
            break;
        }
        if (R.Question)
            S += FinalQuestionMark;
        S = Wrapped(S, Highlight);
        if (!PersonWord.empty())
            S = PersonWord + " " + S;
        break;
    case 1:
        S = Participle(S, R, Person, negativeVoice);
        S = S == NoForm ? std::string() : Wrapped(S, Highlight);
        break;
    case 2:
        S += VerbalNounSuffix;
        TTurkish::Realise(S);
        S = Wrapped(S, Highlight);
        break;
    case 3:
        if (R.GerundKind == KenGerund) {
            S = BuildKenGerund(Stem0, R);
        } else if (R.GerundKind < GerundTemplates.size()) {
            S += Markup::Tense + GerundTemplates[R.GerundKind];
            TTurkish::Realise(S);
        } else {
            S.clear();
        }
        S = Wrapped(S, Highlight);
        break;
    default:
        break;
    }
    if (!TTurkish::IsRecommended(R, Person))
        S += NotRecommendedTail;
    return S;
}

} // namespace

std::string TTurkish::Conjugate(const std::string &PersonWord, const std::string &Verb,
                                const TConjugationRequest &Request, std::uint8_t Person,
                                bool Highlight) const {
    std::string Stem0 = TurkishLowerCase(std::string(Text::Trim(Verb)));
    if (Text::EndsInInfinitive(Stem0))
        Stem0.resize(Stem0.size() - 3);
    return ConjugateStem(PersonWord, Stem0, Request, Person, Highlight);
}
