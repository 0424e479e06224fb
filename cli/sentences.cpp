#include "cli/sentences.h"

#include "present/table.h"

#include <algorithm>

namespace Cli {

std::string SentenceField(const Present::TSentences &Sentences, const Util::CodeTable &Table) {
    if (Sentences.NotTranslated)
        return {};
    std::string Field;
    for (std::string Shown : Present::SentenceTexts(Sentences.Text, Table)) {
        // A tab or line break would split the row of a table.
        std::replace_if(
            Shown.begin(), Shown.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
            ' ');
        Field += (Field.empty() ? "" : " / ") + Shown;
    }
    return Field;
}

} // namespace Cli
