// Surface realisation: vowel harmony, the buffer y, d/t assimilation, k/ğ softening, the
// softening of a stem's final t, the narrowing of de and ye, and the place of the plural.

#include "letters.h"
#include "turkish.h"

#include <array>

namespace {

// -et verbs whose t stays t before a vowel: bekletiyor, not *beklediyor. Blank-separated
// with blanks at both ends so that " word " finds whole words only.
const std::string KeepT = Letters::FromUtf8(
    " beklet benzet dinlet diret genişlet gevşet gözet hafiflet höpürdet ilerlet ilet inlet "
    "istet işlet kirlet körlet ödet  öğret pislet serinlet sersemlet söylet temizlet terlet "
    "titret tüket türet üret yet yönet ");

// Stems whose final t always softens before a vowel: git-ti but gid-iyor.
const std::array<std::string, 4> AlwaysSoftT = {"git", "dit", Letters::FromUtf8("güt"), "tat"};

const std::string PluralEnding = Letters::Template("{P}-ler");    // yap-tı-lar
const std::string QuestionParticle = Letters::Template(" {Q}mi"); // yapıyor mu
const std::string NarrowingBuffer = "-(y-)";                      // de-(y-)ecek gives diyecek

std::string_view LastWord(std::string_view T) {
    for (std::size_t i = T.size(); i > 0; --i)
        if (Letters::IsWordBreak(T[i - 1]))
            return T.substr(i);
    return T;
}

// Moves the plural ending found after `anchor` to just before it when the letter before
// the anchor is a consonant: yapıyor mu + lar gives yapıyorlar mı, but yapmalı mılar.
void MoveLerBefore(std::string &S, const std::string &anchor) {
    std::size_t q = S.find(anchor);
    std::size_t l = S.find(PluralEnding);
    if (q == std::string::npos || l == std::string::npos || l <= q)
        return;
    if (q > 0 && TTurkish::IsVowel(S[q - 1]))
        return;
    S = S.substr(0, q) + PluralEnding + S.substr(q, l - q) + S.substr(l + PluralEnding.size());
}

} // namespace

bool TTurkish::EtVerbSoftens(std::string_view T) {
    if (T.size() < 2)
        return false;
    std::string_view end = T.substr(T.size() - 2);
    if (end != "et" && end != "ed")
        return false;
    std::string word = " ";
    word.append(T);
    word += ' ';
    return KeepT.find(word) == std::string::npos;
}

void TTurkish::PlaceLer(std::string &S) {
    MoveLerBefore(S, QuestionParticle);
    MoveLerBefore(S, std::string(1, Markup::Copula));
}

void TTurkish::Realise(std::string &S, const std::string &Prefix, std::size_t StemEnd) {
    if (S.empty())
        return;
    PlaceLer(S);

    // E is 1-based as in the rules: S[1..E-1] is the stem, which is not rewritten.
    std::size_t E = StemEnd;
    if (E == 0 || E > S.size()) {
        E = S.size();
        for (std::size_t i = 2; i <= S.size(); ++i)
            if (Markup::IsColourCode(S[i - 1])) {
                E = i;
                break;
            }
    }
    auto at = [&S](std::size_t pos) { return pos >= 1 && pos <= S.size() ? S[pos - 1] : '\0'; };

    // de and ye narrow to di and yi before a buffered vowel: diyecek, but dedi; also as
    // the last word of a compound (evet diyecek, yemek yiyecek).
    const std::string_view stemWord = LastWord(std::string_view(S).substr(0, E - 1));
    if ((stemWord == "de" || stemWord == "ye") && S.size() >= E + 6 &&
        S.compare(E, NarrowingBuffer.size(), NarrowingBuffer) == 0 && IsVowel(S[E + 5]))
        S[E - 2] = 'i';

    // A stem's final t softens to d before a vowel: gid-iyor, ed-er; only the last word
    // of a compound counts (yardım ed-iyor).
    if (E >= 2 && S.size() >= E + 2 && at(E + 1) == '-' &&
        (IsVowel(at(E + 2)) || (at(E + 2) == '(' && at(E + 3) == 'y'))) {
        std::string_view T = LastWord(std::string_view(S).substr(0, E - 1));
        bool always = false;
        for (const auto &verb : AlwaysSoftT)
            always = always || T == verb;
        if (always || EtVerbSoftens(T))
            S[E - 2] = 'd';
    }

    // The vowel the present dropped stands before what is left of the last word, so the
    // words before it do not count: kafayı y + e gives kafayı yiyor, not *yıyor.
    std::string stem = Prefix.empty() ? S.substr(0, E - 1) : Prefix + std::string(stemWord);
    char four = HarmonyVowel4(stem);
    char two = HarmonyVowel2(stem);

    std::string out = S.substr(0, E - 1);
    out.reserve(S.size());
    bool inGroup = false;
    for (std::size_t j = E - 1; j < S.size(); ++j) {
        char c = S[j];
        if (Letters::In(Letters::FixedVowels, c)) {
            c = TurkishLowerCase(std::string(1, c))[0];
            four = HarmonyVowel4(std::string_view(&c, 1));
            two = HarmonyVowel2(std::string_view(&c, 1));
            out += c;
        } else if (inGroup) {
            // "(y-)": the y and its dash stay only after a vowel.
            if (c == ')')
                inGroup = false;
            else if (c == '-') {
                if (!out.empty() && out.back() == 'y')
                    out += c;
            } else if (c == 'y') {
                if (IsVowel(LastLetter(out)))
                    out += c;
            } else
                out += c;
        } else if (c == '(') {
            inGroup = true;
        } else if (c == 'a' || c == 'e') {
            out += two;
            four = HarmonyVowel4(std::string_view(&two, 1));
        } else if (c == Letters::dotless_i || c == 'i' || c == 'u' || c == Letters::u_umlaut) {
            out += four;
        } else if (c == 'o' || c == Letters::o_umlaut) {
            out += c;
            four = c == 'o' ? 'u' : Letters::u_umlaut;
            two = c == 'o' ? 'a' : 'e';
        } else if (c == 'd' || c == 't') {
            out += AssimilatedDental(out);
        } else if (c == 'k' || c == Letters::g_breve) {
            out += SoftenedVelar(std::string_view(S).substr(j + 1));
        } else {
            out += c;
        }
    }
    S = std::move(out);
}
