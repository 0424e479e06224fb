#pragma once
// Shared helpers of the English data tests: the dictionary and translation sources read as
// the program reads them after the build's conversion, that is code page 1254 with CR LF
// line breaks, and UTF-8 test texts converted once.

#include "engine/turkish.h"
#include "texts_files.h"
#include "util/sentences.h"

#include <string>

namespace EnglishData {

// UTF-8 text in code page 1254; LF becomes CR LF.
inline std::string ToAnsi(const std::string &utf8) {
    const auto decoded = TestText::CodePoints(utf8);
    if (!decoded)
        return {};
    std::u16string wide;
    for (char32_t c : *decoded) {
        if (c == U'\n')
            wide += u'\r';
        wide += static_cast<char16_t>(c);
    }
    return TTurkish::WideToAnsi(wide);
}

inline std::string Dictionary() {
    return ToAnsi(TextsTest::ReadSource("resources/lang/en/dictionary.txt"));
}
inline std::string Translations() {
    return ToAnsi(TextsTest::ReadSource("resources/lang/en/translations.txt"));
}

inline const Util::RuleData &Rules() {
    static const Util::RuleData data = Util::ReadRuleData(Dictionary());
    return data;
}

} // namespace EnglishData
