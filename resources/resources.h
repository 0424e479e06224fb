#pragma once
// The data embedded in the program: numbered resources (window texts, translations,
// dictionaries, explanations, help documents, flags, font) and the string table of the
// interface languages. Pure standard types, so that callers without Qt can use it.
// Pictures are reachable by Qt loaders as ":/pictures/<file name>".

#include <string>
#include <vector>

namespace Resources {

// The bytes of numbered resource number as embedded (a text resource is in the scrambled
// container); empty when there is no such resource.
std::string Data(int number);

// The entries of the string table, entry 0 upward, as UTF-16.
std::vector<std::u16string> StringTable();

} // namespace Resources
