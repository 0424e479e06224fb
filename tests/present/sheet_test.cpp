/*
 * Tests the conjugation sheet of one verb: its grids in each part, with rows by person and columns
 * by polarity and question, the masking of impersonal passive cells, the header and footnotes, and
 * the CSV, Anki and HTML exports. Texts maps every key to itself, so a heading or footnote shows
 * which key produced it. Gelmek builds the sheet of "gel" with the English built-in data once, and
 * every test reads that same sheet. Grid and Cell find a grid by title and a cell by row label and
 * column, and return null when nothing matches so that a test can assert before dereferencing.
 */
#include "present/sheet.h"
#include "present/sheetformats.h"

#include "engine/request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

using Present::SheetPart;
using Present::TCellUse;
using Present::TSheet;

// Each text is its key, so that a test sees which key a heading comes from.
const Present::TSheetTexts &Texts() {
    // A function-local static: the texts are built on the first call and shared by all later ones.
    static const Present::TSheetTexts T =
        Present::SheetTexts([](std::string_view Key) { return std::string(Key); });
    return T;
}

const Present::TLanguageData &English() {
    static const Present::TLanguageData Data = Present::TLanguageData::BuiltIn(0);
    return Data;
}

const TSheet &Gelmek() {
    // Built once on first use; the tests only read it, so their order does not matter.
    static const TSheet Sheet = Present::BuildSheet({"gel", &English()}, Texts());
    return Sheet;
}

// Parts is indexed with at(), so a part out of range throws; only a title that matches no grid
// yields nullptr.
const Present::TSheetGrid *Grid(const TSheet &Sheet, std::size_t Part, const std::string &Title) {
    for (const Present::TSheetGrid &G : Sheet.Parts.at(Part).Grids)
        if (G.Title == Title)
            return &G;
    return nullptr;
}

const Present::TSheetCell *Cell(const TSheet &Sheet, std::size_t Part, const std::string &Title,
                                const std::string &Row, std::size_t Column) {
    const Present::TSheetGrid *G = Grid(Sheet, Part, Title);
    if (!G)
        return nullptr;
    // The first row with the label wins; Cells.at throws if the column lies beyond the row.
    for (const Present::TSheetRow &R : G->Rows)
        if (R.Label == Row)
            return &R.Cells.at(Column);
    return nullptr;
}

TEST(Sheet, GridsHoldThePersonsByPolarityAndQuestion) {
    struct TCase {
        std::size_t Part;
        const char *Grid;
        const char *Row;
        std::size_t Column;
        const char *Form;
    } const Cases[] = {
        {SheetPart(false, false), "lblPresent", "ben", 0, "geliyorum"},
        {SheetPart(false, false), "lblPresent", "ben", 1, "gelmiyorum"},
        {SheetPart(false, false), "lblPresent", "ben", 2, "geliyor muyum?"},
        {SheetPart(false, false), "lblPresent", "onlar", 3, "gelmiyorlar mı?"},
        {SheetPart(false, false), "lblPastIndefinite · lbl_Told", "sen", 0, "gelmiştin"},
        {SheetPart(false, true), "lblAorist", "ben", 0, "gelebilirim"},
        {SheetPart(false, true), "lblAorist", "ben", 1, "gelemem"},
        {SheetPart(true, false), "lblPast", "o", 0, "gelindi"},
        {SheetPart(false, false), "shtGerund", "-ince: lblinceGerund", 0, "gelince"},
        {SheetPart(false, false), "shtGerund", "-ken: lblKenGerund · lblPresent", 1, "gelmiyorken"},
        {SheetPart(false, false), "shtParticiple", "lblDikPersonalParticiple · biz", 0,
         "geldiğimiz"},
        {SheetPart(false, false), "shtVerbalNoun", "lblInfinitive", 1, "gelmemek"},
    };
    // The columns are positive, negative, positive question and negative question, as the "ben"
    // cases 0 to 3 show; SheetPart picks the passive and abilitative part.
    for (const TCase &c : Cases) {
        SCOPED_TRACE(std::string(c.Grid) + " " + c.Row + " " + c.Form);
        const Present::TSheetCell *Found = Cell(Gelmek(), c.Part, c.Grid, c.Row, c.Column);
        ASSERT_NE(Found, nullptr);
        EXPECT_EQ(Found->Form, c.Form);
    }
}

