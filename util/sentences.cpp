#include "util/sentences.h"

#include "engine/text.h"
#include "engine/turkish.h"
#include "util/pattern.h"
#include "util/sections.h"

#include <algorithm>

namespace Util {

namespace {

constexpr char UntranslatedMark[] = "\x0E   \x01 "; // end of form, then footnote mark 1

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

enum class Resume {
    AtNextCharacter, // the search may look into the text just inserted
    AfterInsertion,
};

void ReplaceWholeWords(std::string &text, std::string_view old, std::string_view replacement,
                       bool all, Resume resume) {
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
        if (resume == Resume::AfterInsertion)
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

} // namespace

RuleData ReadRuleData(std::string dictionaryText) {
    StripComments(dictionaryText);
    RuleData data;
    data.Rules = GetSectionLines(dictionaryText, "Rules");
    data.Substitutes = GetSectionLines(dictionaryText, "Substitute");
    data.Irregulars = GetSection(dictionaryText, "Irregular");
    data.Dictionary = GetSection(dictionaryText, "Dictionary");
    data.Themes = SplitThemes(RuleValue(data.Rules, "theme"));
    return data;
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
    const std::size_t themeCount = data.Themes.size();
    if (themeCount == 0)
        return {};
    const std::size_t tagStart = word.find('<');
    const std::string_view base = word.substr(0, tagStart);
    const std::string_view tag =
        tagStart == std::string_view::npos ? std::string_view{} : word.substr(tagStart);

    std::vector<std::string> rules(themeCount);
    for (std::size_t k = 0; k < themeCount; ++k)
        rules[k] = RuleValue(data.Rules, data.Themes[k] + std::string(tag));

    std::vector<std::string> forms(themeCount);
    forms[0] = base;

    const std::string needle = "\r\n" + std::string(base) + " ";
    if (const std::size_t found = data.Irregulars.find(needle); found != std::string::npos) {
        const std::size_t start = found + 2;
        const std::size_t end = data.Irregulars.find('\r', start);
        const std::vector<std::string> pieces = SplitThemes(
            std::string_view(data.Irregulars)
                .substr(start, end == std::string::npos ? std::string::npos : end - start));
        for (std::size_t k = 0; k < std::min(pieces.size(), themeCount); ++k)
            forms[k] = pieces[k];
    }

    for (std::size_t k = 1; k < themeCount; ++k)
        if (forms[k].empty() && !rules[k].starts_with('<'))
            forms[k] = ApplyRule(base, rules[k]);

    // "<name>pattern" works on the form already derived for another theme word, in index
    // order: a reference to a later such form sees it empty.
    for (std::size_t k = 1; k < themeCount; ++k) {
        if (!forms[k].empty() || !rules[k].starts_with('<'))
            continue;
        const std::string_view rule = rules[k];
        const std::size_t close = rule.find('>');
        const std::string_view name =
            rule.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        const std::string_view pattern =
            close == std::string_view::npos ? std::string_view{} : rule.substr(close + 1);
        const auto source = std::find(data.Themes.begin(), data.Themes.end(), name);
        const std::string sourceForm =
            source == data.Themes.end() ? std::string{} : forms[source - data.Themes.begin()];
        forms[k] = ApplyRule(sourceForm, pattern);
    }
    return forms;
}

std::vector<std::string> ExpandEntry(std::string_view entry, const RuleData &data) {
    std::string prefix;
    std::string_view s = entry;
    while (s.starts_with('{') && s.find('}') != std::string_view::npos) {
        const std::size_t close = s.find('}');
        prefix = s.substr(0, close + 1); // only the last leading {...} group stays
        s.remove_prefix(close + 1);
    }
    while (s.starts_with('(') && s.find(')') != std::string_view::npos) {
        const std::size_t close = s.find(')');
        prefix += s.substr(0, close + 1);
        s.remove_prefix(close + 1);
    }
    while (s.starts_with('_')) {
        prefix += '_';
        s.remove_prefix(1);
    }
    // Words with "(" or "{" before the inflected one stay in front of it: (to)_be_able.
    while (true) {
        const std::size_t blank = s.find('_');
        if (blank == std::string_view::npos ||
            s.substr(0, blank).find_first_of("({") == std::string_view::npos)
            break;
        prefix += s.substr(0, blank + 1);
        s.remove_prefix(blank + 1);
    }
    const std::size_t blank = s.find('_');
    const std::string_view suffix =
        blank == std::string_view::npos ? std::string_view{} : s.substr(blank);
    std::vector<std::string> forms = ExpandWord(s.substr(0, blank), data);
    for (std::string &form : forms)
        form = prefix + form + std::string(suffix);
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
    constexpr std::string_view Intermediate = "read";
    if (old.empty() || replacement.find(old) == std::string_view::npos) {
        ReplaceWholeWords(text, old, replacement, all, Resume::AtNextCharacter);
        return;
    }
    // The new text holds the old one, so a search that looks into the inserted text could
    // find it again without end. Go through "read" first (which also turns words "read"
    // already in the text into the new text), unless "read" itself holds the old text or
    // the new one holds "read": then replace in one pass that resumes after each insertion.
    if (Intermediate.find(old) != std::string_view::npos ||
        replacement.find(Intermediate) != std::string_view::npos) {
        ReplaceWholeWords(text, old, replacement, all, Resume::AfterInsertion);
        return;
    }
    ReplaceWholeWords(text, old, Intermediate, all, Resume::AtNextCharacter);
    ReplaceWholeWords(text, Intermediate, replacement, all, Resume::AtNextCharacter);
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
    if (!value)
        return {std::string(templateText) + UntranslatedMark, {}};

    const std::string features = Features(request, person);
    std::string sentences;
    std::string_view rest = *value;
    for (bool first = true; !rest.empty(); first = false) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);

        const std::vector<std::string> forms = ExpandEntry(entry, data);
        std::string sentence(templateText);
        for (std::size_t k = 0; k < data.Themes.size(); ++k)
            ReplaceWord(sentence, RuleValue(data.Rules, "default_" + data.Themes[k]), forms[k],
                        true);
        sentence = DisplayForm(sentence);
        for (const std::string &line : data.Substitutes) {
            if (!line.empty() && ConditionHolds(line, features))
                ReplaceWord(sentence, QuotedText(line, 0), QuotedText(line, 1), true);
            CollapseBlanks(sentence);
        }
        if (!first)
            sentences += '|';
        sentences += sentence;
    }
    return {sentences, *value};
}

} // namespace Util
