#include "util/sentences.h"

#include "engine/text.h"
#include "engine/turkish.h"
#include "util/pattern.h"
#include "util/sections.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace Util {

namespace {

constexpr char UntranslatedMark[] = "\x0E   \x01 "; // end of form, then footnote mark 1
constexpr std::string_view Intermediate = "read";   // see ReplaceWord

char LowerAscii(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
}
// The capital of a word's first letter: ASCII, and the small letters of the Western
// European languages in the upper half of code page 1254 (ä, é, ö, å, œ ...), so that a
// sentence beginning with such a word keeps its capital (Öffnest du?, Écris !).
char UpperFirstLetter(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch >= 'a' && ch <= 'z')
        return static_cast<char>(ch - 32);
    if (b == 0x9A || b == 0x9C) // š œ
        return static_cast<char>(b - 0x10);
    if (b == 0xFF) // ÿ
        return '\x9F';
    if (b == 0xFD) // ı
        return 'I';
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) // not the division sign
        return static_cast<char>(b - 0x20);
    return ch;
}

std::string LowerAscii(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char ch) { return LowerAscii(ch); });
    return lowered;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// Letters of any language the data is written in count: ASCII letters, "_" (the blank of
// an entry) and every code from 0x80 up.
bool IsWordChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' ||
           static_cast<unsigned char>(ch) >= 0x80;
}

void ReplaceWholeWords(std::string &text, std::string_view old, std::string_view replacement,
                       bool all) {
    if (old.empty() || old == replacement)
        return;
    std::string lowered = LowerAscii(text);
    std::size_t from = 0;
    while (true) {
        const std::size_t match = lowered.find(old, from);
        if (match == std::string::npos)
            return;
        from = match + 1;
        const std::size_t end = match + old.size();
        if ((match > 0 && IsWordChar(text[match - 1])) ||
            (end < text.size() && IsWordChar(text[end])))
            continue;
        std::string inserted(replacement);
        if (!inserted.empty() && text[match] >= 'A' && text[match] <= 'Z')
            inserted[0] = UpperFirstLetter(inserted[0]);
        text.replace(match, old.size(), inserted);
        lowered.replace(match, old.size(), LowerAscii(inserted));
        if (!all)
            return;
        // Looking into the inserted text could find old there again for ever (x-Write
        // for write).
        from = match + inserted.size();
    }
}

std::string_view QuotedText(std::string_view line, int index) {
    std::size_t open = std::string_view::npos;
    std::size_t pos = 0;
    for (int quote = 0; quote <= 2 * index + 1; ++quote) {
        const std::size_t found = line.find('"', pos);
        if (found == std::string_view::npos)
            return {};
        if (quote == 2 * index)
            open = found;
        pos = found + 1;
    }
    return line.substr(open + 1, pos - 1 - open - 1);
}

void CollapseBlanks(std::string &text) {
    text.erase(
        std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
        text.end());
}

// The key under which a substitution line is indexed: the run of word characters that
// starts its old text, or its first character when that is no word character. ReplaceWord
// replaces whole words only, so where it replaces old the text has the same run there (or
// the same character).
std::string_view LeadingKey(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && IsWordChar(text[length]))
        ++length;
    return text.substr(0, std::max<std::size_t>(length, 1));
}

// LeadingKey of text, one character after it and the LeadingKey that follows: "pas pris" of
// "pas pris quelque chose"; empty when text ends before. Where ReplaceWord replaces old, the
// text has the same two keys there, so lines that share a first word are told apart by the
// second.
std::string_view TwoKeys(std::string_view text) {
    const std::size_t first = LeadingKey(text).size();
    if (text.size() <= first + 1)
        return {};
    return text.substr(0, first + 1 + LeadingKey(text.substr(first + 1)).size());
}

// The text of an irregular line up to its first blank, or the part of a word that such a
// text would equal: up to the first blank or CR LF.
std::string_view IrregularKey(std::string_view text) {
    text = text.substr(0, text.find("\r\n"));
    return text.substr(0, text.find(' '));
}

} // namespace

