/*
 * Checks the finite forms tense by tense, mostly as the six persons of one request joined by comma
 * and blank, where a person without a form leaves an empty slot. Check runs a list of cases
 * through SixPersons with each label in the trace, and the named constants give the numbers Finite
 * takes for tense, question and voice. A few tests call the engine's builders directly to pin the
 * coded layout and edge values.
 */
#include "plain.h"

#include <gtest/gtest.h>

namespace {

// One row: a label for the trace, the infinitive, the request and the six persons as SixPersons
// joins them.
struct TenseCase {
    const char *what, *verb;
    TConjugationRequest R;
    const char *persons;
};

void Check(std::initializer_list<TenseCase> cases) {
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TEXT(SixPersons(c.verb, c.R), c.persons);
    }
}

// Tense numbers in the order the engine counts them; in glosses_test 0 glosses as Inf, 11 as
// Mekte, and 12 has no tense name.
constexpr int Inf = 0, Past = 1, PastIndef = 2, Aorist = 3, Pres = 4, Future = 5, Cond = 6, Opt = 7,
              Nec = 8, Imp = 9, Sene = 10, Mekte = 11;
constexpr bool Q = true;
// Values for the fourth argument of Finite, with 0 as the plain affirmative: in the aorist Neg
// gives yapmaz, Able yapabilir and Unable yapamaz.
constexpr int Neg = 1, Able = 2, Unable = 3;

// The past has no rumour forms, so modifiers 2 and 5 leave all six slots empty. With the reported
// past the question particle sits between the form and the copula, as in yaptı mıydım, while after
// a conditional copula it comes last, as in yaptıysam mı.
TEST(Past, PersonsModifiersAndQuestions) {
    Check({
        {"simple", "yapmak", Finite(Past), "yaptım, yaptın, yaptı, yaptık, yaptınız, yaptılar"},
        {"question: particle last", "yapmak", Finite(Past, 0, Q),
         "yaptım mı?, yaptın mı?, yaptı mı?, yaptık mı?, yaptınız mı?, yaptılar mı?"},
        {"reported past with question: particle inside", "yapmak", Finite(Past, 1, Q),
         "yaptı mıydım?, yaptı mıydın?, yaptı mıydı?, yaptı mıydık?, yaptı mıydınız?, "
         "yaptı mıydılar?"},
        {"conditional copula with question: particle last", "yapmak", Finite(Past, 3, Q),
         "yaptıysam mı?, yaptıysan mı?, yaptıysa mı?, yaptıysak mı?, yaptıysanız mı?, "
         "yaptıysalar mı?"},
        {"rumour has no past", "yapmak", Finite(Past, 2), ", , , , , "},
        {"rumour conditional has no past", "yapmak", Finite(Past, 5, Q), ", , , , , "},
        {"gördü", "görmek", Finite(Past), "gördüm, gördün, gördü, gördük, gördünüz, gördüler"},
    });
}

// In the conditional the third plural puts -lar before the copula, yapmışlarsa, while the other
// persons add their endings after it.
TEST(PastIndefinite, ConditionalQuestion) {
    Check({
        {"simple", "gelmek", Finite(PastIndef),
         "gelmişim, gelmişsin, gelmiş, gelmişiz, gelmişsiniz, gelmişler"},
        {"conditional with question", "yapmak", Finite(PastIndef, 3, Q),
         "yapmışsam mı?, yapmışsan mı?, yapmışsa mı?, yapmışsak mı?, yapmışsanız mı?, "
         "yapmışlarsa mı?"},
    });
}

