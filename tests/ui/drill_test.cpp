// The practice window: opened from the Tools menu, a wrong answer comes back with the wrong
// morpheme marked and the rule it broke, every answer is kept in the progress file across
// runs, and a damaged file is put aside with a message. The verbs asked are the learner's
// choice, kept in the settings.

#include "uitest.h"

#include "drillform.h"
#include "markuptext.h"
#include "present/drillverbs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDrill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void MenuOpensTheDrillWithAnItem();
    void WrongAnswerMarksTheMorphemeAndNamesTheRule();
    void AnswerIsKeptAcrossARestart();
    void DamagedProgressFileIsKeptAsideWithAMessage();
    void BothDrillsAskTheMostUsefulVerbsByDefault();
    void TypedListAsksItsVerbsNamesTheRestAndSurvivesARestart();
    void ListWithoutADictionaryVerbKeepsThePreviousVerbs();
    void DamagedVerbSettingsGiveTheMostUsefulVerbs();
    void RecentVerbsCanBeChosenOnceThereAreSome();

private:
    TDrillForm *Open(TProgram &P);
    // Asks git- in the future, first person singular, and checks Typed.
    static void Answer(TDrillForm *Form, const QString &Typed);
    // Whether the next Count items, of both drills, are all of Verbs.
    static bool AsksOnly(TDrillForm *Form, const std::vector<std::string> &Verbs);
    // Chooses "My list" and enters Typed.
    static void TypeList(TDrillForm *Form, const QString &Typed);
    void WriteSettings(const QByteArray &Text);
    QTemporaryDir FDir;
};

void TestDrill::initTestCase() {
    // The progress file goes to the test data folder, not the learner's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tubiro-drill-test"));
}

void TestDrill::init() {
    const QString Folder = QFileInfo(Practice::TProgressStore::DefaultPath()).absolutePath();
    QVERIFY(Folder.contains(QStringLiteral("tubiro-drill-test")));
    QDir(Folder).removeRecursively();
}

void TestDrill::cleanupTestCase() {
    QDir(QFileInfo(Practice::TProgressStore::DefaultPath()).absolutePath()).removeRecursively();
}

TDrillForm *TestDrill::Open(TProgram &P) {
    P.Find<QAction>("Practice1")->trigger();
    return P.Main->findChild<TDrillForm *>(QStringLiteral("DrillForm"));
}

void TestDrill::Answer(TDrillForm *Form, const QString &Typed) {
    const auto Item = Present::DrillItemOf("git", "Future+sg1");
    QVERIFY(Item);
    Form->Ask(*Item);
    auto *Line = Form->findChild<QLineEdit *>(QStringLiteral("DrillAnswer"));
    Line->setText(Typed);
    QTest::keyClick(Line, Qt::Key_Return);
}

void TestDrill::MenuOpensTheDrillWithAnItem() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    QCOMPARE(P.Find<QAction>("Practice1")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    TDrillForm *Form = Open(P);
    QVERIFY(Form);
    QVERIFY(Form->isVisible());
    QVERIFY(Form->Item());
    QVERIFY(Form->findChild<QLabel *>(QStringLiteral("DrillPrompt"))->text().contains(u'\u2014'));
    QCOMPARE(Form->findChild<QLabel *>(QStringLiteral("DrillStatus"))->text(),
             QStringLiteral("Today 0 of 20 \u00B7 due 0 \u00B7 streak 0 days"));
    QVERIFY(!Form->findChild<QLabel *>(QStringLiteral("DrillMessage"))->isVisible());
}

void TestDrill::WrongAnswerMarksTheMorphemeAndNamesTheRule() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TDrillForm *Form = Open(P);
    auto Label = [Form](const char *Name) {
        return Form->findChild<QLabel *>(QLatin1String(Name))->text();
    };
    struct TCase {
        const char16_t *Typed;
        const char16_t *Feedback;
        const char16_t *Marked; // the morpheme on the yellow ground, or none
        bool Rule;
    } const Cases[] = {
        {u"gidecekim", u"Not quite. The form is:", u"ece\u011F", true},
        {u"gideceğim", u"Right!", nullptr, false},
        {u"  gideceğim ", u"Right!", nullptr, false},
        {u"", u"Not quite. The form is:", nullptr, false},
    };
    for (const TCase &c : Cases) {
        const QString Typed = QString::fromUtf16(c.Typed);
        Answer(Form, Typed);
        QVERIFY2(Label("DrillFeedback") == QString::fromUtf16(c.Feedback), qPrintable(Typed));
        const QString Result = Label("DrillResult");
        if (c.Marked)
            QVERIFY2(Result.contains(QStringLiteral("text-decoration:underline\">") +
                                     QString::fromUtf16(c.Marked) + QStringLiteral("</span>")),
                     qPrintable(Result));
        else if (!Typed.isEmpty())
            QVERIFY2(!Result.contains(QStringLiteral("underline")), qPrintable(Result));
        if (c.Rule)
            QVERIFY2(Label("DrillRule").startsWith(QStringLiteral("k becomes \u011F")),
                     qPrintable(Label("DrillRule")));
        else
            QCOMPARE(Label("DrillRule"), QString());
    }
}

