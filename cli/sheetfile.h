#pragma once
// Files the sheet command writes, through Qt: a file replaced whole or not at all, and the
// PDF made from the sheet's HTML by Qt's own PDF writer, without a display.

#include <string>

namespace Cli {

// Writes Data to Path through a temporary file in the same folder, renamed over Path when
// complete. Returns an empty text, or why it failed.
std::string SaveFile(const std::string &Path, const std::string &Data);

// The HTML page laid out on A4 pages and written as PDF to Path, whole or not at all.
// Returns an empty text, or why it failed.
std::string SavePdf(const std::string &Path, const std::string &Html, const std::string &Title);

// The plain text of the HTML as the PDF's layout reads it.
std::string PdfText(const std::string &Html);

} // namespace Cli
