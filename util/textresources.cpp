#include "util/textresources.h"

#include "engine/turkish.h"

#include <vector>

namespace Util {

namespace {

constexpr std::string_view ScrambleKey = TUBIRO_SCRAMBLE_KEY;
static_assert(ScrambleKey.size() == 23, "TUBIRO_SCRAMBLE_KEY must have 23 characters");

constexpr int Overflow1Line = 847;
constexpr int Overflow2Line = 876;

bool StartsWith(std::string_view text, unsigned char first, unsigned char second) {
    return text.size() >= 2 && static_cast<unsigned char>(text[0]) == first &&
           static_cast<unsigned char>(text[1]) == second;
}

bool IsUtf16(std::string_view raw) {
    return StartsWith(raw, 0xFF, 0xFE);
}

char16_t UnitAt(std::string_view raw, std::size_t index) {
    return static_cast<char16_t>(static_cast<unsigned char>(raw[2 * index]) |
                                 static_cast<unsigned char>(raw[2 * index + 1]) << 8);
}

char16_t &Entry(CodeTable &table, unsigned char code) {
    return table.entries[code - 0x80];
}

// The codes the table gives to characters, found at once instead of by a search of the table
// for every character of a long text.
class TCodeIndex {
public:
    explicit TCodeIndex(CodeTable &table) : FTable(table), FCodes(0x10000, 0) {
        for (int code = 0x80; code <= 0xFF; ++code)
            if (const char16_t unit = Entry(table, static_cast<unsigned char>(code)); unit != 0)
                FCodes[unit] = static_cast<unsigned char>(code);
    }

    // Code stands for unit from now on.
    void Set(unsigned char code, char16_t unit) {
        char16_t &entry = Entry(FTable, code);
        if (entry == unit)
            return;
        if (entry != 0 && FCodes[entry] == code)
            FCodes[entry] = 0;
        entry = unit;
        FCodes[unit] = code;
    }

    // Whether a code page 1254 letter may have its own code: the code is free, already the
    // letter's, or holds the code's 8-bit reading, which the letter replaces as the better
    // reading of 8-bit text. A code given to a character outside the code page keeps meaning
    // that character, or text decoded before would change.
    bool MayTakeOwnCode(unsigned char code, char16_t unit) {
        const char16_t entry = Entry(FTable, code);
        return entry == 0 || entry == unit || entry == code;
    }

    // The code of a character that cannot have a code page 1254 code of its own: the code it
    // was given before, else the highest free one. Giving every occurrence a code of its own
    // would let one character used 128 times exhaust the table.
    unsigned char CodeForOtherUnit(char16_t unit) {
        if (const unsigned char code = FCodes[unit]; code != 0 && Entry(FTable, code) == unit)
            return code;
        for (int code = 0xFF; code >= 0x80; --code) {
            if (Entry(FTable, static_cast<unsigned char>(code)) == 0) {
                Set(static_cast<unsigned char>(code), unit);
                return static_cast<unsigned char>(code);
            }
        }
        throw ResourceError("Code conversion table overflow(2)", Overflow2Line);
    }

private:
    CodeTable &FTable;
    std::vector<unsigned char> FCodes; // by character; 0 when it has no code
};

// The code page 1254 code of each character (0 for none), as TTurkish::WideCharToAnsi gives
// it, found at once.
const std::vector<unsigned char> &Cp1254Codes() {
    static const std::vector<unsigned char> codes = [] {
        std::vector<unsigned char> result(0x10000, 0);
        for (int code = 0xFF; code >= 0x80; --code) // the lowest code of a character wins
            result[TTurkish::AnsiCharToWide(static_cast<unsigned char>(code))] =
                static_cast<unsigned char>(code);
        return result;
    }();
    return codes;
}

void RecordAnsiCodes(std::string_view text, CodeTable &table) {
    for (char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (code < 0x80)
            continue;
        char16_t &entry = Entry(table, code);
        if (entry == code)
            continue;
        if (entry != 0)
            throw ResourceError("Code conversion table overflow(1)", Overflow1Line);
        entry = code; // the Latin-1 reading: the code stands for the unit of the same value
    }
}

std::string DecodeUtf16(std::string_view raw, CodeTable &table) {
    const std::size_t units = raw.size() / 2;
    std::string text;
    text.reserve(units > 0 ? units - 1 : 0);
    TCodeIndex Codes(table);
    const std::vector<unsigned char> &Cp1254 = Cp1254Codes();
    for (std::size_t i = 1; i < units; ++i) {
        const char16_t unit = UnitAt(raw, i);
        if (unit < 0x80) {
            text += static_cast<char>(unit);
            continue;
        }
        const unsigned char code = Cp1254[unit];
        if (code != 0 && Codes.MayTakeOwnCode(code, unit)) {
            Codes.Set(code, unit);
            text += static_cast<char>(code);
        } else {
            text += static_cast<char>(Codes.CodeForOtherUnit(unit));
        }
    }
    return text;
}

} // namespace

ResourceError::ResourceError(const std::string &message, int line)
    : std::runtime_error(message + " (" + Unit() + ", line " + std::to_string(line) + ")"),
      FMessage(message), FLine(line) {}

void Unscramble(std::string &text) {
    if (!StartsWith(text, 0xFF, 0xFF))
        return;
    text.erase(0, 2);
    // Position i (1-based) is XORed with key character i mod 23 and with i mod 256; at every
    // 23rd position the key byte is 0, so the 23rd key character never takes part.
    for (std::size_t i = 1; i <= text.size(); ++i) {
        const std::size_t k = i % 23;
        const auto keyByte = k == 0 ? 0u : static_cast<unsigned char>(ScrambleKey[k - 1]);
        const auto byte = static_cast<unsigned char>(text[i - 1]);
        text[i - 1] = static_cast<char>(byte ^ keyByte ^ (i % 256));
    }
}

std::string DecodeAnsiText(std::string &raw, CodeTable &table) {
    Unscramble(raw);
    // Work on a copy so that a failing text leaves no partial trace in the table.
    CodeTable work = table;
    std::string text;
    if (IsUtf16(raw)) {
        text = DecodeUtf16(raw, work);
    } else {
        RecordAnsiCodes(raw, work);
        text = raw;
    }
    table = work;
    return text;
}

std::string ReadAnsiText(std::string bytes, CodeTable &table) {
    Unscramble(bytes);
    return DecodeAnsiText(bytes, table);
}

std::vector<std::u16string> LoadWideStrings(std::string bytes) {
    Unscramble(bytes);
    const std::u16string text = TextToWide(bytes);
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (ch != u'\r' && ch != u'\n' && ch != u'\u2028')
            continue;
        lines.emplace_back(text, start, i - start);
        if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text, start);
    return lines;
}

std::u16string TextToWide(std::string_view raw) {
    std::u16string wide;
    if (IsUtf16(raw)) {
        const std::size_t units = raw.size() / 2;
        for (std::size_t i = 1; i < units; ++i)
            wide += UnitAt(raw, i);
        return wide;
    }
    wide.reserve(raw.size());
    for (char ch : raw) {
        const auto code = static_cast<unsigned char>(ch);
        wide += code < 0x80 ? static_cast<char16_t>(code) : TTurkish::AnsiCharToWide(code);
    }
    return wide;
}

} // namespace Util
