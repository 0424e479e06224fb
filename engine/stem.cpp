// The verb stem and its extensions: passive, ability and negation; and the check of the
// typed verb.

#include "letters.h"
#include "text.h"
#include "turkish.h"

namespace {

const std::string PassiveAnla = Letters::Template("{pass}-şıl");     // anla-şıl
const std::string PassiveAfterL = Letters::Template("{pass}-in");    // al-ın, bil-in
const std::string PassiveAfterVowel = Letters::Template("{pass}-n"); // oku-n, de-n
const std::string PassiveDefault = Letters::Template("{pass}-il");   // yap-ıl, sev-il

// Stems whose last vowel drops before the passive: çevir-il gives çevril-, not *çeviril-.
const std::string DropVowelBeforePassive =
    Letters::FromUtf8(" ayır buyur çağır çevir devir kavur kıvır savur yoğur ");

const std::string AbilityNegated = Letters::Template("{abil}-(y-)e{neg}-me"); // yap-a-ma, oku-ya-ma
const std::string Ability = Letters::Template("{abil}-(y-)ebİl");             // yap-abil, oku-yabil
const std::string Negation = Letters::Template("{neg}-me");                   // yap-ma, gel-me

// The passive of a stem whose last vowel drops keeps a rounded vowel against the harmony of
// what is left: kavur-ul gives kavrul, savur-ul savrul (not *kavrıl); çevir-il çevril.
std::string PassiveAfterDrop(const std::string &Stem) {
    const char Dropped = Stem[Stem.size() - 2];
    if (Dropped != 'u' && Dropped != Letters::u_umlaut)
        return PassiveDefault;
    const char Fixed = Dropped == 'u' ? 'U' : '\xDC'; // Ü
    return PassiveDefault.substr(0, PassiveDefault.size() - 2) + Fixed + 'l';
}

} // namespace

std::string TTurkish::ApplyPassive(const std::string &Stem, bool Passive) {
    if (!Passive)
        return Stem;
    if (Stem == "anla")
        return Stem + PassiveAnla;
    const std::size_t wordStart = Stem.find_last_of(" _") + 1; // 0 when there is no blank
    if (Text::ListHasWord(DropVowelBeforePassive, std::string_view(Stem).substr(wordStart)))
        return Stem.substr(0, Stem.size() - 2) + Stem.back() + PassiveAfterDrop(Stem);
    char last = LastLetter(Stem);
    if (last == 'l')
        return Stem + PassiveAfterL;
    if (IsVowel(last))
        return Stem + PassiveAfterVowel;
    return Stem + PassiveDefault;
}

std::string TTurkish::ApplyNegationAbility(const std::string &Stem, bool Able, bool Negative) {
    if (Able && Negative)
        return Stem + AbilityNegated;
    if (Able)
        return Stem + Ability;
    if (Negative)
        return Stem + Negation;
    return Stem;
}

bool TTurkish::CheckVerb(const std::string &Verb, const std::string &NoHarmonyText,
                         std::string &Message) const {
    Message.clear();
    std::string V = TurkishLowerCase(std::string(Text::Trim(Verb)));
    char typed;
    if (Text::EndsInInfinitive(V)) {
        typed = V[V.size() - 2];
        V.resize(V.size() - 3);
    } else {
        typed = HarmonyVowel2(V);
    }
    if (LastVowel(V) == ' ' || LastConsonant(V) == ' ')
        return false;
    if (HarmonyVowel2(V) == typed)
        return true;
    // Repeat the infinitive as typed (gelmak) so the learner sees which ending is wrong.
    Message = std::string(1, Markup::Warning) + V + "m" + typed + "k: " + NoHarmonyText +
              Markup::EndOfForm;
    return false;
}
