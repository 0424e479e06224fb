#pragma once
// tubiro-cli find: the Turkish verbs that translate a word or phrase of an interface
// language, the search from the learner's side.

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Cli {

struct TFindOptions {
    std::vector<std::string> Text; // the words of the searched translation
    std::string Language = "en";
};

// Adds the subcommand "find" to App, filling Options when it is parsed.
CLI::App *AddFindCommand(CLI::App &App, TFindOptions &Options);

// One line per verb whose translation matches, best first: the infinitive, a tab and the
// verb's translations joined by " / ". Nothing found is no error: no line, a note on Err,
// result 0. Text without a word, malformed UTF-8 or the language tr (which has no
// translations): ExitUsage; the built-in data unreadable: ExitRefused.
int RunFind(const TFindOptions &Options, std::ostream &Out, std::ostream &Err);

} // namespace Cli
