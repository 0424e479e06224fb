#include "present/analysis.h"

#include "engine/language.h"
#include "engine/turkish.h"
#include "lookup/reverse_lookup.h"
#include "present/idiomlookup.h"

#include <algorithm>

namespace Present {

std::string ShownForm(const TLookupHit &Hit, const TVerbUses &Uses) {
    const TEngineCall Call = EngineCall(Uses.Find(Hit.Stem), {}, Hit.Stem, Hit.Request, Hit.Person);
    std::string Form = TTurkish().Conjugate({}, Call.Verb, Hit.Request, Call.Person, false);
    T_Language::PlainForm(Form);
    T_Language::RemoveDashes(Form);
    std::replace(Form.begin(), Form.end(), ' ', '_');
    return Form;
}

std::vector<TReading> AnalyseForm(const std::string &Typed, const TLookupDictionary &Stems,
                                  const TVerbUses &Uses) {
    TLookupResult Result = ReverseLookup(Typed, Stems);
    std::vector<TLookupHit> Idioms = IdiomReadings(Typed, Stems, Uses);
    if (!Idioms.empty() && Result.Guessed)
        Result.Hits.clear();
    if (!Idioms.empty())
        Result.Guessed = false;
    Result.Hits.insert(Result.Hits.end(), Idioms.begin(), Idioms.end());
    PutUnusedLast(Result.Hits, Uses);
    std::vector<TReading> Readings;
    for (TLookupHit &Hit : Result.Hits) {
        std::string Form = ShownForm(Hit, Uses);
        Readings.push_back({std::move(Hit),
                            Result.Guessed ? TMatch::UnknownVerb : TMatch::Exact,
                            std::move(Form),
                            {}});
    }
    return Readings;
}

} // namespace Present
