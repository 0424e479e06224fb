#pragma once
// The recognition drill: the program shows the table's form of an item and the learner names
// it with a choice of verb, tense or mood, modifier, person, polarity and question (and at the
// advanced level passive and abilitative). Every reading the lookup finds for the form counts.
// Its items are kept in the progress store under their own features, so that recognising a
// cell and producing it are scheduled apart.

#include "lookup/lookup_dictionary.h"
#include "lookup/lookup_hit.h"
#include "present/analysis.h"
#include "present/drill.h"
#include "present/verbuse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Present {

// What the choices offer at a level: the values its cells take, in the walk's order.
struct TRecognitionChoices {
    // Tenses, moods and the non-finite forms: only Category, Tense, ParticipleKind and
    // GerundKind set.
    std::vector<TConjugationRequest> Forms;
    std::vector<std::uint8_t> Modifiers; // Modifier::Simple first
    std::vector<std::uint8_t> Persons;   // 0 for a form without persons
    // The sheet's columns: 0 positive, 1 negative, 2 question, 3 negative question.
    std::vector<std::uint8_t> Columns;
    bool Passive = false;
    bool Abilitative = false;
};

TRecognitionChoices RecognitionChoices(TDrillLevel Level, bool CommonOnly);

// The tense or mood of a request as RecognitionChoices::Forms holds it.
TConjugationRequest FormOf(const TConjugationRequest &Request);

// One answer: a value of each choice.
struct TRecognitionChoice {
    std::string Stem; // dictionary stem, code page 1254
    TConjugationRequest Form;
    std::uint8_t Modifier = 0;
    std::uint8_t Person = 0;
    std::uint8_t Column = 0;
    bool Passive = false;
    bool Abilitative = false;
};

// The reading a choice names, as the lookup reports readings.
TLookupHit RecognitionHit(const TRecognitionChoice &Choice);

// The form an item shows: the table's form, code page 1254, blanks as blanks, a question
// with its question mark.
std::string RecognitionForm(const TDrillItem &Item, const TVerbUses &Uses);

// The exact and variant readings of a form, code page 1254, a form without persons with
// person 0, as the choices name it.
std::vector<TReading> FormReadings(const std::string &Form, const TLookupDictionary &Stems,
                                   const TVerbUses &Uses);

// The readings that count as right for an item: the readings of its form, and the item's
// own even where the lookup should miss it.
std::vector<TReading> RecognitionReadings(const TDrillItem &Item, const TLookupDictionary &Stems,
                                          const TVerbUses &Uses);

// The features of a recognition item in the progress store ("R:" before the production
// features), and the stored item when it is a recognition item the learner chose to practise
// (see ChosenDrillItem).
std::string RecognitionFeatures(const TDrillItem &Item);
std::optional<TDrillItem> ChosenRecognitionItem(const std::string &Stem,
                                                const std::string &Features, TDrillLevel Level,
                                                bool CommonOnly,
                                                const std::vector<std::string> &Verbs);

} // namespace Present
