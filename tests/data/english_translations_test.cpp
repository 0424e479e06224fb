// The English translations text: one well-formed section per gloss, with a model sentence
// for every form of the model verb that the program shows or exports, and the sentences
// that real dictionary verbs give through the rules and substitution lines.

#include "english_data.h"

#include "engine/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>

namespace {

std::string PlainLine(std::string form) {
    std::string out;
    for (char c : form)
        if (!Markup::IsColourCode(c) && c != '-')
            out += c;
    const auto tail = out.find(Markup::EndOfForm);
    if (tail != std::string::npos) {
        out.resize(tail);
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
    }
    return out;
}

// The Turkish line and the template of one person of a gloss, found the way the main
// window finds them: the first "person=" of the section and the line after it.
struct Entry {
    bool found = false;
    std::string turkish;
    std::string sentence;
};

Entry Find(const std::string &translations, const std::string &gloss, int person) {
    Entry e;
    const auto start = translations.find("[" + gloss + "]");
    if (start == std::string::npos)
        return e;
    const auto end = translations.find('[', start + 1);
    const std::string section = translations.substr(start, end - start);
    const auto line = section.find(TTurkish::PersonGloss(person) + "=");
    if (line == std::string::npos)
        return e;
    const auto lineEnd = section.find("\r\n", line);
    if (lineEnd == std::string::npos)
        return e;
    const auto valueStart = line + TTurkish::PersonGloss(person).size() + 1;
    e.turkish = section.substr(valueStart, lineEnd - valueStart);
    const auto next = section.find("\r\n", lineEnd + 2);
    e.sentence = section.substr(lineEnd + 2,
                                next == std::string::npos ? std::string::npos : next - lineEnd - 2);
    e.found = true;
    return e;
}

// Every request and person the export writes, with the engine's form of "yaz": the whole
// walk in its eight (Passive, Voice) variants, persons 1 to 6 or none.
struct Form {
    TConjugationRequest request;
    int person;
    std::string turkish;
};

std::vector<Form> ExportedForms() {
    std::vector<Form> forms;
    const TTurkish turkish;
    TConjugationRequest r;
    std::uint8_t person = 0;
    TTurkish::ResetRequest(r, person, false);
    do {
        do {
            std::vector<int> persons{0};
            if (TTurkish::TakesPersons(r))
                persons = {1, 2, 3, 4, 5, 6};
            for (int p : persons) {
                const std::string f =
                    PlainLine(turkish.Conjugate("", "yaz", r, static_cast<std::uint8_t>(p), false));
                if (!f.empty())
                    forms.push_back({r, p, f});
            }
            person = 6;
            r.Passive ^= 1;
            if (r.Passive == 0)
                r.Voice = r.Voice == 3 ? 0 : r.Voice + 1;
        } while (r.Passive != 0 || r.Voice != 0);
    } while (TTurkish::NextRequest(r, person));
    return forms;
}

const std::vector<Form> &Forms() {
    static const std::vector<Form> forms = ExportedForms();
    return forms;
}

TEST(EnglishTranslations, SectionsAreWellFormed) {
    std::set<std::string> glosses;
    for (const Form &f : Forms()) {
        glosses.insert(TTurkish::Gloss(f.request));
        // The table's -(y)ken line on the optative has no form but a sentence.
        if (f.request.Category == 3 && f.request.GerundKind == 8) {
            TConjugationRequest optative = f.request;
            optative.Tense = 7;
            glosses.insert(TTurkish::Gloss(optative));
        }
    }
    std::istringstream in(EnglishData::Translations());
    std::string line, section;
    bool expectSentence = false;
    std::set<std::string> seen;
    for (int number = 1; std::getline(in, line); ++number) {
        SCOPED_TRACE("line " + std::to_string(number) + ": " + line);
        ASSERT_TRUE(!line.empty() && line.back() == '\r');
        line.pop_back();
        if (expectSentence) {
            EXPECT_EQ(line.find_first_of("=["), std::string::npos);
            EXPECT_FALSE(Text::Trim(line, Text::IsWhiteSpace).empty());
            expectSentence = false;
        } else if (line == "[Impersonal]") {
            section = "Impersonal"; // word pairs, no forms
        } else if (section == "Impersonal") {
            EXPECT_NE(line.find('='), std::string::npos);
        } else if (!line.empty() && line.front() == '[') {
            section = line.substr(1, line.size() - 2);
            EXPECT_EQ(line.back(), ']');
            EXPECT_TRUE(glosses.count(section)) << "a gloss the program never asks for";
            EXPECT_TRUE(seen.insert(section).second) << "only the first section counts";
        } else if (!line.empty()) {
            const std::string person = line.substr(0, line.find('='));
            ASSERT_NE(line.find('='), std::string::npos);
            EXPECT_TRUE(person.empty() || (person.size() == 3 && (person.rfind("sg", 0) == 0 ||
                                                                  person.rfind("pl", 0) == 0)));
            expectSentence = true;
        }
    }
    EXPECT_FALSE(expectSentence);
}

TEST(EnglishTranslations, EveryFormHasItsSentence) {
    const std::string translations = EnglishData::Translations();
    ASSERT_GT(Forms().size(), 4000u);
    for (const Form &f : Forms()) {
        const std::string gloss = TTurkish::Gloss(f.request);
        SCOPED_TRACE(gloss + " " + TTurkish::PersonGloss(f.person));
        const Entry e = Find(translations, gloss, f.person);
        ASSERT_TRUE(e.found);
        EXPECT_EQ(e.turkish, f.turkish) << "the Turkish line is not the engine's form";
        EXPECT_EQ(e.sentence.find('='), std::string::npos);
        const auto examples =
            Util::BuildExamples(Text::Trim(e.sentence, Text::IsWhiteSpace), "yazmak", f.request,
                                static_cast<std::uint8_t>(f.person), EnglishData::Rules());
        EXPECT_EQ(examples.Value, "write");
        EXPECT_FALSE(examples.Sentences.empty());
        EXPECT_EQ(examples.Sentences.find_first_of("_{}|"), std::string::npos)
            << examples.Sentences;
        std::string lower = examples.Sentences;
        for (char &ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const auto has = [&lower](std::initializer_list<const char *> words) {
            for (const char *w : words)
                if (lower.find(w) != std::string::npos)
                    return true;
            return false;
        };
        EXPECT_TRUE(has({"writ", "wrote"})) << "no form of the model verb: " << lower;
        // The voice must show in the sentence: ability, negation, passive.
        if (f.request.Voice >= 2) {
            EXPECT_TRUE(has({"able", "can", "could", "manage", "possible"})) << lower;
        }
        // yazmamadan is the spoken "before writing", whose second negation says nothing;
        // yazmamaksızın is "without failing to write", yazamamaksızın "without ever being
        // unable to write".
        if ((f.request.Voice == 1 || f.request.Voice == 3) &&
            gloss.find("Meden_Gerund") == std::string::npos) {
            EXPECT_TRUE(has({"not", "n't", "failing", "unable"})) << lower;
        }
        if (f.request.Passive) {
            // or "it will be possible to write me", a passive ability.
            EXPECT_TRUE(has({"written", "possible to write"})) << lower;
        }
    }
}

TEST(EnglishTranslations, EveryKenLineOfTheTableHasItsSentence) {
    // The table shows the -(y)ken gerund once per tense, the optative included, with the
    // example lines of person 0.
    const std::string translations = EnglishData::Translations();
    for (int variant = 0; variant < 8; ++variant) {
        for (int tense : {2, 3, 4, 5, 7, 8}) {
            TConjugationRequest r;
            r.Passive = static_cast<std::uint8_t>(variant % 2);
            r.Voice = static_cast<std::uint8_t>(variant / 2);
            r.Category = 3;
            r.GerundKind = 8;
            r.Tense = static_cast<std::uint8_t>(tense);
            SCOPED_TRACE(TTurkish::Gloss(r));
            const Entry e = Find(translations, TTurkish::Gloss(r), 0);
            ASSERT_TRUE(e.found);
            EXPECT_FALSE(Text::Trim(e.sentence, Text::IsWhiteSpace).empty());
        }
    }
}

TConjugationRequest Finite(int tense, int modifier = 0, int voice = 0, bool question = false,
                           bool passive = false) {
    TConjugationRequest r;
    r.Passive = passive;
    r.Voice = static_cast<std::uint8_t>(voice);
    r.Question = question;
    r.Tense = static_cast<std::uint8_t>(tense);
    r.Modifier = static_cast<std::uint8_t>(modifier);
    return r;
}

TEST(EnglishSentences, RealVerbsReadRight) {
    enum { Past = 1, PastIndef, Aorist, Pres, Future, Cond, Opt, Nec, Imp };
    struct Case {
        const char *verb; // UTF-8
        TConjugationRequest request;
        int person;
        const char *sentences;
    };
    const Case cases[] = {
        {"gelmek", Finite(Pres), 3, "He is coming."},
        {"gelmek", Finite(Aorist), 1, "I come."},
        {"korkmak", Finite(Aorist, 0, 1, true), 6, "Don't they fear?|Aren't they afraid?"},
        {"korkmak", Finite(Aorist, 0, 0, true), 1, "Do I fear?|Am I afraid?"},
        {"korkmak", Finite(Past), 2, "You feared.|You were afraid."},
        {"korkmak", Finite(Aorist, 0, 1), 3, "He does not fear.|He is not afraid."},
        {"olmak", Finite(Past, 0, 0, true), 5, "Were you?|Did you become?|Did you happen?"},
        {"olmak", Finite(Future), 1, "I will be.|I will become.|I will happen."},
        {"durmak", Finite(Past), 1, "I stopped.|I stayed.|I stood."},
        {"bakmak", Finite(Past, 0, 1), 4, "We did not look.|We did not look after them."},
        // An entry's object: named without a tense, referred to with one, gone in the passive.
        {"çöpe atmak", Finite(Tense::Infinitive), 0, "to throw something away"},
        {"çöpe atmak", Finite(Past, 0, 1, true), 3, "Didn't he throw it away?"},
        {"çöpe atmak", Finite(Past, 0, 0, false, true), 3, "It was thrown away."},
        {"bulaştırmak", Finite(Past, 0, 0, false, true), 1,
         "I was stained.|I was infected.|I was dragged into it."},
        {"vazgeçmek", Finite(Aorist), 3, "He gives up.|He changes his mind."},
        {"yıkanmak", Finite(Pres), 2,
         "You are being washed.|You are washing yourself.|You are having a wash."},
        {"tercih etmek", Finite(PastIndef), 6, "Apparently they preferred it."},
        {"gitmek", Finite(Imp), 2, "Go!|Leave!"},
        {"ölmek", Finite(Pres, 1), 3, "He was dying."},
        {"yatmak", Finite(Aorist, 0, 2), 1, "I can lie down.|I can go to bed."},
        {"görmek", Finite(Future, 0, 0, false, true), 3, "It will be seen."},
        {"kaybetmek", Finite(Cond, 1, 3), 4, "If we had not been able to lose ..."},
        {"denemek", Finite(Nec, 1), 1, "I should have tried.|I should have tested."},
        {"telaşlanmak", Finite(Opt, 0, 0, true), 1, "Shall I panic?|Shall I get flustered?"},
        // A verb of a state keeps the simple tenses where others take the progressive.
        {"bilmek", Finite(Pres, 0, 0, true), 3, "Does he know?"},
        {"bilmek", Finite(Pres, 1, 1), 4, "We did not know."},
        {"sevmek", Finite(Pres, 0, 1, true), 2, "Don't you love them?|Don't you like them?"},
        {"sevmek", Finite(Pres, 0, 0, false, true), 1, "I am loved.|I am liked."},
        {"kalbini kırmak", Finite(Past), 3, "He broke their heart."},
        // yazamamalı: not supposed to be able to; yazabilirdi: could.
        {"gelmek", Finite(Nec, 0, 3), 3, "He is not supposed to be able to come."},
        {"gelmek", Finite(Aorist, 1, 2), 1, "I could come."},
        // The past perfect ability of an entry with be: could have been.
        {"alkışlanmak", Finite(Past, 1, 3), 1, "I could not have been applauded."},
        {"alkışlanmak", Finite(Past, 1, 2, true), 2, "Could you have been applauded?"},
        // A wish to be able is a hope; a passive of a thing-only object has "it".
        {"yazmak", Finite(Opt, 0, 3), 1, "I hope I cannot write."},
        {"ödenmek", Finite(Future), 3, "It will be paid."},
    };
    const std::string translations = EnglishData::Translations();
    for (const Case &c : cases) {
        const std::string verb = EnglishData::ToAnsi(c.verb);
        const std::string gloss = TTurkish::Gloss(c.request);
        SCOPED_TRACE(std::string(c.verb) + " " + gloss + " " + TTurkish::PersonGloss(c.person));
        const Entry e = Find(translations, gloss, c.person);
        ASSERT_TRUE(e.found);
        std::string key = verb;
        for (char &ch : key)
            if (ch == ' ')
                ch = '_';
        const auto examples =
            Util::BuildExamples(Text::Trim(e.sentence, Text::IsWhiteSpace), key, c.request,
                                static_cast<std::uint8_t>(c.person), EnglishData::Rules());
        EXPECT_EQ(examples.Sentences, c.sentences);
    }
}

} // namespace
