/*
 * Writes a built sheet out as an HTML page, as CSV and as a tab-separated flashcard file. The HTML
 * runs from SheetHtml through GridHtml and CellHtml down to MarkupHtml, which walks a markup text
 * with Markup::ForEachPart, escaping its text and turning its codes into colour spans and
 * superscript note numbers. CSV and flashcards both walk the sheet with ForEachSheetCell, so they
 * see only cells with a form, in part, grid and row order. Sentences leaves out the model
 * sentences when NotTranslated marks them as the model verb's.
 */
#include "present/sheetformats.h"

#include "engine/markup_tags.h"
#include "engine/request.h"
#include "present/pronunciation.h"
#include "util/palette.h"

#include <cstdio>

namespace Present {

namespace {

// Besides the four HTML-special characters, tab, CR and LF become a blank, so an escaped field
// never breaks a CSV line or a tab-separated flashcard note.
std::string Escaped(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (const char c : Text) {
        switch (c) {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        case '\t':
        case '\n':
        case '\r':
            Out += ' ';
            break;
        default:
            Out += c;
        }
    }
    return Out;
}

// Eight bytes hold "#", six hex digits and the terminator: {255, 128, 0} gives "#ff8000".
std::string Hex(Util::TRgb c) {
    char Buf[8];
    std::snprintf(Buf, sizeof Buf, "#%02x%02x%02x", c.Red, c.Green, c.Blue);
    return Buf;
}

// One markup text as HTML: each morpheme class in its colour, footnote marks raised.
std::string MarkupHtml(std::string_view Markup) {
    std::string Out;
    // Open records whether a colour span is open, so that a new colour or EndOfForm closes the old
    // one first and spans never nest; the Close after the walk ends one still open at the end.
    bool Open = false;
    auto Close = [&] {
        if (Open)
            Out += "</span>";
        Open = false;
    };
    Markup::ForEachPart(
        Markup, [&](std::string_view Text) { Out += Escaped(Text); },
        [&](char c) {
            // NoteNumber gives 0 for a code that is no footnote mark, which moves on to the other
            // tests; a code matching none of them is dropped.
            if (const int Note = Markup::NoteNumber(c)) {
                Out += "<sup>" + std::to_string(Note) + "</sup>";
            } else if (c == Markup::EndOfForm) {
                Close();
            } else if (Markup::IsColourCode(c)) {
                Close();
                Out += "<span style=\"color:" + Hex(Util::ClassColour(c)) + "\">";
                Open = true;
            }
        });
    Close();
    return Out;
}

std::string CellHtml(const TSheetCell &Cell, const TSheetHtmlOptions &Options) {
    std::string Out = MarkupHtml(Cell.Markup);
    // The speaker link and the syllables need syllables, which a masked cell lacks, so a masked
    // cell gets neither.
    if (Options.Speakers && !Cell.Syllables.empty())
        Out += " <a href=\"" + SpeakerHref(Cell.Form) + "\"><img src=\"" +
               std::string(SpeakerImage) + "\"></a>";
    if (Options.Syllables && !Cell.Syllables.empty())
        Out += "<br><small>" + SyllableHtml(Cell.Syllables) + "</small>";
    if (!Options.Sentences)
        return Out;
    // The colour is worked out once, and every sentence is drawn in the colour of the Example
    // class.
    const std::string Colour = Hex(Util::ClassColour(Markup::Example));
    for (const std::string &Sentence : Cell.Sentences)
        Out += "<br><small><i style=\"color:" + Colour + "\">" + Escaped(Sentence) + "</i></small>";
    return Out;
}

std::string GridHtml(const TSheetGrid &Grid, const TSheetHtmlOptions &Options) {
    // The empty first header cell stands above the row labels.
    std::string Out = "<h3>" + Escaped(Grid.Title) + "</h3>\n" +
                      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"98%\">"
                      "<tr><th></th>";
    for (const std::string &Column : Grid.Columns)
        Out += "<th>" + Escaped(Column) + "</th>";
    Out += "</tr>\n";
    for (const TSheetRow &Row : Grid.Rows) {
        Out += "<tr><th align=\"left\">" + Escaped(Row.Label) + "</th>";
        for (const TSheetCell &Cell : Row.Cells)
            Out += "<td>" + CellHtml(Cell, Options) + "</td>";
        Out += "</tr>\n";
    }
    return Out + "</table>\n";
}

// A CSV field, quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string &Text) {
    // Only a field with a comma, quote or line break is quoted, and its quotes are doubled: say
    // "hi" becomes "say ""hi""".
    if (Text.find_first_of(",\"\r\n") == std::string::npos)
        return Text;
    std::string Out = "\"";
    for (const char c : Text)
        Out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return Out + '"';
}

std::string Sentences(const TSheet &Sheet, const TSheetCell &Cell, const char *Separator) {
    // When NotTranslated is set, the sentences are the model verb's, so CSV and flashcards get an
    // empty field instead.
    if (Sheet.NotTranslated)
        return {};
    std::string Out;
    for (const std::string &Sentence : Cell.Sentences)
        Out += (Out.empty() ? "" : Separator) + Sentence;
    return Out;
}

} // namespace

