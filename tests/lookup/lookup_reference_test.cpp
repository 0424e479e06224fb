// The reverse lookup against the search without shortcuts, and over whole paradigms, with the
// built-in English lookup dictionary. The sizes can be raised for a longer run:
// TUBIRO_LOOKUP_RANDOM_FORMS (default 300) and TUBIRO_LOOKUP_PARADIGM_VERBS (default 200); and
// TUBIRO_LOOKUP_SEED (default 15) draws other random forms, for runs side by side.

#include "engine/turkish.h"
#include "lookup/reverse_lookup.h"
#include "present/languagedata.h"
#include "reference_lookup.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

namespace {

using TestText::Ansi;
using TestText::Utf8;

std::size_t Size(const char *Variable, std::size_t Default) {
    const char *Value = std::getenv(Variable);
    return Value && std::atol(Value) > 0 ? static_cast<std::size_t>(std::atol(Value)) : Default;
}

struct TCell {
    TConjugationRequest Request;
    std::uint8_t Person;
};

// Every cell of a paradigm, in the order of its table.
std::vector<TCell> AllCells() {
    std::vector<TCell> Cells;
    TTurkish::ForEachForm([&](const TConjugationRequest &R, std::uint8_t Person) {
        Cells.push_back({R, Person});
    });
    return Cells;
}

// The form as a user would type it: no markup, no dashes, blanks; empty when the cell has none.
std::string TypedForm(const std::string &Stem, const TCell &Cell) {
    std::string F = TTurkish().Conjugate({}, Stem, Cell.Request, Cell.Person, false);
    if (F.find(Markup::NoForm) != std::string::npos)
        return {};
    T_Language::PlainForm(F);
    T_Language::RemoveDashes(F);
    std::replace(F.begin(), F.end(), '_', ' ');
    return F;
}

std::string Describe(const std::vector<TLookupHit> &Hits) {
    std::string Text;
    for (const TLookupHit &H : Hits)
        Text += " | " + Utf8(H.Stem) + " " + Utf8(TTurkish::Gloss(H.Request)) + " " +
                std::to_string(H.Person);
    return Hits.empty() ? " | no hit" : Text;
}

class LookupReference : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const Present::TLanguageData English = Present::TLanguageData::BuiltIn(0);
        Dictionary = English.LookupDictionary();
        Stems = TLookupDictionary(Dictionary);
        Verbs = English.Verbs();
    }
    static inline std::string Dictionary;
    static inline TLookupDictionary Stems;
    static inline std::vector<std::string> Verbs;
};

// Real forms of random verbs, the same with one letter changed, inserted or dropped, and
// strings of random letters: every hit and its place must be the reference's.
TEST_F(LookupReference, RandomFormsGiveTheHitsOfTheFullSearch) {
    ASSERT_GE(Verbs.size(), 2000u);
    const std::vector<TCell> Cells = AllCells();
    const std::string Letters = Ansi("abcçdefgğhıijklmnoöprsştuüvyz");
    std::mt19937 Random(static_cast<std::mt19937::result_type>(Size("TUBIRO_LOOKUP_SEED", 15)));
    const auto Pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(Random);
    };
    const std::size_t Count = Size("TUBIRO_LOOKUP_RANDOM_FORMS", 300);
    std::size_t WithHits = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        std::string Form;
        const std::size_t Kind = Pick(10);
        if (Kind < 8) {
            do
                Form = TypedForm(Verbs[Pick(Verbs.size())], Cells[Pick(Cells.size())]);
            while (Form.empty());
            if (Kind >= 5) {
                const std::size_t At = Pick(Form.size());
                const char Letter = Letters[Pick(Letters.size())];
                if (Kind == 5)
                    Form[At] = Letter;
                else if (Kind == 6)
                    Form.insert(At, 1, Letter);
                else
                    Form.erase(At, 1);
            }
        } else {
            for (std::size_t n = 3 + Pick(10); n > 0; --n)
                Form += Letters[Pick(Letters.size())];
        }
        const TLookupResult Found = ReverseLookup(Form, Stems);
        const TLookupResult Expected = ReferenceReverseLookup(Form, Dictionary);
        WithHits += !Found.Hits.empty();
        EXPECT_EQ(Found.Hits, Expected.Hits) << Utf8(Form) << "\n  lookup:" << Describe(Found.Hits)
                                             << "\n  reference:" << Describe(Expected.Hits);
        EXPECT_EQ(Found.Guessed, Expected.Guessed) << Utf8(Form);
    }
    std::cout << Count << " forms compared, " << WithHits << " with hits\n";
}

// The form with a dash before the letters that follow the verb's stem, where the lookup finds
// the verb: after the stem, or one letter earlier where a passive drops the stem's vowel
// (çağr-ıldı). A dash makes the lookup try that one split, and the readings of a split do
// not depend on the others, so this finds the cell's reading exactly when the plain form
// does, at a fraction of the cost.
std::string AtTheStem(const std::string &Form, std::string Stem) {
    std::replace(Stem.begin(), Stem.end(), '_', ' ');
    const std::size_t n = Stem.size();
    const bool Whole = Form.compare(0, n - 1, Stem, 0, n - 1) == 0;
    return Form.substr(0, Whole ? n : n - 1) + "-" + Form.substr(Whole ? n : n - 1);
}

// Every form of the whole paradigm of dictionary verbs, in all voices, looked up, gives that
// cell's reading with the verb's own stem. The verbs whose stems change in some forms come
// first (git gid-iyor, de di-yor, bekle bekl-iyor, çağır çağr-ıl, yardım et ed-iyor), then
// random ones.
TEST_F(LookupReference, EveryCellOfAParadigmFindsItsReading) {
    const std::vector<TCell> Cells = AllCells();
    std::vector<std::string> Sample;
    for (const char *Verb : {"git", "de", "ye", "bekle", "çağır", "yardım_et", "anla", "ol"})
        Sample.push_back(Ansi(Verb));
    std::vector<std::string> Others = Verbs;
    std::shuffle(Others.begin(), Others.end(), std::mt19937(1554));
    Sample.insert(Sample.end(), Others.begin(), Others.end());
    Sample.resize(std::min(Sample.size(), Size("TUBIRO_LOOKUP_PARADIGM_VERBS", 200)));
    std::size_t Checked = 0;
    for (const std::string &Verb : Sample) {
        ASSERT_NE(std::find(Verbs.begin(), Verbs.end(), Verb), Verbs.end()) << Utf8(Verb);
        std::map<std::string, std::vector<TLookupHit>> Found;
        for (const TCell &Cell : Cells) {
            std::string Form = TypedForm(Verb, Cell);
            if (Form.empty())
                continue;
            Form = AtTheStem(Form, Verb);
            auto [At, New] = Found.try_emplace(Form);
            if (New)
                At->second = ReverseLookup(Form, Stems).Hits;
            const TLookupHit Expected{Cell.Request, Cell.Person, Verb};
            EXPECT_NE(std::find(At->second.begin(), At->second.end(), Expected), At->second.end())
                << Utf8(Verb) << ": " << Utf8(Form) << " (" << Utf8(TTurkish::Gloss(Cell.Request))
                << " " << int(Cell.Person) << ")" << Describe(At->second);
            ++Checked;
        }
    }
    std::cout << Sample.size() << " verbs, " << Checked << " cells looked up\n";
}

} // namespace
