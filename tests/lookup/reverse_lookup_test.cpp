/*
 * Checks ReverseLookup against a small hand-made dictionary. Each typed form is normalised, split
 * into a stem and an ending, and kept only where the engine's conjugation gives the same form; the
 * first hit names the stem, gloss and person. Every case is also compared hit for hit with
 * ReferenceReverseLookup, so the shortcuts of the real search may change neither the hits nor
 * their order. Further tests fix the order of competing readings, the effect of a dash, inputs
 * that must give no hit, and the fields NormaliseLookupInput fills.
 */
#include "engine/turkish.h"
#include "lookup/lookup_input.h"
#include "lookup/reverse_lookup.h"
#include "reference_lookup.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

namespace {

using TestText::Ansi;
using TestText::Utf8;

// A lookup dictionary as the first pass sees it: CR LF before every key. koş is missing on
// purpose, so koşuyor must come from the second pass.
const std::string Dictionary = Ansi("\r\ngel=come\r\ngit=go\r\nye=eat\r\nde=say\r\n"
                                    "bekle=wait\r\noku=read\r\nyap=do\r\nçağır=call\r\n");

// Stem, gloss and person joined by blanks, in UTF-8, so a hit compares with the expected text of a
// case.
std::string Describe(const TLookupHit &Hit) {
    return Utf8(Hit.Stem) + " " + Utf8(TTurkish::Gloss(Hit.Request)) + " " +
           std::to_string(Hit.Person);
}

// Why labels the case in the failure trace; Typed is UTF-8 and is converted with Ansi before the
// lookup.
struct TCase {
    const char *Why;
    const char *Typed;
    const char *FirstHit; // stem, gloss and person of the first hit
};

TEST(ReverseLookup, EdgeCasesFindTheirForm) {
    const TCase Cases[] = {
        {"negation from -mi-yor", "gelmiyor", "gel Neg+Pres 3"},
        {"-ince is no passive", "gelince", "gel Ince_Gerund 1"},
        {"passive and negative", "gelinmiyor", "gel Passive+Neg+Pres 3"},
        {"-meli retried without the negation", "gelmeli", "gel Nec 3"},
        {"impotential after a vowel", "okuyamaz", "oku Impotential+Aorist 3"},
        {"impotential present of a rounded stem", "okuyamıyorum", "oku Impotential+Pres 1"},
        {"yi- corrected to ye", "yiyor", "ye Pres 3"},
        {"di- corrected to de", "diyor", "de Pres 3"},
        {"softened d corrected to t", "gidiyor", "git Pres 3"},
        {"final-vowel variant of the dictionary", "bekliyor", "bekle Pres 3"},
        {"a dash fixes the stem", "gel-iyor", "gel Pres 3"},
        {"question mark ignored, blank kept", "geliyor musun?", "gel Pres+Interrog 2"},
        {"capitals and extra blanks", "  GELİYOR   musun ", "gel Pres+Interrog 2"},
        {"the -sene form", "gelsene", "gel Sene 2"},
        {"not in the dictionary: shortest stem", "koşuyor", "koş Pres 3"},
        {"imperative exclamation mark", "gel!", "gel Imp 2"},
        {"-mek is the start of a negative -mekte", "gelmekte değilim", "gel Neg+Mekte 1"},
        {"impotential -mekte", "gidebilmekte değilim", "git Impotential+Mekte 1"},
        {"negative -mekte, third plural", "yapmakta değiller", "yap Neg+Mekte 6"},
        {"gelin- is no passive here", "geliniz", "gel Imp 5"},
        {"a passive that drops the stem's vowel", "çağrıldı", "çağır Passive+Past 3"},
    };
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Why);
        const TLookupResult R = ReverseLookup(Ansi(c.Typed), Dictionary);
        // ASSERT returns from the test, so one case with no hit stops the remaining cases from
        // being checked.
        ASSERT_FALSE(R.Hits.empty()) << c.Typed;
        EXPECT_EQ(Describe(R.Hits.front()), c.FirstHit) << c.Typed;
        EXPECT_EQ(R.Hits, ReferenceReverseLookup(Ansi(c.Typed), Dictionary).Hits) << c.Typed;
    }
}

TEST(ReverseLookup, GelmisHasTwoReadingsInOrder) {
    const TLookupResult R = ReverseLookup(Ansi("gelmiş"), Dictionary);
    ASSERT_EQ(R.Hits.size(), 2u);
    EXPECT_EQ(Describe(R.Hits[0]), "gel PastIndef 3");
    // The expected text holds ş, so it goes through Ansi and back to UTF-8, as Describe's output
    // did.
    EXPECT_EQ(Describe(R.Hits[1]), Utf8(Ansi("gel Miş_Part 3")));
}

