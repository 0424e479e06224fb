#include "cli/rules_command.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "engine/turkish.h"
#include "util/pattern.h"
#include "util/sentences.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace Cli {

namespace {

// A query that cannot be answered; the message goes on the answer's "error" line.
struct TQueryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::string> SplitFields(const std::string &Line) {
    std::vector<std::string> Fields;
    std::size_t Start = 0;
    while (true) {
        const std::size_t Tab = Line.find('\t', Start);
        Fields.push_back(Line.substr(Start, Tab - Start));
        if (Tab == std::string::npos)
            return Fields;
        Start = Tab + 1;
    }
}

std::string ToAnsi(std::string_view Utf8) {
    const TUtf8Decoding Decoded = Utf8ToAnsi(Utf8);
    if (Decoded.Malformed)
        throw TQueryError("the text is not UTF-8");
    if (Decoded.Unmapped)
        throw TQueryError("\"" + CodePointToUtf8(*Decoded.Unmapped) +
                          "\" is not in code page 1254");
    return Decoded.Ansi;
}

// The rule data of a UTF-8 dictionary text, read as the program holds it: code page 1254
// with CR LF line breaks.
Util::RuleData RulesOfText(std::string_view Utf8) {
    std::string Text;
    for (char c : Utf8) {
        if (c == '\n' && !Text.ends_with('\r'))
            Text += '\r';
        Text += c;
    }
    return Util::ReadRuleData(ToAnsi(Text));
}

Util::RuleData ReadRules(std::istream &In, std::size_t Lines) {
    std::string Text;
    std::string Line;
    for (std::size_t k = 0; k < Lines; ++k) {
        if (!std::getline(In, Line))
            throw TQueryError("the text ends before its " + std::to_string(Lines) + " lines");
        Text += Line + '\n';
    }
    return RulesOfText(Text);
}

// Every request of the engine's walk by its gloss, so that a query names a form as the
// paradigm prints it; a gerund that takes tenses also on the tenses the walk leaves out
// (the window shows -(y)ken on the optative).
std::map<std::string, TConjugationRequest> RequestsByGloss() {
    std::map<std::string, TConjugationRequest> Requests;
    TTurkish::ForEachForm([&](const TConjugationRequest &Request, std::uint8_t) {
        TConjugationRequest Form = Request;
        const bool AllTenses = Form.Category == 3 && TTurkish::GerundTakesTenses(Form.GerundKind);
        for (Form.Tense = AllTenses ? 0 : Request.Tense;
             Form.Tense <= (AllTenses ? 11 : Request.Tense); ++Form.Tense)
            Requests.emplace(AnsiToUtf8(TTurkish::Gloss(Form)), Form);
    });
    return Requests;
}

std::size_t Number(const std::string &Text, std::size_t Largest) {
    if (Text.empty() || Text.size() > 9 || Text.find_first_not_of("0123456789") != Text.npos ||
        std::stoul(Text) > Largest)
        throw TQueryError("\"" + Text + "\" is no number from 0 to " + std::to_string(Largest));
    return std::stoul(Text);
}

class TRulesSession {
public:
    explicit TRulesSession(Util::RuleData Data) { Use(std::move(Data)); }

