#pragma once
// tubiro-cli analyse: the readings of a typed form from a terminal, with the lookup
// dictionary of the built-in English data.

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

// A header "input stem infinitive gloss person match form note" and one row per reading of
// the form in the order of Present::AnalyseForm: match is exact, variant, spelling or
// unknown-verb, form the form the table shows, note the English text of the rule behind a
// variant or spelling reading. "-": one form per line of In, and a row with empty fields but
// the input for a form without a reading. JSON holds the same fields in the same order. A
// form that finds nothing is no error: the result is 0 unless the built-in data cannot be
// read.
int RunAnalyse(const TAnalyseOptions &Options, std::istream &In, std::ostream &Out,
               std::ostream &Err);

} // namespace Cli
