#pragma once
// The form a learner most likely meant by a typed form the lookup does not find, with the
// rule that was broken. Three kinds of slip are forgiven, in this order of trust:
//   ASCII letters for Turkish ones (c ç, g ğ, i ı, o ö, s ş, u ü), any number of them;
//   besides those, the question particle written together (gidiyormusun);
//   besides those, one broken rule: harmony (in one suffix vowel or several: yapabılırım),
//     d/t or c/ç after a voiceless consonant, k/ğ or p/b before a vowel, the softened t of
//     git- and et-verbs, a missing buffer y.
// Only the best kind that finds anything is answered. A rule counts as broken only after
// the stem: a slip inside it would name another verb.
//
// How the search stays small: the rules give a few dozen rewrites of the typed form (one
// letter changed, a y or a blank inserted), and each may still hold ASCII letters, which
// would multiply into every subset of them. So the ASCII letters are not rewritten: a typed
// letter matches the engine's letter when it is the same or its ASCII counterpart, and for
// harmony any vowel of the same kind (ı i u ü; a e). The stems are taken from the
// dictionary: a key matches the beginning of a rewrite letter for letter that way, its last
// letter free to change as the engine changes it (gid-iyor, bekli-yor, di-yor, çağr-ıl).
// Of such a stem, only the forms are generated whose ending in the lookup's ending index,
// folded the same way, is the folded rest of a rewrite after the stem; each is compared, by
// a folded key, with all the rewrites at the same time, and never more than
// MaxSpellingStems stems are tried. No reverse lookup is run.
// Text is code page 1254, lower case, with "_" for a blank.

#include "lookup/lookup_dictionary.h"
#include "lookup/lookup_hit.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class TSpellingRule : std::uint8_t {
    Letters,          // yapiyorum: ASCII letters for Turkish ones
    QuestionTogether, // gidiyormusun: the question particle written together
    Harmony,          // geliyorım, yapabılırım: suffix vowels against vowel harmony
    Voiceless,        // yapmışdı: d/t, c/ç after a voiceless consonant
    Softening,        // gelecekim: k/ğ, p/b before a vowel
    StemT,            // gitiyorum: the final t of git- and et-verbs before a vowel
    Buffer,           // okuacak: the buffer y between vowels
};

struct TSpellingHit {
    TLookupHit Hit;
    std::string Form; // the engine's form of the reading (see ComparableForm)
    TSpellingRule Rule;
};

// The most stems whose forms one search generates; more candidates are left out, the
// stems of the typed form's own letters first.
inline constexpr std::size_t MaxSpellingStems = 16;

// Whether the engine's letter Form answers the typed letter Typed: the same letter, or its
// ASCII counterpart typed for ç ğ ı ö ş ü.
bool LetterMatches(char Typed, char Form);

// The readings of dictionary verbs Input (a normalised lookup input: see
// TLookupInput::Input) most likely stands for, best kind first; for one kind, by rewrite,
// then stem, then the order of the paradigm. Never the typed form itself. Empty when nothing
// fits or the input is longer than the lookup accepts.
std::vector<TSpellingHit> FindSpellings(const std::string &Input, const TLookupDictionary &Stems);
