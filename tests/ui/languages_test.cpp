// Interface languages: the captions of the key table, a development language read from the
// folder of its flag file, damaged or missing files, explanation files, and -export.

#include "uitest.h"

#include "present/windowtexts.h"

#include "accesskeys.h"
#include "markuptext.h"
#include "messages.h"
#include "present/languagedata.h"
#include "resourcedata.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The caption of the control Name, without its access key.
QString Caption(const TMainForm &Main, const QString &Name) {
    // Looks up menus, then actions, then widgets by object name. A menu is also a widget, so it
    // must be caught here to get its title and not fall through to the widget cases.
    if (auto *M = Main.findChild<QMenu *>(Name))
        return WithoutAccessKey(M->title());
    if (auto *A = Main.findChild<QAction *>(Name))
        return WithoutAccessKey(A->text());
    QWidget *W = Main.findChild<QWidget *>(Name);
    // The pages are looked up every time. If no control has this name, W is null, indexOf gives
    // -1, every cast fails, and the placeholder text makes the comparison fail with the name
    // shown.
    auto *Pages = Main.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    if (const int Tab = Pages->indexOf(W); Tab >= 0)
        return WithoutAccessKey(Pages->tabText(Tab));
    // Group box titles are returned as they stand, so their padding spaces stay in for the tests
    // to check.
    if (auto *G = qobject_cast<QGroupBox *>(W))
        return G->title();
    if (auto *B = qobject_cast<QAbstractButton *>(W))
        return WithoutAccessKey(B->text());
    if (auto *L = qobject_cast<QLabel *>(W))
        return WithoutAccessKey(L->text());
    return QStringLiteral("<no control %1>").arg(Name);
}

// Unlike the helper in the other test, only the open is checked; a short write goes unnoticed.
void WriteFile(const QString &Path, const QByteArray &Bytes) {
    QFile F(Path);
    QVERIFY(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
}

} // namespace

// Messages and file choices are routed through the class's members, so the program runs with no
// dialogs. Each test builds its own TProgram on a settings file that init deletes.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void builtInSwitch_setsCaptionsWithPaddingAndDots();
    void developmentLanguage_filesFromFlagFolderSetEveryKey();
    void developmentLanguage_missingFileKeepsCurrentLanguage();
    void developmentLanguage_damagedDataKeepsCurrentLanguage_data();
    void developmentLanguage_damagedDataKeepsCurrentLanguage();
    void unsupportedFile_isRefused();
    void explanationFile_showsTenseLabel();
    void tenseExplanationMode_showsBuiltInExplanations();
    void export_writesTranslationFiles();
    void export_unwritableFolder_reportsAndGoesOn();

private:
    // A development language XX in FDev: flag, window texts (each key's value is the key
    // followed by "!"), translations, dictionary, explanations.
    void MakeDevelopmentFiles();
    // Answers the next file request with File, then opens the language menu's development entry.
    void ChooseDevelopmentLanguage(TProgram &P, const QString &File);

    QTemporaryDir FDir;
    QString FDev;
    // Every message the program would show, in order; cleared before each test.
    QStringList FMessages;
    // The path the file chooser hands back the next time the program asks for a file.
    QString FChosen;
};

void TestLanguages::initTestCase() {
    // Test mode sends standard paths to test-only locations, so the user's own settings are
    // untouched.
    QStandardPaths::setTestModeEnabled(true);
    // Messages are collected instead of shown. The file chooser returns whatever
    // ChooseDevelopmentLanguage last stored in FChosen.
    SetMessageSink([this](const QString &M) { FMessages << M; });
    SetFileChooser([this] { return FChosen; });
}

void TestLanguages::init() {
    FMessages.clear();
    OverrideStringTable({});
    // With no settings file, each TProgram starts as on a first start, in language 0.
    QFile::remove(FDir.filePath(QStringLiteral("tubiro.ini")));
}

void TestLanguages::cleanup() {
    OverrideStringTable({});
    // The export and development tests change the working folder into FDir; this resets it after
    // each test, even a failed one.
    QDir::setCurrent(QDir::tempPath());
}

