#include "present/verbuse.h"

#include "engine/text.h"
#include "engine/turkish.h"
#include "resources/resources.h"
#include "util/textresources.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Present {

namespace {

std::string_view Trimmed(std::string_view s) {
    return Text::Trim(s, Text::IsBlankOrControl);
}

// The blank-separated words of s.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> w;
    while (!(s = Trimmed(s)).empty()) {
        std::size_t End = 0;
        while (End < s.size() && static_cast<unsigned char>(s[End]) > ' ')
            ++End;
        w.push_back(s.substr(0, End));
        s.remove_prefix(End);
    }
    return w;
}

// A stem without its infinitive ending.
std::string_view Stem(std::string_view Verb) {
    if (Verb.size() > 3 && Text::EndsInInfinitive(std::string(Verb)))
        Verb.remove_suffix(3);
    return Verb;
}

// Text followed by the suffix pattern Suffix: I a harmony vowel of four, A of two, D a
// d or t after the sound before it; other letters as they stand.
std::string Suffixed(std::string Text, std::string_view Suffix) {
    for (char c : Suffix) {
        if (c == 'I')
            c = TTurkish::HarmonyVowel4(Text);
        else if (c == 'A')
            c = TTurkish::HarmonyVowel2(Text);
        else if (c == 'D')
            c = TTurkish::AssimilatedDental(Text);
        Text += c;
    }
    return Text;
}

bool EndsInVowel(std::string_view Text) {
    return !Text.empty() && TTurkish::IsVowel(Text.back());
}

// The cases an idiom's noun can stand in after its possessive.
constexpr std::array<std::string_view, 5> Cases{"", "I", "A", "DA", "DAn"};

} // namespace

TVerbUses::TVerbUses(std::string_view Text) {
    int Number = 0;
    while (!Text.empty()) {
        ++Number;
        const std::size_t Eol = Text.find('\n');
        const std::string_view Line = Trimmed(Text.substr(0, Eol));
        Text.remove_prefix(Eol == std::string_view::npos ? Text.size() : Eol + 1);
        if (Line.empty() || Line.front() == ';')
            continue;
        auto Bad = [&](const char *Why) {
            return std::runtime_error("verb table, line " + std::to_string(Number) + ": " + Why);
        };
        const std::size_t Eq = Line.find('=');
        if (Eq == std::string_view::npos || Eq == 0)
            throw Bad("no \"stem=\"");
        const std::string Key(Trimmed(Line.substr(0, Eq)));
        const std::vector<std::string_view> W = Words(Line.substr(Eq + 1));
        TVerbUse Use;
        if (W.empty() || (W[0] != "t" && W[0] != "s" && W[0] != "i"))
            throw Bad("t, s or i expected after \"=\"");
        Use.Accusative = W[0] != "i";
        Use.ThingObject = W[0] == "s";
        if (W.size() == 2 && W[1] == "weather") {
            if (Key.find('_') == std::string::npos)
                throw Bad("a verb of the weather starts with its subject: kar_yağ=i weather");
            Use.Weather = true;
        } else if (W.size() > 1) {
            if (W.size() > 4 || (W[1] != "subject" && W[1] != "object") || W.size() < 3)
                throw Bad("an idiom is \"subject NOUN [STEM]\" or \"object NOUN [STEM]\"");
            Use.Idiom = W[1] == "subject" ? TIdiom::Subject : TIdiom::Object;
            Use.Noun = W[2];
            Use.NounStem = W.size() > 3 ? W[3] : W[2];
            const std::string First = Key.substr(0, Key.find('_'));
            bool Found = false;
            for (std::string_view Case : Cases)
                if (!Found && PossessedNoun(Use, 3, Case) == First) {
                    Use.Case = Case;
                    Found = true;
                }
            if (!Found || First == Key)
                throw Bad("the first word is not the noun with the third person's possessive");
        }
        const bool Idiom = Use.Idiom != TIdiom::None;
        if (!FUses.emplace(Key, std::move(Use)).second)
            throw Bad("the verb is listed twice");
        if (Idiom)
            FIdioms.push_back(Key);
    }
    std::sort(FIdioms.begin(), FIdioms.end());
}

const TVerbUses &TVerbUses::BuiltIn() {
    static const TVerbUses Table = [] {
        std::string Bytes = Resources::Data(700);
        if (Bytes.empty())
            throw std::runtime_error("Resource 700 (the verb table) not found");
        Util::CodeTable Codes;
        return TVerbUses(Util::ReadAnsiText(std::move(Bytes), Codes));
    }();
    return Table;
}

