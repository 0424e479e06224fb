/*
 * Tests BuildTable, which turns a typed verb and a conjugation request into the markup of the
 * conjugation view and its seven lines, and tests the helpers NoteText, NormaliseVerb, Infinitive
 * and InfinitiveMarkup. Build converts the UTF-8 test input to the code page with Ansi, attaches
 * the English data only when sentences are wanted, and always passes the fixed Texts. Tagged turns
 * the markup's codes into readable tags such as {b0}, {T} and {end}, so that expected results can
 * be written as plain strings. The cases cover the three display modes, the footnotes, the lookup
 * banner with its underline, and the vowel-harmony warning.
 */
#include "present/table.h"

#include "engine/markup_tags.h"
#include "support/expect_text.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using TestText::Ansi;
using TestText::Utf8;
using TestText::Utf8ToTags;

// Interface texts with a letter beyond ASCII, so that a text that is not passed on in UTF-8
// shows.
const Present::TTableTexts Texts{"ünlü uyumu yok (-mek/-mak)",
                                 "is not translated",
                                 "Use it to write",
                                 "not recommended",
                                 "Verb form found",
                                 "singular",
                                 "plural",
                                 "impersonal passive only",
                                 "idioms have no passive",
                                 "things only",
                                 "the weather"};

constexpr std::uint8_t PastTense = 1;
constexpr std::uint8_t PresentTense = 4;
constexpr std::uint8_t KenGerund = 8;
constexpr std::uint8_t Told = 1;

TConjugationRequest Finite(std::uint8_t Tense, std::uint8_t Modifier = 0) {
    TConjugationRequest R;
    R.Tense = Tense;
    R.Modifier = Modifier;
    return R;
}

// Only the category and kind are set; tense, voice and the rest keep their defaults.
TConjugationRequest Participle(std::uint8_t Kind) {
    TConjugationRequest R;
    R.Category = 1;
    R.ParticipleKind = Kind;
    return R;
}

TConjugationRequest Gerund(std::uint8_t Kind) {
    TConjugationRequest R;
    R.Category = 3;
    R.GerundKind = Kind;
    return R;
}

const Present::TLanguageData &English() {
    static const Present::TLanguageData Data = Present::TLanguageData::BuiltIn(0);
    return Data;
}

// The inputs of one table; with Sentences the language data is the English one.
struct TBuild {
    // By default: present tense, with colours on and sentences and dashes off (TDisplayModes is
    // sentences, colours, dashes, as the tests below use it), no language data, no lookup hit and
    // no explanation.
    TBuild(std::string Verb, TConjugationRequest Request = Finite(PresentTense),
           Present::TDisplayModes Modes = {false, true, false}, bool Sentences = false,
           const TLookupHit *Hit = nullptr, std::string Explanation = {})
        : Verb(std::move(Verb)), Request(Request), Modes(Modes), Sentences(Sentences), Hit(Hit),
          Explanation(std::move(Explanation)) {}
    std::string Verb; // UTF-8, as typed
    TConjugationRequest Request;
    Present::TDisplayModes Modes;
    bool Sentences;
    const TLookupHit *Hit;
    std::string Explanation;
};

Present::TTable Build(const TBuild &b) {
    Present::TTableInput In;
    In.Verb = Ansi(b.Verb);
    In.Request = b.Request;
    In.Modes = b.Modes;
    // With no language data there can be no sentences and no untranslated footnote.
    In.Language = b.Sentences ? &English() : nullptr;
    In.Hit = b.Hit;
    In.Explanation = b.Explanation;
    return Present::BuildTable(In, Texts);
}

std::string Tagged(const Present::TTable &T) {
    return Utf8ToTags(T.Markup);
}

