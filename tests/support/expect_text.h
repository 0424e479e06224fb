#pragma once
// EXPECT_TEXT and ASSERT_TEXT compare two UTF-8 texts and print them as they read, not as
// escaped bytes.

#include <gtest/gtest.h>

#include <string>

namespace TestText {

inline testing::AssertionResult SameText(const char *, const char *, const std::string &got,
                                         const std::string &expected) {
    if (got == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << expected << "\n     got " << got;
}

} // namespace TestText

#define EXPECT_TEXT(got, expected) EXPECT_PRED_FORMAT2(TestText::SameText, got, expected)
#define ASSERT_TEXT(got, expected) ASSERT_PRED_FORMAT2(TestText::SameText, got, expected)
