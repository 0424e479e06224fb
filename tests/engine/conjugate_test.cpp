/*
 * Checks the lines the engine builds for one verb, request and person. It covers different
 * spellings of a verb giving one result, and how the pronoun, form, codes, question mark,
 * highlight and the not-recommended tail are laid out. It also checks how PlainForm and
 * RemoveDashes reduce a coded line to plain text, and how compound verbs keep their first word.
 * Expected lines are written with brace tags, which FromTags and ToTags turn into and out of the
 * engine's control codes.
 */
#include "plain.h"

#include <gtest/gtest.h>

namespace {

// Walks every request NextRequest reaches, starting from the default request and person 0. The
// bare stem, a padded upper-case infinitive and the plain infinitive must give the same line, so a
// spelling that differs in any single form fails with its gloss and person in the trace.
TEST(Conjugate, VerbSpellingsGiveTheSameForms) {
    TConjugationRequest R;
    std::uint8_t person = 0;
    do {
        SCOPED_TRACE(ToTags(TTurkish::Gloss(R)) + " " + std::to_string(person));
        const std::string yap = Line("", "yapmak", R, person);
        ASSERT_TEXT(Line("", "yap", R, person), yap);
        ASSERT_TEXT(Line("", "  YAPMAK  ", R, person), yap);
        const std::string gel = Line("", "gelmek", R, person);
        ASSERT_TEXT(Line("", "gel", R, person), gel);
        ASSERT_TEXT(Line("", "GELMEK", R, person), gel);
    } while (TTurkish::NextRequest(R, person));
}

// The infinitive ending is removed whatever its vowel, and the suffixes then follow the stem's own
// harmony: gelmak gives geliyorum and yapmek gives yaptı.
TEST(Conjugate, WrongInfinitiveVowelStillLosesItsEnding) {
    EXPECT_TEXT(PlainLine("gelmak", Finite(4), 1), "geliyorum");
    EXPECT_TEXT(PlainLine("yapmek", Finite(1), 3), "yaptı");
}

// Each case pins one layout rule. A missing finite form yields the none code before the pronoun,
// and a missing participle yields an empty line. Participles and verbal nouns drop the pronoun. A
// not-recommended form gets its tail after the highlight closes, so the highlight covers the form
// and question mark but never the tail.
TEST(Conjugate, LineLayout) {
    const struct {
        const char *what, *person, *verb;
        TConjugationRequest R;
        int p;
        bool highlight;
        const char *line;
    } cases[] = {
        {"pronoun and form", "ben", "yapmak", Finite(4), 1, false, "ben yap{T}-ıyor{P}-um"},
        {"question", "ben", "yapmak", Finite(4, 0, true), 1, false,
         "ben yap{T}-ıyor {Q}mu{P}-y-um{Q}?"},
        {"no pronoun", "", "yapmak", Finite(1), 1, false, "yap{T}-tı{P}-m"},
        {"highlight encloses form and question mark", "ben", "yapmak", Finite(4, 0, true), 1, true,
         "ben {hl}yap{T}-ıyor {Q}mu{P}-y-um{Q}?{/hl}"},
        {"missing form gives the pronoun only", "ben", "yapmak", Finite(9), 1, true, "{none}ben"},
        {"missing form without pronoun", "", "yapmak", Finite(9), 4, false, "{none}"},
        {"not recommended tail", "", "yapmak", Finite(1, 1), 1, false,
         "yap{T}-tı{cop}-y-dı{P}-m{end}   {n2} "},
        {"tail after the highlight", "sen", "yapmak", Finite(1, 1), 2, true,
         "sen {hl}yap{T}-tı{cop}-y-dı{P}-n{/hl}{end}   {n2} "},
        {"optative third person has the tail", "o", "yapmak", Finite(7), 3, false,
         "o yap{T}-a{end}   {n2} "},
        {"optative third plural has the tail", "onlar", "yapmak", Finite(7), 6, false,
         "onlar yap{T}-a{P}-lar{end}   {n2} "},
        {"optative first person has none", "ben", "yapmak", Finite(7), 1, false,
         "ben yap{T}-a{P}-y-ım"},
        {"missing past form: no tail", "", "yapmak", Finite(1, 2), 1, false, "{none}"},
        {"missing participle is empty", "ben", "yapmak", Req(0, 0, 0, 1, 0, 0, 0), 1, true, ""},
        {"participle has no pronoun", "o", "yapmak", Req(0, 0, 0, 1, 0, 0, 0), 3, true,
         "{hl}yap{T}-mış{/hl}"},
        {"verbal noun", "ben", "yapmak", Req(0, 0, 0, 2, 0), 0, false, "yap{T}-ma"},
        {"gerund", "", "okumak", Req(0, 0, 0, 3, 0, 0, 0, 0), 1, false, "oku{T}-y-arak"},
        {"negative aorist", "sen", "yapmak", Finite(3, 0, false, 1), 2, false,
         "sen yap{neg}-ma{T}-z{P}-sın"},
        {"passive abilitative", "", "yapmak", Finite(5, 0, false, 2, 1), 3, false,
         "yap{pass}-ıl{abil}-abil{T}-ecek"},
        {"unknown category leaves the stem", "", "yapmak", Req(0, 1, 0, 9, 0), 1, false,
         "yap{neg}-me"},
        {"unknown tense has no form", "ben", "yapmak", Finite(12), 1, false, "{none}ben"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TEXT(Line(c.person, c.verb, c.R, c.p, c.highlight), c.line);
    }
}

// PlainForm drops every code and cuts the line at the end code, tail included, while the dashes
// stay until RemoveDashes joins the pieces: ben yap{T}-tı{P}-m{end}… becomes ben yap-tı-m and then
// ben yaptım.
TEST(PlainForm, StripsCodesAndTheAnnotation) {
    std::string S = FromTags("ben yap{T}-tı{P}-m{end}   {n2} ");
    T_Language::PlainForm(S);
    EXPECT_TEXT(ToTags(S), "ben yap-tı-m");
    T_Language::RemoveDashes(S);
    EXPECT_TEXT(ToTags(S), "ben yaptım");

    S = FromTags("  yap{T}-tı  ");
    T_Language::PlainForm(S);
    EXPECT_TEXT(ToTags(S), "  yap-tı  "); // without 0x0E nothing is trimmed

    // An end code at the very start leaves nothing at all, so the blanks after it go too.
    S = FromTags("{end}  ");
    T_Language::PlainForm(S);
    EXPECT_EQ(S, "");
}

// Only the last word of a compound is conjugated. An underscore between the words is kept in the
// output yet separates them like a blank, so yardım_etmek softens to yardım_ediyorum just as
// yardım etmek gives yardım ediyorum.
TEST(Compounds, UnderscoreCountsAsABlank) {
    const struct {
        const char *verb;
        TConjugationRequest R;
        int p;
        const char *form;
    } cases[] = {
        {"alışveriş yapmak", Finite(3), 1, "alışveriş yaparım"},
        {"alışveriş_yapmak", Finite(3), 1, "alışveriş_yaparım"},
        {"geri gitmek", Finite(4), 3, "geri gidiyor"},
        {"geri_gitmek", Finite(4), 3, "geri_gidiyor"},
        {"yardım etmek", Finite(4), 1, "yardım ediyorum"},
        {"yardım_etmek", Finite(4), 1, "yardım_ediyorum"},
        {"yardım etmek", Finite(3), 6, "yardım ederler"},
        {"yardım_etmek", Finite(3), 6, "yardım_ederler"},
        {"yardım etmek", Finite(5), 1, "yardım edeceğim"},
        {"yardım_etmek", Finite(1), 1, "yardım_ettim"},
        {"geri_gitmek", Finite(3), 3, "geri_gider"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.verb);
        EXPECT_TEXT(PlainLine(c.verb, c.R, c.p), c.form);
    }
}

} // namespace
