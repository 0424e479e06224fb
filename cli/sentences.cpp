#include "cli/sentences.h"

#include "cli/codepage.h"
#include "cli/texts.h"
#include "engine/turkish.h"

#include <algorithm>
#include <string_view>

namespace Cli {

namespace {

// The "|"-separated sentences, each with "_" shown as a blank, as the window shows them.
std::vector<std::string> Split(const std::string &Sentences) {
    std::vector<std::string> Parts;
    std::size_t Start = 0;
    while (Start < Sentences.size()) {
        const std::size_t Bar = std::min(Sentences.find('|', Start), Sentences.size());
        std::string Part = Sentences.substr(Start, Bar - Start);
        std::replace(Part.begin(), Part.end(), '_', ' ');
        Parts.push_back(std::move(Part));
        Start = Bar + 1;
    }
    return Parts;
}

} // namespace

std::vector<std::string> SentenceLines(const Present::TSentences &Sentences, TStyle Style,
                                       const Util::CodeTable &Table) {
    std::vector<std::string> Lines;
    for (const std::string &Sentence : Split(Sentences.Text))
        Lines.push_back("  " + RenderMarkup(Markup::Example + Sentence, Style, Table));
    return Lines;
}

std::string SentenceField(const Present::TSentences &Sentences, const Util::CodeTable &Table) {
    if (Sentences.NotTranslated)
        return {};
    std::string Field;
    for (const std::string &Sentence : Split(Sentences.Text)) {
        // A tab or line break would split the row of a table.
        std::string Shown = AnsiToUtf8(Sentence, Table);
        std::replace_if(
            Shown.begin(), Shown.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
            ' ');
        Field += (Field.empty() ? "" : " / ") + Shown;
    }
    return Field;
}

std::string NotTranslatedNote(const std::string &Verb, TStyle Style) {
    std::string Shown = Verb;
    std::replace(Shown.begin(), Shown.end(), '_', ' ');
    if (!Shown.ends_with("mek") && !Shown.ends_with("mak"))
        Shown += std::string("m") + TTurkish::HarmonyVowel2(Shown) + 'k';
    return RenderMarkup(std::string(1, Markup::Note1), Style) + ") \"" + AnsiToUtf8(Shown) + "\" " +
           AnsiToUtf8(WindowText("txtNotTranslated")) + ". " +
           AnsiToUtf8(WindowText("txtUseToWrite")) + ".";
}

} // namespace Cli
