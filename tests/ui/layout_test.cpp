// The main window's layout and keyboard: it resizes and the view takes the room, nothing is
// clipped at the smallest size in any interface language, every step can be done with keys
// alone, and the first start hints at what to do while later starts bring back the verb.

#include "uitest.h"

#include "accesskeys.h"
#include "letterbuttons.h"
#include "messages.h"
#include "richview.h"
#include "settingsfile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void accessKeys_firstFreeLetter_data();
    void accessKeys_firstFreeLetter();
    void resize_viewTakesTheRoom();
    void minimumSize_clipsNoCaptionInAnyLanguage();
    void keyboardOnly_walkThroughTheWindow();
    void start_hintFirstThenLastVerb();

private:
    std::unique_ptr<TProgram> Start() {
        auto P = std::make_unique<TProgram>(FDir.filePath(QStringLiteral("tubiro.ini")));
        P->Main->show();
        QApplication::setActiveWindow(P->Main.get());
        [&] { QVERIFY(QTest::qWaitForWindowActive(P->Main.get())); }();
        return P;
    }

    QTemporaryDir FDir;
    QStringList FMessages;
};

void TestLayout::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    SetMessageSink([this](const QString &M) { FMessages << M; });
}

void TestLayout::init() {
    FMessages.clear();
    QFile::remove(FDir.filePath(QStringLiteral("tubiro.ini")));
}

void TestLayout::cleanup() {
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join(u'\n')));
}

// Captions separated by "|".
static QStringList Words(const char *Text) {
    return QString::fromUtf8(Text).split(u'|');
}

void TestLayout::accessKeys_firstFreeLetter_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("first letters") << Words("Tools|Help") << Words("&Tools|&Help");
    QTest::newRow("taken, any case") << Words("Display|dash|D-d") << Words("&Display|d&ash|D-d");
    QTest::newRow("Turkish letters") << Words("Şimdiki|şu|İ") << Words("&Şimdiki|ş&u|&İ");
    QTest::newRow("signs are no keys") << Words("-mek|Tom & Jerry") << Words("-&mek|&Tom && Jerry");
    QTest::newRow("old marker replaced") << Words("E&xtended|A&&B") << Words("&Extended|&A&&B");
}

void TestLayout::accessKeys_firstFreeLetter() {
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    QString Used;
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(WithAccessKey(WithoutAccessKey(captions[i]), Used), marked[i]);
        QCOMPARE(WithoutAccessKey(marked[i]), WithoutAccessKey(captions[i]));
    }
}

void TestLayout::resize_viewTakesTheRoom() {
    auto P = Start();
    QCOMPARE(P->Main->size(), QSize(640, 480));
    auto *View = P->Find<TRichView>("re");
    auto *Left = P->Find<QWidget>("LeftPanel");
    const QSize View0 = View->size();
    const int Left0 = Left->width();
    P->Main->resize(1000, 800);
    QTRY_COMPARE(P->Main->size(), QSize(1000, 800));
    // The view takes the room, give or take the rounding of the layout.
    QTRY_VERIFY(std::abs(View->width() - View0.width() - 360) <= 1);
    QVERIFY(std::abs(View->height() - View0.height() - 320) <= 1);
    QVERIFY(Left->width() <= Left0 + 1);
    P->Main->showMaximized();
    QTRY_VERIFY(View->width() > View0.width() + 360 || P->Main->width() == 1000);
    P->Main->showNormal();
    // Smaller than the controls need is not possible.
    P->Main->resize(100, 100);
    QTRY_COMPARE(P->Main->size(), P->Main->minimumSizeHint());
    QVERIFY(P->Main->minimumSizeHint().width() <= 640);
    QVERIFY(P->Main->minimumSizeHint().height() <= 480);
}

