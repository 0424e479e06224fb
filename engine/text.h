#pragma once
// Small text helpers shared by the engine's files.

#include <string>

namespace Text {

// Trims blanks (not other white space) at both ends.
inline std::string TrimBlanks(const std::string &s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The -mek/-mak of an infinitive; the vowel need not match the stem.
inline bool EndsInInfinitive(const std::string &v) {
    return v.ends_with("mek") || v.ends_with("mak");
}

} // namespace Text
