#pragma once
// Which verbs the drills ask: the most useful verbs for a learner, most useful first, as the
// program carries them, and a list the learner types.

#include <string>
#include <string_view>
#include <vector>

namespace Present {

// The most useful verbs as the program carries them, most useful first: dictionary stems,
// code page 1254, "_" between words. Throws std::runtime_error when the list is missing.
const std::vector<std::string> &UsefulVerbs();

// The stems of a useful-verbs text: one infinitive a line (code page 1254, blanks between
// words), blank lines and lines starting with ";" left out.
std::vector<std::string> UsefulVerbStems(std::string_view Text);

struct TTypedVerbs {
    std::vector<std::string> Stems;   // dictionary stems, each once, in the order typed
    std::vector<std::string> Unknown; // words that are no verb of the dictionary, lower-cased
};

// The verbs of a typed list (code page 1254): entries between commas, semicolons or line
// ends; an entry that is not a verb as a whole ("yardım etmek") is taken word by word.
// A word may be a stem or an infinitive, with Turkish letters or their ASCII look-alikes
// (gormek: görmek). All is the dictionary's stems.
TTypedVerbs TypedVerbs(std::string_view Text, const std::vector<std::string> &All);

} // namespace Present