// Every caption at least as wide as it wants, every tab wholly inside the tab bar.
static QStringList Clipped(QWidget *Window) {
    QStringList Found;
    for (QWidget *W : Window->findChildren<QWidget *>()) {
        if (!W->isVisibleTo(Window) || !W->window()->isVisible())
            continue;
        const bool Caption = qobject_cast<QLabel *>(W) || qobject_cast<QCheckBox *>(W) ||
                             qobject_cast<QPushButton *>(W) || qobject_cast<QGroupBox *>(W);
        if (Caption && W->width() < W->sizeHint().width())
            Found << QStringLiteral("%1 %2<%3")
                         .arg(W->objectName())
                         .arg(W->width())
                         .arg(W->sizeHint().width());
        if (auto *Tabs = qobject_cast<QTabBar *>(W))
            for (int i = 0; i < Tabs->count(); ++i)
                if (!Tabs->rect().contains(Tabs->tabRect(i)))
                    Found << QStringLiteral("tab %1").arg(Tabs->tabText(i));
    }
    return Found;
}

void TestLayout::minimumSize_clipsNoCaptionInAnyLanguage() {
    auto P = Start();
    auto *Pages = P->Find<QTabWidget>("PageControl");
    QSize Largest;
    for (std::uint8_t Language = 0; Language < 6; ++Language) {
        P->Main->SelectLanguage(Language);
        for (const bool Extended : {false, true}) {
            P->Main->SetExtendedLayout(Extended);
            // The layouts settle one nesting level per pass of the event loop.
            for (int Pass = 0; Pass < 12; ++Pass) {
                P->Main->resize(1, 1);
                QApplication::processEvents();
            }
            QCOMPARE(P->Main->size(), P->Main->minimumSizeHint());
            qInfo("language %d%s: smallest %dx%d", Language, Extended ? " extended" : "",
                  P->Main->width(), P->Main->height());
            Largest = Largest.expandedTo(P->Main->size());
            for (int Sheet = 0; Sheet < Pages->count(); ++Sheet) {
                Pages->setCurrentIndex(Sheet);
                QApplication::processEvents();
                const QStringList Found = Clipped(P->Main.get());
                QVERIFY2(Found.isEmpty(),
                         qPrintable(QStringLiteral("language %1%2 sheet %3: %4")
                                        .arg(Language)
                                        .arg(Extended ? QStringLiteral(" extended") : QString())
                                        .arg(Sheet)
                                        .arg(Found.join(u' '))));
            }
        }
    }
    qInfo("largest minimum size %dx%d", Largest.width(), Largest.height());
}

