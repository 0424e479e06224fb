#include "run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

std::string FirstLine(const std::string &Text) {
    return Text.substr(0, Text.find('\n'));
}

TEST(Find, ListsTheVerbsOfATranslationBestFirst) {
    const struct {
        std::vector<std::string> Args;
        const char *First;
    } Cases[] = {
        {{"find", "to come"}, "gelmek\tto come"},
        {{"find", "to", "come"}, "gelmek\tto come"}, // the words make one text
        {{"find", "kommen", "--language", "de"}, "gelmek\tkommen"},
        {{"find", "hurry"}, "acele etmek\tto hurry / to rush"},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.First);
        const TRun r = RunTool(c.Args);
        ASSERT_EQ(r.Code, 0) << r.Err;
        EXPECT_EQ(FirstLine(r.Out), c.First);
        std::istringstream Lines(r.Out);
        for (std::string Line; std::getline(Lines, Line);)
            EXPECT_EQ(std::count(Line.begin(), Line.end(), '\t'), 1) << Line;
    }
}

TEST(Find, NothingFoundIsNoError) {
    const TRun r = RunTool({"find", "xyzzy"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "tubiro-cli: no verb translates \"xyzzy\"\n");
}

TEST(Find, BadTextOrLanguageIsAUsageError) {
    const std::vector<std::string> Cases[] = {
        {"find"},
        {"find", "  "},
        {"find", "\xFF"},
        {"find", "come", "--language", "tr"}, // Turkish has no translations
        {"find", "come", "--language", "xx"},
    };
    for (const auto &Args : Cases) {
        SCOPED_TRACE(Args.size() > 1 ? Args[1] : "no text");
        const TRun r = RunTool(Args);
        EXPECT_EQ(r.Code, 2);
        EXPECT_EQ(r.Out, "");
        EXPECT_FALSE(r.Err.empty());
    }
}

} // namespace
