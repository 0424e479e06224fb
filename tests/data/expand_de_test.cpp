// The German dictionary and translations: the same Turkish keys as the English dictionary,
// every entry expanded into its forms, verbs with a changing stem, a separable particle,
// "sich" or the perfect with sein expanded right, and the sentences the program builds from
// the templates for them.

#include "english_data.h"

#include "util/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

std::string GermanDictionary()
{
    return EnglishData::ToAnsi(TextsTest::ReadSource("resources/lang/de/dictionary.txt"));
}

const Util::RuleData &GermanRules()
{
    static const Util::RuleData data = Util::ReadRuleData(GermanDictionary());
    return data;
}

const std::string &GermanTranslations()
{
    static const std::string text =
        EnglishData::ToAnsi(TextsTest::ReadSource("resources/lang/de/translations.txt"));
    return text;
}

// key=value lines of a [Dictionary] section, in file order.
std::vector<std::pair<std::string, std::string>> Lines(const std::string &section)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(section);
    for (std::string line; std::getline(in, line);) {
        // Strips a trailing carriage return, so values read from a CRLF file compare equal to what
        // LookupDictionary returns for the same key.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The key ends at the first '=', so a value may itself hold '=': "a=b=c" gives key "a" and
        // value "b=c". Lines without '=' are dropped, and duplicate keys stay in file order.
        const auto eq = line.find('=');
        if (!line.empty() && eq != std::string::npos)
            lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return lines;
}

std::string Trim(std::string text)
{
    // Trims only spaces and tabs at both ends, and an all-blank string gives an empty one. For
    // example, in "  ab \t" the first kept index is 2 and the last is 3, so substr(2, 2) gives
    // "ab".
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The form of the model verb as the export writes it: no colour codes, no dashes, nothing
// after the end of the form.
std::string PlainForm(const std::string &markup)
{
    std::string out;
    // When the markup has no end-of-form marker, find returns npos and substr keeps the whole
    // string. Colour codes and dashes are dropped before the trim.
    for (char c : markup.substr(0, markup.find(Markup::EndOfForm)))
        if (!Markup::IsColourCode(c) && c != '-')
            out += c;
    return Trim(out);
}

TEST(GermanDictionary, HasExactlyTheEnglishKeys)
{
    // Multisets, so order is ignored but a key that appears twice must appear twice in both
    // dictionaries.
    std::multiset<std::string> english, german;
    for (const auto &[key, value] : Lines(EnglishData::Rules().Dictionary))
        english.insert(key);
    for (const auto &[key, value] : Lines(GermanRules().Dictionary))
        german.insert(key);
    // Guards against an unread English file, since two empty sets would otherwise compare equal
    // and the test would pass.
    ASSERT_GT(english.size(), 2000u);
    EXPECT_EQ(german, english);
}

TEST(GermanDictionary, EveryEntryIsFoundAndExpandsIntoEveryForm)
{
    const Util::RuleData &data = GermanRules();
    for (const auto &[key, value] : Lines(data.Dictionary)) {
        SCOPED_TRACE(key + "=" + value);
        std::string found = key;
        // Comparing the looked-up text with the raw text after '=' checks that the lookup returns
        // the complete value of this key.
        const auto looked = Util::LookupDictionary(found, data.Dictionary, false);
        ASSERT_TRUE(looked.has_value());
        EXPECT_EQ(*looked, value) << "a blank inside the value cuts it off";
        std::istringstream entries(value);
        int count = 0;
        // The value is a comma-separated list of entries, and each entry is expanded on its own.
        // Every expansion must give exactly one non-empty form per theme word, in the order of
        // data.Themes.
        for (std::string entry; std::getline(entries, entry, ',');) {
            ++count;
            const auto forms = Util::ExpandEntry(entry, data);
            ASSERT_EQ(forms.size(), data.Themes.size());
            for (std::size_t k = 0; k < forms.size(); ++k)
                EXPECT_FALSE(forms[k].empty()) << data.Themes[k];
        }
        // An empty value yields no getline pieces and so a count of 0, which fails here. More than
        // three comma-separated entries fail the next check.
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 3);
    }
}

