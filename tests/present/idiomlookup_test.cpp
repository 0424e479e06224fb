#include "present/idiomlookup.h"

#include "engine/turkish.h"
#include "lookup/reverse_lookup.h"
#include "present/languagedata.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using TestText::Ansi;
using TestText::Utf8;

const TLookupDictionary &Stems() {
    static const Present::TLanguageData English = Present::TLanguageData::BuiltIn(0);
    return English.LookupStems();
}

// Every form the table shows for an idiom in a person whose noun differs from the
// dictionary's, typed with blanks, gives that cell's reading.
TEST(IdiomLookup, EveryPersonalFormOfEveryIdiomFindsItsCell) {
    const Present::TVerbUses &Uses = Present::TVerbUses::BuiltIn();
    const std::vector<std::string> Idioms = Uses.Idioms();
    ASSERT_GE(Idioms.size(), 20u);
    const TTurkish Engine;
    std::size_t Checked = 0;
    for (const std::string &Stem : Idioms) {
        const Present::TVerbUse *Use = Uses.Find(Stem);
        TTurkish::ForEachForm([&](const TConjugationRequest &R, std::uint8_t Person) {
            if (R.Passive || Person == 3 || Person == 0 || !TTurkish::TakesPersons(R))
                return;
            const Present::TEngineCall Call = Present::EngineCall(Use, {}, Stem, R, Person);
            std::string Form =
                ComparableForm(Engine.Conjugate({}, Call.Verb, R, Call.Person, false));
            if (Form.empty())
                return;
            std::replace(Form.begin(), Form.end(), '_', ' ');
            const auto Found = Present::IdiomReadings(Form, Stems(), Uses);
            EXPECT_NE(std::find(Found.begin(), Found.end(), TLookupHit{R, Person, Stem}),
                      Found.end())
                << Utf8(Form) << " " << TTurkish::Gloss(R) << " " << int(Person);
            ++Checked;
        });
    }
    EXPECT_GT(Checked, 10000u);
}

TEST(IdiomLookup, KnownFormsAndNothingForOtherText) {
    const Present::TVerbUses &Uses = Present::TVerbUses::BuiltIn();
    const struct {
        const char *Typed, *Stem;
        std::uint8_t Person;
    } Cases[] = {{"saçımı taradım", "saçını_tara", 1},
                 {"saçlarını taradılar", "saçını_tara", 6},
                 {"canım istedi", "canı_iste", 1},
                 {"canımız istiyor mu?", "canı_iste", 4}};
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Typed);
        const auto Found = Present::IdiomReadings(Ansi(c.Typed), Stems(), Uses);
        ASSERT_FALSE(Found.empty());
        EXPECT_EQ(Found.front().Stem, Ansi(c.Stem));
        EXPECT_EQ(Found.front().Person, c.Person);
    }
    for (const char *Typed : {"geliyorum", "saçımı", "canım", "saçımı taradın", ""})
        EXPECT_TRUE(Present::IdiomReadings(Ansi(Typed), Stems(), Uses).empty()) << Typed;
}

} // namespace
