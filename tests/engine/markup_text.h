#pragma once
// Tests write Turkish in UTF-8 and markup codes as tags ({tense}, {pers}, ...); the engine
// speaks code page 1254 with control characters. These convert between the two, once.

#include "engine/request.h"

#include <string>
#include <string_view>

// UTF-8 with tags to code page 1254 with codes.
std::string Cp(std::string_view utf8);
// Code page 1254 with codes to UTF-8 with tags; other control characters as {xNN}.
std::string Show(std::string_view cp1254);

// A request from its fields, in the order of the record (Reserved left 0).
TConjugationRequest Req(int Passive, int Voice, int Question, int Category, int Tense,
                        int Modifier = 0, int ParticipleKind = 0, int GerundKind = 0);
inline TConjugationRequest Finite(int Tense, int Modifier = 0, bool Question = false,
                                  int Voice = 0, int Passive = 0) {
    return Req(Passive, Voice, Question, 0, Tense, Modifier);
}

#include <gtest/gtest.h>

// Compares two UTF-8 texts and prints them as they read, not as escaped bytes.
inline testing::AssertionResult SameText(const char *, const char *, const std::string &got,
                                         const std::string &expected) {
    if (got == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << expected << "\n     got " << got;
}
#define EXPECT_TEXT(got, expected) EXPECT_PRED_FORMAT2(SameText, got, expected)
#define ASSERT_TEXT(got, expected) ASSERT_PRED_FORMAT2(SameText, got, expected)
