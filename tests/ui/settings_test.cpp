// The settings file across restarts: geometry, language, display modes, font; names in any
// letter case; damaged files.

#include "uitest.h"

#include "accesskeys.h"
#include "messages.h"
#include "settingsfile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each test starts a TProgram on tubiro.ini in a temporary folder. Tests that inspect the file do
// so after the TProgram's block ends, and rely on the settings having been written by then.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restart_keepsLanguageModesAndGeometry();
    void namesInAnyCase_findTheSameEntry();
    void groupInTwoCases_readsWhatWasWritten();
    void smallSizes_raisedAndCentred();
    void hugeSizes_limitedToScreen();
    void display_data();
    void display();
    void fontName_fallsBackToInstalledFont();
    void internalFont_registeredOnceAndRemovedAtEnd();
    void damagedFile_givesDefaultsAndIsRewritten();
    void offScreenPosition_centred_data();
    void offScreenPosition_centred();
    void height_keptAcrossRuns_data();
    void height_keptAcrossRuns();
    void failedWrite_namesFileAndReason();
    void staleFontFolders_removedAtStart();

private:
    // Every test uses this one path. init deletes the file, so each test starts with no settings
    // unless it calls Write first.
    QString Path() const { return FDir.filePath(QStringLiteral("tubiro.ini")); }
    // A failing QVERIFY inside a helper returns only from the helper. The test is still marked as
    // failed, but the caller goes on running.
    void Write(const QByteArray &Content) {
        QFile F(Path());
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.write(Content);
    }
    // Looks the action up by object name and dereferences it without a null check, so an unknown
    // name crashes the test.
    bool Checked(const TProgram &P, const char *Item) const {
        return P.Find<QAction>(Item)->isChecked();
    }

    // Lives as long as the test object, so all tests share one folder, which is removed when the
    // object is destroyed.
    QTemporaryDir FDir;
    // Collects every message sent through SetMessageSink. cleanup fails any test that produced
    // one.
    QStringList FMessages;
};

void TestSettings::initTestCase() {
    // Test mode points QStandardPaths at test locations, keeping the runs away from the user's
    // real settings folders.
    QStandardPaths::setTestModeEnabled(true);
    // The lambda captures this. That works because the test object outlives every test.
    SetMessageSink([this](const QString &M) { FMessages << M; });
}

void TestSettings::init() {
    QFile::remove(Path());
    FMessages.clear();
}

void TestSettings::cleanup() {
    // The collected messages become the failure text, so an unexpected message shows up in the
    // log.
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join(u'\n')));
}

void TestSettings::restart_keepsLanguageModesAndGeometry() {
    {
        TProgram P(Path());
        P.Main->SelectLanguage(4); // German
        P.Find<QAction>("Dash1")->trigger();
        P.Find<QAction>("EquivalentExample1")->trigger();
        P.Find<QAction>("TenseExplanation1")->trigger();
        P.Main->move(40, 30);
    }
    TSettingsFile Ini(Path());
    // Display starts as EC. Turning Dash on adds D, turning EquivalentExample off drops E and
    // turning TenseExplanation on adds T, which leaves "CDT" in the written order.
    QCOMPARE(Ini.ReadString(QStringLiteral("Options"), QStringLiteral("Display"), {}),
             QStringLiteral("CDT"));
    QCOMPARE(Ini.ReadString(QStringLiteral("Options"), QStringLiteral("InterfaceLanguage"), {}),
             QStringLiteral("DE"));
    QCOMPARE(Ini.ReadInteger(QStringLiteral("Dim"), QStringLiteral("Left"), -1), 40);

    TProgram P(Path());
    QCOMPARE(int(P.Main->LanguageIndex()), 4);
    QVERIFY(Checked(P, "Dash1"));
    QVERIFY(!Checked(P, "EquivalentExample1"));
    QVERIFY(Checked(P, "Colourcode1"));
    QVERIFY(Checked(P, "TenseExplanation1"));
    QCOMPARE(P.Main->pos(), QPoint(40, 30));
    // The size was never changed, so the default 640×480 is expected back.
    QCOMPARE(P.Main->size(), QSize(640, 480));
    // Dash off again with German: the next start has it off.
    P.Find<QAction>("Dash1")->trigger();
}

