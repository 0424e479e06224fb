// The section functions and the rule data of a dictionary file on arbitrary text, as a
// damaged development-language file would bring it: no crash, no hang.

#include "util/sections.h"
#include "util/sentences.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);

    for (const char *name : {"Rules", "Substitute", "Irregular", "Dictionary", ""}) {
        Util::GetSection(text, name);
        Util::GetSectionLines(text, name);
    }
    std::string stripped = text;
    Util::StripComments(stripped);

    const Util::RuleData rules = Util::ReadRuleData(text);
    std::string key = "gel";
    Util::LookupDictionary(key, rules.Dictionary, true);
    Util::FindDictionaryKey("come", rules.Dictionary);
    Util::LastPos("=", rules.Dictionary);

    TConjugationRequest request;
    request.Tense = 4;
    for (const char *verb : {"gelmek", "yazmak"})
        Util::BuildExamples("I write, wrote; writing", verb, request, 3, rules);
    return 0;
}
