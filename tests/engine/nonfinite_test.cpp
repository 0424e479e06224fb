/*
 * Checks the non-finite forms of the engine (participles, the verbal noun and gerunds) by the
 * plain UTF-8 text PlainLine and SixPersons give for a verb, a request and a person. Small
 * builders fill in the category and kind of a request, so each case names only what changes, and
 * each case's description labels what its numbers ask for. The -ken gerund is checked both as
 * plain text and as the markup line that Line returns.
 */
#include "plain.h"

#include <gtest/gtest.h>

namespace {

// Category 1 with the kind in ParticipleKind; Question, Tense and Modifier stay 0, so only voice
// and passive vary between cases.
TConjugationRequest Participle(int kind, int Voice = 0, int Passive = 0) {
    return Req(Passive, Voice, 0, 1, 0, 0, kind);
}
// Category 3 with the kind in GerundKind; Tense is set because kind 8 builds -ken on the finite
// form of that tense.
TConjugationRequest Gerund(int kind, int Tense = 0, int Voice = 0, int Passive = 0) {
    return Req(Passive, Voice, 0, 3, Tense, 0, 0, kind);
}
// Category 2 with every other field 0; the Voices test builds its negative and passive variants
// with Req directly.
const TConjugationRequest VerbalNoun = Req(0, 0, 0, 2, 0);

// Kinds 0, 2 and 3 give forms only for persons 3 and 6, and kind 1 repeats one form for all six
// persons. Kinds 4 and 5 add a possessive ending for each person, and their k becomes ğ before a
// vowel ending (yaptığım) but stays before -ları (yaptıkları).
TEST(Participle, ThirdPersonOnlyKinds) {
    const struct {
        const char *what, *verb;
        TConjugationRequest R;
        const char *persons;
    } cases[] = {
        {"-miş", "yapmak", Participle(0), ", , yapmış, , , yapmışlar"},
        {"present", "yapmak", Participle(2), ", , yapan, , , yapanlar"},
        {"present of demek narrows", "demek", Participle(2), ", , diyen, , , diyenler"},
        {"future", "okumak", Participle(3), ", , okuyacak, , , okuyacaklar"},
        {"aorist for every person", "yapmak", Participle(1),
         "yapar, yapar, yapar, yapar, yapar, yapar"},
        {"aorist negative", "yapmak", Participle(1, 1),
         "yapmaz, yapmaz, yapmaz, yapmaz, yapmaz, yapmaz"},
        {"aorist abilitative", "yapmak", Participle(1, 2),
         "yapabilir, yapabilir, yapabilir, yapabilir, yapabilir, yapabilir"},
        {"aorist passive", "yapmak", Participle(1, 0, 1),
         "yapılır, yapılır, yapılır, yapılır, yapılır, yapılır"},
        {"-dik", "yapmak", Participle(4),
         "yaptığım, yaptığın, yaptığı, yaptığımız, yaptığınız, yaptıkları"},
        {"-dik front", "gelmek", Participle(4),
         "geldiğim, geldiğin, geldiği, geldiğimiz, geldiğiniz, geldikleri"},
        {"-dik rounded", "okumak", Participle(4),
         "okuduğum, okuduğun, okuduğu, okuduğumuz, okuduğunuz, okudukları"},
        {"-dik of gitmek", "gitmek", Participle(4),
         "gittiğim, gittiğin, gittiği, gittiğimiz, gittiğiniz, gittikleri"},
        {"future personal", "yapmak", Participle(5),
         "yapacağım, yapacağın, yapacağı, yapacağımız, yapacağınız, yapacakları"},
        {"future personal of demek", "demek", Participle(5),
         "diyeceğim, diyeceğin, diyeceği, diyeceğimiz, diyeceğiniz, diyecekleri"},
        {"future personal of gitmek", "gitmek", Participle(5),
         "gideceğim, gideceğin, gideceği, gideceğimiz, gideceğiniz, gidecekleri"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty form leaves an empty slot between separators, so -miş reads ", , yapmış, , ,
        // yapmışlar".
        EXPECT_TEXT(SixPersons(c.verb, c.R), c.persons);
    }
}

// Person 0 asks for the bare -dik form, which keeps its k. PossessiveSuffix changes T in place.
// With person 0 it returns an empty suffix and leaves the k, as the next check confirms. With
// person 4 it returns {P}-imiz and turns T's k into ğ, so these checks must run in this order.
TEST(Participle, DikWithoutPersonKeepsK) {
    EXPECT_TEXT(PlainLine("yapmak", Participle(4), 0), "yaptık");
    EXPECT_TEXT(PlainLine("yapmak", Participle(0), 0), "");
    std::string T = FromTags("yap{T}-dik");
    EXPECT_TEXT(ToTags(TTurkish::PossessiveSuffix(0, T)), "");
    EXPECT_TEXT(ToTags(T), "yap{T}-dik");
    EXPECT_TEXT(ToTags(TTurkish::PossessiveSuffix(4, T)), "{P}-imiz");
    EXPECT_TEXT(ToTags(T), "yap{T}-diğ");
}

// Voice 1 puts the negative -me before the noun ending (yapmama), and passive 1 puts -il there
// (yapılma).
TEST(VerbalNoun, Voices) {
    EXPECT_TEXT(PlainLine("yapmak", VerbalNoun, 0), "yapma");
    EXPECT_TEXT(PlainLine("gelmek", VerbalNoun, 0), "gelme");
    EXPECT_TEXT(PlainLine("yapmak", Req(0, 1, 0, 2, 0), 0), "yapmama");
    EXPECT_TEXT(PlainLine("yapmak", Req(1, 0, 0, 2, 0), 0), "yapılma");
}

TEST(Gerund, TemplatesForYapmakAndOkumak) {
    const char *yapmak[] = {"yaparak",   "yapıp",    "yapınca",     "yapmadan",
                            "yapmazdan", "yaptıkça", "yapmaktansa", "yapmaksızın",
                            "",          "yapmakla", "yapasıya"};
    const char *okumak[] = {"okuyarak",  "okuyup",   "okuyunca",    "okumadan",
                            "okumazdan", "okudukça", "okumaktansa", "okumaksızın",
                            "",          "okumakla", "okuyasıya"};
    const char *demek[] = {"diyerek",    "diyip",      "diyince", "demeden", "demezden", "dedikçe",
                           "demektense", "demeksizin", "",        "demekle", "diyesiye"};
    // Kind 8 is skipped because it needs a finite tense; KenOnAFiniteForm covers it. demek narrows
    // to di- only where a y buffer follows, giving diyerek and diyip but demeden and dedikçe.
    for (int kind = 0; kind <= 10; ++kind) {
        if (kind == 8)
            continue;
        SCOPED_TRACE(kind);
        EXPECT_TEXT(PlainLine("yapmak", Gerund(kind), 1), yapmak[kind]);
        EXPECT_TEXT(PlainLine("okumak", Gerund(kind), 1), okumak[kind]);
        EXPECT_TEXT(PlainLine("demek", Gerund(kind), 1), demek[kind]);
    }
    // Voice 2 adds -ebil (yapabilerek), voice 3 adds the negative abilitative -eme (yapamayıp),
    // and gitmek softens its t before the vowel of -ip.
    EXPECT_TEXT(PlainLine("yapmak", Gerund(0, 0, 2), 1), "yapabilerek");
    EXPECT_TEXT(PlainLine("yapmak", Gerund(1, 0, 3), 1), "yapamayıp");
    EXPECT_TEXT(PlainLine("gitmek", Gerund(1), 1), "gidip");
}

TEST(Gerund, KenOnAFiniteForm) {
    const struct {
        const char *what, *verb;
        TConjugationRequest R;
        const char *form;
    } cases[] = {
        {"past indefinite", "yapmak", Gerund(8, 2), "yapmışken"},
        {"aorist", "yapmak", Gerund(8, 3), "yaparken"},
        {"present", "yapmak", Gerund(8, 4), "yapıyorken"},
        {"future", "yapmak", Gerund(8, 5), "yapacakken"},
        {"necessitative: buffer y after the vowel", "yapmak", Gerund(8, 8), "yapmalıyken"},
        {"present of demek", "demek", Gerund(8, 4), "diyorken"},
        {"abilitative aorist", "yapmak", Gerund(8, 3, 2), "yapabilirken"},
        {"abilitative present", "yapmak", Gerund(8, 4, 2), "yapabiliyorken"},
        {"negative aorist", "yapmak", Gerund(8, 3, 1), "yapmazken"},
        {"gitmek aorist", "gitmek", Gerund(8, 3), "giderken"},
        {"passive present", "yapmak", Gerund(8, 4, 0, 1), "yapılıyorken"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TEXT(PlainLine(c.verb, c.R, 1), c.form);
    }
    // These tenses have no -ken form, so the whole line comes out empty.
    for (int tense : {0, 1, 6, 7, 9, 10, 11}) {
        SCOPED_TRACE(tense);
        EXPECT_TEXT(PlainLine("yapmak", Gerund(8, tense), 1), "");
    }
}

// Line keeps the codes. The finite form keeps its own {T} segments, and -ken follows as a further
// {T} segment, with the y buffer after a vowel. Highlighting wraps the whole word in {hl} and
// {/hl}, and a tense without -ken gives an empty line even when highlighting is asked for.
TEST(Gerund, KenMarkupKeepsTheFiniteForm) {
    EXPECT_TEXT(Line("", "yapmak", Gerund(8, 8), 1), "yap{T}-malı{T}-y-ken");
    EXPECT_TEXT(Line("", "yapmak", Gerund(8, 4), 1, true), "{hl}yap{T}-ıyor{T}-ken{/hl}");
    EXPECT_TEXT(Line("", "yapmak", Gerund(8, 6), 1, true), "");
}

} // namespace