// A stem ending in a vowel loses it before -iyor, and the suffix vowel then follows the remaining
// stem: oku gives okuyor, söyle gives söylüyor and de gives diyor, while git softens to gidiyor. A
// stem with no vowel at all shows x where the four-way vowel would be. With the reported past, the
// third plural puts -lar before -dı.
TEST(Present, DropsTheStemVowel) {
    Check({
        {"okuyorum", "okumak", Finite(Pres),
         "okuyorum, okuyorsun, okuyor, okuyoruz, okuyorsunuz, okuyorlar"},
        {"negative", "yapmak", Finite(Pres, 0, false, Neg),
         "yapmıyorum, yapmıyorsun, yapmıyor, yapmıyoruz, yapmıyorsunuz, yapmıyorlar"},
        {"diyorum", "demek", Finite(Pres),
         "diyorum, diyorsun, diyor, diyoruz, diyorsunuz, diyorlar"},
        {"söylüyorum", "söylemek", Finite(Pres),
         "söylüyorum, söylüyorsun, söylüyor, söylüyoruz, söylüyorsunuz, söylüyorlar"},
        {"impotential keeps the a of -ama", "yapmak", Finite(Pres, 0, false, Unable),
         "yapamıyorum, yapamıyorsun, yapamıyor, yapamıyoruz, yapamıyorsunuz, yapamıyorlar"},
        {"question", "yapmak", Finite(Pres, 0, Q),
         "yapıyor muyum?, yapıyor musun?, yapıyor mu?, yapıyor muyuz?, yapıyor musunuz?, "
         "yapıyorlar mı?"},
        {"reported past moves the plural", "yapmak", Finite(Pres, 1),
         "yapıyordum, yapıyordun, yapıyordu, yapıyorduk, yapıyordunuz, yapıyorlardı"},
        {"past conditional", "yapmak", Finite(Pres, 4),
         "yapıyorduysam, yapıyorduysan, yapıyorduysa, yapıyorduysak, yapıyorduysanız, "
         "yapıyorlardıysa"},
        {"gidiyor", "gitmek", Finite(Pres),
         "gidiyorum, gidiyorsun, gidiyor, gidiyoruz, gidiyorsunuz, gidiyorlar"},
        {"ptk: x for the four-way vowel", "ptk", Finite(Pres),
         "ptkxyorum, ptkxyorsun, ptkxyor, ptkxyoruz, ptkxyorsunuz, ptkxyorlar"},
    });
}

// The k of -ecek becomes ğ only before an ending that starts with a vowel, so the first persons
// take ğ and the second persons keep k. The question particle stands apart and leaves the k alone.
TEST(Future, VelarSoftening) {
    Check({
        {"okumak", "okumak", Finite(Future),
         "okuyacağım, okuyacaksın, okuyacak, okuyacağız, okuyacaksınız, okuyacaklar"},
        {"gelmek", "gelmek", Finite(Future),
         "geleceğim, geleceksin, gelecek, geleceğiz, geleceksiniz, gelecekler"},
        {"question", "gelmek", Finite(Future, 0, Q),
         "gelecek miyim?, gelecek misin?, gelecek mi?, gelecek miyiz?, gelecek misiniz?, "
         "gelecekler mi?"},
        {"diyecek", "demek", Finite(Future),
         "diyeceğim, diyeceksin, diyecek, diyeceğiz, diyeceksiniz, diyecekler"},
        {"gidecek", "gitmek", Finite(Future),
         "gideceğim, gideceksin, gidecek, gideceğiz, gideceksiniz, gidecekler"},
    });
}

// Modifier 3 asks for a conditional copula, which the conditional cannot take, so all slots are
// empty. The told question again puts the particle before the copula.
TEST(Conditional, Modifiers) {
    Check({
        {"gitsem", "gitmek", Finite(Cond), "gitsem, gitsen, gitse, gitsek, gitseniz, gitseler"},
        {"rumour", "yapmak", Finite(Cond, 2),
         "yapsaymışım, yapsaymışsın, yapsaymış, yapsaymışız, yapsaymışsınız, yapsaymışlar"},
        {"told with question", "yapmak", Finite(Cond, 1, Q),
         "yapsa mıydım?, yapsa mıydın?, yapsa mıydı?, yapsa mıydık?, yapsa mıydınız?, yapsa "
         "mıydılar?"},
        {"no conditional of the conditional", "yapmak", Finite(Cond, 3), ", , , , , "},
    });
}

