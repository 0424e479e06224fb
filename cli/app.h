#pragma once
// The whole command line of tubiro-cli, testable without a process.

#include <iosfwd>
#include <string>
#include <vector>

namespace Cli {

// Exit codes: 0 done; 1 the verb cannot be conjugated (no vowel or consonant, disharmonic
// ending, a character Turkish does not use); 2 the command line is wrong (unknown option,
// missing or empty verb, bad option value).
inline constexpr int ExitRefused = 1;
inline constexpr int ExitUsage = 2;

// Args without the program name. Terminal says whether Out is a terminal, which allows
// colour.
int RunCli(const std::vector<std::string> &Args, std::ostream &Out, std::ostream &Err,
           bool Terminal);

} // namespace Cli
