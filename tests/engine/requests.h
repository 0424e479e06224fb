#pragma once
// Requests of the engine tests written as their fields, and the shared test text.

#include "engine/request.h"
#include "support/expect_text.h"
#include "support/test_text.h"

using TestText::FromTags;
using TestText::ToTags;

// A request from its fields, in the order of the record (Reserved left 0).
inline TConjugationRequest Req(int Passive, int Voice, int Question, int Category, int Tense,
                               int Modifier = 0, int ParticipleKind = 0, int GerundKind = 0) {
    TConjugationRequest R;
    R.Passive = static_cast<std::uint8_t>(Passive);
    R.Voice = static_cast<std::uint8_t>(Voice);
    R.Question = static_cast<std::uint8_t>(Question);
    R.Category = static_cast<std::uint8_t>(Category);
    R.Tense = static_cast<std::uint8_t>(Tense);
    R.Modifier = static_cast<std::uint8_t>(Modifier);
    R.ParticipleKind = static_cast<std::uint8_t>(ParticipleKind);
    R.GerundKind = static_cast<std::uint8_t>(GerundKind);
    return R;
}
inline TConjugationRequest Finite(int Tense, int Modifier = 0, bool Question = false, int Voice = 0,
                                  int Passive = 0) {
    return Req(Passive, Voice, Question, 0, Tense, Modifier);
}
