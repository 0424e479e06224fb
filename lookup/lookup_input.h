#pragma once
// Normalisation of a typed form before the reverse lookup. Text is code page 1254.

#include <cstddef>
#include <string>

struct TLookupInput {
    // Lower case, trimmed, every blank as "_" and no "__"; dashes and marks kept. The window
    // keeps it as the default text of its next lookup dialog.
    std::string Normalised;
    // Normalised without "-", "?" and "!": the text every generated form is compared with.
    std::string Input;
    // 1-based position of the first "-" in Normalised, 0 when there is none. A typed dash
    // fixes the stem: only the split right before it is tried.
    std::size_t DashPos = 0;
};

TLookupInput NormaliseLookupInput(const std::string &Typed);