// The lookups that a model sentence makes over and over, as tables instead of scans.
struct RuleIndex {
    // The sizes of the fields it was built from, to notice tables gone stale.
    std::size_t RuleCount = 0;
    std::size_t SubstituteCount = 0;
    std::size_t IrregularsSize = 0;
    // The value of each name of Rules, under the name in lower case; the first line wins.
    std::unordered_map<std::string, std::string> RuleValues;
    // Where each line of Irregulars starts (at the CR LF before it), in text order, under
    // IrregularKey of the line.
    std::unordered_map<std::string, std::vector<std::size_t>> IrregularLines;
    // The old and new text of each substitution line.
    struct Substitution {
        std::string Old;
        std::string New;
        bool ViaRead; // New holds Old: ReplaceWord may change words "read" of a text without Old
    };
    std::vector<Substitution> SubstitutionTexts;
    // The indices of the substitution lines, in order, under the LeadingKey of their old
    // text, or its TwoKeys when it has them; those that go via "read" also under "read".
    std::unordered_map<std::string, std::vector<std::size_t>> Substitutions;
    std::unordered_map<std::string, std::vector<std::size_t>> SubstitutionsByTwoKeys;

    std::string_view RuleValue(std::string_view name) const {
        const auto found = RuleValues.find(LowerAscii(name));
        return found == RuleValues.end() ? std::string_view{} : std::string_view(found->second);
    }

    // The text of the first line of irregulars that starts with base and a blank, up to
    // its CR; nothing when there is none.
    std::optional<std::string_view> IrregularLine(std::string_view irregulars,
                                                  std::string_view base) const {
        const auto found = IrregularLines.find(std::string(IrregularKey(base)));
        if (found == IrregularLines.end())
            return std::nullopt;
        for (const std::size_t at : found->second) {
            const std::string_view line = irregulars.substr(std::min(at + 2, irregulars.size()));
            if (line.size() > base.size() && line.starts_with(base) && line[base.size()] == ' ')
                return line.substr(0, line.find('\r'));
        }
        return std::nullopt;
    }

    // The indices of the substitution lines from first on whose old text occurs in lowered
    // (or, for those that go via "read", "read" does), in order: the only lines that can
    // change the text.
    std::vector<std::size_t> SubstitutionsFor(std::string_view lowered, std::size_t first) const {
        const bool holdsRead = lowered.find(Intermediate) != std::string_view::npos;
        std::vector<std::size_t> lines;
        const auto collect = [&](const auto &table, std::string_view key) {
            const auto found = table.find(std::string(key));
            if (found == table.end())
                return;
            for (const std::size_t i : found->second) {
                const Substitution &line = SubstitutionTexts[i];
                if (i >= first && (lowered.find(line.Old) != std::string_view::npos ||
                                   (line.ViaRead && holdsRead)))
                    lines.push_back(i);
            }
        };
        for (std::size_t at = 0; at < lowered.size();) {
            const std::string_view rest = lowered.substr(at);
            const std::string_view key = LeadingKey(rest);
            at += key.size();
            collect(Substitutions, key);
            if (const std::string_view two = TwoKeys(rest); !two.empty())
                collect(SubstitutionsByTwoKeys, two);
        }
        std::sort(lines.begin(), lines.end());
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        return lines;
    }
};

namespace {

std::shared_ptr<const RuleIndex> BuildIndex(const RuleData &data) {
    auto index = std::make_shared<RuleIndex>();
    index->RuleCount = data.Rules.size();
    index->SubstituteCount = data.Substitutes.size();
    index->IrregularsSize = data.Irregulars.size();
    for (const std::string &line : data.Rules) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            index->RuleValues.emplace(LowerAscii(std::string_view(line).substr(0, equals)),
                                      line.substr(equals + 1));
    }
    const std::string_view irregulars = data.Irregulars;
    for (std::size_t at = irregulars.find("\r\n"); at != std::string_view::npos;
         at = irregulars.find("\r\n", at + 2))
        index->IrregularLines[std::string(IrregularKey(irregulars.substr(at + 2)))].push_back(at);
    for (std::size_t i = 0; i < data.Substitutes.size(); ++i) {
        const std::string_view old = QuotedText(data.Substitutes[i], 0);
        const std::string_view replacement = QuotedText(data.Substitutes[i], 1);
        const bool viaRead = !old.empty() && replacement.find(old) != std::string_view::npos;
        index->SubstitutionTexts.push_back({std::string(old), std::string(replacement), viaRead});
        if (old.empty())
            continue;
        if (const std::string_view two = TwoKeys(old); !two.empty())
            index->SubstitutionsByTwoKeys[std::string(two)].push_back(i);
        else
            index->Substitutions[std::string(LeadingKey(old))].push_back(i);
        if (viaRead)
            index->Substitutions[std::string(Intermediate)].push_back(i);
    }
    return index;
}

