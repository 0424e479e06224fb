// The Swedish dictionary and translations: the same Turkish keys as the English dictionary,
// every entry expanded into its forms, strong, irregular, second-conjugation and deponent
// verbs expanded right, and the sentences the program builds from the templates for verbs
// with a particle, a reflexive, a predicate or a first letter å, ä or ö.

#include "english_data.h"

#include "util/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

// Reads the Swedish dictionary once per run into a static, shared by every test here.
const Util::RuleData &SwedishRules()
{
    static const Util::RuleData data = Util::ReadRuleData(
        EnglishData::ToAnsi(TextsTest::ReadSource("resources/lang/sv/dictionary.txt")));
    return data;
}

// The translations likewise sit in one static string, shared by every Template call in both
// sentence tests.
const std::string &SwedishTranslations()
{
    static const std::string text =
        EnglishData::ToAnsi(TextsTest::ReadSource("resources/lang/sv/translations.txt"));
    return text;
}

// key=value lines of a [Dictionary] section, in file order.
std::vector<std::pair<std::string, std::string>> Lines(const std::string &section)
{
    // Splits each line at its first '=', so "a=b=c" gives key "a" and value "b=c"; empty lines and
    // lines without '=' are dropped after a trailing '\r' is removed.
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(section);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto eq = line.find('=');
        if (!line.empty() && eq != std::string::npos)
            lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return lines;
}

// Strips spaces and tabs from both ends: "  ab \t" becomes "ab", and an all-blank string becomes
// empty.
std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The form of the model verb as the export writes it: no colour codes, no dashes, nothing
// after the end of the form.
std::string PlainForm(const std::string &markup)
{
    // Cuts the markup at the first EndOfForm, or keeps it whole when there is none, and then drops
    // colour codes and dashes; an empty result means the model verb has no form for that request.
    std::string out;
    for (char c : markup.substr(0, markup.find(Markup::EndOfForm)))
        if (!Markup::IsColourCode(c) && c != '-')
            out += c;
    return Trim(out);
}

// Comparing the vectors checks order and duplicates as well; the size check stops the test first
// when the English dictionary reads as too small.
TEST(SwedishDictionary, HasExactlyTheEnglishKeys)
{
    std::vector<std::string> english, swedish;
    for (const auto &[key, value] : Lines(EnglishData::Rules().Dictionary))
        english.push_back(key);
    for (const auto &[key, value] : Lines(SwedishRules().Dictionary))
        swedish.push_back(key);
    ASSERT_GT(english.size(), 2000u);
    EXPECT_EQ(swedish, english);
}

// Unlike the Dutch test, every theme of every Swedish entry must have a form, with no slot allowed
// to stay empty.
TEST(SwedishDictionary, EveryEntryIsFoundAndExpandsIntoEveryForm)
{
    const Util::RuleData &data = SwedishRules();
    for (const auto &[key, value] : Lines(data.Dictionary)) {
        SCOPED_TRACE(key + "=" + value);
        std::string found = key;
        const auto looked = Util::LookupDictionary(found, data.Dictionary, false);
        ASSERT_TRUE(looked.has_value());
        EXPECT_EQ(*looked, value) << "a blank inside the value cuts it off";
        std::istringstream entries(value);
        int count = 0;
        // getline on ',' counts the entries; an empty value yields none and fails the lower bound
        // below.
        for (std::string entry; std::getline(entries, entry, ',');) {
            ++count;
            const auto forms = Util::ExpandEntry(entry, data);
            ASSERT_EQ(forms.size(), data.Themes.size());
            for (std::size_t k = 0; k < forms.size(); ++k)
                EXPECT_FALSE(forms[k].empty()) << data.Themes[k];
        }
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 3);
    }
}

