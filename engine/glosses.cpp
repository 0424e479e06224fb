// Language-neutral names of requests, and the walk through every request and person.

#include "letters.h"
#include "turkish.h"

#include <array>
#include <vector>

namespace {

const std::array<std::string, 12> TenseGlosses = {
    "Inf",  "Past", "PastIndef", "Aorist", "Pres", "Future",
    "Cond", "Opt",  "Nec",       "Imp",    "Sene", "Mekte",
};
const std::array<std::string, 7> PersonGlosses = {"", "sg1", "sg2", "sg3", "pl1", "pl2", "pl3"};
const std::array<std::string, 6> ParticipleNames = {
    Letters::FromUtf8("Miş_Part"),
    "Aorist_Part",
    "Pres_Part",
    "Future_Pres", // the key the language data uses, not Future_Part
    "Dik_Pers_Part",
    "Future_Pers_Part",
};
const std::array<std::string, 11> GerundNames = {
    "Erek_Gerund",     "Ip_Gerund",       "Ince_Gerund",
    "Meden_Gerund",    "Mezden_Gerund",   Letters::FromUtf8("Dikçe_Gerund"),
    "Mektense_Gerund", "Meksizin_Gerund", "Ken_Gerund",
    "Mekle_Gerund",    "Esiye_Gerund",
};
const std::array<std::string, 4> VoiceGlosses = {"", "Neg", "Potential", "Impotential"};

template <std::size_t N> std::string Pick(const std::array<std::string, N> &names, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? names[static_cast<std::size_t>(i)] : "";
}

std::uint8_t FirstPerson(const TConjugationRequest &R) {
    return TTurkish::TakesPersons(R) ? 1 : 0;
}

} // namespace

std::string TTurkish::TenseGloss(int Tense) {
    return Pick(TenseGlosses, Tense);
}
std::string TTurkish::PersonGloss(int Person) {
    return Pick(PersonGlosses, Person);
}

std::string TTurkish::Gloss(const TConjugationRequest &R) {
    std::vector<std::string> pieces;
    if (R.Passive)
        pieces.push_back("Passive");
    pieces.push_back(Pick(VoiceGlosses, R.Voice));
    switch (R.Category) {
    case Category::Finite:
        pieces.push_back(TenseGloss(R.Tense));
        switch (R.Modifier) {
        case Modifier::Told:
            pieces.push_back("Past");
            break;
        case Modifier::Rumour:
            pieces.push_back("PastIndef");
            break;
        case Modifier::Condition:
            pieces.push_back("Cond");
            break;
        case Modifier::ToldCondition:
            pieces.insert(pieces.end(), {"Past", "Cond"});
            break;
        case Modifier::RumourCondition:
            pieces.insert(pieces.end(), {"PastIndef", "Cond"});
            break;
        default:
            break;
        }
        if (R.Question)
            pieces.push_back("Interrog");
        break;
    case Category::Participle:
        pieces.push_back(Pick(ParticipleNames, R.ParticipleKind));
        break;
    case Category::VerbalNoun:
        pieces.push_back("Me_VerbalNoun");
        break;
    case Category::Gerund:
        pieces.push_back(Pick(GerundNames, R.GerundKind));
        if (GerundTakesTenses(R.GerundKind))
            pieces.push_back(TenseGloss(R.Tense));
        break;
    default:
        break;
    }
    // Empty pieces leave "++", which collapses; an empty last piece leaves its "+".
    std::string text;
    for (const auto &piece : pieces)
        text += "+" + piece;
    for (std::size_t at; (at = text.find("++")) != std::string::npos;)
        text.erase(at, 1);
    if (text.starts_with('+'))
        text.erase(0, 1);
    return text;
}

bool TTurkish::TakesPersons(const TConjugationRequest &R) {
    return (R.Category == Category::Finite && R.Tense != Tense::Infinitive) ||
           (R.Category == Category::Participle && R.ParticipleKind != Participle::Aorist);
}

bool TTurkish::GerundTakesTenses(int GerundKind) {
    return GerundKind == Gerund::Ken;
}

bool TTurkish::SuffixBeginsWithMe(const TConjugationRequest &R) {
    switch (R.Category) {
    case Category::Finite:
        return R.Tense == Tense::Necessitative; // -meli
    case Category::VerbalNoun:
        return true; // -me
    case Category::Gerund:
        switch (R.GerundKind) {
        case Gerund::Meden:
        case Gerund::Mezden:
        case Gerund::Mektense:
        case Gerund::Meksizin:
        case Gerund::Mekle:
            return true;
        case Gerund::Ken:
            return R.Tense == Tense::Necessitative; // -meli-yken
        default:
            return false;
        }
    default:
        return false;
    }
}

void TTurkish::ResetRequest(TConjugationRequest &R, std::uint8_t &Person, bool KeepVoice) {
    TConjugationRequest fresh;
    if (KeepVoice) {
        fresh.Passive = R.Passive;
        fresh.Voice = R.Voice;
    }
    R = fresh;
    Person = 0;
}

bool TTurkish::NextRequest(TConjugationRequest &R, std::uint8_t &Person) {
    if (TakesPersons(R) && Person < 6) {
        ++Person;
        return true;
    }
    Person = 1;
    switch (R.Category) {
    case Category::Finite:
        R.Question = R.Question ? 0 : 1;
        if (R.Question)
            return true;
        if (R.Modifier < Modifier::RumourCondition) {
            ++R.Modifier;
            Person = FirstPerson(R);
            return true;
        }
        R.Modifier = 0;
        if (R.Tense < Tense::Mekte) {
            ++R.Tense;
            Person = FirstPerson(R);
            return true;
        }
        R.Category = Category::Participle;
        R.ParticipleKind = R.Question = R.Tense = R.Modifier = 0;
        Person = 0;
        return true;
    case Category::Participle:
        R.Tense = 0;
        if (R.ParticipleKind < Participle::FuturePersonal) {
            ++R.ParticipleKind;
            Person = FirstPerson(R);
            return true;
        }
        R.Category = Category::VerbalNoun;
        R.ParticipleKind = R.GerundKind = R.Tense = 0;
        Person = 0;
        return true;
    case Category::VerbalNoun:
        R.Category = Category::Gerund;
        return true;
    case Category::Gerund:
        if (GerundTakesTenses(R.GerundKind) && R.Tense < Tense::Mekte) {
            ++R.Tense;
            return true;
        }
        if (R.GerundKind < Gerund::Esiye) {
            ++R.GerundKind;
            R.Tense = 0;
            return true;
        }
        return false;
    default:
        // An unknown category has no successor; answering true here would keep a walk
        // that started from a damaged request going for ever.
        return false;
    }
}

bool TTurkish::IsRecommended(const TConjugationRequest &R, int Person) {
    switch (R.Tense) {
    case Tense::Past:
        return !(R.Modifier == Modifier::Told || R.Modifier == Modifier::ToldCondition);
    case Tense::PastIndefinite:
        return !(R.Modifier == Modifier::Rumour || R.Modifier == Modifier::RumourCondition);
    case Tense::Aorist:
        return R.Modifier != Modifier::ToldCondition;
    case Tense::Optative:
        return !(Person == 3 || Person == 6);
    default:
        return true;
    }
}
