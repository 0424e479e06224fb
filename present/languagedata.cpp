/*
 * Loads one language's texts and answers queries on them. The constructor decodes the
 * translations, the dictionary and an optional base dictionary into one code table. It splits the
 * translations' "Impersonal" section into word pairs and puts the base dictionary's "Dictionary"
 * section before the rules' dictionary to make the lookup text, whose stems it then hashes.
 * Sentences finds a person's template line in the translations and hands it to the example
 * builder; ImpersonalSentences and TranslationBlock are both built on Sentences. Verbs scans the
 * lookup text for its keys.
 */
#include "present/languagedata.h"

#include "engine/turkish.h"
#include "resources/resources.h"
#include "util/sections.h"

#include <cctype>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace Present {

namespace {

// An empty resource is treated as a missing one, so a caller never builds language data from an
// empty text.
std::string ResourceText(int Number) {
    std::string Bytes = Resources::Data(Number);
    if (Bytes.empty())
        throw std::runtime_error("Resource " + std::to_string(Number) + " not found");
    return Bytes;
}

// The template of Person in the section of Gloss: the line after the first
// PersonGloss "=" line of the section, trimmed; empty when the section, the person or the
// template is missing, or when the line after is another person's line.
std::string_view Template(std::string_view Translations, const std::string &Gloss,
                          std::uint8_t Person) {
    const std::size_t At = Translations.find('[' + Gloss + ']');
    if (At == std::string_view::npos)
        return {};
    const std::size_t SectionEnd = Translations.find('[', At + 1);
    const std::string_view Section = Translations.substr(
        At, SectionEnd == std::string_view::npos ? SectionEnd : SectionEnd - At);
    const std::size_t Match = Section.find(TTurkish::PersonGloss(Person) + '=');
    if (Match == std::string_view::npos)
        return {};
    // Starting one byte past the match and cutting at the first CRLF skips the rest of the
    // person's own line.
    std::string_view Rest = Section.substr(Match + 1);
    const std::size_t Eol = Rest.find("\r\n");
    if (Eol == std::string_view::npos)
        return {};
    Rest.remove_prefix(Eol + 2);
    std::string_view Line = Rest.substr(0, Rest.find("\r\n"));
    // A line holding '=' is the next person's line, which means this person has no template.
    if (Line.find('=') != std::string_view::npos)
        return {};
    while (!Line.empty() && static_cast<unsigned char>(Line.front()) <= ' ')
        Line.remove_prefix(1);
    while (!Line.empty() && static_cast<unsigned char>(Line.back()) <= ' ')
        Line.remove_suffix(1);
    return Line;
}

// Every byte at or above 0x80 counts as a letter, so the code page 1254 letters such as ç, ş and ı
// join words. The cast keeps std::isalnum from getting a negative char.
bool IsWordLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || std::isalnum(b);
}

// Text with each pair's old words replaced by its new ones where they stand as whole words,
// the pairs tried in order at each place; replaced text is not searched again.
std::string ReplacedWords(std::string_view Text, const auto &Pairs) {
    // A pair is tried only where a word starts, and it matches only when a non-letter or the end
    // follows. With the pair He→One, "He came. Hence" gives "One came. Hence". The constructor
    // keeps only pairs with a non-empty Old word, which is what keeps i moving forward after a
    // replacement.
    std::string Out;
    std::size_t i = 0;
    while (i < Text.size()) {
        bool Replaced = false;
        if (i == 0 || !IsWordLetter(Text[i - 1]))
            for (const auto &P : Pairs) {
                const std::size_t End = i + P.Old.size();
                if (Text.substr(i, P.Old.size()) == P.Old &&
                    (End == Text.size() || !IsWordLetter(Text[End]))) {
                    Out += P.New;
                    i = End;
                    Replaced = true;
                    break;
                }
            }
        if (!Replaced)
            Out += Text[i++];
    }
    return Out;
}

} // namespace

// Base 300 with Index 3 gives 303; Index 1 gives 300, the same number as Index 0.
int DataResource(int Base, std::uint8_t Index) {
    return Base + (Index == 1 ? 0 : Index);
}