// Every theme word: infinitive, present, preterite, supine, imperative and the s-passive
// of present, preterite, infinitive and supine.
TEST(SwedishDictionary, TrickyVerbsExpandRight)
{
    // An entry and its nine forms, in the order of data.Themes.
    struct Case {
        const char *entry; // UTF-8
        std::vector<std::string> forms;
    };
    const Case cases[] = {
        // vara and ha have no passive: their passive templates keep the active forms.
        {"vara", {"vara", "är", "var", "varit", "var", "är", "var", "vara", "varit"}},
        {"ha", {"ha", "har", "hade", "haft", "ha", "har", "hade", "ha", "haft"}},
        {"gå", {"gå", "går", "gick", "gått", "gå", "gås", "gicks", "gås", "gåtts"}},
        {"komma", {"komma", "kommer", "kom", "kommit", "kom", "komms", "koms", "kommas",
                   "kommits"}},
        {"skriva", {"skriva", "skriver", "skrev", "skrivit", "skriv", "skrivs", "skrevs",
                    "skrivas", "skrivits"}},
        {"ta", {"ta", "tar", "tog", "tagit", "ta", "tas", "togs", "tas", "tagits"}},
        {"ta_upp", {"ta_upp", "tar_upp", "tog_upp", "tagit_upp", "ta_upp", "tas_upp",
                    "togs_upp", "tas_upp", "tagits_upp"}},
        {"förstå", {"förstå", "förstår", "förstod", "förstått", "förstå", "förstås",
                    "förstods", "förstås", "förståtts"}},
        {"göra", {"göra", "gör", "gjorde", "gjort", "gör", "görs", "gjordes", "göras",
                  "gjorts"}},
        {"tala", {"tala", "talar", "talade", "talat", "tala", "talas", "talades", "talas",
                  "talats"}},
        {"bo", {"bo", "bor", "bodde", "bott", "bo", "bos", "boddes", "bos", "botts"}},
        {"köpa<2>", {"köpa", "köper", "köpte", "köpt", "köp", "köps", "köptes", "köpas",
                     "köpts"}},
        {"höra<2>", {"höra", "hör", "hörde", "hört", "hör", "hörs", "hördes", "höras",
                     "hörts"}},
        {"använda<2>", {"använda", "använder", "använde", "använt", "använd", "används",
                        "användes", "användas", "använts"}},
        {"glömma<2>", {"glömma", "glömmer", "glömde", "glömt", "glöm", "glöms", "glömdes",
                       "glömmas", "glömts"}},
        {"möta<2>", {"möta", "möter", "mötte", "mött", "möt", "möts", "möttes", "mötas",
                     "mötts"}},
        {"läsa<2>", {"läsa", "läser", "läste", "läst", "läs", "läses", "lästes", "läsas",
                     "lästs"}},
        {"hoppas", {"hoppas", "hoppas", "hoppades", "hoppats", "hoppas", "hoppas", "hoppades",
                    "hoppas", "hoppats"}},
        {"förklaras", {"förklaras", "förklaras", "förklarades", "förklarats", "förklaras",
                       "förklaras", "förklarades", "förklaras", "förklarats"}},
        {"tvätta_sig", {"tvätta_sig", "tvättar_sig", "tvättade_sig", "tvättat_sig",
                        "tvätta_sig", "tvättas_sig", "tvättades_sig", "tvättas_sig",
                        "tvättats_sig"}},
    };
    const Util::RuleData &data = SwedishRules();
    // The cases list nine forms each, so the dictionary must define exactly nine themes in that
    // order.
    ASSERT_EQ(data.Themes.size(), 9u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        const auto forms = Util::ExpandEntry(EnglishData::ToAnsi(c.entry), data);
        // A count mismatch would make the slot-by-slot comparison below read past one of the
        // vectors.
        ASSERT_EQ(forms.size(), c.forms.size());
        for (std::size_t k = 0; k < forms.size(); ++k)
            EXPECT_EQ(forms[k], EnglishData::ToAnsi(c.forms[k])) << data.Themes[k];
    }
}

