// Realise and PlaceLer on arbitrary markup: the first byte chooses a prefix length and a
// stem end, the rest is the prefix followed by the text.

#include "engine/turkish.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t prefixLength = std::min<std::size_t>(data[0] & 3, size - 2);
    const std::size_t stemEnd = data[1] >> 3; // 0 lets Realise find it; may lie past the end
    const char *text = reinterpret_cast<const char *>(data + 2);
    const std::string prefix(text, prefixLength);
    std::string S(text + prefixLength, size - 2 - prefixLength);

    std::string placed = S;
    TTurkish::PlaceLer(placed);
    if (placed.size() != S.size())
        __builtin_trap(); // moving the plural must keep every character
    TTurkish::Realise(S, prefix, stemEnd);
    TTurkish::NextSignificantChar(S);
    TTurkish::VowelCount(S);
    return 0;
}
