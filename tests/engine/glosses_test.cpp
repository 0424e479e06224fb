/*
 * Checks the request tables of the engine: the gloss built from a request's fields, and the names
 * of tenses and persons. It also tests which requests take persons or a suffix starting with me,
 * how ResetRequest and NextRequest walk all combinations, and which combinations are not
 * recommended. Req takes the fields in the order Passive, Voice, Question, Category, Tense,
 * Modifier, ParticipleKind, GerundKind.
 */
#include "requests.h"

#include "engine/turkish.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Gloss lists the pieces as passive, voice, form, modifier and question, leaving out the zero
// ones: Req(1, 1, 1, 0, 4, 2) gives Passive, Neg, Pres, PastIndef and Interrog. Participles and
// gerunds name their kind instead of a tense, the -ken gerund adds its tense, and an unknown
// category gives an empty gloss.
TEST(Gloss, PiecesJoinedByPlus) {
    const struct {
        TConjugationRequest R;
        const char *gloss;
    } cases[] = {
        {Req(0, 0, 0, 0, 0), "Inf"},
        {Req(0, 0, 1, 0, 0), "Inf+Interrog"},
        {Req(1, 1, 1, 0, 4, 2), "Passive+Neg+Pres+PastIndef+Interrog"},
        {Req(0, 3, 0, 0, 5), "Impotential+Future"},
        {Req(0, 2, 0, 2, 0), "Potential+Me_VerbalNoun"},
        {Req(0, 0, 0, 3, 4, 0, 0, 8), "Ken_Gerund+Pres"},
        {Req(0, 0, 0, 1, 0, 0, 4), "Dik_Pers_Part"},
        {Req(0, 0, 1, 1, 0, 0, 4), "Dik_Pers_Part"}, // question never shows for participles
        {Req(0, 0, 0, 1, 0, 0, 0), "Miş_Part"},
        {Req(0, 0, 0, 1, 0, 0, 3), "Future_Pres"},
        {Req(0, 0, 0, 3, 0, 0, 0, 5), "Dikçe_Gerund"},
        {Req(0, 0, 0, 0, 1, 4), "Past+Past+Cond"},
        {Req(0, 0, 0, 0, 3, 5, 0), "Aorist+PastIndef+Cond"},
        {Req(1, 0, 0, 0, 12), "Passive+"}, // an empty last piece keeps its "+"
        {Req(0, 0, 0, 0, 12), ""},
        {Req(0, 0, 0, 7, 0), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gloss);
        EXPECT_TEXT(ToTags(TTurkish::Gloss(c.R)), c.gloss);
    }
}

// Both name tables give an empty string outside their range, negative tense numbers included;
// persons 1 to 6 run from sg1 to pl3, and person 0 has no name.
TEST(Gloss, TenseAndPersonNames) {
    EXPECT_EQ(TTurkish::TenseGloss(0), "Inf");
    EXPECT_EQ(TTurkish::TenseGloss(11), "Mekte");
    EXPECT_EQ(TTurkish::TenseGloss(12), "");
    EXPECT_EQ(TTurkish::TenseGloss(-1), "");
    EXPECT_EQ(TTurkish::PersonGloss(0), "");
    EXPECT_EQ(TTurkish::PersonGloss(1), "sg1");
    EXPECT_EQ(TTurkish::PersonGloss(6), "pl3");
    EXPECT_EQ(TTurkish::PersonGloss(7), "");
}

// Persons are taken by finite tenses other than the infinitive and by participle kind 4, but not
// by verbal nouns or gerunds. A suffix begins with me for tense 8, the verbal noun and gerund
// kinds 3, 4, 6, 7 and 9. Gerund kind 8 follows its tense, and a participle gives false even with
// tense 8.
TEST(RequestFunctions, TakesPersonsAndSuffixes) {
    EXPECT_FALSE(TTurkish::TakesPersons(Req(0, 0, 0, 0, 0)));
    EXPECT_TRUE(TTurkish::TakesPersons(Req(0, 0, 0, 0, 4)));
    EXPECT_FALSE(TTurkish::TakesPersons(Req(0, 0, 0, 1, 0, 0, 1)));
    EXPECT_TRUE(TTurkish::TakesPersons(Req(0, 0, 0, 1, 0, 0, 4)));
    EXPECT_FALSE(TTurkish::TakesPersons(Req(0, 0, 0, 2, 0)));
    EXPECT_FALSE(TTurkish::TakesPersons(Req(0, 0, 0, 3, 4, 0, 0, 8)));
    EXPECT_TRUE(TTurkish::GerundTakesTenses(8));
    EXPECT_FALSE(TTurkish::GerundTakesTenses(0));

    EXPECT_TRUE(TTurkish::SuffixBeginsWithMe(Req(0, 0, 0, 0, 8)));
    EXPECT_FALSE(TTurkish::SuffixBeginsWithMe(Req(0, 0, 0, 0, 4)));
    EXPECT_TRUE(TTurkish::SuffixBeginsWithMe(Req(0, 0, 0, 2, 0)));
    for (int kind : {3, 4, 6, 7, 9})
        EXPECT_TRUE(TTurkish::SuffixBeginsWithMe(Req(0, 0, 0, 3, 0, 0, 0, kind)));
    for (int kind : {0, 1, 2, 5, 10})
        EXPECT_FALSE(TTurkish::SuffixBeginsWithMe(Req(0, 0, 0, 3, 0, 0, 0, kind)));
    EXPECT_TRUE(TTurkish::SuffixBeginsWithMe(Req(0, 0, 0, 3, 8, 0, 0, 8)));
    EXPECT_FALSE(TTurkish::SuffixBeginsWithMe(Req(0, 0, 0, 3, 4, 0, 0, 8)));
    EXPECT_FALSE(TTurkish::SuffixBeginsWithMe(Req(0, 0, 0, 1, 8, 0, 4)));
}

