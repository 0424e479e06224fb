// The rewrites of a typed form into the table's spelling, before any lookup.

#include "lookup/variants.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Rewritten(const char *Typed) {
    std::vector<std::string> Out;
    for (const TVariantCandidate &C : VariantCandidates(TestText::Ansi(Typed)))
        Out.push_back(TestText::Utf8(C.Form) + " " + std::to_string(static_cast<int>(C.Kind)));
    return Out;
}

// Kinds: 0 plural and copula, 1 plural and question, 2 de-/ye-, 3 imperative in -in.
TEST(VariantCandidates, RewriteIntoTheTableSpelling) {
    const std::pair<const char *, std::vector<std::string>> Cases[] = {
        {"yapmalılardı", {"yapmalıydılar 0"}},
        {"geldilerse", {"geldiyseler 0"}},
        {"yapıyordular", {"yapıyorlardı 0"}},
        // Every split of the tail is tried; the lookup keeps the one that is a form.
        {"gelmiştiler", {"gelmişlerdi 0", "gellermişti 0"}},
        {"yapıyorlarmışsa", {}},
        {"yapmalılar_mıydı", {"yapmalı_mıydılar 1"}},
        {"gelseler_miymiş", {"gelse_miymişler 1"}},
        {"okuyun", {"okuyunuz 3"}},
        {"evet_deyince", {"evet_diyince 2"}},
        {"yeyip", {"yiyip 2"}},
        // No rewrite where the plural is the table's already or no tail follows it.
        {"gelirlerdi", {}},
        {"yapmalılar", {}},
        {"geliyorlar_mı", {}},
        {"dey", {}},
    };
    for (const auto &[Typed, Expected] : Cases) {
        SCOPED_TRACE(Typed);
        EXPECT_EQ(Rewritten(Typed), Expected);
    }
}

} // namespace
