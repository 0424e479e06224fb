// The tense explanations: one section for every gloss the tense label asks for, in the
// layout the label reads ("[" gloss "]" line, title line, body lines).

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "texts_files.h"

#ifdef TUBIRO_HAVE_ENGINE
#include "engine/turkish.h"
#endif

namespace {

using TextsTest::ReadSource;
using TextsTest::SplitLines;

// The tense label takes the gloss of the request with Passive, Voice and Question
// cleared: a tense with its modifier, a participle, the verbal noun or a gerund. The
// -(y)ken gerund is asked for with the tense the window reads for a gerund (the
// infinitive) or with the last tense its table shows (the necessitative); both and the
// bare name carry the same text.
std::set<std::string> LabelGlosses() {
    const char *const tenses[] = {"Inf",  "Past", "PastIndef", "Aorist", "Pres", "Future",
                                  "Cond", "Opt",  "Nec",       "Imp",    "Sene", "Mekte"};
    const char *const modifiers[] = {"",      "+Past",      "+PastIndef",
                                     "+Cond", "+Past+Cond", "+PastIndef+Cond"};
    std::set<std::string> glosses;
    for (const char *tense : tenses)
        for (const char *modifier : modifiers)
            glosses.insert(std::string(tense) + modifier);
    for (const char *name :
         {"Miş_Part",         "Aorist_Part",   "Pres_Part",    "Future_Pres",     "Dik_Pers_Part",
          "Future_Pers_Part", "Me_VerbalNoun", "Erek_Gerund",  "Ip_Gerund",       "Ince_Gerund",
          "Meden_Gerund",     "Mezden_Gerund", "Dikçe_Gerund", "Mektense_Gerund", "Meksizin_Gerund",
          "Mekle_Gerund",     "Esiye_Gerund",  "Ken_Gerund",   "Ken_Gerund+Inf",  "Ken_Gerund+Nec"})
        glosses.insert(name);
    return glosses;
}

struct Section {
    std::string Title;
    std::string Body;
};

// The label's own reading of a gloss from the explanation text as the program holds it
// (CR LF line ends): from the first "[gloss]" to the next CR LF "[", title = first line.
bool ReadAsLabel(const std::string &crlf, const std::string &gloss, Section &out) {
    const std::string key = "[" + gloss + "]";
    auto at = crlf.find(key);
    if (at == std::string::npos)
        return false;
    std::string rest = crlf.substr(crlf.find(']', at) + 3);
    rest = rest.substr(0, rest.find("\r\n["));
    const auto eol = rest.find("\r\n");
    out.Title = eol == std::string::npos ? std::string() : rest.substr(0, eol);
    out.Body = eol == std::string::npos ? rest : rest.substr(eol + 2);
    std::erase(out.Body, '\r');
    return true;
}

const char *const Files[] = {
    "resources/lang/en/explanations.txt", "resources/lang/tr/explanations.txt",
    "resources/lang/de/explanations.txt", "resources/lang/fr/explanations.txt",
    "resources/lang/nl/explanations.txt", "resources/lang/sv/explanations.txt"};

TEST(Explanations, EveryLabelGlossHasOneWellFormedSection) {
    const std::set<std::string> wanted = LabelGlosses();
    for (const char *path : Files) {
        SCOPED_TRACE(path);
        const std::string text = ReadSource(path);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(TextsTest::FirstNonCp1254(text), "");
        EXPECT_EQ(text.find('\r'), std::string::npos);

        std::map<std::string, std::vector<std::string>> sections;
        std::string current;
        for (const std::string &line : SplitLines(text)) {
            if (!line.empty() && line.front() == '[') {
                ASSERT_EQ(line.back(), ']') << line;
                current = line.substr(1, line.size() - 2);
                EXPECT_TRUE(sections.emplace(current, std::vector<std::string>()).second)
                    << "duplicate " << line;
                continue;
            }
            ASSERT_FALSE(current.empty()) << "text before the first section: " << line;
            // "[" would end the section for the label; backslashes and braces would be
            // read as RTF in the view; "_" is shown as a blank.
            EXPECT_EQ(line.find_first_of("[]\\{}_"), std::string::npos) << current << ": " << line;
            sections[current].push_back(line);
        }
        for (const auto &[gloss, lines] : sections) {
            SCOPED_TRACE(gloss);
            EXPECT_TRUE(wanted.count(gloss)) << "no request has this gloss";
            ASSERT_GE(lines.size(), 2u) << "a title and at least one body line";
            EXPECT_FALSE(lines.front().empty());
            // The title and its explain button share one line above the table of a
            // 640-pixel window.
            const auto title = TestText::CodePoints(lines.front());
            ASSERT_TRUE(title.has_value());
            EXPECT_LE(title->size(), 40u) << lines.front();
            EXPECT_FALSE(lines.back().empty()) << "a trailing empty line shows as a gap";
        }

        std::string crlf;
        for (const std::string &line : SplitLines(text))
            crlf += line + "\r\n";
        for (const std::string &gloss : wanted) {
            SCOPED_TRACE(gloss);
            Section read;
            ASSERT_TRUE(ReadAsLabel(crlf, gloss, read)) << "no section";
            const auto &lines = sections[gloss];
            EXPECT_EQ(read.Title, lines.front());
            std::string body;
            for (std::size_t k = 1; k < lines.size(); ++k)
                body += lines[k] + (k + 1 < lines.size() ? "\n" : "");
            // The last section runs to the end of the text and keeps its final line end.
            if (!read.Body.empty() && read.Body.back() == '\n')
                read.Body.pop_back();
            EXPECT_EQ(read.Body, body);
        }
    }
}

TEST(Explanations, BothLanguagesExplainTheSameGlosses) {
    std::vector<std::string> headers[2];
    for (int k = 0; k < 2; ++k)
        for (const std::string &line : SplitLines(ReadSource(Files[k])))
            if (!line.empty() && line.front() == '[')
                headers[k].push_back(line);
    EXPECT_EQ(headers[0], headers[1]);
}

#ifdef TUBIRO_HAVE_ENGINE
// The glosses above must be the engine's own: walk every request as the window can set
// it up and clear what the label clears.
TEST(Explanations, LabelGlossesMatchTheEngine) {
    std::set<std::string> fromEngine;
    TConjugationRequest request;
    std::uint8_t person = 0;
    TTurkish::ResetRequest(request, person, false);
    do {
        TConjugationRequest label = request;
        label.Passive = label.Voice = label.Question = 0;
        std::string gloss = TTurkish::Gloss(label);
        // Glosses are code page 1254; the list above is UTF-8.
        std::string utf8;
        for (unsigned char c : gloss)
            utf8 += c == 0xFE ? "ş" : c == 0xE7 ? "ç" : std::string(1, static_cast<char>(c));
        if (request.Category == 3 && request.GerundKind == 8 && request.Tense != 0 &&
            request.Tense != 8)
            continue;
        fromEngine.insert(utf8);
    } while (TTurkish::NextRequest(request, person));
    fromEngine.insert("Ken_Gerund");
    EXPECT_EQ(fromEngine, LabelGlosses());
}
#endif

} // namespace
