#pragma once
// The Turkish engine. Every routine is a stateless class-level function; an instance is
// needed only for the virtual interface of T_Language.

#include "language.h"

#include <cstdint>
#include <string>
#include <string_view>

class TTurkish : public T_Language {
public:
    std::string Conjugate(const std::string &PersonWord, const std::string &Verb,
                          const TConjugationRequest &Request, std::uint8_t Person,
                          bool Highlight) const override;
    bool CheckVerb(const std::string &Verb, const std::string &NoHarmonyText,
                   std::string &Message) const override;

    // Letters and code page 1254. A function that finds nothing returns a blank.
    static bool IsVowel(char c);
    static bool IsFrontVowel(char c);
    static bool IsVoiced(char c);
    static bool IsVoicelessConsonant(char c);
    static char LastLetter(std::string_view text);
    static char LastVowel(std::string_view text);
    static char LastConsonant(std::string_view text);
    static int VowelCount(std::string_view text); // back to the first blank or '_'
    static char NextSignificantChar(std::string_view text);
    static char HarmonyVowel4(std::string_view text); // ı i u ü, or 'x' without a vowel
    static char HarmonyVowel2(std::string_view text); // a or e
    static char AssimilatedDental(std::string_view text);
    static char SoftenedVelar(std::string_view text);
    static void ReplaceLastChar(std::string &text, char ch);
    static std::string TurkishLowerCase(std::string text);
    static char16_t AnsiCharToWide(unsigned char c);
    static unsigned char WideCharToAnsi(char16_t u); // 0 when code page 1254 lacks it
    static std::string WideToAnsi(std::u16string_view text);

    // Surface realisation of a markup template, in place. StemEnd is a 1-based position
    // chosen by the caller (0: find it).
    static void Realise(std::string &S, const std::string &Prefix = {}, std::size_t StemEnd = 0);
    static void PlaceLer(std::string &S);
    static bool EtVerbSoftens(std::string_view T);

    // Stem, voice, negation, ability.
    static std::string ApplyPassive(const std::string &Stem, bool Passive);
    static std::string ApplyNegationAbility(const std::string &Stem, bool Able, bool Negative);

    // Finite builders: realised markup, or "---" when Turkish has no such form.
    static std::string CopulaSuffix(int m);
    static std::string PersonEnding(int f, int p);
    static std::string NegativeAoristEnding(int m, int p);
    static std::string BuildInfinitive(const std::string &stem, int m, bool q, int p);
    static std::string BuildPast(const std::string &stem, int m, bool q, int p);
    static std::string BuildPastIndefinite(const std::string &stem, int m, bool q, int p);
    static std::string BuildAorist(const std::string &stem, int m, bool q, int p, bool Passive,
                                   bool Negative);
    static std::string BuildPresent(const std::string &stem, int m, bool q, int p);
    static std::string BuildFuture(const std::string &stem, int m, bool q, int p);
    static std::string BuildConditional(const std::string &stem, int m, bool q, int p);
    static std::string BuildOptative(const std::string &stem, int m, bool q, int p);
    static std::string BuildNecessitative(const std::string &stem, int m, bool q, int p);
    static std::string BuildImperative(const std::string &stem, int m, bool q, int p);
    static std::string BuildSene(const std::string &stem, int m, bool q, int p);
    static std::string BuildMekte(const std::string &stem, int m, bool q, int p, bool Negative);

    // Non-finite builders.
    static std::string BuildMisParticiple(const std::string &stem, int p);
    static std::string BuildAoristParticiple(const std::string &stem, int p, bool Passive,
                                             bool Negative);
    static std::string BuildPresentParticiple(const std::string &stem, int p);
    static std::string BuildFutureParticiple(const std::string &stem, int p);
    static std::string BuildDikParticiple(const std::string &stem, int p);
    static std::string BuildFuturePersonalParticiple(const std::string &stem, int p);
    static std::string PossessiveSuffix(int p, std::string &T);

    // Glosses and the request walk.
    static std::string Gloss(const TConjugationRequest &R);
    static std::string TenseGloss(int Tense);
    static std::string PersonGloss(int Person);
    static bool TakesPersons(const TConjugationRequest &R);
    static bool GerundTakesTenses(int GerundKind);
    static bool SuffixBeginsWithMe(const TConjugationRequest &R);
    static void ResetRequest(TConjugationRequest &R, std::uint8_t &Person, bool KeepVoice);
    static bool NextRequest(TConjugationRequest &R, std::uint8_t &Person);
    // Visit(request, person) for every form of a whole paradigm, in the order of its table:
    // each voice (plain, negative, abilitative, impotential), active then passive, walked with
    // NextRequest from ResetRequest.
    template <typename F> static void ForEachForm(F &&Visit) {
        for (std::uint8_t Voice = 0; Voice <= 3; ++Voice)
            for (std::uint8_t Passive = 0; Passive <= 1; ++Passive) {
                TConjugationRequest R;
                std::uint8_t Person = 0;
                ResetRequest(R, Person, false);
                R.Passive = Passive;
                R.Voice = Voice;
                do
                    Visit(static_cast<const TConjugationRequest &>(R), Person);
                while (NextRequest(R, Person));
            }
    }
    static bool IsRecommended(const TConjugationRequest &R, int Person);
};
