#pragma once
// tubiro-cli verbs: the verbs of the built-in dictionary, the command-line side of the verb
// list.

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace Cli {

struct TVerbsOptions {
    std::string Language; // add the translations in this language
};

// Adds the subcommand "verbs" to App, filling Options when it is parsed.
CLI::App *AddVerbsCommand(CLI::App &App, TVerbsOptions &Options);

// One infinitive a line in dictionary order, words separated by blanks; with a language a
// tab and the verb's translations (its model sentences of the infinitive, joined by " / ";
// empty for tr).
int RunVerbs(const TVerbsOptions &Options, std::ostream &Out, std::ostream &Err);

} // namespace Cli
