#pragma once
// The names a user may give for a tense, modifier, participle or gerund.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cli {

enum class TChoice { Tense, Modifier, Participle, Gerund };

// A name (any case, Turkish letters allowed where the name has them: "miş", "dikçe") or a
// number in range, as UTF-8; nullopt when it is neither.
std::optional<std::uint8_t> ParseChoice(TChoice Kind, std::string_view Utf8);

// "inf past ... mekte (or 0-11)", for error messages.
std::string ChoiceList(TChoice Kind);

} // namespace Cli
