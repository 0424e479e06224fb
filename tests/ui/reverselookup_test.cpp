// The reverse lookup through the real window: the input dialog answered by the test, the
// verb box and option controls set to the hit, the banner, the underlined form, Next with
// its wrap-around, extended mode switched on for a hidden form, cancel, and no hit.

#include "uitest.h"

#include "markuptext.h"
#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The text between the underline marks, without markup tags and dashes: the form as the
// learner typed it, without the pronoun in front.
QString Underlined(const std::string &Markup) {
    const QString T = Tagged(Markup);
    const qsizetype Open = T.indexOf(QStringLiteral("{hl}"));
    const qsizetype Close = T.indexOf(QStringLiteral("{/hl}"));
    if (Open < 0 || Close < Open)
        return {};
    const qsizetype Start = Open + QStringLiteral("{hl}").size();
    QString Form = T.mid(Start, Close - Start);
    Form.remove(QRegularExpression(QStringLiteral("\\{[^}]*\\}")));
    Form.remove(u'-');
    return Form;
}

} // namespace

class TestReverseLookup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hit_setsVerbOptionsBannerAndUnderline_data();
    void hit_setsVerbOptionsBannerAndUnderline();
    void severalHits_nextCyclesAndWraps();
    void seneHit_switchesExtendedModeOnAndKeepsBanner();
    void typingAfterLookup_hidesNextAndUnderline();
    void cancel_changesNothing();
    void noHit_showsMessageOnly_data();
    void noHit_showsMessageOnly();

private:
    // Runs the command; the dialog, once open, is answered with Text (OK) or cancelled
    // when Text is null. Returns the text the dialog opened with.
    QString Lookup(const QString &Text);
    QLineEdit *Verb() const { return P->Find<QLineEdit>("VerbEdit"); }
    QAction *Item(const char *Name) const { return P->Find<QAction>(Name); }
    QString Text(const char *Key) const { return TextValue(P->Main->Texts(), QLatin1String(Key)); }

    QTemporaryDir FDir;
    std::unique_ptr<TProgram> P;
    QStringList FMessages;
};

void TestReverseLookup::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    SetMessageSink([this](const QString &M) { FMessages << M; });
}

void TestReverseLookup::init() {
    FMessages.clear();
    QFile::remove(FDir.filePath(QStringLiteral("tubiro.ini")));
    P = std::make_unique<TProgram>(FDir.filePath(QStringLiteral("tubiro.ini")));
    P->Main->show();
    QVERIFY(QTest::qWaitForWindowExposed(P->Main.get()));
    QVERIFY(!Item("ExtendedMode1")->isChecked());
}

void TestReverseLookup::cleanup() {
    P.reset();
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join(u'\n')));
}

QString TestReverseLookup::Lookup(const QString &Answer) {
    QString Opened;
    TInputForm *Input = P->Input.get();
    QTimer::singleShot(0, Input, [&] {
        Opened = Input->VerbEdit->text();
        if (Input->VerbEdit->selectedText() != Opened)
            Opened = QStringLiteral("<not all selected>");
        if (Answer.isNull()) {
            Input->btnCancel->click();
            return;
        }
        Input->VerbEdit->setText(Answer);
        Input->btnOk->click();
    });
    Item("ReverseLookup1")->trigger();
    return Opened;
}

