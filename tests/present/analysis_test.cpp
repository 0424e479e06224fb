// The readings of a typed form with the built-in English dictionary: exact hits, standard
// variants, spelling suggestions and the second pass's guesses, in that order.

#include "present/analysis.h"

#include "engine/turkish.h"
#include "present/languagedata.h"
#include "present/windowtexts.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Present::TMatch;
using Present::TReading;

std::vector<TReading> AnalyseAnsi(const std::string &Typed) {
    static const Present::TLanguageData English = Present::TLanguageData::BuiltIn(0);
    return Present::AnalyseForm(Typed, English.LookupStems(), Present::TVerbUses::BuiltIn());
}

std::vector<TReading> Analyse(const std::string &TypedUtf8) {
    return AnalyseAnsi(TestText::Ansi(TypedUtf8));
}

std::string MatchName(TMatch Match) {
    static constexpr const char *Names[] = {"Exact", "Variant", "Spelling", "UnknownVerb"};
    return Names[static_cast<int>(Match)];
}

// A reading as a failure shows it: "Variant gel Imp 5 geliniz! txtVariantImperativeIn".
std::string Shown(const TReading &R) {
    return MatchName(R.Match) + " " + TestText::Utf8(R.Hit.Stem) + " " +
           TTurkish::Gloss(R.Hit.Request) + " " + std::to_string(R.Hit.Person) + " " +
           TestText::Utf8(R.Form) + " " + R.Note;
}

std::vector<std::string> Shown(const std::vector<TReading> &Readings) {
    std::vector<std::string> Out;
    for (const TReading &R : Readings)
        Out.push_back(Shown(R));
    return Out;
}

struct TCase {
    const char *Typed;
    TMatch Match;
    const char *Expected; // stem, gloss, person, form (UTF-8, "_" for a blank) and note
};

TEST(AnalyseForm, FindsStandardVariantsAndSpellingSuggestions) {
    const TCase Cases[] = {
        {"yapmalılardı", TMatch::Variant, "yap Nec+Past 6 yapmalıydılar txtVariantPluralCopula"},
        {"geldilerse", TMatch::Variant, "gel Past+Cond 6 geldiyseler txtVariantPluralCopula"},
        {"gelselerdi", TMatch::Variant, "gel Cond+Past 6 gelseydiler txtVariantPluralCopula"},
        {"yapıyordular", TMatch::Variant, "yap Pres+Past 6 yapıyorlardı txtVariantPluralCopula"},
        {"gelmiştiler", TMatch::Variant, "gel PastIndef+Past 6 gelmişlerdi txtVariantPluralCopula"},
        {"yapmalılar mı?", TMatch::Variant,
         "yap Nec+Interrog 6 yapmalı_mılar? txtVariantPluralQuestion"},
        {"gelseler miydi", TMatch::Variant,
         "gel Cond+Past+Interrog 6 gelse_miydiler? txtVariantPluralQuestion"},
        {"deyince", TMatch::Variant, "de Ince_Gerund 1 diyince txtVariantNarrowedStem"},
        {"yeyip", TMatch::Variant, "ye Ip_Gerund 1 yiyip txtVariantNarrowedStem"},
        {"gelin", TMatch::Variant, "gel Imp 5 geliniz! txtVariantImperativeIn"},
        {"yapın!", TMatch::Variant, "yap Imp 5 yapınız! txtVariantImperativeIn"},
        {"gelmeyin", TMatch::Variant, "gel Neg+Imp 5 gelmeyiniz! txtVariantImperativeIn"},
        {"yapiyorum", TMatch::Spelling, "yap Pres 1 yapıyorum txtSpellingLetters"},
        {"gorecegim", TMatch::Spelling, "gör Future 1 göreceğim txtSpellingLetters"},
        {"gidiyormusun", TMatch::Spelling,
         "git Pres+Interrog 2 gidiyor_musun? txtSpellingQuestion"},
        {"yapmışdı", TMatch::Spelling, "yap PastIndef+Past 3 yapmıştı txtSpellingVoiceless"},
        {"geltim", TMatch::Spelling, "gel Past 1 geldim txtSpellingVoiceless"},
        {"gelecekim", TMatch::Spelling, "gel Future 1 geleceğim txtSpellingSoftening"},
        {"geliyorım", TMatch::Spelling, "gel Pres 1 geliyorum txtSpellingHarmony"},
        {"yapabılırım", TMatch::Spelling, "yap Potential+Aorist 1 yapabilirim txtSpellingHarmony"},
        {"gitiyorum", TMatch::Spelling, "git Pres 1 gidiyorum txtSpellingStemT"},
        {"okuacak", TMatch::Spelling, "oku Future 3 okuyacak txtSpellingBuffer"},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        const std::vector<TReading> Readings = Analyse(Case.Typed);
        const std::vector<std::string> Found = Shown(Readings);
        const std::string Expected = MatchName(Case.Match) + " " + Case.Expected;
        EXPECT_NE(std::find(Found.begin(), Found.end(), Expected), Found.end())
            << "expected " << Expected << "\nfound:\n"
            << testing::PrintToString(Found);
        for (const TReading &R : Readings) {
            SCOPED_TRACE(Shown(R));
            EXPECT_EQ(R.Note.empty(), R.Match == TMatch::Exact || R.Match == TMatch::UnknownVerb);
            if (!R.Note.empty()) {
                EXPECT_NE(
                    std::find(Present::OtherTextKeys.begin(), Present::OtherTextKeys.end(), R.Note),
                    Present::OtherTextKeys.end())
                    << "the note names a window text";
            }
        }
        // A variant of a dictionary verb explains the form: no verb is invented for it
        // (geldilerse is no form of a verb geldilerse-).
        if (Case.Match == TMatch::Variant) {
            EXPECT_TRUE(std::none_of(Readings.begin(), Readings.end(), [](const TReading &R) {
                return R.Match == TMatch::UnknownVerb;
            }));
        }
    }
}

