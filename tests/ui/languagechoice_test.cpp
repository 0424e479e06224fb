// The interface languages without a window: the built-in list, a development language read
// from the folder of its flag file, the code table each language owns, a failed switch, and
// the export of the translation templates.

#include "languagechoice.h"
#include "languagetext.h"
#include "markuptext.h"
#include "resourcedata.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

// Writes Bytes to Path, replacing any earlier content. A failed open or a short write fails the
// test, but the macros return only from this helper, so the calling test runs on with the failure
// already recorded.
void WriteFile(const QString &Path, const QByteArray &Bytes) {
    QFile F(Path);
    QVERIFY(F.open(QIODevice::WriteOnly));
    QCOMPARE(F.write(Bytes), Bytes.size());
}

// Puts the UTF-16 little-endian byte order mark first, then appends each UTF-16 code unit as two
// raw bytes in the machine's order. For example, "ab" becomes 2 + 2 × 2 = 6 bytes.
QByteArray Utf16(const QString &Text) {
    QByteArray Bytes("\xFF\xFE");
    Bytes.append(reinterpret_cast<const char *>(Text.utf16()), Text.size() * 2);
    return Bytes;
}

// Searches the table's entries in a line, one by one, for the code unit c.
bool Holds(const Util::CodeTable &Table, char16_t c) {
    return std::find(Table.entries.begin(), Table.entries.end(), c) != Table.entries.end();
}

// The index of the development language in the string table below.
constexpr std::uint8_t Dev = 6;

} // namespace

// A fresh TInterfaceLanguages is built inside each test. The string table is changed only by
// MakeDevelopmentFiles, so tests that skip it see the six built-in languages alone.
class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void builtInList_selectReadsTextsAndData();
    void developmentLanguage_readsFilesFromFlagFolder();
    void codeTable_belongsToEachLanguage();
    void failedSelect_keepsCurrentAndForgetsFlag_data();
    void failedSelect_keepsCurrentAndForgetsFlag();
    void explanationFile_failureKeepsExplanations();
    void export_writesFiveFilesWithoutTouchingCurrent();
    void export_failureWritesNoFile();

private:
    // Development language XX in FDev: flag, window texts, translations with "ł" (outside
    // code page 1254), dictionary, explanations with "ż".
    void MakeDevelopmentFiles();
    // Only meaningful after MakeDevelopmentFiles has set FDev; before that, the path is rooted at
    // "/".
    QString DevFile(const char *Name) const { return FDev + u'/' + QLatin1String(Name); }

    // One temporary folder is shared by every test of the class and removed with it. Each test
    // makes or clears its own subfolder.
    QTemporaryDir FDir;
    QString FDev;
};

// Resets the string table before each test, so a seventh entry left by an earlier test does not
// make a development language appear here.
void TestLanguageChoice::init() {
    OverrideStringTable({});
}

// Runs after a failed test as well, so the seven-entry table never outlives the test that set it.
void TestLanguageChoice::cleanup() {
    OverrideStringTable({});
}

// Removes the folder before rebuilding it. This matters because the failedSelect rows each delete
// a different file, and a file gone from one row must be back for the next.
void TestLanguageChoice::MakeDevelopmentFiles() {
    FDev = FDir.filePath(QStringLiteral("dev"));
    QDir(FDev).removeRecursively();
    QVERIFY(QDir().mkpath(FDev));
    // Only the flag's name matters to the language code: ChooseFlag takes "XX" from
    // "_XX_flag.bmp". The image just has to be a readable BMP.
    QImage Flag(32, 20, QImage::Format_RGB32);
    Flag.fill(Qt::darkCyan);
    QVERIFY(Flag.save(DevFile("_XX_flag.bmp"), "BMP"));
    WriteFile(DevFile("_XX_Interface.txt"), Utf16(QStringLiteral("cbaPassive=Bierny\r\n")));
    WriteFile(DevFile("_XX_Translations.txt"),
              Utf16(QStringLiteral("[Pres]\r\nsg1=yazıyorum\r\npisze \u0142\r\n")));
    // Plain ASCII bytes with no byte order mark; the dictionary is not read as UTF-16 here.
    WriteFile(DevFile("_XX_Dictionary.txt"),
              "[Rules]\r\ntheme=inf\r\n[Dictionary]\r\ngel=come\r\n");
    WriteFile(DevFile("_XX_Expl.txt"), Utf16(QStringLiteral("[Pres]\r\nNow\r\nTeraz \u017C.\r\n")));
    // With this seventh entry the list gains a development language at index Dev. Its DisplayName
    // is "Testing", with no star, as the next test checks.
    OverrideStringTable({QStringLiteral("UK-English"), QStringLiteral("TR-Türkçe"),
                         QStringLiteral("SE-Svenska"), QStringLiteral("NL-Nederlandse"),
                         QStringLiteral("DE-Deutsch"), QStringLiteral("FR-Français"),
                         QStringLiteral("XX-Testing*")});
}

