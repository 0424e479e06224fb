#pragma once
// tubiro-cli rules: the sentence machinery of the language data (rule expansion, irregular
// and substitution lines, the pattern language) for the data's own tools, which send many
// queries to one process.

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace Cli {

struct TRulesOptions {
    std::string Dictionary; // a UTF-8 dictionary file; empty: none until a "load" query
};

// Adds the subcommand "rules" to App, filling Options when it is parsed.
CLI::App *AddRulesCommand(CLI::App &App, TRulesOptions &Options);

// Answers the queries of In, one a line, each with one line on Out: "ok" and the answer's
// fields, or "error" and a message. Fields are separated by tabs; all text is UTF-8.
//   load N                         the next N lines of In are the dictionary text to use
//   themes                         the theme words
//   value NAME                     the value of the [Rules] line NAME
//   substitutes                    the lines of [Substitute]
//   rule WORD RULE                 the pattern rule applied to the word
//   replace TEXT OLD NEW ...       the text with every whole word OLD replaced by NEW, for
//                                  each pair in turn
//   expand WORD                    the word's form for each theme word
//   entry ENTRY                    the same for a dictionary entry (prefix and suffix kept)
//   example GLOSS PERSON ENTRY TEMPLATE
//                                  the model sentences of the template for the dictionary
//                                  value ENTRY ("|" between them), for the form named by
//                                  the gloss and the person (0 to 6)
// A query that is not understood, or text outside code page 1254, gets an "error" line and
// the next query is read. Returns 0 at the end of In, 2 when the dictionary file cannot be
// read.
int RunRules(const TRulesOptions &Options, std::istream &In, std::ostream &Out, std::ostream &Err);

} // namespace Cli
