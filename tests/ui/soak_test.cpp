// A long run of random user actions through the real window, with a fixed seed: typing
// (with letters, blanks, RTF characters and control characters), option controls, sheets,
// display modes (extended layout among them), fonts, interface languages, reverse lookups,
// the help and the window's width. Nothing may fail; each kind of action is timed and the slowest
// are reported (reported only: the times depend on the machine).

#include "uitest.h"

#include "messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int Actions = 10000;
constexpr unsigned Seed = 20261215;

// Text a user might type or paste: mostly Turkish letters, now and then something else.
QString RandomText(std::mt19937 &Random) {
    static const QString Letters = QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyzâî   ");
    static const QString Odd = QStringLiteral("\\{}_-*'?;\t\n\u0001\u0013\u001B\u001E\u00A0ÄßЖ😀");
    const int Length = std::uniform_int_distribution<int>(0, 24)(Random);
    QString Text;
    for (int i = 0; i < Length; ++i) {
        const bool Rare = std::uniform_int_distribution<int>(0, 19)(Random) == 0;
        const QString &From = Rare ? Odd : Letters;
        Text += From[std::uniform_int_distribution<int>(0, From.size() - 1)(Random)];
    }
    if (std::uniform_int_distribution<int>(0, 2)(Random) == 0)
        Text += QStringLiteral("mek");
    return Text;
}

struct Timing {
    qint64 Count = 0;
    qint64 TotalNs = 0;
    qint64 SlowestNs = 0;
    QString Slowest;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomActions_neverFail();
};

void TestSoak::randomActions_neverFail() {
    QStandardPaths::setTestModeEnabled(true);
    QStringList Messages;
    SetMessageSink([&Messages](const QString &M) { Messages << M; });
    QTemporaryDir Dir;
    TProgram P(Dir.filePath(QStringLiteral("tubiro.ini")));
    P.Main->show();
    QVERIFY(QTest::qWaitForWindowExposed(P.Main.get()));

    const QList<QRadioButton *> Radios = P.Main->findChildren<QRadioButton *>();
    const QList<QCheckBox *> Boxes = P.Main->findChildren<QCheckBox *>();
    auto *Sheets = P.Find<QTabWidget>("PageControl");
    auto *Verb = P.Find<QLineEdit>("VerbEdit");
    const char *const Modes[] = {"EquivalentExample1", "Colourcode1", "Dash1", "ExtendedMode1",
                                 "TenseExplanation1"};
    const char *const Fonts[] = {"F0", "F1", "F2"};
    const int Languages = static_cast<int>(P.Main->Languages().size());

    std::mt19937 Random(Seed);
    auto Pick = [&Random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); };
    std::map<QString, Timing> Times;
    bool HelpShown = false;
    for (int i = 0; i < Actions; ++i) {
        QString Kind;
        QString Detail;
        QElapsedTimer Clock;
        Clock.start();
        const int Roll = Pick(100);
        if (Roll < 40) {
            Kind = QStringLiteral("type");
            Detail = RandomText(Random);
            Verb->setText(Detail);
        } else if (Roll < 48) {
            Kind = QStringLiteral("type a key");
            Detail = RandomText(Random).left(1);
            Verb->insert(Detail);
        } else if (Roll < 62) {
            Kind = QStringLiteral("radio");
            QRadioButton *R = Radios[Pick(Radios.size())];
            Detail = R->objectName();
            R->click();
        } else if (Roll < 70) {
            Kind = QStringLiteral("check box");
            QCheckBox *B = Boxes[Pick(Boxes.size())];
            Detail = B->objectName();
            B->click();
        } else if (Roll < 76) {
            Kind = QStringLiteral("sheet");
            Sheets->setCurrentIndex(Pick(Sheets->count()));
        } else if (Roll < 83) {
            Kind = QStringLiteral("display mode");
            Detail = QLatin1String(Modes[Pick(5)]);
            P.Find<QAction>(Detail.toLatin1().constData())->trigger();
        } else if (Roll < 85) {
            Kind = QStringLiteral("font");
            Detail = QLatin1String(Fonts[Pick(3)]);
            if (auto *F = P.Find<QAction>(Detail.toLatin1().constData()); F->isEnabled())
                F->trigger();
        } else if (Roll < 88) {
            Kind = QStringLiteral("language");
            const int L = Pick(Languages);
            Detail = QString::number(L);
            P.Main->SelectLanguage(static_cast<std::uint8_t>(L));
        } else if (Roll < 93) {
            Kind = QStringLiteral("lookup");
            Detail = RandomText(Random);
            const bool Cancel = Pick(10) == 0;
            TInputForm *Input = P.Input.get();
            QTimer::singleShot(0, Input, [Input, Detail, Cancel] {
                Input->VerbEdit->setText(Detail);
                (Cancel ? Input->btnCancel : Input->btnOk)->click();
            });
            P.Find<QAction>("ReverseLookup1")->trigger();
            if (auto *Next = P.Find<QPushButton>("btnNext"); Next->isVisible() && Pick(2) == 0)
                Next->click();
        } else if (Roll < 97) {
            Kind = QStringLiteral("help");
            if (HelpShown)
                P.Main->InfoOkClick();
            else
                P.Find<QAction>("Info1")->trigger();
            HelpShown = !HelpShown;
        } else {
            Kind = QStringLiteral("resize");
            const int Width = 400 + Pick(740);
            Detail = QString::number(Width);
            P.Main->resize(Width, P.Main->height());
        }
        if (Pick(50) == 0)
            QCoreApplication::processEvents();
        const qint64 Ns = Clock.nsecsElapsed();
        Timing &T = Times[Kind];
        ++T.Count;
        T.TotalNs += Ns;
        if (Ns > T.SlowestNs) {
            T.SlowestNs = Ns;
            T.Slowest = QStringLiteral("#%1 %2").arg(i).arg(Detail.left(30).toHtmlEscaped());
        }
        QVERIFY2(Messages.isEmpty(),
                 qPrintable(Kind + u' ' + Detail + u' ' + Messages.join(u'\n')));
    }

    std::printf("%d actions, seed %u\n%-14s %7s %10s %10s  %s\n", Actions, Seed, "action", "count",
                "mean ms", "slowest ms", "slowest case");
    for (const auto &[Kind, T] : Times)
        std::printf("%-14s %7lld %10.3f %10.3f  %s\n", qPrintable(Kind), T.Count,
                    T.TotalNs / 1e6 / T.Count, T.SlowestNs / 1e6, qPrintable(T.Slowest));
}

QTEST_MAIN(TestSoak)
#include "soak_test.moc"
