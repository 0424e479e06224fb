#pragma once
// The syllables of a typed form with its stress, as the command line says and shows it: the
// readings of the form give its morphemes, and through them the stressed syllable.

#include "lookup/lookup_dictionary.h"
#include "present/verbuse.h"
#include "speech/syllables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Present {

// Form: code page 1254, lower case, "_" or a blank between words, "?" and "!" allowed (a
// prepared lookup input). Its words cut into syllables; the stress is marked when every
// reading whose table form is exactly Form puts it on the same syllables (a form that is both
// the future and the participle, geleceğim, may be stressed either way), else nowhere.
std::vector<Speech::TWord> FormSyllables(const std::string &Form, const TLookupDictionary &Stems,
                                         const TVerbUses &Uses);

// The syllables of the form of Verb (a stem as the engine takes it, Use its dictionary entry
// or nullptr) for Request and the engine's Person, without a pronoun, with the stress marked
// where it is regular.
std::vector<Speech::TWord> CellSyllables(const std::string &Verb, const TVerbUse *Use,
                                         const TConjugationRequest &Request, std::uint8_t Person);

// Syllables for a rich-text view, UTF-8 HTML: syllables joined by a middle dot, the stressed
// one bold and underlined, words by a blank ("ge·<b><u>li</u></b>·yo·rum").
std::string SyllableHtml(const std::vector<Speech::TWord> &Words);

} // namespace Present
