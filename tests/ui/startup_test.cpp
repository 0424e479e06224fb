// The program start: the splash window and its close query, "-nosplash", the version text.

#include "splash.h"
#include "version.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void splashWanted_data();
    void splashWanted();
    void splash_cannotCloseBeforeFourSeconds();
    void versionText_majorMinorAndPreRelease();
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

void TestStartup::versionText_majorMinorAndPreRelease() {
    QCOMPARE(VersionMajor(), 0u);
    QCOMPARE(VersionMinor(), 21u);
    QCOMPARE(QString::fromStdString(VersionText()),
             VersionPreRelease() ? QStringLiteral("0.21 Beta") : QStringLiteral("0.21"));
}

QTEST_MAIN(TestStartup)
#include "startup_test.moc"