TEST(Table, WholeMarkupOfTheView) {
    // Two header codes and an empty line, then seven lines each closed by {end}: persons 1 to 3,
    // an empty spacer, then persons 4 to 6. {T} comes before the tense suffix and {P} before the
    // person suffix, and the third singular has no person suffix.
    const std::string Yapmak = "{b0}{b1}\n\n"
                               "ben yap{T}ıyor{P}um{end}\n"
                               "sen yap{T}ıyor{P}sun{end}\n"
                               "o yap{T}ıyor{end}\n"
                               "{end}\n"
                               "biz yap{T}ıyor{P}uz{end}\n"
                               "siz yap{T}ıyor{P}sunuz{end}\n"
                               "onlar yap{T}ıyor{P}lar{end}";
    const struct {
        const char *Description;
        TBuild In;
        std::string Markup;
    } Cases[] = {
        {"six persons and an empty fourth line", {"yapmak"}, Yapmak},
        {"the stem, in capitals, with blanks around", {"  YAP "}, Yapmak},
        {"one line without persons",
         {"gel", Finite(0)},
         "{b0}{b1}\n\ngel{T}mek{end}\n{end}\n{end}\n{end}\n{end}\n{end}\n{end}"},
        {"two words joined by one blank",
         {"yardım  etmek", Finite(0)},
         "{b0}{b1}\n\nyardım et{T}mek{end}\n{end}\n{end}\n{end}\n{end}\n{end}\n{end}"},
        {"a typed backslash and braces stay text",
         {"{\\b gel}", Finite(0)},
         "{b0}{b1}\n\n{\\b gel}{T}mek{end}\n{end}\n{end}\n{end}\n{end}\n{end}\n{end}"},
        {"the explanation above the table, \"_\" shown as a blank",
         {"gel", Finite(0), {false, true, false}, false, nullptr, "Açıklama_metni\n"},
         "{b0}Açıklama metni\n{b1}\n\ngel{T}mek{end}\n{end}\n{end}\n{end}\n{end}\n{end}\n{end}"},
        {"a verb against vowel harmony: the warning with the typed ending, no dashes",
         {"gelmak"},
         "{b0}{b1}\n\n{warn}gelmak: ünlü uyumu yok (mek/mak){end}{end}\n{end}\n{end}\n{end}\n"
         "{end}\n{end}\n{end}"},
        {"dashes kept on request",
         {"gelmak", Finite(PresentTense), {false, true, true}},
         "{b0}{b1}\n\n{warn}gelmak: ünlü uyumu yok (-mek/-mak){end}{end}\n{end}\n{end}\n{end}\n"
         "{end}\n{end}\n{end}"},
        {"no vowel: an empty table",
         {"xyz"},
         "{b0}{b1}\n\n{end}\n{end}\n{end}\n{end}\n{end}\n{end}\n{end}"},
    };
    // Blanks and capitals in the input are normalised, so "  YAP " gives the same table as
    // "yapmak". Finite(0) gives a single infinitive line followed by six empty ones. Input with no
    // vowel leaves all seven lines empty.
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Description);
        EXPECT_TEXT(Tagged(Build(c.In)), c.Markup);
    }
}

