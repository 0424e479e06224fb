#pragma once
// Text in tests: Turkish and other letters are written in UTF-8 in the test sources and
// converted once to what the code under test reads (code page 1254, UTF-16), and markup
// codes are written and shown as tags, so a failure prints "ben yap{T}-ıyor{P}-um", not
// invisible bytes.
//
// The tags: {n1} 0x01, {n2} 0x02, {b0} 0x03, {b1} 0x04, {end} 0x0E, {pass} 0x12, {abil} 0x13,
// {neg} 0x14, {T} 0x15 (tense), {cop} 0x16, {Q} 0x17 (question), {P} 0x18 (person),
// {none} 0x19, {warn} 0x1A, {ex} 0x1B, {hl} 0x1E, {/hl} 0x1F; any other control character
// but tab, line feed and carriage return as {xNN} in upper-case hex.

#include <optional>
#include <string>
#include <string_view>

namespace TestText {

// The code points of UTF-8 text; nullopt when it is malformed.
std::optional<std::u32string> CodePoints(std::string_view utf8);

// UTF-8 to UTF-16; a malformed byte becomes U+FFFD.
std::u16string Wide(std::string_view utf8);

// UTF-8 to code page 1254 bytes; a character the code page lacks becomes 0.
std::string Ansi(std::string_view utf8);

// Code page 1254 bytes to UTF-8; control characters pass unchanged.
std::string Utf8(std::string_view ansi);

// Tagged UTF-8 to code page 1254 markup, and back.
std::string FromTags(std::string_view tagged);
std::string ToTags(std::string_view markup);

// Tagged UTF-8 to UTF-8 markup (the presentation's), and back.
std::string Utf8FromTags(std::string_view tagged);
std::string Utf8ToTags(std::string_view markup);

// UTF-16 text as the bytes of a file: FF FE and the units, little-endian.
std::string Utf16File(std::u16string_view text);

} // namespace TestText
