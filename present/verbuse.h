#pragma once
// What the dictionary knows of a Turkish verb beyond its translations, the same in every
// interface language: whether it takes an object in the accusative, and, for an idiom whose
// first word is a noun with a possessive ending (canı istemek, saçını taramak), how that
// noun follows the person.
//
// A verb without an accusative object has only an impersonal passive (eve gelindi, bebeğe
// bakıldı): the third person singular. The engine builds every person whatever the verb;
// the table leaves out the persons Turkish does not use. A verb whose object can only be a
// thing has a passive of the third persons only (imzalandı, imzalandılar): nobody is signed.

#include "engine/request.h"
#include "lookup/lookup_hit.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Present {

enum class TIdiom : std::uint8_t {
    None,
    Subject, // the noun takes the person, the verb stays in the third person: canım istiyor
    Object,  // the noun takes the person's possessive, the verb the person: saçımı taradım
};

struct TVerbUse {
    bool Accusative = true;   // an accusative object: a passive with persons
    bool ThingObject = false; // that object is only ever a thing: the third persons only
    bool Weather = false;     // the first word is the subject (kar yağıyor): the third person
                              // singular only, active or passive
    TIdiom Idiom = TIdiom::None;
    std::string Noun;     // an idiom's noun alone, code page 1254: ağız, saç, dişler
    std::string NounStem; // the same before a vowel: ağz, saç, dişler
    std::string Case;     // what follows the possessive in the idiom: "", "I", "A", "DA", "DAn"
};

// The verb table: one line per dictionary verb, "stem=t" (an accusative object), "stem=s"
// (an accusative object that is only ever a thing) or "stem=i" (none), an idiom adding "subject
// NOUN [STEM]" or "object NOUN [STEM]". The case of the idiom's noun is read from its first word.
// A verb of the weather, whose first word is its subject, adds "weather": kar_yağ=i weather.
class TVerbUses {
public:
    TVerbUses() = default;
    // From the table's text in code page 1254. Throws std::runtime_error naming the first
    // line that is not a verb line.
    explicit TVerbUses(std::string_view Text);

    // The table the program carries. Throws std::runtime_error when it is missing or bad.
    static const TVerbUses &BuiltIn();

    // The entry of a verb as the engine takes it (stem or infinitive, "_" between words), or
    // nullptr for a verb the table does not hold.
    const TVerbUse *Find(std::string_view Verb) const;

    std::size_t Size() const { return FUses.size(); }

    // The stems of the idioms with a possessed noun, sorted.
    const std::vector<std::string> &Idioms() const { return FIdioms; }

private:
    std::unordered_map<std::string, TVerbUse> FUses;
    std::vector<std::string> FIdioms;
};

// The noun of an idiom with the possessive of Person (1 ben ... 6 onlar) and the case Case,
// with harmony and buffer letters: can, 1, "" gives canım; saç, 6, "I" gives saçlarını.
std::string PossessedNoun(const TVerbUse &Use, std::uint8_t Person, std::string_view Case);

enum class TCellUse : std::uint8_t {
    Form,       // the cell shows its form
    Impersonal, // a finite passive person other than the third singular of a verb that
                // has only the impersonal passive (its participles and gerunds stay)
    NoPassive,  // a passive of an idiom with a possessed noun
    Thing,      // a passive first or second person, finite or participle, of a verb whose
                // object is a thing
    Weather,    // a person other than the third singular of a verb of the weather
};

TCellUse CellUse(const TVerbUse *Use, const TConjugationRequest &Request, std::uint8_t Person);

// The name of a use in exported rows: empty for Form, "impersonal", "idiom", "thing",
// "weather".
const char *CellUseName(TCellUse Use);

// Whether the table shows the form of a lookup hit: not a person of an impersonal passive
// or of a thing's passive, nor an idiom's passive. The lookup puts the readings it does not show
// after every other.
bool TableShows(const TLookupHit &Hit, const TVerbUses &Uses);

// What the engine conjugates for a cell of Verb: an idiom's noun takes the person, and a
// subject idiom's verb the third person singular, its pronoun the genitive (benim canım
// istiyor); any other verb as it is.
struct TEngineCall {
    std::string PersonWord;
    std::string Verb;
    std::uint8_t Person = 0;
};
TEngineCall EngineCall(const TVerbUse *Use, const std::string &PersonWord, const std::string &Verb,
                       const TConjugationRequest &Request, std::uint8_t Person);

} // namespace Present
