// The text functions every language engine shares.

#include "language.h"
#include "text.h"

#include <algorithm>

void T_Language::PlainForm(std::string &S) {
    std::erase_if(S, Markup::IsColourCode);
    std::size_t end = S.find(Markup::EndOfForm);
    if (end == std::string::npos)
        return;
    S.erase(end);
    S = std::string(Text::Trim(S));
}

void T_Language::RemoveDashes(std::string &S) {
    std::erase(S, '-');
}
