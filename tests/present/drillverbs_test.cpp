// The verbs the drills ask: the useful verbs the program carries and a typed list.

#include "present/drillverbs.h"

#include "present/languagedata.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace Present;
using TestText::Ansi;

const std::vector<std::string> &All() {
    static const std::vector<std::string> Verbs = TLanguageData::BuiltIn(0).Verbs();
    return Verbs;
}

TEST(UsefulVerbs, AreThreeHundredDistinctDictionaryVerbs) {
    const std::vector<std::string> &Useful = UsefulVerbs();
    ASSERT_EQ(Useful.size(), 300u);
    EXPECT_EQ(std::set<std::string>(Useful.begin(), Useful.end()).size(), Useful.size());
    for (const std::string &Stem : Useful)
        EXPECT_NE(std::find(All().begin(), All().end(), Stem), All().end())
            << "not in the dictionary: " << Stem;
}

TEST(UsefulVerbs, StartWithTheCommonestAndKeepCompoundsWhole) {
    const std::vector<std::string> &Useful = UsefulVerbs();
    ASSERT_GE(Useful.size(), 3u);
    EXPECT_EQ(Useful[0], "ol");
    EXPECT_EQ(Useful[1], "et");
    EXPECT_NE(std::find(Useful.begin(), Useful.end(), Ansi("yardım_et")), Useful.end());
}

TEST(UsefulVerbStems, SkipBlankAndCommentLines) {
    EXPECT_EQ(UsefulVerbStems(Ansi("; a comment\n\ngelmek\r\n  Yardım Etmek \ngitmek")),
              (std::vector<std::string>{"gel", Ansi("yardım_et"), "git"}));
}

TEST(TypedVerbs, TakeStemsInfinitivesAndFoldedLetters) {
    struct TCase {
        const char *Typed;
        std::vector<const char *> Stems, Unknown;
    } Cases[] = {
        {"gelmek, yaz, kitap", {"gel", "yaz"}, {"kitap"}},
        {"gel yaz gel", {"gel", "yaz"}, {}},
        {"gormek;  KONUŞMAK\nsoylemek", {"gör", "konuş", "söyle"}, {}},
        {"yardım etmek, ders çalışmak", {"yardım_et", "ders_çalış"}, {}},
        {"yardim etmek", {"yardım_et"}, {}},
        {"kitap defter kitap", {}, {"kitap", "defter"}},
        {" , ;; \n", {}, {}},
        {"", {}, {}},
        {"12345 !?", {}, {"12345", "!?"}},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Typed);
        const TTypedVerbs Result = TypedVerbs(Ansi(C.Typed), All());
        std::vector<std::string> Stems, Unknown;
        for (const char *S : C.Stems)
            Stems.push_back(Ansi(S));
        for (const char *U : C.Unknown)
            Unknown.push_back(Ansi(U));
        EXPECT_EQ(Result.Stems, Stems);
        EXPECT_EQ(Result.Unknown, Unknown);
    }
}

} // namespace
