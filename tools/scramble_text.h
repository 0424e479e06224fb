#pragma once
// The conversion tubiro-scramble performs, apart from its file handling.

#include <string>
#include <string_view>

// A UTF-8 text (with or without a leading byte-order mark) as UTF-16 little-endian with the
// mark FF FE and CR LF line ends; a CR LF already present stays one line end. Throws
// std::runtime_error naming the line of the first invalid UTF-8 sequence.
std::string Utf8ToResourceText(std::string_view utf8);

// The text in the scrambled container: FF FF and the scrambled payload.
std::string Scramble(std::string payload);
