// The text functions every language engine shares.

#include "language.h"

#include <algorithm>

void T_Language::PlainForm(std::string &S) {
    std::erase_if(S, Markup::IsColourCode);
    std::size_t end = S.find(Markup::EndOfForm);
    if (end == std::string::npos)
        return;
    S.erase(end);
    std::size_t b = S.find_first_not_of(' ');
    S = b == std::string::npos ? std::string() : S.substr(b, S.find_last_not_of(' ') - b + 1);
}

void T_Language::RemoveDashes(std::string &S) { std::erase(S, '-'); }