// The tables of data; built for the one call when data has none, or tables built from
// fields of other sizes.
const RuleIndex &IndexOf(const RuleData &data, std::shared_ptr<const RuleIndex> &built) {
    if (data.Index && data.Index->RuleCount == data.Rules.size() &&
        data.Index->SubstituteCount == data.Substitutes.size() &&
        data.Index->IrregularsSize == data.Irregulars.size())
        return *data.Index;
    built = BuildIndex(data);
    return *built;
}

// An entry split around the word that is inflected (see ExpandEntry).
struct EntryParts {
    std::string Prefix;
    std::string_view Word;
    std::string_view Suffix;
};

EntryParts SplitEntry(std::string_view entry) {
    EntryParts parts;
    std::string_view s = entry;
    while (s.starts_with('{') && s.find('}') != std::string_view::npos) {
        const std::size_t close = s.find('}');
        parts.Prefix = s.substr(0, close + 1); // only the last leading {...} group stays
        s.remove_prefix(close + 1);
    }
    while (s.starts_with('(') && s.find(')') != std::string_view::npos) {
        const std::size_t close = s.find(')');
        parts.Prefix += s.substr(0, close + 1);
        s.remove_prefix(close + 1);
    }
    while (s.starts_with('_')) {
        parts.Prefix += '_';
        s.remove_prefix(1);
    }
    // Words with "(" or "{" before the inflected one stay in front of it: (to)_be_able.
    while (true) {
        const std::size_t blank = s.find('_');
        if (blank == std::string_view::npos ||
            s.substr(0, blank).find_first_of("({") == std::string_view::npos)
            break;
        parts.Prefix += s.substr(0, blank + 1);
        s.remove_prefix(blank + 1);
    }
    const std::size_t blank = s.find('_');
    parts.Suffix = blank == std::string_view::npos ? std::string_view{} : s.substr(blank);
    parts.Word = s.substr(0, blank);
    return parts;
}

// The forms of one word, each derived when first asked for: a model sentence needs only
// the few whose default words occur in its template. Every form comes out as if all were
// derived in order: irregular forms first, then the rules on the base, then the rules that
// start with "<name>" in index order, where a reference to a "<"-derived form of the same
// or a later index sees it empty.
class WordForms {
public:
    WordForms(std::string_view word, const RuleData &data, const RuleIndex &index)
        : FData(data), FIndex(index), FForms(data.Themes.size()), FRules(data.Themes.size()) {
        const std::size_t tagStart = word.find('<');
        FBase = word.substr(0, tagStart);
        FTag = tagStart == std::string_view::npos ? std::string_view{} : word.substr(tagStart);
        if (const auto line = index.IrregularLine(data.Irregulars, FBase))
            FIrregular = SplitThemes(*line);
    }

    const std::string &Form(std::size_t k) {
        if (!FForms[k])
            FForms[k] = Derive(k);
        return *FForms[k];
    }

private:
    const RuleData &FData;
    const RuleIndex &FIndex;
    std::string_view FBase;
    std::string_view FTag;
    std::vector<std::string> FIrregular;
    std::vector<std::optional<std::string>> FForms;
    std::vector<std::optional<std::string_view>> FRules;

    std::string_view Rule(std::size_t k) {
        if (!FRules[k])
            FRules[k] = FIndex.RuleValue(FData.Themes[k] + std::string(FTag));
        return *FRules[k];
    }

    // The form before any rule: the irregular one, else the base for theme word 0.
    std::string_view Given(std::size_t k) const {
        if (k < FIrregular.size())
            return FIrregular[k];
        return k == 0 ? FBase : std::string_view{};
    }