void TestLanguages::MakeDevelopmentFiles() {
    FDev = FDir.filePath(QStringLiteral("dev"));
    QDir(FDev).removeRecursively();
    QDir().mkpath(FDev);
    QImage Flag(32, 20, QImage::Format_RGB32);
    Flag.fill(Qt::darkCyan);
    QVERIFY(Flag.save(FDev + QStringLiteral("/_XX_flag.bmp"), "BMP"));
    QString Texts;
    // Each key's value is the key plus "!", so any caption taken from the file can be recognised:
    // cbaPassive becomes "cbaPassive!".
    for (const std::string_view K : Present::CaptionKeys) {
        const QString Key = QString::fromLatin1(K.data(), static_cast<qsizetype>(K.size()));
        Texts += Key + u'=' + Key + QStringLiteral("!\r\n");
    }
    // btnOk is written separately, and the About dialog's OK button is checked for it below.
    Texts += QStringLiteral("btnOk=Tamam!\r\n");
    QByteArray Utf16("\xFF\xFE");
    Utf16.append(reinterpret_cast<const char *>(Texts.utf16()), Texts.size() * 2);
    WriteFile(FDev + QStringLiteral("/_XX_Interface.txt"), Utf16);
    // Single bytes, not UTF-16. The line after "sg1=" becomes the model sentence that is later
    // looked for in the conjugation.
    WriteFile(FDev + QStringLiteral("/_XX_Translations.txt"),
              "[Pres]\r\nsg1=yaz\xFDyorum\r\nI am writing.\r\n");
    WriteFile(FDev + QStringLiteral("/_XX_Dictionary.txt"),
              "[Rules]\r\ntheme=inf\r\n[Dictionary]\r\ngel=come\r\n");
    WriteFile(FDev + QStringLiteral("/_XX_Expl.txt"), "[Pres]\r\nNow\r\nHappening now.\r\n");
    OverrideStringTable({QStringLiteral("UK-English"), QStringLiteral("TR-Türkçe"),
                         QStringLiteral("SE-Svenska"), QStringLiteral("NL-Nederlandse"),
                         QStringLiteral("DE-Deutsch"), QStringLiteral("FR-Français"),
                         QStringLiteral("XX-Testing*")});
}

void TestLanguages::ChooseDevelopmentLanguage(TProgram &P, const QString &File) {
    FChosen = File;
    // Triggering this action asks the file chooser for a file. The same entry takes a flag, an
    // explanation file or an unsupported file, as the tests below show.
    P.Main->findChild<QAction *>(QStringLiteral("Language6"))->trigger();
}

void TestLanguages::builtInSwitch_setsCaptionsWithPaddingAndDots() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    // Switches to the second built-in language, so the captions differ from the English ones set
    // at start.
    P.Main->SelectLanguage(1);
    const QStringList &T = P.Main->Texts();
    QCOMPARE(Caption(*P.Main, QStringLiteral("cbaPassive")),
             TextValue(T, QStringLiteral("cbaPassive")));
    // Group box titles get a space on each side, and Info1 gets " ..." after the text from the
    // table.
    QCOMPARE(Caption(*P.Main, QStringLiteral("grbTense")),
             u' ' + TextValue(T, QStringLiteral("grbTense")) + u' ');
    QCOMPARE(Caption(*P.Main, QStringLiteral("Info1")),
             TextValue(T, QStringLiteral("Info1")) + QStringLiteral(" ..."));
    QCOMPARE(P.Input->btnCancel->text(), TextValue(T, QStringLiteral("btnCancel")));
    // The verb list entry stays hidden for a built-in language; it shows once the development
    // language is chosen.
    QVERIFY(!P.Main->findChild<QAction *>(QStringLiteral("VerbList1"))->isVisible());
    // Only the chosen language's menu entry is checked.
    QVERIFY(P.Main->findChild<QAction *>(QStringLiteral("Language1"))->isChecked());
    QVERIFY(!P.Main->findChild<QAction *>(QStringLiteral("Language0"))->isChecked());
    QVERIFY(FMessages.isEmpty());
}

