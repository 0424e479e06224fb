#include "markup_text.h"

#include "engine/turkish.h"

#include <gtest/gtest.h>

namespace {

struct RealiseCase {
    const char *what, *in, *prefix, *out;
};

std::string Realised(const char *in, const char *prefix = "", std::size_t stemEnd = 0) {
    std::string S = Cp(in);
    TTurkish::Realise(S, Cp(prefix), stemEnd);
    return Show(S);
}

void Check(std::initializer_list<RealiseCase> cases) {
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Realised(c.in, c.prefix), c.out);
    }
}

TEST(Realise, HarmonyBufferAndVelar) {
    Check({
        {"worked example okuyacağım", "oku{tense}-(y-)ecek{pers}-(y-)im", "",
         "oku{tense}-y-acağ{pers}-ım"},
        {"yapıyorum: fixed o resets harmony", "yap{tense}-iyOr{pers}-(y-)im", "",
         "yap{tense}-ıyor{pers}-um"},
        {"gördü", "gör{tense}-ti", "", "gör{tense}-dü"},
        {"yaptık: t after p, k at the end", "yap{tense}-dik", "", "yap{tense}-tık"},
        {"diyor: harmony from the prefix", "d{tense}-iyOr", "e", "d{tense}-iyor"},
        {"okuyacak: k at the end stays", "oku{tense}-(y-)ecek", "", "oku{tense}-y-acak"},
        {"gelecekler: k before l stays", "gel{tense}-(y-)ecek{pers}-ler", "",
         "gel{tense}-ecek{pers}-ler"},
        {"gelecek miyim: k before a blank stays", "gel{tense}-(y-)ecek {q}mi{pers}-(y-)im", "",
         "gel{tense}-ecek {q}mi{pers}-y-im"},
        {"yaptıkları: ğ turns back into k before l", "yap{tense}-diğ{pers}-ları", "",
         "yap{tense}-tık{pers}-ları"},
        {"capital İ keeps the i of -ebil", "yap{abil}-(y-)ebİl{tense}-ir", "",
         "yap{abil}-abil{tense}-ir"},
        {"değil never harmonises", "yap{tense}-mekte {neg}dEğil{pers}-(y-)im", "",
         "yap{tense}-makta {neg}değil{pers}-im"},
        {"the y inside -di-y-se always stays", "yap{tense}-iyOr{cop}-(y-)di-y-se{pers}-m", "",
         "yap{tense}-ıyor{cop}-du-y-sa{pers}-m"},
        {"no vowel in the stem gives x, the fixed o resets", "ptk{tense}-iyOr{pers}-(y-)im", "",
         "ptk{tense}-xyor{pers}-um"},
        {"no vowel, two-way gives a", "ptk{tense}-ecek", "", "ptk{tense}-acak"},
    });
}

TEST(Realise, FinalTSoftensBeforeAVowel) {
    Check({
        {"gidiyor", "git{tense}-iyOr", "", "gid{tense}-iyor"},
        {"gidecek", "git{tense}-(y-)ecek", "", "gid{tense}-ecek"},
        {"gideyim", "git{tense}-(y-)e{pers}-(y-)im", "", "gid{tense}-e{pers}-y-im"},
        {"gittim", "git{tense}-ti{pers}-m", "", "git{tense}-ti{pers}-m"},
        {"gitsem", "git{tense}-se{pers}-m", "", "git{tense}-se{pers}-m"},
        {"gitmeli", "git{tense}-meli", "", "git{tense}-meli"},
        {"ediyor", "et{tense}-iyOr", "", "ed{tense}-iyor"},
        {"yardım ediyor", "yardım et{tense}-iyOr", "", "yardım ed{tense}-iyor"},
        {"yardım_ediyor", "yardım_et{tense}-iyOr", "", "yardım_ed{tense}-iyor"},
        {"geri gidiyor", "geri git{tense}-iyOr", "", "geri gid{tense}-iyor"},
        {"geri_gidiyor", "geri_git{tense}-iyOr", "", "geri_gid{tense}-iyor"},
        {"bekletiyor: on the -et list", "beklet{tense}-iyOr", "", "beklet{tense}-iyor"},
        {"ödetiyor: on the -et list", "ödet{tense}-iyOr", "", "ödet{tense}-iyor"},
        {"öğretiyor: after the double blank", "öğret{tense}-iyOr", "", "öğret{tense}-iyor"},
        {"tadıyor", "tat{tense}-iyOr", "", "tad{tense}-ıyor"},
        {"other t stems keep t", "sat{tense}-iyOr", "", "sat{tense}-ıyor"},
    });
}

