#pragma once
// The plain form of a finished line as a learner reads it: no codes, no dashes, UTF-8.

#include "requests.h"

#include "engine/turkish.h"

#include <array>
#include <string>

inline std::string PlainLine(const char *verb, const TConjugationRequest &R, int person) {
    std::string S =
        TTurkish().Conjugate("", FromTags(verb), R, static_cast<std::uint8_t>(person), false);
    T_Language::PlainForm(S);
    T_Language::RemoveDashes(S);
    return ToTags(S);
}

// The six persons ben ... onlar, joined by ", "; a missing form shows as "{none}".
inline std::string SixPersons(const char *verb, const TConjugationRequest &R) {
    std::string all;
    for (int p = 1; p <= 6; ++p) {
        if (p > 1)
            all += ", ";
        all += PlainLine(verb, R, p);
    }
    return all;
}

// The finished markup line, readable.
inline std::string Line(const char *person, const char *verb, const TConjugationRequest &R, int p,
                        bool highlight = false) {
    return ToTags(TTurkish().Conjugate(FromTags(person), FromTags(verb), R,
                                       static_cast<std::uint8_t>(p), highlight));
}