    bool DerivedByReference(std::size_t k) {
        return k > 0 && Given(k).empty() && Rule(k).starts_with('<');
    }

    std::string Derive(std::size_t k) {
        if (k == 0 || !Given(k).empty())
            return std::string(Given(k));
        const std::string_view rule = Rule(k);
        if (!rule.starts_with('<'))
            return ApplyRule(FBase, rule);
        const std::size_t close = rule.find('>');
        const std::string_view name =
            rule.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        const std::string_view pattern =
            close == std::string_view::npos ? std::string_view{} : rule.substr(close + 1);
        const auto source = std::find(FData.Themes.begin(), FData.Themes.end(), name);
        if (source == FData.Themes.end())
            return ApplyRule({}, pattern);
        const auto s = static_cast<std::size_t>(source - FData.Themes.begin());
        if (DerivedByReference(s) && s >= k)
            return ApplyRule({}, pattern);
        return ApplyRule(Form(s), pattern);
    }
};

// Every substitution line in order: the replacement when its conditions hold, then runs of
// blanks reduced to one. After the first line the sentence has no such runs left, so a
// line changes it only when its old text (or, for some, "read") occurs in it: only those
// lines are looked at, found through the index, and found anew after each change.
void Substitute(std::string &sentence, std::string_view features, const RuleData &data,
                const RuleIndex &index) {
    const std::vector<std::string> &lines = data.Substitutes;
    const auto apply = [&](std::size_t i) {
        const RuleIndex::Substitution &line = index.SubstitutionTexts[i];
        if (ConditionHolds(lines[i], features))
            ReplaceWord(sentence, line.Old, line.New, true);
        CollapseBlanks(sentence);
    };
    if (lines.empty())
        return;
    apply(0);
    std::size_t next = 1;
    bool changed = true;
    while (changed) {
        changed = false;
        for (const std::size_t i : index.SubstitutionsFor(LowerAscii(sentence), next)) {
            const std::string before = sentence;
            apply(i);
            if (sentence != before) {
                next = i + 1;
                changed = true;
                break;
            }
        }
    }
}

// Whether a value's entries stay within the caps.
bool WithinCaps(std::string_view value) {
    std::size_t entries = 0;
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        if (++entries > MaxEntriesPerValue || std::min(comma, value.size()) > MaxEntryLength)
            return false;
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
    }
    return true;
}

} // namespace

RuleData ReadRuleData(std::string dictionaryText) {
    StripComments(dictionaryText);
    RuleData data;
    data.Rules = GetSectionLines(dictionaryText, "Rules");
    data.Substitutes = GetSectionLines(dictionaryText, "Substitute");
    data.Irregulars = GetSection(dictionaryText, "Irregular");
    data.Dictionary = GetSection(dictionaryText, "Dictionary");
    data.Themes = SplitThemes(RuleValue(data.Rules, "theme"));
    IndexRuleData(data);
    return data;
}

void IndexRuleData(RuleData &data) {
    data.Index = BuildIndex(data);
}

std::string RuleValue(const std::vector<std::string> &lines, std::string_view name) {
    for (const std::string &line : lines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos &&
            EqualIgnoringAsciiCase(std::string_view(line).substr(0, equals), name))
            return line.substr(equals + 1);
    }
    return {};
}

std::vector<std::string> SplitThemes(std::string_view value) {
    std::vector<std::string> words;
    while (!value.empty()) {
        const std::size_t blank = value.find(' ');
        words.emplace_back(value.substr(0, blank));
        value = blank == std::string_view::npos ? std::string_view{} : value.substr(blank + 1);
    }
    return words;
}

std::vector<std::string> ExpandWord(std::string_view word, const RuleData &data) {
    std::shared_ptr<const RuleIndex> built;
    WordForms forms(word, data, IndexOf(data, built));
    std::vector<std::string> result;
    for (std::size_t k = 0; k < data.Themes.size(); ++k)
        result.push_back(forms.Form(k));
    return result;
}

std::vector<std::string> ExpandEntry(std::string_view entry, const RuleData &data) {
    const EntryParts parts = SplitEntry(entry);
    std::vector<std::string> forms = ExpandWord(parts.Word, data);
    for (std::string &form : forms)
        form = parts.Prefix + form + std::string(parts.Suffix);
    return forms;
}

