#pragma once
// One reverse-lookup hit: the request and person that reproduced the typed form, and the
// verb stem as found (code page 1254, "_" for a blank).

#include "engine/request.h"

#include <cstdint>
#include <string>

struct TLookupHit {
    TConjugationRequest Request; // Reserved is always 0
    std::uint8_t Person = 0;     // 0 for forms tried without a person
    std::string Stem;

    friend bool operator==(const TLookupHit &, const TLookupHit &) = default;
};