void TestReverseLookup::hit_setsVerbOptionsBannerAndUnderline_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("infinitive");
    // Passive, Voice, Question, Category, Tense, Modifier, ParticipleKind, GerundKind.
    QTest::addColumn<QList<int>>("request");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("underlined");

    QTest::newRow("gelmiyor: negative present")
        << QStringLiteral("gelmiyor") << QStringLiteral("gelmek")
        << QList<int>{0, 1, 0, 0, 4, 0, 0, 0} << 3 << QStringLiteral("gelmiyor");
    QTest::newRow("gelince: the gerund, no passive")
        << QStringLiteral("gelince") << QStringLiteral("gelmek")
        << QList<int>{0, 0, 0, 3, 0, 0, 0, 2} << 1 << QStringLiteral("gelince");
    QTest::newRow("gelinmiyor: passive negative")
        << QStringLiteral("gelinmiyor") << QStringLiteral("gelmek")
        << QList<int>{1, 1, 0, 0, 4, 0, 0, 0} << 3 << QStringLiteral("gelinmiyor");
    QTest::newRow("gelmeli: necessitative after the retry without negation")
        << QStringLiteral("gelmeli") << QStringLiteral("gelmek")
        << QList<int>{0, 0, 0, 0, 8, 0, 0, 0} << 3 << QStringLiteral("gelmeli");
    QTest::newRow("okuyamaz: negative ability aorist")
        << QStringLiteral("okuyamaz") << QStringLiteral("okumak")
        << QList<int>{0, 3, 0, 0, 3, 0, 0, 0} << 3 << QStringLiteral("okuyamaz");
    QTest::newRow("yiyor: stem ye")
        << QStringLiteral("yiyor") << QStringLiteral("yemek") << QList<int>{0, 0, 0, 0, 4, 0, 0, 0}
        << 3 << QStringLiteral("yiyor");
    QTest::newRow("gidiyor: stem git")
        << QStringLiteral("gidiyor") << QStringLiteral("gitmek")
        << QList<int>{0, 0, 0, 0, 4, 0, 0, 0} << 3 << QStringLiteral("gidiyor");
    QTest::newRow("bekliyor: stem bekle by the final-vowel variant")
        << QStringLiteral("bekliyor") << QStringLiteral("beklemek")
        << QList<int>{0, 0, 0, 0, 4, 0, 0, 0} << 3 << QStringLiteral("bekliyor");
    QTest::newRow("gel-iyor: the dash fixes the stem")
        << QStringLiteral("gel-iyor") << QStringLiteral("gelmek")
        << QList<int>{0, 0, 0, 0, 4, 0, 0, 0} << 3 << QStringLiteral("geliyor");
    QTest::newRow("geliyor musun?: question, second person")
        << QStringLiteral("  Geliyor  musun? ") << QStringLiteral("gelmek")
        << QList<int>{0, 0, 1, 0, 4, 0, 0, 0} << 2 << QStringLiteral("geliyor musun?");
    QTest::newRow("gelemiyorduk: told impotential present, plural")
        << QStringLiteral("gelemiyorduk") << QStringLiteral("gelmek")
        << QList<int>{0, 3, 0, 0, 4, 1, 0, 0} << 4 << QStringLiteral("gelemiyorduk");
}

void TestReverseLookup::hit_setsVerbOptionsBannerAndUnderline() {
    QFETCH(QString, typed);
    QFETCH(QString, infinitive);
    QFETCH(QList<int>, request);
    QFETCH(int, person);
    QFETCH(QString, underlined);

    Lookup(typed);
    QVERIFY(!P->Main->Hits().empty());
    QCOMPARE(Verb()->text(), infinitive);
    QCOMPARE(Verb()->cursorPosition(), infinitive.size() - 3);
    QCOMPARE(P->Main->focusWidget(), static_cast<QWidget *>(Verb()));
    const TConjugationRequest R = P->Main->ReadRequest();
    QCOMPARE((QList<int>{R.Passive, R.Voice, R.Question, R.Category, R.Tense, R.Modifier,
                         R.ParticipleKind, R.GerundKind}),
             request);
    QCOMPARE(int(P->Main->Hits().front().Person), person);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    const QString Shown = Tagged(P->Main->LastMarkup());
    QCOMPARE(Underlined(P->Main->LastMarkup()), underlined);
    // The banner: the found text, the infinitive as the engine writes it (with its dash,
    // although Dash mode is off), and the person within its number.
    const qsizetype At = Shown.indexOf(Text("txtVerbformFound") + QStringLiteral(":\n"));
    QVERIFY2(At >= 0, qPrintable(Shown));
    QVERIFY2(Shown.indexOf(infinitive.left(infinitive.size() - 3) + QStringLiteral("{T}-m"), At) >
                 At,
             qPrintable(Shown));
    QString Person;
    if (R.Category != 3)
        Person = Text(person <= 3 ? "txtSingular" : "txtPlural") + u' ' +
                 QString::number((person - 1) % 3 + 1);
    QVERIFY2(Shown.contains(QStringLiteral(" {end}") + Person + QStringLiteral("{end}\n\n")),
             qPrintable(Shown));
    const bool Several = P->Main->Hits().size() > 1;
    QCOMPARE(P->Find<QPushButton>("btnNext")->isVisible(), Several);
    QCOMPARE(Item("Next1")->isVisible(), Several);
}