void TestLanguages::developmentLanguage_filesFromFlagFolderSetEveryKey() {
    MakeDevelopmentFiles();
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    // Having a development language in the table changes the window title.
    QVERIFY(P.Main->windowTitle().endsWith(QStringLiteral(" (Development version)")));
    // Before the switch, the entry shows the display name; after it, the code "XX", as checked
    // further down.
    QCOMPARE(WithoutAccessKey(P.Main->findChild<QAction *>(QStringLiteral("Language6"))->text()),
             QStringLiteral("Testing"));
    QDir::setCurrent(QDir::tempPath()); // the files are found by the flag's folder
    ChooseDevelopmentLanguage(P, FDev + QStringLiteral("/_XX_flag.bmp"));
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join(u'\n')));
    // The switch happened and no message was sent, so all four files were found in the flag's
    // folder.
    QCOMPARE(int(P.Main->LanguageIndex()), 6);

    // Each key in the table must carry the file's value, with the same padding or dots as the
    // built-in captions.
    for (const std::string_view K : Present::CaptionKeys) {
        const QString Name = QString::fromLatin1(K.data(), static_cast<qsizetype>(K.size()));
        QString Expected = Name + u'!';
        if (Name == u"grbTense" || Name == u"grbModifier")
            Expected = u' ' + Expected + u' ';
        else if (Name == u"Info1" || Name == u"About1")
            Expected += QStringLiteral(" ...");
        QCOMPARE(Caption(*P.Main, Name), Expected);
    }
    // Controls the table leaves out keep their captions.
    QCOMPARE(Caption(*P.Main, QStringLiteral("lblMi")), QStringLiteral("mi"));
    QCOMPARE(Caption(*P.Main, QStringLiteral("Font1")), QStringLiteral("Font"));
    QCOMPARE(Caption(*P.Main, QStringLiteral("VerbList1")), QStringLiteral("Verb List"));
    QCOMPARE(WithoutAccessKey(P.Main->findChild<QAction *>(QStringLiteral("Language6"))->text()),
             QStringLiteral("XX"));
    QVERIFY(P.Main->findChild<QAction *>(QStringLiteral("VerbList1"))->isVisible());
    // The About dialog takes its OK caption from the same window-text file.
    QCOMPARE(P.About->btnOk->text(), QStringLiteral("Tamam!"));

    // Its data is in use: the model sentence comes from its files.
    P.Main->findChild<QLineEdit *>(QStringLiteral("VerbEdit"))->setText(QStringLiteral("gelmek"));
    QVERIFY2(Tagged(P.Main->LastMarkup()).contains(QStringLiteral("I am writing.")),
             qPrintable(Tagged(P.Main->LastMarkup())));

    // A development language is not remembered: the next start is in English.
    QCOMPARE(P.Main->SaveSettings(), QString());
    QSettings Ini(FDir.filePath(QStringLiteral("tubiro.ini")), QSettings::IniFormat);
    QCOMPARE(Ini.value(QStringLiteral("Options/InterfaceLanguage")).toString(),
             QStringLiteral("UK"));
}

void TestLanguages::developmentLanguage_missingFileKeepsCurrentLanguage() {
    MakeDevelopmentFiles();
    // Only the dictionary is removed, before the program starts, so start-up works and only the
    // switch fails.
    QFile::remove(FDev + QStringLiteral("/_XX_Dictionary.txt"));
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    const QString Before = Caption(*P.Main, QStringLiteral("cbaPassive"));
    ChooseDevelopmentLanguage(P, FDev + QStringLiteral("/_XX_flag.bmp"));
    // Exactly one message, naming the missing file. The index, the caption and the menu check all
    // stay on English.
    QCOMPARE(FMessages.size(), 1);
    QVERIFY2(FMessages[0].contains(QStringLiteral("_XX_Dictionary.txt")), qPrintable(FMessages[0]));
    QCOMPARE(int(P.Main->LanguageIndex()), 0);
    QCOMPARE(Caption(*P.Main, QStringLiteral("cbaPassive")), Before);
    QVERIFY(P.Main->findChild<QAction *>(QStringLiteral("Language0"))->isChecked());
    // The flag may be chosen again once the file is there.
    WriteFile(FDev + QStringLiteral("/_XX_Dictionary.txt"), "[Rules]\r\n");
    ChooseDevelopmentLanguage(P, FDev + QStringLiteral("/_XX_flag.bmp"));
    QCOMPARE(int(P.Main->LanguageIndex()), 6);
}

void TestLanguages::developmentLanguage_damagedDataKeepsCurrentLanguage_data() {
    QTest::addColumn<QString>("File");
    // Only the data files are overflowed here: translations and dictionary.
    QTest::newRow("translations") << QStringLiteral("_XX_Translations.txt");
    QTest::newRow("dictionary") << QStringLiteral("_XX_Dictionary.txt");
}