// The template of a gloss and person, found as the main window finds it.
std::string Template(const std::string &gloss, int person)
{
    // Found as in the Dutch test: the line after "person=" in the gloss's section, here with
    // spaces and tabs trimmed from both ends.
    const std::string &text = SwedishTranslations();
    const auto start = text.find("[" + gloss + "]");
    if (start == std::string::npos)
        return {};
    const std::string section = text.substr(start, text.find('[', start + 1) - start);
    const auto line = section.find(TTurkish::PersonGloss(static_cast<std::uint8_t>(person)) + "=");
    if (line == std::string::npos)
        return {};
    const auto next = section.find("\r\n", line) + 2;
    return Trim(section.substr(next, section.find("\r\n", next) - next));
}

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

// The word order of particles ("tar inte ut"), reflexives ("klär mig inte"), predicates
// that agree ("är de inte rädda"), capitals at the start (Äter, Ät, Ångrades) and "får
// inte" for a negated must.
TEST(SwedishSentences, RealVerbsReadRight)
{
    // Same tense numbers as in the Dutch test, without the last two.
    enum { Past = 1, PastIndef, Aorist, Pres, Future, Cond, Opt, Nec, Imp };
    struct Case {
        const char *verb; // UTF-8
        TConjugationRequest request;
        int person;
        const char *sentences;
    };
    // Each expectation joins the sentences for the verb's meanings with '|'; a repeated sentence
    // such as "Jag tvättas.|Jag tvättas." stays in.
    const Case cases[] = {
        {"yazmak", Finite(Past), 1, "Jag skrev."},
        {"gelmek", Finite(Past), 1, "Jag kom."},
        {"korkmak", Finite(Aorist, 0, 1, true), 6, "Är de inte rädda?|Fruktar de inte?"},
        {"korkmak", Finite(Aorist), 4, "Vi är rädda.|Vi fruktar."},
        {"giyinmek", Finite(Aorist, 0, 1), 1, "Jag klär inte på mig.|Jag klär mig inte."},
        {"giyinmek", Finite(Past, 0, 0, true), 2, "Klädde du på dig?|Klädde du dig?"},
        {"yıkanmak", Finite(Aorist, 0, 0, false, true), 1, "Jag tvättas.|Jag tvättas."},
        {"yemek", Finite(Aorist, 0, 0, true), 2, "Äter du?"},
        {"yemek", Finite(Imp), 2, "Ät!"},
        {"yemek", Finite(Imp, 0, 1), 5, "Ät inte!"},
        {"gitmek", Finite(Imp), 2, "Gå!|Åk!|Ge dig av!"},
        {"olmak", Finite(Cond), 1, "Ifall jag var ...|Ifall jag blev ...|Ifall jag hände ..."},
        {"anlamak", Finite(Past, 0, 1), 3, "Han förstod inte."},
        {"gelmek", Finite(Nec, 0, 1), 6, "De får inte komma."},
        {"gelmek", Finite(Nec, 1), 1, "Jag borde ha kommit."},
        {"kalkmak", Finite(PastIndef), 3, "Han har tydligen stigit upp.|"
                                          "Han har tydligen stått upp.|Han har tydligen avgått."},
        {"almak", Finite(Past, 0, 1, true), 1, "Tog jag inte?|Fick jag inte?|Köpte jag inte?"},
        {"çıkarmak", Finite(Aorist, 0, 1), 3,
         "Han tar inte ut.|Han tar inte bort.|Han tar inte av."},
        {"ummak", Finite(Past), 1, "Jag hoppades."},
        {"ayağa kalkmak", Finite(Pres, 0, 1, true), 2,
         "Står du inte upp just nu?|Reser du dig inte just nu?"},
        // The program writes the capital Å itself; the passive still loses its "sig".
        {"fikrini değiştirmek", Finite(Past, 0, 0, true, true), 1,
         "Ändrades jag?|Ångrades jag?"},
    };
    for (const Case &c : cases) {
        std::string key = EnglishData::ToAnsi(c.verb);
        // Blanks become underscores, so "ayağa kalkmak" is looked up as "ayağa_kalkmak".
        for (char &ch : key)
            if (ch == ' ')
                ch = '_';
        const std::string gloss = TTurkish::Gloss(c.request);
        SCOPED_TRACE(std::string(c.verb) + " " + gloss + " " +
                     TTurkish::PersonGloss(static_cast<std::uint8_t>(c.person)));
        const std::string sentence = Template(gloss, c.person);
        ASSERT_FALSE(sentence.empty());
        const auto examples = Util::BuildExamples(sentence, key, c.request,
                                                  static_cast<std::uint8_t>(c.person),
                                                  SwedishRules());
        EXPECT_EQ(examples.Sentences, EnglishData::ToAnsi(c.sentences));
    }
}

