// The production drill in a terminal, with a progress file of its own.

#include "cli/app.h"
#include "cli/codepage.h"
#include "cli/drill_command.h"
#include "practice/progressstore.h"
#include "present/drillverbs.h"
#include "present/table.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace {

struct TDrillRun {
    int Code;
    std::string Out, Err;
};

TDrillRun Drill(Cli::TDrillOptions Options, const std::string &Answers) {
    std::istringstream In(Answers);
    std::ostringstream Out, Err;
    const int Code = Cli::RunDrill(Options, In, Out, Err);
    return {Code, Out.str(), Err.str()};
}

std::int64_t Today() {
    return Practice::Today();
}

class DrillCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs the tests side by side: each its own folder.
        Dir /= ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
        Options.Database = (Dir / "progress.sqlite").string();
        Options.Seed = 7;
    }
    std::filesystem::path Dir = std::filesystem::path(testing::TempDir()) / "tubiro-drill";
    Cli::TDrillOptions Options;
};

TEST_F(DrillCommand, DueItemsComeFirstAndARightAnswerPutsThemOff) {
    {
        Practice::TProgressStore Store(QString::fromStdString(Options.Database));
        ASSERT_TRUE(Store.Open().Saving);
        ASSERT_TRUE(Store.Record({{"gel", "Pres+sg1"}, false, 1, 0}, Today() - 1)); // due today
    }
    Options.Count = 1;
    const TDrillRun Run = Drill(Options, "geliyorum\n");
    EXPECT_EQ(Run.Code, 0) << Run.Err;
    EXPECT_EQ(Run.Out.rfind("gelmek \u2014 ", 0), 0u) << Run.Out;
    EXPECT_NE(Run.Out.find("\u2713 geliyorum\n"), std::string::npos) << Run.Out;
    EXPECT_NE(Run.Out.find("1 of 1 right"), std::string::npos) << Run.Out;
    Practice::TProgressStore Store(QString::fromStdString(Options.Database));
    ASSERT_TRUE(Store.Open().Saving);
    EXPECT_GT(Store.Schedule({"gel", "Pres+sg1"})->DueDay, Today());
}

TEST_F(DrillCommand, WrongAnswersAreMarkedAndEveryAnswerIsKept) {
    Options.Count = 5;
    Options.Verbs = {"gitmek", "yap"};
    const TDrillRun Run = Drill(Options, "gidiyorum\n\n"); // then the input ends
    EXPECT_EQ(Run.Code, 0) << Run.Err;
    EXPECT_NE(Run.Out.find("\u2717 "), std::string::npos) << Run.Out;
    EXPECT_NE(Run.Out.find('['), std::string::npos) << Run.Out; // the wrong morpheme
    EXPECT_NE(Run.Out.find("0 of 2 right"), std::string::npos) << Run.Out;
    Practice::TProgressStore Store(QString::fromStdString(Options.Database));
    ASSERT_TRUE(Store.Open().Saving);
    EXPECT_EQ(Store.AnswersOn(Today()), 2);
}

TEST_F(DrillCommand, NamesTheRuleABrokenAnswerBroke) {
    {
        Practice::TProgressStore Store(QString::fromStdString(Options.Database));
        ASSERT_TRUE(Store.Open().Saving);
        ASSERT_TRUE(Store.Record({{"git", "Future+sg1"}, false, 1, 0}, Today() - 1));
    }
    Options.Count = 1;
    const TDrillRun Run = Drill(Options, "gidecekim\n");
    EXPECT_NE(Run.Out.find("\u2717 gid[eceğ]im\n"), std::string::npos) << Run.Out;
    EXPECT_NE(Run.Out.find("ğ"), Run.Out.rfind("ğ")) << "the rule line names the softening";
}

TEST_F(DrillCommand, RefusesAVerbTheDictionaryLacks) {
    Options.Verbs = {"zıplatmak"};
    const TDrillRun Run = Drill(Options, "");
    EXPECT_EQ(Run.Code, Cli::ExitUsage);
    EXPECT_NE(Run.Err.find("not a verb of the dictionary"), std::string::npos);
}

// The infinitives the drill asked for, one a prompt.
std::vector<std::string> Asked(const std::string &Out) {
    std::vector<std::string> Verbs;
    std::istringstream Lines(Out);
    for (std::string Line; std::getline(Lines, Line);) {
        if (Line.rfind("> ", 0) == 0)
            Line.erase(0, 2);
        if (const auto Dash = Line.find(" \u2014 "); Dash != std::string::npos)
            Verbs.push_back(Line.substr(0, Dash));
    }
    return Verbs;
}

TEST_F(DrillCommand, AsksTheChosenVerbsATypedListWins) {
    std::set<std::string> Useful;
    for (const std::string &Stem : Present::UsefulVerbs())
        Useful.insert(Cli::AnsiToUtf8(Present::Infinitive(Stem)));
    struct TCase {
        const char *Set;
        std::vector<std::string> Typed;
        bool OnlyUseful;            // every verb asked is one of the most useful
        std::set<std::string> Only; // else, when not empty: every verb asked is one of these
    } const Cases[] = {
        {"useful", {}, true, {}},
        {"all", {}, false, {}},
        {"all", {"yazmak", "okumak"}, false, {"yazmak", "okumak"}},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Set);
        Options.VerbSet = C.Set;
        Options.Verbs = C.Typed;
        Options.Count = 20;
        // A progress file of its own: wrong answers would come back as due items.
        Options.Database = (Dir / (std::string(C.Set) + std::to_string(C.Typed.size()))).string();
        const TDrillRun Run = Drill(Options, std::string(20, '\n'));
        EXPECT_EQ(Run.Code, 0) << Run.Err;
        const std::vector<std::string> Verbs = Asked(Run.Out);
        ASSERT_EQ(Verbs.size(), 20u) << Run.Out;
        if (!C.OnlyUseful && C.Only.empty()) {
            // Twenty picks from the whole dictionary go beyond the most useful verbs.
            EXPECT_TRUE(std::any_of(Verbs.begin(), Verbs.end(),
                                    [&](const std::string &V) { return !Useful.contains(V); }));
            continue;
        }
        const std::set<std::string> &Allowed = C.OnlyUseful ? Useful : C.Only;
        for (const std::string &V : Verbs)
            EXPECT_TRUE(Allowed.contains(V)) << V;
    }
}

} // namespace