    // The answer's fields.
    std::vector<std::string> Answer(const std::vector<std::string> &Query, std::istream &In) {
        const std::string &Name = Query[0];
        if (Name == "load") {
            Expect(Query, 2);
            Use(ReadRules(In, Number(Query[1], 100'000'000)));
            return {};
        }
        if (Name == "themes")
            return Expect(Query, 1), Shown(FData.Themes);
        if (Name == "value")
            return Expect(Query, 2), Shown({Util::RuleValue(FData.Rules, ToAnsi(Query[1]))});
        if (Name == "substitutes")
            return Expect(Query, 1), Shown(FData.Substitutes);
        if (Name == "rule")
            return Expect(Query, 3), Shown({Util::ApplyRule(ToAnsi(Query[1]), ToAnsi(Query[2]))});
        if (Name == "replace") {
            if (Query.size() < 4 || Query.size() % 2 != 0)
                throw TQueryError("\"replace\" takes a text and pairs of words");
            std::string Text = ToAnsi(Query[1]);
            for (std::size_t k = 2; k < Query.size(); k += 2)
                Util::ReplaceWord(Text, ToAnsi(Query[k]), ToAnsi(Query[k + 1]), true);
            return Shown({Text});
        }
        if (Name == "expand")
            return Expect(Query, 2), Shown(Util::ExpandWord(ToAnsi(Query[1]), FData));
        if (Name == "entry")
            return Expect(Query, 2), Shown(Util::ExpandEntry(ToAnsi(Query[1]), FData));
        if (Name == "example")
            return Expect(Query, 5), Example(Query);
        throw TQueryError("unknown query \"" + Name + "\"");
    }

private:
    void Use(Util::RuleData Data) {
        FData = std::move(Data);
        FProbe = FData;
    }

    static void Expect(const std::vector<std::string> &Query, std::size_t Fields) {
        if (Query.size() != Fields)
            throw TQueryError("\"" + Query[0] + "\" takes " + std::to_string(Fields - 1) +
                              (Fields == 2 ? " field" : " fields") + " after its name");
    }

    static std::vector<std::string> Shown(const std::vector<std::string> &Ansi) {
        std::vector<std::string> Utf8;
        for (const std::string &Text : Ansi)
            Utf8.push_back(AnsiToUtf8(Text));
        return Utf8;
    }

    // The sentences the program builds for a verb whose dictionary value is the entry.
    std::vector<std::string> Example(const std::vector<std::string> &Query) {
        static const std::map<std::string, TConjugationRequest> Requests = RequestsByGloss();
        const auto Request = Requests.find(Query[1]);
        if (Request == Requests.end())
            throw TQueryError("\"" + Query[1] + "\" is no gloss of the engine");
        const auto Person = static_cast<std::uint8_t>(Number(Query[2], 6));
        const std::string Entry = ToAnsi(Query[3]);
        if (Entry.find_first_of(" \t\r\n") != std::string::npos)
            throw TQueryError("an entry holds no blank");
        // The probe is the rule data with a dictionary of one verb "x".
        FProbe.Dictionary = "\r\nx=" + Entry + "\r\n";
        return Shown({Util::BuildExamples(ToAnsi(Query[4]), "x", Request->second, Person, FProbe)
                          .Sentences});
    }

    Util::RuleData FData;
    Util::RuleData FProbe;
};

} // namespace

CLI::App *AddRulesCommand(CLI::App &App, TRulesOptions &Options) {
    auto *Command = App.add_subcommand(
        "rules", "Answer queries on a dictionary's rules, one a line of standard input "
                 "(for the tools that write the language data)");
    Command->add_option("dictionary", Options.Dictionary,
                        "A UTF-8 dictionary file; without it, the first query loads one");
    return Command;
}

int RunRules(const TRulesOptions &Options, std::istream &In, std::ostream &Out, std::ostream &Err) {
    Util::RuleData Data;
    if (!Options.Dictionary.empty()) {
        std::ifstream File(Options.Dictionary, std::ios::binary);
        std::stringstream Text;
        Text << File.rdbuf();
        try {
            if (!File.is_open())
                throw TQueryError("cannot be read");
            Data = RulesOfText(Text.str());
        } catch (const TQueryError &e) {
            Err << "tubiro-cli: " << Options.Dictionary << ": " << e.what() << '\n';
            return ExitUsage;
        }
    }
    TRulesSession Session(std::move(Data));
    for (std::string Line; std::getline(In, Line);) {
        if (Line.ends_with('\r'))
            Line.pop_back();
        try {
            std::string Answer = "ok";
            for (const std::string &Field : Session.Answer(SplitFields(Line), In))
                Answer += '\t' + Field;
            Out << Answer << '\n';
        } catch (const TQueryError &e) {
            Out << "error\t" << e.what() << '\n';
        }
        Out.flush();
    }
    return 0;
}

} // namespace Cli