// A form of each kind the templates use, by theme word: the finite forms of a main clause
// (particle apart, marked with ° until the substitution lines have put it in place), of a
// subordinate clause (particle joined), the participle, the zu-infinitive and the perfect
// auxiliary.
TEST(GermanDictionary, TrickyVerbsExpandRight)
{
    // Only the theme words listed in forms are checked, and the other forms of the entry must only
    // be non-empty, as the test above requires.
    struct Case {
        const char *entry; // UTF-8
        std::map<std::string, std::string> forms;
    };
    const Case cases[] = {
        {"sein+", {{"M1", "bin"}, {"M2", "bist"}, {"M3", "ist"}, {"M4", "sind"}, {"M5", "seid"},
                   {"N1", "war"}, {"N4", "waren"}, {"S4", "sind"}, {"Imperativ", "sei"},
                   {"Partizip", "gewesen"}, {"Zu", "zu_sein"}, {"A1", "bin"}, {"B1", "war"},
                   {"C4", "wären"}}},
        {"haben", {{"M2", "hast"}, {"M3", "hat"}, {"N1", "hatte"}, {"N5", "hattet"},
                   {"Partizip", "gehabt"}, {"A3", "hat"}, {"C1", "hätte"}}},
        {"werden+", {{"M2", "wirst"}, {"M3", "wird"}, {"N2", "wurdest"}, {"Partizip", "geworden"},
                     {"A3", "ist"}}},
        {"gehen+", {{"M1", "gehe"}, {"N4", "gingen"}, {"Partizip", "gegangen"},
                    {"Imperativ", "geh"}, {"A1", "bin"}, {"B2", "warst"}}},
        {"fahren+", {{"M2", "fährst"}, {"M3", "fährt"}, {"M5", "fahrt"}, {"N1", "fuhr"},
                     {"Partizip", "gefahren"}, {"A4", "sind"}}},
        {"an|fangen", {{"Infinitiv", "anfangen"}, {"M1", "fange_an°"}, {"M3", "fängt_an°"},
                       {"S3", "anfängt"}, {"N1", "fing_an°"}, {"SN4", "anfingen"},
                       {"Partizip", "angefangen"}, {"Zu", "anzufangen"},
                       {"Imperativ", "fang_an°"}, {"A1", "habe"}}},
        {"verstehen", {{"M2", "verstehst"}, {"N1", "verstand"}, {"N2", "verstandest"},
                       {"Partizip", "verstanden"}, {"Zu", "zu_verstehen"}}},
        {"sich-an|ziehen", {{"M1", "ziehe_sich_an°"}, {"S1", "sich_anziehe"},
                            {"Partizip", "sich_angezogen"}, {"Zu", "sich_anzuziehen"}}},
        {"an|kommen+", {{"M3", "kommt_an°"}, {"Partizip", "angekommen"}, {"A3", "ist"}}},
        {"arbeiten", {{"M2", "arbeitest"}, {"M3", "arbeitet"}, {"N1", "arbeitete"},
                      {"Partizip", "gearbeitet"}}},
        {"sammeln", {{"M1", "sammle"}, {"M2", "sammelst"}, {"Partizip", "gesammelt"}}},
        {"öffnen", {{"M2", "öffnest"}, {"N1", "öffnete"}, {"Partizip", "geöffnet"}}},
        {"studieren", {{"Partizip", "studiert"}}},
        {"erklären", {{"Partizip", "erklärt"}, {"N4", "erklärten"}}},
        {"erklärt-werden^", {{"M2", "wirst_erklärt°"}, {"S2", "erklärt_wirst"},
                             {"Partizip", "erklärt"}, {"A1", "bin"}}},
        {"müde-werden+", {{"M1", "werde_müde°"}, {"Infinitiv", "müde_werden"},
                          {"Partizip", "müde_geworden"}}},
    };
    const Util::RuleData &data = GermanRules();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        // Entries and expected forms are written in UTF-8 and pass through the same ToAnsi
        // conversion as the dictionary, so both sides use one encoding.
        const auto forms = Util::ExpandEntry(EnglishData::ToAnsi(c.entry), data);
        ASSERT_EQ(forms.size(), data.Themes.size());
        for (const auto &[theme, form] : c.forms) {
            // The theme word is turned into its index in data.Themes. The ASSERT stops an unknown
            // theme before end() is used as an index.
            const auto at = std::find(data.Themes.begin(), data.Themes.end(), theme);
            ASSERT_NE(at, data.Themes.end()) << theme;
            EXPECT_EQ(forms[at - data.Themes.begin()], EnglishData::ToAnsi(form)) << theme;
        }
    }
}

