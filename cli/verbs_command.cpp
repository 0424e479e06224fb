/*
 * Registers and runs the verbs subcommand. RunVerbs takes the list of verbs from the English
 * built-in language data and the translations from the chosen language's data, loading both before
 * anything is written, so a failure to load leaves no partial list. Each verb goes out as its
 * infinitive in UTF-8, followed, with --language, by a tab and the infinitive's model sentences.
 */
#include "cli/verbs_command.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/language.h"
#include "cli/sentences.h"
#include "present/table.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace Cli {

namespace {

// Index 0 of the built-in languages is English, as in texts.h.
constexpr std::uint8_t English = 0;

} // namespace

CLI::App *AddVerbsCommand(CLI::App &App, TVerbsOptions &Options) {
    auto *Command = App.add_subcommand(
        "verbs", "List the verbs of the dictionary, one infinitive a line (with --language, a "
                 "tab and the translations)");
    AddLanguageOption(*Command, Options.Language,
                      "Add a tab and the translations in this interface language");
    return Command;
}

int RunVerbs(const TVerbsOptions &Options, std::ostream &Out, std::ostream &Err) {
    // Every interface language's lookup dictionary starts with the English one, which holds
    // all the verbs the program knows.
    std::vector<std::string> Verbs;
    Present::TLanguageData Language;
    try {
        Verbs = Present::TLanguageData::BuiltIn(English).Verbs();
        // Called even without --language; its result is only read when the option is set.
        Language = LanguageData(Options.Language);
    } catch (const std::exception &e) {
        Err << "tubiro-cli: the language data cannot be read: " << e.what() << '\n';
        // A failure in either load ends here with nothing written to Out.
        return ExitRefused;
    }
    // The same default request and person 0 are used for every verb.
    const TConjugationRequest InfinitiveRequest;
    for (const std::string &Verb : Verbs) {
        Out << AnsiToUtf8(Present::Infinitive(Verb));
        if (!Options.Language.empty())
            Out << '\t'
                << SentenceField(Language.Sentences(Verb, InfinitiveRequest, 0),
                                 Language.CodeTable());
        Out << '\n';
    }
    return 0;
}

} // namespace Cli