// The first plural ends in -lım, and conditional copulas (modifier 4) give no optative at all.
TEST(Optative, FirstPluralAndModifiers) {
    Check({
        {"simple", "yapmak", Finite(Opt), "yapayım, yapasın, yapa, yapalım, yapasınız, yapalar"},
        {"question", "yapmak", Finite(Opt, 0, Q),
         "yapayım mı?, yapasın mı?, yapa mı?, yapalım mı?, yapasınız mı?, yapalar mı?"},
        {"told keeps the plural last", "yapmak", Finite(Opt, 1),
         "yapaydım, yapaydın, yapaydı, yapaydık, yapaydınız, yapaydılar"},
        {"gideyim", "gitmek", Finite(Opt), "gideyim, gidesin, gide, gidelim, gidesiniz, gideler"},
        {"none with conditional copulas", "yapmak", Finite(Opt, 4), ", , , , , "},
    });
}

// The present and future question put -lar before the particle, but the necessitative keeps it
// after: yapmalı mılar.
TEST(Necessitative, PluralStaysAfterTheParticle) {
    Check({
        {"simple", "gitmek", Finite(Nec),
         "gitmeliyim, gitmelisin, gitmeli, gitmeliyiz, gitmelisiniz, gitmeliler"},
        {"question", "yapmak", Finite(Nec, 0, Q),
         "yapmalı mıyım?, yapmalı mısın?, yapmalı mı?, yapmalı mıyız?, yapmalı mısınız?, yapmalı "
         "mılar?"},
    });
}

// Third person singular only. Single-syllable verbs take -ar or -er except those shown here with
// -ir or -ur, such as bulmak, vermek and almak, while longer stems take the four-way vowel. The t
// of gitmek and etmek softens to d before the vowel, a vowel-ended stem adds only -r, and in
// compounds only the last word changes. The passive rows show -n after a vowel and -ıl after a
// consonant.
TEST(Aorist, VowelOfTheSuffix) {
    const struct {
        const char *verb;
        TConjugationRequest R;
        const char *third;
    } cases[] = {
        {"bulmak", Finite(Aorist), "bulur"},
        {"vermek", Finite(Aorist), "verir"},
        {"sanmak", Finite(Aorist), "sanır"},
        {"konmak", Finite(Aorist), "konur"},
        {"yapmak", Finite(Aorist), "yapar"},
        {"içmek", Finite(Aorist), "içer"},
        {"etmek", Finite(Aorist), "eder"},
        {"bekletmek", Finite(Aorist), "bekletir"},
        {"çalışmak", Finite(Aorist), "çalışır"},
        {"okumak", Finite(Aorist), "okur"},
        {"anlamak", Finite(Aorist), "anlar"},
        {"söylemek", Finite(Aorist), "söyler"},
        {"almak", Finite(Aorist), "alır"},
        {"bilmek", Finite(Aorist), "bilir"},
        {"gelmek", Finite(Aorist), "gelir"},
        {"ölmek", Finite(Aorist), "ölür"},
        {"görmek", Finite(Aorist), "görür"},
        {"gitmek", Finite(Aorist), "gider"},
        {"yardım etmek", Finite(Aorist), "yardım eder"},
        {"yardım_etmek", Finite(Aorist), "yardım_eder"},
        {"alışveriş yapmak", Finite(Aorist), "alışveriş yapar"},
        {"alışveriş_yapmak", Finite(Aorist), "alışveriş_yapar"},
        {"geri gitmek", Finite(Aorist), "geri gider"},
        {"geri_gitmek", Finite(Aorist), "geri_gider"},
        {"yemek", Finite(Aorist, 0, false, 0, 1), "yenir"},
        {"demek", Finite(Aorist, 0, false, 0, 1), "denir"},
        {"yapmak", Finite(Aorist, 0, false, 0, 1), "yapılır"},
        {"almak", Finite(Aorist, 0, false, 0, 1), "alınır"},
        {"yapmak", Finite(Aorist, 0, false, Able), "yapabilir"},
        {"demek", Finite(Aorist), "der"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.verb);
        EXPECT_TEXT(PlainLine(c.verb, c.R, 3), c.third);
    }
}

