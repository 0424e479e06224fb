// The reverse lookup on typed forms (code page 1254), against the full English lookup
// dictionary read from its source file: no crash, no hang, normalising a normalised form
// changes nothing, and for short forms the search with shortcuts finds exactly the hits of
// the search without shortcuts of the tests.

#include "engine/letters.h"
#include "lookup/lookup_input.h"
#include "lookup/reverse_lookup.h"
#include "present/table.h"
#include "tests/lookup/reference_lookup.h"
#include "util/sections.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Dictionary;
TLookupDictionary Stems;

// The search without shortcuts costs one engine call per combination; longer forms would slow
// the fuzzer down more than they add.
constexpr std::size_t MaxCompared = 12;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    const auto Source =
        std::filesystem::path(TUBIRO_SOURCE_DIR) / "resources" / "lang" / "en" / "dictionary.txt";
    std::ifstream File(Source);
    std::stringstream Bytes;
    Bytes << File.rdbuf();
    std::string Text;
    for (char c : Letters::FromUtf8(Bytes.str())) {
        if (c == '\n')
            Text += '\r';
        Text += c;
    }
    Util::StripComments(Text);
    Dictionary = Util::GetSection(Text, "Dictionary");
    if (Dictionary.empty())
        __builtin_trap(); // the fuzzer would only exercise the second pass
    Stems = TLookupDictionary(Dictionary);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string Typed(reinterpret_cast<const char *>(data), size);

    const TLookupInput In = NormaliseLookupInput(Typed);
    if (NormaliseLookupInput(In.Normalised).Normalised != In.Normalised)
        __builtin_trap();

    const TLookupResult R = ReverseLookup(Typed, Stems);
    if (In.Input.size() <= MaxCompared) {
        const TLookupResult Expected = ReferenceReverseLookup(Typed, Dictionary);
        if (R.Hits != Expected.Hits || R.Guessed != Expected.Guessed)
            __builtin_trap();
    }
    for (const TLookupHit &Hit : R.Hits)
        Present::Infinitive(Hit.Stem);
    return 0;
}
