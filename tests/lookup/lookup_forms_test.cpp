// The hand-written list of inflected forms against the built-in English lookup dictionary.

#include "engine/turkish.h"
#include "lookup/reverse_lookup.h"
#include "present/table.h"
#include "reference_lookup.h"
#include "resources/resources.h"
#include "support/test_text.h"
#include "util/sections.h"
#include "util/textresources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using TestText::Ansi;
using TestText::Utf8;

// One line of the list of forms: the form, the verb's infinitive, the expected gloss, and the
// person, which is 0 where the gloss takes no person (HasReading compares such readings as 0).
struct TForm {
    std::string Form, Infinitive, Gloss; // code page 1254
    int Person = 0;
};

std::vector<TForm> ReadForms() {
    // TUBIRO_LOOKUP_FORMS is a macro naming the list's path. If the file cannot be opened, the
    // loop reads nothing and SetUp fails on the check of at least 300 forms.
    std::ifstream File(TUBIRO_LOOKUP_FORMS);
    std::vector<TForm> Forms;
    std::string Line;
    while (std::getline(File, Line)) {
        if (Line.empty() || Line[0] == '#')
            continue;
        std::istringstream Fields(Line);
        TForm F;
        std::string Person;
        // The fields are separated by tabs, and the person runs to the end of the line. Each text
        // is passed through Ansi so that it compares with the dictionary's text.
        std::getline(Fields, F.Form, '\t');
        std::getline(Fields, F.Infinitive, '\t');
        std::getline(Fields, F.Gloss, '\t');
        std::getline(Fields, Person);
        F.Form = Ansi(F.Form);
        F.Infinitive = Ansi(F.Infinitive);
        F.Gloss = Ansi(F.Gloss);
        // std::stoi throws when the person field is missing or not a number, so a malformed line
        // stops the test instead of being skipped.
        F.Person = std::stoi(Person);
        Forms.push_back(F);
    }
    return Forms;
}

// The lookup dictionary of the English interface: the "Dictionary" section of resource 400.
std::string EnglishLookupDictionary() {
    Util::CodeTable Table;
    // Resource 400 is decoded with its code table, and the comments are stripped before the
    // section is cut out, so the keys are followed by no comment text.
    std::string Text = Util::ReadAnsiText(Resources::Data(400), Table);
    Util::StripComments(Text);
    return Util::GetSection(Text, "Dictionary");
}

// Counts the lines that hold a key. Each CR LF starts a line, and the line counts when an '='
// comes before the next CR LF, or anywhere after it on the last line. For example,
// "\r\ngel=come\r\ngit=go" counts 2. A key before the first CR LF is not counted.
std::size_t CountKeys(const std::string &Dictionary) {
    std::size_t n = 0;
    for (std::size_t p = Dictionary.find("\r\n"); p != std::string::npos;
         p = Dictionary.find("\r\n", p + 2))
        n += Dictionary.find('=', p) < Dictionary.find("\r\n", p + 2) ? 1 : 0;
    return n;
}

// Any hit counts, not only the first. The person is compared only when the request takes persons;
// otherwise it is compared as 0, as in the list.
bool HasReading(const std::vector<TLookupHit> &Hits, const TForm &F) {
    return std::any_of(Hits.begin(), Hits.end(), [&](const TLookupHit &H) {
        const int Person = TTurkish::TakesPersons(H.Request) ? H.Person : 0;
        return TTurkish::Gloss(H.Request) == F.Gloss && Person == F.Person;
    });
}

// Cuts the three-letter infinitive ending (gelmek gives gel) and applies the passive. The result
// is then reduced the way lookup input is, so it can equal the stem of a hit.
std::string PassiveStem(const std::string &Infinitive) {
    std::string P = TTurkish::ApplyPassive(Infinitive.substr(0, Infinitive.size() - 3), true);
    TTurkish::Realise(P);
    T_Language::PlainForm(P);
    T_Language::RemoveDashes(P);
    return P;
}

// The dictionary lists many regular passives as verbs of their own (yapıl "be done"), and the
// first pass prefers the longer stem: yapıldı is first the past of yapılmak. That hit is the
// expected reading, named by the passive verb; the test counts it and says so.
bool IsOwnPassiveVerb(const TLookupHit &H, const TForm &F) {
    const std::string Passive = "Passive+";
    // Applies only to expected glosses starting with "Passive+" and to hits that carry no passive
    // of their own.
    if (F.Gloss.rfind(Passive, 0) != 0 || H.Request.Passive != 0)
        return false;
    const int Person = TTurkish::TakesPersons(H.Request) ? H.Person : 0;
    // The hit's gloss must equal the expected gloss without "Passive+". For example, an expected
    // Passive+Past of yapmak accepts a Past hit whose stem is yapıl.
    return H.Stem == PassiveStem(F.Infinitive) &&
           TTurkish::Gloss(H.Request) == F.Gloss.substr(Passive.size()) && Person == F.Person;
}

