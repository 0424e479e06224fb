// The ending index names every form a stem can give: conjugated here for every dictionary
// verb and for random stems, each ending a form gives after its stem must list that form.

#include "lookup/ending_index.h"
#include "present/languagedata.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using TestText::Ansi;
using TestText::Utf8;

// The number of endings of Stem that the index does not list with their form; the first
// few are reported.
std::size_t Missing(const std::string &Stem) {
    std::size_t Count = 0;
    for (const EndingIndex::TEnding &E : EndingIndex::Endings(Stem)) {
        const auto Forms = EndingIndex::FormsEndingIn(E.Text);
        if (std::binary_search(Forms.begin(), Forms.end(), E.Form))
            continue;
        if (++Count <= 3)
            ADD_FAILURE() << Utf8(Stem) << " + " << Utf8(E.Text) << ": form " << E.Form
                          << " is not listed";
    }
    return Count;
}

TEST(EndingIndex, ListsEveryFormOfEveryDictionaryVerb) {
    const std::vector<std::string> Verbs = Present::TLanguageData::BuiltIn(0).Verbs();
    ASSERT_GE(Verbs.size(), 2000u);
    for (const std::string &Verb : Verbs)
        EXPECT_EQ(Missing(Verb), 0u) << Utf8(Verb);
}

// Stems of random letters, some of several words, some ending in a word the rules name or
// in a word break: the classes the representative stems stand for.
TEST(EndingIndex, ListsEveryFormOfRandomStems) {
    const std::string Letters = Ansi("abcçdefgğhıijklmnoöprsştuüvyzâîû");
    const std::vector<std::string> Named = {Ansi("gel"), Ansi("git"), Ansi("beklet"), Ansi("çağır"),
                                            Ansi("de"),  Ansi("ye"),  Ansi("et"),     Ansi("anla")};
    std::mt19937 Random(2026);
    const auto Pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(Random);
    };
    for (int i = 0; i < 400; ++i) {
        std::string Stem;
        for (std::size_t n = 1 + Pick(7); n > 0; --n)
            Stem += Letters[Pick(Letters.size())];
        switch (Pick(6)) {
        case 0:
            Stem += "_" + Named[Pick(Named.size())];
            break;
        case 1:
            Stem += Named[Pick(Named.size())];
            break;
        case 2:
            Stem += "_";
            break;
        case 3:
            Stem += "_" + std::string(1, Letters[Pick(Letters.size())]);
            break;
        default:
            break;
        }
        EXPECT_EQ(Missing(Stem), 0u) << Utf8(Stem);
    }
}

TEST(EndingIndex, ListsNothingForAnEndingNoFormHas) {
    EXPECT_TRUE(EndingIndex::FormsEndingIn("qqq").empty());
    EXPECT_TRUE(EndingIndex::FormsEndingIn(std::string(200, 'a')).empty());
    const auto Forms = EndingIndex::FormsEndingIn(Ansi("ıyorum"));
    EXPECT_FALSE(Forms.empty());
    EXPECT_TRUE(std::is_sorted(Forms.begin(), Forms.end()));
}

} // namespace