void TestLayout::keyboardOnly_walkThroughTheWindow() {
    auto P = Start();
    auto *Verb = P->Find<QLineEdit>("VerbEdit");
    QTRY_VERIFY(Verb->hasFocus());
    QTest::keyClicks(Verb, QStringLiteral("gelmek"));
    QVERIFY(Tagged(P->Main->LastMarkup()).contains(QStringLiteral("gel{T}iyor")));

    // Tab from the verb box reaches the letter buttons; one pressed with the space bar
    // types into the verb box.
    QWidget *Focus = Verb;
    for (int i = 0; i < 20 && !qobject_cast<QToolButton *>(Focus); ++i) {
        QTest::keyClick(Focus, Qt::Key_Tab);
        Focus = QApplication::focusWidget();
    }
    QCOMPARE(Focus->objectName(), QStringLiteral("S2Btn"));
    QTest::keyClick(Focus, Qt::Key_Space);
    QCOMPARE(Verb->text(), QStringLiteral("gelmekş"));
    QTest::keyClick(Verb, Qt::Key_Backspace);
    QCOMPARE(Verb->text(), QStringLiteral("gelmek"));

    // The tense by its label's access key, then with the arrow keys.
    const QString Past = P->Find<QLabel>("lblPast")->text();
    const qsizetype Key = Past.indexOf(u'&');
    QVERIFY2(Key >= 0, qPrintable(Past));
    QTest::keyClick(P->Main.get(), Past[Key + 1].toLower().toLatin1(), Qt::AltModifier);
    QTRY_VERIFY(P->Find<QRadioButton>("rbaPast")->isChecked()); // the click is animated
    QVERIFY(P->Find<QRadioButton>("rbaPast")->hasFocus());
    QVERIFY(Tagged(P->Main->LastMarkup()).contains(QStringLiteral("gel{T}di")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(P->Find<QRadioButton>("rbaPastIndefinite")->isChecked());
    QVERIFY(Tagged(P->Main->LastMarkup()).contains(QStringLiteral("gel{T}miş")));

    // The sheet: Tab reaches the tab bar, the arrow key turns the page.
    auto *Pages = P->Find<QTabWidget>("PageControl");
    Focus = QApplication::focusWidget();
    for (int i = 0; i < 60 && Focus != Pages->tabBar(); ++i) {
        QTest::keyClick(Focus, Qt::Key_Tab);
        Focus = QApplication::focusWidget();
    }
    QCOMPARE(Focus, static_cast<QWidget *>(Pages->tabBar()));
    QTest::keyClick(Focus, Qt::Key_Right);
    QCOMPARE(Pages->currentIndex(), 1);
    QVERIFY(P->Main->ReadRequest().Category != 0);

    // F3 opens the lookup; the dialog is answered from the keyboard too.
    bool Asked = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(P->Input->isVisible());
        Asked = true;
        QTest::keyClicks(P->Input->VerbEdit, QStringLiteral("gelir")); // aorist and participle
        QTest::keyClick(P->Input->VerbEdit, Qt::Key_Return);
    });
    QTest::keyClick(P->Main.get(), Qt::Key_F3);
    QVERIFY(Asked);
    QVERIFY(!P->Input->isVisible());
    QApplication::setActiveWindow(P->Main.get()); // as the window manager does
    QVERIFY(QTest::qWaitForWindowActive(P->Main.get()));
    const std::string Found = P->Main->LastMarkup();
    QCOMPARE(P->Main->Readings().size(), std::size_t{2});
    QTest::keyClick(P->Main.get(), Qt::Key_F4);
    QVERIFY(P->Main->LastMarkup() != Found);

    // F1 shows the help, Esc closes it and gives the verb box the focus.
    QTest::keyClick(P->Main.get(), Qt::Key_F1);
    QVERIFY(P->Info.InfoPanel->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!P->Info.InfoPanel->isVisible());
    QTRY_VERIFY(Verb->hasFocus());

    // The "?" button is reachable and its space bar works.
    P->Main->findChild<QAction *>(QStringLiteral("TenseExplanation1"))->trigger();
    auto *Explain = P->Find<QToolButton>("TenseBtn");
    Pages->setCurrentIndex(0);
    QTest::keyClick(Verb, 'x');
    QTest::keyClick(Verb, Qt::Key_Backspace);
    QVERIFY(Explain->isVisible());
    Focus = Verb;
    for (int i = 0; i < 60 && Focus != Explain; ++i) {
        QTest::keyClick(Focus, Qt::Key_Tab);
        Focus = QApplication::focusWidget();
    }
    QCOMPARE(Focus, static_cast<QWidget *>(Explain));
    QTest::keyClick(Focus, Qt::Key_Space);
    QVERIFY(Explain->isChecked());

    // Ctrl+Q ends the program.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!P->Main->isVisible());
}

void TestLayout::start_hintFirstThenLastVerb() {
    {
        auto P = Start();
        const QString Hint = P->Find<TRichView>("re")->toPlainText();
        QVERIFY2(Hint.contains(QStringLiteral("F3")), qPrintable(Hint));
        QVERIFY(P->Main->LastMarkup().empty());
        P->Find<QLineEdit>("VerbEdit")->setText(QStringLiteral("görmek"));
    }
    {
        auto P = Start();
        QCOMPARE(P->Find<QLineEdit>("VerbEdit")->text(), QStringLiteral("görmek"));
        QVERIFY(Tagged(P->Main->LastMarkup()).contains(QStringLiteral("gör")));
        P->Find<QLineEdit>("VerbEdit")->clear();
    }
    {
        // A later start with an empty verb shows an empty view, no hint.
        auto P = Start();
        QVERIFY(P->Find<TRichView>("re")->toPlainText().trimmed().isEmpty());
    }
    // A damaged value is ignored.
    for (const QString &Bad : {QStringLiteral("gel\u0001mek"), QString(300, u'a')}) {
        TSettingsFile Ini(FDir.filePath(QStringLiteral("tubiro.ini")));
        Ini.WriteString(QStringLiteral("Options"), QStringLiteral("Verb"), Bad);
        QVERIFY(Ini.Flush().isEmpty());
        auto P = Start();
        QVERIFY(P->Find<QLineEdit>("VerbEdit")->text().isEmpty());
    }
}

QTEST_MAIN(TestLayout)
#include "layout_test.moc"