const TVerbUse *TVerbUses::Find(std::string_view Verb) const {
    for (std::string_view Key : {Stem(Verb), Verb}) {
        const auto At = FUses.find(std::string(Key));
        if (At != FUses.end())
            return &At->second;
    }
    return nullptr;
}

std::string PossessedNoun(const TVerbUse &Use, std::uint8_t Person, std::string_view Case) {
    static constexpr std::array<std::string_view, 6> Endings{"Im", "In", "I", "ImIz", "InIz", ""};
    const bool Vowel = EndsInVowel(Use.Noun);
    std::string Noun;
    if (Person == 6) {
        // A noun that is already plural takes no second -lAr: dişleri, not dişlerleri.
        const bool Plural = Use.Noun.ends_with("ler") || Use.Noun.ends_with("lar");
        Noun = Suffixed(Plural ? Use.Noun : Suffixed(Use.Noun, "lAr"), "I");
    } else if (Person >= 1 && Person <= 5) {
        std::string_view Ending = Endings[Person - 1];
        if (Vowel)
            Ending.remove_prefix(1); // dengem, dengemiz
        Noun = Suffixed(Vowel ? Use.Noun : Use.NounStem, Person == 3 && Vowel ? "sI" : Ending);
    } else {
        return Use.Noun;
    }
    // After the third persons' possessive a case ending starts with n: canını, aklına.
    if (!Case.empty() && (Person == 3 || Person == 6))
        Noun += 'n';
    return Suffixed(std::move(Noun), Case);
}

const char *CellUseName(TCellUse Use) {
    switch (Use) {
    case TCellUse::Impersonal:
        return "impersonal";
    case TCellUse::NoPassive:
        return "idiom";
    case TCellUse::Thing:
        return "thing";
    case TCellUse::Weather:
        return "weather";
    case TCellUse::Form:
        break;
    }
    return "";
}

TCellUse CellUse(const TVerbUse *Use, const TConjugationRequest &Request, std::uint8_t Person) {
    if (Use && Use->Weather && TTurkish::TakesPersons(Request) && Person != 3)
        return TCellUse::Weather;
    if (!Use || !Request.Passive)
        return TCellUse::Form;
    if (Use->Idiom != TIdiom::None)
        return TCellUse::NoPassive;
    if (!TTurkish::TakesPersons(Request))
        return TCellUse::Form;
    if (!Use->Accusative && Request.Category == Category::Finite && Person != 3)
        return TCellUse::Impersonal;
    // A thing's passive has no first or second person, finite or participle: imzalandım,
    // imzalandığım.
    if (Use->ThingObject && Person != 3 && Person != 6)
        return TCellUse::Thing;
    return TCellUse::Form;
}

bool TableShows(const TLookupHit &Hit, const TVerbUses &Uses) {
    return CellUse(Uses.Find(Hit.Stem), Hit.Request, Hit.Person) == TCellUse::Form;
}

TEngineCall EngineCall(const TVerbUse *Use, const std::string &PersonWord, const std::string &Verb,
                       const TConjugationRequest &Request, std::uint8_t Person) {
    const std::size_t Space = Verb.find('_');
    if (!Use || Use->Idiom == TIdiom::None || !TTurkish::TakesPersons(Request) || Person < 1 ||
        Person > 6 || Space == std::string::npos)
        return {PersonWord, Verb, Person};
    if (Use->Idiom == TIdiom::Object)
        return {PersonWord, PossessedNoun(*Use, Person, Use->Case) + Verb.substr(Space), Person};
    // The possessor of a subject idiom stands in the genitive, and so does the subject of a
    // participle with persons: benim canım istiyor, canımın istediği.
    static constexpr std::array<std::string_view, 6> Genitives{"benim",
                                                               "senin",
                                                               "onun",
                                                               "bizim",
                                                               "sizin",
                                                               "onlar\xFD"
                                                               "n"};
    const bool Genitive = Request.Category == Category::Participle && Use->Case.empty();
    return {PersonWord.empty() ? std::string() : std::string(Genitives[Person - 1]),
            PossessedNoun(*Use, Person, Genitive ? "In" : Use->Case) + Verb.substr(Space), 3};
}

} // namespace Present