TEST(Sheet, TensesComeBeforeTheNonFiniteFormsAndEmptyRowsAreLeftOut) {
    // The tenses come first and the last three grids are non-finite: the verbal noun third from
    // the end and the gerund last.
    const auto &Grids = Gelmek().Parts[0].Grids;
    ASSERT_GE(Grids.size(), 4u);
    EXPECT_EQ(Grids.front().Title, "lblPast");
    EXPECT_EQ(Grids[Grids.size() - 3].Title, "shtVerbalNoun");
    EXPECT_EQ(Grids.back().Title, "shtGerund");
    // The imperative has no first persons.
    const Present::TSheetGrid *Imperative = Grid(Gelmek(), 0, "lblImperative");
    ASSERT_NE(Imperative, nullptr);
    EXPECT_EQ(Imperative->Rows.front().Label, "sen");
    // Four rows starting at "sen" show that the first persons of the imperative are left out
    // rather than kept empty.
    EXPECT_EQ(Imperative->Rows.size(), 4u);
}

TEST(Sheet, ImpersonalPassiveIsMaskedAsInTheTable) {
    const Present::TSheetCell *Ben = Cell(Gelmek(), SheetPart(true, false), "lblPast", "ben", 0);
    ASSERT_NE(Ben, nullptr);
    // A masked cell keeps its form and gains the Note3 mark in its markup, but gets no sentences;
    // the third person of the same grid is an ordinary form with sentences.
    EXPECT_EQ(Ben->Use, TCellUse::Impersonal);
    EXPECT_EQ(Ben->Form, "gelindim"); // still listed for the exports that name the use
    EXPECT_NE(Ben->Markup.find(Markup::Note3), std::string::npos);
    EXPECT_TRUE(Ben->Sentences.empty());
    const Present::TSheetCell *O = Cell(Gelmek(), SheetPart(true, false), "lblPast", "o", 0);
    ASSERT_NE(O, nullptr);
    EXPECT_EQ(O->Use, TCellUse::Form);
    EXPECT_FALSE(O->Sentences.empty());
    const auto &Notes = Gelmek().Notes;
    EXPECT_TRUE(std::any_of(Notes.begin(), Notes.end(), [](const Present::TFootnote &N) {
        // Because Texts returns the key itself, the footnote text is the key followed by a period.
        return N.Mark == Markup::Note3 && N.Text == "txtImpersonalPassive.";
    }));
}

TEST(Sheet, HeaderHasTheInfinitiveAndItsTranslation) {
    EXPECT_EQ(Gelmek().Infinitive, "gelmek");
    EXPECT_EQ(Gelmek().Translation, "to come");
    // Without language data the forms are still built, but there is no translation and no cell has
    // sentences.
    const TSheet Bare = Present::BuildSheet({"gel", nullptr}, Texts());
    EXPECT_EQ(Bare.Translation, "");
    const Present::TSheetCell *Ben = Cell(Bare, 0, "lblPresent", "ben", 0);
    ASSERT_NE(Ben, nullptr);
    EXPECT_TRUE(Ben->Sentences.empty());
}

TEST(Sheet, VerbNotInTheDictionaryHasNoTranslationAndFootnoteOne) {
    // A stem missing from the dictionary marks the sheet as untranslated, and the first footnote
    // carries Note1.
    const TSheet Sheet = Present::BuildSheet({"zıplat", &English()}, Texts());
    EXPECT_TRUE(Sheet.NotTranslated);
    EXPECT_EQ(Sheet.Translation, "");
    EXPECT_EQ(Sheet.Notes.front().Mark, Markup::Note1);
    // The exports leave the model verb's sentences out.
    EXPECT_EQ(Present::SheetCsv(Sheet).find("writ"), std::string::npos);
}

// A sheet of one grid whose texts need escaping in every format.
TSheet Awkward() {
    // Each field tests one kind of escaping: "<" in the infinitive, a comma and quotes in the
    // title, "&" in the row label, a tab and quotes in the sentences, and a markup code inside the
    // form.
    TSheet Sheet;
    Sheet.Infinitive = "a<b";
    Present::TSheetGrid Grid{"Tense, \"quoted\"", {"pos", "neg"}, {}};
    Present::TSheetCell Shown{
        "Pres", "sg1", "form", "fo\x15rm", TCellUse::Form, {"He said \"come, now\"", "x\ty"}, {}};
    Present::TSheetCell Masked{"Neg+Pres", "sg1", "masked", "m", TCellUse::Impersonal, {}, {}};
    Grid.Rows.push_back({"ben & sen", {Shown, Masked}});
    Sheet.Parts[0].Grids.push_back(Grid);
    return Sheet;
}

