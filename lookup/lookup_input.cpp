#include "lookup/lookup_input.h"

#include "engine/text.h"
#include "engine/turkish.h"

#include <algorithm>

TLookupInput NormaliseLookupInput(const std::string &Typed) {
    TLookupInput Result;
    std::string S = TTurkish::TurkishLowerCase(std::string(Text::Trim(Typed, Text::IsWhiteSpace)));
    std::replace(S.begin(), S.end(), ' ', '_');
    // Deleting one character of the first "__" until none is left collapses every run.
    std::string Collapsed;
    Collapsed.reserve(S.size());
    for (char c : S) {
        if (c == '_' && !Collapsed.empty() && Collapsed.back() == '_')
            continue;
        Collapsed += c;
    }
    Result.Normalised = Collapsed;
    const std::size_t Dash = Collapsed.find('-');
    Result.DashPos = Dash == std::string::npos ? 0 : Dash + 1;
    std::erase_if(Collapsed, [](char c) { return c == '-' || c == '?' || c == '!'; });
    Result.Input = Collapsed;
    return Result;
}
