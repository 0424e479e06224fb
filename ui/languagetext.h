#pragma once
// Language data text at the controls of the development tools. Language data is 8-bit
// text whose codes above 0x7F mean what the language's code conversion table recorded
// when its files were read, which is code page 1254 unless a file held other letters.

#include "util/textresources.h"

#include <QString>

#include <string>
#include <string_view>

// 8-bit language text to Unicode: a code the table records means its character, any other
// its code page 1254 letter.
QString LanguageTextToWide(std::string_view Text, const Util::CodeTable &Table);

// Unicode to 8-bit language text: a character the table records gets its code, any other
// its code page 1254 code ('?' when the code page lacks it).
std::string WideToLanguageText(const QString &Text, const Util::CodeTable &Table);
