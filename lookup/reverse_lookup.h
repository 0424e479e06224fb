#pragma once
// The reverse lookup: which verb, in which form, lies behind a typed Turkish word form. It
// cuts the form into a candidate stem and a remainder at every position, guesses passive and
// negation/ability from the remainder, lets the engine generate every form of the request
// walk for that stem and keeps each form that equals the typed one letter for letter.
// Text is code page 1254, lower case, with "_" for a blank.

#include "lookup/lookup_hit.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TLookupResult {
    std::vector<TLookupHit> Hits; // in the order found; empty when nothing matched
    std::string LookupInput;      // the normalised typed form (see NormaliseLookupInput)
};

// Longer input finds nothing at once instead of costing a search that grows with its
// length. No real verb form comes near it: the longest stem of the built-in dictionary has
// 17 letters (önceden haber ver) and the longest suffix chain (passive, ability, -mekte
// değil, the question particle, the rumour-conditional copula, a person ending) adds up to 31,
// 47 in all; 56 leaves room for a longer stem that only the second pass can find.
inline constexpr std::size_t MaxLookupLength = 56;

// The search. LookupDictionary is the dictionary text whose keys the first pass accepts as
// stems. Never fails: input that is too short, too long or of any alphabet gives no hits.
TLookupResult ReverseLookup(const std::string &Typed, const std::string &LookupDictionary);

// The same search without any shortcut, one engine call per combination: the reference
// that ReverseLookup must agree with hit for hit.
TLookupResult ExhaustiveReverseLookup(const std::string &Typed,
                                      const std::string &LookupDictionary);

// Passive guess at 1-based Position (the stem is Input[1 .. Position - 1]): true when Input
// goes on with the realised passive suffix and that is not the start of -ince/-ınca; then
// Position moves past the passive stem.
bool GuessPassive(const std::string &Input, std::size_t &Position);

// Negation/ability guess from the characters of Input at 1-based Position: Voice 0 to 3.
std::uint8_t GuessVoice(const std::string &Input, std::size_t Position);
