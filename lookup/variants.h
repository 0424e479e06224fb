#pragma once
// The standard spellings of a verb form that the table writes differently. The typed form
// is rewritten into the table's spelling, the rewrite is looked up, and a reading of a
// dictionary verb counts only when it is the reading the rewrite is about:
//   the plural on the other side of the copula: yapmalılardı, geldilerse, gelselerdi for
//     yapmalıydılar, geldiyseler, gelseydiler; yapıyordular for yapıyorlardı (the table puts
//     -ler after the copula when the tense ends in a vowel, before it otherwise);
//   the plural before the question particle: yapmalılar mı for yapmalı mılar;
//   de- and ye- keeping their e before -ip and -ince: deyip, deyince for diyip, diyince;
//   the plural imperative in -in: gelin, yapın for geliniz, yapınız.
// Text is code page 1254, lower case, with "_" for a blank.

#include "lookup/lookup_dictionary.h"
#include "lookup/lookup_hit.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TVariantKind : std::uint8_t {
    PluralCopula,   // yapmalılardı, yapıyordular
    PluralQuestion, // yapmalılar mı, gelseler miydi
    NarrowedStem,   // deyince, deyip
    ImperativeIn,   // gelin, yapın
};

// One rewrite of the typed form: the table's spelling it would be.
struct TVariantCandidate {
    std::string Form;
    TVariantKind Kind;
};

struct TVariantHit {
    TLookupHit Hit;
    std::string Form; // the table's form of the reading: the candidate that found it
    TVariantKind Kind;
};

// The rewrites of Input (a normalised lookup input: see TLookupInput::Input). None when the
// form has no part a rewrite applies to; never more than a handful.
std::vector<TVariantCandidate> VariantCandidates(const std::string &Input);

// Whether a reading is the one a rewrite of this kind stands for: a third person plural with
// a copula or a question, a -(y)ip or -(y)ince gerund of the plain stem, a plural imperative.
bool IsVariantReading(TVariantKind Kind, const TConjugationRequest &Request, std::uint8_t Person);

// Every reading of a dictionary verb whose table form Input spells as a standard variant,
// in the order of the candidates and, for one candidate, of the lookup. One reverse lookup
// per candidate.
std::vector<TVariantHit> FindVariants(const std::string &Input, const TLookupDictionary &Stems);
