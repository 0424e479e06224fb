// Participles and the possessive ending of the personal participles.

#include "letters.h"
#include "turkish.h"

namespace {

const std::string NoForm = "---";
const std::string PluralEnding = Letters::Template("{P}-ler"); // yapmış-lar
const std::string PersonMark = Letters::Template("{P}-");      // the possessive endings begin so
const std::string MisSuffix = Letters::Template("{T}-miş");    // yap-mış, gör-müş
const std::string PresentParticipleSuffix = Letters::Template("{T}-(y-)en"); // yap-an, oku-y-an
const std::string FutureParticipleSuffix =
    Letters::Template("{T}-(y-)ecek");                      // yap-acak, oku-y-acak
const std::string DikSuffix = Letters::Template("{T}-dik"); // yap-tığ-ım, gel-diğ-im

std::string Realised(std::string S) {
    TTurkish::Realise(S);
    return S;
}

// The participles that exist only in the third person: yapmış, yapmışlar.
std::string ThirdPersonOnly(const std::string &stem, const std::string &suffix, int p) {
    if (p == 3)
        return Realised(stem + suffix);
    if (p == 6)
        return Realised(stem + suffix + PluralEnding);
    return NoForm;
}

std::string WithPossessive(const std::string &stem, const std::string &suffix, int p) {
    std::string T = stem + suffix;
    std::string ending = TTurkish::PossessiveSuffix(p, T);
    return Realised(T + ending);
}

} // namespace

std::string TTurkish::PossessiveSuffix(int p, std::string &T) {
    // k softens before the vowel of the ending (yaptığım); Realise turns it back into k
    // before the l of the plural (yaptıkları).
    if (p != 0)
        ReplaceLastChar(T, Letters::g_breve);
    const std::string V(1, HarmonyVowel4(T));
    switch (p) {
    case 1:
        return PersonMark + V + "m"; // yaptığ-ım
    case 2:
        return PersonMark + V + "n"; // yaptığ-ın
    case 3:
        return PersonMark + V; // yaptığ-ı
    case 4:
        return PersonMark + V + "m" + V + "z"; // yaptığ-ımız
    case 5:
        return PersonMark + V + "n" + V + "z"; // yaptığ-ınız
    case 6:
        return IsFrontVowel(LastVowel(T)) ? Letters::Template("{P}-leri")  // geldik-leri
                                          : Letters::Template("{P}-ları"); // yaptık-ları
    default:
        return {};
    }
}

std::string TTurkish::BuildMisParticiple(const std::string &stem, int p) {
    return ThirdPersonOnly(stem, MisSuffix, p);
}

std::string TTurkish::BuildAoristParticiple(const std::string &stem, int, bool Passive,
                                            bool Negative) {
    return BuildAorist(stem, 0, false, 3, Passive, Negative);
}

std::string TTurkish::BuildPresentParticiple(const std::string &stem, int p) {
    return ThirdPersonOnly(stem, PresentParticipleSuffix, p);
}

std::string TTurkish::BuildFutureParticiple(const std::string &stem, int p) {
    return ThirdPersonOnly(stem, FutureParticipleSuffix, p);
}

std::string TTurkish::BuildDikParticiple(const std::string &stem, int p) {
    return WithPossessive(stem, DikSuffix, p);
}

std::string TTurkish::BuildFuturePersonalParticiple(const std::string &stem, int p) {
    return WithPossessive(stem, FutureParticipleSuffix, p);
}