void TestSettings::namesInAnyCase_findTheSameEntry() {
    // Sections and keys come in other cases. TR gives language index 1, and Display=D turns on
    // Dash alone, leaving Colourcode off.
    Write("[options]\r\ninterfacelanguage=TR\r\nDISPLAY=D\r\n[DIM]\r\nwidth=700\r\n");
    {
        TProgram P(Path());
        QCOMPARE(int(P.Main->LanguageIndex()), 1);
        QVERIFY(Checked(P, "Dash1"));
        QVERIFY(!Checked(P, "Colourcode1"));
        QCOMPARE(P.Main->width(), 700);
    }
    // Written back under the names as written, without a second entry in another case.
    QSettings Raw(Path(), QSettings::IniFormat);
    // allKeys gives "group/key" strings. Filtering without regard to case counts one entry per
    // name, so a second spelling written beside the first would give 2. The "/width" pattern
    // matches only the key, not a section name.
    QStringList All = Raw.allKeys();
    QCOMPARE(All.filter(QStringLiteral("interfacelanguage"), Qt::CaseInsensitive).size(), 1);
    QCOMPARE(All.filter(QStringLiteral("/width"), Qt::CaseInsensitive).size(), 1);
    TSettingsFile Ini(Path());
    // A third spelling of both section and key still finds the value read earlier.
    QCOMPARE(Ini.ReadString(QStringLiteral("OPTIONS"), QStringLiteral("Interfacelanguage"), {}),
             QStringLiteral("TR"));
}

void TestSettings::groupInTwoCases_readsWhatWasWritten() {
    // A damaged file whose first line puts keys under "OPTIONS\" in the general section: Qt
    // writes it back as a group "OPTIONS" beside "Options".
    Write("[\\OPTIONS\nleft=0120\n[Options]\nInterfaceLanguage=TR\n");
    {
        TSettingsFile Ini(Path());
        Ini.WriteString(QStringLiteral("Options"), QStringLiteral("InterfaceLanguage"),
                        QStringLiteral("SE"));
        // Flush returns an empty string when the write succeeded.
        QCOMPARE(Ini.Flush(), QString());
    }
    TSettingsFile Again(Path());
    QCOMPARE(Again.ReadString(QStringLiteral("Options"), QStringLiteral("Interfacelanguage"), {}),
             QStringLiteral("SE"));

    // Two sections that differ in case: the value is found under either name, and once.
    Write("[dim]\r\nleft=0\r\n[Dim]\nLeft=\nWIDTH=5\n");
    {
        TSettingsFile Ini(Path());
        // The file has both "dim" and "Dim" sections. The loop below reads 700 under three
        // spellings, so the old WIDTH=5 must not remain visible under any of them.
        Ini.WriteInteger(QStringLiteral("Dim"), QStringLiteral("Width"), 700);
        QCOMPARE(Ini.Flush(), QString());
    }
    TSettingsFile Third(Path());
    for (const char *Section : {"dim", "Dim", "DIM"})
        QCOMPARE(Third.ReadInteger(QLatin1String(Section), QStringLiteral("width"), 0), 700);

    // A section header that starts with a backslash, and one left open, give keys "/dim/…" in
    // a group without a name; Qt writes them back as keys of "dim", which would hide the
    // value written to "Dim".
    Write(
        QByteArray::fromBase64("W1xkaW0NMF1XRFRIHT3jNDA7IBpbRGltDQpXSURUSD0zMjANClx4W09QVEkKQT0="));
    {
        TSettingsFile Ini(Path());
        // The value is negative, so the sign has to survive the write and the read.
        Ini.WriteInteger(QStringLiteral("Dim"), QStringLiteral("Width"), -1234);
        QCOMPARE(Ini.Flush(), QString());
    }
    TSettingsFile Fourth(Path());
    QCOMPARE(Fourth.ReadInteger(QStringLiteral("dim"), QStringLiteral("WIDTH"), 0), -1234);
}

