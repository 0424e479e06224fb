/*
 * Turns a user's tense, modifier, participle or gerund choice into its request value. The input
 * may be a number or a name, either ASCII or with Turkish letters. Names are compared after
 * conversion to code page 1254 and Turkish lowercasing. ChoiceList builds the matching help text
 * from the same tables.
 */
#include "cli/names.h"

#include "cli/codepage.h"
#include "engine/turkish.h"

#include <algorithm>
#include <array>
#include <span>

namespace Cli {

namespace {

// Index = the request field's value. Names hold code page 1254: 0xFE is ş, 0xE7 is ç.
constexpr std::array<const char *, 12> TenseNames{"inf",  "past",   "pastindef", "aorist",
                                                  "pres", "future", "cond",      "opt",
                                                  "nec",  "imp",    "sene",      "mekte"};
constexpr std::array<const char *, 6> ModifierNames{"simple", "past",     "pastindef",
                                                    "cond",   "pastcond", "pastindefcond"};
constexpr std::array<const char *, 6> ParticipleNames{"mis",    "aorist", "pres",
                                                      "future", "dik",    "futurepers"};
constexpr std::array<const char *, 11> GerundNames{"erek",   "ip",    "ince",     "meden",
                                                   "mezden", "dikce", "mektense", "meksizin",
                                                   "ken",    "mekle", "esiye"};

struct TTurkishSpelling {
    TChoice Kind;
    const char *Ansi;
    std::uint8_t Value;
};
// Turkish spellings that give the same values as ASCII names: "miş" matches ParticipleNames[0]
// "mis", and "dikçe" matches GerundNames[5] "dikce". The literal is split because a hex escape
// would swallow the following hex digit 'e'.
constexpr std::array<TTurkishSpelling, 2> TurkishSpellings{{
    {TChoice::Participle, "mi\xFE", 0}, // miş
    {TChoice::Gerund,
     "dik\xE7"
     "e",
     5}, // dikçe
}};

std::span<const char *const> NamesOf(TChoice Kind) {
    switch (Kind) {
    case TChoice::Tense:
        return TenseNames;
    case TChoice::Modifier:
        return ModifierNames;
    case TChoice::Participle:
        return ParticipleNames;
    case TChoice::Gerund:
        return GerundNames;
    }
    // Reached only for a value outside the four enumerators, giving an empty list.
    return {};
}

} // namespace

std::optional<std::uint8_t> ParseChoice(TChoice Kind, std::string_view Utf8) {
    const auto Names = NamesOf(Kind);
    // Up to two digits are read as a number and never as a name. For Tense, "11" gives 11 and "12"
    // gives nullopt, while "007" goes on to the name path and fails there.
    if (!Utf8.empty() && Utf8.size() <= 2 &&
        std::all_of(Utf8.begin(), Utf8.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int n = std::stoi(std::string(Utf8));
        if (n < static_cast<int>(Names.size()))
            return static_cast<std::uint8_t>(n);
        return std::nullopt;
    }
    const TUtf8Decoding Decoded = Utf8ToAnsi(Utf8);
    // Malformed or unmappable input cannot match any name.
    if (!Decoded.Ok())
        return std::nullopt;
    const std::string Name = TTurkish::TurkishLowerCase(Decoded.Ansi);
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Name == Names[i])
            return static_cast<std::uint8_t>(i);
    for (const auto &Spelling : TurkishSpellings)
        if (Spelling.Kind == Kind && Name == Spelling.Ansi)
            return Spelling.Value;
    return std::nullopt;
}

// For Modifier this gives "simple past pastindef cond pastcond pastindefcond (or 0-5)". The
// Turkish spellings are not listed.
std::string ChoiceList(TChoice Kind) {
    const auto Names = NamesOf(Kind);
    std::string List;
    for (const char *Name : Names) {
        List += Name;
        List += ' ';
    }
    return List + "(or 0-" + std::to_string(Names.size() - 1) + ")";
}

} // namespace Cli
