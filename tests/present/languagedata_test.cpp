#include "present/languagedata.h"

#include "engine/letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small language in the layout of the data files: templates for the model verb "yaz" and
// a dictionary file with rules, an irregular verb and a substitution for the third person.
const std::string Translations = "[Past]\r\n"
                                 "sg1=yazdım\r\n  I wrote.\r\n"
                                 "sg2=yazdın\r\n"
                                 "sg3=yazdı\r\n  He wrote.\r\n"
                                 "\r\n[Inf]\r\n=yazmak\r\n  to write\r\n";
const std::string Dictionary =
    "[Rules]\r\ntheme=inf past\r\npast=*+ed\r\n"
    "default_inf=write\r\ndefault_past=wrote\r\n"
    "[Substitute]\r\n{sg3}\"came\" \"arrived\"\r\n"
    "[Irregular]\r\ncome came\r\nwrite wrote\r\n"
    "[Dictionary]\r\ngel=come\r\nbak=look,watch\r\nyaz=write\r\n; yap=do\r\n";
const std::string Base = "[Dictionary]\r\nbak=look\r\nal=take\r\n; et=do\r\n";

TConjugationRequest Past() {
    TConjugationRequest R;
    R.Tense = 1;
    return R;
}

TEST(LanguageData, SentencesFollowTheTemplateOfTheFormAndPerson) {
    const Present::TLanguageData Data(Translations, Dictionary, {});
    struct TCase {
        const char *Description;
        const char *Verb;
        std::uint8_t Person;
        const char *Sentences;
    };
    const TCase Cases[] = {
        {"an irregular verb", "gelmek", 1, "I came."},
        {"the substitution of the third person", "gel", 3, "He arrived."},
        {"two entries give two senses", "bakmak", 1, "I looked.|I watched."},
        {"the line after sg2= is the next person's: no template", "gelmek", 2, ""},
        {"a person without a line", "gelmek", 4, ""},
    };
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Description);
        const Present::TSentences S = Data.Sentences(c.Verb, Past(), c.Person);
        EXPECT_EQ(S.Text, c.Sentences);
        EXPECT_FALSE(S.NotTranslated);
    }
}

TEST(LanguageData, AVerbOutsideTheDictionaryIsReportedNotTranslated) {
    const Present::TLanguageData Data(Translations, Dictionary, {});
    const Present::TSentences S = Data.Sentences("yapmak", Past(), 1);
    EXPECT_TRUE(S.NotTranslated);
    EXPECT_EQ(S.Text, "I wrote.\x0E   \x01 ");
    // Without a template there is nothing to report.
    EXPECT_FALSE(Data.Sentences("yapmak", Past(), 2).NotTranslated);
}

TEST(LanguageData, WithoutDataNoFormHasSentences) {
    const Present::TLanguageData None;
    const Present::TSentences S = None.Sentences("gelmek", Past(), 1);
    EXPECT_EQ(S.Text, "");
    EXPECT_FALSE(S.NotTranslated);
    EXPECT_TRUE(None.Verbs().empty());
}

TEST(LanguageData, LookupDictionaryPutsTheBaseFirstAndVerbsListEachKeyOnce) {
    const Present::TLanguageData Data(Translations, Dictionary, Base);
    EXPECT_EQ(Data.LookupDictionary().substr(0, 20), "\r\nbak=look\r\nal=take\r");
    // The base keeps its comment lines (it is read as it is); they name no verb.
    EXPECT_EQ(Data.Verbs(), (std::vector<std::string>{"bak", "al", "gel", "yaz"}));
}

TEST(LanguageData, TextsOutsideTheCodePageGetCodesOfTheObjectsOwnTable) {
    // UTF-16 text with a letter that code page 1254 lacks (ł) gets a free code, recorded in
    // the table the object owns; the sentence carries that code.
    std::u16string Wide = u"\xFEFF[Inf]\r\n=yazmak\r\n  pisać \x0142\r\n";
    std::string Bytes(reinterpret_cast<const char *>(Wide.data()), Wide.size() * 2);
    const Present::TLanguageData Data(Bytes, Dictionary, {});
    const std::string Text = Data.Sentences("yaz", {}, 0).Text;
    ASSERT_FALSE(Text.empty());
    const auto Code = static_cast<unsigned char>(Text.back());
    ASSERT_GE(Code, 0x80);
    EXPECT_EQ(Data.CodeTable().entries[Code - 0x80], u'\x0142');
}

TEST(LanguageData, TranslationBlockWritesEachPersonWithItsSentence) {
    const Present::TLanguageData Data(Translations, Dictionary, {});
    EXPECT_EQ(Data.TranslationBlock(Past()), Letters::FromUtf8("[Past]\r\n"
                                                               "sg1=yazdım\r\n  I wrote.\r\n"
                                                               "sg2=yazdın\r\n"
                                                               "sg3=yazdı\r\n  He wrote.\r\n"
                                                               "pl1=yazdık\r\n"
                                                               "pl2=yazdınız\r\n"
                                                               "pl3=yazdılar\r\n\r\n"));
}

TEST(LanguageData, BuiltInLanguagesLoadFromTheResources) {
    // Turkish reads the English data.
    for (std::uint8_t Index : {0, 1}) {
        SCOPED_TRACE(Index);
        EXPECT_EQ(Present::TLanguageData::BuiltIn(Index).Sentences("gelmek", {}, 0).Text,
                  "to come");
    }
    EXPECT_EQ(Present::TLanguageData::BuiltIn(4).Verbs().size(), 2152u);
}

} // namespace
