#pragma once
// The sheet of a verb: every form of it on one page. Each tense and mood with each modifier
// is a grid of the six persons by positive, negative, question and negative question; then
// the infinitive, participles, verbal noun and gerunds by positive and negative. The whole
// sheet comes four times over, as parts: plain, abilitative, passive, passive abilitative.
// The cells are the table's (same forms, masks, footnote marks and model sentences).

#include "present/languagedata.h"
#include "present/table.h"
#include "present/verbuse.h"
#include "speech/syllables.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Present {

// The interface texts of the sheet, in UTF-8.
struct TSheetTexts {
    TTableTexts Table;                      // the footnotes
    std::array<std::string, 12> Tenses;     // infinitive ... -mekte
    std::array<std::string, 6> Modifiers;   // simple ... reported condition
    std::array<std::string, 6> Participles; // -miş ... future object participle
    std::array<std::string, 11> Gerunds;    // -(y)erek ... -(y)esiye
    std::string VerbalNounForm;             // the row of the verbal noun
    std::string Participle;                 // the grids' titles
    std::string VerbalNoun;                 // (the infinitive and the verbal noun)
    std::string Gerund;
    std::string Passive;
    std::string Abilitative;
    std::array<std::string, 4> Columns; // positive, negative, question, negative question
};

// The texts under their interface keys; Text gives the UTF-8 text of a key.
TSheetTexts SheetTexts(const std::function<std::string(std::string_view Key)> &Text);

struct TSheetCell {
    std::string Gloss;  // the request's gloss, e.g. Neg+Pres+Interrog
    std::string Person; // sg1 ... pl3; empty for a form without persons
    std::string Form;   // plain UTF-8 without dashes; empty when Turkish has none
    std::string Markup; // UTF-8 markup as the table shows the cell (no dashes), with the
                        // footnote marks; for a masked cell a grey dash and the mark
    TCellUse Use = TCellUse::Form;
    std::vector<std::string> Sentences;   // UTF-8; none for a masked cell
    std::vector<Speech::TWord> Syllables; // of Form, the stress marked; none for a masked cell
};

struct TSheetRow {
    std::string Label;             // the pronoun, or the non-finite form's name
    std::vector<TSheetCell> Cells; // one a column
};

struct TSheetGrid {
    std::string Title;
    std::vector<std::string> Columns;
    std::vector<TSheetRow> Rows; // rows without any form are left out
};

struct TSheetPart {
    bool Passive = false;
    bool Abilitative = false;
    std::string Title;             // empty for the plain part
    std::vector<TSheetGrid> Grids; // grids without any form are left out
};

struct TSheet {
    std::string Infinitive;          // UTF-8 plain, e.g. "yardım etmek"
    std::string InfinitiveMarkup;    // UTF-8 markup without dashes
    std::string Translation;         // the infinitive's sentences joined by " / ", or empty
    bool NotTranslated = false;      // the sentences are the model verb's (footnote 1)
    std::array<TSheetPart, 4> Parts; // plain, abilitative, passive, passive abilitative
    std::vector<TFootnote> Notes;
};

struct TSheetInput {
    std::string Verb; // as the engine takes it (NormaliseVerb), accepted by CheckVerb
    const TLanguageData *Language = nullptr; // none: no sentences and no translation
    bool Syllables = false;                  // each cell's syllables, for a sheet that shows them
};

// The part of a choice of passive and abilitative.
constexpr std::size_t SheetPart(bool Passive, bool Abilitative) {
    return (Passive ? 2u : 0u) + (Abilitative ? 1u : 0u);
}

TSheet BuildSheet(const TSheetInput &Input, const TSheetTexts &Texts);

// Calls Visit for every cell with a form, part by part, grid by grid, row by row.
void ForEachSheetCell(const TSheet &Sheet,
                      const std::function<void(const TSheetPart &, const TSheetGrid &,
                                               const TSheetRow &, std::size_t Column)> &Visit);

// A cell's features in words as the sheet labels it, UTF-8: the part, the grid, the column
// and the row ("Future · Negative question · biz").
std::string FeaturesInWords(const TConjugationRequest &Request, std::uint8_t Person,
                            const TSheetTexts &Texts);

// The tense or mood of a request, or its non-finite form, in words, UTF-8: without the part,
// the modifier, the column and the person ("Future", "-ken: while · Aorist").
std::string FormInWords(const TConjugationRequest &Request, const TSheetTexts &Texts);

} // namespace Present