// Every form the export writes for the model verb has its Swedish template; the sentence
// built from every seventh of them for "yazmak" shows no mark of the templates (each
// sentence runs through every substitution line, so all of them would take seconds).
TEST(SwedishTranslations, EveryFormHasASentenceWithoutMarks)
{
    // Walks every request the Turkish conjugator offers; for each one, the inner loop runs through
    // all eight pairs of Passive 0 and 1 and Voice 0 to 3.
    const TTurkish turkish;
    TConjugationRequest r;
    std::uint8_t person = 0;
    TTurkish::ResetRequest(r, person, false);
    int checked = 0;
    do {
        do {
            const bool persons = TTurkish::TakesPersons(r);
            // Requests with persons are checked for persons 1 to 6, the others only with person 0.
            for (int p = persons ? 1 : 0; p <= (persons ? 6 : 0); ++p) {
                // Forms the conjugator leaves empty for "yaz" are skipped, since the export writes
                // nothing for them.
                if (PlainForm(turkish.Conjugate("", "yaz", r, static_cast<std::uint8_t>(p), false))
                        .empty())
                    continue;
                const std::string gloss = TTurkish::Gloss(r);
                SCOPED_TRACE(gloss + " " + TTurkish::PersonGloss(static_cast<std::uint8_t>(p)));
                const std::string sentence = Template(gloss, p);
                ASSERT_FALSE(sentence.empty());
                // A '=' would mean the next line was another person's key line and not a template.
                EXPECT_EQ(sentence.find('='), std::string::npos);
                // Every form counts, but only the 1st, 8th, 15th and so on are built into
                // sentences, because the post-increment lets the first one through.
                if (checked++ % 7 != 0)
                    continue;
                const auto examples = Util::BuildExamples(
                    sentence, "yazmak", r, static_cast<std::uint8_t>(p), SwedishRules());
                EXPECT_EQ(examples.Value, "skriva");
                EXPECT_EQ(examples.Sentences.find_first_of("_{}|"), std::string::npos)
                    << examples.Sentences;
                EXPECT_EQ(examples.Sentences.find("  "), std::string::npos) << examples.Sentences;
                // "kr" occurs in every form of skriva (skriv, skrev, skrivit), so its absence
                // shows that no verb form was placed.
                EXPECT_NE(examples.Sentences.find("kr"), std::string::npos)
                    << "no form of the model verb: " << examples.Sentences;
            }
            // NextRequest is handed person 6, the last person the loop above reaches.
            person = 6;
            // Starting from Passive 0 and Voice 0, the steps run (1,0), (0,1), (1,1) and so on to
            // (1,3), then end with both back at 0 and leave the loop.
            r.Passive ^= 1;
            if (r.Passive == 0)
                r.Voice = r.Voice == 3 ? 0 : r.Voice + 1;
        } while (r.Passive != 0 || r.Voice != 0);
    } while (TTurkish::NextRequest(r, person));
    // More than 4000 counted forms shows the walk covered the request space rather than stopping
    // early.
    EXPECT_GT(checked, 4000);
}

} // namespace
