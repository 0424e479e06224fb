// Verbs of the dictionary that the engine's word lists and the narrowing of de and ye
// must know, found by spell-checking every dictionary verb: each row is a form that came
// out wrong before the list or rule learned the verb.

#include "plain.h"

#include <gtest/gtest.h>

namespace {

constexpr int Past = 1, Aorist = 3, Present = 4, Future = 5, Optative = 7;

TEST(WordLists, DictionaryVerbsConjugateAsTurkish) {
    const struct {
        const char *what, *verb;
        TConjugationRequest R;
        int p;
        const char *form;
    } cases[] = {
        // Causatives in -let keep their t before a vowel, as beklet does.
        {"dinlet present", "dinletmek", Finite(Present), 3, "dinletiyor"},
        {"dinlet future", "dinletmek", Finite(Future), 1, "dinleteceğim"},
        {"dinlet aorist", "dinletmek", Finite(Aorist), 3, "dinletir"},
        {"dinlet past keeps t", "dinletmek", Finite(Past), 3, "dinletti"},
        {"ilerlet present", "ilerletmek", Finite(Present), 6, "ilerletiyorlar"},
        {"ilerlet optative", "ilerletmek", Finite(Optative), 1, "ilerleteyim"},
        {"temizlet present", "temizletmek", Finite(Present), 1, "temizletiyorum"},
        {"temizlet -(y)ip", "temizletmek", Req(0, 0, 0, 3, 0, 0, 0, 1), 1, "temizletip"},
        // The Arabic compounds with et still soften.
        {"kaybet present", "kaybetmek", Finite(Present), 3, "kaybediyor"},
        {"yardım et future", "yardım etmek", Finite(Future), 3, "yardım edecek"},
        // de and ye as the last word of a compound narrow and harmonise like de and ye.
        {"evet de future", "evet demek", Finite(Future), 3, "evet diyecek"},
        {"evet de optative", "evet demek", Finite(Optative), 1, "evet diyeyim"},
        {"evet de present", "evet demek", Finite(Present), 1, "evet diyorum"},
        {"evet de past does not narrow", "evet demek", Finite(Past), 3, "evet dedi"},
        {"kafayı ye present", "kafayı yemek", Finite(Present), 3, "kafayı yiyor"},
        {"kafayı ye negative present", "kafayı yemek", Finite(Present, 0, false, 1), 3,
         "kafayı yemiyor"},
        {"yemek ye future", "yemek yemek", Finite(Future), 6, "yemek yiyecekler"},
        {"yemek ye -(y)erek", "yemek yemek", Req(0, 0, 0, 3, 0, 0, 0, 0), 1, "yemek yiyerek"},
        {"de alone still narrows", "demek", Finite(Future), 3, "diyecek"},
        // A few stems drop their last vowel before the passive.
        {"çevir passive past", "çevirmek", Req(1, 0, 0, 0, Past, 0, 0, 0), 3, "çevrildi"},
        {"çağır passive future", "çağırmak", Req(1, 0, 0, 0, Future, 0, 0, 0), 1, "çağrılacağım"},
        {"ayır passive present", "ayırmak", Req(1, 0, 0, 0, Present, 0, 0, 0), 3, "ayrılıyor"},
        {"yoğur passive aorist", "yoğurmak", Req(1, 0, 0, 0, Aorist, 0, 0, 0), 3, "yoğrulur"},
        // ... and keep its rounded vowel against the a before it: kavrul, not *kavrıl.
        {"kavur passive past", "kavurmak", Req(1, 0, 0, 0, Past, 0, 0, 0), 3, "kavruldu"},
        {"savur passive present", "savurmak", Req(1, 0, 0, 0, Present, 0, 0, 0), 6,
         "savruluyorlar"},
        {"geri çevir passive past", "geri çevirmek", Req(1, 0, 0, 0, Past, 0, 0, 0), 3,
         "geri çevrildi"},
        {"çevir active keeps its vowel", "çevirmek", Finite(Past), 3, "çevirdi"},
        {"gir passive is untouched", "girmek", Req(1, 0, 0, 0, Past, 0, 0, 0), 3, "girildi"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TEXT(PlainLine(c.verb, c.R, c.p), c.form);
    }
}

} // namespace