void TestLanguageChoice::builtInList_selectReadsTextsAndData() {
    TInterfaceLanguages Languages;
    QStringList Codes;
    // Every built-in entry is marked as not coming from files.
    for (const TInterfaceLanguage &L : Languages.List()) {
        Codes << QString::fromStdString(L.Code);
        QVERIFY(!L.FromFiles);
    }
    QCOMPARE(Codes,
             (QStringList{QStringLiteral("UK"), QStringLiteral("TR"), QStringLiteral("SE"),
                          QStringLiteral("NL"), QStringLiteral("DE"), QStringLiteral("FR")}));
    QVERIFY(!Languages.HasDevelopmentLanguage());
    QVERIFY(Languages.Texts().isEmpty()); // nothing is read before a language is chosen

    // An empty QString means success. With false as the second argument, explanations are not
    // read: Explanations() stays empty until LoadExplanations(true).
    QCOMPARE(Languages.Select(4, false), QString());
    QCOMPARE(int(Languages.Index()), 4);
    QVERIFY(!TextValue(Languages.Texts(), QStringLiteral("cbaPassive")).isEmpty());
    QVERIFY(!Languages.Data().Translations().empty());
    QVERIFY(Languages.Explanations().empty());
    // Built-in languages have no help path; a development language gets one beside its flag.
    QVERIFY(Languages.HelpPath().isEmpty());
    // true loads the explanations and false drops them, as the last two checks show; both return
    // an empty string on success.
    QCOMPARE(Languages.LoadExplanations(true), QString());
    QVERIFY(!Languages.Explanations().empty());
    // A section is split into a one-line Title and a Body, and the Body keeps no '\r'. A tag with
    // no section gives an empty title and body, as the next two checks show.
    const TInterfaceLanguages::TExplanation Present = Languages.Explanation("Pres");
    QVERIFY(!Present.Title.isEmpty());
    QVERIFY(!Present.Body.empty());
    QCOMPARE(Present.Body.find('\r'), std::string::npos);
    QVERIFY(Languages.Explanation("Pres+Nothing").Title.isEmpty());
    QVERIFY(Languages.Explanation("").Body.empty());
    QCOMPARE(Languages.LoadExplanations(false), QString());
    QVERIFY(Languages.Explanations().empty());
}

