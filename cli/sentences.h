#pragma once
// The model sentences of the language data as the tool prints them.

#include "cli/render.h"
#include "present/languagedata.h"

#include <string>
#include <vector>

namespace Cli {

// The lines under a form of the table, one per sentence, each indented by two blanks and
// rendered like the window's example lines (the untranslated mark as a superscript one).
std::vector<std::string> SentenceLines(const Present::TSentences &Sentences, TStyle Style,
                                       const Util::CodeTable &Table);

// The sentences as one UTF-8 field, joined by " / "; empty when there are none or the verb
// has no translation (the model verb's sentences would pass for its own).
std::string SentenceField(const Present::TSentences &Sentences, const Util::CodeTable &Table);

// The footnote of a verb without translation (code page 1254, "_" between words), as the
// window writes it under the table.
std::string NotTranslatedNote(const std::string &Verb, TStyle Style);

} // namespace Cli