void TestDrill::AnswerIsKeptAcrossARestart() {
    const Practice::TItemKey Key{"git", "Future+sg1"};
    {
        TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
        TDrillForm *Form = Open(P);
        Answer(Form, QStringLiteral("gideceğim"));
        // Checking again records nothing more.
        Form->Check();
        QVERIFY(Form->findChild<QLabel *>(QStringLiteral("DrillStatus"))
                    ->text()
                    .startsWith(QStringLiteral("Today 1 of 20")));
    }
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TDrillForm *Form = Open(P);
    QVERIFY(Form->findChild<QLabel *>(QStringLiteral("DrillStatus"))
                ->text()
                .startsWith(QStringLiteral("Today 1 of 20")));
    Practice::TProgressStore Store(Practice::TProgressStore::DefaultPath());
    QVERIFY(Store.Open().Message.isEmpty());
    const auto Schedule = Store.Schedule(Key);
    QVERIFY(Schedule);
    QCOMPARE(Schedule->Repetitions, 1);
    // A first right answer comes back the next day.
    const std::int64_t Today = Practice::Today();
    QCOMPARE(Schedule->DueDay, Today + 1);
    QCOMPARE(Store.AnswersOn(Today), 1);
}

void TestDrill::DamagedProgressFileIsKeptAsideWithAMessage() {
    const QString Path = Practice::TProgressStore::DefaultPath();
    QDir().mkpath(QFileInfo(Path).absolutePath());
    {
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write(QByteArray(4096, 'x'));
    }
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TDrillForm *Form = Open(P);
    auto *Message = Form->findChild<QLabel *>(QStringLiteral("DrillMessage"));
    QVERIFY(Message->isVisible());
    QVERIFY2(Message->text().contains(QStringLiteral("damaged")), qPrintable(Message->text()));
    // The damaged bytes are still there under another name, and answers are saved again.
    const QDir Folder(QFileInfo(Path).absolutePath());
    bool Kept = false;
    for (const QString &Name : Folder.entryList(QDir::Files)) {
        QFile File(Folder.filePath(Name));
        Kept = Kept || (Name != QFileInfo(Path).fileName() && File.open(QIODevice::ReadOnly) &&
                        File.readAll() == QByteArray(4096, 'x'));
    }
    QVERIFY(Kept);
    Answer(Form, QStringLiteral("gidecekim"));
    Practice::TProgressStore Store(Path);
    QVERIFY(Store.Open().Message.isEmpty());
    QVERIFY(Store.Schedule({"git", "Future+sg1"}));
}

bool TestDrill::AsksOnly(TDrillForm *Form, const std::vector<std::string> &Verbs) {
    auto *Kind = Form->findChild<QComboBox *>(QStringLiteral("DrillKind"));
    for (int K = 0; K < 2; ++K) {
        Kind->setCurrentIndex(K);
        for (int i = 0; i < 20; ++i) {
            Form->Next();
            if (!Form->Item() ||
                std::find(Verbs.begin(), Verbs.end(), Form->Item()->Stem) == Verbs.end()) {
                qWarning("asked %s", Form->Item() ? Form->Item()->Stem.c_str() : "nothing");
                return false;
            }
        }
    }
    Kind->setCurrentIndex(0);
    return true;
}

void TestDrill::TypeList(TDrillForm *Form, const QString &Typed) {
    Form->findChild<QComboBox *>(QStringLiteral("DrillVerbs"))->setCurrentIndex(3);
    auto *Line = Form->findChild<QLineEdit *>(QStringLiteral("DrillList"));
    Line->setText(Typed);
    QTest::keyClick(Line, Qt::Key_Return);
}

void TestDrill::WriteSettings(const QByteArray &Text) {
    QFile File(FDir.filePath(QStringLiteral("tubiro.ini")));
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Text);
}

