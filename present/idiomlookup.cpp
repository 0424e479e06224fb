#include "present/idiomlookup.h"

#include "engine/turkish.h"
#include "lookup/lookup_input.h"
#include "lookup/reverse_lookup.h"

#include <algorithm>

namespace Present {

std::vector<TLookupHit> IdiomReadings(const std::string &Typed, const TLookupDictionary &Stems,
                                      const TVerbUses &Uses) {
    const std::string Input = NormaliseLookupInput(Typed).Input;
    std::vector<TLookupHit> Readings;
    if (Input.find('_') == std::string::npos) // every idiom has two words
        return Readings;
    const TTurkish Engine;
    for (const std::string &Stem : Uses.Idioms()) {
        const TVerbUse *Use = Uses.Find(Stem);
        const std::size_t Space = Stem.find('_');
        if (!Use || Space == std::string::npos)
            continue;
        for (std::uint8_t Person = 1; Person <= 6; ++Person) {
            if (Person == 3)
                continue; // the dictionary's own noun: the lookup proper finds it
            for (const char *Case : {"", "In"}) {
                // The noun as this person's cell writes it: with the idiom's case, or in the
                // genitive before a subject idiom's participle (canımın istediği).
                const std::string Noun = PossessedNoun(*Use, Person, *Case ? Case : Use->Case);
                if (!Input.starts_with(Noun + "_"))
                    continue;
                // The same form with the dictionary's noun, looked up as the third person's.
                const std::string AsListed = Stem.substr(0, Space) + Input.substr(Noun.size());
                for (const TLookupHit &Hit : ReverseLookup(AsListed, Stems).Hits) {
                    if (Hit.Stem != Stem)
                        continue;
                    const TLookupHit Reading{Hit.Request, Person, Stem};
                    const TEngineCall Call =
                        EngineCall(Use, {}, Stem, Reading.Request, Reading.Person);
                    if (ComparableForm(Engine.Conjugate({}, Call.Verb, Reading.Request, Call.Person,
                                                        false)) == Input &&
                        std::find(Readings.begin(), Readings.end(), Reading) == Readings.end())
                        Readings.push_back(Reading);
                }
            }
        }
    }
    return Readings;
}

} // namespace Present