std::string DisplayForm(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (char ch : text) {
        if (ch == '{' || ch == '}')
            continue;
        shown += ch == '_' ? ' ' : ch;
    }
    return shown;
}

void ReplaceWord(std::string &text, std::string_view old, std::string_view replacement, bool all) {
    if (old.empty() || replacement.find(old) == std::string_view::npos) {
        ReplaceWholeWords(text, old, replacement, all);
        return;
    }
    // The new text holds the old one: the words go through "read", which also turns words
    // "read" already in the text into the new text; not when "read" itself holds the old
    // text or the new one holds "read".
    if (Intermediate.find(old) != std::string_view::npos ||
        replacement.find(Intermediate) != std::string_view::npos) {
        ReplaceWholeWords(text, old, replacement, all);
        return;
    }
    ReplaceWholeWords(text, old, Intermediate, all);
    ReplaceWholeWords(text, Intermediate, replacement, all);
}

bool ConditionHolds(std::string_view line, std::string_view features) {
    // Tense glosses are written with capitals (Pres, PastIndef) and data authors write them
    // either way, so both sides are compared in lower case.
    std::string condition = LowerAscii(line);
    const std::string lowered = LowerAscii(features);
    while (true) {
        const std::size_t open = condition.find('{');
        if (open == std::string::npos)
            return true;
        const std::size_t close = condition.find('}', open);
        const std::size_t length =
            close == std::string::npos ? std::string::npos : close - open + 1;
        const std::string group = condition.substr(open, length);
        if (group.size() > 1 && group[1] == '~') {
            if (lowered.find(Text::Concat("{", std::string_view(group).substr(2))) !=
                std::string::npos)
                return false;
        } else if (lowered.find(group) == std::string::npos) {
            return false;
        }
        condition.erase(open, length);
    }
}

std::string Features(const TConjugationRequest &request, std::uint8_t person) {
    std::string features = Text::Concat("{", TTurkish::TenseGloss(request.Tense), "}{",
                                        TTurkish::PersonGloss(person), "}");
    if (request.Passive != 0)
        features += "{passive}";
    return features;
}

Examples BuildExamples(std::string_view templateText, std::string verb,
                       const TConjugationRequest &request, std::uint8_t person,
                       const RuleData &data) {
    std::erase(verb, ' ');
    if (verb.ends_with("mek") || verb.ends_with("mak"))
        verb.resize(verb.size() - 3);
    const std::optional<std::string> value = LookupDictionary(verb, data.Dictionary, false);
    if (!value || !WithinCaps(*value))
        return {std::string(templateText) + UntranslatedMark, {}};

    std::shared_ptr<const RuleIndex> built;
    const RuleIndex &index = IndexOf(data, built);
    const std::string features = Features(request, person);
    std::string sentences;
    std::string_view rest = *value;
    for (bool first = true; !rest.empty(); first = false) {
        const std::size_t comma = rest.find(',');
        const EntryParts entry = SplitEntry(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);

        WordForms forms(entry.Word, data, index);
        std::string sentence(templateText);
        std::string lowered = LowerAscii(sentence);
        for (std::size_t k = 0; k < data.Themes.size(); ++k) {
            // A form is derived only when replacing its default word can change the
            // sentence: when the default word, or "read" (see ReplaceWord), occurs in it.
            const std::string_view old = index.RuleValue("default_" + data.Themes[k]);
            if (old.empty() || (lowered.find(old) == std::string::npos &&
                                lowered.find(Intermediate) == std::string::npos))
                continue;
            ReplaceWord(sentence, old, entry.Prefix + forms.Form(k) + std::string(entry.Suffix),
                        true);
            lowered = LowerAscii(sentence);
        }
        sentence = DisplayForm(sentence);
        Substitute(sentence, features, data, index);
        // A replacement at the very start keeps the blank that stood before its words
        // elsewhere: " nichts werfen" for "nicht etwas werfen".
        sentence.erase(0, sentence.find_first_not_of(' '));
        if (!first)
            sentences += '|';
        sentences += sentence;
    }
    return {sentences, *value};
}

} // namespace Util
