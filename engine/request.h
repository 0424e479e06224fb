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

// Names of the field values, for code that tests or sets a field.
namespace Category {
inline constexpr std::uint8_t Finite = 0, Participle = 1, VerbalNoun = 2, Gerund = 3;
} // namespace Category
namespace Voice {
inline constexpr std::uint8_t Plain = 0, Negative = 1, Abilitative = 2, Impotential = 3;
} // namespace Voice
namespace Tense {
inline constexpr std::uint8_t Infinitive = 0, Past = 1, PastIndefinite = 2, Aorist = 3, Present = 4,
                              Future = 5, Conditional = 6, Optative = 7, Necessitative = 8,
                              Imperative = 9, Sene = 10, Mekte = 11;
} // namespace Tense
namespace Modifier {
inline constexpr std::uint8_t Simple = 0, Told = 1, Rumour = 2, Condition = 3, ToldCondition = 4,
                              RumourCondition = 5;
} // namespace Modifier
namespace Participle {
inline constexpr std::uint8_t Mis = 0, Aorist = 1, Present = 2, Future = 3, Dik = 4,
                              FuturePersonal = 5;
} // namespace Participle
namespace Gerund {
inline constexpr std::uint8_t Erek = 0, Ip = 1, Ince = 2, Meden = 3, Mezden = 4, Dikce = 5,
                              Mektense = 6, Meksizin = 7, Ken = 8, Mekle = 9, Esiye = 10;
} // namespace Gerund

// Markup control characters (codes below 0x20 in the engine's code page 1254 text and in
// the UTF-8 text of the presentation).
namespace Markup {
inline constexpr char Note1 = '\x01'; // footnote 1 mark
inline constexpr char NotRecommended = '\x02';
inline constexpr char Note3 = '\x05'; // footnote 3 mark: a form Turkish does not use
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
