#pragma once
// The conjugation table, built once for the window and the command-line tool: the lines of
// one request for a typed verb with their model sentences, the lookup banner and underline,
// the footnotes, and the whole text of the view as UTF-8 markup (text with the Markup::
// codes, a tab before each model sentence; no RTF).

#include "engine/request.h"
#include "lookup/lookup_hit.h"
#include "present/languagedata.h"
#include "present/verbuse.h"
#include "speech/syllables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Present {

// Typed text (code page 1254) as the engine takes a verb: without blanks and control
// characters at either end, lower-cased the Turkish way, each run of blanks, control
// characters and "_" inside joined into one "_" (the engine finds word boundaries there).
std::string NormaliseVerb(std::string_view Typed);

// The "|"-separated model sentences of TSentences::Text (8-bit text of Table) in UTF-8, each
// with "_" shown as a blank.
std::vector<std::string> SentenceTexts(const std::string &Sentences, const Util::CodeTable &Table);

// The infinitive of a verb stem (code page 1254, "_" between words) as the engine writes it:
// markup with its codes and dashes.
std::string InfinitiveMarkup(const std::string &Stem);

// The same as plain text with blanks: "yardım_et" gives "yardım etmek".
std::string Infinitive(const std::string &Stem);

// The note of a lookup reading as the banner and the command-line tool show it: Text, the
// interface text of the note's key in UTF-8, with every %1 replaced by Form (code page 1254,
// "_" for a blank), the form the table shows.
std::string NoteText(std::string Text, const std::string &Form);

struct TDisplayModes {
    bool Sentences = true; // the model sentences under each form
    bool Colours = true;   // the colour codes of the morpheme classes and the sentences
    bool Dashes = false;   // the dashes between morphemes
};

// The interface texts the table shows, in UTF-8.
struct TTableTexts {
    std::string NoHarmony;      // after a verb whose infinitive ending breaks vowel harmony
    std::string NotTranslated;  // footnote 1: the verb is not in the dictionary ...
    std::string UseToWrite;     // ... and what its sentences show instead
    std::string NotRecommended; // footnote 2
    std::string VerbformFound;  // the lookup banner's heading
    std::string Singular;
    std::string Plural;
    std::string Impersonal;   // footnote 3 of a verb with only the impersonal passive
    std::string IdiomPassive; // footnote 3 of an idiom's passive
    std::string ThingPassive; // footnote 3 of a verb whose object is only a thing
    std::string Weather;      // footnote 3 of a verb of the weather
};

// The table's texts, each by its key in the window texts.
TTableTexts TableTexts(const std::function<std::string(std::string_view Key)> &Text);

struct TTableLine {
    std::string Form;                     // UTF-8 markup; empty for an unused line or no form
    std::vector<std::string> Sentences;   // UTF-8 plain text, one per model sentence
    bool Used = false;                    // the line holds a form or its model sentences
    TConjugationRequest Request;          // the request of the model sentences
    std::uint8_t Person = 0;              // their person: 0 for a line without a pronoun
    std::vector<Speech::TWord> Syllables; // of the form without the pronoun, the stress
                                          // marked; none for a line without a form
};

struct TFootnote {
    char Mark;        // Markup::Note1, Markup::NotRecommended or Markup::Note3
    std::string Text; // UTF-8, ending with a full stop
};

struct TTable {
    // ben, sen, o, an empty line, biz, siz, onlar for a request that takes persons; the past
    // indefinite, aorist, present, future, optative and necessitative for the -(y)ken gerund;
    // otherwise one line. For a verb that breaks vowel harmony the first line is the warning.
    std::array<TTableLine, 7> Lines;
    std::vector<TFootnote> Notes;
    std::string Markup;         // the whole text of the view
    std::string Gloss;          // TableGloss of the request
    bool NotTranslated = false; // a model sentence is the model verb's, for want of a translation
    TCellUse Unused = TCellUse::Form; // why lines show no form, when some do for the verb
};

struct TTableInput {
    std::string Verb; // as typed, code page 1254
    TConjugationRequest Request;
    TDisplayModes Modes;
    const TLanguageData *Language = nullptr; // none: no model sentences
    // A lookup hit: its banner above the table, and its form underlined where the table shows
    // the hit's request.
    const TLookupHit *Hit = nullptr;
    std::string HitNote;     // UTF-8: a line of the banner under the hit, or empty
    std::string Explanation; // UTF-8: the tense explanation above the table, or empty
};

// The gloss of the tense label of a request's table (ASCII): the request without voice,
// passive and question. It keys the tense explanations.
std::string TableGloss(TConjugationRequest Request);

TTable BuildTable(const TTableInput &Input, const TTableTexts &Texts);

// The footnotes under the forms of Verb (code page 1254, as the engine takes it): 1 when
// sentences are the model verb's, 2 when a form carries the not-recommended mark, 3 saying
// why forms are masked (Unused other than Form).
std::vector<TFootnote> Footnotes(const std::string &Verb, bool NotTranslated, bool NotRecommended,
                                 TCellUse Unused, const TTableTexts &Texts);

} // namespace Present
