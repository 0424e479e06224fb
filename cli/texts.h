#pragma once
// The window texts the tool shows, read from the embedded interface texts, so the
// terminal and the window say the same thing.

#include <cstdint>
#include <string>

namespace Cli {

// The window text under Key of built-in interface language Index (0 English ... 5 French) in
// code page 1254; empty when the key is missing.
std::string WindowText(const std::string &Key, std::uint8_t Index = 0);

} // namespace Cli
