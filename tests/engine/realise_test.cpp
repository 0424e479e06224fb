/*
 * Checks TTurkish::Realise, which turns suffix templates written in markup codes into finished
 * Turkish in place, together with PlaceLer and EtVerbSoftens. Each case is written in tags,
 * converted to codes, processed and converted back, so expected outputs show which codes survive.
 * In templates, (y-) is a buffer that stays as y- only after a vowel. Lower-case vowels follow
 * harmony while capital ones keep their quality. The prefix supplies harmony when the stem has no
 * vowel, and stemEnd lets a caller keep a form that is already finished.
 */
#include "requests.h"

#include "engine/turkish.h"

#include <gtest/gtest.h>

namespace {

struct RealiseCase {
    const char *what, *in, *prefix, *out;
};

// prefix and stemEnd are passed straight to Realise; Check leaves stemEnd at its default of 0.
std::string Realised(const char *in, const char *prefix = "", std::size_t stemEnd = 0) {
    std::string S = FromTags(in);
    TTurkish::Realise(S, FromTags(prefix), stemEnd);
    return ToTags(S);
}

void Check(std::initializer_list<RealiseCase> cases) {
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Realised(c.in, c.prefix), c.out);
    }
}

// Worked example: the buffer stays as y- after oku's final u, and ecek takes back vowels as acak.
// Its k becomes ğ before the vowel of the person ending, the second buffer is dropped after that
// consonant, and im harmonises to ım, giving oku{T}-y-acağ{P}-ım.
TEST(Realise, HarmonyBufferAndVelar) {
    Check({
        {"worked example okuyacağım", "oku{T}-(y-)ecek{P}-(y-)im", "", "oku{T}-y-acağ{P}-ım"},
        {"yapıyorum: fixed o resets harmony", "yap{T}-iyOr{P}-(y-)im", "", "yap{T}-ıyor{P}-um"},
        {"gördü", "gör{T}-ti", "", "gör{T}-dü"},
        {"yaptık: t after p, k at the end", "yap{T}-dik", "", "yap{T}-tık"},
        {"diyor: harmony from the prefix", "d{T}-iyOr", "e", "d{T}-iyor"},
        {"okuyacak: k at the end stays", "oku{T}-(y-)ecek", "", "oku{T}-y-acak"},
        {"gelecekler: k before l stays", "gel{T}-(y-)ecek{P}-ler", "", "gel{T}-ecek{P}-ler"},
        {"gelecek miyim: k before a blank stays", "gel{T}-(y-)ecek {Q}mi{P}-(y-)im", "",
         "gel{T}-ecek {Q}mi{P}-y-im"},
        {"yaptıkları: ğ turns back into k before l", "yap{T}-diğ{P}-ları", "",
         "yap{T}-tık{P}-ları"},
        {"capital İ keeps the i of -ebil", "yap{abil}-(y-)ebİl{T}-ir", "", "yap{abil}-abil{T}-ir"},
        {"değil never harmonises", "yap{T}-mekte {neg}dEğil{P}-(y-)im", "",
         "yap{T}-makta {neg}değil{P}-im"},
        {"the y inside -di-y-se always stays", "yap{T}-iyOr{cop}-(y-)di-y-se{P}-m", "",
         "yap{T}-ıyor{cop}-du-y-sa{P}-m"},
        {"no vowel in the stem gives x, the fixed o resets", "ptk{T}-iyOr{P}-(y-)im", "",
         "ptk{T}-xyor{P}-um"},
        {"no vowel, two-way gives a", "ptk{T}-ecek", "", "ptk{T}-acak"},
    });
}

// Final t becomes d before a vowel for git, et and tat, and for et or git after a blank or
// underscore. beklet, ödet, öğret and sat keep their t, and git keeps it before -ti, -se and
// -meli.
TEST(Realise, FinalTSoftensBeforeAVowel) {
    Check({
        {"gidiyor", "git{T}-iyOr", "", "gid{T}-iyor"},
        {"gidecek", "git{T}-(y-)ecek", "", "gid{T}-ecek"},
        {"gideyim", "git{T}-(y-)e{P}-(y-)im", "", "gid{T}-e{P}-y-im"},
        {"gittim", "git{T}-ti{P}-m", "", "git{T}-ti{P}-m"},
        {"gitsem", "git{T}-se{P}-m", "", "git{T}-se{P}-m"},
        {"gitmeli", "git{T}-meli", "", "git{T}-meli"},
        {"ediyor", "et{T}-iyOr", "", "ed{T}-iyor"},
        {"yardım ediyor", "yardım et{T}-iyOr", "", "yardım ed{T}-iyor"},
        {"yardım_ediyor", "yardım_et{T}-iyOr", "", "yardım_ed{T}-iyor"},
        {"geri gidiyor", "geri git{T}-iyOr", "", "geri gid{T}-iyor"},
        {"geri_gidiyor", "geri_git{T}-iyOr", "", "geri_gid{T}-iyor"},
        {"bekletiyor: on the -et list", "beklet{T}-iyOr", "", "beklet{T}-iyor"},
        {"ödetiyor: on the -et list", "ödet{T}-iyOr", "", "ödet{T}-iyor"},
        {"öğretiyor: after the double blank", "öğret{T}-iyOr", "", "öğret{T}-iyor"},
        {"tadıyor", "tat{T}-iyOr", "", "tad{T}-ıyor"},
        {"other t stems keep t", "sat{T}-iyOr", "", "sat{T}-ıyor"},
    });
}