// The negative aorist drops its -z in the first persons, yapmam and yapmayız, and keeps it in the
// others. Told and rumour forms put the third plural -lar before the copula, and a conditional
// question puts the particle after the whole form.
TEST(Aorist, NegativeEndings) {
    Check({
        {"simple", "yapmak", Finite(Aorist, 0, false, Neg),
         "yapmam, yapmazsın, yapmaz, yapmayız, yapmazsınız, yapmazlar"},
        {"told", "yapmak", Finite(Aorist, 1, false, Neg),
         "yapmazdım, yapmazdın, yapmazdı, yapmazdık, yapmazdınız, yapmazlardı"},
        {"rumour", "yapmak", Finite(Aorist, 2, false, Neg),
         "yapmazmışım, yapmazmışsın, yapmazmış, yapmazmışız, yapmazmışsınız, yapmazlarmış"},
        {"question", "yapmak", Finite(Aorist, 0, Q, Neg),
         "yapmaz mıyım?, yapmaz mısın?, yapmaz mı?, yapmaz mıyız?, yapmaz mısınız?, yapmazlar mı?"},
        {"conditional question: particle last", "yapmak", Finite(Aorist, 3, Q, Neg),
         "yapmazsam mı?, yapmazsan mı?, yapmazsa mı?, yapmazsak mı?, yapmazsanız mı?, yapmazlarsa "
         "mı?"},
        {"affirmative question", "yapmak", Finite(Aorist, 0, Q),
         "yapar mıyım?, yapar mısın?, yapar mı?, yapar mıyız?, yapar mısınız?, yaparlar mı?"},
        {"impotential", "yapmak", Finite(Aorist, 0, false, Unable),
         "yapamam, yapamazsın, yapamaz, yapamayız, yapamazsınız, yapamazlar"},
    });
}

// Calls BuildAorist directly on a coded negative stem to see where the -z lands among the codes;
// without a copula it carries the tense code.
TEST(Aorist, NegativeMarkup) {
    EXPECT_TEXT(ToTags(TTurkish::BuildAorist(FromTags("yap{neg}-me"), 0, false, 2, false, true)),
                "yap{neg}-ma{T}-z{P}-sın");
    // With a copula the -z has no code of its own and shows as part of the negation.
    EXPECT_TEXT(ToTags(TTurkish::BuildAorist(FromTags("yap{neg}-me"), 2, false, 1, false, true)),
                "yap{neg}-ma-z{cop}-mış{P}-ım");
    // Neither argument pair has an ending, so both calls must give an empty string.
    EXPECT_EQ(TTurkish::NegativeAoristEnding(0, 0), "");
    EXPECT_EQ(TTurkish::NegativeAoristEnding(2, 0), "");
}

// The infinitive repeats one form for every person. It accepts negation and passive, but a copula
// modifier or a question leaves every slot empty.
TEST(Infinitive, IgnoresThePerson) {
    Check({
        {"yapmak", "yapmak", Finite(Inf), "yapmak, yapmak, yapmak, yapmak, yapmak, yapmak"},
        {"negative", "yapmak", Finite(Inf, 0, false, Neg),
         "yapmamak, yapmamak, yapmamak, yapmamak, yapmamak, yapmamak"},
        {"passive", "yapmak", Finite(Inf, 0, false, 0, 1),
         "yapılmak, yapılmak, yapılmak, yapılmak, yapılmak, yapılmak"},
        {"no modifier", "yapmak", Finite(Inf, 1), ", , , , , "},
        {"no question", "yapmak", Finite(Inf, 0, Q), ", , , , , "},
    });
}

