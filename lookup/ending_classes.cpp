// The request walk the index numbers, the letters of a stem, and the stems that stand for
// every class of stem the engine distinguishes. Shared by the build step that writes the
// index and by the lookup that reads it.

#include "engine/letters.h"
#include "engine/text.h"
#include "engine/turkish.h"
#include "lookup/ending_index.h"
#include "lookup/reverse_lookup.h"

#include <algorithm>
#include <array>
#include <set>

namespace EndingIndex {

namespace {

// Turkish letters in code page 1254: ç ğ ı ö ş ü and the â î û of loan words.
const std::string StemLetters = Letters::FromUtf8("abcçdefgğhıijklmnoöprsştuüvyzâîû");
const std::string StemVowels = Letters::FromUtf8("aeıioöuü");
const std::string StemConsonants = Letters::FromUtf8("bcçdfgğhjklmnprsştvyzâîû");

// The words the engine's rules name: the aorist in -Ir after one syllable, a final t that
// softens or stays, a vowel that drops before the passive, de and ye that narrow, anla-şıl.
const char *const NamedWords[] = {
    "al",     "bil",      "bul",       "gel",    "kal",      "ol",       "öl",       "dur",
    "gör",    "var",      "ver",       "vur",    "san",      "kon",      "den",      "yen",
    "git",    "dit",      "güt",       "tat",    "et",       "ed",       "beklet",   "benzet",
    "dinlet", "diret",    "genişlet",  "gevşet", "gözet",    "hafiflet", "höpürdet", "ilerlet",
    "ilet",   "inlet",    "istet",     "işlet",  "kirlet",   "körlet",   "ödet",     "öğret",
    "pislet", "serinlet", "sersemlet", "söylet", "temizlet", "terlet",   "titret",   "tüket",
    "türet",  "üret",     "yet",       "yönet",  "ayır",     "buyur",    "çağır",    "çevir",
    "devir",  "kavur",    "kıvır",     "savur",  "yoğur",    "de",       "ye",       "anla",
};

} // namespace

const std::vector<TWalkForm> &WalkForms() {
    static const std::vector<TWalkForm> Forms = [] {
        std::vector<TWalkForm> All;
        TConjugationRequest Request;
        std::uint8_t Person = 0;
        TTurkish::ResetRequest(Request, Person, false);
        do
            for (std::uint8_t Passive = 0; Passive <= 1; ++Passive)
                for (std::uint8_t Voice = 0; Voice <= 3; ++Voice) {
                    TConjugationRequest R = Request;
                    R.Passive = Passive;
                    R.Voice = Voice;
                    All.push_back({R, Person});
                }
        while (TTurkish::NextRequest(Request, Person));
        return All;
    }();
    return Forms;
}

bool IsStemText(std::string_view Text) {
    static const std::array<bool, 256> InStem = [] {
        std::array<bool, 256> Table{};
        for (const char c : StemLetters + '_')
            Table[static_cast<unsigned char>(c)] = true;
        return Table;
    }();
    return std::all_of(Text.begin(), Text.end(),
                       [](char c) { return InStem[static_cast<unsigned char>(c)]; });
}

// The engine reads a stem through its last letter (vowel, l, voiced or not), its last vowel,
// the number of vowels of its last word (none, one, more), a word break at its end, and the
// named words; the whole stem only for anla and for a final et that softens. So every
// class has a stem of at most two syllables: an earlier syllable or none, an optional
// consonant, the last vowel or none, an optional last letter; the same after another word
// (whose vowel counts when the last word has none) and before a final word break.
std::vector<std::string> RepresentativeStems() {
    std::set<std::string> Stems{""};
    const auto Add = [&Stems](const std::string &Word, bool OneSyllable) {
        Stems.insert(Word);
        if (!OneSyllable)
            return;
        Stems.insert(Word + "_");
        Stems.insert("a_" + Word);
        if (TTurkish::LastVowel(Word) == ' ')
            Stems.insert(Letters::FromUtf8("ü_") + Word);
    };
    for (const char *Start : {"", "b", "bab"})
        for (const char V : StemVowels + ' ')
            for (const char C : StemConsonants + ' ') {
                std::string W = Start;
                if (V != ' ')
                    W += V;
                if (C != ' ')
                    W += C;
                Add(W, Start[0] != 'b' || Start[1] == '\0');
            }
    for (const char *Named : NamedWords)
        Add(Letters::FromUtf8(Named), true);
    return {Stems.begin(), Stems.end()};
}

std::vector<TEnding> Endings(const std::string &Stem) {
    // A vowel that drops before the passive leaves the stem shorter: çağır, çağrıl-.
    std::string Shortened;
    const std::size_t WordStart = Stem.find_last_of('_') + 1;
    if (Stem.size() >= WordStart + 3 && TTurkish::IsVowel(Stem[Stem.size() - 2]) &&
        !TTurkish::IsVowel(Stem.back()))
        Shortened = Stem.substr(0, Stem.size() - 2) + Stem.back();
    std::vector<TEnding> Found;
    const TTurkish Engine;
    const auto &Forms = WalkForms();
    for (std::size_t i = 0; i < Forms.size(); ++i) {
        // The engine strips one infinitive ending: this keeps a stem that ends like one.
        const std::string Form = ComparableForm(
            Engine.Conjugate({}, Stem + "mek", Forms[i].Request, Forms[i].Person, false));
        const auto Number = static_cast<std::uint16_t>(i);
        if (Form.empty()) // no such form: it matches no typed text
            continue;
        if (Form.starts_with(Stem))
            Found.push_back({Form.substr(Stem.size()), Number});
        else if (!Shortened.empty() && Form.starts_with(Shortened))
            Found.push_back({Form.substr(Shortened.size()), Number});
    }
    return Found;
}

} // namespace EndingIndex
