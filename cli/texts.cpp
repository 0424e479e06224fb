/*
 * Looks up a window text by key in six embedded resources, one per interface language, loaded once
 * on the first call into a static. Each resource is a list of Key=Text lines; the first line that
 * starts with Key directly followed by "=" wins, and its text comes back in code page 1254.
 */
#include "texts.h"

#include "engine/turkish.h"
#include "resources/resources.h"
#include "util/textresources.h"

#include <array>
#include <vector>

namespace Cli {
namespace {

// The resources are numbered 200 to 205, one per language index.
constexpr int WindowTexts = 200; // + the language's index
constexpr std::size_t Languages = 6;

} // namespace

std::string WindowText(const std::string &Key, std::uint8_t Index) {
    static const std::array<std::vector<std::u16string>, Languages> Texts = [] {
        std::array<std::vector<std::u16string>, Languages> All;
        for (std::size_t i = 0; i < Languages; ++i)
            All[i] = Util::LoadWideStrings(Resources::Data(WindowTexts + static_cast<int>(i)));
        return All;
    }();
    const std::u16string Prefix(Key.begin(), Key.end());
    // An Index of 6 or more falls back to 0. Because "=" must follow the key directly, "txtNo"
    // does not match "txtNoHarmony=...", and "Key=" with nothing after it gives an empty text, the
    // same as a missing key.
    for (const auto &Line : Texts.at(Index < Languages ? Index : 0))
        if (Line.size() > Prefix.size() && Line.compare(0, Prefix.size(), Prefix) == 0 &&
            Line[Prefix.size()] == u'=')
            return TTurkish::WideToAnsi(std::u16string_view(Line).substr(Prefix.size() + 1));
    return {};
}

} // namespace Cli
