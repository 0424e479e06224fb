#include "cli/analyse_command.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/texts.h"
#include "cli/verb.h"
#include "engine/turkish.h"
#include "present/analysis.h"
#include "present/languagedata.h"
#include "present/table.h"
#include "present/verbuse.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <variant>

namespace Cli {

namespace {

// One output row; every field UTF-8, all but the input empty for a form without a hit.
struct TAnalyseRow {
    std::string Input, Stem, Infinitive, Gloss, Person, Match, Form, Note;
};

const char *MatchName(Present::TMatch Match) {
    switch (Match) {
    case Present::TMatch::Exact:
        return "exact";
    case Present::TMatch::Variant:
        return "variant";
    case Present::TMatch::Spelling:
        return "spelling";
    case Present::TMatch::UnknownVerb:
        return "unknown-verb";
    }
    return "";
}

std::string Shown(std::string Ansi) {
    std::replace(Ansi.begin(), Ansi.end(), '_', ' ');
    return AnsiToUtf8(Ansi);
}

// A tab or line break inside a field would split the TSV row.
std::string OneField(std::string Text) {
    std::replace_if(
        Text.begin(), Text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return Text;
}

// The English text of a reading's note; empty without a note.
std::string Note(const Present::TReading &Reading) {
    return Reading.Note.empty()
               ? std::string()
               : Present::NoteText(AnsiToUtf8(WindowText(Reading.Note)), Reading.Form);
}

class TAnalyseWriter {
public:
    TAnalyseWriter(std::ostream &Out, bool Json) : FOut(Out), FJson(Json) {
        if (!FJson)
            FOut << "input\tstem\tinfinitive\tgloss\tperson\tmatch\tform\tnote\n";
    }

    void Finish() {
        if (FJson)
            FOut << (FEmpty ? "[\n]\n" : "\n]\n");
    }

    void Write(const TAnalyseRow &Row) {
        if (FJson) {
            // ordered_json keeps the fields in the order of the TSV header.
            nlohmann::ordered_json Object;
            Object["input"] = Printable(Row.Input);
            Object["stem"] = Row.Stem;
            Object["infinitive"] = Row.Infinitive;
            Object["gloss"] = Row.Gloss;
            Object["person"] = Row.Person;
            Object["match"] = Row.Match;
            Object["form"] = Row.Form;
            Object["note"] = Row.Note;
            FOut << FSeparator
                 << Object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            FSeparator = ",\n";
            FEmpty = false;
        } else {
            FOut << OneField(Printable(Row.Input)) << '\t' << OneField(Row.Stem) << '\t'
                 << OneField(Row.Infinitive) << '\t' << Row.Gloss << '\t' << Row.Person << '\t'
                 << Row.Match << '\t' << OneField(Row.Form) << '\t' << OneField(Row.Note) << '\n';
        }
    }

private:
    std::ostream &FOut;
    bool FJson;
    const char *FSeparator = "[\n";
    bool FEmpty = true;
};

// The readings of one typed form, each as a row. A form the tool refuses (not UTF-8, a control
// character, a character no Turkish verb has, too long) finds nothing; Err says why.
std::vector<TAnalyseRow> Analyse(const std::string &Typed, const TLookupDictionary &Dictionary,
                                 std::ostream &Err) {
    const auto Prepared = PrepareVerb(Typed, TTyped::Form, MaxLetters);
    if (const auto *Error = std::get_if<TVerbError>(&Prepared)) {
        if (Error->Usage) // an empty line: nothing to say
            return {};
        Err << "tubiro-cli: \"" << Printable(Typed) << "\": " << Error->Message
            << "; nothing to look up\n";
        return {};
    }
    std::vector<TAnalyseRow> Rows;
    for (const Present::TReading &Reading : Present::AnalyseForm(
             std::get<std::string>(Prepared), Dictionary, Present::TVerbUses::BuiltIn())) {
        const TLookupHit &Hit = Reading.Hit;
        const bool Personal = TTurkish::TakesPersons(Hit.Request);
        Rows.push_back({Typed, Shown(Hit.Stem), Shown(Present::Infinitive(Hit.Stem)),
                        AnsiToUtf8(TTurkish::Gloss(Hit.Request)),
                        Personal ? TTurkish::PersonGloss(Hit.Person) : std::string(),
                        MatchName(Reading.Match), Shown(Reading.Form), Note(Reading)});
    }
    return Rows;
}

std::string JoinWords(const std::vector<std::string> &Words) {
    std::string Joined;
    for (const std::string &Word : Words)
        Joined += (Joined.empty() ? "" : " ") + Word;
    return Joined;
}

} // namespace

CLI::App *AddAnalyseCommand(CLI::App &App, TAnalyseOptions &Options) {
    auto *Command = App.add_subcommand(
        "analyse", "Find the verb and the form behind an inflected form (reverse lookup)");
    Command
        ->add_option("form", Options.Form,
                     "The inflected form (gelemiyorduk, \"yapıyor musun?\"), or - to read "
                     "one form per line from standard input")
        ->required();
    Command->add_option("--format", Options.Format, "Output format: tsv (default) or json")
        ->check(CLI::IsMember({"tsv", "json"}));
    return Command;
}

int RunAnalyse(const TAnalyseOptions &Options, std::istream &In, std::ostream &Out,
               std::ostream &Err) {
    TLookupDictionary Dictionary;
    try {
        // The window's lookup dictionary with the English interface.
        Dictionary = TLookupDictionary(Present::TLanguageData::BuiltIn(0).LookupDictionary());
    } catch (const std::exception &e) {
        Err << "tubiro-cli: the built-in dictionary cannot be read: " << e.what() << '\n';
        return ExitRefused;
    }
    const bool FromInput = Options.Form.size() == 1 && Options.Form[0] == "-";
    TAnalyseWriter Writer(Out, Options.Format == "json");
    if (!FromInput) {
        for (const TAnalyseRow &Row : Analyse(JoinWords(Options.Form), Dictionary, Err))
            Writer.Write(Row);
        Writer.Finish();
        return 0;
    }
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        const std::vector<TAnalyseRow> Rows = Analyse(Line, Dictionary, Err);
        if (Rows.empty())
            Writer.Write({Line, {}, {}, {}, {}, {}, {}, {}});
        for (const TAnalyseRow &Row : Rows)
            Writer.Write(Row);
    }
    Writer.Finish();
    return 0;
}

} // namespace Cli
