#pragma once
// Text resources: the scrambled container (FF FF), UTF-16 (FF FE) and 8-bit text, and the
// per-language code conversion table that records what an 8-bit code above 0x7F stands for.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Util {

// Entry c - 0x80 holds the UTF-16 unit that code c stands for; 0 means the code is free.
struct CodeTable {
    std::array<char16_t, 128> entries{};
};

// A load that cannot be represented in the language's code table. what() gives the message
// with unit and line, ready for a message box.
class ResourceError : public std::runtime_error {
public:
    ResourceError(const std::string &message, int line);
    const std::string &Message() const { return FMessage; }
    static constexpr const char *Unit() { return "Util"; }
    int Line() const { return FLine; }

private:
    std::string FMessage;
    int FLine;
};

// Removes the container layer when the text starts with FF FF; any other text is left as
// it is. Applying it to its own output with the marker put back restores the payload, so
// the build's scrambler uses it too.
void Unscramble(std::string &text);

// Unscrambles raw in place and returns it as 8-bit text, recording the codes it uses in
// table. UTF-16 text (FF FE) takes every unit after the mark; a character outside code
// page 1254 reuses the code it already has, else gets the highest free code. A code page 1254
// letter takes its own code unless the table gives that code to a character outside the code
// page (an 8-bit text's reading of it gives way); then it is treated as such a character.
// A code given to a character outside the code page keeps meaning it for the table's life.
// Throws ResourceError "Code conversion table overflow(1)" (line 847) when an 8-bit text
// uses a code the table gives to another character, "Code conversion table overflow(2)"
// (line 876) when no code is free. On a throw the table is left exactly as it was before
// the call: a text is recorded whole or not at all.
std::string DecodeAnsiText(std::string &raw, CodeTable &table);

// A whole resource or file read into bytes, unscrambled and decoded as DecodeAnsiText does
// (a payload that itself starts with FF FF is unscrambled a second time).
std::string ReadAnsiText(std::string bytes, CodeTable &table);

// A whole resource unscrambled, converted with TextToWide and split into lines at CR LF, a
// lone CR or LF, or U+2028. A final line break does not start another line. The code
// table plays no part: 8-bit text is read as code page 1254.
std::vector<std::u16string> LoadWideStrings(std::string bytes);

// UTF-16 text (FF FE): every unit after the mark (a trailing odd byte is dropped).
// Otherwise one unit per byte through code page 1254.
std::u16string TextToWide(std::string_view raw);

} // namespace Util