std::string SpeakerHref(std::string_view Form) {
    // Letters, digits and the unreserved marks stay; every other byte is written %XX.
    std::string Out = "say:";
    for (const char c : Form) {
        // The byte is compared unsigned, so every byte of a multi-byte UTF-8 letter is encoded:
        // "ç" (C3 A7) becomes "%C3%A7", and a blank becomes "%20".
        const auto b = static_cast<unsigned char>(c);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            Out += c;
        } else {
            char Buf[4];
            std::snprintf(Buf, sizeof Buf, "%%%02X", b);
            Out += Buf;
        }
    }
    return Out;
}

std::string SheetHtml(const TSheet &Sheet, const TSheetHtmlOptions &Options) {
    std::string Out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
                      Escaped(Sheet.Infinitive) + "</title></head>\n<body>\n<h1>" +
                      MarkupHtml(Sheet.InfinitiveMarkup) + "</h1>\n";
    if (!Sheet.Translation.empty())
        Out += "<p><i>" + Escaped(Sheet.Translation) + "</i></p>\n";
    for (std::size_t p = 0; p < Sheet.Parts.size(); ++p) {
        const TSheetPart &Part = Sheet.Parts[p];
        // Options.Parts is indexed as SheetPart numbers the parts. A part that is switched off, or
        // has no grids, writes nothing, not even its heading.
        if (!Options.Parts[p] || Part.Grids.empty())
            continue;
        // The plain part has an empty title and so gets no heading.
        if (!Part.Title.empty())
            Out += "<h2>" + Escaped(Part.Title) + "</h2>\n";
        for (const TSheetGrid &Grid : Part.Grids)
            Out += GridHtml(Grid, Options);
    }
    for (const TFootnote &Note : Sheet.Notes)
        Out += "<p><sup>" + std::to_string(Markup::NoteNumber(Note.Mark)) + "</sup> " +
               Escaped(Note.Text) + "</p>\n";
    return Out + "</body></html>\n";
}

std::string SheetCsv(const TSheet &Sheet) {
    // The use field is written by CellUseName without quoting; every other field goes through
    // CsvField.
    std::string Out = "gloss,person,form,use,sentence\r\n";
    ForEachSheetCell(Sheet, [&](const TSheetPart &, const TSheetGrid &, const TSheetRow &Row,
                                std::size_t Column) {
        const TSheetCell &Cell = Row.Cells[Column];
        Out += CsvField(Cell.Gloss) + ',' + CsvField(Cell.Person) + ',' + CsvField(Cell.Form) +
               ',' + CellUseName(Cell.Use) + ',' + CsvField(Sentences(Sheet, Cell, " / ")) + "\r\n";
    });
    return Out;
}

std::string CellFeatures(const TSheetPart &Part, const TSheetGrid &Grid, const TSheetRow &Row,
                         std::size_t Column) {
    // For example "Passive · Future · Negative question · biz". The plain part adds no prefix, and
    // Columns.at throws std::out_of_range for a column outside the grid.
    std::string Text = Part.Title.empty() ? "" : Part.Title + " · ";
    return Text + Grid.Title + " · " + Grid.Columns.at(Column) + " · " + Row.Label;
}

std::string SheetAnki(const TSheet &Sheet) {
    // Each note is one line of front, a tab and back. Escaped and MarkupHtml turn tabs and line
    // breaks into blanks, so no field adds a separator.
    std::string Out = "#separator:tab\n#html:true\n#columns:Front\tBack\n";
    ForEachSheetCell(Sheet, [&](const TSheetPart &Part, const TSheetGrid &Grid,
                                const TSheetRow &Row, std::size_t Column) {
        const TSheetCell &Cell = Row.Cells[Column];
        if (Cell.Use != TCellUse::Form)
            return; // a form Turkish does not use is nothing to learn
        Out += "<b>" + Escaped(Sheet.Infinitive) + "</b><br>" +
               Escaped(CellFeatures(Part, Grid, Row, Column)) + '\t' + MarkupHtml(Cell.Markup);
        if (const std::string Text = Sentences(Sheet, Cell, " / "); !Text.empty())
            Out += "<br><i>" + Escaped(Text) + "</i>";
        Out += '\n';
    });
    return Out;
}

} // namespace Present
