// Feeds Conjugate, CheckVerb, Gloss and the text functions with requests, persons and
// verbs taken from the input. Most field values are brought into their valid range; every
// few inputs keep their raw bytes so that out-of-range requests are exercised too.

#include "engine/turkish.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 11)
        return 0;
    TConjugationRequest R;
    const bool raw = (data[0] & 7) == 0;
    auto field = [&](std::size_t i, std::uint8_t range) {
        return raw ? data[i] : static_cast<std::uint8_t>(data[i] % range);
    };
    R.Reserved = 0;
    R.Passive = field(1, 2);
    R.Voice = field(2, 4);
    R.Question = field(3, 2);
    R.Category = field(4, 4);
    R.Tense = field(5, 12);
    R.Modifier = field(6, 6);
    R.ParticipleKind = field(7, 6);
    R.GerundKind = field(8, 11);
    const std::uint8_t person = field(9, 7);
    const bool highlight = data[10] & 1;
    const std::string verb(reinterpret_cast<const char *>(data + 11), size - 11);

    const TTurkish engine;
    std::string message;
    engine.CheckVerb(verb, "uyumsuz", message);
    std::string line =
        engine.Conjugate(raw ? verb.substr(0, 8) : "ben", verb, R, person, highlight);
    T_Language::PlainForm(line);
    T_Language::RemoveDashes(line);
    TTurkish::Gloss(R);
    TTurkish::IsRecommended(R, person);
    TTurkish::SuffixBeginsWithMe(R);
    std::uint8_t p = person;
    TConjugationRequest next = R;
    for (int i = 0; i < 4 && TTurkish::NextRequest(next, p); ++i)
        engine.Conjugate("", verb, next, p, false);
    return 0;
}