void TestLanguages::developmentLanguage_damagedDataKeepsCurrentLanguage() {
    QFETCH(QString, File);
    MakeDevelopmentFiles();
    // 129 characters outside code page 1254: more than the code table can hold.
    QString Many;
    // 129 code units in a row from 0x0410, one more than the 128 that the message names.
    for (char16_t c = 0x0410; c < 0x0410 + 129; ++c)
        Many += QChar(c);
    QByteArray Utf16("\xFF\xFE");
    Utf16.append(reinterpret_cast<const char *>(Many.utf16()), Many.size() * 2);
    // The whole file is replaced with these characters, with no section headers.
    WriteFile(FDev + u'/' + File, Utf16);
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    P.Main->findChild<QLineEdit *>(QStringLiteral("VerbEdit"))->setText(QStringLiteral("gelmek"));
    // English markup is taken before the switch, for comparison after the failure.
    const std::string Table = P.Main->LastMarkup();
    ChooseDevelopmentLanguage(P, FDev + QStringLiteral("/_XX_flag.bmp"));
    QCOMPARE(FMessages.size(), 1);
    // The message names the file that overflowed and says what that means.
    QVERIFY2(FMessages[0].startsWith(QDir::toNativeSeparators(FDev + u'/' + File) +
                                     QStringLiteral(": ")),
             qPrintable(FMessages[0]));
    QVERIFY2(FMessages[0].contains(QStringLiteral("more than 128 different characters")),
             qPrintable(FMessages[0]));
    QVERIFY2(FMessages[0].contains(QStringLiteral("overflow")), qPrintable(FMessages[0]));
    QCOMPARE(int(P.Main->LanguageIndex()), 0);
    // Redrawing from the current data proves that the failed read left no partial data in place.
    P.Main->ShowConjugation();
    QCOMPARE(Tagged(P.Main->LastMarkup()), Tagged(Table)); // English data untouched
}

void TestLanguages::unsupportedFile_isRefused() {
    MakeDevelopmentFiles();
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    ChooseDevelopmentLanguage(P, FDev + QStringLiteral("/_XX_Interface.txt"));
    // Here the path is reported exactly as it was chosen, followed by the reason.
    QCOMPARE(FMessages, QStringList{QStringLiteral("Can't load ") + FDev +
                                    QStringLiteral("/_XX_Interface.txt - unsupported file type")});
    QCOMPARE(int(P.Main->LanguageIndex()), 0);
}

void TestLanguages::explanationFile_showsTenseLabel() {
    MakeDevelopmentFiles();
    // The upper-case name is still taken as an explanation file, not as a language to switch to.
    WriteFile(FDev + QStringLiteral("/my_EXPL.TXT"),
              "[Pres]\r\nPresent tense\r\nSomething happening now.\r\n[Past]\r\nPast\r\nDone.\r\n");
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    // Shown, so that isVisible reflects the real layout.
    P.Main->show();
    ChooseDevelopmentLanguage(P, FDev + QStringLiteral("/my_EXPL.TXT"));
    QVERIFY(FMessages.isEmpty());
    QCOMPARE(int(P.Main->LanguageIndex()), 0); // no switch
    P.Main->findChild<QLineEdit *>(QStringLiteral("VerbEdit"))->setText(QStringLiteral("gel"));
    auto *Label = P.Main->findChild<QLabel *>(QStringLiteral("TenseLabel"));
    auto *Button = P.Main->findChild<QToolButton *>(QStringLiteral("TenseBtn"));
    QVERIFY(Label->isVisible());
    // The label shows the Pres title, and the button sits 3 pixels to its right.
    QCOMPARE(Label->text(), QStringLiteral("Present tense"));
    QCOMPARE(Button->x(), Label->x() + Label->width() + 3);
    // The body appears only after the button is pressed, wrapped in {b0} and {b1} at the start of
    // the markup.
    QVERIFY(!Tagged(P.Main->LastMarkup()).contains(QStringLiteral("happening")));
    Button->click();
    QVERIFY2(Tagged(P.Main->LastMarkup())
                 .startsWith(QStringLiteral("{b0}Something happening now.{b1}\n")),
             qPrintable(Tagged(P.Main->LastMarkup())));
    // Another gloss releases the button.
    P.Main->findChild<QAbstractButton *>(QStringLiteral("rbaPast"))->click();
    QVERIFY(!Button->isChecked());
    QCOMPARE(Label->text(), QStringLiteral("Past"));
}

void TestLanguages::tenseExplanationMode_showsBuiltInExplanations() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    P.Main->show();
    P.Main->findChild<QLineEdit *>(QStringLiteral("VerbEdit"))->setText(QStringLiteral("gel"));
    auto *Label = P.Main->findChild<QLabel *>(QStringLiteral("TenseLabel"));
    // The label is hidden until the TenseExplanation1 action is triggered. Triggering it again
    // hides the label.
    QVERIFY(!Label->isVisible());
    P.Main->findChild<QAction *>(QStringLiteral("TenseExplanation1"))->trigger();
    QVERIFY(Label->isVisible());
    QVERIFY(!Label->text().isEmpty());
    const QString English = Label->text();
    // Switching language keeps the mode on and shows that language's own title.
    P.Main->SelectLanguage(1);
    QVERIFY(Label->isVisible());
    QVERIFY2(Label->text() != English, qPrintable(Label->text())); // Turkish has its own
    P.Main->findChild<QAction *>(QStringLiteral("TenseExplanation1"))->trigger();
    QVERIFY(!Label->isVisible());
    QVERIFY(FMessages.isEmpty());
}

