#include "util/sections.h"

#include "engine/text.h"
#include "engine/turkish.h"

namespace Util {

namespace {

constexpr std::string_view CrLf = "\r\n";

// Every ";" and the rest of its line up to (not including) the CR.
std::string RemoveSemicolonComments(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t semicolon = text.find(';', pos);
        if (semicolon == std::string_view::npos) {
            result += text.substr(pos);
            break;
        }
        result += text.substr(pos, semicolon - pos);
        pos = text.find('\r', semicolon);
        if (pos == std::string_view::npos)
            break;
    }
    return result;
}

// Two backslashes join the next line: they, the rest of their line and its CR LF go.
std::string JoinContinuedLines(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t join = text.find("\\\\", pos);
        if (join == std::string_view::npos) {
            result += text.substr(pos);
            break;
        }
        result += text.substr(pos, join - pos);
        const std::size_t lineEnd = text.find(CrLf, join + 2);
        if (lineEnd == std::string_view::npos)
            break;
        pos = lineEnd + CrLf.size();
    }
    return result;
}

// Every CR LF CR LF reduced to CR LF until none is left: a CR LF that directly follows
// another one is dropped.
std::string RemoveEmptyLines(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.substr(pos, 2) == CrLf && result.ends_with(CrLf)) {
            pos += 2;
            continue;
        }
        result += text[pos++];
    }
    return result;
}

bool FindPlain(std::string_view dictionary, std::string_view key, std::string &value) {
    std::string needle;
    needle.reserve(key.size() + 3);
    needle += CrLf;
    needle += key;
    needle += '=';
    const std::size_t match = dictionary.find(needle);
    if (match == std::string_view::npos)
        return false;
    const std::size_t start = match + needle.size();
    // The first two characters of a value are taken without the blank test, but a line
    // break among them still ends it: an empty value must not take in the next line.
    std::size_t end = start;
    while (end < dictionary.size()) {
        const char ch = dictionary[end];
        if (ch == '\r' || ch == '\n')
            break;
        if (end - start >= 2 && (ch == '\t' || ch == ' '))
            break;
        if (end - start == MaxValueLength)
            return false;
        ++end;
    }
    value.assign(dictionary.substr(start, end - start));
    return true;
}

} // namespace

void StripComments(std::string &text) {
    text = RemoveEmptyLines(JoinContinuedLines(RemoveSemicolonComments(text)));
}

std::string GetSection(std::string_view text, std::string_view name) {
    std::string header;
    header.reserve(name.size() + 2);
    header += '[';
    header += name;
    header += ']';
    const std::size_t match = text.find(header);
    if (match == std::string_view::npos)
        return {};
    const std::size_t start = match + header.size();
    const std::size_t next = text.find('[', start);
    if (next != std::string_view::npos)
        return std::string(text.substr(start, next - start));
    std::string section(text.substr(start));
    section += CrLf;
    return section;
}

std::vector<std::string> GetSectionLines(std::string_view text, std::string_view name) {
    const std::string section = GetSection(text, name);
    std::vector<std::string> lines;
    std::string_view rest = section;
    while (!rest.empty()) {
        const std::size_t end = rest.find(CrLf);
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
        line = Text::Trim(line.substr(0, line.find(';')), Text::IsBlankOrControl);
        if (!line.empty())
            lines.emplace_back(line);
    }
    return lines;
}

std::optional<std::string> LookupDictionary(std::string &key, std::string_view dictionary,
                                            bool vowelVariants) {
    std::string value;
    if (!vowelVariants || key.empty() || !TTurkish::IsVowel(key.back())) {
        if (FindPlain(dictionary, key, value))
            return value;
        return std::nullopt;
    }
    if (FindPlain(dictionary, key, value))
        return value;
    // Harmony may have changed the stem's last vowel in the typed form (ı, i, u, ü...).
    static constexpr std::string_view Variants = "ei\xFC\xF6"
                                                 "a\xFDuo"; // e i ü ö a ı u o
    std::string variant = key;
    for (char vowel : Variants) {
        variant.back() = vowel;
        if (FindPlain(dictionary, variant, value)) {
            key = variant;
            return value;
        }
    }
    return std::nullopt;
}

std::string FindDictionaryKey(std::string_view word, std::string_view dictionary) {
    if (word.empty())
        return {};
    std::string needle = Text::Concat("=", word);
    std::size_t match = dictionary.find(needle);
    if (match == std::string_view::npos) {
        needle[0] = ',';
        match = dictionary.find(needle);
    }
    if (match == std::string_view::npos)
        return {};
    const std::size_t lineFeed = dictionary.rfind('\n', match);
    const std::size_t lineStart = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
    const std::string_view head = dictionary.substr(lineStart, match - lineStart);
    if (head.find(';') != std::string_view::npos)
        return {};
    const std::string_view line = dictionary.substr(lineStart);
    return std::string(line.substr(0, line.find('=')));
}

std::size_t LastPos(std::string_view part, std::string_view text) {
    if (part.empty() || part.size() > text.size())
        return 0;
    const std::size_t match = text.rfind(part);
    return match == std::string_view::npos ? 0 : match + 1;
}

} // namespace Util
