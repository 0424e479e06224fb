#include "present/cell.h"
#include "present/table.h"
#include "present/verbuse.h"

#include "engine/turkish.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TestText::Ansi;
using TestText::Utf8;

const Present::TVerbUses &Uses() {
    return Present::TVerbUses::BuiltIn();
}

const Present::TLanguageData &Language(std::uint8_t Index) {
    static const std::vector<Present::TLanguageData> All = [] {
        std::vector<Present::TLanguageData> v;
        for (std::uint8_t i = 0; i < 6; ++i)
            v.push_back(Present::TLanguageData::BuiltIn(i));
        return v;
    }();
    return All.at(Index);
}

TConjugationRequest Finite(std::uint8_t Tense, bool Passive = false) {
    TConjugationRequest R;
    R.Tense = Tense;
    R.Passive = Passive ? 1 : 0;
    return R;
}

const Present::TTableTexts Texts{
    "", "", "", "", "", "", "", "impersonal only", "no passive", "things only", "the weather"};

// The forms of a table's six person lines, UTF-8 without codes; "-" for a line that shows
// none.
std::vector<std::string> PersonForms(const std::string &Verb, const TConjugationRequest &R,
                                     const Present::TLanguageData *Language = nullptr) {
    Present::TTableInput In;
    In.Verb = Ansi(Verb);
    In.Request = R;
    In.Modes = {Language != nullptr, false, false};
    In.Language = Language;
    const Present::TTable T = Present::BuildTable(In, Texts);
    std::vector<std::string> Forms;
    for (std::size_t Slot : {0, 1, 2, 4, 5, 6}) {
        std::string F = T.Lines[Slot].Form;
        std::erase_if(F, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        const std::size_t Blank = F.find(' ');
        F = F.find(' ') == std::string::npos || F.ends_with("   ") ? "-" : F.substr(Blank + 1);
        Forms.push_back(F);
    }
    return Forms;
}

TEST(VerbTable, ReadsVerbsAndIdioms) {
    const Present::TVerbUses Table(Ansi("; comment\n"
                                        "yaz=t\r\n"
                                        "imzala=s\n"
                                        "kar_yağ=i weather\n"
                                        "gel = i\n"
                                        "ağzını_aç=i object ağız ağz\n"
                                        "aklına_gel=i subject akıl akl\n"));
    EXPECT_EQ(Table.Size(), 6u);
    EXPECT_TRUE(Table.Find(Ansi("kar_yağ"))->Weather);
    EXPECT_FALSE(Table.Find("gel")->Weather);
    ASSERT_NE(Table.Find("yazmak"), nullptr);
    EXPECT_TRUE(Table.Find("yaz")->Accusative);
    EXPECT_FALSE(Table.Find("yaz")->ThingObject);
    EXPECT_TRUE(Table.Find("imzala")->Accusative);
    EXPECT_TRUE(Table.Find("imzala")->ThingObject);
    EXPECT_FALSE(Table.Find("gel")->Accusative);
    EXPECT_EQ(Table.Find("gelme"), nullptr);
    const Present::TVerbUse *Mouth = Table.Find(Ansi("ağzını_açmak"));
    ASSERT_NE(Mouth, nullptr);
    EXPECT_EQ(Mouth->Idiom, Present::TIdiom::Object);
    EXPECT_EQ(Mouth->Case, "I");
    EXPECT_EQ(Table.Find(Ansi("aklına_gel"))->Case, "A");
    EXPECT_EQ(Table.Find(Ansi("aklına_gel"))->Idiom, Present::TIdiom::Subject);
}

TEST(VerbTable, BadLineIsNamed) {
    for (const char *Bad :
         {"yaz", "=t", "yaz=x", "yaz=t object", "canı_iste=i subject saç", "yaz=t\nyaz=i",
          "can=i subject can", "a=t b c d e f", "yağ=i weather", "kar_yağ=i weather snow"}) {
        SCOPED_TRACE(Bad);
        try {
            Present::TVerbUses{Ansi(Bad)};
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error &e) {
            EXPECT_NE(std::string(e.what()).find("line "), std::string::npos) << e.what();
        }
    }
}

TEST(VerbTable, HoldsEveryDictionaryVerbOnce) {
    const std::vector<std::string> Verbs = Language(0).Verbs();
    EXPECT_EQ(Uses().Size(), Verbs.size());
    for (const std::string &Verb : Verbs)
        EXPECT_NE(Uses().Find(Verb), nullptr) << Utf8(Verb);
    for (const char *Idiom :
         {"canı_iste", "canı_sıkıl", "canı_acı", "ateşi_çık", "aklını_kaçır", "saçını_tara",
          "yüzünü_yıka", "ağzını_aç", "dişlerini_fırçala", "fikrini_değiştir", "nefesini_tut"}) {
        const Present::TVerbUse *Use = Uses().Find(Ansi(Idiom));
        ASSERT_NE(Use, nullptr) << Idiom;
        EXPECT_NE(Use->Idiom, Present::TIdiom::None) << Idiom;
    }
    for (const char *Impersonal : {"gel", "uyu", "öl", "koş", "git", "bak", "hoşlan"})
        EXPECT_FALSE(Uses().Find(Ansi(Impersonal))->Accusative) << Impersonal;
    for (const char *Personal : {"yaz", "gör", "sev", "oku", "ye", "ara"})
        EXPECT_TRUE(Uses().Find(Ansi(Personal))->Accusative) << Personal;
    // A person can be enrolled, seen, loved, called, hurt; nobody is signed or drunk.
    for (const char *Person : {"yaz", "gör", "sev", "ara", "kır", "çağır", "al"})
        EXPECT_FALSE(Uses().Find(Ansi(Person))->ThingObject) << Person;
    for (const char *Thing : {"imzala", "iç", "düzleştir", "açıkla"})
        EXPECT_TRUE(Uses().Find(Ansi(Thing))->ThingObject) << Thing;
}

TEST(PossessedNoun, HarmonyBufferLettersAndCase) {
    struct Case {
        const char *Noun, *Stem;
        std::uint8_t Person;
        const char *CaseEnding, *Expected;
    };
    for (const Case &c : std::vector<Case>{
             {"can", "can", 1, "", "canım"},
             {"can", "can", 6, "", "canları"},
             {"can", "can", 3, "In", "canının"},
             {"saç", "saç", 6, "I", "saçlarını"},
             {"saç", "saç", 2, "I", "saçını"},
             {"ağız", "ağz", 1, "I", "ağzımı"},
             {"ağız", "ağz", 6, "I", "ağızlarını"},
             {"denge", "denge", 3, "I", "dengesini"},
             {"denge", "denge", 4, "I", "dengemizi"},
             {"dişler", "dişler", 6, "I", "dişlerini"},
             {"ümit", "ümid", 3, "I", "ümidini"},
             {"ümit", "ümid", 6, "I", "ümitlerini"},
             {"akıl", "akl", 1, "A", "aklıma"},
             {"akıl", "akl", 3, "A", "aklına"},
             {"hoş", "hoş", 5, "A", "hoşunuza"},
             {"yol", "yol", 1, "DA", "yolumda"},
         }) {
        Present::TVerbUse Use;
        Use.Noun = Ansi(c.Noun);
        Use.NounStem = Ansi(c.Stem);
        EXPECT_EQ(Utf8(Present::PossessedNoun(Use, c.Person, c.CaseEnding)), c.Expected)
            << c.Noun << ' ' << int(c.Person) << ' ' << c.CaseEnding;
    }
}

TEST(ImpersonalPassive, OnlyTheThirdPersonSingularIsShown) {
    const TConjugationRequest PassivePast = Finite(Tense::Past, true);
    EXPECT_EQ(PersonForms("gelmek", PassivePast),
              (std::vector<std::string>{"-", "-", "gelindi", "-", "-", "-"}));
    for (const char *Verb :
         {"uyumak", "ölmek", "koşmak", "gitmek", "bakmak", "hoşlanmak", "acıkmak"}) {
        const std::vector<std::string> Forms = PersonForms(Verb, PassivePast);
        EXPECT_EQ(std::count(Forms.begin(), Forms.end(), "-"), 5) << Verb;
        EXPECT_NE(Forms[2], "-") << Verb;
    }
    EXPECT_EQ(PersonForms("yazmak", PassivePast),
              (std::vector<std::string>{"yazıldım", "yazıldın", "yazıldı", "yazıldık", "yazıldınız",
                                        "yazıldılar"}));
    // The active and the non-finite passive forms stay.
    EXPECT_EQ(PersonForms("gelmek", Finite(Tense::Past))[0], "geldim");
    TConjugationRequest Gerund;
    Gerund.Passive = 1;
    Gerund.Category = Category::Gerund;
    Gerund.GerundKind = Gerund::Ince;
    Present::TTableInput In;
    In.Verb = "gel";
    In.Request = Gerund;
    In.Modes = {false, false, false};
    std::string Ince = Present::BuildTable(In, Texts).Lines[0].Form;
    std::erase_if(Ince, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    EXPECT_EQ(Ince, "gelinince");
}

TEST(ThingPassive, OnlyTheThirdPersonsAreShown) {
    const TConjugationRequest PassivePast = Finite(Tense::Past, true);
    EXPECT_EQ(PersonForms("imzalamak", PassivePast),
              (std::vector<std::string>{"-", "-", "imzalandı", "-", "-", "imzalandılar"}));
    EXPECT_EQ(PersonForms("imzalamak", Finite(Tense::Past))[0], "imzaladım");
    TConjugationRequest Ability = Finite(Tense::Present, true);
    Ability.Voice = Voice::Abilitative;
    Ability.Question = 1;
    EXPECT_EQ(PersonForms("imzalamak", Ability)[1], "-"); // imzalanabiliyor musun?
    TConjugationRequest Participle;
    Participle.Passive = 1;
    Participle.Category = Category::Participle;
    Participle.ParticipleKind = Participle::Dik;
    const Present::TVerbUse *Sign = Uses().Find(Ansi("imzala"));
    EXPECT_EQ(Present::CellUse(Sign, Participle, 1), Present::TCellUse::Thing); // imzalandığım
    EXPECT_EQ(Present::CellUse(Sign, Participle, 3), Present::TCellUse::Form);
    EXPECT_EQ(Present::CellUse(Sign, Participle, 6), Present::TCellUse::Form);

    Present::TTableInput In;
    In.Verb = Ansi("imzala");
    In.Request = PassivePast;
    const Present::TTable T = Present::BuildTable(In, Texts);
    ASSERT_EQ(T.Notes.size(), 1u);
    EXPECT_EQ(T.Notes[0].Text, "things only.");

    // The lookup puts a first person after every reading the table shows.
    EXPECT_FALSE(Present::TableShows({PassivePast, 1, Ansi("imzala")}, Uses()));
    EXPECT_TRUE(Present::TableShows({PassivePast, 6, Ansi("imzala")}, Uses()));
    EXPECT_EQ(Present::CellUseName(Present::TCellUse::Thing), std::string("thing"));
}

TEST(WeatherVerb, OnlyTheThirdPersonSingularIsShown) {
    for (const bool Passive : {false, true}) {
        SCOPED_TRACE(Passive);
        const std::vector<std::string> Forms =
            PersonForms("kar yağmak", Finite(Tense::Present, Passive));
        EXPECT_EQ(std::count(Forms.begin(), Forms.end(), "-"), 5);
        EXPECT_NE(Forms[2], "-");
    }
    EXPECT_EQ(PersonForms("kar yağmak", Finite(Tense::Past))[2], "kar yağdı");
    Present::TTableInput In;
    In.Verb = Ansi("kar_yağ");
    In.Request = Finite(Tense::Past);
    const Present::TTable T = Present::BuildTable(In, Texts);
    ASSERT_EQ(T.Notes.size(), 1u);
    EXPECT_EQ(T.Notes[0].Text, "the weather.");
    for (const char *Verb : {"yağmur_yağ", "gök_gürle"})
        EXPECT_TRUE(Uses().Find(Ansi(Verb))->Weather) << Verb;
    EXPECT_FALSE(Present::TableShows({Finite(Tense::Past), 1, Ansi("kar_yağ")}, Uses()));
    EXPECT_TRUE(Present::TableShows({Finite(Tense::Past), 3, Ansi("kar_yağ")}, Uses()));
}

TEST(ImpersonalPassive, FootnoteExplainsTheMissingPersons) {
    Present::TTableInput In;
    In.Verb = "gel";
    In.Request = Finite(Tense::Present, true);
    const Present::TTable T = Present::BuildTable(In, Texts);
    ASSERT_EQ(T.Notes.size(), 1u);
    EXPECT_EQ(T.Notes[0].Mark, Markup::Note3);
    EXPECT_EQ(T.Notes[0].Text, "impersonal only.");
    EXPECT_NE(T.Lines[0].Form.find(Markup::Note3), std::string::npos);
    In.Verb = "yaz";
    EXPECT_TRUE(Present::BuildTable(In, Texts).Notes.empty());
}

TEST(ImpersonalPassive, SentencesUseTheGenericSubject) {
    struct Case {
        std::uint8_t Language;
        const char *Verb;
        std::uint8_t Tense;
        const char *Sentence;
    };
    for (const Case &c : std::vector<Case>{
             {0, "gel", Tense::Past, "One came."},
             {0, "uyu", Tense::Present, "One is sleeping."},
             {4, "gel", Tense::Past, "Man ist gekommen."},
             {5, "gel", Tense::Past, "On est venu."},
             {3, "gel", Tense::Past, "Men kwam."},
             {2, "gel", Tense::Past, "Man kom."},
         }) {
        SCOPED_TRACE(c.Verb);
        Present::TCellInput In{c.Verb, Uses().Find(c.Verb),  Finite(c.Tense, true), 3, 3, {},
                               false,  &Language(c.Language)};
        const Present::TCell Cell = Present::BuildCell(In);
        EXPECT_EQ(Cell.Use, Present::TCellUse::Form);
        const std::vector<std::string> S =
            Present::SentenceTexts(Cell.Sentences.Text, Language(c.Language).CodeTable());
        ASSERT_FALSE(S.empty());
        EXPECT_EQ(S[0], c.Sentence);
    }
    // The impersonal "il" of the French frames stays.
    TConjugationRequest Reported = Finite(Tense::Present, true);
    Reported.Modifier = Modifier::RumourCondition;
    Reported.Question = 1;
    const Present::TCell French =
        Present::BuildCell({"gel", Uses().Find("gel"), Reported, 3, 3, {}, false, &Language(5)});
    EXPECT_NE(French.Sentences.Text.find("qu'on"), std::string::npos) << French.Sentences.Text;
    EXPECT_EQ(French.Sentences.Text.find("si on est vrai"), std::string::npos)
        << French.Sentences.Text;

    // The other persons are not used and have no sentence.
    const Present::TCell Unused = Present::BuildCell(
        {"gel", Uses().Find("gel"), Finite(Tense::Past, true), 1, 1, {}, false, &Language(0)});
    EXPECT_EQ(Unused.Use, Present::TCellUse::Impersonal);
    EXPECT_TRUE(Unused.Sentences.Text.empty());
    std::string Kept = Unused.Form; // the engine's form is kept
    std::erase_if(Kept, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '-'; });
    EXPECT_EQ(Kept, "gelindim");
}

TEST(PossessiveIdiom, NounTakesThePerson) {
    EXPECT_EQ(PersonForms("canı istemek", Finite(Tense::Past)),
              (std::vector<std::string>{"canım istedi", "canın istedi", "canı istedi",
                                        "canımız istedi", "canınız istedi", "canları istedi"}));
    EXPECT_EQ(PersonForms("saçını taramak", Finite(Tense::Past)),
              (std::vector<std::string>{"saçımı taradım", "saçını taradın", "saçını taradı",
                                        "saçımızı taradık", "saçınızı taradınız",
                                        "saçlarını taradılar"}));
    EXPECT_EQ(PersonForms("aklına gelmek", Finite(Tense::Future))[3], "aklımıza gelecek");
    // The third person's imperative gives the first persons none.
    EXPECT_EQ(PersonForms("canı istemek", Finite(Tense::Imperative)),
              (std::vector<std::string>{"-", "canın istesin!", "canı istesin!", "-",
                                        "canınız istesin!", "canları istesin!"}));
    // A subject idiom's possessor is in the genitive: benim canım istedi.
    Present::TTableInput In;
    In.Verb = Ansi("canı_iste");
    In.Request = Finite(Tense::Past);
    EXPECT_EQ(Present::BuildTable(In, Texts).Lines[6].Form.find("onların"), 0u);
    // The subject of a participle with persons, too.
    TConjugationRequest Dik;
    Dik.Category = Category::Participle;
    Dik.ParticipleKind = Participle::Dik;
    In.Request = Dik;
    std::string First = Present::BuildTable(In, Texts).Lines[0].Form;
    std::erase_if(First, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    EXPECT_EQ(First, "canımın istediği");
    // Forms without persons keep the dictionary form, and the passive is left out.
    In.Request = TConjugationRequest{};
    std::string Infinitive = Present::BuildTable(In, Texts).Lines[0].Form;
    std::erase_if(Infinitive, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    EXPECT_EQ(Infinitive, "canı istemek");
    EXPECT_EQ(PersonForms("saçını taramak", Finite(Tense::Past, true)),
              (std::vector<std::string>(6, "-")));
}

TEST(PossessiveIdiom, SentencesFollowThePerson) {
    const std::vector<std::string> Forms =
        PersonForms("saçını taramak", Finite(Tense::Past), &Language(0));
    Present::TTableInput In;
    In.Verb = Ansi("saçını_tara");
    In.Request = Finite(Tense::Past);
    In.Language = &Language(0);
    const Present::TTable T = Present::BuildTable(In, Texts);
    ASSERT_FALSE(T.Lines[0].Sentences.empty());
    EXPECT_EQ(T.Lines[0].Sentences[0].rfind("I ", 0), 0u) << T.Lines[0].Sentences[0];
    ASSERT_FALSE(T.Lines[6].Sentences.empty());
    EXPECT_EQ(T.Lines[6].Sentences[0].rfind("They ", 0), 0u) << T.Lines[6].Sentences[0];
}

TEST(LookupOrder, TheTableShowsNoPersonOfAnImpersonalPassive) {
    EXPECT_FALSE(Present::TableShows({Finite(Tense::Past, true), 1, "gel"}, Uses()));
    EXPECT_TRUE(Present::TableShows({Finite(Tense::Past), 1, "gel"}, Uses()));
    EXPECT_TRUE(Present::TableShows({Finite(Tense::Past, true), 3, "gel"}, Uses()));
    EXPECT_TRUE(Present::TableShows({Finite(Tense::Past, true), 1, "yaz"}, Uses()));
}

// No passive sentence of the whole dictionary reads as a personal passive of a verb that has
// none, in any language.
TEST(ImpersonalPassive, NoPersonalPassiveSentenceOfAnIntransitiveVerb) {
    struct Bad {
        std::uint8_t Language;
        std::vector<std::string> Phrases;
    };
    const std::vector<Bad> All{
        {0, {"been got", "been had", "been made", "been taken a", "was come", "is slept"}},
        {5, {"été eu", "été fait faim", "été fait pitié", "été fait peur", "a été venu"}},
        {4, {"geworden worden", "worden geworden"}},
        {3, {"worden geworden"}},
        {2, {"blevs blivit"}},
    };
    for (const Bad &b : All) {
        const Present::TLanguageData &L = Language(b.Language);
        for (const std::string &Verb : L.Verbs())
            for (std::uint8_t Tense : {Tense::Past, Tense::Present})
                for (std::uint8_t Person = 1; Person <= 6; ++Person) {
                    const Present::TCell Cell = Present::BuildCell({Verb,
                                                                    Uses().Find(Verb),
                                                                    Finite(Tense, true),
                                                                    Person,
                                                                    Person,
                                                                    {},
                                                                    false,
                                                                    &L});
                    for (const std::string &S :
                         Present::SentenceTexts(Cell.Sentences.Text, L.CodeTable()))
                        for (const std::string &Phrase : b.Phrases)
                            EXPECT_EQ(S.find(Phrase), std::string::npos) << Utf8(Verb) << ": " << S;
                }
    }
}

} // namespace
