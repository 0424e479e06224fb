#include "resources/resources.h"

#include "engine/turkish.h"
#include "util/textresources.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace {

constexpr int TurkishFixture = 9001;
constexpr int FrenchFixture = 9002;

// The fixture source as the program should see it: UTF-16 with CR LF line ends.
std::u16string ExpectedText(const char *name) {
    QFile file(QString::fromUtf8(TUBIRO_FIXTURES "/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QString text = QString::fromUtf8(file.readAll()).replace(u'\n', QStringLiteral("\r\n"));
    return text.toStdU16String();
}

// 8-bit text read back through the language's code table.
std::u16string ThroughTable(const std::string &text, const Util::CodeTable &table) {
    std::u16string wide;
    for (char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        wide += code < 0x80 ? char16_t{code} : table.entries[code - 0x80];
    }
    return wide;
}

TEST(EmbeddedText, RoundTripGivesTheSourceWithCrLf) {
    const struct {
        const char *name;
        int number;
    } cases[] = {{"turkish.txt", TurkishFixture}, {"french.txt", FrenchFixture}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string resource = Resources::Data(c.number);
        ASSERT_GE(resource.size(), 2u);
        EXPECT_EQ(resource.substr(0, 2), "\xFF\xFF") << "embedded scrambled";
        Util::CodeTable table;
        const std::string text = Util::ReadAnsiText(resource, table);
        EXPECT_EQ(ThroughTable(text, table), ExpectedText(c.name));
    }
}

TEST(EmbeddedText, TurkishComesBackAsCodePage1254) {
    Util::CodeTable table;
    const std::string text = Util::ReadAnsiText(Resources::Data(TurkishFixture), table);
    EXPECT_EQ(text, TTurkish::WideToAnsi(ExpectedText("turkish.txt")));
    EXPECT_NE(text.find("\r\n"), std::string::npos);
}

TEST(EmbeddedText, WideLinesOfTheFixture) {
    const std::vector<std::u16string> lines =
        Util::LoadWideStrings(Resources::Data(TurkishFixture));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], u"Merhaba dünya!");
    EXPECT_EQ(lines[2], u"");
    EXPECT_EQ(lines[3], u"Son satır");
}

TEST(EmbeddedData, EnglishThenFrenchDictionaryShareOneTable) {
    Util::CodeTable table;
    EXPECT_NO_THROW({
        Util::ReadAnsiText(Resources::Data(400), table);
        Util::ReadAnsiText(Resources::Data(405), table);
    });
}

TEST(EmbeddedData, EveryLanguageTextLoads) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::u16string> texts = Util::LoadWideStrings(Resources::Data(200 + i));
        EXPECT_FALSE(texts.empty()) << "window texts";
        // Turkish shares the data of English.
        const int data = i == 1 ? 0 : i;
        Util::CodeTable table;
        for (int base : {300, 400, 600}) {
            SCOPED_TRACE(base + data);
            const std::string resource = Resources::Data(base + data);
            EXPECT_FALSE(resource.empty());
            EXPECT_NO_THROW(Util::ReadAnsiText(resource, table));
        }
        // The reverse lookup of the other languages also reads the English dictionary into
        // their table.
        if (i >= 2) {
            EXPECT_NO_THROW(Util::ReadAnsiText(Resources::Data(400), table));
        }
        EXPECT_FALSE(Resources::Data(100 + i).empty()) << "help document";
    }
}

TEST(EmbeddedData, FlagsAndFontArePresent) {
    for (int j = 0; j <= 6; ++j)
        EXPECT_TRUE(Resources::Data(500 + j).starts_with("BM")) << "flag " << j;
    EXPECT_FALSE(Resources::Data(99).empty());
}

TEST(EmbeddedData, MissingNumberGivesEmptyData) {
    EXPECT_TRUE(Resources::Data(98).empty());
    EXPECT_TRUE(Resources::Data(-1).empty());
}

TEST(StringTable, NamesTheSixLanguages) {
    const std::vector<std::u16string> entries = Resources::StringTable();
    ASSERT_GE(entries.size(), 6u);
    EXPECT_EQ(entries[0], u"UK-English");
    EXPECT_EQ(entries[1], u"TR-Türkçe");
    EXPECT_EQ(entries[5], u"FR-Français");
}

} // namespace