// The rewrite of a variant stands for one reading: gelin is the plural imperative of gel-
// besides its exact reading, never another reading of geliniz; yapıyorum is exact and gets
// no suggestion.
TEST(AnalyseForm, VariantsAndSuggestionsAddOnlyTheirReadings) {
    const std::pair<const char *, std::vector<std::string>> Cases[] = {
        {"gelin",
         {"Variant gel Imp 5 geliniz! txtVariantImperativeIn", "Exact gel Passive+Imp 2 gelin! "}},
        {"yapıyorum", {"Exact yap Pres 1 yapıyorum "}},
        // A suggestion explains the form too: no verb yapiyo- or gidiyormu- is invented.
        {"yapiyorum", {"Spelling yap Pres 1 yapıyorum txtSpellingLetters"}},
        {"gidiyormusun", {"Spelling git Pres+Interrog 2 gidiyor_musun? txtSpellingQuestion"}},
        {"geldilerse", {"Variant gel Past+Cond 6 geldiyseler txtVariantPluralCopula"}},
        {"gorecegim",
         {"Spelling gör Future 1 göreceğim txtSpellingLetters",
          "Spelling gör Future_Pers_Part 1 göreceğim txtSpellingLetters"}},
    };
    for (const auto &[Typed, Expected] : Cases) {
        SCOPED_TRACE(Typed);
        EXPECT_EQ(Shown(Analyse(Typed)), Expected);
    }
}

// Input no verb explains gives no reading, and the search stays bounded however long or
// odd it is.
TEST(AnalyseForm, NonsenseGivesNothing) {
    const std::vector<std::string> Cases = {"",
                                            "a",
                                            "xqzt",
                                            "   ",
                                            "?!-",
                                            TestText::Ansi("ççççç"),
                                            std::string(56, 'a'),
                                            std::string(57, 'e'),
                                            "gidiyormusunuzdurlarmisinizmiymis",
                                            "\xFF\x01\x7F\t"};
    for (const std::string &Typed : Cases) {
        SCOPED_TRACE(TestText::Utf8(Typed));
        EXPECT_EQ(Shown(AnalyseAnsi(Typed)), std::vector<std::string>{});
    }
}

} // namespace