void TestLanguageChoice::developmentLanguage_readsFilesFromFlagFolder() {
    MakeDevelopmentFiles();
    TInterfaceLanguages Languages;
    QVERIFY(Languages.HasDevelopmentLanguage());
    // The development entry is read from files, unlike the six built-in ones.
    QVERIFY(Languages.List()[Dev].FromFiles);
    QCOMPARE(Languages.List()[Dev].DisplayName, QStringLiteral("Testing"));
    // The working folder plays no part: the files are found beside the flag.
    QCOMPARE(Languages.ChooseFlag(Dev, DevFile("_XX_flag.bmp")), QStringLiteral("XX"));
    // ChooseFlag also stores the code, which ExternalCode then returns.
    QCOMPARE(Languages.ExternalCode(), std::string("XX"));
    // Reads all four files from the flag's folder.
    QCOMPARE(Languages.Select(Dev, true), QString());
    QCOMPARE(int(Languages.Index()), int(Dev));
    QCOMPARE(TextValue(Languages.Texts(), QStringLiteral("cbaPassive")), QStringLiteral("Bierny"));
    // The help path is derived as folder plus "_XX_Info.rtf", though no such file was written.
    QCOMPARE(Languages.HelpPath(), DevFile("_XX_Info.rtf"));
    // The language data holds narrow strings. Only this language's own table turns them back into
    // the exact text written, including ł, which code page 1254 lacks.
    const Util::CodeTable &Table = Languages.Current().CodeTable;
    QCOMPARE(LanguageTextToWide(Languages.Data().Translations(), Table),
             QStringLiteral("[Pres]\r\nsg1=yazıyorum\r\npisze \u0142\r\n"));
    // The explanations are decoded with the same table, so ż from the explanation file must be in
    // it too.
    QVERIFY(LanguageTextToWide(Languages.Explanations(), Table).contains(u'\u017C'));
}

void TestLanguageChoice::codeTable_belongsToEachLanguage() {
    MakeDevelopmentFiles();
    TInterfaceLanguages Languages;
    // Selecting English first gives the later switch back a language to return to.
    QCOMPARE(Languages.Select(0, false), QString());
    // The flag must be chosen before Select(Dev); until then the development language has no files
    // to read.
    Languages.ChooseFlag(Dev, DevFile("_XX_flag.bmp"));
    QCOMPARE(Languages.Select(Dev, false), QString());
    // The data's characters and those of the explanations, read to check them.
    const Util::CodeTable Table = Languages.List()[Dev].CodeTable;
    QVERIFY(Holds(Table, u'\u0142'));
    QVERIFY(Holds(Table, u'\u017C'));
    // The English table lacks ł, so each language's table is its own and is not shared.
    QVERIFY(!Holds(Languages.List()[0].CodeTable, u'\u0142'));
    // Switching back leaves the development language's table as it was.
    QCOMPARE(Languages.Select(0, true), QString());
    QVERIFY(!Holds(Languages.Current().CodeTable, u'\u0142'));
    QVERIFY(Languages.List()[Dev].CodeTable.entries == Table.entries);
}

// One row per file of the development language; each row deletes that file before switching.
void TestLanguageChoice::failedSelect_keepsCurrentAndForgetsFlag_data() {
    QTest::addColumn<QString>("File");
    QTest::newRow("window texts") << QStringLiteral("_XX_Interface.txt");
    QTest::newRow("translations") << QStringLiteral("_XX_Translations.txt");
    QTest::newRow("dictionary") << QStringLiteral("_XX_Dictionary.txt");
    QTest::newRow("explanations") << QStringLiteral("_XX_Expl.txt");
}

void TestLanguageChoice::failedSelect_keepsCurrentAndForgetsFlag() {
    QFETCH(QString, File);
    MakeDevelopmentFiles();
    // QFile::remove fails on a missing file; MakeDevelopmentFiles has just written all four files.
    QVERIFY(QFile::remove(FDev + u'/' + File));
    TInterfaceLanguages Languages;
    // Explanations are loaded here so that the comparison after the failed switch covers them too.
    QCOMPARE(Languages.Select(2, true), QString());
    const QStringList Texts = Languages.Texts();
    const std::string Translations = Languages.Data().Translations();
    const std::string Explanations = Languages.Explanations();
    Languages.ChooseFlag(Dev, DevFile("_XX_flag.bmp"));
    try {
        // A missing file is reported by throwing std::runtime_error with the file name in its
        // message, not by returning a string. QFAIL is reached only if nothing is thrown.
        Languages.Select(Dev, true);
        QFAIL("a missing file was not reported");
    } catch (const std::runtime_error &E) {
        QVERIFY2(QString::fromUtf8(E.what()).contains(File), E.what());
    }
    // The index, texts, data and explanations all still equal those of the language chosen before.
    QCOMPARE(int(Languages.Index()), 2);
    QCOMPARE(Languages.Texts(), Texts);
    QVERIFY(Languages.Data().Translations() == Translations);
    QVERIFY(Languages.Explanations() == Explanations);
    // The flag is forgotten after the failure, so the development language needs its flag chosen
    // again.
    QVERIFY(Languages.List()[Dev].FlagFile.isEmpty());
}

