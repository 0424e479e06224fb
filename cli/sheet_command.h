#pragma once
// tubiro-cli sheet: every form of one verb on one sheet, as an HTML page, a PDF, CSV or a
// file for flashcard programs.

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Cli {

struct TSheetOptions {
    std::vector<std::string> Verb; // its words
    std::string Format = "html";
    std::string Language; // the model sentences and the translation in this language
    std::string Output;   // the file to write; empty: standard output
    bool NoSentences = false;
};

// Adds the subcommand "sheet" to App, filling Options when it is parsed.
CLI::App *AddSheetCommand(CLI::App &App, TSheetOptions &Options);

// Writes the sheet to Options.Output (whole or not at all) or to Out. A PDF needs a file.
// Returns 0, ExitRefused for a verb that cannot be conjugated or a file that cannot be
// written, ExitUsage for a wrong command line.
int RunSheet(const TSheetOptions &Options, std::ostream &Out, std::ostream &Err);

} // namespace Cli
