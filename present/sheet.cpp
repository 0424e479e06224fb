/*
 * Builds a verb's conjugation sheet from every form the engine walks. Each form goes into one of
 * four parts by passive and abilitative. Within a part it lands in a grid per tense and modifier
 * or per non-finite group, a row per person or form, and a column for polarity and question.
 * BuildCell fills the cell, and Finish then drops the empty rows and grids and puts the tense
 * grids first. SlotOf decides the place and is reused by FeaturesInWords to name a form in words.
 * A TPartIndex per part maps keys to positions during the walk, so forms that share a slot share
 * one cell.
 */
#include "present/sheet.h"

#include "engine/language.h"
#include "engine/turkish.h"
#include "present/cell.h"
#include "present/pronunciation.h"
#include "util/utf8.h"

#include <algorithm>
#include <map>

namespace Present {

namespace {

// Indexed by person 1 to 6; the empty entry 0 belongs to forms without persons.
constexpr std::array<const char *, 7> Pronouns{"", "ben", "sen", "o", "biz", "siz", "onlar"};

// The gerunds' labels say what they mean; the suffix before them says which one it is.
constexpr std::array<const char *, 11> GerundSuffixes{"-erek",   "-ip",    "-ince",     "-meden",
                                                      "-mezden", "-dikçe", "-mektense", "-meksizin",
                                                      "-ken",    "-mekle", "-esiye"};

std::string Shown(std::string Text) {
    std::replace(Text.begin(), Text.end(), '_', ' ');
    return Text;
}

// {"to write", "to compose"} gives "to write / to compose".
std::string Joined(const std::vector<std::string> &Parts) {
    std::string Text;
    for (const std::string &Part : Parts)
        Text += (Text.empty() ? "" : " / ") + Part;
    return Text;
}

// Where one form of the walk goes: a grid of a part, a row of it and a column.
struct TSlot {
    std::string GridKey;
    std::string Title;
    bool Finite = false;
    std::string RowKey;
    std::string RowLabel;
    std::size_t Column = 0;
};

// A finite tense gets four columns, Negative + 2 for a question, so a negative question lands in
// column 3. Every other form gets two columns, with the question kept in its row key and its row
// label instead.
TSlot SlotOf(const TConjugationRequest &R, std::uint8_t Person, const TSheetTexts &Texts) {
    TSlot Slot;
    const std::size_t Negative = R.Voice & 1;
    const bool Persons = TTurkish::TakesPersons(R);
    const std::string PersonLabel = Persons ? std::string(" · ") + Pronouns.at(Person) : "";
    // The three leading request fields stay zero, so forms differing only there share a row and
    // are parted by Column. The person gloss splits participles by person.
    const std::string RowKey = TTurkish::Gloss({0, 0, 0, R.Question, R.Category, R.Tense,
                                                R.Modifier, R.ParticipleKind, R.GerundKind}) +
                               (Persons ? TTurkish::PersonGloss(Person) : "");
    // The infinitive is a finite request but sits with the verbal noun, in rows rather than tense
    // grids.
    if (R.Category == Category::Finite && R.Tense != Tense::Infinitive) {
        Slot.GridKey = TTurkish::Gloss({0, 0, 0, 0, 0, R.Tense, R.Modifier, 0, 0});
        Slot.Title = Texts.Tenses.at(R.Tense);
        if (R.Modifier != Modifier::Simple)
            Slot.Title += " · " + Texts.Modifiers.at(R.Modifier);
        Slot.Finite = true;
        Slot.RowKey = TTurkish::PersonGloss(Person);
        Slot.RowLabel = Pronouns.at(Person);
        Slot.Column = Negative + (R.Question ? 2 : 0);
        return Slot;
    }
    Slot.RowKey = RowKey;
    Slot.Column = Negative;
    switch (R.Category) {
    case Category::Finite: // the infinitive, with the verbal noun
        Slot.GridKey = "VerbalNoun";
        Slot.Title = Texts.VerbalNoun;
        Slot.RowLabel = Texts.Tenses[Tense::Infinitive];
        if (R.Modifier != Modifier::Simple)
            Slot.RowLabel += " · " + Texts.Modifiers.at(R.Modifier);
        // This grid has no question column, so the question goes into the row label.
        if (R.Question)
            Slot.RowLabel += " · " + Texts.Columns[2];
        break;
    case Category::Participle:
        Slot.GridKey = "Participle";
        Slot.Title = Texts.Participle;
        Slot.RowLabel = Texts.Participles.at(R.ParticipleKind) + PersonLabel;
        break;
    case Category::VerbalNoun:
        Slot.GridKey = "VerbalNoun";
        Slot.Title = Texts.VerbalNoun;
        Slot.RowLabel = Texts.VerbalNounForm;
        break;
    default:
        Slot.GridKey = "Gerund";
        Slot.Title = Texts.Gerund;
        Slot.RowLabel =
            std::string(GerundSuffixes.at(R.GerundKind)) + ": " + Texts.Gerunds.at(R.GerundKind);
        // Only gerunds that take tenses name the tense; their row key already holds it.
        if (TTurkish::GerundTakesTenses(R.GerundKind))
            Slot.RowLabel += " · " + Texts.Tenses.at(R.Tense);
        break;
    }
    return Slot;
}

std::string PartTitle(bool Passive, bool Abilitative, const TSheetTexts &Texts) {
    if (Passive && Abilitative)
        return Texts.Passive + " · " + Texts.Abilitative;
    // The plain active part has an empty title.
    return Passive ? Texts.Passive : Abilitative ? Texts.Abilitative : "";
}

// The grids and rows of one part while the walk fills them, found by their keys.
struct TPartIndex {
    std::map<std::string, std::size_t> Grids;
    std::vector<std::map<std::string, std::size_t>> Rows; // per grid
};

// Index.Rows grows in step with Part.Grids, so one position indexes both. The index is valid only
// until Finish removes grids.
TSheetCell &CellAt(TSheetPart &Part, TPartIndex &Index, const TSlot &Slot,
                   const TSheetTexts &Texts) {
    auto [Grid, NewGrid] = Index.Grids.try_emplace(Slot.GridKey, Part.Grids.size());
    if (NewGrid) {
        TSheetGrid G;
        G.Title = Slot.Title;
        // A new tense grid takes all four column labels; any other grid takes the first two.
        G.Columns.assign(Texts.Columns.begin(), Texts.Columns.begin() + (Slot.Finite ? 4 : 2));
        Part.Grids.push_back(std::move(G));
        Index.Rows.emplace_back();
    }
    TSheetGrid &G = Part.Grids[Grid->second];
    auto [Row, NewRow] = Index.Rows[Grid->second].try_emplace(Slot.RowKey, G.Rows.size());
    if (NewRow)
        G.Rows.push_back({Slot.RowLabel, std::vector<TSheetCell>(G.Columns.size())});
    // The cells are sized to the grid's columns; at() throws when a slot's column lies beyond
    // them.
    return G.Rows[Row->second].Cells.at(Slot.Column);
}

bool HasForm(const TSheetRow &Row) {
    return std::any_of(Row.Cells.begin(), Row.Cells.end(),
                       [](const TSheetCell &C) { return !C.Form.empty(); });
}

// Drops the rows and grids without any form, and puts the grids of the tenses first (the
// walk starts with the infinitive).
void Finish(TSheetPart &Part) {
    for (TSheetGrid &G : Part.Grids)
        std::erase_if(G.Rows, [](const TSheetRow &R) { return !HasForm(R); });
    std::erase_if(Part.Grids, [](const TSheetGrid &G) { return G.Rows.empty(); });
    // Grids with four columns are the tense grids. The stable partition keeps the walk's order
    // within each group.
    std::stable_partition(Part.Grids.begin(), Part.Grids.end(),
                          [](const TSheetGrid &G) { return G.Columns.size() == 4; });
}

} // namespace

// Each key array follows the order of its index: the tenses start with the infinitive, and the
// gerunds match GerundSuffixes.
TSheetTexts SheetTexts(const std::function<std::string(std::string_view Key)> &Text) {
    TSheetTexts T;
    T.Table = TableTexts(Text);
    constexpr std::array<const char *, 12> Tenses{
        "lblInfinitive",    "lblPast",       "lblPastIndefinite", "lblAorist",
        "lblPresent",       "lblFuture",     "lblConditional",    "lblOptative",
        "lblNecessitative", "lblImperative", "lblSene",           "lblMekte"};
    constexpr std::array<const char *, 6> Modifiers{"lbl_Simple",        "lbl_Told",
                                                    "lbl_Rumour",        "lbl_Condition",
                                                    "lbl_ToldCondition", "lbl_RumourCondition"};
    constexpr std::array<const char *, 6> Participles{
        "lblMisPastParticiple", "lblAoristParticiple",      "lblPresentParticiple",
        "lblFutureParticiple",  "lblDikPersonalParticiple", "lblFuturePersonalParticiple"};
    constexpr std::array<const char *, 11> Gerunds{
        "lblErekGerund",   "lblipGerund",    "lblinceGerund",     "lblMedenGerund",
        "lblMezdenGerund", "lblDikceGerund", "lblMektenseGerund", "lblMeksizinGerund",
        "lblKenGerund",    "lblMekleGerund", "lblEsiyeGerund"};
    constexpr std::array<const char *, 4> Columns{"txtSheetPositive", "txtSheetNegative",
                                                  "txtSheetQuestion", "txtSheetNegativeQuestion"};
    for (std::size_t i = 0; i < Tenses.size(); ++i)
        T.Tenses[i] = Text(Tenses[i]);
    for (std::size_t i = 0; i < Modifiers.size(); ++i)
        T.Modifiers[i] = Text(Modifiers[i]);
    for (std::size_t i = 0; i < Participles.size(); ++i)
        T.Participles[i] = Text(Participles[i]);
    for (std::size_t i = 0; i < Gerunds.size(); ++i)
        T.Gerunds[i] = Text(Gerunds[i]);
    for (std::size_t i = 0; i < Columns.size(); ++i)
        T.Columns[i] = Text(Columns[i]);
    T.VerbalNounForm = Text("lblMeVerbalNoun");
    T.Participle = Text("shtParticiple");
    T.VerbalNoun = Text("shtVerbalNoun");
    T.Gerund = Text("shtGerund");
    T.Passive = Text("cbaPassive");
    T.Abilitative = Text("cbaAbilitative");
    return T;
}

TSheet BuildSheet(const TSheetInput &Input, const TSheetTexts &Texts) {
    TSheet Sheet;
    const std::string &Verb = Input.Verb;
    const TVerbUse *Use = TVerbUses::BuiltIn().Find(Verb);
    const TLanguageData *Language = Input.Language;

    Sheet.Infinitive = Util::AnsiToUtf8(Infinitive(Verb));
    std::string Markup = InfinitiveMarkup(Verb);
    std::erase(Markup, '-');
    // Dashes are removed and underscores become blanks before the text is converted to UTF-8.
    Sheet.InfinitiveMarkup = Util::AnsiToUtf8(Shown(std::move(Markup)));
    if (Language) {
        // The verb's translation is read from the sentences of the empty request for person 0 and
        // left out when it is not translated.
        const TSentences Sentences = Language->Sentences(Verb, {}, 0);
        if (!Sentences.NotTranslated)
            Sheet.Translation = Joined(SentenceTexts(Sentences.Text, Language->CodeTable()));
    }

    // Part p is passive from 2 on and abilitative when odd: 0 plain, 1 abilitative, 2 passive, 3
    // both. These flags agree with SheetPart only if it numbers the parts the same way.
    for (std::size_t p = 0; p < Sheet.Parts.size(); ++p) {
        Sheet.Parts[p].Passive = p >= 2;
        Sheet.Parts[p].Abilitative = p % 2 == 1;
    }
    for (const bool Passive : {false, true})
        for (const bool Abilitative : {false, true})
            Sheet.Parts[SheetPart(Passive, Abilitative)].Title =
                PartTitle(Passive, Abilitative, Texts);

    std::array<TPartIndex, 4> Index;
    bool NotRecommended = false;
    TCellUse Unused = TCellUse::Form;
    TTurkish::ForEachForm([&](const TConjugationRequest &R, std::uint8_t Person) {
        const bool Persons = TTurkish::TakesPersons(R);
        // Forms with persons keep only the persons 1 to 6.
        if (Persons && (Person < 1 || Person > 6))
            return; // the walk's first step of a participle before its persons
        const std::size_t P = SheetPart(R.Passive != 0, R.Voice >= Voice::Abilitative);
        TSheetCell &Cell = CellAt(Sheet.Parts[P], Index[P], SlotOf(R, Person, Texts), Texts);
        // A form without persons has its sentences under person 0, as in the table.
        const std::uint8_t SentencePerson = Persons ? Person : 0;
        TCell Engine = BuildCell({Verb, Use, R, Person, SentencePerson, {}, false, Language});
        std::string Form = Engine.Form;
        T_Language::PlainForm(Form);
        T_Language::RemoveDashes(Form);
        Cell.Gloss = Util::AnsiToUtf8(TTurkish::Gloss(R));
        Cell.Person = Persons ? TTurkish::PersonGloss(Person) : "";
        Cell.Form = Util::AnsiToUtf8(Shown(std::move(Form)));
        Cell.Use = Engine.Use;
        // A cell whose form is not used gets a dash with note 3 and no syllables or sentences.
        // Unused keeps the last such use for the footnotes.
        if (Engine.Use != TCellUse::Form) {
            Unused = Engine.Use;
            Cell.Markup =
                std::string{Markup::NoForm} + "\u2013" + Markup::EndOfForm + ' ' + Markup::Note3;
            return;
        }
        // Dashes come out of the markup text, while Form was already made plain for the cell's
        // Form.
        std::erase(Engine.Form, '-');
        if (Input.Syllables)
            Cell.Syllables = CellSyllables(Verb, Use, R, Person);
        Cell.Markup = Util::AnsiToUtf8(Shown(std::move(Engine.Form)));
        // One marked cell is enough to add the not-recommended footnote.
        NotRecommended |= Cell.Markup.find(Markup::NotRecommended) != std::string::npos;
        if (Language) {
            Sheet.NotTranslated |= Engine.Sentences.NotTranslated;
            Cell.Sentences = SentenceTexts(Engine.Sentences.Text, Language->CodeTable());
        }
    });
    // Pruning and ordering wait until the walk ends, because CellAt relies on the grid positions
    // the index recorded.
    for (TSheetPart &Part : Sheet.Parts)
        Finish(Part);
    Sheet.Notes = Footnotes(Verb, Sheet.NotTranslated, NotRecommended, Unused, Texts.Table);
    return Sheet;
}

// Visits parts, grids, rows and columns in order, skipping cells whose Form is empty.
void ForEachSheetCell(const TSheet &Sheet,
                      const std::function<void(const TSheetPart &, const TSheetGrid &,
                                               const TSheetRow &, std::size_t Column)> &Visit) {
    for (const TSheetPart &Part : Sheet.Parts)
        for (const TSheetGrid &Grid : Part.Grids)
            for (const TSheetRow &Row : Grid.Rows)
                for (std::size_t c = 0; c < Row.Cells.size(); ++c)
                    if (!Row.Cells[c].Form.empty())
                        Visit(Part, Grid, Row, c);
}

std::string FeaturesInWords(const TConjugationRequest &Request, std::uint8_t Person,
                            const TSheetTexts &Texts) {
    const TSlot Slot = SlotOf(Request, Person, Texts);
    const std::string Part = PartTitle(Request.Passive, Request.Voice >= Voice::Abilitative, Texts);
    // For a passive negative form this gives the part title, the grid title, the column label and
    // the row label, joined by " · ". The part title is left out for the plain active part.
    return (Part.empty() ? "" : Part + " · ") + Slot.Title + " · " + Texts.Columns.at(Slot.Column) +
           " · " + Slot.RowLabel;
}

// Names only the tense, participle, verbal noun or gerund, without modifier, person, column or
// part.
std::string FormInWords(const TConjugationRequest &R, const TSheetTexts &Texts) {
    switch (R.Category) {
    case Category::Finite:
        return Texts.Tenses.at(R.Tense);
    case Category::Participle:
        return Texts.Participles.at(R.ParticipleKind);
    case Category::VerbalNoun:
        return Texts.VerbalNounForm;
    default: {
        std::string Words =
            std::string(GerundSuffixes.at(R.GerundKind)) + ": " + Texts.Gerunds.at(R.GerundKind);
        if (TTurkish::GerundTakesTenses(R.GerundKind))
            Words += " · " + Texts.Tenses.at(R.Tense);
        return Words;
    }
    }
}

} // namespace Present
