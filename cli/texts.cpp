#include "texts.h"

#include "engine/turkish.h"
#include "resources/resources.h"
#include "util/textresources.h"

#include <vector>

namespace Cli {
namespace {

constexpr int EnglishWindowTexts = 200;

} // namespace

std::string WindowText(const std::string &Key) {
    static const std::vector<std::u16string> Lines =
        Util::LoadWideStrings(Resources::Data(EnglishWindowTexts));
    const std::u16string Prefix(Key.begin(), Key.end());
    for (const auto &Line : Lines)
        if (Line.size() > Prefix.size() && Line.compare(0, Prefix.size(), Prefix) == 0 &&
            Line[Prefix.size()] == u'=')
            return TTurkish::WideToAnsi(std::u16string_view(Line).substr(Prefix.size() + 1));
    return {};
}

} // namespace Cli
