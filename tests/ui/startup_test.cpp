// The program start: the splash window and its close query, "-nosplash", the version text.

#include "splash.h"
#include "version.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void splashWanted_data();
    void splashWanted();
    void splash_cannotCloseBeforeFourSeconds();
    void splash_closesOnClickOrKey();
    void versionText_majorMinorAndPreRelease();
    void terminationSignal_savesSettingsAndRemovesFontFolder();
};

void TestStartup::splashWanted_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no arguments") << QStringList{} << true;
    QTest::newRow("first") << QStringList{QStringLiteral("-nosplash")} << false;
    QTest::newRow("second, any case")
        << QStringList{QStringLiteral("-export"), QStringLiteral("-NoSplash")} << false;
    QTest::newRow("third does not count")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("-nosplash")}
        << true;
    QTest::newRow("other words") << QStringList{QStringLiteral("nosplash")} << true;
}

void TestStartup::splashWanted() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    QCOMPARE(SplashWanted(arguments), shown);
}

void TestStartup::splash_cannotCloseBeforeFourSeconds() {
    QElapsedTimer Clock;
    Clock.start();
    TSplashScreen Splash;
    Splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Splash));
    QCOMPARE(Splash.size(), Splash.Picture().size());
    QVERIFY(Splash.Label1->text().endsWith(
        QStringLiteral(" -- Prototype Version ") + QString::number(VersionMajor()) + u'.' +
        QString::number(VersionMinor()) + QStringLiteral(" --")));
    QVERIFY(!Splash.close());
    QVERIFY(Splash.isVisible());
    QTest::qWait(1000);
    QVERIFY(!Splash.close());
    QVERIFY(Splash.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!Splash.isVisible(), 6000);
    QVERIFY(Clock.elapsed() >= 4000);
    QVERIFY(Splash.CloseAllowed());
}

void TestStartup::splash_closesOnClickOrKey() {
    for (const bool Click : {true, false}) {
        TSplashScreen Splash;
        QSignalSpy Closed(&Splash, &TSplashScreen::Closed);
        Splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Splash));
        if (Click)
            QTest::mouseClick(&Splash, Qt::LeftButton);
        else
            QTest::keyClick(&Splash, Qt::Key_Space);
        QVERIFY(!Splash.isVisible());
        QCOMPARE(Closed.size(), 1);
        QVERIFY(Splash.CloseAllowed());
    }
}

void TestStartup::versionText_majorMinorAndPreRelease() {
    QCOMPARE(VersionMajor(), 0u);
    QCOMPARE(VersionMinor(), 21u);
    QCOMPARE(QString::fromStdString(VersionText()),
             VersionPreRelease() ? QStringLiteral("0.21 Beta") : QStringLiteral("0.21"));
}

void TestStartup::terminationSignal_savesSettingsAndRemovesFontFolder() {
    QTemporaryDir Home;
    const QString Config = Home.filePath(QStringLiteral("config"));
    const QString Temp = Home.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(Config) && QDir().mkpath(Temp));
    const QString Ini = Config + QStringLiteral("/tubiro.ini");
    {
        // A width the program raises, so that a saved file shows; the internal font, whose
        // folder shows that the window is up.
        QFile F(Ini);
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.write("[Dim]\r\nWidth=100\r\n[Options]\r\nFont=hpArial\r\n");
    }
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Config);
    Env.insert(QStringLiteral("TMPDIR"), Temp);
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess Program;
    Program.setProcessEnvironment(Env);
    Program.start(QStringLiteral(TUBIRO_EXE), {QStringLiteral("-nosplash")});
    QVERIFY(Program.waitForStarted());
    auto FontFolders = [&Temp] {
        return QDir(Temp).entryList({QStringLiteral("tubiro-font-*")}, QDir::Dirs);
    };
    QTRY_COMPARE_WITH_TIMEOUT(FontFolders().size(), 1, 30000);
    Program.terminate(); // SIGTERM
    QVERIFY(Program.waitForFinished(30000));
    QCOMPARE(Program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Program.exitCode(), 0);
    QSettings Saved(Ini, QSettings::IniFormat);
    QVERIFY(Saved.value(QStringLiteral("Dim/Width")).toInt() > 100);
    QCOMPARE(FontFolders(), QStringList{});
}

QTEST_MAIN(TestStartup)
#include "startup_test.moc"
