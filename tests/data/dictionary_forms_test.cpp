// The reviewed forms of every dictionary verb (dictionary_forms.tsv, written by
// tools/check_conjugations.py after a spelling check and a review) against the engine, so
// that no change of a rule or a word list silently breaks a verb of the dictionary.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/turkish.h"
#include "texts_files.h"

namespace {

using TestText::Ansi;
using TestText::Utf8;
using TextsTest::ReadSource;
using TextsTest::SplitLines;

const char *const FormsFile = "tests/data/dictionary_forms.tsv";

std::vector<std::string> SplitTabs(const std::string &line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// Every gloss of the request walk with its request and the persons the walk visits, for
// the (Passive, Voice) pairs of plain, negative, abilitative and passive forms.
struct TCell {
    TConjugationRequest Request;
    std::vector<std::uint8_t> Persons;
};

std::map<std::string, TCell> CellsByGloss() {
    std::map<std::string, TCell> cells;
    const std::uint8_t pairs[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    for (const auto &pair : pairs) {
        TConjugationRequest R;
        std::uint8_t person = 0;
        TTurkish::ResetRequest(R, person, false);
        R.Passive = pair[0];
        R.Voice = pair[1];
        do {
            TCell &cell = cells[Utf8(TTurkish::Gloss(R))];
            cell.Request = R;
            cell.Persons.push_back(person);
        } while (TTurkish::NextRequest(R, person));
    }
    return cells;
}

// The form as a learner reads it: no codes, no dashes, the words of a compound apart.
std::string PlainForm(const std::string &key, const TConjugationRequest &R, std::uint8_t person) {
    std::string S = TTurkish().Conjugate({}, key, R, person, false);
    T_Language::PlainForm(S);
    T_Language::RemoveDashes(S);
    for (char &c : S)
        if (c == '_')
            c = ' ';
    return S;
}

std::vector<std::string> DataLines(const std::string &text) {
    std::vector<std::string> lines;
    for (const std::string &line : SplitLines(text))
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// Keys of the "Dictionary" section of a dictionary source, comments cut.
std::set<std::string> DictionaryKeys(const std::string &text) {
    std::set<std::string> keys;
    bool inside = false;
    for (std::string line : SplitLines(text)) {
        line = line.substr(0, line.find(';'));
        while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ')
            line.pop_back();
        if (!line.empty() && line[0] == '[')
            inside = line == "[Dictionary]";
        else if (inside && line.find('=') != std::string::npos)
            keys.insert(line.substr(0, line.find('=')));
    }
    return keys;
}

TEST(DictionaryForms, EngineGivesTheReviewedForms) {
    const std::vector<std::string> lines = DataLines(ReadSource(FormsFile));
    ASSERT_FALSE(lines.empty()) << FormsFile << " is missing or empty";
    const std::map<std::string, TCell> cells = CellsByGloss();
    int mismatches = 0;
    for (const std::string &line : lines) {
        const std::vector<std::string> fields = SplitTabs(line);
        ASSERT_GE(fields.size(), 3u) << line;
        const auto cell = cells.find(fields[1]);
        ASSERT_NE(cell, cells.end()) << "unknown cell " << fields[1];
        const std::size_t count = fields.size() - 2;
        ASSERT_LE(count, cell->second.Persons.size()) << line;
        const std::string key = Ansi(fields[0]);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string got = PlainForm(key, cell->second.Request, cell->second.Persons[i]);
            if (got == Ansi(fields[i + 2]))
                continue;
            // A broken rule breaks thousands of forms; the first few say enough.
            if (++mismatches <= 40)
                ADD_FAILURE() << fields[0] << " " << fields[1] << " #" << i + 1 << ": expected "
                              << fields[i + 2] << ", got " << Utf8(got);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A verb added to a dictionary must be conjugated, spell-checked and reviewed too: run
// tools/check_conjugations.py and write its forms into the file.
TEST(DictionaryForms, EveryDictionaryVerbIsReviewed) {
    std::set<std::string> reviewed;
    for (const std::string &line : DataLines(ReadSource(FormsFile)))
        reviewed.insert(line.substr(0, line.find('\t')));
    for (const char *language : {"en", "de", "fr", "nl", "sv"}) {
        const std::string path = std::string("resources/lang/") + language + "/dictionary.txt";
        for (const std::string &key : DictionaryKeys(ReadSource(path)))
            EXPECT_TRUE(reviewed.count(key)) << path << ": " << key << " has no reviewed forms";
    }
}

} // namespace
