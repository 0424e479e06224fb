#include "present/analysis.h"

#include "engine/turkish.h"
#include "lookup/reverse_lookup.h"

namespace Present {

std::vector<TReading> AnalyseForm(const std::string &Typed, const std::string &LookupDictionary,
                                  const TVerbUses &Uses) {
    TLookupResult Result = ReverseLookup(Typed, LookupDictionary);
    PutUnusedLast(Result.Hits, Uses);
    std::vector<TReading> Readings;
    const TTurkish Engine;
    for (TLookupHit &Hit : Result.Hits) {
        std::string Form =
            ComparableForm(Engine.Conjugate({}, Hit.Stem, Hit.Request, Hit.Person, false));
        Readings.push_back({std::move(Hit), Result.Guessed ? TMatch::UnknownVerb : TMatch::Exact,
                            std::move(Form), {}});
    }
    return Readings;
}

} // namespace Present