// The template of a gloss and person, found as the main window finds it.
std::string Template(const std::string &gloss, int person)
{
    const std::string &text = GermanTranslations();
    // The first "[gloss]" in the file starts the section. It runs up to the next '['; if there is
    // none, find returns npos and substr takes the rest of the file.
    const auto start = text.find("[" + gloss + "]");
    if (start == std::string::npos)
        return {};
    const std::string section = text.substr(start, text.find('[', start + 1) - start);
    // The person key is looked up as "<person gloss>=" anywhere in the section, and the template
    // is the line that follows that key line.
    const auto line = section.find(TTurkish::PersonGloss(static_cast<std::uint8_t>(person)) + "=");
    if (line == std::string::npos)
        return {};
    // The +2 steps over the CRLF that ends the key line, so the translations file is expected to
    // use CRLF line ends.
    const auto next = section.find("\r\n", line) + 2;
    return Trim(section.substr(next, section.find("\r\n", next) - next));
}

TConjugationRequest Finite(int tense, int modifier = 0, int voice = 0, bool question = false,
                           bool passive = false)
{
    // Only these five fields are set, and every other field of the request keeps its default
    // value.
    TConjugationRequest r;
    r.Passive = passive;
    r.Voice = static_cast<std::uint8_t>(voice);
    r.Question = question;
    r.Tense = static_cast<std::uint8_t>(tense);
    r.Modifier = static_cast<std::uint8_t>(modifier);
    return r;
}

TEST(GermanSentences, RealVerbsReadRight)
{
    // Enumerators count from 1, so Past=1, PastIndef=2, Aorist=3 and so on up to Imp=9. These are
    // the tense numbers that Finite stores.
    enum { Past = 1, PastIndef, Aorist, Pres, Future, Cond, Opt, Nec, Imp };
    struct Case {
        const char *verb; // UTF-8
        TConjugationRequest request;
        int person;
        const char *sentences;
    };
    // Each expected string lists the alternative sentences separated by '|', as BuildExamples
    // returns them in Sentences.
    const Case cases[] = {
        {"yazmak", Finite(Past), 1, "Ich habe geschrieben."},
        {"gitmek", Finite(Past), 1, "Ich bin gegangen.|Ich bin gefahren.|Ich bin weggegangen."},
        {"başlamak", Finite(Pres, 0, 0, true), 2, "Fängst du gerade an?|Beginnst du gerade?"},
        {"başlamak", Finite(Aorist, 3, 1), 1, "Wenn ich nicht anfange ...|Wenn ich nicht beginne ..."},
        {"giyinmek", Finite(Aorist, 0, 1, true), 2,
         "Ziehst du dich nicht an?|Kleidest du dich nicht?"},
        {"giyinmek", Finite(Past), 4, "Wir haben uns angezogen.|Wir haben uns gekleidet."},
        {"yıkanmak", Finite(Aorist, 0, 0, false, true), 1,
         "Ich werde gewaschen.|Ich werde gewaschen."},
        {"olmak", Finite(Cond), 1, "Wenn ich wäre ...|Wenn ich werden würde ...|"
                                   "Wenn ich geschehen würde ..."},
        {"anlamak", Finite(Past, 0, 1), 3, "Er hat nicht verstanden."},
        {"yorulmak", Finite(Aorist, 0, 1), 1, "Ich werde nicht müde.|Ich ermüde nicht."},
        {"açıklanmak", Finite(Past), 3,
         "Er ist erklärt.|Er ist bekanntgegeben."},
        {"gelmek", Finite(Nec, 1), 1, "Ich hätte kommen sollen."},
        {"gelmek", Finite(Nec, 0, 1), 6, "Sie dürfen nicht kommen."},
        {"spor yapmak", Finite(Aorist, 0, 0, true), 2, "Treibst du Sport?|Trainierst du?"},
        {"sürmek", Finite(Aorist), 5, "Ihr fahrt.|Ihr dauert.|Ihr streicht."},
        {"sürmek", Finite(Aorist), 3, "Er fährt.|Er dauert.|Er streicht."},
        {"gitmek", Finite(Imp), 2, "Geh!|Fahr!|Geh weg!"},
        {"kalkmak", Finite(PastIndef), 3, "Anscheinend ist er aufgestanden.|"
                                          "Anscheinend ist er abgefahren."},
        // The lines that move "erklärt" of "erklärt werden" or "schreiben" of "schreiben
        // lassen" leave the verbs erklären and schreiben alone.
        {"açıklamak", Finite(Aorist, 0, 1), 3, "Er erklärt nicht.|Er gibt nicht bekannt."},
        {"yazmak", Finite(Aorist, 0, 1, true), 4, "Schreiben wir nicht?"},
        {"açıklanmak", Finite(Aorist, 0, 1, true), 2,
         "Wirst du nicht erklärt?|Wirst du nicht bekanntgegeben?"},
    };
    for (const Case &c : cases) {
        std::string key = EnglishData::ToAnsi(c.verb);
        // Multi-word Turkish keys use underscores in the dictionary, so "spor yapmak" is looked up
        // as "spor_yapmak".
        for (char &ch : key)
            if (ch == ' ')
                ch = '_';
        // The gloss of the request names the translations section, and PersonGloss names the line
        // inside it that Template reads.
        const std::string gloss = TTurkish::Gloss(c.request);
        SCOPED_TRACE(std::string(c.verb) + " " + gloss + " " +
                     TTurkish::PersonGloss(static_cast<std::uint8_t>(c.person)));
        const std::string sentence = Template(gloss, c.person);
        ASSERT_FALSE(sentence.empty());
        const auto examples = Util::BuildExamples(sentence, key, c.request,
                                                  static_cast<std::uint8_t>(c.person),
                                                  GermanRules());
        EXPECT_EQ(examples.Sentences, EnglishData::ToAnsi(c.sentences));
    }
}

