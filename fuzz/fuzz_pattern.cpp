// MatchPattern, ClassMatch and ApplyRule on arbitrary words and rules: no crash, no hang.
// Input: the word, a newline, the pattern.

#include "util/pattern.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t newline = input.find('\n');
    // 512 characters each reach past the matcher's own caps on words and patterns, so the
    // refusal of an over-long one is exercised too.
    const std::string_view word = input.substr(0, std::min<std::size_t>(newline, 512));
    const std::string_view pattern =
        newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1, 512);

    for (auto mode : {Util::PatternMode::Keep, Util::PatternMode::Insert, Util::PatternMode::Delete,
                      Util::PatternMode::Ensure})
        Util::MatchPattern({}, word, pattern, mode);
    Util::ApplyRule(word, pattern);
    Util::ClassMatch(word, pattern);
    return 0;
}
