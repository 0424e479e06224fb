#pragma once
// tubiro-cli paradigm: every form of one or more verbs, optionally with the model sentences
// of an interface language.

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Cli {

struct TParadigmOptions {
    std::vector<std::string> Verbs; // each a verb; the single word "-" reads one a line
    std::string Format = "tsv";
    std::vector<std::string> Glosses; // keep only the rows of these glosses; all when empty
    std::string Language;             // add the column "sentence" in this language
};

// Adds the subcommand "paradigm" to App, filling Options when it is parsed.
CLI::App *AddParadigmCommand(CLI::App &App, TParadigmOptions &Options);

// Writes the rows; several verbs (or "-") get a first column "verb". The language data is
// loaded once for all verbs. A gloss no row has is a usage error (exit 2) before any
// output. One verb that cannot be conjugated writes nothing and gives 1; among several,
// such a verb is reported on Err and skipped, and the result is 1 at the end.
int RunParadigm(const TParadigmOptions &Options, std::istream &In, std::ostream &Out,
                std::ostream &Err);

} // namespace Cli