// Every form the export writes for the model verb has its German template; the sentence
// built from every seventh of them for "yazmak" shows no mark of the templates (each
// sentence runs through every substitution line, so all of them would take seconds).
TEST(GermanTranslations, EveryFormHasASentenceWithoutMarks)
{
    const TTurkish turkish;
    TConjugationRequest r;
    std::uint8_t person = 0;
    // The request and person start from the state ResetRequest gives. The outer loop then walks
    // every request NextRequest produces.
    TTurkish::ResetRequest(r, person, false);
    int checked = 0;
    do {
        do {
            const bool persons = TTurkish::TakesPersons(r);
            // Forms that take persons are tried for persons 1 to 6, and all other forms only for
            // person 0.
            for (int p = persons ? 1 : 0; p <= (persons ? 6 : 0); ++p) {
                // A form the export writes as empty for this person needs no template and is not
                // counted.
                if (PlainForm(turkish.Conjugate("", "yaz", r, static_cast<std::uint8_t>(p), false))
                        .empty())
                    continue;
                const std::string gloss = TTurkish::Gloss(r);
                SCOPED_TRACE(gloss + " " + TTurkish::PersonGloss(static_cast<std::uint8_t>(p)));
                const std::string sentence = Template(gloss, p);
                ASSERT_FALSE(sentence.empty());
                // An '=' means the line after the person key is itself another key line, so the
                // template for this person is missing.
                EXPECT_EQ(sentence.find('='), std::string::npos);
                // checked counts every form that has a template, but only the forms counted 0, 7,
                // 14 and so on have their sentence built.
                if (checked++ % 7 != 0)
                    continue;
                const auto examples = Util::BuildExamples(
                    sentence, "yazmak", r, static_cast<std::uint8_t>(p), GermanRules());
                EXPECT_EQ(examples.Value, "schreiben");
                // None of the listed template mark characters may survive substitution, and the
                // next check forbids a double blank left by a dropped word.
                EXPECT_EQ(examples.Sentences.find_first_of("_{}|\xB0"), std::string::npos)
                    << examples.Sentences;
                EXPECT_EQ(examples.Sentences.find("  "), std::string::npos) << examples.Sentences;
                // "chr" is common to the forms of schreiben (schreibe, schrieb, geschrieben), so
                // its absence means the verb was never substituted.
                EXPECT_NE(examples.Sentences.find("chr"), std::string::npos)
                    << "no form of the model verb: " << examples.Sentences;
            }
            person = 6;
            // Passive toggles on every pass, and Voice advances only when Passive returns to 0.
            // For each request this covers Voice 0 to 3, each without and with passive, which is 8
            // passes, and the loop ends when both are back at 0.
            r.Passive ^= 1;
            if (r.Passive == 0)
                r.Voice = r.Voice == 3 ? 0 : r.Voice + 1;
        } while (r.Passive != 0 || r.Voice != 0);
    } while (TTurkish::NextRequest(r, person));
    // Guards against the loops ending early, since fewer built forms would let the checks pass on
    // too little.
    EXPECT_GT(checked, 4000);
}

} // namespace