void TestDrill::BothDrillsAskTheMostUsefulVerbsByDefault() {
    WriteSettings({});
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TDrillForm *Form = Open(P);
    QCOMPARE(Form->findChild<QComboBox *>(QStringLiteral("DrillVerbs"))->currentIndex(), 0);
    QVERIFY(!Form->findChild<QLineEdit *>(QStringLiteral("DrillList"))->isVisible());
    QVERIFY(AsksOnly(Form, Present::UsefulVerbs()));
}

void TestDrill::TypedListAsksItsVerbsNamesTheRestAndSurvivesARestart() {
    WriteSettings({});
    const std::vector<std::string> Typed{"gel", "yaz"};
    {
        TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
        TDrillForm *Form = Open(P);
        TypeList(Form, QStringLiteral("gelmek, yaz, kitap"));
        // Enter took the list and checked no answer.
        QCOMPARE(Form->findChild<QLabel *>(QStringLiteral("DrillFeedback"))->text(), QString());
        auto *Note = Form->findChild<QLabel *>(QStringLiteral("DrillVerbNote"));
        QVERIFY(Note->isVisible());
        QCOMPARE(Note->text(), QStringLiteral("Not in the dictionary: kitap"));
        QVERIFY(AsksOnly(Form, Typed));
    }
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TDrillForm *Form = Open(P);
    QCOMPARE(Form->findChild<QComboBox *>(QStringLiteral("DrillVerbs"))->currentIndex(), 3);
    QCOMPARE(Form->findChild<QLineEdit *>(QStringLiteral("DrillList"))->text(),
             QStringLiteral("gelmek, yaz, kitap"));
    QVERIFY(AsksOnly(Form, Typed));
}

void TestDrill::ListWithoutADictionaryVerbKeepsThePreviousVerbs() {
    WriteSettings({});
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TDrillForm *Form = Open(P);
    Form->findChild<QComboBox *>(QStringLiteral("DrillVerbs"))->setCurrentIndex(2);
    const std::vector<std::string> All = Form->Verbs();
    QVERIFY(All.size() > Present::UsefulVerbs().size());
    for (const char *Typed : {"kitap defter", " , ;", "\u0001\u2028 \U0001F600"}) {
        TypeList(Form, QString::fromUtf8(Typed));
        QVERIFY2(Form->Verbs() == All, Typed);
        QCOMPARE(Form->VerbChoice(), TDrillVerbs::All);
        QVERIFY2(Form->findChild<QLabel *>(QStringLiteral("DrillVerbNote"))
                     ->text()
                     .contains(QStringLiteral("keeps the verbs it had")),
                 Typed);
    }
}

void TestDrill::DamagedVerbSettingsGiveTheMostUsefulVerbs() {
    const char *Settings[] = {
        "[Options]\r\nDrillVerbs=Favourites\r\nDrillList=gelmek\r\n",
        "[Options]\r\nDrillVerbs=List\r\nDrillList=\r\n",
        "[Options]\r\nDrillVerbs=List\r\nDrillList=kitap\r\n",
        "[Options]\r\nDrillVerbs=Recent\r\nRecentVerbs=\r\n",
        "[Options]\r\nDrillVerbs=3\r\nDrillList=yaz\r\n",
    };
    for (const char *Text : Settings) {
        WriteSettings(Text);
        TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
        TDrillForm *Form = Open(P);
        QVERIFY2(Form->Verbs() == Present::UsefulVerbs(), Text);
        QVERIFY2(Form->VerbChoice() == TDrillVerbs::Useful, Text);
    }
}

void TestDrill::RecentVerbsCanBeChosenOnceThereAreSome() {
    auto RecentItem = [](TDrillForm *Form) {
        auto *Choice = Form->findChild<QComboBox *>(QStringLiteral("DrillVerbs"));
        return qobject_cast<QStandardItemModel *>(Choice->model())->item(1);
    };
    {
        WriteSettings({});
        TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
        QVERIFY(!RecentItem(Open(P))->isEnabled());
    }
    WriteSettings("[Options]\r\nDrillVerbs=Recent\r\nRecentVerbs=okumak|yaz\r\n");
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TDrillForm *Form = Open(P);
    QVERIFY(RecentItem(Form)->isEnabled());
    QCOMPARE(Form->VerbChoice(), TDrillVerbs::Recent);
    QVERIFY(AsksOnly(Form, {"oku", "yaz"}));
}

QTEST_MAIN(TestDrill)
#include "drill_test.moc"
