// The French dictionary and model sentences read through the language-data machinery: the
// dictionary holds exactly the English dictionary's verbs, every entry expands, the verbs
// whose forms change (être, avoir, aller, venir, faire, prendre, se laver) expand right, and
// real dictionary verbs give the sentences a teacher expects: elision (j'aime, je hurle),
// être in the compound tenses, reflexive pronouns by person, pas after the verb.

#include "english_data.h"

#include "util/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

std::string FrenchDictionary()
{
    // Converted with ToAnsi like the German dictionary, so dictionary text and test literals share
    // one encoding.
    return EnglishData::ToAnsi(TextsTest::ReadSource("resources/lang/fr/dictionary.txt"));
}

const Util::RuleData &French()
{
    // Function-local static: the rules are parsed once, on the first call, and then shared by
    // every test in this file.
    static const Util::RuleData data = Util::ReadRuleData(FrenchDictionary());
    return data;
}

std::vector<std::string> Split(const std::string &text, char separator)
{
    // Each piece loses a trailing '\r', so CRLF text splits cleanly. getline gives no empty piece
    // after a final separator, but it keeps empty pieces between two separators.
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator)) {
        if (!piece.empty() && piece.back() == '\r')
            piece.pop_back();
        pieces.push_back(piece);
    }
    return pieces;
}

std::vector<std::string> Keys(const std::string &dictionarySection)
{
    // Keys stay in file order, so unlike the German multiset test, the comparison below also
    // requires the same order and the same duplicates.
    std::vector<std::string> keys;
    for (const std::string &line : Split(dictionarySection, '\n'))
        if (line.find('=') != std::string::npos)
            keys.push_back(line.substr(0, line.find('=')));
    return keys;
}

TEST(FrenchDictionary, HasExactlyTheEnglishKeys)
{
    const auto french = Keys(French().Dictionary);
    EXPECT_EQ(french, Keys(EnglishData::Rules().Dictionary));
    // Guards against an unread dictionary, since two empty key lists would compare equal.
    EXPECT_GE(french.size(), 2000u);
}

TEST(FrenchDictionary, EveryLineHasOneToThreeEntriesThatExpand)
{
    const auto &data = French();
    for (const std::string &line : Split(data.Dictionary, '\n')) {
        // Only empty lines are skipped. A line without '=' would take the whole line as its key
        // and must still be found by the lookup.
        if (line.empty())
            continue;
        SCOPED_TRACE(line);
        std::string key = line.substr(0, line.find('='));
        const auto value = Util::LookupDictionary(key, data.Dictionary, false);
        ASSERT_TRUE(value.has_value());
        // The lookup must return exactly the text after the first '=' of this line.
        EXPECT_EQ(*value, line.substr(line.find('=') + 1));
        const auto entries = Split(*value, ',');
        EXPECT_GE(entries.size(), 1u);
        EXPECT_LE(entries.size(), 3u);
        for (const std::string &entry : entries) {
            const auto forms = Util::ExpandEntry(entry, data);
            ASSERT_EQ(forms.size(), data.Themes.size());
            // An adjective (content<a>) has no verb forms of its own; the theme words that
            // the templates hold (t0, t1, ...) are built around être.
            const bool adjective = entry.find("<a>") != std::string::npos;
            for (std::size_t k = 0; k < forms.size(); ++k) {
                // Adjective entries are checked only on theme words starting with 't'. Every theme
                // word is checked for all other entries.
                if (!adjective || data.Themes[k][0] == 't') {
                    // A word the rules cannot inflect leaves only the rest of the entry,
                    // which begins with "_" (mal_comprendre would give "_comprendre").
                    EXPECT_TRUE(!forms[k].empty() && forms[k][0] != '_')
                        << entry << " " << data.Themes[k] << ": " << forms[k];
                }
            }
        }
    }
}