void TestReverseLookup::severalHits_nextCyclesAndWraps() {
    Lookup(QStringLiteral("gelmiş"));
    QCOMPARE(P->Main->Hits().size(), std::size_t(2));
    auto *Next = P->Find<QPushButton>("btnNext");
    QVERIFY(Next->isVisible());
    QVERIFY(Item("Next1")->isVisible());
    auto Category = [this] { return int(P->Main->ReadRequest().Category); };
    // First the past indefinite for o, then the -miş participle, then the first again.
    QCOMPARE(Category(), 0);
    QCOMPARE(int(P->Main->ReadRequest().Tense), 2);
    QCOMPARE(Underlined(P->Main->LastMarkup()), QStringLiteral("gelmiş"));
    Next->click();
    QCOMPARE(Category(), 1);
    QCOMPARE(int(P->Main->ReadRequest().ParticipleKind), 0);
    QVERIFY(Tagged(P->Main->LastMarkup()).contains(Text("txtVerbformFound")));
    QVERIFY(Next->isVisible());
    Item("Next1")->trigger();
    QCOMPARE(Category(), 0);
    QCOMPARE(Underlined(P->Main->LastMarkup()), QStringLiteral("gelmiş"));
    // F4 is the shortcut of Next.
    QApplication::setActiveWindow(P->Main.get());
    QVERIFY(QTest::qWaitForWindowActive(P->Main.get()));
    QTest::keyClick(P->Main.get(), Qt::Key_F4);
    QCOMPARE(Category(), 1);
}

void TestReverseLookup::seneHit_switchesExtendedModeOnAndKeepsBanner() {
    auto *Tense = P->Find<QGroupBox>("grbTense");
    const int Height = Tense->height();
    Lookup(QStringLiteral("gelsene"));
    QCOMPARE(int(P->Main->ReadRequest().Tense), 10);
    QVERIFY(Item("ExtendedMode1")->isChecked());
    QCOMPARE(Tense->height(), Height + 40);
    QVERIFY(Tagged(P->Main->LastMarkup()).contains(Text("txtVerbformFound") + u':'));
    QCOMPARE(Underlined(P->Main->LastMarkup()), QStringLiteral("gelsene"));
}

void TestReverseLookup::typingAfterLookup_hidesNextAndUnderline() {
    Lookup(QStringLiteral("gelmiş"));
    QVERIFY(P->Find<QPushButton>("btnNext")->isVisible());
    QTest::keyClick(Verb(), Qt::Key_End);
    QTest::keyClick(Verb(), Qt::Key_Backspace);
    QVERIFY(P->Main->Hits().empty());
    QVERIFY(!P->Find<QPushButton>("btnNext")->isVisible());
    QVERIFY(!Item("Next1")->isVisible());
    const QString Shown = Tagged(P->Main->LastMarkup());
    QVERIFY(!Shown.contains(QStringLiteral("{hl}")));
    QVERIFY(!Shown.contains(Text("txtVerbformFound")));
}

void TestReverseLookup::cancel_changesNothing() {
    Lookup(QStringLiteral("gelmiş"));
    const std::string Markup = P->Main->LastMarkup();
    const TConjugationRequest Request = P->Main->ReadRequest();
    // The next dialog opens with the normalised input of the last lookup, all selected.
    QCOMPARE(Lookup(QString()), QStringLiteral("gelmiş"));
    QCOMPARE(Tagged(P->Main->LastMarkup()), Tagged(Markup));
    QVERIFY(P->Main->ReadRequest() == Request);
    QCOMPARE(P->Main->Hits().size(), std::size_t(2));
    QVERIFY(P->Find<QPushButton>("btnNext")->isVisible());
    QCOMPARE(Verb()->text(), QStringLiteral("gelmek"));
}

void TestReverseLookup::noHit_showsMessageOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("no verb reproduces it") << QStringLiteral("xqzw");
    QTest::newRow("one letter") << QStringLiteral(" g ");
    QTest::newRow("only marks") << QStringLiteral("?!-");
    QTest::newRow("far longer than any form") << QString(300, u'ş');
    QTest::newRow("letters outside the code page") << QStringLiteral("日本語です");
}

void TestReverseLookup::noHit_showsMessageOnly() {
    QFETCH(QString, typed);
    Verb()->setText(QStringLiteral("yapmak"));
    const TConjugationRequest Request = P->Main->ReadRequest();
    Lookup(typed);
    QCOMPARE(P->Main->LastMarkup(), Text("txtNoVerbformFound").toStdString() + '\n');
    QVERIFY(P->Main->Hits().empty());
    QCOMPARE(Verb()->text(), QStringLiteral("yapmak"));
    QVERIFY(P->Main->ReadRequest() == Request);
    QVERIFY(!P->Find<QPushButton>("btnNext")->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(TestReverseLookup)
#include "reverselookup_test.moc"
