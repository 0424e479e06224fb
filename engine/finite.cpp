// The finite tenses: a tense suffix, the copula of the modifier, the personal ending and
// the question particle, assembled as one template and realised once.

#include "letters.h"
#include "text.h"
#include "turkish.h"

#include <array>

namespace {

const std::string NoForm = "---";
const std::string QuestionParticle = Letters::Template(" {Q}mi"); // yapıyor mu, geldi mi

// By modifier 0-5.
const std::array<std::string, 6> Copulas = {
    "",
    Letters::Template("{cop}-(y-)di"),      // yapıyor-du, yapa-y-dı
    Letters::Template("{cop}-(y-)miş"),     // yapıyor-muş, okuyacak-mış
    Letters::Template("{cop}-(y-)se"),      // yapıyor-sa, oku-r-sa
    Letters::Template("{cop}-(y-)di-y-se"), // yapıyor-du-y-sa: this y is always there
    Letters::Template("{cop}-(y-)miş-se"),  // yapıyor-muş-sa
};

// By person 0-6. The Z family follows most tenses; the K family follows -di and -se.
const std::array<std::string, 7> ZEndings = {
    "",
    Letters::Template("{P}-(y-)im"), // yapıyor-um, okuyacağ-ım, yapmalı-y-ım
    Letters::Template("{P}-sin"),    // yapıyor-sun
    "",                              // yapıyor
    Letters::Template("{P}-(y-)iz"), // yapıyor-uz, yapmalı-y-ız
    Letters::Template("{P}-siniz"),  // yapıyor-sunuz
    Letters::Template("{P}-ler"),    // yapıyor-lar
};
const std::array<std::string, 7> KEndings = {
    "",
    Letters::Template("{P}-m"),   // yaptı-m
    Letters::Template("{P}-n"),   // yaptı-n
    "",                           // yaptı
    Letters::Template("{P}-k"),   // yaptı-k
    Letters::Template("{P}-niz"), // yaptı-nız
    Letters::Template("{P}-ler"), // yaptı-lar
};

// Simple negative aorist, by person 1-6: the z of -mez is missing before -m and -iz.
const std::array<std::string, 7> NegativeAoristSimple = {
    "",
    Letters::Template("{P}-m"),          // yapma-m
    Letters::Template("{T}-z{P}-sin"),   // yapma-z-sın
    Letters::Template("{T}-z"),          // yapma-z
    Letters::Template("{P}-(y-)iz"),     // yapma-y-ız
    Letters::Template("{T}-z{P}-siniz"), // yapma-z-sınız
    Letters::Template("{T}-z{P}-ler"),   // yapma-z-lar
};

const std::string PastSuffix = "-ti";                               // yap-tı, gel-di, gör-dü
const std::string PastIndefiniteSuffix = Letters::FromUtf8("-miş"); // yap-mış, gör-müş
const std::string PresentSuffix = "-iyOr";    // yap-ıyor, gel-iyor, gör-üyor
const std::string FutureSuffix = "-(y-)ecek"; // yap-acak, oku-y-acak
const std::string ConditionalSuffix = "-se";  // yap-sa, gel-se
const std::string OptativeSuffix = "-(y-)e";  // yap-a, oku-y-a
const std::string OptativeFirstPlural = Letters::Template("{P}-lim"); // yap-a-lım
const std::string NecessitativeSuffix = "-meli";                      // yap-malı, gel-meli
const std::string InfinitiveSuffix = "-mek";                          // yap-mak
const std::string MekteSuffix = "-mekte";                             // yap-makta
const std::string MekteNegation = Letters::Template("-mekte {neg}"
                                                    "dEğil");     // yapmakta değil
const std::string NegativeAoristZ = Letters::Template("{T}-z");   // yapma-z mı
const std::string SeneSecondSingular = "-sene";                   // yap-sana
const std::string SeneSecondPlural = "-senize";                   // yap-sanıza
const std::string ImperativeMark = Letters::Template("{T}!");     // yap!
const std::string ImperativeThird = Letters::Template("{P}-sin"); // yap-sın
const std::string ImperativeSecondPlural =
    Letters::Template("{P}-(y-)iniz"); // yap-ınız, oku-y-unuz
const std::string ImperativeThirdPlural = Letters::Template("{P}-sin-ler"); // yap-sın-lar

// Aorist vowels by the shape of the last word: one-syllable stems that take ı/i/u/ü
// although they would take a/e by the general rule. den and yen carry a '#' so that the
// passive den- and yen- do not match and go on to the passive rule (denir, yenir).
const std::array<std::string, 3> AoristFourWayStems = {
    Letters::FromUtf8(" al bil bul gel kal ol öl "),
    Letters::FromUtf8(" dur gör var ver vur "),
    " san kon den#yen#",
};

std::string Realised(std::string S, const std::string &Prefix = {}) {
    TTurkish::Realise(S, Prefix);
    return S;
}

std::string Copula(int m) {
    return m >= 0 && m < 6 ? Copulas[static_cast<std::size_t>(m)] : "";
}

// T + copula + ending, with the question particle last or after T.
std::string Layout(const std::string &T, int m, int f, bool q, bool particleLast, int p) {
    std::string tail = Copula(m) + TTurkish::PersonEnding(f, p);
    if (!q)
        return T + tail;
    if (particleLast)
        return T + tail + QuestionParticle;
    return T + QuestionParticle + tail;
}

// The tenses whose family follows the modifier and whose particle goes last only before
// the conditional copula (yapıyorsam mı?, else yapıyor muyum?).
std::string Regular(const std::string &stem, const std::string &suffix, int m, bool q, int p) {
    return Realised(Layout(stem + Markup::Tense + suffix, m, m, q, m == 3, p));
}

std::string LastWordWithoutMarks(const std::string &stem) {
    std::size_t start = 0;
    for (std::size_t i = stem.size(); i > 0; --i)
        if (Letters::IsWordBreak(stem[i - 1])) {
            start = i;
            break;
        }
    std::string T;
    for (char c : std::string_view(stem).substr(start))
        if (c != '-' && !Markup::IsColourCode(c))
            T += c;
    return T;
}

// The suffix of the affirmative aorist: -r, or -r after a two-way or four-way vowel; Realise
// fixes the letter.
std::string AoristSuffix(const std::string &stem, bool Passive) {
    const auto withVowel = [](char vowel) { return std::string{'-', vowel, 'r'}; };
    std::string T = LastWordWithoutMarks(stem);
    if (TTurkish::IsVowel(TTurkish::LastLetter(T)))
        return "-r"; // oku-r, anla-r
    if (TTurkish::EtVerbSoftens(stem))
        return withVowel(TTurkish::HarmonyVowel2(T)); // ed-er, yardım ed-er
    if (TTurkish::VowelCount(T) <= 1) {
        for (const auto &list : AoristFourWayStems)
            if (Text::ListHasWord(list, T))
                return withVowel(TTurkish::HarmonyVowel4(T)); // gel-ir, gör-ür
        if (!Passive)
            return withVowel(TTurkish::HarmonyVowel2(T)); // yap-ar, gid-er
        return withVowel(TTurkish::HarmonyVowel4(T));     // den-ir, yen-ir
    }
    return withVowel(TTurkish::HarmonyVowel4(T)); // çalış-ır, yapıl-ır, yapabil-ir
}

} // namespace

