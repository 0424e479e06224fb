// A development language's data files as the window loads them: translations, dictionary
// and explanations, separated in the input by four zero bytes, each read through the one
// code table of the language (UTF-16, scrambled or 8-bit), the dictionary's rule data read,
// model sentences built from the first translation lines and the explanation of a form
// looked up. A damaged file may fail with
// ResourceError, never crash or hang.

#include "engine/turkish.h"
#include "util/sections.h"
#include "util/sentences.h"
#include "util/textresources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Enough lines to reach a few sentences of different forms without letting one input
// build thousands.
constexpr std::size_t MaxTemplates = 6;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view Input(reinterpret_cast<const char *>(data), size);
    std::string_view Files[3];
    for (std::string_view &File : Files) {
        const std::size_t End = Input.find(std::string_view("\0\0\0\0", 4));
        File = Input.substr(0, End);
        Input = End == std::string_view::npos ? std::string_view{} : Input.substr(End + 4);
    }

    Util::CodeTable Table;
    std::string Texts[3];
    try {
        for (int i = 0; i < 3; ++i)
            Texts[i] = Util::ReadAnsiText(std::string(Files[i]), Table);
    } catch (const Util::ResourceError &) {
        return 0;
    }
    const Util::RuleData Rules = Util::ReadRuleData(Texts[1]);

    TConjugationRequest Request;
    Request.Tense = 1;
    std::size_t Built = 0;
    std::string_view Translations = Texts[0];
    while (!Translations.empty() && Built < MaxTemplates) {
        const std::size_t Eol = Translations.find("\r\n");
        std::string_view Line = Translations.substr(0, Eol);
        Translations =
            Eol == std::string_view::npos ? std::string_view{} : Translations.substr(Eol + 2);
        if (Line.empty() || Line.front() == '[' || Line.find('=') != std::string_view::npos)
            continue;
        Line.remove_prefix(std::min(Line.find_first_not_of(' '), Line.size()));
        const std::uint8_t Person = static_cast<std::uint8_t>(Built % 6 + 1);
        Util::BuildExamples(Line, "gel", Request, Person, Rules);
        Util::BuildExamples(Line, "yaz", Request, Person, Rules);
        ++Built;
    }
    Util::GetSection(Texts[2], TTurkish::Gloss(Request));
    return 0;
}
