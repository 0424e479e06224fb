#pragma once
// The conjugation request: nine one-byte fields that select one verb form. The person
// (0 none, 1 ben ... 6 onlar) travels beside it as a separate byte.

#include <cstdint>

struct TConjugationRequest {
    std::uint8_t Reserved = 0;       // always 0; nothing reads it
    std::uint8_t Passive = 0;        // 0 active, 1 passive
    std::uint8_t Voice = 0;          // 0 plain, 1 negative, 2 abilitative, 3 impotential
    std::uint8_t Question = 0;       // 0 statement, 1 question
    std::uint8_t Category = 0;       // 0 finite, 1 participle, 2 verbal noun, 3 gerund
    std::uint8_t Tense = 0;          // 0 inf ... 11 -mekte
    std::uint8_t Modifier = 0;       // 0 simple ... 5 rumour conditional
    std::uint8_t ParticipleKind = 0; // 0 -miş ... 5 personal future
    std::uint8_t GerundKind = 0;     // 0 -(y)erek ... 10 -(y)esiye

    friend bool operator==(const TConjugationRequest &, const TConjugationRequest &) = default;
};
static_assert(sizeof(TConjugationRequest) == 9);

// Markup control characters (codes below 0x20 in the engine's code page 1254 text and in
// the UTF-8 text of the presentation).
namespace Markup {
inline constexpr char Note1 = '\x01'; // footnote 1 mark
inline constexpr char NotRecommended = '\x02';
inline constexpr char BoldOff = '\x03';
inline constexpr char BoldOn = '\x04';
inline constexpr char EndOfForm = '\x0E';
inline constexpr char Passive = '\x12';
inline constexpr char Ability = '\x13';
inline constexpr char Negation = '\x14';
inline constexpr char Tense = '\x15';
inline constexpr char Copula = '\x16';
inline constexpr char Question = '\x17';
inline constexpr char Person = '\x18';
inline constexpr char NoForm = '\x19';
inline constexpr char Warning = '\x1A';
inline constexpr char Example = '\x1B';
inline constexpr char HighlightOn = '\x1E';
inline constexpr char HighlightOff = '\x1F';
// Codes 0x0F to 0x1C are colour codes.
inline constexpr bool IsColourCode(char c) {
    return c >= '\x0F' && c <= '\x1C';
}
} // namespace Markup
