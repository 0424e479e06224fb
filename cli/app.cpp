#include "cli/app.h"

#include "cli/analyse_command.h"
#include "cli/codepage.h"
#include "cli/drill_command.h"
#include "cli/find_command.h"
#include "cli/language.h"
#include "cli/names.h"
#include "cli/paradigm_command.h"
#include "cli/render.h"
#include "cli/rules_command.h"
#include "cli/say_command.h"
#include "cli/sheet_command.h"
#include "cli/texts.h"
#include "cli/verb.h"
#include "cli/verbs_command.h"
#include "engine/turkish.h"
#include "present/table.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <ostream>
#include <variant>

namespace Cli {

namespace {

constexpr const char *Program = "tubiro-cli";
constexpr std::uint8_t PresentTense = 4;

struct TConjugateOptions {
    std::vector<std::string> Verb;
    bool Passive = false;
    bool Negative = false;
    bool Abilitative = false;
    bool Question = false;
    std::string Tense;
    std::string Participle;
    bool VerbalNoun = false;
    std::string Gerund;
    std::string Modifier;
    bool Dashes = false;
    bool NoColour = false;
    bool Markup = false;
    std::string Language;
};

std::string JoinWords(const std::vector<std::string> &Words) {
    std::string Joined;
    for (const std::string &Word : Words)
        Joined += (Joined.empty() ? "" : " ") + Word;
    return Joined;
}

// Lets the parser refuse a bad name with the list of good ones, empty values included.
CLI::Validator ChoiceValidator(TChoice Kind) {
    return CLI::Validator(
        [Kind](std::string &Value) -> std::string {
            if (ParseChoice(Kind, Value))
                return {};
            return "unknown value \"" + Value + "\"; use one of " + ChoiceList(Kind);
        },
        "");
}

std::uint8_t Choice(TChoice Kind, const std::string &Value) {
    return ParseChoice(Kind, Value).value(); // the validator has let only good values through
}

TConjugationRequest RequestFrom(const TConjugateOptions &o) {
    TConjugationRequest R;
    R.Passive = o.Passive ? 1 : 0;
    R.Voice = static_cast<std::uint8_t>((o.Negative ? 1 : 0) + (o.Abilitative ? 2 : 0));
    R.Question = o.Question ? 1 : 0;
    if (!o.Participle.empty()) {
        R.Category = 1;
        R.ParticipleKind = Choice(TChoice::Participle, o.Participle);
    } else if (o.VerbalNoun) {
        R.Category = 2;
    } else if (!o.Gerund.empty()) {
        R.Category = 3;
        R.GerundKind = Choice(TChoice::Gerund, o.Gerund);
    } else {
        // Without a choice the table is the present, as in the window at start.
        R.Tense = o.Tense.empty() ? PresentTense : Choice(TChoice::Tense, o.Tense);
        if (!o.Modifier.empty())
            R.Modifier = Choice(TChoice::Modifier, o.Modifier);
    }
    return R;
}

// The window texts of the table in UTF-8.
Present::TTableTexts TableTexts() {
    return Present::TableTexts(
        [](std::string_view Key) { return AnsiToUtf8(WindowText(std::string(Key))); });
}

int RunConjugate(const TConjugateOptions &o, const TConjugationRequest &Request,
                 const std::string &Verb, std::ostream &Out, std::ostream &Err, bool Terminal) {
    const TStyle Style = o.Markup                  ? TStyle::Tags
                         : Terminal && !o.NoColour ? TStyle::Colour
                                                   : TStyle::Plain;
    if (const int Refused = VerbRefused(Verb, Err))
        return Refused;
    Present::TLanguageData Language;
    try {
        Language = LanguageData(o.Language);
    } catch (const std::exception &e) {
        Err << Program << ": the language data cannot be read: " << e.what() << '\n';
        return ExitRefused;
    }

    Present::TTableInput Input;
    Input.Verb = Verb;
    Input.Request = Request;
    Input.Modes.Dashes = o.Dashes;
    Input.Language = &Language;
    const Present::TTable Table = Present::BuildTable(Input, TableTexts());

    // Each line of the table with the model sentences under its form, as the window shows
    // them; the empty lines at the end are dropped.
    std::vector<std::string> Lines;
    for (const Present::TTableLine &Line : Table.Lines) {
        std::string Text = RenderMarkup(Line.Form, Style);
        for (const std::string &Sentence : Line.Sentences)
            Text += "\n  " + RenderMarkup(Markup::Example + Sentence, Style);
        Lines.push_back(std::move(Text));
    }
    while (!Lines.empty() && Lines.back().empty())
        Lines.pop_back();
    for (const std::string &Line : Lines)
        Out << Line << '\n';
    for (const Present::TFootnote &Note : Table.Notes)
        Out << '\n' << RenderMarkup(std::string(1, Note.Mark), Style) << ") " << Note.Text << '\n';
    return 0;
}

// The verb as the engine takes it, or the exit code after saying what is wrong with it.
std::variant<std::string, int> Verb(const std::vector<std::string> &Words, std::ostream &Err) {
    auto Prepared = PrepareVerb(JoinWords(Words));
    if (const auto *Error = std::get_if<TVerbError>(&Prepared)) {
        Err << Program << ": " << Error->Message << '\n';
        return Error->Usage ? ExitUsage : ExitRefused;
    }
    return std::get<std::string>(std::move(Prepared));
}

} // namespace

int RunCli(const std::vector<std::string> &Args, std::ostream &Out, std::ostream &Err,
           bool Terminal) {
    CLI::App App{"Conjugates Turkish verbs.", Program};
    App.set_version_flag("--version", std::string(Program) + " " + TUBIRO_VERSION);
    App.require_subcommand(1);

    TConjugateOptions c;
    auto *Conjugate = App.add_subcommand(
        "conjugate", "Print the table of one form for ben ... onlar, as the main window shows it");
    Conjugate->add_option("verb", c.Verb, "The verb: an infinitive (gelmek) or a stem (gel)")
        ->required();
    Conjugate->add_flag("--passive", c.Passive, "Passive voice");
    Conjugate->add_flag("--negative", c.Negative, "Negation");
    Conjugate->add_flag("--abilitative", c.Abilitative, "Ability (with --negative: cannot)");
    auto *Question = Conjugate->add_flag("--question", c.Question, "Question (finite forms only)");
    auto *Tense =
        Conjugate->add_option("--tense", c.Tense, "Tense or mood: " + ChoiceList(TChoice::Tense));
    auto *Participle = Conjugate->add_option("--participle", c.Participle,
                                             "Participle: " + ChoiceList(TChoice::Participle));
    auto *VerbalNoun = Conjugate->add_flag("--verbal-noun", c.VerbalNoun, "The verbal noun -me");
    auto *Gerund =
        Conjugate->add_option("--gerund", c.Gerund, "Gerund: " + ChoiceList(TChoice::Gerund));
    auto *Modifier = Conjugate->add_option(
        "--modifier", c.Modifier, "Modifier of a finite form: " + ChoiceList(TChoice::Modifier));
    Conjugate->add_flag("--dashes", c.Dashes, "Keep the dashes between morphemes");
    Conjugate->add_flag("--no-colour", c.NoColour, "No colours even on a terminal");
    Conjugate->add_flag("--markup", c.Markup,
                        "Print the markup, each code as a tag like {T} (tense) or {P} (person)");
    AddLanguageOption(*Conjugate, c.Language,
                      "Print under each form its model sentences in this interface language, "
                      "as the window shows them");
    Tense->check(ChoiceValidator(TChoice::Tense));
    Participle->check(ChoiceValidator(TChoice::Participle));
    Gerund->check(ChoiceValidator(TChoice::Gerund));
    Modifier->check(ChoiceValidator(TChoice::Modifier));
    Tense->excludes(Participle, VerbalNoun, Gerund);
    Participle->excludes(VerbalNoun, Gerund);
    VerbalNoun->excludes(Gerund);
    for (auto *NonFinite : {Participle, VerbalNoun, Gerund}) {
        Modifier->excludes(NonFinite);
        Question->excludes(NonFinite);
    }

    TParadigmOptions p;
    auto *ParadigmCommand = AddParadigmCommand(App, p);
    TVerbsOptions v;
    auto *VerbsCommand = AddVerbsCommand(App, v);

    TAnalyseOptions a;
    auto *AnalyseCommand = AddAnalyseCommand(App, a);
    TRulesOptions r;
    auto *RulesCommand = AddRulesCommand(App, r);
    TFindOptions f;
    auto *FindCommand = AddFindCommand(App, f);
    TSheetOptions s;
    auto *SheetCommand = AddSheetCommand(App, s);
    TDrillOptions d;
    auto *DrillCommand = AddDrillCommand(App, d);
    TSayOptions y;
    auto *SayCommand = AddSayCommand(App, y);

    // Without this a mistyped command gets only "A subcommand is required".
    if (!Args.empty() && !Args[0].starts_with('-') && Args[0] != Conjugate->get_name() &&
        Args[0] != ParadigmCommand->get_name() && Args[0] != AnalyseCommand->get_name() &&
        Args[0] != VerbsCommand->get_name() && Args[0] != RulesCommand->get_name() &&
        Args[0] != FindCommand->get_name() && Args[0] != SheetCommand->get_name() &&
        Args[0] != DrillCommand->get_name() && Args[0] != SayCommand->get_name()) {
        Err << Program << ": unknown command \"" << Args[0]
            << "\"; use conjugate, paradigm, sheet, verbs, analyse, find, drill or say\nRun with "
               "--help for more information.\n";
        return ExitUsage;
    }

    std::vector<std::string> Argv{Program};
    Argv.insert(Argv.end(), Args.begin(), Args.end());
    std::vector<const char *> Pointers;
    for (const std::string &Arg : Argv)
        Pointers.push_back(Arg.c_str());
    try {
        App.parse(static_cast<int>(Pointers.size()), Pointers.data());
        if (AnalyseCommand->parsed())
            return RunAnalyse(a, std::cin, Out, Err);
        if (RulesCommand->parsed())
            return RunRules(r, std::cin, Out, Err);
        if (Conjugate->parsed()) {
            const TConjugationRequest Request = RequestFrom(c);
            const auto Prepared = Verb(c.Verb, Err);
            if (const auto *Code = std::get_if<int>(&Prepared))
                return *Code;
            return RunConjugate(c, Request, std::get<std::string>(Prepared), Out, Err, Terminal);
        }
        if (VerbsCommand->parsed())
            return RunVerbs(v, Out, Err);
        if (FindCommand->parsed())
            return RunFind(f, Out, Err);
        if (SheetCommand->parsed())
            return RunSheet(s, Out, Err);
        if (DrillCommand->parsed())
            return RunDrill(d, std::cin, Out, Err);
        if (SayCommand->parsed())
            return RunSay(y, Out, Err, Terminal);
        return RunParadigm(p, std::cin, Out, Err);
    } catch (const CLI::ParseError &e) {
        const int Code = App.exit(e, Out, Err);
        return Code == 0 ? 0 : ExitUsage;
    }
}

} // namespace Cli