// Only second and third persons have imperatives, and questions exist only in the third. The
// plural -iniz softens git to gidiniz and takes y after a vowel, as in okuyunuz.
TEST(Imperative, PersonsAndQuestions) {
    Check({
        {"yap", "yapmak", Finite(Imp), ", yap!, yapsın!, , yapınız!, yapsınlar!"},
        {"oku", "okumak", Finite(Imp), ", oku!, okusun!, , okuyunuz!, okusunlar!"},
        {"negative", "yapmak", Finite(Imp, 0, false, Neg),
         ", yapma!, yapmasın!, , yapmayınız!, yapmasınlar!"},
        {"question", "yapmak", Finite(Imp, 0, Q), ", , yapsın mı?, , , yapsınlar mı?"},
        {"git", "gitmek", Finite(Imp), ", git!, gitsin!, , gidiniz!, gitsinler!"},
        {"no modifier", "yapmak", Finite(Imp, 1), ", , , , , "},
    });
    // For person 2 the builder returns the stem coded as the tense, followed by the exclamation
    // mark and no person code.
    EXPECT_TEXT(ToTags(TTurkish::BuildImperative("yap", 0, false, 2)), "yap{T}!");
}

// The line still shows the pronoun after the none code, as for the other missing forms.
TEST(Imperative, FirstPersonHasNoForm) {
    EXPECT_TEXT(Line("ben", "yapmak", Finite(Imp), 1), "{none}ben");
}

// Person 0 returns the stem unchanged, unless the third argument is true, which yields three
// dashes instead.
TEST(Imperative, PersonZeroIsTheBareStem) {
    EXPECT_EQ(TTurkish::BuildImperative("git", 0, false, 0), "git");
    EXPECT_EQ(TTurkish::BuildImperative("git", 0, true, 0), "---");
}

// Sene has forms only for persons 2 and 5 and no question form.
TEST(Sene, OnlySecondPersons) {
    Check({
        {"yapsana", "yapmak", Finite(Sene), ", yapsana, , , yapsanıza, "},
        {"gelsene", "gelmek", Finite(Sene), ", gelsene, , , gelsenize, "},
        {"no question", "yapmak", Finite(Sene, 0, Q), ", , , , , "},
    });
}

// The -mekte form is negated by a separate değil, which carries the personal ending and, in
// questions, the particle. The impotential becomes -abilmekte değil rather than a suffix on the
// stem. The last check pins the codes: değil is marked as the negation and its ending as the
// person.
TEST(Mekte, NegatedWithDegil) {
    Check({
        {"affirmative", "yapmak", Finite(Mekte),
         "yapmaktayım, yapmaktasın, yapmakta, yapmaktayız, yapmaktasınız, yapmaktalar"},
        {"negative", "yapmak", Finite(Mekte, 0, false, Neg),
         "yapmakta değilim, yapmakta değilsin, yapmakta değil, yapmakta değiliz, yapmakta "
         "değilsiniz, yapmakta değiller"},
        {"impotential", "yapmak", Finite(Mekte, 0, false, Unable),
         "yapabilmekte değilim, yapabilmekte değilsin, yapabilmekte değil, yapabilmekte değiliz, "
         "yapabilmekte değilsiniz, yapabilmekte değiller"},
        {"negative question", "yapmak", Finite(Mekte, 0, Q, Neg),
         "yapmakta değil miyim?, yapmakta değil misin?, yapmakta değil mi?, yapmakta değil miyiz?, "
         "yapmakta değil misiniz?, yapmakta değiller mi?"},
    });
    EXPECT_TEXT(Line("", "yapmak", Finite(Mekte, 0, false, Neg), 1),
                "yap{T}-makta {neg}değil{P}-im");
}

} // namespace
