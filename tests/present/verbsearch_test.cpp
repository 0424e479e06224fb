#include "present/verbsearch.h"

#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using TestText::Ansi;

// The built-in languages, read once: en 0, sv 2, nl 3, de 4, fr 5.
const Present::TLanguageData &Language(std::uint8_t Index) {
    static std::map<std::uint8_t, Present::TLanguageData> Loaded;
    auto [At, New] = Loaded.try_emplace(Index);
    if (New)
        At->second = Present::TLanguageData::BuiltIn(Index);
    return At->second;
}

const std::vector<std::string> &Verbs() {
    static const std::vector<std::string> All = Language(0).Verbs();
    return All;
}

std::size_t Place(const std::vector<Present::TVerbMatch> &Matches, const std::string &Verb) {
    return static_cast<std::size_t>(
        std::find_if(Matches.begin(), Matches.end(),
                     [&](const Present::TVerbMatch &M) { return M.Verb == Verb; }) -
        Matches.begin());
}

TEST(VerbSearch, EveryLanguageFindsGelmekFirstForItsWordForCome) {
    const struct {
        std::uint8_t Index;
        const char *Query;
    } Cases[] = {{0, "to come"}, {0, "come"},  {4, "kommen"},
                 {5, "venir"},   {3, "komen"}, {2, "komma"}};
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Query);
        const auto Matches = Present::FindVerbs(Language(c.Index), Verbs(), c.Query);
        ASSERT_FALSE(Matches.empty());
        EXPECT_EQ(Matches.front().Verb, "gel");
        EXPECT_FALSE(Matches.front().Translations.empty());
    }
}

TEST(VerbSearch, TheVerbItselfComesBeforePhrasesThatHoldIt) {
    const auto Matches = Present::FindVerbs(Language(0), Verbs(), "come");
    // geri gel "to come back" holds the query among other words.
    ASSERT_LT(Place(Matches, Ansi("geri_gel")), Matches.size());
    EXPECT_LT(Place(Matches, "gel"), Place(Matches, Ansi("geri_gel")));
    // In German, "näher kommen" is a phrase; "kommen" alone is the verb.
    const auto German = Present::FindVerbs(Language(4), Verbs(), "kommen");
    ASSERT_LT(Place(German, Ansi("yaklaş")), German.size());
    EXPECT_LT(Place(German, "gel"), Place(German, Ansi("yaklaş")));
}

TEST(VerbSearch, WordsMatchWholeWhateverTheCaseAndBlanks) {
    const auto Matches = Present::FindVerbs(Language(0), Verbs(), "come");
    // ol is "to be / to become / to happen": become is another word.
    EXPECT_EQ(Place(Matches, "ol"), Matches.size());
    const auto Loose = Present::FindVerbs(Language(0), Verbs(), "  TO_come  ");
    ASSERT_FALSE(Loose.empty());
    EXPECT_EQ(Loose.front().Verb, "gel");
    const auto Umlaut = Present::FindVerbs(Language(4), Verbs(), "ÄNDERN");
    EXPECT_FALSE(Umlaut.empty());
}

TEST(VerbSearch, NothingForAnEmptyQueryOrALanguageWithoutTranslations) {
    for (const char *Query : {"", "  ", "?!", "xyzzy"}) {
        SCOPED_TRACE(Query);
        EXPECT_TRUE(Present::FindVerbs(Language(0), Verbs(), Query).empty());
    }
    EXPECT_TRUE(Present::FindVerbs(Present::TLanguageData(), Verbs(), "come").empty());
}

} // namespace