// The core forms: infinitive, the six persons of the present, the participle, the stem of
// the future, the first person of the subjonctif and of the imparfait.
TEST(FrenchDictionary, TrickyVerbsExpandToTheirForms)
{
    struct Case {
        const char *entry;
        std::vector<std::string> forms;
    };
    const Case cases[] = {
        {"être", {"être", "suis", "es", "est", "sommes", "êtes", "sont", "été", "ser", "sois",
                  "étais"}},
        {"avoir", {"avoir", "ai", "as", "a", "avons", "avez", "ont", "eu", "aur", "aie", "avais"}},
        {"aller<ê>", {"aller", "vais", "vas", "va", "allons", "allez", "vont", "allé", "ir",
                      "aille", "allais"}},
        {"venir<ê>", {"venir", "viens", "viens", "vient", "venons", "venez", "viennent", "venu",
                      "viendr", "vienne", "venais"}},
        {"faire", {"faire", "fais", "fais", "fait", "faisons", "faites", "font", "fait", "fer",
                   "fasse", "faisais"}},
        {"prendre", {"prendre", "prends", "prends", "prend", "prenons", "prenez", "prennent",
                     "pris", "prendr", "prenne", "prenais"}},
        {"laver<se>", {"laver", "lave", "laves", "lave", "lavons", "lavez", "lavent", "lavé",
                       "laver", "lave", "lavais"}},
        {"manger", {"manger", "mange", "manges", "mange", "mangeons", "mangez", "mangent",
                    "mangé", "manger", "mange", "mangeais"}},
        {"finir", {"finir", "finis", "finis", "finit", "finissons", "finissez", "finissent",
                   "fini", "finir", "finisse", "finissais"}},
        {"vendre", {"vendre", "vends", "vends", "vend", "vendons", "vendez", "vendent", "vendu",
                    "vendr", "vende", "vendais"}},
        {"acheter", {"acheter", "achète", "achètes", "achète", "achetons", "achetez",
                     "achètent", "acheté", "achèter", "achète", "achetais"}},
        {"comprendre", {"comprendre", "comprends", "comprends", "comprend", "comprenons",
                        "comprenez", "comprennent", "compris", "comprendr", "comprenne",
                        "comprenais"}},
        {"faire_attention",
         {"faire_attention", "fais_attention", "fais_attention", "fait_attention",
          "faisons_attention", "faites_attention", "font_attention", "fait_attention",
          "fer_attention", "fasse_attention", "faisais_attention"}},
    };
    const auto &data = French();
    // Maps each theme word to its index, so the core forms can be picked by name whatever the
    // order of data.Themes.
    std::map<std::string, std::size_t> at;
    for (std::size_t k = 0; k < data.Themes.size(); ++k)
        at[data.Themes[k]] = k;
    // The order here must match the order of the expected forms in each Case: infinitive, p1 to
    // p6, participle, future stem, subjonctif and imparfait.
    const char *const core[] = {"inf", "p1", "p2", "p3", "p4", "p5", "p6", "pp", "fst", "s1",
                                "i1"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        const auto forms = Util::ExpandEntry(EnglishData::ToAnsi(c.entry), data);
        std::vector<std::string> got;
        for (const char *theme : core) {
            // The ASSERT stops before at[theme] would insert a missing theme with index 0 and read
            // the wrong form.
            ASSERT_TRUE(at.count(theme)) << theme;
            got.push_back(forms[at[theme]]);
        }
        std::vector<std::string> want;
        for (const std::string &f : c.forms)
            want.push_back(EnglishData::ToAnsi(f));
        EXPECT_EQ(got, want);
    }
}

// The template of one person of a gloss, found as the main window finds it.
std::string Template(const std::string &translations, const std::string &gloss, int person)
{
    const auto start = translations.find("[" + gloss + "]");
    if (start == std::string::npos)
        return {};
    // The section runs from "[gloss]" to the next '[' or, when there is none, to the end of the
    // text.
    const std::string section = translations.substr(start, translations.find('[', start + 1) - start);
    const auto line = section.find(TTurkish::PersonGloss(static_cast<std::uint8_t>(person)) + "=");
    if (line == std::string::npos)
        return {};
    // The template is the line after the person key, past its CRLF. Unlike the German Trim, only
    // leading spaces are removed here.
    const auto next = section.find("\r\n", line) + 2;
    std::string t = section.substr(next, section.find("\r\n", next) - next);
    t.erase(0, t.find_first_not_of(' '));
    return t;
}

