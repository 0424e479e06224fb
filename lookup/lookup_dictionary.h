#pragma once
// The stems of a lookup dictionary, hashed once: whether the dictionary text has a line for
// a stem, as Util::LookupDictionary finds it, in constant time instead of a scan of the text.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TLookupDictionary {
public:
    TLookupDictionary() = default;
    // From dictionary text: CR LF + stem + "=" + value lines (see Util::LookupDictionary).
    explicit TLookupDictionary(std::string_view Text);

    // Whether Stem has a line. With VowelVariants and a stem ending in a vowel, the stem and
    // then the stem with its last letter replaced by e, i, ü, ö, a, ı, u, o are tried; Stem
    // is set to the variant found.
    bool Has(std::string &Stem, bool VowelVariants) const;

    // The stems that have a line, each once, in the order of the text.
    const std::vector<std::string> &Stems() const { return FOrder; }

private:
    // Every stem that follows a line break, and whether the first line of it has a value
    // that the dictionary lookup accepts.
    std::unordered_map<std::string, bool> FStems;
    std::vector<std::string> FOrder;
};
