// The Dutch dictionary and model sentences read through the language-data machinery: the
// dictionary holds exactly the English dictionary's verbs, every entry expands, the verbs
// whose forms change (zijn, hebben, gaan, komen, opbellen and their kin) expand right, and
// real dictionary verbs give the sentences a teacher expects: the finite verb second and
// its particle at the end (ik bel op), zijn or hebben in the perfect, reflexive pronouns by
// person, the verb last in a subordinate clause.

#include "english_data.h"

#include "util/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

// Reads the Dutch dictionary once, through EnglishData::ToAnsi, into a function-local static, so
// every test in this file shares one parsed RuleData and only the first call pays for the read.
const Util::RuleData &Dutch()
{
    static const Util::RuleData data = Util::ReadRuleData(
        EnglishData::ToAnsi(TextsTest::ReadSource("resources/lang/nl/dictionary.txt")));
    return data;
}

// Splits on the separator with getline and drops a trailing '\r' from each piece, so CRLF text
// split on '\n' gives clean lines: "a\r\nb" becomes "a" and "b". Empty pieces inside are kept, a
// trailing separator adds no final empty piece, and empty text gives no pieces.
std::vector<std::string> Split(const std::string &text, char separator)
{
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

// Takes the text before the first '=' of each line in file order and skips lines without '=', so
// the result keeps order and duplicates.
std::vector<std::string> Keys(const std::string &dictionarySection)
{
    std::vector<std::string> keys;
    for (const std::string &line : Split(dictionarySection, '\n'))
        if (line.find('=') != std::string::npos)
            keys.push_back(line.substr(0, line.find('=')));
    return keys;
}

// Comparing whole vectors makes order, duplicates and count matter, not only the set of keys; the
// lower bound fails the test when both dictionaries read as empty and would otherwise compare
// equal.
TEST(DutchDictionary, HasExactlyTheEnglishKeys)
{
    const auto dutch = Keys(Dutch().Dictionary);
    EXPECT_EQ(dutch, Keys(EnglishData::Rules().Dictionary));
    EXPECT_GE(dutch.size(), 2000u);
}

// Blank lines are skipped, so a trailing newline or a gap between entries does not count as a bad
// line.
TEST(DutchDictionary, EveryLineHasOneToThreeEntriesThatExpand)
{
    const auto &data = Dutch();
    for (const std::string &line : Split(data.Dictionary, '\n')) {
        if (line.empty())
            continue;
        SCOPED_TRACE(line);
        std::string key = line.substr(0, line.find('='));
        // The lookup must hand back the full value after '=', exactly as the line holds it; any
        // difference shows that the lookup stopped early or matched another key.
        const auto value = Util::LookupDictionary(key, data.Dictionary, false);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, line.substr(line.find('=') + 1));
        // A value holds one to three comma-separated entries, and each entry is expanded on its
        // own.
        const auto entries = Split(*value, ',');
        EXPECT_GE(entries.size(), 1u);
        EXPECT_LE(entries.size(), 3u);
        for (const std::string &entry : entries) {
            const auto forms = Util::ExpandEntry(entry, data);
            // ExpandEntry gives one form per theme word, so the forms are indexed like
            // data.Themes.
            ASSERT_EQ(forms.size(), data.Themes.size());
            // Only the slots of the reflexive pronoun, the particle and the complement may
            // stay empty.
            for (std::size_t k = 0; k < forms.size(); ++k)
                if (data.Themes[k] != "zich" && data.Themes[k] != "prt" && data.Themes[k] != "cmp") {
                    EXPECT_FALSE(forms[k].empty()) << entry << " " << data.Themes[k];
                }
        }
    }
}