TConjugationRequest Finite(int tense, int modifier = 0, int voice = 0, bool question = false,
                           bool passive = false)
{
    // Only these five fields are set, and the rest of the request keeps its defaults.
    TConjugationRequest r;
    r.Passive = passive;
    r.Voice = static_cast<std::uint8_t>(voice);
    r.Question = question;
    r.Tense = static_cast<std::uint8_t>(tense);
    r.Modifier = static_cast<std::uint8_t>(modifier);
    return r;
}

TEST(FrenchSentences, RealVerbsReadRight)
{
    // Numbered from 1 like the German list: Imp=9, Sene=10 and Mekte=11.
    enum { Past = 1, PastIndef, Aorist, Pres, Future, Cond, Opt, Nec, Imp, Sene, Mekte };
    struct Case {
        const char *verb; // UTF-8
        TConjugationRequest request;
        int person;
        const char *sentences;
    };
    const Case cases[] = {
        {"yazmak", Finite(Pres), 1, "J'écris."},
        {"gelmek", Finite(Past), 4, "Nous sommes venus.|Nous sommes arrivés."},
        {"gelmek", Finite(Past, 0, 1), 1, "Je ne suis pas venu.|Je ne suis pas arrivé."},
        {"gitmek", Finite(Future), 1, "J'irai.|Je partirai."},
        {"gitmek", Finite(Imp), 2, "Va !|Pars !"},
        {"yıkanmak", Finite(Past, 0, 0, true), 2,
         "Est-ce que tu as été lavé ?|Est-ce que tu t'es lavé ?"},
        {"yıkanmak", Finite(Imp, 0, 1), 2, "Ne sois pas lavé !|Ne te lave pas !"},
        {"giyinmek", Finite(Nec), 1, "Je dois m'habiller."},
        {"sevmek", Finite(Pres, 0, 1), 1, "Je n'aime pas."},
        {"bağırmak", Finite(Pres), 1, "Je crie.|Je hurle."},
        {"yemek", Finite(Pres, 1), 4, "Nous mangions."},
        {"yapmak", Finite(Opt), 4, "Faisons !"},
        {"dikkat etmek", Finite(Aorist, 0, 1), 3, "Il ne fait pas attention (d'habitude)."},
        {"dikkat etmek", Finite(Past, 0, 1), 6, "Ils n'ont pas fait attention."},
        {"açıklanmak", Finite(Pres), 4, "Nous sommes expliqués.|Nous sommes annoncés."},
        {"mutlu olmak", Finite(Future, 0, 1), 5, "Vous ne serez pas heureux."},
        {"oturmak", Finite(Imp), 2, "Assieds-toi !|Habite !"},
        {"almak", Finite(Past, 0, 0, false, true), 6,
         "Ils ont été pris.|Ils ont été achetés.|Ils ont été reçus."},
        {"anlamak", Finite(Mekte), 2, "Tu es en train de comprendre."},
        {"hatırlamak", Finite(Past), 3, "Il s'est rappelé.|Il s'est souvenu de."},
    };
    // The translations are read once per run of this test and passed to Template, not cached in a
    // static.
    const std::string translations =
        EnglishData::ToAnsi(TextsTest::ReadSource("resources/lang/fr/translations.txt"));
    for (const Case &c : cases) {
        const std::string gloss = TTurkish::Gloss(c.request);
        SCOPED_TRACE(std::string(c.verb) + " " + gloss + " " +
                     TTurkish::PersonGloss(static_cast<std::uint8_t>(c.person)));
        const std::string t = Template(translations, gloss, c.person);
        ASSERT_FALSE(t.empty());
        std::string key = EnglishData::ToAnsi(c.verb);
        // Multi-word keys such as "dikkat etmek" become "dikkat_etmek", matching the dictionary's
        // keys.
        std::replace(key.begin(), key.end(), ' ', '_');
        const auto examples = Util::BuildExamples(t, key, c.request,
                                                  static_cast<std::uint8_t>(c.person), French());
        // Alternatives for the verb's separate French entries appear in Sentences separated by
        // '|', as each expected string lists them.
        EXPECT_EQ(examples.Sentences, EnglishData::ToAnsi(c.sentences));
    }
}

} // namespace
