// The dictionary and model sentences of each translation language, read through the
// language-data machinery: the dictionary holds exactly the English dictionary's verbs in
// its order, every entry expands, the language's tricky verbs expand to their forms, real
// dictionary verbs give the sentences a teacher expects, and every form of the model verb
// has a template whose sentence shows no mark of the templates. What differs between the
// languages is data, in language_XX.cpp.

#include "english_data.h"
#include "language_data.h"

#include "engine/text.h"
#include "util/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace LanguageTest {

// The name of the language, not its address, in the test's output.
void PrintTo(const Language *language, std::ostream *out) {
    *out << language->name;
}

namespace {

// key=value lines of a [Dictionary] section, in file order.
std::vector<std::pair<std::string, std::string>> Lines(const std::string &section) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(section);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return lines;
}

std::vector<std::string> Keys(const std::string &section) {
    std::vector<std::string> keys;
    for (const auto &[key, value] : Lines(section))
        keys.push_back(key);
    return keys;
}

// The form of the model verb as the export writes it: no colour codes, no dashes, nothing
// after the end of the form.
std::string PlainForm(const std::string &markup) {
    std::string out;
    for (char c : markup.substr(0, markup.find(Markup::EndOfForm)))
        if (!Markup::IsColourCode(c) && c != '-')
            out += c;
    return std::string(Text::Trim(out));
}

class LanguageData : public testing::TestWithParam<const Language *> {
protected:
    const Language &L() const { return *GetParam(); }

    std::string Source(const char *file) const {
        return EnglishData::ToAnsi(
            TextsTest::ReadSource("resources/lang/" + L().code + "/" + file));
    }

    // Read once per language: the later tests of a language reuse it.
    const Util::RuleData &Rules() const {
        static std::map<std::string, Util::RuleData> read;
        auto at = read.find(L().code);
        if (at == read.end())
            at = read.emplace(L().code, Util::ReadRuleData(Source("dictionary.txt"))).first;
        return at->second;
    }

    // The template of a gloss and person, found as the main window finds it.
    std::string Template(const std::string &gloss, int person) const {
        static std::map<std::string, std::string> read;
        auto at = read.find(L().code);
        if (at == read.end())
            at = read.emplace(L().code, Source("translations.txt")).first;
        const std::string &text = at->second;
        const auto start = text.find("[" + gloss + "]");
        if (start == std::string::npos)
            return {};
        const std::string section = text.substr(start, text.find('[', start + 1) - start);
        const auto line =
            section.find(TTurkish::PersonGloss(static_cast<std::uint8_t>(person)) + "=");
        if (line == std::string::npos)
            return {};
        const auto next = section.find("\r\n", line) + 2;
        return std::string(
            Text::Trim(std::string_view(section).substr(next, section.find("\r\n", next) - next),
                       Text::IsWhiteSpace));
    }
};

TEST_P(LanguageData, DictionaryHasExactlyTheEnglishKeysInTheirOrder) {
    const auto english = Keys(EnglishData::Rules().Dictionary);
    ASSERT_GT(english.size(), 2000u);
    EXPECT_EQ(Keys(Rules().Dictionary), english);
}

TEST_P(LanguageData, EveryEntryIsFoundAndExpandsIntoEveryForm) {
    const Util::RuleData &data = Rules();
    for (const auto &[key, value] : Lines(data.Dictionary)) {
        SCOPED_TRACE(key + "=" + value);
        std::string found = key;
        const auto looked = Util::LookupDictionary(found, data.Dictionary, false);
        ASSERT_TRUE(looked.has_value());
        EXPECT_EQ(*looked, value) << "a blank inside the value cuts it off";
        std::istringstream entries(value);
        int count = 0;
        for (std::string entry; std::getline(entries, entry, ',');) {
            ++count;
            const auto forms = Util::ExpandEntry(entry, data);
            ASSERT_EQ(forms.size(), data.Themes.size());
            for (std::size_t k = 0; k < forms.size(); ++k) {
                if (L().mayStayEmpty && L().mayStayEmpty(entry, data.Themes[k]))
                    continue;
                // A word the rules cannot inflect leaves only the rest of the entry, which
                // begins with "_" (mal_comprendre would give "_comprendre").
                EXPECT_TRUE(!forms[k].empty() && forms[k][0] != '_')
                    << entry << " " << data.Themes[k] << ": " << forms[k];
            }
        }
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 3);
    }
}