std::string TTurkish::CopulaSuffix(int m) {
    return Copula(m);
}

std::string TTurkish::PersonEnding(int f, int p) {
    if (p < 0 || p > 6)
        return {};
    bool k = f == 1 || f == 3 || f == 4 || f == 5;
    return (k ? KEndings : ZEndings)[static_cast<std::size_t>(p)];
}

std::string TTurkish::NegativeAoristEnding(int m, int p) {
    if (p < 1 || p > 6)
        return {}; // person 0: no ending at all
    if (m == 0)
        return NegativeAoristSimple[static_cast<std::size_t>(p)];
    // This -z has no code of its own and shows in the colour of the negation: yapma-z-dı-m.
    return "-z" + Copula(m) + PersonEnding(m, p);
}

std::string TTurkish::BuildInfinitive(const std::string &stem, int m, bool q, int) {
    if (m != 0 || q)
        return NoForm;
    return Realised(stem + Markup::Tense + InfinitiveSuffix);
}

std::string TTurkish::BuildPast(const std::string &stem, int m, bool q, int p) {
    if (m == 2 || m == 5)
        return NoForm;
    int f = m == 0 ? 1 : m;
    return Realised(Layout(stem + Markup::Tense + PastSuffix, m, f, q, m == 0 || m == 3, p));
}