TEST(Table, LinesCarryTheRequestAndPersonOfTheirSentences) {
    const Present::TTable Persons = Build({"gel"});
    // The fourth line (index 3) is the unused spacer with person 0; the others carry persons 1 to
    // 3 and 4 to 6.
    const std::uint8_t PersonOfLine[] = {1, 2, 3, 0, 4, 5, 6};
    for (std::size_t n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Persons.Lines[n].Used, n != 3);
        EXPECT_EQ(Persons.Lines[n].Person, PersonOfLine[n]);
        if (n != 3) {
            EXPECT_TRUE(Persons.Lines[n].Request == Finite(PresentTense));
        }
    }

    // -(y)ken: past indefinite, aorist, present, future, optative, necessitative; no pronouns.
    const Present::TTable Ken = Build({"gel", Gerund(KenGerund)});
    // For -(y)ken each of the six used lines holds one tense with person 0 and no pronoun, and the
    // seventh line is unused.
    const std::uint8_t TenseOfLine[] = {2, 3, 4, 5, 7, 8};
    for (std::size_t n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Ken.Lines[n].Used);
        EXPECT_EQ(Ken.Lines[n].Request.Tense, TenseOfLine[n]);
        EXPECT_EQ(Ken.Lines[n].Person, 0);
        EXPECT_FALSE(Ken.Lines[n].Form.starts_with("ben ")) << Ken.Lines[n].Form;
    }
    // "\x15" is the code that Tagged shows as {T}, so the line begins with the stem and then the
    // tense suffix.
    EXPECT_TRUE(Ken.Lines[0].Form.starts_with("gel\x15miş")) << Utf8ToTags(Ken.Lines[0].Form);
    EXPECT_TRUE(Ken.Lines[2].Form.starts_with("gel\x15iyor")) << Utf8ToTags(Ken.Lines[2].Form);
    EXPECT_FALSE(Ken.Lines[6].Used);
    // The label names the tense of the last line.
    EXPECT_EQ(Ken.Gloss, Present::TableGloss(Gerund(KenGerund)));
    EXPECT_NE(Ken.Gloss.find("Nec"), std::string::npos) << Ken.Gloss;

    TConjugationRequest Negative = Finite(PastTense);
    Negative.Voice = 1;
    Negative.Question = 1;
    // Voice and question leave the gloss unchanged: a negative question table is glossed like the
    // plain past.
    EXPECT_EQ(Build({"gel", Negative}).Gloss, Present::TableGloss(Finite(PastTense)));
}

TEST(Table, DisplayModesShapeEveryLine) {
    const struct {
        const char *Description;
        TConjugationRequest Request;
    } Forms[] = {
        {"six persons", Finite(PresentTense)},
        {"one line", Finite(0)},
        {"-(y)ken", Gerund(KenGerund)},
    };
    // Scans the markup byte by byte, so the predicate gets one char at a time.
    auto Has = [](const std::string &Markup, auto Predicate) {
        return std::any_of(Markup.begin(), Markup.end(), Predicate);
    };
    for (const auto &f : Forms) {
        SCOPED_TRACE(f.Description);
        // With all modes on, the markup has dashes and colour codes, and each sentence sits on its
        // own line after the example tag and a tab.
        const Present::TTable All = Build({"gelmek", f.Request, {true, true, true}, true});
        EXPECT_NE(All.Markup.find('-'), std::string::npos);
        EXPECT_TRUE(Has(All.Markup, Markup::IsColourCode));
        // Each model sentence on a line of its own: the example code, a tab, the sentence.
        EXPECT_NE(Tagged(All).find("\n{ex}\t"), std::string::npos) << Tagged(All);
        EXPECT_FALSE(All.Lines[0].Sentences.empty());

        const Present::TTable NoDashes = Build({"gelmek", f.Request, {true, true, false}, true});
        for (const Present::TTableLine &L : NoDashes.Lines)
            EXPECT_EQ(L.Form.find('-'), std::string::npos) << Utf8ToTags(L.Form);

        // Without colours the example code goes as well, so a sentence line starts with the tab
        // alone.
        const Present::TTable NoColours = Build({"gelmek", f.Request, {true, false, true}, true});
        EXPECT_FALSE(Has(NoColours.Markup, Markup::IsColourCode)) << Tagged(NoColours);
        EXPECT_NE(Tagged(NoColours).find("\n\t"), std::string::npos);

        // Without sentences there is no tab anywhere, and no line keeps a sentence even though
        // language data is given.
        const Present::TTable NoSentences = Build({"gelmek", f.Request, {false, true, true}, true});
        EXPECT_EQ(NoSentences.Markup.find('\t'), std::string::npos);
        for (const Present::TTableLine &L : NoSentences.Lines)
            EXPECT_TRUE(L.Sentences.empty());
    }
}