TEST_P(LanguageData, TrickyVerbsExpandToTheirForms) {
    const Util::RuleData &data = Rules();
    for (const TrickyVerb &verb : L().trickyVerbs) {
        SCOPED_TRACE(verb.entry);
        const auto forms = Util::ExpandEntry(EnglishData::ToAnsi(verb.entry), data);
        ASSERT_EQ(forms.size(), data.Themes.size());
        for (const auto &[theme, form] : verb.forms) {
            const auto at = std::find(data.Themes.begin(), data.Themes.end(), theme);
            ASSERT_NE(at, data.Themes.end()) << theme;
            EXPECT_EQ(forms[at - data.Themes.begin()], EnglishData::ToAnsi(form)) << theme;
        }
    }
}

TEST_P(LanguageData, RealVerbsGiveTheirSentences) {
    for (const Sentences &c : L().sentences) {
        std::string key = EnglishData::ToAnsi(c.verb);
        std::replace(key.begin(), key.end(), ' ', '_');
        const std::string gloss = TTurkish::Gloss(c.request);
        const auto person = static_cast<std::uint8_t>(c.person);
        SCOPED_TRACE(c.verb + " " + gloss + " " + TTurkish::PersonGloss(person));
        const std::string sentence = Template(gloss, c.person);
        ASSERT_FALSE(sentence.empty());
        const auto examples = Util::BuildExamples(sentence, key, c.request, person, Rules());
        EXPECT_EQ(examples.Sentences, EnglishData::ToAnsi(c.sentences));
    }
}

// Every form the export writes for the model verb has its template; the sentence built from
// every seventh of them for "yazmak" shows no mark of the templates (each sentence runs
// through every substitution line, so all of them would take seconds).
TEST_P(LanguageData, EveryFormHasASentenceWithoutMarks) {
    const std::string marks = EnglishData::ToAnsi(L().templateMarks);
    const std::string piece = EnglishData::ToAnsi(L().modelPiece);
    const TTurkish turkish;
    TConjugationRequest r;
    std::uint8_t person = 0;
    TTurkish::ResetRequest(r, person, false);
    int checked = 0;
    do {
        do {
            const bool persons = TTurkish::TakesPersons(r);
            for (int p = persons ? 1 : 0; p <= (persons ? 6 : 0); ++p) {
                const auto pp = static_cast<std::uint8_t>(p);
                if (PlainForm(turkish.Conjugate("", "yaz", r, pp, false)).empty())
                    continue;
                const std::string gloss = TTurkish::Gloss(r);
                SCOPED_TRACE(gloss + " " + TTurkish::PersonGloss(pp));
                const std::string sentence = Template(gloss, p);
                ASSERT_FALSE(sentence.empty());
                EXPECT_EQ(sentence.find('='), std::string::npos);
                if (checked++ % 7 != 0)
                    continue;
                const auto examples = Util::BuildExamples(sentence, "yazmak", r, pp, Rules());
                EXPECT_EQ(examples.Value, EnglishData::ToAnsi(L().modelValue));
                EXPECT_EQ(examples.Sentences.find_first_of(marks), std::string::npos)
                    << examples.Sentences;
                EXPECT_EQ(examples.Sentences.find("  "), std::string::npos) << examples.Sentences;
                EXPECT_NE(examples.Sentences.find(piece), std::string::npos)
                    << "no form of the model verb: " << examples.Sentences;
            }
            person = 6;
            r.Passive ^= 1;
            if (r.Passive == 0)
                r.Voice = r.Voice == 3 ? 0 : r.Voice + 1;
        } while (r.Passive != 0 || r.Voice != 0);
    } while (TTurkish::NextRequest(r, person));
    EXPECT_GT(checked, 4000);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageData,
                         testing::Values(&German(), &French(), &Dutch(), &Swedish()),
                         [](const auto &info) { return info.param->name; });

} // namespace
} // namespace LanguageTest
