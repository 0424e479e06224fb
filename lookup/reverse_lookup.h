#pragma once
// The reverse lookup: which verb, in which form, lies behind a typed Turkish word form. It
// cuts the form into a candidate stem and a remainder at every position, asks the ending
// index which forms of the request walk (with every combination of passive, ability and
// negation) can end in that remainder, lets the engine build each of them for the stem and
// keeps each form that equals the typed one letter for letter. A stem whose passive drops a
// vowel (çağır, çağrıl-) is tried at the split of the shortened stem. A stem with a letter
// no Turkish verb has (q, w, x, digits, signs) is never tried.
// Text is code page 1254, lower case, with "_" for a blank.

#include "lookup/lookup_dictionary.h"
#include "lookup/lookup_hit.h"

#include <cstddef>
#include <string>
#include <vector>

struct TLookupResult {
    std::vector<TLookupHit> Hits; // in the order found; empty when nothing matched
    std::string LookupInput;      // the normalised typed form (see NormaliseLookupInput)
    bool Guessed = false;         // the hits come from the second pass: no dictionary stem
};

// Longer input finds nothing at once instead of costing a search that grows with its
// length. No real verb form comes near it: the longest stem of the built-in dictionary has
// 17 letters (önceden haber ver) and the longest suffix chain (passive, ability, -mekte
// değil, the question particle, the rumour-conditional copula, a person ending) adds up to 31,
// 47 in all; 56 leaves room for a longer stem that only the second pass can find.
inline constexpr std::size_t MaxLookupLength = 56;

// The search. LookupDictionary holds the stems the first pass accepts. The first pass
// returns every reading with a dictionary stem, longer stems first, for one stem in the
// order of the request walk (for one request and person: active before passive, then plain,
// negative, abilitative, impotential). When it finds nothing, the second pass returns every
// reading of the shortest stem that reproduces the form and may be a verb (MayBeVerbStem).
// Never fails: input that is too short, too long or of any alphabet gives no hits.
TLookupResult ReverseLookup(const std::string &Typed, const TLookupDictionary &LookupDictionary);
// The same with the dictionary text, hashed for this one search.
TLookupResult ReverseLookup(const std::string &Typed, const std::string &LookupDictionary);

// The stems whose passive drops a vowel so that it begins with Stem: çağr gives çağır
// (çağrıl-), kavr gives kavur (kavrul-). A stem that ends in a vowel gives none.
std::vector<std::string> StemsDroppingVowel(const std::string &Stem);

// Whether the second pass may offer Stem, a verb the dictionary does not hold: one word with
// a vowel, not beginning with ğ.
bool MayBeVerbStem(const std::string &Stem);

// The engine's form as the lookup compares it with the typed one: no colour codes, no
// annotation tail, no dashes, without the first "?" and "!", blanks as "_".
std::string ComparableForm(std::string Form);

// The dictionary stem of a stem that gave the typed form: yemek and demek narrow to yi-/di-
// (yiyor, diyor); a final d is the softened t of git-, et- (gidiyor, ediyor).
std::string DictionaryStem(std::string Stem);
