// The English dictionary file: every line of its [Dictionary] section parses, names a verb
// the engine accepts and expands into one form per theme word; the rules and irregular
// forms give the right forms for verbs whose spelling changes.

#include "english_data.h"

#include "util/sections.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// Uses getline with the separator: empty pieces between adjacent separators are kept, but a
// separator at the very end yields no empty last piece.
std::vector<std::string> Split(const std::string &text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator))
        pieces.push_back(piece);
    return pieces;
}

// The lines of the [Dictionary] section, as the program holds it in FDictionary.
std::vector<std::string> DictionaryLines() {
    // The rule data holds the section with CR LF breaks, since EnglishData converts LF to CR LF.
    // Splitting on '\n' leaves a CR on each line.
    std::vector<std::string> lines;
    for (const std::string &line : Split(EnglishData::Rules().Dictionary, '\n')) {
        std::string l = line;
        // The trailing CR is removed, and empty lines are dropped.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (!l.empty())
            lines.push_back(l);
    }
    return lines;
}

// Only a lower bound is checked, so verbs can be added without touching this test.
TEST(EnglishDictionary, HasTwoThousandVerbs) {
    EXPECT_GE(DictionaryLines().size(), 2000u);
}

TEST(EnglishDictionary, EveryLineParsesAndIsFoundByItsKey) {
    std::set<std::string> keys;
    for (const std::string &line : DictionaryLines()) {
        SCOPED_TRACE(line);
        const auto equals = line.find('=');
        ASSERT_NE(equals, std::string::npos);
        std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // A repeated key would be shadowed, because the lookup returns the first line with that
        // key.
        EXPECT_TRUE(keys.insert(key).second) << "repeated key";
        // The program finds a key's first line and takes its value up to a blank: the
        // lookup must give back the whole value of this very line.
        const auto found = Util::LookupDictionary(key, EnglishData::Rules().Dictionary, false);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, value);
        // Each value is one to three comma-separated entries, and no entry may be empty.
        const auto entries = Split(value, ',');
        EXPECT_GE(entries.size(), 1u);
        EXPECT_LE(entries.size(), 3u);
        for (const std::string &entry : entries)
            EXPECT_FALSE(entry.empty());
    }
}

// Every key must be accepted by CheckVerb; a failing key is printed, and the message it fills is
// not checked.
TEST(EnglishDictionary, EveryKeyPassesCheckVerb) {
    const TTurkish turkish;
    for (const std::string &line : DictionaryLines()) {
        const std::string key = line.substr(0, line.find('='));
        std::string message;
        EXPECT_TRUE(turkish.CheckVerb(key, "no harmony", message)) << key;
    }
}

// Every entry of every line must expand into one non-empty form per theme.
TEST(EnglishDictionary, EveryEntryExpandsToForms) {
    const auto &data = EnglishData::Rules();
    // Six themes, in the order given in the comment on the forms of the next test.
    ASSERT_EQ(data.Themes.size(), 6u);
    for (const std::string &line : DictionaryLines()) {
        for (const std::string &entry : Split(line.substr(line.find('=') + 1), ',')) {
            SCOPED_TRACE(line + ": " + entry);
            const auto forms = Util::ExpandEntry(entry, data);
            ASSERT_EQ(forms.size(), data.Themes.size());
            for (const std::string &form : forms)
                EXPECT_FALSE(form.empty());
        }
    }
}

// An irregular line is a base word followed by its forms, three to six words in all. A base word
// appearing twice would hide its later lines.
TEST(EnglishDictionary, IrregularLinesHaveDistinctBaseWords) {
    std::set<std::string> bases;
    for (const std::string &line : Split(EnglishData::Rules().Irregulars, '\n')) {
        std::string l = line;
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.empty())
            continue;
        const auto words = Split(l, ' ');
        SCOPED_TRACE(l);
        EXPECT_GE(words.size(), 3u);
        EXPECT_LE(words.size(), 6u);
        EXPECT_TRUE(bases.insert(words[0]).second) << "only the first line of a word counts";
    }
}

TEST(EnglishDictionary, TrickyVerbsExpandToTheirForms) {
    struct Case {
        const char *entry;
        std::vector<std::string> forms; // infinitive past participle ing third present
    };
    // The cases cover consonant doubling, y to i, and "be" with distinct third-person and present
    // forms. With an underscore only the first word changes: "give_up" gives "gave_up", "given_up"
    // and so on, while the words after it stay as they are.
    const Case cases[] = {
        {"stop", {"stop", "stopped", "stopped", "stopping", "stops", "stop"}},
        {"visit", {"visit", "visited", "visited", "visiting", "visits", "visit"}},
        {"prefer<1>", {"prefer", "preferred", "preferred", "preferring", "prefers", "prefer"}},
        {"offer", {"offer", "offered", "offered", "offering", "offers", "offer"}},
        {"try", {"try", "tried", "tried", "trying", "tries", "try"}},
        {"play", {"play", "played", "played", "playing", "plays", "play"}},
        {"panic<1>", {"panic", "panicked", "panicked", "panicking", "panics", "panic"}},
        {"die", {"die", "died", "died", "dying", "dies", "die"}},
        {"see", {"see", "saw", "seen", "seeing", "sees", "see"}},
        {"be", {"be", "was", "been", "being", "is", "am"}},
        {"have", {"have", "had", "had", "having", "has", "have"}},
        {"do", {"do", "did", "done", "doing", "does", "do"}},
        {"go", {"go", "went", "gone", "going", "goes", "go"}},
        {"lie", {"lie", "lay", "lain", "lying", "lies", "lie"}},
        {"look_after",
         {"look_after", "looked_after", "looked_after", "looking_after", "looks_after",
          "look_after"}},
        {"give_up", {"give_up", "gave_up", "given_up", "giving_up", "gives_up", "give_up"}},
        {"travel<1>", {"travel", "travelled", "travelled", "travelling", "travels", "travel"}},
        {"begin<1>", {"begin", "began", "begun", "beginning", "begins", "begin"}},
        {"quit<1>", {"quit", "quit", "quit", "quitting", "quits", "quit"}},
        {"agree", {"agree", "agreed", "agreed", "agreeing", "agrees", "agree"}},
        {"make", {"make", "made", "made", "making", "makes", "make"}},
        {"fix", {"fix", "fixed", "fixed", "fixing", "fixes", "fix"}},
        {"watch", {"watch", "watched", "watched", "watching", "watches", "watch"}},
        {"dye", {"dye", "dyed", "dyed", "dyeing", "dyes", "dye"}},
        {"cut", {"cut", "cut", "cut", "cutting", "cuts", "cut"}},
        {"open", {"open", "opened", "opened", "opening", "opens", "open"}},
        {"wash_oneself",
         {"wash_oneself", "washed_oneself", "washed_oneself", "washing_oneself", "washes_oneself",
          "wash_oneself"}},
        {"be_afraid",
         {"be_afraid", "was_afraid", "been_afraid", "being_afraid", "is_afraid", "am_afraid"}},
    };
    // The whole vector is compared, so the order and the count of forms must both match.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(Util::ExpandEntry(c.entry, EnglishData::Rules()), c.forms);
    }
}

} // namespace
