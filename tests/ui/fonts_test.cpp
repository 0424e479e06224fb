// The font choice without a window: which fonts can be chosen, the fallback for a name that
// cannot, and the internal font installed when chosen and removed with the choice.

#include "fonts.h"

#include <QFontDatabase>
#include <QTest>

namespace {

bool InternalRegistered() {
    return QFontDatabase::families().contains(QStringLiteral("HPArial"), Qt::CaseInsensitive);
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void find_takesNameInAnyCaseElseFirstAvailable();
    void internalFont_installedWhenChosenAndRemovedAtEnd();
};

void TestFonts::find_takesNameInAnyCaseElseFirstAvailable() {
    const TFontChoice Fonts;
    int First = -1;
    for (std::size_t i = 0; i < FontNames.size(); ++i) {
        const bool Expected =
            FontNames[i].Internal || FontInstalled(FontNames[i].Name, FontNames[i].Charset);
        QVERIFY2(Fonts.Available(i) == Expected, qPrintable(FontNames[i].Name));
        if (Fonts.Available(i) && First < 0)
            First = int(i);
    }
    QVERIFY(First >= 0); // the internal font can always be chosen
    QCOMPARE(Fonts.Find(QStringLiteral("HPARIAL")), 2);
    QCOMPARE(Fonts.Find(QStringLiteral("Comic Sans")), First);
    QCOMPARE(Fonts.Find(QString()), First);
}

void TestFonts::internalFont_installedWhenChosenAndRemovedAtEnd() {
    QVERIFY(!InternalRegistered());
    {
        TFontChoice Fonts;
        QVERIFY(Fonts.Name().isEmpty());
        Fonts.Choose(2);
        Fonts.Choose(2);
        QVERIFY(InternalRegistered());
        QCOMPARE(Fonts.Name(), QStringLiteral("hpArial"));
        QCOMPARE(int(Fonts.Charset()), 0);
        Fonts.Choose(1);
        QCOMPARE(Fonts.Name(), QStringLiteral("Times New Roman"));
        QCOMPARE(int(Fonts.Charset()), 162);
    }
    QVERIFY(!InternalRegistered());
}

QTEST_MAIN(TestFonts)
#include "fonts_test.moc"