void TestSettings::smallSizes_raisedAndCentred() {
    // 50×30 is below the window's minimum, and XX is not a known language code.
    Write("[Dim]\r\nWidth=50\r\nHeight=30\r\n[Options]\r\nInterfaceLanguage=XX\r\n");
    TProgram P(Path());
    // As small as the controls allow, no smaller.
    const QSize Least = P.Main->minimumSizeHint();
    QCOMPARE(P.Main->size(), Least);
    const QSize Screen = QGuiApplication::primaryScreen()->size();
    // Centring is (screen − window) / 2 with integer division. For example, a 1920×1080 screen and
    // a 400×300 minimum give (760, 390).
    QCOMPARE(P.Main->pos(),
             QPoint((Screen.width() - Least.width()) / 2, (Screen.height() - Least.height()) / 2));
    QCOMPARE(int(P.Main->LanguageIndex()), 0); // an unknown code is English
}

void TestSettings::hugeSizes_limitedToScreen() {
    Write("[Dim]\r\nWidth=2000000000\r\nHeight=99999999\r\n");
    TProgram P(Path());
    const QSize Screen = QGuiApplication::primaryScreen()->size();
    const QSize Least = P.Main->minimumSizeHint();
    // std::max covers a screen smaller than the minimum size hint; there the window keeps its
    // minimum.
    QVERIFY(P.Main->width() >= Least.width() &&
            P.Main->width() <= std::max(Least.width(), Screen.width()));
    QVERIFY(P.Main->height() >= Least.height() &&
            P.Main->height() <= std::max(Least.height(), Screen.height()));
}

// Each row gives the file contents, the mode letters that should be on at start, and the Display
// value read back afterwards.
void TestSettings::display_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("onAtStart");
    QTest::addColumn<QString>("written");
    QTest::newRow("absent: examples and colours") << QByteArray() << "EC"
                                                  << "EC";
    // An empty Display is a real value that turns every mode off, unlike an absent key, which
    // gives the EC defaults.
    QTest::newRow("empty: all off") << QByteArray("[Options]\r\nDisplay=\r\n") << ""
                                    << "";
    // Whatever order the letters come in, they are written back in the order E C D X.
    QTest::newRow("any order, written E C D X")
        << QByteArray("[Options]\r\nDisplay=XDCE\r\n") << "ECDX"
        << "ECDX";
    QTest::newRow("lower case letters do not count")
        << QByteArray("[Options]\r\nDisplay=ecD\r\n") << "D"
        << "D";
}

void TestSettings::display() {
    QFETCH(QByteArray, file);
    QFETCH(QString, onAtStart);
    QFETCH(QString, written);
    if (!file.isEmpty())
        Write(file);
    {
        TProgram P(Path());
        // Pairs each menu action with its Display letter.
        const std::pair<const char *, QChar> Modes[] = {{"EquivalentExample1", u'E'},
                                                        {"Colourcode1", u'C'},
                                                        {"Dash1", u'D'},
                                                        {"ExtendedMode1", u'X'}};
        for (const auto &[Item, Letter] : Modes)
            QCOMPARE(Checked(P, Item), onAtStart.contains(Letter));
        // Extended mode X makes the start height 561 instead of the default 480.
        QCOMPARE(P.Main->height(), onAtStart.contains(u'X') ? 561 : 480);
    }
    TSettingsFile Ini(Path());
    // The "absent" default would be returned only for a missing key. Every row expects something
    // else, so Display is written back even when it is empty.
    QCOMPARE(Ini.ReadString(QStringLiteral("Options"), QStringLiteral("Display"),
                            QStringLiteral("absent")),
             written);
}

void TestSettings::fontName_fallsBackToInstalledFont() {
    Write("[Options]\r\nFont=times new ROMAN\r\n");
    TProgram P(Path());
    // The expected font follows whether the F1 and F0 actions are enabled, so the test holds with
    // or without those fonts installed. It expects Times New Roman, matched despite its case, then
    // Arial, then the internal hpArial.
    const bool Times = P.Find<QAction>("F1")->isEnabled();
    const bool Arial = P.Find<QAction>("F0")->isEnabled();
    const QString Expected = Times   ? QStringLiteral("Times New Roman")
                             : Arial ? QStringLiteral("Arial")
                                     : QStringLiteral("hpArial");
    QCOMPARE(P.Main->FontName(), Expected);
    QVERIFY(P.Find<QAction>("F2")->isEnabled()); // the internal font is always there
    // WithoutAccessKey removes the access-key marker from the menu text before the comparison.
    QCOMPARE(WithoutAccessKey(P.Find<QAction>("F2")->text()), QStringLiteral("Internal hpArial"));
}

