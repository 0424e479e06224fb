/*
 * Converts language data text between 8-bit and Unicode by doing the code page 1254 conversion
 * first, then overriding character by character with whatever the code conversion table records.
 */
#include "languagetext.h"

#include "markuptext.h"

QString LanguageTextToWide(std::string_view Text, const Util::CodeTable &Table) {
    QString Result = AnsiToWide(Text);
    for (qsizetype i = 0; i < Result.size(); ++i) {
        const auto Code = static_cast<unsigned char>(Text[i]);
        // Byte 0x85 reads entries[5]; zero there means unrecorded, which keeps the code page
        // letter.
        if (Code >= 0x80 && Table.entries[Code - 0x80] != 0)
            Result[i] = QChar(Table.entries[Code - 0x80]);
    }
    return Result;
}

std::string WideToLanguageText(const QString &Text, const Util::CodeTable &Table) {
    std::string Result = WideToAnsi(Text);
    for (qsizetype i = 0; i < Text.size(); ++i) {
        for (std::size_t c = 0; c < Table.entries.size(); ++c) {
            if (Table.entries[c] != 0 && Table.entries[c] == Text[i].unicode()) {
                Result[i] = static_cast<char>(0x80 + c);
                break;
            }
        }
    }
    return Result;
}