// In the reference search a split at position p tries the stem of the first p-1 letters, for p of
// 3 or more, and a dash allows only its own position. A dash at position 1 or 2 therefore allows
// no split.
TEST(ReverseLookup, DashBeforeTheThirdLetterFindsNothing) {
    EXPECT_TRUE(ReverseLookup("-geliyor", Dictionary).Hits.empty());
    EXPECT_TRUE(ReverseLookup("g-eliyor", Dictionary).Hits.empty());
    // ge-liyor tries only the stem ge, which gives no such form.
    EXPECT_TRUE(ReverseLookup("ge-liyor", Dictionary).Hits.empty());
}

TEST(ReverseLookup, LongerDictionaryStemComesFirst) {
    // yap and yapıl both reproduce yapıldı; the first pass starts with the longest stem.
    const std::string WithPassiveVerb = Dictionary + Ansi("yapıl=be_made\r\n");
    // Both yap and yapıl give yapıldı, and the longer dictionary stem comes first.
    const TLookupResult R = ReverseLookup(Ansi("yapıldı"), WithPassiveVerb);
    ASSERT_EQ(R.Hits.size(), 2u);
    EXPECT_EQ(Describe(R.Hits[0]), Utf8(Ansi("yapıl Past 3")));
    EXPECT_EQ(Describe(R.Hits[1]), Utf8(Ansi("yap Passive+Past 3")));
}

TEST(ReverseLookup, VowelVariantMustGiveTheSameForm) {
    const std::string WithBile = Dictionary + Ansi("bil=know\r\nbile=sharpen\r\n");
    // bili-yor is the present of bilemek as much as of bilmek; the longer stem comes first.
    const TLookupResult Present = ReverseLookup(Ansi("biliyor"), WithBile);
    ASSERT_EQ(Present.Hits.size(), 2u);
    EXPECT_EQ(Describe(Present.Hits[0]), "bile Pres 3");
    EXPECT_EQ(Describe(Present.Hits[1]), "bil Pres 3");
    // bili-r would be read as bilemek, whose aorist is biler.
    const TLookupResult Aorist = ReverseLookup(Ansi("bilir"), WithBile);
    ASSERT_FALSE(Aorist.Hits.empty());
    EXPECT_EQ(Describe(Aorist.Hits[0]), "bil Aorist 3");
    for (const TLookupHit &Hit : Aorist.Hits)
        EXPECT_EQ(Hit.Stem, "bil");
}

TEST(ReverseLookup, AnyInputEndsQuietly) {
    std::string AllBytes;
    for (int c = 1; c < 256; ++c)
        AllBytes += static_cast<char>(c);
    // Empty text, one letter, blanks, marks only, underscores, 200 letters, one over the cap,
    // every byte from 1 to 255, and an inner NUL: each must end with no hit and without failing.
    const std::string Inputs[] = {
        "",
        "g",
        "  ",
        "?!-",
        "_",
        "gel__",
        std::string(200, 'a'),
        std::string(MaxLookupLength + 1, 'e'),
        AllBytes,
        std::string("ge\0l", 4),
    };
    for (const std::string &Typed : Inputs) {
        // The trace gives the size rather than the text, since some inputs cannot be printed.
        SCOPED_TRACE(Typed.size());
        const TLookupResult R = ReverseLookup(Typed, Dictionary);
        EXPECT_TRUE(R.Hits.empty());
        EXPECT_EQ(R.Hits, ReferenceReverseLookup(Typed, Dictionary).Hits);
    }
}

TEST(LookupInput, NormalisesBlanksCaseAndMarks) {
    // Blanks are trimmed and inner runs become one underscore, and capitals are lowered. Input
    // also drops the dash and the question mark. DashPos 4 is the position after the three letters
    // "gel" that precede the dash.
    const TLookupInput In = NormaliseLookupInput(Ansi("  GEL-iyor   musun? "));
    EXPECT_EQ(Utf8(In.Normalised), "gel-iyor_musun?");
    EXPECT_EQ(Utf8(In.Input), "geliyor_musun");
    EXPECT_EQ(In.DashPos, 4u);
    EXPECT_EQ(ReverseLookup(Ansi("  GEL-iyor   musun? "), Dictionary).LookupInput, In.Normalised);
}

} // namespace
