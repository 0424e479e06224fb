#include "cli/paradigm_command.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/language.h"
#include "cli/paradigm.h"
#include "cli/sentences.h"
#include "cli/verb.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <variant>

namespace Cli {

namespace {

// The steps of the requested glosses, in walk order; nullopt after naming a gloss no step
// has.
std::optional<std::vector<TParadigmStep>> SelectedSteps(const std::vector<std::string> &Glosses,
                                                        std::ostream &Err) {
    std::vector<TParadigmStep> Steps = ParadigmSteps();
    if (Glosses.empty())
        return Steps;
    std::vector<std::string> Wanted;
    for (const std::string &Gloss : Glosses) {
        const TUtf8Decoding Decoded = Utf8ToAnsi(Gloss);
        const bool Known =
            Decoded.Ok() && std::any_of(Steps.begin(), Steps.end(), [&](const TParadigmStep &S) {
                return S.Gloss == Decoded.Ansi;
            });
        if (!Known) {
            Err << "tubiro-cli: --gloss: unknown gloss \"" << Gloss
                << "\"; the gloss column of the paradigm lists them (Past, Passive+Neg+Pres, "
                   "Dikçe_Gerund, ...)\n";
            return std::nullopt;
        }
        Wanted.push_back(Decoded.Ansi);
    }
    std::erase_if(Steps, [&](const TParadigmStep &S) {
        return std::find(Wanted.begin(), Wanted.end(), S.Gloss) == Wanted.end();
    });
    return Steps;
}

// The first tab-separated field of an input line, so that the output of "verbs" with its
// translations can be fed back.
std::string FirstField(std::string Line) {
    if (!Line.empty() && Line.back() == '\r')
        Line.pop_back();
    return Line.substr(0, Line.find('\t'));
}

class TParadigmRun {
public:
    TParadigmRun(const TParadigmOptions &Options, std::vector<TParadigmStep> Steps,
                 std::optional<Present::TLanguageData> Language, bool WithVerb, std::ostream &Out,
                 std::ostream &Err)
        : FSteps(std::move(Steps)), FLanguage(std::move(Language)),
          FWriter(Out, Options.Format == "json", WithVerb, FLanguage.has_value()), FErr(Err) {}

    // One verb as typed: prepared, checked, walked. A verb that cannot be conjugated is
    // reported and counted.
    void Verb(const std::string &Typed) {
        auto Prepared = PrepareVerb(Typed, TTyped::Verb, MaxLetters);
        if (const auto *Error = std::get_if<TVerbError>(&Prepared)) {
            FErr << "tubiro-cli: " << Error->Message << '\n';
            FRefused = true;
            return;
        }
        const std::string &Verb = std::get<std::string>(Prepared);
        if (VerbRefused(Verb, FErr) != 0) {
            FRefused = true;
            return;
        }
        if (FLanguage && FLanguage->Sentences(Verb, {}, 0).NotTranslated) {
            std::string Shown = Verb;
            std::replace(Shown.begin(), Shown.end(), '_', ' ');
            FErr << "tubiro-cli: \"" << AnsiToUtf8(Shown)
                 << "\" is not in the dictionary: its sentence column is empty\n";
        }
        WalkParadigm(Verb, FSteps, FLanguage ? &*FLanguage : nullptr,
                     [this](const TParadigmRow &Row) { FWriter.Write(Row); });
    }

    int Finish() {
        FWriter.Finish();
        return FRefused ? ExitRefused : 0;
    }

private:
    std::vector<TParadigmStep> FSteps;
    std::optional<Present::TLanguageData> FLanguage;
    TParadigmWriter FWriter;
    std::ostream &FErr;
    bool FRefused = false;
};

} // namespace

CLI::App *AddParadigmCommand(CLI::App &App, TParadigmOptions &Options) {
    auto *Command = App.add_subcommand(
        "paradigm", "Print every form of one or more verbs, one row per request and person; the "
                    "column use names the cells the table leaves out (impersonal, idiom)");
    Command
        ->add_option("verb", Options.Verbs,
                     "The verbs: infinitives or stems, a verb of several words in quotes; or - "
                     "to read one verb a line from standard input (the first tab-separated "
                     "field, so the output of verbs can be fed back)")
        ->required();
    Command->add_option("--format", Options.Format, "Output format: tsv (default) or json")
        ->check(CLI::IsMember({"tsv", "json"}));
    // One value an occurrence, so that a verb after --gloss G stays a verb.
    Command
        ->add_option("--gloss", Options.Glosses,
                     "Keep only the rows of this gloss, e.g. Passive+Past (repeatable)")
        ->allow_extra_args(false);
    AddLanguageOption(*Command, Options.Language,
                      "Add the column sentence: the model sentences of this interface "
                      "language, several joined by \" / \"");
    return Command;
}

int RunParadigm(const TParadigmOptions &Options, std::istream &In, std::ostream &Out,
                std::ostream &Err) {
    const bool FromInput = Options.Verbs.size() == 1 && Options.Verbs[0] == "-";
    const bool OneVerb = !FromInput && Options.Verbs.size() == 1;
    if (!FromInput) {
        // A wrong command line, or the one verb refused, writes nothing at all.
        for (const std::string &Typed : Options.Verbs) {
            const auto Prepared = PrepareVerb(Typed, TTyped::Verb, MaxLetters);
            const auto *Error = std::get_if<TVerbError>(&Prepared);
            if (Error && (Error->Usage || OneVerb)) {
                Err << "tubiro-cli: " << Error->Message << '\n';
                return Error->Usage ? ExitUsage : ExitRefused;
            }
            if (OneVerb)
                if (const int Refused = VerbRefused(std::get<std::string>(Prepared), Err))
                    return Refused;
        }
    }
    std::optional<std::vector<TParadigmStep>> Steps = SelectedSteps(Options.Glosses, Err);
    if (!Steps)
        return ExitUsage;
    std::optional<Present::TLanguageData> Language;
    if (!Options.Language.empty()) {
        try {
            Language = LanguageData(Options.Language);
        } catch (const std::exception &e) {
            Err << "tubiro-cli: the language data cannot be read: " << e.what() << '\n';
            return ExitRefused;
        }
    }

    TParadigmRun Run(Options, std::move(*Steps), std::move(Language), !OneVerb, Out, Err);
    if (FromInput) {
        for (std::string Line; std::getline(In, Line);)
            if (const std::string Typed = FirstField(Line);
                Typed.find_first_not_of(" \t") != std::string::npos)
                Run.Verb(Typed);
    } else {
        for (const std::string &Typed : Options.Verbs)
            Run.Verb(Typed);
    }
    return Run.Finish();
}

} // namespace Cli
