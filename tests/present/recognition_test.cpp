// The recognition drill: the choices a level offers, a choice judged against the readings
// the lookup finds for a form, and its items kept apart from the production items.

#include "present/recognition.h"

#include "present/languagedata.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Present;
using TestText::Ansi;

const TLookupDictionary &Stems() {
    static const TLanguageData English = TLanguageData::BuiltIn(0);
    return English.LookupStems();
}

TConjugationRequest Finite(std::uint8_t Tense) {
    TConjugationRequest R;
    R.Tense = Tense;
    return R;
}

template <typename T> bool Has(const std::vector<T> &Values, const T &Value) {
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

TEST(RecognitionDrill, ChoicesNameTheReadingsOfAForm) {
    TConjugationRequest Ince;
    Ince.Category = Category::Gerund;
    Ince.GerundKind = Gerund::Ince;
    const auto Choice = [](TConjugationRequest Form, std::uint8_t Modifier, std::uint8_t Person,
                           std::uint8_t Column, bool Passive = false, bool Abilitative = false) {
        return TRecognitionChoice{"gel", Form, Modifier, Person, Column, Passive, Abilitative};
    };
    struct TCase {
        const char *Form; // UTF-8
        TRecognitionChoice Choice;
        bool Right;
    } const Cases[] = {
        {"gelmiyor musun?", Choice(Finite(Tense::Present), Modifier::Simple, 2, 3), true},
        {"gelmiyor musun?", Choice(Finite(Tense::Present), Modifier::Simple, 2, 2), false},
        {"gelmiyor musun?", Choice(Finite(Tense::Present), Modifier::Simple, 5, 3), false},
        {"gelinemez", Choice(Finite(Tense::Aorist), Modifier::Simple, 3, 1, true, true), true},
        {"gelinemez", Choice(Finite(Tense::Aorist), Modifier::Simple, 3, 1, false, true), false},
        {"gelinemez", Choice(Finite(Tense::Aorist), Modifier::Simple, 3, 0, true, true), false},
        {"gelmeliymişsin", Choice(Finite(Tense::Necessitative), Modifier::Rumour, 2, 0), true},
        {"gelmeliymişsin", Choice(Finite(Tense::Necessitative), Modifier::Simple, 2, 0), false},
        // A form without persons is named with none.
        {"gelince", Choice(Ince, Modifier::Simple, 0, 0), true},
        {"gelince", Choice(Ince, Modifier::Simple, 3, 0), false},
    };
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Form);
        SCOPED_TRACE(int{c.Choice.Column});
        const auto Readings = FormReadings(Ansi(c.Form), Stems(), TVerbUses::BuiltIn());
        EXPECT_EQ(RecognitionRight(Readings, RecognitionHit(c.Choice)), c.Right);
    }
}

TEST(RecognitionDrill, LevelOffersTheChoicesOfItsForms) {
    const TRecognitionChoices Beginner = RecognitionChoices(TDrillLevel::Beginner, false);
    EXPECT_EQ(Beginner.Modifiers, std::vector<std::uint8_t>{Modifier::Simple});
    EXPECT_EQ(Beginner.Persons, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Beginner.Columns, (std::vector<std::uint8_t>{0, 1, 2, 3}));
    EXPECT_FALSE(Beginner.Passive || Beginner.Abilitative);
    for (const std::uint8_t Tense : {Tense::Present, Tense::Past, Tense::Future})
        EXPECT_TRUE(Has(Beginner.Forms, Finite(Tense))) << int{Tense};
    EXPECT_FALSE(Has(Beginner.Forms, Finite(Tense::Aorist)));

    const TRecognitionChoices Advanced = RecognitionChoices(TDrillLevel::Advanced, false);
    EXPECT_TRUE(Advanced.Passive && Advanced.Abilitative);
    EXPECT_TRUE(Has(Advanced.Modifiers, Modifier::RumourCondition));
    EXPECT_EQ(Advanced.Persons.back(), 0); // the forms without persons, after the six
    TConjugationRequest Mis;
    Mis.Category = Category::Participle;
    EXPECT_TRUE(Has(Advanced.Forms, Mis));
    EXPECT_FALSE(
        Has(RecognitionChoices(TDrillLevel::Advanced, true).Modifiers, Modifier::RumourCondition));
}

TEST(RecognitionDrill, ItemsAreStoredApartFromProductionItems) {
    const std::vector<std::string> Verbs{"gel"};
    const TDrillItem Item{"gel", Finite(Tense::Future), 1};
    const auto Chosen = [&](const std::string &Features, bool Recognition) {
        return Recognition
                   ? ChosenRecognitionItem("gel", Features, TDrillLevel::Beginner, false, Verbs)
                   : ChosenDrillItem("gel", Features, TDrillLevel::Beginner, false, Verbs);
    };
    EXPECT_EQ(Chosen(RecognitionFeatures(Item), true), Item);
    EXPECT_FALSE(Chosen(RecognitionFeatures(Item), false));
    EXPECT_FALSE(Chosen(DrillFeatures(Item), true));
    EXPECT_EQ(Chosen(DrillFeatures(Item), false), Item);
}

TEST(RecognitionDrill, ShowsTheTablesFormAndAcceptsTheItem) {
    // A form shown with its question mark and blank reads as the item.
    const TDrillItem Item{"gel",
                          [] {
                              TConjugationRequest R = Finite(Tense::Past);
                              R.Question = 1;
                              return R;
                          }(),
                          2};
    EXPECT_EQ(RecognitionForm(Item, TVerbUses::BuiltIn()), "geldin mi?");
    const auto Readings = RecognitionReadings(Item, Stems(), TVerbUses::BuiltIn());
    EXPECT_TRUE(RecognitionRight(Readings, {Item.Request, Item.Person, Item.Stem}));
}

} // namespace
