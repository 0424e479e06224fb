// The engine's form as the lookup compares it, and the dictionary stem behind a typed stem.

#include "engine/language.h"
#include "lookup/reverse_lookup.h"

#include <algorithm>

std::string ComparableForm(std::string F) {
    T_Language::PlainForm(F);
    T_Language::RemoveDashes(F);
    if (const auto q = F.find('?'); q != std::string::npos)
        F.erase(q, 1);
    if (const auto x = F.find('!'); x != std::string::npos)
        F.erase(x, 1);
    std::replace(F.begin(), F.end(), ' ', '_');
    return F;
}

std::string DictionaryStem(std::string Stem) {
    if (Stem == "yi")
        Stem = "ye";
    else if (Stem == "di")
        Stem = "de";
    if (!Stem.empty() && Stem.back() == 'd')
        Stem.back() = 't';
    return Stem;
}
