#pragma once
// The model sentences of the language data as the tool prints them.

#include "present/languagedata.h"

#include <string>
#include <vector>

namespace Cli {

// The sentences as one UTF-8 field, joined by " / "; empty when there are none or the verb
// has no translation (the model verb's sentences would pass for its own).
std::string SentenceField(const Present::TSentences &Sentences, const Util::CodeTable &Table);

} // namespace Cli