// Lists every hit as infinitive, gloss and person for the printed misses, or " | no hit" when
// there are none.
std::string Describe(const std::vector<TLookupHit> &Hits) {
    std::string Text;
    for (const TLookupHit &H : Hits)
        Text += " | " + Utf8(Present::Infinitive(H.Stem)) + " " + Utf8(TTurkish::Gloss(H.Request)) +
                " " + std::to_string(H.Person);
    return Hits.empty() ? " | no hit" : Text;
}

class LookupForms : public testing::Test {
protected:
    void SetUp() override {
        Dictionary = EnglishLookupDictionary();
        // The test skips rather than fails when the built-in dictionary has fewer than 2000 keys,
        // since the rates below assume the full dictionary.
        if (CountKeys(Dictionary) < 2000)
            GTEST_SKIP() << "the English dictionary has only " << CountKeys(Dictionary) << " verbs";
        Forms = ReadForms();
        ASSERT_GE(Forms.size(), 300u);
    }
    std::string Dictionary;
    std::vector<TForm> Forms;
};

TEST_F(LookupForms, FirstHitNamesTheVerbAndSomeHitTheReading) {
    std::size_t VerbFound = 0, ReadingFound = 0, PassiveVerbs = 0;
    for (const TForm &F : Forms) {
        const std::vector<TLookupHit> Hits = ReverseLookup(F.Form, Dictionary).Hits;
        const bool Named = !Hits.empty() && Present::Infinitive(Hits[0].Stem) == F.Infinitive;
        // This is tested only when the first hit does not already name the verb, so a form never
        // counts twice.
        const bool OwnPassive = !Named && !Hits.empty() && IsOwnPassiveVerb(Hits[0], F);
        const bool Verb = Named || OwnPassive;
        const bool Reading = HasReading(Hits, F);
        VerbFound += Verb;
        PassiveVerbs += OwnPassive;
        ReadingFound += Reading;
        // Every form lacking either the named verb or its reading is printed. It is labelled
        // "passive verb" when it was accepted through the dictionary's own passive verb and its
        // reading was found. The test fails only on the rates below.
        if (!Named || !Reading)
            std::cout << (OwnPassive && Reading ? "passive verb: " : "miss: ") << Utf8(F.Form)
                      << " (" << Utf8(F.Infinitive) << " " << Utf8(F.Gloss) << " " << F.Person
                      << ")" << Describe(Hits) << '\n';
    }
    std::cout << "verb right first: " << VerbFound << "/" << Forms.size() << " (" << PassiveVerbs
              << " of them by a passive verb of the dictionary), reading found: " << ReadingFound
              << "/" << Forms.size() << '\n';
    // The rates are kept in integer arithmetic: at least 97% of verbs right first and 95% of
    // readings found. With 300 forms, that is 291 and 285.
    EXPECT_GE(VerbFound * 100, Forms.size() * 97);
    EXPECT_GE(ReadingFound * 100, Forms.size() * 95);
}

TEST_F(LookupForms, ShortcutsChangeNoHitNorItsPlace) {
    for (const TForm &F : Forms)
        EXPECT_EQ(ReverseLookup(F.Form, Dictionary).Hits,
                  ReferenceReverseLookup(F.Form, Dictionary).Hits)
            << Utf8(F.Form);
}

// The length cap of the search must not cut off a real form: every form of the longest
// stems of the dictionary, in every voice, fits.
TEST_F(LookupForms, LongestFormsFitTheLengthCap) {
    std::vector<std::string> Keys;
    // Keys are the text between a CR LF and the first '=' of that line, the same rule CountKeys
    // uses.
    for (std::size_t p = Dictionary.find("\r\n"); p != std::string::npos;
         p = Dictionary.find("\r\n", p + 2))
        if (const std::size_t e = Dictionary.find('=', p); e < Dictionary.find("\r\n", p + 2))
            Keys.push_back(Dictionary.substr(p + 2, e - p - 2));
    // Only the five longest keys are moved to the front, longest first. SetUp has already ensured
    // at least 2000 keys.
    std::partial_sort(
        Keys.begin(), Keys.begin() + 5, Keys.end(),
        [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
    const TTurkish Turkish;
    for (std::size_t k = 0; k < 5; ++k) {
        // Every request and person of the longest stems is reduced as typed input would be. Each
        // must fit MaxLookupLength, or the lookup's early length check would refuse a real form.
        TTurkish::ForEachForm([&](const TConjugationRequest &R, std::uint8_t Person) {
            std::string F = Turkish.Conjugate({}, Keys[k], R, Person, false);
            T_Language::PlainForm(F);
            T_Language::RemoveDashes(F);
            EXPECT_LE(F.size(), MaxLookupLength) << Utf8(F);
        });
    }
}

} // namespace