// ResetRequest with false clears every field and the person. The walk then takes 859 steps, each
// with a different gloss and person pair, and the 2000 guard turns an endless walk into a failure
// instead of a hang.
TEST(RequestWalk, VisitsEveryCombinationOnce) {
    TConjugationRequest R = Req(1, 3, 1, 2, 5, 3, 2, 4);
    std::uint8_t person = 4;
    TTurkish::ResetRequest(R, person, false);
    EXPECT_EQ(R, TConjugationRequest{});
    EXPECT_EQ(person, 0);

    std::set<std::pair<std::string, int>> seen;
    int count = 0, infQuestions = 0, kenGerunds = 0;
    do {
        ++count;
        seen.insert({TTurkish::Gloss(R), person});
        infQuestions += TTurkish::Gloss(R) == "Inf+Interrog" ? 1 : 0;
        kenGerunds += R.Category == 3 && R.GerundKind == 8 ? 1 : 0;
        ASSERT_LT(count, 2000);
    } while (TTurkish::NextRequest(R, person));
    EXPECT_EQ(count, 859);
    EXPECT_EQ(seen.size(), 859u);
    EXPECT_EQ(infQuestions, 1);
    EXPECT_EQ(kenGerunds, 12);
    // After the last gerund only the person changed.
    EXPECT_EQ(R, Req(0, 0, 0, 3, 0, 0, 0, 10));
    EXPECT_EQ(person, 1);
}

// After the last person of a statement comes its question, starting at person 1; after the
// infinitive's question the next modifier follows as a statement with person 0.
TEST(RequestWalk, OrderStatementThenQuestion) {
    TConjugationRequest R;
    std::uint8_t person = 0;
    ASSERT_TRUE(TTurkish::NextRequest(R, person));
    EXPECT_EQ(R, Req(0, 0, 1, 0, 0));
    EXPECT_EQ(person, 1);
    ASSERT_TRUE(TTurkish::NextRequest(R, person));
    EXPECT_EQ(R, Req(0, 0, 0, 0, 0, 1));
    EXPECT_EQ(person, 0);
    R = Req(0, 0, 0, 0, 4, 0);
    person = 6;
    ASSERT_TRUE(TTurkish::NextRequest(R, person));
    EXPECT_EQ(R, Req(0, 0, 1, 0, 4, 0));
    EXPECT_EQ(person, 1);
}

// ResetRequest with true keeps Passive and Voice and clears the rest; the walk then takes the same
// 859 steps without ever changing those two fields.
TEST(RequestWalk, NeverChangesVoice) {
    TConjugationRequest R = Req(1, 3, 1, 0, 7, 2);
    std::uint8_t person = 2;
    TTurkish::ResetRequest(R, person, true);
    EXPECT_EQ(R, Req(1, 3, 0, 0, 0));
    int count = 1;
    while (TTurkish::NextRequest(R, person)) {
        ++count;
        ASSERT_EQ(R.Passive, 1);
        ASSERT_EQ(R.Voice, 3);
    }
    EXPECT_EQ(count, 859);
}

// An out-of-range category or gerund kind ends the walk at once, and out-of-range tense, modifier
// and person must still end within 2000 steps.
TEST(RequestWalk, DamagedRequestEnds) {
    TConjugationRequest R = Req(0, 0, 0, 9, 0);
    std::uint8_t person = 0;
    EXPECT_FALSE(TTurkish::NextRequest(R, person));
    R = Req(0, 0, 0, 3, 0, 0, 0, 200);
    EXPECT_FALSE(TTurkish::NextRequest(R, person));
    R = Req(0, 0, 0, 0, 200, 200);
    person = 200;
    int steps = 0;
    while (TTurkish::NextRequest(R, person))
        ASSERT_LT(++steps, 2000);
}

// Each row gives tense, modifier, person and the expected answer. Modifiers 1 and 4 are
// discouraged on the past, 2 and 5 on the indefinite past, and 4 on the aorist but not on the
// present. The plain optative is discouraged in the third persons only.
TEST(IsRecommended, NotRecommendedCombinations) {
    const struct {
        int tense, modifier, person;
        bool recommended;
    } cases[] = {
        {1, 1, 1, false}, {1, 4, 3, false}, {1, 0, 1, true},  {1, 3, 1, true}, {2, 2, 1, false},
        {2, 5, 1, false}, {2, 1, 1, true},  {3, 4, 1, false}, {3, 1, 1, true}, {7, 0, 3, false},
        {7, 0, 6, false}, {7, 0, 1, true},  {7, 1, 5, true},  {4, 4, 3, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tense << "/" << c.modifier << "/" << c.person);
        EXPECT_EQ(TTurkish::IsRecommended(Req(0, 0, 0, 0, c.tense, c.modifier), c.person),
                  c.recommended);
    }
    // Whatever the category: a -ken gerund on the optative for person 3.
    EXPECT_FALSE(TTurkish::IsRecommended(Req(0, 0, 0, 3, 7, 0, 0, 8), 3));
}

} // namespace
