#pragma once
// The Turkish letters as code page 1254 bytes, the letter classes harmony and assimilation
// rest on, and the conversion of UTF-8 source text into code page 1254. Every other engine
// file takes its letters from here.

#include <string>
#include <string_view>

namespace Letters {

// Lower case.
inline constexpr char c_cedilla = '\xE7'; // ç
inline constexpr char g_breve = '\xF0';   // ğ
inline constexpr char dotless_i = '\xFD'; // ı
inline constexpr char o_umlaut = '\xF6';  // ö
inline constexpr char s_cedilla = '\xFE'; // ş
inline constexpr char u_umlaut = '\xFC';  // ü
// Upper case.
inline constexpr char C_cedilla = '\xC7'; // Ç
inline constexpr char G_breve = '\xD0';   // Ğ
inline constexpr char I_dotted = '\xDD';  // İ
inline constexpr char O_umlaut = '\xD6';  // Ö
inline constexpr char S_cedilla = '\xDE'; // Ş
inline constexpr char U_umlaut = '\xDC';  // Ü

inline constexpr std::string_view Vowels = "ae\xFDio\xF6u\xFC";           // a e ı i o ö u ü
inline constexpr std::string_view FrontVowels = "ei\xF6\xFC";             // e i ö ü
inline constexpr std::string_view VoicedConsonants = "bcdgjlmnrvyz\xF0";  // ... ğ
inline constexpr std::string_view VoicelessConsonants = "fhkpst\xE7\xFE"; // ... ç ş
// Capitals a template writes for a vowel that harmony must not change.
inline constexpr std::string_view FixedVowels = "AEIOU\xD6\xDC\xDD"; // ... Ö Ü İ

inline constexpr bool In(std::string_view set, char c) {
    return c != '\0' && set.find(c) != std::string_view::npos;
}

// Words in the engine end at a blank; the main window joins the words of a typed verb
// with '_', which must end a word just the same.
inline constexpr bool IsWordBreak(char c) {
    return c == ' ' || c == '_';
}

// Converts UTF-8 source text to code page 1254 so that templates can be written as they
// read ("-miş"). Characters outside the code page and malformed bytes become '?'.
std::string FromUtf8(std::string_view utf8);

// A template as the engine's sources write it, markup codes as tags and letters in UTF-8
// ("{P}-(y-)iz"), to code page 1254 markup. Templates are converted once, at start.
std::string Template(std::string_view tagged);

} // namespace Letters