void TestSettings::internalFont_registeredOnceAndRemovedAtEnd() {
    auto Registered = [] {
        return QFontDatabase::families().contains(QStringLiteral("HPArial"), Qt::CaseInsensitive);
    };
    // The family is compared without regard to case. Before any program starts, the internal font
    // must not be registered.
    QVERIFY(!Registered());
    {
        TProgram P(Path());
        P.Find<QAction>("F2")->trigger();
        // A second trigger must neither register the font again nor uncheck the action.
        P.Find<QAction>("F2")->trigger();
        QVERIFY(Registered());
        QCOMPARE(P.Main->FontName(), QStringLiteral("hpArial"));
        QCOMPARE(P.Find<QAction>("F2")->isChecked(), true);
    }
    // Once the program has ended the family is gone from the database, yet the choice is still
    // saved as "hpArial".
    QVERIFY(!Registered());
    TSettingsFile Ini(Path());
    QCOMPARE(Ini.ReadString(QStringLiteral("Options"), QStringLiteral("Font"), {}),
             QStringLiteral("hpArial"));
}

void TestSettings::damagedFile_givesDefaultsAndIsRewritten() {
    // The explicit length keeps the zero byte after "[Dim", which the C-string constructor would
    // stop at. The 3000 control bytes are appended after it.
    Write(QByteArray("\xFF\xFE[Dim\x00\x01]]]\n=\n[[[Options\nWidth=abc\nHeight=\xC3\x28\n", 40) +
          QByteArray(3000, '\x07'));
    {
        TProgram P(Path());
        QCOMPARE(P.Main->size(), QSize(640, 480));
        QCOMPARE(int(P.Main->LanguageIndex()), 0);
        QVERIFY(Checked(P, "EquivalentExample1"));
        QVERIFY(Checked(P, "Colourcode1"));
        // After the damaged file, turning Dash on must lead to the readable value ECD being
        // written.
        P.Find<QAction>("Dash1")->trigger();
    }
    TSettingsFile Ini(Path());
    QCOMPARE(Ini.ReadString(QStringLiteral("Options"), QStringLiteral("Display"), {}),
             QStringLiteral("ECD"));
}

void TestSettings::offScreenPosition_centred_data() {
    QTest::addColumn<QByteArray>("position");
    QTest::addColumn<bool>("kept");
    QTest::newRow("on the screen") << QByteArray("Left=40\r\nTop=30\r\n") << true;
    QTest::newRow("far right and down") << QByteArray("Left=5000\r\nTop=5000\r\n") << false;
    QTest::newRow("above the screen") << QByteArray("Left=10\r\nTop=-600\r\n") << false;
    QTest::newRow("left of the screen") << QByteArray("Left=-630\r\nTop=10\r\n") << false;
    // Even at the int extremes the position must be judged off-screen and centred.
    QTest::newRow("extremes") << QByteArray("Left=2147483647\r\nTop=-2147483648\r\n") << false;
}

void TestSettings::offScreenPosition_centred() {
    QFETCH(QByteArray, position);
    QFETCH(bool, kept);
    Write("[Dim]\r\n" + position);
    TProgram P(Path());
    const QSize Screen = QGuiApplication::primaryScreen()->size();
    // Only a position is given, so the window keeps the default 640×480 and is centred using that
    // size.
    const QPoint Centred((Screen.width() - 640) / 2, (Screen.height() - 480) / 2);
    QCOMPARE(P.Main->pos(), kept ? QPoint(40, 30) : Centred);
}