// Stem, second and third person, past singular and plural, participle (as shown), the
// finite verb of a main clause, the end of a subordinate clause, the infinitive, the
// te-infinitive, the particle slot and the perfect auxiliary of the third person.
TEST(DutchDictionary, TrickyVerbsExpandToTheirForms)
{
    // A dictionary entry and its expected forms, listed in the order of the themes in shown below.
    struct Case {
        const char *entry;
        std::vector<std::string> forms;
    };
    // The entries use the dictionary's marks as the expected forms bear out: <z> makes the perfect
    // auxiliary "is" instead of "heeft", '#' splits off a particle that moves to the end
    // ("op#bellen" gives "bel" and "_op"), and '~' and '%' keep a complement ahead of the verb
    // ("de_tafel_gedekt").
    const Case cases[] = {
        {"zijn<z>", {"ben", "bent", "is", "was", "waren", "geweest", "ben", "is", "zijn",
                     "te_zijn", "", "is"}},
        {"hebben", {"heb", "hebt", "heeft", "had", "hadden", "gehad", "heb", "heeft", "hebben",
                    "te_hebben", "", "heeft"}},
        {"gaan<z>", {"ga", "gaat", "gaat", "ging", "gingen", "gegaan", "ga", "gaat", "gaan",
                     "te_gaan", "", "is"}},
        {"komen<z>", {"kom", "komt", "komt", "kwam", "kwamen", "gekomen", "kom", "komt",
                      "komen", "te_komen", "", "is"}},
        {"op#bellen", {"op#bel", "op#belt", "op#belt", "op#belde", "op#belden", "opgebeld",
                       "bel", "opbelt", "opbellen", "op_te_bellen", "_op", "heeft"}},
        {"op#staan<z>", {"op#sta", "op#staat", "op#staat", "op#stond", "op#stonden",
                         "opgestaan", "sta", "opstaat", "opstaan", "op_te_staan", "_op",
                         "is"}},
        {"terug#komen<z>", {"terug#kom", "terug#komt", "terug#komt", "terug#kwam",
                            "terug#kwamen", "teruggekomen", "kom", "terugkomt",
                            "terugkomen", "terug_te_komen", "_terug", "is"}},
        {"maken", {"maak", "maakt", "maakt", "maakte", "maakten", "gemaakt", "maak", "maakt",
                   "maken", "te_maken", "", "heeft"}},
        {"leven", {"leef", "leeft", "leeft", "leefde", "leefden", "geleefd", "leef", "leeft",
                   "leven", "te_leven", "", "heeft"}},
        {"praten", {"praat", "praat", "praat", "praatte", "praatten", "gepraat", "praat",
                    "praat", "praten", "te_praten", "", "heeft"}},
        {"wandelen", {"wandel", "wandelt", "wandelt", "wandelde", "wandelden", "gewandeld",
                      "wandel", "wandelt", "wandelen", "te_wandelen", "", "heeft"}},
        {"studeren<e>", {"studeer", "studeert", "studeert", "studeerde", "studeerden",
                         "gestudeerd", "studeer", "studeert", "studeren", "te_studeren", "",
                         "heeft"}},
        {"vertellen", {"vertel", "vertelt", "vertelt", "vertelde", "vertelden", "verteld",
                       "vertel", "vertelt", "vertellen", "te_vertellen", "", "heeft"}},
        {"eindigen<z>", {"eindig", "eindigt", "eindigt", "eindigde", "eindigden", "geëindigd",
                         "eindig", "eindigt", "eindigen", "te_eindigen", "", "is"}},
        {"voorspellen<i>", {"voorspel", "voorspelt", "voorspelt", "voorspelde", "voorspelden",
                            "voorspeld", "voorspel", "voorspelt", "voorspellen",
                            "te_voorspellen", "", "heeft"}},
        {"de~tafel%dekken", {"de~tafel%dek", "de~tafel%dekt", "de~tafel%dekt", "de~tafel%dekte",
                             "de~tafel%dekten", "de_tafel_gedekt", "dek", "de_tafel_dekt",
                             "de_tafel_dekken", "de_tafel_te_dekken", "_de_tafel", "heeft"}},
        {"de~kamer%op#ruimen", {"de~kamer%op#ruim", "de~kamer%op#ruimt", "de~kamer%op#ruimt",
                                "de~kamer%op#ruimde", "de~kamer%op#ruimden",
                                "de_kamer_opgeruimd", "ruim", "de_kamer_opruimt",
                                "de_kamer_opruimen", "de_kamer_op_te_ruimen", "_de_kamer_op",
                                "heeft"}},
        {"gaan@zitten<z>", {"ga@zitten", "gaat@zitten", "gaat@zitten", "ging@zitten",
                            "gingen@zitten", "gaan_zitten", "ga", "gaat_zitten", "gaan_zitten",
                            "te_gaan_zitten", "_zitten", "is"}},
    };
    // Maps each theme name to its slot in data.Themes; a name that appeared twice would keep its
    // later slot.
    const auto &data = Dutch();
    std::map<std::string, std::size_t> at;
    for (std::size_t k = 0; k < data.Themes.size(); ++k)
        at[data.Themes[k]] = k;
    // Twelve themes, one for each expected form of every Case.
    const char *const shown[] = {"c1", "c2", "c3", "cv", "cw", "pp", "n1", "s3", "inf", "te",
                                 "prt", "h3"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        // The entry goes through the same ToAnsi conversion as the dictionary, and the expected
        // forms do too, so both sides of the comparison share one encoding; "geëindigd" would
        // differ without it.
        const auto forms = Util::ExpandEntry(EnglishData::ToAnsi(c.entry), data);
        std::vector<std::string> got;
        for (const char *theme : shown) {
            // Must stop the case, because at[theme] on a missing name would insert it with slot 0
            // and quietly compare the wrong form.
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
    // The section runs from "[gloss]" to the next '['; for the last section find gives npos, and
    // substr then takes the rest of the text.
    const auto start = translations.find("[" + gloss + "]");
    if (start == std::string::npos)
        return {};
    const std::string section =
        translations.substr(start, translations.find('[', start + 1) - start);
    // The template is not the text after "person=" but the whole next line, found after that
    // line's CRLF, with its leading spaces removed; an unknown gloss or person gives an empty
    // string.
    const auto line =
        section.find(TTurkish::PersonGloss(static_cast<std::uint8_t>(person)) + "=");
    if (line == std::string::npos)
        return {};
    const auto next = section.find("\r\n", line) + 2;
    std::string t = section.substr(next, section.find("\r\n", next) - next);
    t.erase(0, t.find_first_not_of(' '));
    return t;
}

// Builds a finite request from plain ints; the modifier, voice, question and passive flags default
// to 0 or false, and the cases below use voice 1 for the negative ("niet").
TConjugationRequest Finite(int tense, int modifier = 0, int voice = 0, bool question = false,
                           bool passive = false)
{
    TConjugationRequest r;
    r.Passive = passive;
    r.Voice = static_cast<std::uint8_t>(voice);
    r.Question = question;
    r.Tense = static_cast<std::uint8_t>(tense);
    r.Modifier = static_cast<std::uint8_t>(modifier);
    return r;
}

TEST(DutchSentences, RealVerbsReadRight)
{
    // Numbers the tenses for Finite, with Past as 1.
    enum { Past = 1, PastIndef, Aorist, Pres, Future, Cond, Opt, Nec, Imp, Sene, Mekte };
    struct Case {
        const char *verb; // UTF-8
        TConjugationRequest request;
        int person;
        const char *sentences;
    };
    // Each expectation joins one sentence per meaning of the verb with '|' ("Ga!|Ga weg!");
    // modifier 1 with PastIndef gives the past perfect ("Ze waren opgestaan.").
    const Case cases[] = {
        {"yazmak", Finite(Pres), 1, "Ik schrijf."},
        {"gelmek", Finite(Past), 4, "We kwamen."},
        {"gelmek", Finite(PastIndef, 0, 1), 3, "Blijkbaar is hij niet gekomen."},
        {"gitmek", Finite(Future), 1, "Ik zal gaan.|Ik zal weggaan."},
        {"gitmek", Finite(Imp), 2, "Ga!|Ga weg!"},
        {"yıkanmak", Finite(Past, 0, 0, true), 2,
         "Werd je gewassen?|Waste je je?|Friste je je op?"},
        {"yıkanmak", Finite(Imp, 0, 1), 2, "Word niet gewassen!|Was je niet!|Fris je niet op!"},
        {"giyinmek", Finite(Nec), 1, "Ik moet me aankleden.|Ik moet me kleden."},
        {"telefon etmek", Finite(Aorist, 0, 0, true), 2,
         "Bel je gewoonlijk op?|Bel je gewoonlijk?"},
        {"kalkmak", Finite(PastIndef, 1), 6, "Ze waren opgestaan.|Ze waren vertrokken."},
        {"sofra kurmak", Finite(Past), 3, "Hij dekte de tafel."},
        {"odayı toplamak", Finite(Past, 0, 0, true), 2, "Ruimde je de kamer op?"},
        {"odayı toplamak", Finite(Cond), 1, "Als ik de kamer opruimde ..."},
        {"oturmak", Finite(Opt), 4, "Laten we zitten.|Laten we gaan zitten.|Laten we wonen."},
        {"oturmak", Finite(PastIndef), 1,
         "Blijkbaar heb ik gezeten.|Blijkbaar ben ik gaan zitten.|Blijkbaar heb ik gewoond."},
        {"almak", Finite(Past, 0, 0, false, true), 6,
         "Ze werden genomen.|Ze werden gekregen.|Ze werden gekocht."},
        {"hatırlamak", Finite(Past), 3, "Hij herinnerde zich.|Hij dacht terug."},
        {"geri dönmek", Finite(PastIndef), 5,
         "Blijkbaar zijn jullie teruggekeerd.|Blijkbaar zijn jullie teruggekomen.|"
         "Blijkbaar zijn jullie teruggegaan."},
        {"öpüşmek", Finite(Past), 4, "We kusten elkaar.|We zoenden."},
        {"dişlerini fırçalamak", Finite(Future), 1, "Ik zal mijn tanden poetsen."},
        // "niet" follows a definite complement and precedes one of direction.
        {"sofra kurmak", Finite(Pres, 0, 1), 1, "Ik dek de tafel niet."},
        {"sofra kurmak", Finite(PastIndef, 0, 1), 1, "Blijkbaar heb ik de tafel niet gedekt."},
        {"odayı toplamak", Finite(Pres, 0, 1, true), 2, "Ruim je de kamer niet op?"},
        {"odayı toplamak", Finite(Cond, 0, 1), 1, "Als ik de kamer niet opruimde ..."},
        {"dişlerini fırçalamak", Finite(Pres, 0, 1), 2, "Je poetst je tanden niet."},
        {"eve dönmek", Finite(Pres, 0, 1), 1, "Ik ga niet naar huis.|Ik kom niet thuis."},
    };
    // The translations are read once for all cases and converted like the dictionary.
    const std::string translations =
        EnglishData::ToAnsi(TextsTest::ReadSource("resources/lang/nl/translations.txt"));
    for (const Case &c : cases) {
        // The gloss names the section of translations.txt that holds the request's templates.
        const std::string gloss = TTurkish::Gloss(c.request);
        SCOPED_TRACE(std::string(c.verb) + " " + gloss + " " +
                     TTurkish::PersonGloss(static_cast<std::uint8_t>(c.person)));
        const std::string t = Template(translations, gloss, c.person);
        ASSERT_FALSE(t.empty());
        std::string key = EnglishData::ToAnsi(c.verb);
        // The Turkish infinitive is passed with blanks turned into underscores, so "sofra kurmak"
        // is looked up as "sofra_kurmak".
        std::replace(key.begin(), key.end(), ' ', '_');
        const auto examples = Util::BuildExamples(t, key, c.request,
                                                  static_cast<std::uint8_t>(c.person), Dutch());
        EXPECT_EQ(examples.Sentences, EnglishData::ToAnsi(c.sentences));
    }
}

} // namespace
