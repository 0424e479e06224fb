// Unscramble, DecodeAnsiText, ReadAnsiText, TextToWide and LoadWideStrings on arbitrary
// bytes: a damaged resource or development-language file may fail with ResourceError, never
// crash.

#include "util/textresources.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);

    std::string unscrambled = bytes;
    Util::Unscramble(unscrambled);
    Util::TextToWide(unscrambled);
    Util::LoadWideStrings(bytes);

    // Two loads into one table, as a language loads several texts.
    Util::CodeTable table;
    for (int load = 0; load < 2; ++load) {
        try {
            std::string raw = bytes;
            Util::DecodeAnsiText(raw, table);
            Util::ReadAnsiText(bytes, table);
        } catch (const Util::ResourceError &) {
        }
    }
    return 0;
}