TEST(SheetCsv, QuotesFieldsWithSeparatorsAndListsMaskedCellsWithTheirUse) {
    // The header comes first, then one line per cell in CRLF. A field with a comma or quote is
    // quoted, with its quotes doubled, and the sentences are joined by " / ". The use column is
    // empty for a shown form and says "impersonal" for a masked one.
    EXPECT_EQ(Present::SheetCsv(Awkward()),
              "gloss,person,form,use,sentence\r\n"
              "Pres,sg1,form,,\"He said \"\"come, now\"\" / x\ty\"\r\n"
              "Neg+Pres,sg1,masked,impersonal,\r\n");
}

TEST(SheetAnki, HeaderLinesThenOneNoteALineWithTwoEscapedFields) {
    const std::string Anki = Present::SheetAnki(Awkward());
    // Only the shown cell becomes a note; the masked one has none. The front joins the bold
    // infinitive, the grid title, the column heading and the row label with " · ", all
    // HTML-escaped. The back turns the markup code into a coloured span, and the tab in a sentence
    // becomes a blank so that it cannot split the note.
    EXPECT_EQ(Anki, "#separator:tab\n#html:true\n#columns:Front\tBack\n"
                    "<b>a&lt;b</b><br>Tense, &quot;quoted&quot; · pos · ben &amp; sen\t"
                    "fo<span style=\"color:#007d00\">rm</span>"
                    "<br><i>He said &quot;come, now&quot; / x y</i>\n");
}

TEST(SheetAnki, EveryNoteOfAWholeSheetHasTwoFields) {
    // Header lines begin with "#"; every other line is one note and must hold exactly one tab and
    // no CR.
    std::istringstream In(Present::SheetAnki(Gelmek()));
    std::size_t Notes = 0;
    for (std::string Line; std::getline(In, Line);) {
        if (Line.starts_with('#'))
            continue;
        ++Notes;
        ASSERT_EQ(std::count(Line.begin(), Line.end(), '\t'), 1) << Line;
        ASSERT_EQ(Line.find('\r'), std::string::npos);
    }
    EXPECT_GT(Notes, 1000u);
}

TEST(SheetHtml, ColoursTheMorphemesAndLeavesOutPartsNotChosen) {
    Present::TSheetHtmlOptions Options;
    // Only the first part is chosen, so the abilitative forms and their "cbaAbilitative" heading
    // must be absent.
    Options.Parts = {true, false, false, false};
    const std::string Html = Present::SheetHtml(Gelmek(), Options);
    // The tense suffix and the person suffix each get a colour span of their own.
    EXPECT_NE(Html.find("gel<span style=\"color:#007d00\">iyor</span>"
                        "<span style=\"color:#d90000\">um</span>"),
              std::string::npos);
    EXPECT_NE(Html.find("to come"), std::string::npos);
    EXPECT_EQ(Html.find("gelebilirim"), std::string::npos);
    EXPECT_EQ(Html.find("cbaAbilitative"), std::string::npos);
    // With Sentences off, the model sentences drop out of the HTML while the other options stay as
    // they were.
    Options.Sentences = false;
    EXPECT_EQ(Present::SheetHtml(Gelmek(), Options).find("I am coming"), std::string::npos);
}

} // namespace

namespace {

TEST(Sheet, FeaturesInWordsNameACellAsTheSheetLabelsIt) {
    const struct {
        TConjugationRequest Request;
        std::uint8_t Person;
        const char *Words;
    } Cases[] = {
        {{0, 0, Voice::Negative, 1, Category::Finite, Tense::Future, 0, 0, 0},
         4,
         "lblFuture · txtSheetNegativeQuestion · biz"},
        {{0, 1, Voice::Abilitative, 0, Category::Finite, Tense::Past, Modifier::Told, 0, 0},
         1,
         "cbaPassive · cbaAbilitative · lblPast · lbl_Told · txtSheetPositive · ben"},
        {{0, 0, Voice::Impotential, 0, Category::Gerund, 0, 0, 0, Gerund::Ince},
         0,
         "cbaAbilitative · shtGerund · txtSheetNegative · -ince: lblinceGerund"},
    };
    // The words run in a fixed order: passive, abilitative, form, modifier, polarity with
    // question, person, joined by " · ". The Impotential voice yields both the abilitative label
    // and the negative, and a gerund with person 0 ends with its kind in place of a person.
    for (const auto &c : Cases)
        EXPECT_EQ(Present::FeaturesInWords(c.Request, c.Person, Texts()), c.Words);
}

} // namespace
