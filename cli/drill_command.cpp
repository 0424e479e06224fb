/*
 * Registers the drill subcommand and runs it: AddDrillCommand binds the parsed options into a
 * TDrillOptions, which RunDrill then reads. RunDrill loads the language data, checks each typed
 * verb against the dictionary, and opens the progress store. It queues the store's due items that
 * fit the chosen verbs and level, and after those draws new items at random. Each item prints a
 * prompt, reads one line from In, judges it morpheme by morpheme and records the result in the
 * store. A summary line closes the run.
 */
#include "cli/drill_command.h"

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/language.h"
#include "cli/texts.h"
#include "cli/verb.h"
#include "engine/text.h"
#include "practice/progressstore.h"
#include "present/drill.h"
#include "present/drillverbs.h"
#include "present/sheet.h"
#include "present/table.h"

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <chrono>
#include <istream>
#include <ostream>
#include <set>
#include <variant>

namespace Cli {

namespace {

// The parser's check only lets beginner, intermediate and advanced through, so the last branch
// covers "beginner".
Present::TDrillLevel LevelOf(const std::string &Name) {
    return Name == "advanced"       ? Present::TDrillLevel::Advanced
           : Name == "intermediate" ? Present::TDrillLevel::Intermediate
                                    : Present::TDrillLevel::Beginner;
}

// The table's form with the wrong morpheme in brackets: "gidecek[misin]".
std::string Shown(std::string Ansi) {
    // The engine joins a verb's words with '_'. They become blanks before the code page 1254 text
    // is turned into UTF-8.
    std::replace(Ansi.begin(), Ansi.end(), '_', ' ');
    return AnsiToUtf8(Ansi);
}

// Only the morpheme at index Check.Wrong gets brackets, so pieces "gid", "ecek", "misin" with
// Wrong 2 give "gidecek[misin]".
std::string Marked(const Present::TProductionCheck &Check) {
    std::string Text;
    for (std::size_t i = 0; i < Check.Morphemes.size(); ++i) {
        const std::string Piece = Shown(Check.Morphemes[i].Text);
        Text += i == Check.Wrong ? "[" + Piece + "]" : Piece;
    }
    return Text;
}

// Same joining as Marked but without brackets, for an answer judged right.
std::string Plain(const Present::TProductionCheck &Check) {
    std::string Text;
    for (const Present::TMorpheme &M : Check.Morphemes)
        Text += Shown(M.Text);
    return Text;
}

} // namespace

// The checks below guarantee RunDrill a Level of three names, a VerbSet of two, and a Count and
// Goal within 1..1000.
CLI::App *AddDrillCommand(CLI::App &App, TDrillOptions &Options) {
    auto *Command = App.add_subcommand(
        "drill", "Practise: type the form asked for; answers are judged morpheme by morpheme "
                 "and scheduled for review (spaced repetition) in your progress file");
    Command->add_option("--level", Options.Level, "beginner (default), intermediate or advanced")
        ->check(CLI::IsMember({"beginner", "intermediate", "advanced"}));
    Command->add_flag("--common", Options.Common, "Common forms only");
    Command->add_option("--verb", Options.Verbs,
                        "A dictionary verb to practise (repeatable); wins over --verbs");
    Command
        ->add_option("--verbs", Options.VerbSet,
                     "Without --verb: useful (the 300 most useful verbs, default) or all")
        ->check(CLI::IsMember({"useful", "all"}));
    Command->add_option("--count", Options.Count, "How many forms to ask (default 10)")
        ->check(CLI::Range(1, 1000));
    Command->add_option("--database", Options.Database,
                        "The progress file (default: the one the window uses)");
    AddLanguageOption(*Command, Options.Language, "The texts in this interface language");
    Command->add_option("--goal", Options.Goal, "Answers a day that keep a streak (default 20)")
        ->check(CLI::Range(1, 1000));
    Command->add_option("--seed", Options.Seed, "Seed of the choice of new forms");
    return Command;
}

int RunDrill(const TDrillOptions &Options, std::istream &In, std::ostream &Out, std::ostream &Err) {
    Present::TLanguageData Language;
    try {
        // The Turkish interface has no language data of its own; every dictionary holds the
        // same verbs.
        Language =
            LanguageData(Options.Language.empty() || Options.Language == "tr" ? std::string("en")
                                                                              : Options.Language);
    } catch (const std::exception &e) {
        // Unreadable data stops the run before the store is opened or anything is asked.
        Err << "tubiro-cli: the language data cannot be read: " << e.what() << '\n';
        return ExitRefused;
    }
    const Present::TVerbUses &Uses = Present::TVerbUses::BuiltIn();
    const TLookupDictionary &Stems = Language.LookupStems();
    const std::vector<std::string> All = Language.Verbs();
    std::vector<std::string> Verbs;
    // Each typed verb must end up as a dictionary stem. A PrepareVerb refusal leaves the stem
    // empty, and a trailing infinitive ending is cut by three characters, so "gelmek" becomes
    // "gel". The first verb that is not in the dictionary ends the run with ExitUsage.
    for (const std::string &Typed : Options.Verbs) {
        auto Prepared = PrepareVerb(Typed, TTyped::Verb, MaxLetters);
        const std::string *Verb = std::get_if<std::string>(&Prepared);
        std::string Stem = Verb ? Present::NormaliseVerb(*Verb) : std::string();
        if (Text::EndsInInfinitive(Stem))
            Stem.resize(Stem.size() - 3);
        if (Stem.empty() || std::find(All.begin(), All.end(), Stem) == All.end()) {
            Err << "tubiro-cli: drill: \"" << Typed
                << "\" is not a verb of the dictionary; `tubiro-cli verbs` lists them\n";
            return ExitUsage;
        }
        Verbs.push_back(Stem);
    }
    // Typed verbs win, then --verbs all picks every dictionary verb, and any other VerbSet picks
    // the useful list.
    const std::vector<std::string> &Chosen = !Verbs.empty()             ? Verbs
                                             : Options.VerbSet == "all" ? All
                                                                        : Present::UsefulVerbs();
    const Present::TDrillLevel Level = LevelOf(Options.Level);

    // This runs before the store is built, so DefaultPath below sees the application name Tubiro
    // when it was unset or tubiro-cli.
    if (QCoreApplication::applicationName().isEmpty() ||
        QCoreApplication::applicationName() == QStringLiteral("tubiro-cli"))
        QCoreApplication::setApplicationName(QStringLiteral("Tubiro"));
    Practice::TProgressStore Store(Options.Database.empty()
                                       ? Practice::TProgressStore::DefaultPath()
                                       : QString::fromStdString(Options.Database));
    // A message from Open is reported but does not stop the drill.
    if (const auto Opened = Store.Open(); !Opened.Message.isEmpty())
        Err << "tubiro-cli: " << Opened.Message.toStdString() << '\n';

    // The interface texts use the requested language's own index, so tr gives index 1 here even
    // though the language data above was taken from en.
    const std::uint8_t Index = InterfaceIndex(Options.Language);
    const auto Text = [Index](std::string_view Key) {
        return AnsiToUtf8(WindowText(std::string(Key), Index));
    };
    const Present::TSheetTexts Texts = Present::SheetTexts(Text);
    const std::int64_t Today = Practice::Today();
    // A nonzero seed repeats the same choice of new items; 0 seeds from the steady clock.
    std::mt19937 Random(
        Options.Seed
            ? Options.Seed
            : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));

