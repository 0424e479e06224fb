#pragma once
// Model sentences: a translation template written for the model verb "yaz" becomes the
// sentence for the typed verb, through the dictionary, the theme words' rules, irregular
// forms and substitution lines of the interface language.

#include "engine/request.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Util {

struct RuleIndex;

// The rule data of one language's dictionary file, owned by the main window.
struct RuleData {
    std::vector<std::string> Rules;       // name=value lines of [Rules]
    std::vector<std::string> Substitutes; // lines of [Substitute]
    std::string Irregulars;               // section text of [Irregular]
    std::vector<std::string> Themes;      // the words of Rules' "theme" value
    std::string Dictionary;               // section text of [Dictionary]
    // Lookup tables over Rules, Substitutes and Irregulars, so that a model sentence does
    // not scan thousands of lines. ReadRuleData builds them; code that fills or changes
    // those fields itself calls IndexRuleData afterwards. Without tables, or with tables
    // built from fields of other sizes, every call that needs them builds its own, with
    // the same results, only slower.
    std::shared_ptr<const RuleIndex> Index;
};

// The rule data of a dictionary file's text: comments stripped, then the four sections.
RuleData ReadRuleData(std::string dictionaryText);

// Builds data.Index anew from data's fields.
void IndexRuleData(RuleData &data);

// Caps on a dictionary value, far above any real one (three entries of a few dozen
// letters): BuildExamples takes a value with more entries, or with a longer entry, for a
// damaged line and treats the verb as missing from the dictionary, instead of building
// thousands of sentences.
constexpr std::size_t MaxEntriesPerValue = 16;
constexpr std::size_t MaxEntryLength = 128;

// The value of the first name=value line whose name equals name without regard to ASCII
// letter case; empty when there is none.
std::string RuleValue(const std::vector<std::string> &lines, std::string_view name);

// The theme words of a "theme" value, split at single blanks (two blanks in a row give an
// empty word; a trailing blank gives none).
std::vector<std::string> SplitThemes(std::string_view value);

// One form per theme word: irregular forms first, then the theme words' rules on the base,
// then rules that start with "<name>" on the form already derived for that theme word.
// A "<tag>" at the end of word selects the rules named theme word + tag.
std::vector<std::string> ExpandWord(std::string_view word, const RuleData &data);

// ExpandWord of the entry's word, each form with the entry's prefix and suffix kept.
std::vector<std::string> ExpandEntry(std::string_view entry, const RuleData &data);

// "_" shown as a blank; "{" and "}" deleted.
std::string DisplayForm(std::string_view text);

// Replaces whole-word occurrences of old (written in lower case; found without regard to
// ASCII case) by replacement, keeping a leading capital (also on a first letter such as
// ä or é). Without all, only the first. The search goes on after the text it inserted, so
// a replacement that holds old in any letter case (x-Write for write) is not replaced again.
// When replacement holds old as written, the words go through "read" first (so words "read"
// already in the text become replacement too), unless "read" holds old or replacement holds
// "read".
void ReplaceWord(std::string &text, std::string_view old, std::string_view replacement, bool all);

// Whether every "{feature}" group of line occurs in features and no "{~feature}" group's
// feature does; ASCII letter case is ignored on both sides.
bool ConditionHolds(std::string_view line, std::string_view features);

// The features of a form as substitution lines test them: "{Pres}{sg3}" + "{passive}".
std::string Features(const TConjugationRequest &request, std::uint8_t person);

struct Examples {
    std::string Sentences; // "|"-separated model sentences
    std::string Value;     // the dictionary value found for the verb; empty when none
};

// The model sentences of one form. A verb missing from the dictionary, or whose value
// exceeds the caps above, gives the template with the untranslated mark (0x0E, three
// blanks, 0x01, a blank) and an empty value.
Examples BuildExamples(std::string_view templateText, std::string verb,
                       const TConjugationRequest &request, std::uint8_t person,
                       const RuleData &data);

} // namespace Util