// The dash mode is about the morphemes of the forms; a hyphen of the sentences is spelling.
TEST(Table, SentencesKeepTheirHyphensWithoutDashes) {
    // With dashes off the form loses its morpheme dashes, but the sentence keeps the hyphen of
    // "make-up".
    const Present::TTable T =
        Build({"makyaj yapmak", Finite(PresentTense), {true, true, false}, true});
    ASSERT_FALSE(T.Lines[0].Sentences.empty());
    EXPECT_TEXT(T.Lines[0].Sentences[0], "I am putting on make-up.");
    EXPECT_EQ(T.Lines[0].Form.find('-'), std::string::npos);
}

TEST(Table, SentencesAreUtf8FromTheLanguageCodeTable) {
    // The data is built with this caller's table, which holds codes for letters the code page
    // lacks; the sentence comes back as UTF-8 through it, both in the line and in the markup after
    // a tab.
    Util::CodeTable Table;
    const std::string Translations = "[Pres]\r\nsg1=yazıyorum\r\n  Я пишу.\r\n";
    const std::string Dictionary = "[Dictionary]\r\ngel=пиш\r\n";
    const Present::TLanguageData Data(TestText::Utf16File(TestText::Wide(Translations)),
                                      TestText::Utf16File(TestText::Wide(Dictionary)), {}, Table);
    Present::TTableInput In;
    In.Verb = "gel";
    In.Request = Finite(PresentTense);
    In.Language = &Data;
    const Present::TTable T = Present::BuildTable(In, Texts);
    ASSERT_EQ(T.Lines[0].Sentences.size(), 1u);
    EXPECT_TEXT(T.Lines[0].Sentences[0], "Я пишу.");
    EXPECT_NE(T.Markup.find("\x1B\tЯ пишу."), std::string::npos) << Tagged(T);
}

TEST(Table, Footnotes) {
    const struct {
        const char *Description;
        TBuild In;
        std::string Ending; // of the markup; empty: no footnote at all
        bool NotTranslated;
    } Cases[] = {
        {"a stem missing from the dictionary is quoted as its infinitive",
         {"Pırtla", Finite(PresentTense), {true, true, false}, true},
         "\n\n{b0}{n1} ) \"pırtlamak\" is not translated. Use it to write.",
         true},
        {"an infinitive is quoted as typed",
         {"zürtlemek", Finite(PresentTense), {true, true, false}, true},
         "\n\n{b0}{n1} ) \"zürtlemek\" is not translated. Use it to write.",
         true},
        {"no sentences, no untranslated note", {"Pırtla"}, "", false},
        {"a translated verb has no note",
         {"gelmek", Finite(PresentTense), {true, true, false}, true},
         "",
         false},
        {"a form that is not recommended",
         {"gelmek", Finite(PastTense, Told)},
         "\n\n{b0}{n2} ) not recommended.",
         false},
        {"both notes, the untranslated first",
         {"pırtlamak", Finite(PastTense, Told), {true, true, false}, true},
         "\n\n{b0}{n1} ) \"pırtlamak\" is not translated. Use it to write."
         "\n\n{b0}{n2} ) not recommended.",
         true},
        {"a verb against harmony has no notes",
         {"gelmak", Finite(PresentTense), {true, true, false}, true},
         "",
         false},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Description);
        const Present::TTable T = Build(c.In);
        const std::string Shown = Tagged(T);
        EXPECT_EQ(T.NotTranslated, c.NotTranslated);
        // An empty ending means that no footnote block may start anywhere in the markup.
        if (c.Ending.empty()) {
            EXPECT_EQ(Shown.find("\n\n{b0}"), std::string::npos) << Shown;
        } else {
            EXPECT_TRUE(Shown.ends_with(c.Ending)) << Shown;
        }
        // Each footnote in an expected ending has exactly one ")", so counting them gives the
        // expected number of notes, and zero for an empty ending.
        EXPECT_EQ(T.Notes.size(),
                  static_cast<std::size_t>(std::count(c.Ending.begin(), c.Ending.end(), ')')));
    }
}

