#pragma once
// The English window texts the tool shows, read from the embedded interface texts, so the
// terminal and the window say the same thing.

#include <string>

namespace Cli {

// The English window text under Key in code page 1254; empty when the key is missing.
std::string WindowText(const std::string &Key);

} // namespace Cli
