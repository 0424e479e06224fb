#pragma once
// tubiro-cli drill: the production drill in a terminal. It asks for forms of dictionary
// verbs, judges each answer morpheme by morpheme, names the rule a wrong one broke, and
// keeps the learner's progress in the same store and schedule as the window.

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Cli {

struct TDrillOptions {
    std::string Level = "beginner"; // beginner, intermediate, advanced
    bool Common = false;            // common forms only
    std::vector<std::string> Verbs; // dictionary verbs to practise; they win over VerbSet
    std::string VerbSet = "useful"; // without Verbs: useful (the most useful), all
    int Count = 10;                 // items to ask
    int Goal = 20;                  // answers a day that keep a streak
    std::string Database;           // the progress file; empty: the learner's own
    std::string Language;           // the interface language of the texts
    unsigned Seed = 0;              // of the new items; 0: from the clock
};

CLI::App *AddDrillCommand(CLI::App &App, TDrillOptions &Options);

// Asks Options.Count items on Out, one answer a line from In, until In ends. Returns 0,
// ExitUsage for a verb the dictionary does not hold.
int RunDrill(const TDrillOptions &Options, std::istream &In, std::ostream &Out, std::ostream &Err);

} // namespace Cli