void TestLanguages::export_writesTranslationFiles() {
    const QString Out = FDir.filePath(QStringLiteral("export"));
    QDir().mkpath(Out);
    // The export writes into the working folder, so the test moves there before the program
    // starts.
    QDir::setCurrent(Out);
    // The option is given in upper case here and in lower case in the next test; both are
    // accepted.
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")), {QStringLiteral("-EXPORT")});
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join(u'\n')));
    QStringList Files = QDir(Out).entryList(QDir::Files, QDir::Name);
    QCOMPARE(
        Files,
        (QStringList{QStringLiteral("$DE_Translations.txt"), QStringLiteral("$FR_Translations.txt"),
                     QStringLiteral("$NL_Translations.txt"), QStringLiteral("$SE_Translations.txt"),
                     QStringLiteral("$UK_Translations.txt")}));
    QFile UK(Out + QStringLiteral("/$UK_Translations.txt"));
    QVERIFY(UK.open(QIODevice::ReadOnly));
    const QByteArray Text = UK.readAll();
    // "UK English" comes from the code and the display name. A line starting with two spaces is
    // also expected.
    QVERIFY(Text.startsWith("UK English\r\n\r\n["));
    QVERIFY(Text.contains("]\r\nsg1=yaz"));
    QVERIFY(Text.contains("\r\n  "));
    // Each file holds the blocks of the language data that the command-line tool prints from.
    TConjugationRequest Past;
    // Tense 1 gives the block headed "[Past]", as the check inside the loop confirms.
    Past.Tense = 1;
    // Index 1 is left out, matching the absence of any TR file.
    const std::pair<const char *, std::uint8_t> Languages[] = {
        {"UK", 0}, {"SE", 2}, {"NL", 3}, {"DE", 4}, {"FR", 5}};
    for (const auto &[Code, Index] : Languages) {
        QFile File(Out + QStringLiteral("/$") + QLatin1String(Code) +
                   QStringLiteral("_Translations.txt"));
        QVERIFY(File.open(QIODevice::ReadOnly));
        const std::string Block = Present::TLanguageData::BuiltIn(Index).TranslationBlock(Past);
        QVERIFY2(Block.starts_with("[Past]\r\nsg1="), Code);
        // The block must appear whole, right after a line break.
        QVERIFY2(File.readAll().toStdString().find("\r\n" + Block) != std::string::npos, Code);
    }
    // The program goes on with the language it had.
    QCOMPARE(int(P.Main->LanguageIndex()), 0);
    P.Main->findChild<QLineEdit *>(QStringLiteral("VerbEdit"))->setText(QStringLiteral("gelmek"));
    // The conjugation still shows its {ex} markup after the export, so the data was not replaced.
    QVERIFY(Tagged(P.Main->LastMarkup()).contains(QStringLiteral("{ex}")));
}

void TestLanguages::export_unwritableFolder_reportsAndGoesOn() {
    const QString Out = FDir.filePath(QStringLiteral("blocked"));
    QDir().mkpath(Out + QStringLiteral("/$UK_Translations.txt")); // a folder where the file goes
    QDir::setCurrent(Out);
    // The export fails on the UK file, yet the program starts normally with one message.
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")), {QStringLiteral("-export")});
    QCOMPARE(FMessages.size(), 1);
    QVERIFY2(FMessages[0].contains(QStringLiteral("$UK_Translations.txt")),
             qPrintable(FMessages[0]));
    QCOMPARE(int(P.Main->LanguageIndex()), 0);
    // The captions are still set from the current language's texts after the failed export.
    QCOMPARE(Caption(*P.Main, QStringLiteral("cbaPassive")),
             TextValue(P.Main->Texts(), QStringLiteral("cbaPassive")));
    P.Main->findChild<QLineEdit *>(QStringLiteral("VerbEdit"))->setText(QStringLiteral("gelmek"));
    QVERIFY(Tagged(P.Main->LastMarkup()).contains(QStringLiteral("{ex}")));
}

QTEST_MAIN(TestLanguages)
#include "languages_test.moc"