// de and ye narrow to di and yi when the (y-) buffer appears after them. -ti and -miş bring no
// buffer, and after the passive n the buffer is dropped, so de stays.
TEST(Realise, NarrowsDeAndYeBeforeBuffer) {
    Check({
        {"diyecek", "de{T}-(y-)ecek", "", "di{T}-y-ecek"},
        {"yiyen", "ye{T}-(y-)en", "", "yi{T}-y-en"},
        {"diyebil", "de{abil}-(y-)ebİl", "", "di{abil}-y-ebil"},
        {"dedi: no buffer, no narrowing", "de{T}-ti", "", "de{T}-di"},
        {"demiş", "de{T}-miş", "", "de{T}-miş"},
        {"den: passive stem is longer", "de{pass}-n{T}-(y-)ecek", "", "de{pass}-n{T}-ecek"},
    });
}

// With no class code the whole text counts as the stem, and only its last character is realised: t
// softens to d, and a final i harmonises with the a before it. A one-letter or empty text comes
// back unchanged.
TEST(Realise, WithoutClassCodeOnlyTheLastCharacterChanges) {
    EXPECT_EQ(Realised("git"), "gid");
    EXPECT_EQ(Realised("yapi"), "yapı");
    EXPECT_EQ(Realised("a"), "a");
    EXPECT_EQ(Realised(""), "");
}

// stemEnd is F.size() + 1, one byte into the appended segment. F is left as it stands and only
// -(y-)kEn is realised: the buffer stays after the vowel of malı and is dropped after the r of ar.
TEST(Realise, StemEndChosenByCallerKeepsTheFormBeforeIt) {
    std::string F = FromTags("yap{T}-malı");
    std::string S = F + FromTags("{T}-(y-)kEn");
    TTurkish::Realise(S, "", F.size() + 1);
    EXPECT_TEXT(ToTags(S), "yap{T}-malı{T}-y-ken");

    F = FromTags("yap{T}-ar");
    S = F + FromTags("{T}-(y-)kEn");
    TTurkish::Realise(S, "", F.size() + 1);
    EXPECT_TEXT(ToTags(S), "yap{T}-ar{T}-ken");
}

// PlaceLer moves {P}-ler in front of the question particle or the copula when the form before them
// ends in a consonant. After a vowel it leaves the plural at the end. With both a particle and a
// copula, the plural goes before the particle, and it is placed before the blank that precedes the
// particle.
TEST(PlaceLer, MovesThePluralAfterAConsonant) {
    const struct {
        const char *what, *in, *out;
    } cases[] = {
        {"before the particle", "yap{T}-iyOr {Q}mi{P}-ler", "yap{T}-iyOr{P}-ler {Q}mi"},
        {"before the copula", "yap{T}-iyOr{cop}-(y-)di{P}-ler", "yap{T}-iyOr{P}-ler{cop}-(y-)di"},
        {"optative: vowel before the copula", "yap{T}-(y-)e{cop}-(y-)di{P}-ler",
         "yap{T}-(y-)e{cop}-(y-)di{P}-ler"},
        {"necessitative: vowel before the particle", "yap{T}-meli {Q}mi{P}-ler",
         "yap{T}-meli {Q}mi{P}-ler"},
        {"plural already before the particle", "yap{T}-ti{P}-ler {Q}mi", "yap{T}-ti{P}-ler {Q}mi"},
        {"particle then copula: moves once", "yap{T}-miş {Q}mi{cop}-(y-)di{P}-ler",
         "yap{T}-miş{P}-ler {Q}mi{cop}-(y-)di"},
        {"particle at the very start", " {Q}mi{P}-ler", "{P}-ler {Q}mi"},
        {"no plural", "yap{T}-iyOr {Q}mi", "yap{T}-iyOr {Q}mi"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string S = FromTags(c.in);
        TTurkish::PlaceLer(S);
        EXPECT_TEXT(ToTags(S), c.out);
    }
}

// Returns true for et and ed, alone or as the last word after a blank. Returns false for longer
// stems that merely end in et (beklet, öğret, yönet), for git, for a lone t and for empty text.
TEST(EtVerbSoftens, ListAndEndings) {
    EXPECT_TRUE(TTurkish::EtVerbSoftens("et"));
    EXPECT_TRUE(TTurkish::EtVerbSoftens(FromTags("yardım et")));
    EXPECT_TRUE(TTurkish::EtVerbSoftens("ed"));
    EXPECT_FALSE(TTurkish::EtVerbSoftens("beklet"));
    EXPECT_FALSE(TTurkish::EtVerbSoftens(FromTags("öğret")));
    EXPECT_FALSE(TTurkish::EtVerbSoftens(FromTags("yönet")));
    EXPECT_FALSE(TTurkish::EtVerbSoftens("git"));
    EXPECT_FALSE(TTurkish::EtVerbSoftens("t"));
    EXPECT_FALSE(TTurkish::EtVerbSoftens(""));
}

} // namespace