// The text between the underline marks, without codes: the form the lookup found.
std::string Underlined(const std::string &Markup) {
    // Open + 1 skips the highlight mark, one byte wide. Colour codes and dashes are removed, so
    // the result does not depend on the display modes. Without an opening mark the result is
    // empty.
    const std::size_t Open = Markup.find(Markup::HighlightOn);
    const std::size_t Close = Markup.find(Markup::HighlightOff);
    if (Open == std::string::npos || Close < Open)
        return {};
    std::string Form = Markup.substr(Open + 1, Close - Open - 1);
    std::erase_if(Form, [](char c) { return Markup::IsTagged(c) || c == '-'; });
    return Form;
}

TEST(Table, LookupHitBannerAndUnderline) {
    TConjugationRequest Negative = Finite(PresentTense);
    Negative.Voice = 1;
    TConjugationRequest Ken = Gerund(KenGerund);
    // Tense 5 picks the future line of the -(y)ken table, so "gelecekken" is the form underlined.
    Ken.Tense = 5;
    const struct {
        const char *Description;
        std::string Verb;
        TConjugationRequest Table;
        TLookupHit Hit;
        std::string Banner; // after the bold code and LF
        std::string Underlined;
    } Cases[] = {
        {"third person singular",
         "gelmek",
         Negative,
         {Negative, 3, "gel"},
         "Verb form found:\ngel{T}-mek {end}singular 3{end}\n\n",
         "gelmiyor"},
        {"first person plural",
         "gelmek",
         Negative,
         {Negative, 4, "gel"},
         "Verb form found:\ngel{T}-mek {end}plural 1{end}\n\n",
         "gelmiyoruz"},
        {"a gerund has no person",
         "gelmek",
         Gerund(2),
         {Gerund(2), 1, "gel"},
         "Verb form found:\ngel{T}-mek {end}{end}\n\n",
         "gelince"},
        {"a participle without persons: no person in the singular",
         "gelmek",
         Participle(2),
         {Participle(2), 3, "gel"},
         "Verb form found:\ngel{T}-mek {end}{end}\n\n",
         "gelen"},
        {"... and the number alone in the plural",
         "gelmek",
         Participle(0),
         {Participle(0), 6, "gel"},
         "Verb form found:\ngel{T}-mek {end}plural{end}\n\n",
         "gelmişler"},
        {"a participle with persons",
         "gelmek",
         Participle(4),
         {Participle(4), 1, "gel"},
         "Verb form found:\ngel{T}-mek {end}singular 1{end}\n\n",
         "geldiğim"},
        {"-(y)ken: the line of the hit's tense",
         "gelmek",
         Gerund(KenGerund),
         {Ken, 0, "gel"},
         "Verb form found:\ngel{T}-mek {end}{end}\n\n",
         "gelecekken"},
        {"another request: the banner without an underline",
         "gelmek",
         Finite(PastTense),
         {Negative, 3, "gel"},
         "Verb form found:\ngel{T}-mek {end}singular 3{end}\n\n",
         ""},
        {"a two-word stem",
         "yardım etmek",
         Finite(PresentTense),
         {Finite(PresentTense), 2, Ansi("yardım_et")},
         "Verb form found:\nyardım et{T}-mek {end}singular 2{end}\n\n",
         "yardım ediyorsun"},
    };
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Description);
        // Colours only and no sentences; the banner follows the header codes, and the table's own
        // line for the hit is underlined.
        const Present::TTable T = Build({c.Verb, c.Table, {false, true, false}, false, &c.Hit});
        const std::string Shown = Tagged(T);
        // The banner is built from InfinitiveMarkup, then the number and person words. A gerund,
        // or a participle without persons, shows none of them in the singular, and such a
        // participle shows "plural" alone in the plural. A hit whose request differs from the
        // table's still gets its banner but no underline.
        EXPECT_TRUE(Shown.starts_with("{b0}{b1}\n" + c.Banner)) << Shown;
        EXPECT_TEXT(Underlined(T.Markup), c.Underlined);
    }
}

