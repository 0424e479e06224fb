#pragma once
// The --language option: which interface language's model sentences to show.

#include "present/languagedata.h"

#include <cstdint>
#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace Cli {

// Adds --language to Command, filling Code; What says what the option adds, the help
// appends the codes. The parser refuses a code other than en, de, fr, nl, sv or tr with the
// list of good ones (exit code 2).
CLI::Option *AddLanguageOption(CLI::App &Command, std::string &Code, const std::string &What);

// The index of a code the option let through among the built-in interface languages (0
// English ... 5 French); 0 for the empty code (no option).
std::uint8_t InterfaceIndex(const std::string &Code);

// The language data of a code the option let through. The Turkish interface shows no model
// sentences: tr and the empty code (no option) give the object without data. Throws
// std::runtime_error when the built-in data cannot be read.
Present::TLanguageData LanguageData(const std::string &Code);

} // namespace Cli
