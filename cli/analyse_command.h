#pragma once
// tubiro-cli analyse: the reverse lookup from a terminal, with the lookup dictionary of the
// built-in English data.

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Cli {

struct TAnalyseOptions {
    std::vector<std::string> Form; // the words of one form, or the single word "-" for stdin
    std::string Format = "tsv";
};

// Adds the subcommand "analyse" to App, filling Options when it is parsed.
CLI::App *AddAnalyseCommand(CLI::App &App, TAnalyseOptions &Options);

// One form: a header "stem infinitive gloss person" and one row per hit in the search's
// order. "-": one form per line of In, a header that starts with "input", one row per hit
// and a row with empty fields for a form without a hit. JSON holds the same fields. A form
// that finds nothing is no error: the result is 0 unless the built-in data cannot be read.
int RunAnalyse(const TAnalyseOptions &Options, std::istream &In, std::ostream &Out,
               std::ostream &Err);

} // namespace Cli
