#pragma once
// The pattern language of the inflection rules: a pattern reads an input word from left to
// right and builds an output word by keeping, deleting and inserting characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace Util {

enum class PatternMode {
    Insert, // "+"
    Delete, // "-"
    Keep,   // "="
    Ensure, // "/"
};

// The output of matching pattern against input, appended to out; empty on failure (an
// empty output counts as failure). The input is cut before its first "  /". The search is
// the same depth-first search as plain backtracking and gives the same first result, but
// remembers the states that failed, so its work grows with pattern length x input length.
// Caps keep that small: a pattern longer than 256 characters or an input (after the cut)
// longer than 256 characters fails. Real alternatives have up to about 110 characters and
// real words up to about 40.
std::string MatchPattern(std::string out, std::string_view input, std::string_view pattern,
                         PatternMode mode);

// How many input characters the class text (without braces) matches at the start of input;
// 0 for no match.
std::size_t ClassMatch(std::string_view input, std::string_view classText);

// The result of the first ":"-separated alternative of rule that matches the trimmed
// word; empty when none does. An empty alternative ends the search.
std::string ApplyRule(std::string_view word, std::string_view rule);

} // namespace Util