void TestLanguageChoice::explanationFile_failureKeepsExplanations() {
    TInterfaceLanguages Languages;
    QCOMPARE(Languages.Select(0, true), QString());
    const std::string Before = Languages.Explanations();
    const QString Missing = FDir.filePath(QStringLiteral("none_expl.txt"));
    // Failure is returned as "Can't load <path> - <reason>", not thrown, and leaves the loaded
    // explanations as they were.
    const QString Problem = Languages.LoadExplanationFile(Missing);
    QVERIFY2(Problem.startsWith(QStringLiteral("Can't load ") + Missing + QStringLiteral(" - ")),
             qPrintable(Problem));
    QVERIFY(Languages.Explanations() == Before);
    const QString Mine = FDir.filePath(QStringLiteral("my_expl.txt"));
    // ASCII bytes without a byte order mark are accepted.
    WriteFile(Mine, "[Pres]\r\nNow\r\nHappening now.\r\n");
    QCOMPARE(Languages.LoadExplanationFile(Mine), QString());
    // The whole file is kept byte for byte, "\r\n" included, unlike the Body that Explanation
    // returns.
    QCOMPARE(Languages.Explanations(), std::string("[Pres]\r\nNow\r\nHappening now.\r\n"));
}

void TestLanguageChoice::export_writesFiveFilesWithoutTouchingCurrent() {
    // A development language in the list has no files until its flag is chosen: the export
    // is of the built-in languages.
    MakeDevelopmentFiles();
    TInterfaceLanguages Languages;
    // Selecting Dutch before the export shows that the export leaves the current language alone.
    QCOMPARE(Languages.Select(3, true), QString());
    const QStringList Texts = Languages.Texts();
    const std::string Translations = Languages.Data().Translations();
    const QDir Out(FDir.filePath(QStringLiteral("export")));
    QVERIFY(QDir().mkpath(Out.path()));
    // Writes one "$<code>_Translations.txt" per language. The five names sorted here leave out TR,
    // so no Turkish file is written.
    QCOMPARE(Languages.ExportTranslations(Out), QString());
    QCOMPARE(
        Out.entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("$DE_Translations.txt"), QStringLiteral("$FR_Translations.txt"),
                     QStringLiteral("$NL_Translations.txt"), QStringLiteral("$SE_Translations.txt"),
                     QStringLiteral("$UK_Translations.txt")}));
    QFile NL(Out.filePath(QStringLiteral("$NL_Translations.txt")));
    QVERIFY(NL.open(QIODevice::ReadOnly));
    // Each file starts with the code, a space, the display name and a blank line, then its first
    // section.
    QVERIFY(NL.readAll().startsWith("NL Nederlandse\r\n\r\n["));
    QCOMPARE(int(Languages.Index()), 3);
    QCOMPARE(Languages.Texts(), Texts);
    QVERIFY(Languages.Data().Translations() == Translations);
}

void TestLanguageChoice::export_failureWritesNoFile() {
    TInterfaceLanguages Languages;
    const QDir Out(FDir.filePath(QStringLiteral("blocked")));
    // A folder named like the first export file, so opening that file for writing fails.
    QVERIFY(QDir().mkpath(Out.filePath(QStringLiteral("$UK_Translations.txt"))));
    const QString Problem = Languages.ExportTranslations(Out);
    QVERIFY2(Problem.contains(QStringLiteral("$UK_Translations.txt")), qPrintable(Problem));
    // Not even the files for the other languages are written once one fails.
    QCOMPARE(Out.entryList(QDir::Files), QStringList{});
}

QTEST_MAIN(TestLanguageChoice)
#include "languagechoice_test.moc"
