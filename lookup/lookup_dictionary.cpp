#include "lookup/lookup_dictionary.h"

#include "engine/turkish.h"
#include "util/sections.h"

TLookupDictionary::TLookupDictionary(std::string_view Text) {
    for (std::size_t Break = Text.find("\r\n"); Break != std::string_view::npos;
         Break = Text.find("\r\n", Break + 1)) {
        const std::size_t Start = Break + 2;
        const std::size_t Equals = Text.find('=', Start);
        const std::size_t LineEnd = Text.find_first_of("\r\n", Start);
        if (Equals == std::string_view::npos || Equals > LineEnd)
            continue;
        // The value ends at a line break, or at a tab or blank from its third letter on; a
        // longer one than the dictionary lookup allows is taken for a damaged line.
        std::size_t End = Equals + 1;
        while (End < Text.size() && Text[End] != '\r' && Text[End] != '\n' &&
               !(End - Equals - 1 >= 2 && (Text[End] == '\t' || Text[End] == ' ')))
            ++End;
        const auto [At, New] = FStems.try_emplace(std::string(Text.substr(Start, Equals - Start)),
                                                  End - Equals - 1 <= Util::MaxValueLength);
        if (New && At->second)
            FOrder.push_back(At->first);
    }
}

bool TLookupDictionary::Has(std::string &Stem, bool VowelVariants) const {
    const auto Found = [this](const std::string &S) {
        const auto It = FStems.find(S);
        return It != FStems.end() && It->second;
    };
    if (Found(Stem))
        return true;
    if (!VowelVariants || Stem.empty() || !TTurkish::IsVowel(Stem.back()))
        return false;
    std::string Variant = Stem;
    for (const char Vowel : std::string_view("ei\xFC\xF6"
                                             "a\xFDuo")) { // e i ü ö a ı u o
        Variant.back() = Vowel;
        if (Found(Variant)) {
            Stem = Variant;
            return true;
        }
    }
    return false;
}