TLanguageData::TLanguageData(std::string Translations, std::string Dictionary,
                             std::string BaseDictionary, Util::CodeTable Table)
    : FCodeTable(Table) {
    // The three texts are decoded in a fixed order: translations, dictionary, then base
    // dictionary. Each one adds its codes to FCodeTable, which has to be set before the first
    // read.
    FTranslations = Util::ReadAnsiText(std::move(Translations), FCodeTable);
    FRules = Util::ReadRuleData(Util::ReadAnsiText(std::move(Dictionary), FCodeTable));
    FLookupDictionary = FRules.Dictionary;
    // A line is split at its first '='. Lines with no '=' or a leading '=' are skipped, so every
    // replacement has an old word.
    for (const std::string &Line : Util::GetSectionLines(FTranslations, "Impersonal")) {
        const std::size_t Eq = Line.find('=');
        if (Eq != std::string::npos && Eq > 0)
            FImpersonal.push_back({Line.substr(0, Eq), Line.substr(Eq + 1)});
    }
    // The base section comes first, so its keys lead in Verbs() and its lines precede this
    // language's own.
    if (!BaseDictionary.empty())
        FLookupDictionary =
            Util::GetSection(Util::ReadAnsiText(std::move(BaseDictionary), FCodeTable),
                             "Dictionary") +
            FRules.Dictionary;
    // The stems are rebuilt only after the lookup text is final.
    FLookupStems = TLookupDictionary(FLookupDictionary);
}

// English (0) and Turkish (1) take no base dictionary. Index 2, for example, reads resources 302
// and 402 with resource 400 as its base.
TLanguageData TLanguageData::BuiltIn(std::uint8_t Index) {
    return TLanguageData(ResourceText(DataResource(300, Index)),
                         ResourceText(DataResource(400, Index)),
                         Index >= 2 ? ResourceText(400) : std::string());
}

TSentences TLanguageData::Sentences(const std::string &Verb, const TConjugationRequest &Request,
                                    std::uint8_t Person) const {
    const std::string_view Line = Template(FTranslations, TTurkish::Gloss(Request), Person);
    if (Line.empty())
        return {};
    Util::Examples E = Util::BuildExamples(Line, Verb, Request, Person, FRules);
    // The flag is raised when the builder reports an empty Value, except for the model verb "yaz"
    // itself.
    return {std::move(E.Sentences), E.Value.empty() && Verb != "yaz"};
}

TSentences TLanguageData::ImpersonalSentences(const std::string &Verb, TConjugationRequest Request,
                                              std::uint8_t Person) const {
    if (FImpersonal.empty())
        return {};
    // The active voice's template is used. Request is a copy, so the caller's request keeps its
    // passive.
    Request.Passive = 0;
    TSentences S = Sentences(Verb, Request, Person);
    // An empty Text stays empty, and the NotTranslated flag passes through unchanged.
    S.Text = ReplacedWords(S.Text, FImpersonal);
    return S;
}

std::vector<std::string> TLanguageData::Verbs() const {
    std::vector<std::string> Keys;
    std::unordered_set<std::string_view> Seen;
    std::string_view Rest = FLookupDictionary;
    // Lines end at '\n'. A CR left at the end of a line lies after the '=', so it never reaches
    // the key.
    while (!Rest.empty()) {
        const std::size_t Eol = Rest.find('\n');
        std::string_view Line = Rest.substr(0, Eol);
        Rest.remove_prefix(Eol == std::string_view::npos ? Rest.size() : Eol + 1);
        const std::size_t Eq = Line.find('=');
        if (Eq == std::string_view::npos)
            continue;
        std::string_view Key = Line.substr(0, Eq);
        while (!Key.empty() && static_cast<unsigned char>(Key.front()) <= ' ')
            Key.remove_prefix(1);
        while (!Key.empty() && static_cast<unsigned char>(Key.back()) <= ' ')
            Key.remove_suffix(1);
        // A commented-out line of a dictionary read without removing comments is no verb.
        if (Key.empty() || Key.find(';') != std::string_view::npos || !Seen.insert(Key).second)
            continue;
        Keys.emplace_back(Key);
    }
    return Keys;
}

std::string TLanguageData::TranslationBlock(const TConjugationRequest &Request) const {
    const TTurkish Turkish;
    std::string Body;
    const bool Persons = TTurkish::TakesPersons(Request);
    // Persons 1 to 6 when the form takes persons, otherwise the single person 0.
    for (std::uint8_t p = Persons ? 1 : 0; p <= (Persons ? 6 : 0); ++p) {
        std::string f = Turkish.Conjugate("", "yaz", Request, p, false);
        std::erase_if(f, Markup::IsColourCode);
        T_Language::RemoveDashes(f);
        if (f.empty())
            continue;
        Body += TTurkish::PersonGloss(p) + '=' + f + "\r\n";
        // The model verb is passed with its infinitive ending, which Sentences accepts.
        const std::string t = Sentences("yazmak", Request, p).Text;
        if (!t.empty())
            Body += "  " + t + "\r\n";
    }
    if (Body.empty())
        return {};
    // The trailing blank line separates this block from the next exported one.
    return '[' + TTurkish::Gloss(Request) + "]\r\n" + Body + "\r\n";
}

} // namespace Present
