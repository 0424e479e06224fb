#include "lookup/lookup_input.h"

#include "engine/turkish.h"

#include <algorithm>

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string Trimmed(const std::string &S) {
    std::size_t b = 0;
    std::size_t e = S.size();
    while (b < e && IsWhiteSpace(S[b]))
        ++b;
    while (e > b && IsWhiteSpace(S[e - 1]))
        --e;
    return S.substr(b, e - b);
}

} // namespace

TLookupInput NormaliseLookupInput(const std::string &Typed) {
    TLookupInput Result;
    std::string S = TTurkish::TurkishLowerCase(Trimmed(Typed));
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
