#pragma once
// The sheet of a verb written out: as an HTML page (which the window shows and prints and the
// PDF is made from), as CSV, and as a tab-separated file that flashcard programs import.

#include "present/sheet.h"

#include <array>
#include <string>
#include <string_view>

namespace Present {

struct TSheetHtmlOptions {
    std::array<bool, 4> Parts{true, true, true, true}; // by SheetPart
    bool Sentences = true;
    bool Syllables = false; // under each form its syllables, the stressed one marked
    bool Speakers = false;  // after each form a speaker link (SpeakerHref): for the window
};

// The link of a speaker that says Form (plain UTF-8): "say:" and the form, percent-encoded.
std::string SpeakerHref(std::string_view Form);
// The image the window shows as a speaker.
inline constexpr std::string_view SpeakerImage = "tubiro:speaker";

// A whole HTML page in UTF-8, in the subset of HTML that Qt's rich text renders: the
// morphemes in the window's colours, the footnote marks as superscripts.
std::string SheetHtml(const TSheet &Sheet, const TSheetHtmlOptions &Options);

// A header line and one line per cell with a form (masked cells too, with their use):
// gloss, person, form, use, sentence (the model sentences joined by " / ", empty when they
// are the model verb's). Fields are quoted where they must be; lines end with CR LF.
std::string SheetCsv(const TSheet &Sheet);

// The header lines (#separator:tab, #html:true, #columns:Front<tab>Back) and one note per
// cell the table shows: front the infinitive, what the form is in words and the person;
// back the coloured form as HTML and the model sentences. Fields are escaped HTML without
// tabs or line breaks.
std::string SheetAnki(const TSheet &Sheet);

// The features of a cell in words: the part, the grid's title, the column and the row.
std::string CellFeatures(const TSheetPart &Part, const TSheetGrid &Grid, const TSheetRow &Row,
                         std::size_t Column);

} // namespace Present