std::string TTurkish::BuildPastIndefinite(const std::string &stem, int m, bool q, int p) {
    return Regular(stem, PastIndefiniteSuffix, m, q, p);
}

std::string TTurkish::BuildAorist(const std::string &stem, int m, bool q, int p, bool Passive,
                                  bool Negative) {
    if (!Negative)
        return Regular(stem, AoristSuffix(stem, Passive), m, q, p);
    if (!q)
        return Realised(stem + NegativeAoristEnding(m, p));
    if (m == 3)
        return Realised(stem + NegativeAoristEnding(m, p) + QuestionParticle);
    // yapmaz mıyım?, yapmaz mıydım?
    return Realised(stem + NegativeAoristZ + QuestionParticle + Copula(m) + PersonEnding(m, p));
}

std::string TTurkish::BuildPresent(const std::string &stem, int m, bool q, int p) {
    // The stem's last vowel gives way to the i of -iyor (oku-yor, yapm-ıyor, d-iyor), but
    // it still decides the harmony when nothing else is left (de gives diyor).
    std::string S = stem;
    std::string prefix;
    if (!S.empty() && IsVowel(LastLetter(S))) {
        prefix = S.substr(S.size() - 1);
        S.pop_back();
    }
    return Realised(Layout(S + Markup::Tense + PresentSuffix, m, m, q, m == 3, p), prefix);
}

std::string TTurkish::BuildFuture(const std::string &stem, int m, bool q, int p) {
    return Regular(stem, FutureSuffix, m, q, p);
}

std::string TTurkish::BuildConditional(const std::string &stem, int m, bool q, int p) {
    if (m == 3 || m == 4 || m == 5)
        return NoForm;
    int f = m == 0 ? 1 : m;
    return Realised(Layout(stem + Markup::Tense + ConditionalSuffix, m, f, q, m == 0, p));
}

std::string TTurkish::BuildOptative(const std::string &stem, int m, bool q, int p) {
    if (m == 3 || m == 4 || m == 5)
        return NoForm;
    std::string T = stem + Markup::Tense + OptativeSuffix;
    if (m == 0 && p == 4)
        return Realised(T + OptativeFirstPlural + (q ? QuestionParticle : ""));
    return Realised(Layout(T, m, m, q, m == 0, p));
}

std::string TTurkish::BuildNecessitative(const std::string &stem, int m, bool q, int p) {
    return Regular(stem, NecessitativeSuffix, m, q, p);
}

std::string TTurkish::BuildImperative(const std::string &stem, int m, bool q, int p) {
    if (m != 0)
        return NoForm;
    if (q) {
        if (p == 3)
            return Realised(stem + ImperativeThird + QuestionParticle);
        if (p == 6)
            return Realised(stem + ImperativeThirdPlural + QuestionParticle);
        return NoForm;
    }
    switch (p) {
    case 0:
        // Realising a text without any class code would rewrite its last letter (git to
        // gid); the bare stem is the form.
        return stem;
    case 2:
        return Realised(stem + ImperativeMark);
    case 3:
        return Realised(stem + ImperativeThird + ImperativeMark);
    case 5:
        return Realised(stem + ImperativeSecondPlural + ImperativeMark);
    case 6:
        return Realised(stem + ImperativeThirdPlural + ImperativeMark);
    default:
        return NoForm;
    }
}

std::string TTurkish::BuildSene(const std::string &stem, int m, bool q, int p) {
    if (q || m != 0)
        return NoForm;
    if (p == 2)
        return Realised(stem + Markup::Tense + SeneSecondSingular);
    if (p == 5)
        return Realised(stem + Markup::Tense + SeneSecondPlural);
    return NoForm;
}

std::string TTurkish::BuildMekte(const std::string &stem, int m, bool q, int p, bool Negative) {
    if (!Negative)
        return Regular(stem, MekteSuffix, m, q, p);
    // -mekte is negated with değil, not with -me: yapmakta değilim.
    std::string T = stem + Markup::Tense + MekteNegation;
    if (q)
        T += QuestionParticle;
    return Realised(T + Copula(m) + PersonEnding(m, p));
}
