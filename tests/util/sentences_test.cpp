/*
 * Tests the code that turns rule data into verb forms and example sentences. ReadRuleData parses a
 * rule file into a RuleData holding theme words, rule lines, substitution lines, the irregular
 * section and the dictionary. ExpandWord and ExpandEntry derive one form per theme word from that
 * data. BuildExamples looks a verb up in the dictionary, expands each entry, puts its forms in
 * place of the template's default words, and then applies the substitution lines whose conditions
 * match the request's features. Some tests fill RuleData by hand, and a few of those call
 * IndexRuleData before use.
 */
#include "util/sentences.h"

#include <gtest/gtest.h>

namespace {

using Forms = std::vector<std::string>;

// Each rule holds ':'-separated alternatives; the first one produces the doubling seen for "stop".
// Rules tagged <x> apply to words carrying that tag. The default_ words are the words a template
// uses for each theme. The comment after "bak=look_after" is stripped but leaves its blank.
Util::RuleData EnglishRules() {
    return Util::ReadRuleData("; English rules for the tests\r\n"
                              "[Rules]\r\n"
                              "theme=inf past ing\r\n"
                              "past=*{~aeiouy}{aeiouy}{bdfglmnprst}+$ed:*e+d:*+ed\r\n"
                              "ing=*{~aeiouy}{aeiouy}{bdfglmnprst}+$ing:*-e+ing:*+ing\r\n"
                              "past<x>=*+xed\r\n"
                              "ing<x>=<past>*+s\r\n"
                              "default_inf=write\r\n"
                              "default_past=wrote\r\n"
                              "default_ing=writing\r\n"
                              "[Substitute]\r\n"
                              "{sg3}\"came\" \"arrived\"\r\n"
                              "[Irregular]\r\n"
                              "come came\r\n"
                              "write wrote\r\n"
                              "[Dictionary]\r\n"
                              "gel=come\r\n"
                              "yaz=write\r\n"
                              "bekle=wait,expect\r\n"
                              "bak=look_after ; a comment\r\n");
}

TEST(ReadRuleData, SectionsAndThemes) {
    const Util::RuleData data = EnglishRules();
    // Themes come from the theme= line split at single blanks.
    EXPECT_EQ(data.Themes, (Forms{"inf", "past", "ing"}));
    // All eight [Rules] lines are kept, including theme= and default_ lines.
    EXPECT_EQ(data.Rules.size(), 8u);
    EXPECT_EQ(data.Substitutes, Forms{"{sg3}\"came\" \"arrived\""});
    // Irregulars ends at the [Dictionary] header and gains no extra CR LF. Dictionary is the last
    // section, so it gains one, as GetSection does.
    EXPECT_EQ(data.Irregulars, "\r\ncome came\r\nwrite wrote\r\n");
    EXPECT_EQ(data.Dictionary,
              "\r\ngel=come\r\nyaz=write\r\nbekle=wait,expect\r\nbak=look_after \r\n\r\n");
    // Rule names are matched ignoring case, and a missing name gives "".
    EXPECT_EQ(Util::RuleValue(data.Rules, "DEFAULT_PAST"), "wrote") << "names ignore case";
    EXPECT_EQ(Util::RuleValue(data.Rules, "missing"), "");
}

// Each single blank splits, so two blanks leave an empty word between them. A trailing blank adds
// no word, and empty text gives none.
TEST(SplitThemes, SingleBlanks) {
    EXPECT_EQ(Util::SplitThemes("a b"), (Forms{"a", "b"}));
    EXPECT_EQ(Util::SplitThemes("a  b"), (Forms{"a", "", "b"}));
    EXPECT_EQ(Util::SplitThemes("a "), Forms{"a"});
    EXPECT_EQ(Util::SplitThemes(""), Forms{});
}

// The first form is the word with its tag removed. For "come", the irregular line supplies "came"
// and the ing rule still derives "coming" by dropping the e. For "go<x>", past<x> gives "goxed"
// and ing<x> applies "*+s" to that past form, giving "goxeds".
TEST(ExpandWord, FormsPerThemeWord) {
    const Util::RuleData data = EnglishRules();
    const struct {
        const char *description;
        const char *word;
        Forms expected;
    } cases[] = {
        {"regular", "walk", {"walk", "walked", "walking"}},
        {"doubling", "stop", {"stop", "stopped", "stopping"}},
        {"irregular line first, rules for the rest", "come", {"come", "came", "coming"}},
        {"a tag selects its rules; <past> works on the past form",
         "go<x>",
         {"go", "goxed", "goxeds"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Util::ExpandWord(c.word, data), c.expected);
    }
    // Without theme words nothing is derived, not even the word itself.
    EXPECT_EQ(Util::ExpandWord("walk", Util::RuleData{}), Forms{}) << "no theme words";
}

// Forms are derived in theme order, so a rule refers only to forms made before it.
TEST(ExpandWord, ReferenceToALaterDerivedFormSeesItEmpty) {
    Util::RuleData data;
    data.Themes = {"base", "a", "b"};
    data.Rules = {"a=<b>*+x", "b=<base>*+y"};
    // a refers to b, which is derived after it: a's rule works on the empty text.
    EXPECT_EQ(Util::ExpandWord("go", data), (Forms{"go", "x", "goy"}));
}

// The rule changes the first '_'-separated word that holds no brackets; the other words stay.
// "give_(a)_hand" becomes "giveed_(a)_hand". A leading brace group goes from every form:
// "{a}{b}walk" keeps only "{b}". DisplayForm turns '_' into blanks and drops braces but keeps
// parentheses.
TEST(ExpandEntry, PrefixAndSuffixStay) {
    Util::RuleData data;
    data.Themes = {"base", "past"};
    data.Rules = {"past=*+ed"};
    const struct {
        const char *entry;
        Forms expected;
    } cases[] = {
        {"look_after", {"look_after", "looked_after"}},
        {"(be)_able", {"(be)_able", "(be)_ableed"}},
        {"{a}{b}walk", {"{b}walk", "{b}walked"}},
        {"__walk", {"__walk", "__walked"}},
        {"a(n)_{x}_walk_on", {"a(n)_{x}_walk_on", "a(n)_{x}_walked_on"}},
        {"give_(a)_hand", {"give_(a)_hand", "giveed_(a)_hand"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(Util::ExpandEntry(c.entry, data), c.expected);
    }
    EXPECT_EQ(Util::DisplayForm("looked_after"), "looked after");
    EXPECT_EQ(Util::DisplayForm("{to}_be_(x)"), "to be (x)");
}

// Only whole words written in lower case match. A capital at the start of a match puts a capital
// on the replacement, including letters above 0x7F such as ö to Ö. Word characters are letters,
// '_' and bytes above 0x7F, but not digits. When the replacement holds the old word, matches pass
// through "read", so a "read" already in the text is replaced as well.
TEST(ReplaceWord, WholeWords) {
    const struct {
        const char *description;
        const char *text;
        const char *old;
        const char *replacement;
        bool all;
        const char *expected;
    } cases[] = {
        {"the capital stays, rewrite is untouched", "Write it, rewrite it", "write", "read", true,
         "Read it, rewrite it"},
        {"old inside new goes through read", "I write", "write", "rewrite", true, "I rewrite"},
        {"read already in the text becomes new as well", "I read and write", "write", "rewrite",
         true, "I rewrite and rewrite"},
        {"only the first without all", "write, write", "write", "draw", false, "draw, write"},
        {"every one with all", "write, write", "write", "draw", true, "draw, draw"},
        {"_ and letters above 0x7F are word characters", "a_write write\xE9 write", "write", "x",
         true, "a_write write\xE9 x"},
        {"digits are not", "1write", "write", "x", true, "1x"},
        {"old must be written in lower case", "Write", "Write", "x", true, "Write"},
        {"an empty old changes nothing", "a b", "", "x", true, "a b"},
        {"old equal to new", "a b", "c", "c", true, "a b"},
        {"a inside an, a inside read", "a cat, A dog", "a", "an", true, "an cat, An dog"},
        {"new holding read", "I write", "write", "reread", true, "I reread"},
        {"new repeating old", "a b", "a", "a a", true, "a a b"},
        {"a capital on a letter above 0x7F", "Schreibst du?", "schreibst",
         "\xF6"
         "ffnest",
         true,
         "\xD6"
         "ffnest du?"},
        {"the capital of e acute", "Write!", "write",
         "\xE9"
         "cris",
         true,
         "\xC9"
         "cris!"},
        {"no capital without one", "du schreibst", "schreibst",
         "\xF6"
         "ffnest",
         true,
         "du \xF6"
         "ffnest"},
        // The search goes on after what it inserted, which holds old in other letters.
        {"new holding old with a capital", "I write, write", "write", "x-Write", true,
         "I x-Write, x-Write"},
        {"new holding old after a blank", "I am, Am I?", "am", "x Am", true, "I x Am, X Am I?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        // ReplaceWord edits in place, so it works on a copy.
        std::string text = c.text;
        Util::ReplaceWord(text, c.old, c.replacement, c.all);
        EXPECT_EQ(text, c.expected);
    }
}

// Each leading {group} must be among the features, and {~group} must not be. Tense groups compare
// ignoring case but as whole groups, so {past} does not match {PastIndef}. A line with no groups
// always holds.
TEST(ConditionHolds, GroupsAgainstFeatures) {
    const struct {
        const char *line;
        const char *features;
        bool expected;
    } cases[] = {
        {"{sg3}{~passive}\"a\" \"b\"", "{Pres}{sg3}", true},
        {"{sg3}{~passive}\"a\" \"b\"", "{Pres}{sg3}{passive}", false},
        {"{~passive}{sg3}", "{Pres}{sg3}", true},
        {"{sg2}", "{Pres}{sg3}", false},
        {"\"a\" \"b\"", "{Pres}{sg3}", true},
        // Tense conditions match whichever way their letters are written.
        {"{pres}", "{Pres}{sg3}", true},
        {"{Pres}", "{Pres}{sg3}", true},
        {"{PRES}{sg3}", "{Pres}{sg3}", true},
        {"{~pres}", "{Pres}{sg1}", false},
        {"{~past}", "{Pres}{sg1}", true},
        {"{past}", "{PastIndef}{sg1}", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.line) + " with " + c.features);
        EXPECT_EQ(Util::ConditionHolds(c.line, c.features), c.expected);
    }
}

// Tense 4 gives {Pres}. Person 0 gives an empty {}, and {passive} is appended only when Passive is
// set.
TEST(Features, TenseThenPersonThenPassive) {
    TConjugationRequest request;
    request.Tense = 4;
    EXPECT_EQ(Util::Features(request, 3), "{Pres}{sg3}");
    request.Passive = 1;
    EXPECT_EQ(Util::Features(request, 0), "{Pres}{}{passive}");
}

// The verb is looked up after its "mek" ending and its blanks are removed, so "bek le mek" finds
// "bekle". The template's "wrote" is the default_past word, so it takes each entry's past form.
// Entries of one value give sentences joined by '|'. A verb missing from the dictionary leaves the
// template with trailing marker bytes and an empty Value. The "{pres}{sg1}" line turns "I" into
// "We", keeping the capital.
TEST(BuildExamples, ModelSentences) {
    Util::RuleData data;
    data.Rules = {"theme=inf past", "default_inf=write", "default_past=wrote"};
    data.Themes = {"inf", "past"};
    data.Irregulars = "\r\ncome came\r\n";
    data.Dictionary = "\r\ngel=come\r\nbekle=wait,expect\r\n";
    data.Substitutes = {"{sg3}\"came\" \"arrived\"", "{pres}{sg1}\"i\" \"we\""};
    TConjugationRequest past;
    past.Tense = 1;
    TConjugationRequest present;
    present.Tense = 4;
    const struct {
        const char *description;
        const char *templateText;
        const char *verb;
        TConjugationRequest request;
        std::uint8_t person;
        const char *sentences;
        const char *value;
    } cases[] = {
        {"irregular past", "I wrote", "gelmek", past, 1, "I came", "come"},
        {"a {sg3} substitution for person 3", "I wrote", "gelmek", past, 3, "I arrived", "come"},
        {"a tense condition written in lower case", "I wrote", "gel", present, 1, "We came",
         "come"},
        {"two entries give two sentences", "I wrote", "bek le mek", past, 1, "I waited|I expected",
         "wait,expect"},
        {"a verb missing from the dictionary", "I wrote", "gitmek", past, 1, "I wrote\x0E   \x01 ",
         ""},
    };
    // This is added after the cases are built but before any of them run. "wait" and "expect" need
    // it for their past forms, while "come" takes "came" from the irregular line.
    data.Rules.push_back("past=*+ed");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        const Util::Examples examples =
            Util::BuildExamples(c.templateText, c.verb, c.request, c.person, data);
        EXPECT_EQ(examples.Sentences, c.sentences);
        EXPECT_EQ(examples.Value, c.value);
    }
}

TEST(BuildExamples, NewWordsHoldingTheDefaultWordAreNotReplacedAgain) {
    const Util::RuleData data = Util::ReadRuleData("[Rules]\r\ntheme=a\r\ndefault_a=write\r\n"
                                                   "[Substitute]\r\n\"am\" \"x Am\"\r\n"
                                                   "[Dictionary]\r\ngel=x-Write\r\n");
    TConjugationRequest present;
    present.Tense = 4;
    EXPECT_EQ(Util::BuildExamples("I am, I write", "gelmek", present, 3, data).Sentences,
              "I x Am, I x-Write");
}

// "not write" becomes "not something throw", and the substitution then gives " nothing throw". The
// leading blank of the replacement is not kept at the start of the sentence.
TEST(BuildExamples, ReplacementAtTheStartLeavesNoBlank) {
    const Util::RuleData data =
        Util::ReadRuleData("[Rules]\r\ntheme=a\r\ndefault_a=write\r\n"
                           "[Substitute]\r\n\"not something\" \" nothing\"\r\n"
                           "[Dictionary]\r\ngel=something_throw\r\n");
    EXPECT_EQ(Util::BuildExamples("not write", "gelmek", {}, 0, data).Sentences, "nothing throw");
}

// "bir" holds exactly MaxEntriesPerValue entries and "iki" one more. "uc" holds one entry of
// exactly MaxEntryLength and "dort" one character more. A value past either cap is treated as
// missing from the dictionary.
TEST(BuildExamples, ValuesBeyondTheCapsCountAsMissing) {
    Util::RuleData data;
    data.Rules = {"theme=inf", "default_inf=write"};
    data.Themes = {"inf"};
    const std::string longEntry(Util::MaxEntryLength, 'a');
    std::string entries = "w";
    std::string sentences = "I w";
    for (std::size_t i = 1; i < Util::MaxEntriesPerValue; ++i) {
        entries += ",w";
        sentences += "|I w";
    }
    data.Dictionary = "\r\nbir=" + entries + "\r\niki=" + entries + ",w\r\nuc=" + longEntry +
                      "\r\ndort=" + longEntry + "a\r\n";
    const std::string untranslated = "I write\x0E   \x01 ";
    TConjugationRequest present;
    present.Tense = 4;
    const struct {
        const char *description;
        const char *verb;
        std::string sentences;
        std::string value;
    } cases[] = {
        {"the most entries", "bir", sentences, entries},
        {"one entry more", "iki", untranslated, ""},
        {"the longest entry", "uc", "I " + longEntry, longEntry},
        {"a longer entry", "dort", untranslated, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        const Util::Examples examples = Util::BuildExamples("I write", c.verb, present, 1, data);
        EXPECT_EQ(examples.Sentences, c.sentences);
        EXPECT_EQ(examples.Value, c.value);
    }
}

// Each substitution line runs once, in order, on the result of the ones before it. Tracing "q p":
// the q line gives "x p", the p line gives "x q", and the last line gives "x r". The q-to-x line
// does not run again.
TEST(BuildExamples, SubstitutionLinesApplyInOrderToTheChangedSentence) {
    Util::RuleData data;
    data.Rules = {"theme=inf", "default_inf=write"};
    data.Themes = {"inf"};
    data.Dictionary = "\r\nyaz=write\r\n";
    data.Substitutes = {"\"i  will\" \"we\"", "\"q\" \"x\"", "\"p\" \"q\"", "\"q\" \"r\"",
                        "{sg2}\"write\" \"rewrite\""};
    Util::IndexRuleData(data);
    TConjugationRequest present;
    present.Tense = 4;
    const struct {
        const char *description;
        const char *templateText;
        std::uint8_t person;
        const char *expected;
    } cases[] = {
        {"the first line sees the blanks of the template", "I  will write", 1, "We write"},
        {"the later ones see them collapsed", "I  p  q", 1, "I r x"},
        {"a line sees what an earlier one made", "p", 1, "r"},
        {"an earlier line does not come back", "q p", 1, "x r"},
        {"a new word holding the old goes through read", "I read, I write", 2,
         "I rewrite, I rewrite"},
        {"unless its condition fails", "I write", 1, "I write"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(Util::BuildExamples(c.templateText, "yaz", present, c.person, data).Sentences,
                  c.expected);
    }
}

// A line is used only if it starts with the whole base and a blank. For "go", the line "go" has no
// blank and is skipped; the line "go  " gives an empty past, so the rule makes "goed". The cases
// show that the forms are the words of the matched line in theme order, so "look after" yields
// "look" and "after".
TEST(ExpandWord, IrregularLineOfTheWholeBase) {
    Util::RuleData data;
    data.Themes = {"inf", "past"};
    data.Rules = {"past=*+ed"};
    data.Irregulars =
        "\r\ngo\r\ngo  \r\ngo went\r\ngone gone\r\nsee saw  \r\nlook after looked_after\r\n";
    Util::IndexRuleData(data);
    const struct {
        const char *word;
        Forms expected;
    } cases[] = {
        {"go", {"go", "goed"}}, // the first line that starts with "go " has an empty past
        {"gon", {"gon", "goned"}},
        {"gone", {"gone", "gone"}},
        {"see", {"see", "saw"}},
        {"go went", {"go went", "go wented"}}, // no line starts with "go went "
        {"look after", {"look", "after"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(Util::ExpandWord(c.word, data), c.expected);
    }
}

// Removing "will" leaves two blanks, which collapse to one. The empty substitution line changes
// nothing.
TEST(BuildExamples, SubstitutionsCollapseBlanks) {
    Util::RuleData data;
    data.Rules = {"theme=inf", "default_inf=write"};
    data.Themes = {"inf"};
    data.Dictionary = "\r\nyaz=write\r\n";
    data.Substitutes = {"\"will\" \"\"", ""};
    TConjugationRequest future;
    future.Tense = 5;
    EXPECT_EQ(Util::BuildExamples("I  will write it", "yazmak", future, 1, data).Sentences,
              "I write it");
}

} // namespace
