#include "cli/sheet_command.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/language.h"
#include "cli/sheetfile.h"
#include "cli/texts.h"
#include "cli/verb.h"
#include "present/sheetformats.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <variant>

namespace Cli {

CLI::App *AddSheetCommand(CLI::App &App, TSheetOptions &Options) {
    auto *Command = App.add_subcommand(
        "sheet", "Write every form of a verb on one sheet: each tense and mood with its "
                 "modifiers for the six persons, positive, negative and as a question, then "
                 "participles, verbal noun and gerunds; plain, abilitative and passive");
    Command->add_option("verb", Options.Verb, "The verb: an infinitive (gelmek) or a stem (gel)")
        ->required();
    Command
        ->add_option("--format", Options.Format,
                     "html (default), pdf, csv (one row per form) or anki (a tab-separated "
                     "file of notes for flashcard programs)")
        ->check(CLI::IsMember({"html", "pdf", "csv", "anki"}));
    AddLanguageOption(*Command, Options.Language,
                      "The headings, the translation of the verb and the model sentences in this "
                      "language (headings in English without it)");
    Command->add_option("-o,--output", Options.Output,
                        "Write to this file (replaced whole, or left as it was on failure); "
                        "without it the text formats go to standard output");
    Command->add_flag("--no-sentences", Options.NoSentences,
                      "Leave the model sentences out of the HTML and the PDF");
    return Command;
}

int RunSheet(const TSheetOptions &Options, std::ostream &Out, std::ostream &Err) {
    if (Options.Format == "pdf" && Options.Output.empty()) {
        Err << "tubiro-cli: sheet: a PDF is written to a file: give -o FILE\n";
        return ExitUsage;
    }
    std::string Typed;
    for (const std::string &Word : Options.Verb)
        Typed += (Typed.empty() ? "" : " ") + Word;
    auto Prepared = PrepareVerb(Typed, TTyped::Verb, MaxLetters);
    if (const auto *Error = std::get_if<TVerbError>(&Prepared)) {
        Err << "tubiro-cli: " << Error->Message << '\n';
        return Error->Usage ? ExitUsage : ExitRefused;
    }
    const std::string &Verb = std::get<std::string>(Prepared);
    if (const int Refused = VerbRefused(Verb, Err))
        return Refused;
    Present::TLanguageData Language;
    try {
        Language = LanguageData(Options.Language);
    } catch (const std::exception &e) {
        Err << "tubiro-cli: the language data cannot be read: " << e.what() << '\n';
        return ExitRefused;
    }
    if (!Options.Language.empty() && Language.Sentences(Verb, {}, 0).NotTranslated) {
        std::string Shown = Verb;
        std::replace(Shown.begin(), Shown.end(), '_', ' ');
        Err << "tubiro-cli: \"" << AnsiToUtf8(Shown)
            << "\" is not in the dictionary: it has no translation and no sentences of its own\n";
    }

    // The headings in the language of the sentences.
    const std::uint8_t Index = InterfaceIndex(Options.Language);
    const Present::TSheetTexts Texts = Present::SheetTexts(
        [Index](std::string_view Key) { return AnsiToUtf8(WindowText(std::string(Key), Index)); });
    const Present::TSheet Sheet = Present::BuildSheet({Verb, &Language}, Texts);
    Present::TSheetHtmlOptions Html;
    Html.Sentences = !Options.NoSentences;

    if (Options.Format == "pdf") {
        if (const std::string Error =
                SavePdf(Options.Output, Present::SheetHtml(Sheet, Html), Sheet.Infinitive);
            !Error.empty()) {
            Err << "tubiro-cli: " << Error << '\n';
            return ExitRefused;
        }
        return 0;
    }
    const std::string Text = Options.Format == "csv"    ? Present::SheetCsv(Sheet)
                             : Options.Format == "anki" ? Present::SheetAnki(Sheet)
                                                        : Present::SheetHtml(Sheet, Html);
    if (Options.Output.empty()) {
        Out << Text;
        return 0;
    }
    if (const std::string Error = SaveFile(Options.Output, Text); !Error.empty()) {
        Err << "tubiro-cli: " << Error << '\n';
        return ExitRefused;
    }
    return 0;
}

} // namespace Cli
