/*
 * Registers the find subcommand, whose words are joined into one phrase and searched among the
 * translations of one interface language. RunFind rejects blank, malformed or Turkish-language
 * requests with ExitUsage. It then takes the English dictionary's verb list as the candidates and
 * lets FindVerbs rank them against the chosen language's data. It prints one tab-separated row per
 * match.
 */
#include "cli/find_command.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/language.h"
#include "cli/verb.h"
#include "present/table.h"
#include "present/verbsearch.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

namespace Cli {

namespace {

// The same index that the language table gives to en.
constexpr std::uint8_t English = 0;

// {"to", "go"} gives "to go"; no words give "".
std::string JoinWords(const std::vector<std::string> &Words) {
    std::string Joined;
    for (const std::string &Word : Words)
        Joined += (Joined.empty() ? "" : " ") + Word;
    return Joined;
}

// The translations as one field: a tab or line break would split the row.
std::string Field(const std::vector<std::string> &Translations) {
    // {"go", "leave"} gives "go / leave". Tabs and line breaks become blanks so that each verb
    // stays on one output row.
    std::string Joined;
    for (const std::string &T : Translations)
        Joined += (Joined.empty() ? "" : " / ") + T;
    std::replace_if(
        Joined.begin(), Joined.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
        ' ');
    return Joined;
}

} // namespace

CLI::App *AddFindCommand(CLI::App &App, TFindOptions &Options) {
    auto *Command = App.add_subcommand(
        "find", "List the Turkish verbs whose translation matches a word or phrase (to come), "
                "best first: the infinitive, a tab and the translations");
    Command->add_option("text", Options.Text, "The word or phrase in the chosen language")
        ->required();
    AddLanguageOption(*Command, Options.Language, "The language of the text (default en)");
    return Command;
}

int RunFind(const TFindOptions &Options, std::ostream &Out, std::ostream &Err) {
    const std::string Text = JoinWords(Options.Text);
    // Text made only of blanks, tabs or underscores, such as "_ _", counts as empty.
    if (Text.find_first_not_of(" \t_") == std::string::npos) {
        Err << "tubiro-cli: the text to find is empty\n";
        return ExitUsage;
    }
    // Only malformed UTF-8 is refused. Characters outside code page 1254 pass, since the search
    // keeps the UTF-8 text.
    if (Utf8ToAnsi(Text).Malformed) {
        Err << "tubiro-cli: \"" << Printable(Text) << "\" is not UTF-8 text\n";
        return ExitUsage;
    }
    // tr is refused here, because LanguageData would hand back data without translations.
    if (Options.Language == "tr") {
        Err << "tubiro-cli: the Turkish interface has no translations to search; use en, de, "
               "fr, nl or sv\n";
        return ExitUsage;
    }
    std::vector<Present::TVerbMatch> Matches;
    try {
        // Every interface language's lookup dictionary starts with the English one, which
        // holds all the verbs the program knows.
        const std::vector<std::string> Verbs = Present::TLanguageData::BuiltIn(English).Verbs();
        const Present::TLanguageData Language = LanguageData(Options.Language);
        Matches = Present::FindVerbs(Language, Verbs, Text);
    } catch (const std::exception &e) {
        Err << "tubiro-cli: the language data cannot be read: " << e.what() << '\n';
        return ExitRefused;
    }
    // Finding nothing prints a note but still returns 0 with no rows.
    if (Matches.empty())
        Err << "tubiro-cli: no verb translates \"" << Printable(Text) << "\"\n";
    for (const Present::TVerbMatch &Match : Matches)
        Out << AnsiToUtf8(Present::Infinitive(Match.Verb)) << '\t' << Field(Match.Translations)
            << '\n';
    return 0;
}

} // namespace Cli