TEST(Table, BannerShowsTheNoteUnderTheHit) {
    const TLookupHit Hit{Finite(PresentTense), 3, "gel"};
    Present::TTableInput In;
    In.Verb = "gelmek";
    In.Request = Hit.Request;
    In.Hit = &Hit;
    In.HitNote = "ünlü: note";
    // HitNote goes on its own line under the person line, before the empty line that closes the
    // banner.
    EXPECT_TRUE(Tagged(Present::BuildTable(In, Texts))
                    .starts_with("{b0}{b1}\nVerb form found:\ngel{T}-mek {end}singular 3{end}\n"
                                 "ünlü: note\n\n"));
}

TEST(NoteText, PutsTheFormInEveryPlace) {
    const struct {
        const char *Text;
        const char *Form;
        const char *Note;
    } Cases[] = {
        {"%1 is the spelling of the table", "yapıyor_musun",
         "yapıyor musun is the spelling of the table"},
        {"no place", "gelin", "no place"},
        {"%1 (%1)", "%1ş", "%1ş (%1ş)"},
        {"", "gel", ""},
        // The form's own mark gives way to the note's punctuation, and only there.
        {"Standard variant of %1: -in", "geliniz!", "Standard variant of geliniz: -in"},
        {"Variante de %1 : -in", "geliniz!", "Variante de geliniz : -in"},
        {"Did you mean %1?", "yapıyor_musun?", "Did you mean yapıyor musun?"},
        {"%1 is a form", "gel!", "gel! is a form"},
    };
    // Every "%1" gets the form, with underscores shown as blanks, and the inserted form is not
    // scanned again, so "%1ş" stays as it is. A final "!" or "?" of the form is dropped only where
    // punctuation follows the place, even after a blank as in "%1 :", and kept where a word
    // follows.
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Present::NoteText(c.Text, Ansi(c.Form)), c.Note);
    }
}

TEST(NormaliseVerb, TrimsLowersAndJoinsWords) {
    const struct {
        const char *Typed;
        const char *Verb;
    } Cases[] = {
        {"  YAP ", "yap"},
        {"İSTEMEK", "istemek"},
        {"yardım  etmek", "yardım_etmek"},
        {"yardım\x01"
         "etmek",
         "yardım_etmek"},
        {"yardım\x1F _ etmek", "yardım_etmek"},
        {"\x13gelmek\x1E", "gelmek"},
        {"gel\x7Fmek", "gel_mek"},
        {"___ ___", "_"},
        {" \t\n", ""},
    };
    // Blanks and control codes are trimmed at both ends, and letters are lower-cased, the dotted İ
    // included. Inside the verb, any run of blanks, control codes, DEL or underscores becomes one
    // underscore, so "___ ___" gives "_" and input of blanks alone gives an empty verb.
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Typed);
        EXPECT_TEXT(Utf8(Present::NormaliseVerb(Ansi(c.Typed))), c.Verb);
    }
}

TEST(Infinitive, NamesTheVerbOfAStem) {
    // The underscore of a two-word stem becomes a blank in the infinitive, and InfinitiveMarkup
    // puts the {T} code and a dash before the ending.
    EXPECT_EQ(Present::Infinitive("gel"), "gelmek");
    EXPECT_EQ(Utf8(Present::Infinitive(Ansi("yardım_et"))), "yardım etmek");
    EXPECT_EQ(Utf8ToTags(Present::InfinitiveMarkup("gel")), "gel{T}-mek");
}

} // namespace
