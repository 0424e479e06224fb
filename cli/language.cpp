/*
 * Maps the --language codes to interface-language indices. The same table drives the option's help
 * text, its validator, InterfaceIndex and LanguageData.
 */
#include "cli/language.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cstdint>
#include <optional>

namespace Cli {

namespace {

struct TLanguageCode {
    const char *Code;
    std::uint8_t Index; // in the interface-language list: en 0, tr 1, sv 2, nl 3, de 4, fr 5
};
// The array order is the order shown in help and errors (en de fr nl sv tr). The indices follow
// the interface list instead.
constexpr std::array<TLanguageCode, 6> Codes{{
    {"en", 0},
    {"de", 4},
    {"fr", 5},
    {"nl", 3},
    {"sv", 2},
    {"tr", 1},
}};
// The index that has no built-in language data.
constexpr std::uint8_t Turkish = 1;

std::optional<std::uint8_t> LanguageIndex(const std::string &Code) {
    for (const TLanguageCode &Entry : Codes)
        if (Code == Entry.Code)
            return Entry.Index;
    return std::nullopt;
}

std::string CodeList() {
    std::string List;
    for (const TLanguageCode &Entry : Codes)
        List += (List.empty() ? "" : " ") + std::string(Entry.Code);
    return List;
}

} // namespace

CLI::Option *AddLanguageOption(CLI::App &Command, std::string &Code, const std::string &What) {
    // The validator accepts a code by returning an empty string. Otherwise it returns a message
    // listing the codes, which the parser reports.
    return Command.add_option("--language", Code, What + ": " + CodeList() + " (tr has none)")
        ->check(CLI::Validator(
            [](std::string &Value) -> std::string {
                if (LanguageIndex(Value))
                    return {};
                return "unknown language \"" + Value + "\"; use one of " + CodeList();
            },
            "LANG"));
}

std::uint8_t InterfaceIndex(const std::string &Code) {
    // Unknown and empty codes fall back to 0, English.
    return LanguageIndex(Code).value_or(0);
}

Present::TLanguageData LanguageData(const std::string &Code) {
    const std::optional<std::uint8_t> Index = LanguageIndex(Code);
    // Unknown codes and tr give a default-constructed object, without reading any built-in data.
    if (!Index || *Index == Turkish)
        return {};
    return Present::TLanguageData::BuiltIn(*Index);
}

} // namespace Cli
