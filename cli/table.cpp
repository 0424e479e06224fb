/*
 * Fills the seven lines of the conjugation table with one Conjugate call per used slot, then
 * cleans each line's markup. The request picks the layout: a gerund that takes tenses gets one
 * line per KenTenses entry in slots 0 to 5, a request with persons fills slots 0 to 2 and 4 to 6
 * and leaves slot 3 blank, and anything else fills slot 0 only.
 */
#include "cli/table.h"

#include "engine/turkish.h"

#include <algorithm>

namespace Cli {

namespace {

// -(y)ken attaches to these tenses only; the window shows one line for each.
constexpr std::array<std::uint8_t, 6> KenTenses{2, 3, 4, 5, 7, 8};

// Slot is the table row and Person the engine's person number 1 to 6; no entry uses slot 3.
struct TPronounLine {
    std::size_t Slot;
    const char *Pronoun;
    std::uint8_t Person;
};
constexpr std::array<TPronounLine, 6> PronounLines{{
    {0, "ben", 1},
    {1, "sen", 2},
    {2, "o", 3},
    {4, "biz", 4},
    {5, "siz", 5},
    {6, "onlar", 6},
}};

} // namespace

TTableLines ConjugationLines(const std::string &Verb, TConjugationRequest Request, bool Dashes) {
    const TTurkish Turkish;
    TTableLines Lines;
    if (Request.Category == 3 && TTurkish::GerundTakesTenses(Request.GerundKind)) {
        for (std::size_t i = 0; i < KenTenses.size(); ++i) {
            Request.Tense = KenTenses[i];
            // The stored Request carries this line's tense, so each line's model sentences follow
            // its own tense.
            Lines[i] = {Turkish.Conjugate({}, Verb, Request, 0, false), true, Request, 0};
        }
    } else if (TTurkish::TakesPersons(Request)) {
        for (const auto &Line : PronounLines)
            Lines[Line.Slot] = {Turkish.Conjugate(Line.Pronoun, Verb, Request, Line.Person, false),
                                true, Request, Line.Person};
    } else {
        // Conjugate gets person 1, while the line keeps ExamplePerson 0, as a line without a
        // pronoun.
        Lines[0] = {Turkish.Conjugate({}, Verb, Request, 1, false), true, Request, 0};
    }
    // All seven lines pass through here, the unused empty ones too, on which both edits change
    // nothing.
    for (TTableLine &Line : Lines) {
        if (!Dashes)
            T_Language::RemoveDashes(Line.Markup);
        std::replace(Line.Markup.begin(), Line.Markup.end(), '_', ' ');
    }
    return Lines;
}

} // namespace Cli