void TestSettings::height_keptAcrossRuns_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<int>("height");
    QTest::newRow("normal layout") << QByteArray("EC") << 600;
    QTest::newRow("extended layout") << QByteArray("ECX") << 600;
    QTest::newRow("normal layout, smallest") << QByteArray("EC") << 480;
}

void TestSettings::height_keptAcrossRuns() {
    QFETCH(QByteArray, display);
    QFETCH(int, height);
    Write("[Dim]\r\nHeight=" + QByteArray::number(height) + "\r\n[Options]\r\nDisplay=" + display +
          "\r\n");
    // Each run reads the height and writes it back. After three runs the height must not have
    // drifted, and that holds for the extended layout too.
    for (int Run = 0; Run < 3; ++Run) {
        TProgram P(Path());
        QCOMPARE(P.Main->height(), height);
    }
    QCOMPARE(TSettingsFile(Path()).ReadInteger(QStringLiteral("Dim"), QStringLiteral("Height"), 0),
             height);
}

void TestSettings::failedWrite_namesFileAndReason() {
    // The settings file's folder is a plain file: nothing can be written there.
    const QString Blocked = FDir.filePath(QStringLiteral("blocked"));
    {
        // Creates an empty file named "blocked". Using "blocked/tubiro.ini" as the settings path
        // then needs a folder where a file stands.
        QFile F(Blocked);
        QVERIFY(F.open(QIODevice::WriteOnly));
    }
    const QString Inside = Blocked + QStringLiteral("/tubiro.ini");
    TProgram P(Inside);
    const QString Error = P.Main->SaveSettings();
    // The message must start with "Cannot write ", then the native path, then ": ", followed by
    // the reason.
    QVERIFY2(Error.startsWith(QStringLiteral("Cannot write ") + QDir::toNativeSeparators(Inside) +
                              QStringLiteral(": ")),
             qPrintable(Error));
    QVERIFY2(!Error.contains(QStringLiteral("Unknown error"), Qt::CaseInsensitive),
             qPrintable(Error));
}

void TestSettings::staleFontFolders_removedAtStart() {
    // A run that has ended (its process id is free again) and one that still runs.
    QProcess Ended;
    // Runs the Unix "true" command, so the test expects a Unix-like system. Once it finishes, its
    // process id is free.
    Ended.start(QStringLiteral("true"));
    QVERIFY(Ended.waitForStarted());
    const qint64 EndedId = Ended.processId();
    QVERIFY(Ended.waitForFinished());
    const QString Temp = QDir::tempPath();
    const QString Stale = Temp + QStringLiteral("/tubiro-font-") + QString::number(EndedId) +
                          QStringLiteral("-AbCdEf");
    // Process id 1 is always in use on Unix-like systems, so this folder counts as belonging to a
    // running program.
    const QString Running = Temp + QStringLiteral("/tubiro-font-1-AbCdEf");
    for (const QString &Folder : {Stale, Running}) {
        QVERIFY(QDir().mkpath(Folder));
        QFile F(Folder + QStringLiteral("/hpArial.ttf"));
        QVERIFY(F.open(QIODevice::WriteOnly));
    }
    {
        TProgram P(Path());
        // At start the program removes the folder named after the ended process and keeps the
        // other one.
        QVERIFY(!QFileInfo::exists(Stale));
        QVERIFY(QFileInfo::exists(Running));
        P.Find<QAction>("F2")->trigger(); // the internal font: a folder of this run
        // Exactly one folder carries this process's id after the internal font is chosen.
        QCOMPARE(QDir(Temp)
                     .entryList({QStringLiteral("tubiro-font-") +
                                 QString::number(QCoreApplication::applicationPid()) +
                                 QStringLiteral("-*")},
                                QDir::Dirs)
                     .size(),
                 1);
    }
    // The program does not remove the "running" folder, so the test deletes it itself.
    QVERIFY(QDir(Running).removeRecursively());
    // When the program ends, the folder of its own run must be gone as well.
    QVERIFY(
        QDir(Temp)
            .entryList({QStringLiteral("tubiro-font-") +
                        QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-*")},
                       QDir::Dirs)
            .isEmpty());
}

QTEST_MAIN(TestSettings)
#include "settings_test.moc"
