#pragma once
// The English window texts the tool shows, kept together so the embedded interface texts
// can take their place in one spot. ASCII, so they are code page 1254 as they stand.

namespace Cli {

inline constexpr const char *NoHarmonyText =
    "The vowel of the infinitive ending does not match the last vowel of the stem.";
inline constexpr const char *NotRecommendedText =
    "This form is grammatical but rarely used; prefer a simpler one";

} // namespace Cli