    // Due items of the chosen verbs and level first, then new ones.
    std::vector<Present::TDrillItem> Due;
    // At most 1000 due items are fetched. An item is skipped when its UTF-8 stem has no code page
    // 1254 form or when ChosenDrillItem finds it outside the verbs, level or common filter.
    for (const Practice::TItem &Item : Store.Due(Today, 1000)) {
        const TUtf8Decoding Stem = Utf8ToAnsi(Item.Key.Verb);
        if (const auto Drill = Stem.Ok() ? Present::ChosenDrillItem(Stem.Ansi, Item.Key.Features,
                                                                    Level, Options.Common, Chosen)
                                         : std::nullopt)
            Due.push_back(*Drill);
    }

    int Asked = 0, Right = 0;
    bool WriteFailed = false;
    std::string Answer;
    // Asked is only incremented after an answer has been read. When no new item can be drawn, or
    // In ends after the prompt, the loop breaks and the summary counts only answered items.
    for (; Asked < Options.Count; ++Asked) {
        std::optional<Present::TDrillItem> Item;
        if (static_cast<std::size_t>(Asked) < Due.size())
            Item = Due[Asked];
        else
            Item = Present::NewDrillItem(Chosen, Level, Options.Common, Uses, Random);
        if (!Item)
            break;
        Out << AnsiToUtf8(Present::Infinitive(Item->Stem)) << " \u2014 "
            << Present::FeaturesInWords(Item->Request, Item->Person, Texts) << "\n> " << std::flush;
        if (!std::getline(In, Answer))
            break;
        // An answer that is malformed or holds a character outside the code page is judged as an
        // empty string, so it counts as wrong instead of ending the drill.
        const TUtf8Decoding Typed = Utf8ToAnsi(Answer);
        const Present::TProductionCheck Check =
            Present::CheckProduction(*Item, Typed.Ok() ? Typed.Ansi : std::string(), Stems, Uses);
        if (Check.Right) {
            ++Right;
            Out << "\u2713 " << Plain(Check) << '\n';
        } else {
            Out << "\u2717 " << Marked(Check) << '\n';
            // A rule line appears only when the rule has a text key and that key's text is
            // non-empty.
            if (const char *Key = Present::DrillRuleKey(Check.Rule))
                if (const std::string Rule = Text(Key); !Rule.empty())
                    Out << "  " << Rule << '\n';
        }
        // The key stores the stem as UTF-8, the form that Store.Due yields and that the conversion
        // at the top of the loop turns back into code page 1254.
        const Practice::TAnswer Recorded{{AnsiToUtf8(Item->Stem), Present::DrillFeatures(*Item)},
                                         Check.Right,
                                         Practice::GradeOf(Check.Right, true),
                                         std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count()};
        // Only the first failed save is reported. The drill goes on and later failures stay
        // silent.
        if (!Store.Record(Recorded, Today) && !WriteFailed) {
            WriteFailed = true;
            Err << "tubiro-cli: the answer could not be saved: " << Store.Error().toStdString()
                << '\n';
        }
    }
    Out << Right << " of " << Asked << " right; due today: " << Store.DueCount(Today)
        << "; streak: " << Practice::Streak(Store.GoalDays(Options.Goal), Today) << " days\n";
    // The result is 0 even when saving failed or input ended early.
    return 0;
}

} // namespace Cli