TEST(Realise, NarrowsDeAndYeBeforeBuffer) {
    Check({
        {"diyecek", "de{tense}-(y-)ecek", "", "di{tense}-y-ecek"},
        {"yiyen", "ye{tense}-(y-)en", "", "yi{tense}-y-en"},
        {"diyebil", "de{abil}-(y-)ebİl", "", "di{abil}-y-ebil"},
        {"dedi: no buffer, no narrowing", "de{tense}-ti", "", "de{tense}-di"},
        {"demiş", "de{tense}-miş", "", "de{tense}-miş"},
        {"den: passive stem is longer", "de{pass}-n{tense}-(y-)ecek", "",
         "de{pass}-n{tense}-ecek"},
    });
}

TEST(Realise, WithoutClassCodeOnlyTheLastCharacterChanges) {
    EXPECT_EQ(Realised("git"), "gid");
    EXPECT_EQ(Realised("yapi"), "yapı");
    EXPECT_EQ(Realised("a"), "a");
    EXPECT_EQ(Realised(""), "");
}

TEST(Realise, StemEndChosenByCallerKeepsTheFormBeforeIt) {
    std::string F = Cp("yap{tense}-malı");
    std::string S = F + Cp("{tense}-(y-)kEn");
    TTurkish::Realise(S, "", F.size() + 1);
    EXPECT_TEXT(Show(S), "yap{tense}-malı{tense}-y-ken");

    F = Cp("yap{tense}-ar");
    S = F + Cp("{tense}-(y-)kEn");
    TTurkish::Realise(S, "", F.size() + 1);
    EXPECT_TEXT(Show(S), "yap{tense}-ar{tense}-ken");
}

TEST(PlaceLer, MovesThePluralAfterAConsonant) {
    const struct {
        const char *what, *in, *out;
    } cases[] = {
        {"before the particle", "yap{tense}-iyOr {q}mi{pers}-ler", "yap{tense}-iyOr{pers}-ler {q}mi"},
        {"before the copula", "yap{tense}-iyOr{cop}-(y-)di{pers}-ler",
         "yap{tense}-iyOr{pers}-ler{cop}-(y-)di"},
        {"optative: vowel before the copula", "yap{tense}-(y-)e{cop}-(y-)di{pers}-ler",
         "yap{tense}-(y-)e{cop}-(y-)di{pers}-ler"},
        {"necessitative: vowel before the particle", "yap{tense}-meli {q}mi{pers}-ler",
         "yap{tense}-meli {q}mi{pers}-ler"},
        {"plural already before the particle", "yap{tense}-ti{pers}-ler {q}mi",
         "yap{tense}-ti{pers}-ler {q}mi"},
        {"particle then copula: moves once", "yap{tense}-miş {q}mi{cop}-(y-)di{pers}-ler",
         "yap{tense}-miş{pers}-ler {q}mi{cop}-(y-)di"},
        {"particle at the very start", " {q}mi{pers}-ler", "{pers}-ler {q}mi"},
        {"no plural", "yap{tense}-iyOr {q}mi", "yap{tense}-iyOr {q}mi"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string S = Cp(c.in);
        TTurkish::PlaceLer(S);
        EXPECT_TEXT(Show(S), c.out);
    }
}

TEST(EtVerbSoftens, ListAndEndings) {
    EXPECT_TRUE(TTurkish::EtVerbSoftens("et"));
    EXPECT_TRUE(TTurkish::EtVerbSoftens(Cp("yardım et")));
    EXPECT_TRUE(TTurkish::EtVerbSoftens("ed"));
    EXPECT_FALSE(TTurkish::EtVerbSoftens("beklet"));
    EXPECT_FALSE(TTurkish::EtVerbSoftens(Cp("öğret")));
    EXPECT_FALSE(TTurkish::EtVerbSoftens(Cp("yönet")));
    EXPECT_FALSE(TTurkish::EtVerbSoftens("git"));
    EXPECT_FALSE(TTurkish::EtVerbSoftens("t"));
    EXPECT_FALSE(TTurkish::EtVerbSoftens(""));
}

} // namespace
