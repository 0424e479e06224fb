// The progress window: the figures and the chart follow the recorded answers, an export
// imported into a fresh store gives the same window, a bad file changes nothing and says
// why, and the daily goal comes from the settings with a damaged value read as 20.

#include "uitest.h"

#include "accuracychart.h"
#include "drillform.h"
#include "markuptext.h"
#include "progressview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

// What the window shows: the figures, and each bar's label by the feature's name.
struct TShown {
    QString Due, Today, Streak, Learnt;
    std::map<QString, QString> Bars;
    bool operator==(const TShown &) const = default;
};

TShown ShownBy(const TProgressForm *Form) {
    const auto Label = [Form](const char *Name) {
        return Form->findChild<QLabel *>(QLatin1String(Name))->text();
    };
    TShown S{Label("ProgressDue"),
             Label("ProgressToday"),
             Label("ProgressStreak"),
             Label("ProgressLearnt"),
             {}};
    const auto *Chart = Form->findChild<TAccuracyChart *>(QStringLiteral("AccuracyChart"));
    for (std::size_t i = 0; i < Chart->Bars().size(); ++i)
        S.Bars[Chart->Bars()[i].Name] = Chart->Label(i);
    return S;
}

QString Message(const TProgressForm *Form) {
    const auto *Label = Form->findChild<QLabel *>(QStringLiteral("ProgressMessage"));
    return Label->isVisibleTo(Form) ? Label->text() : QString();
}

void WriteFile(const QString &Path, const QByteArray &Bytes) {
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(File.write(Bytes), Bytes.size());
}

} // namespace

class TestProgressView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void EmptyStoreSaysThereIsNothingYet();
    void RecordedAnswersShowAsFiguresAndBars();
    void PracticeWindowButtonOpensTheView();
    void FeaturesAreNamedInTheInterfaceLanguage();
    void ExportImportedIntoAFreshStoreGivesTheSameView();
    void BadImportFileSaysWhyAndChangesNothing();
    void DailyGoalComesFromTheSettings();
    void TroubleWithTheFileIsSaidInTheInterfaceLanguage();

private:
    // Four answers: gelmek three days ago (due again since), and three of gitmek today, one
    // of them wrong.
    static void RecordAnswers(const QString &StorePath);
    static TProgressForm *Open(TProgram &P);
    QTemporaryDir FDir;
};

void TestProgressView::initTestCase() {
    // The progress file goes to the test data folder, not the learner's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tubiro-progress-test"));
}

void TestProgressView::init() {
    const QString Folder = QFileInfo(Practice::TProgressStore::DefaultPath()).absolutePath();
    QVERIFY(Folder.contains(QStringLiteral("tubiro-progress-test")));
    QDir(Folder).removeRecursively();
    QFile::remove(FDir.filePath(QStringLiteral("tubiro.ini")));
}

void TestProgressView::cleanupTestCase() {
    QDir(QFileInfo(Practice::TProgressStore::DefaultPath()).absolutePath()).removeRecursively();
}

void TestProgressView::RecordAnswers(const QString &StorePath) {
    Practice::TProgressStore Store(StorePath);
    QVERIFY(Store.Open().Saving);
    const std::int64_t Today = Practice::Today();
    const std::int64_t Now = 1'800'000'000;
    const struct {
        const char *Verb, *Features;
        bool Right;
        std::int64_t Day;
    } Answers[] = {
        {"gelmek", "Past+sg2", true, Today - 3},
        {"gitmek", "Future+sg1", true, Today},
        {"gitmek", "Neg+Future+sg1", false, Today},
        {"gitmek", "Future+sg1", true, Today},
    };
    int Second = 0;
    for (const auto &A : Answers)
        QVERIFY(Store.Record({{A.Verb, A.Features},
                              A.Right,
                              Practice::GradeOf(A.Right, true),
                              Now + 86'400 * (A.Day - Today) + ++Second},
                             A.Day));
}

TProgressForm *TestProgressView::Open(TProgram &P) {
    P.Find<QAction>("Progress1")->trigger();
    return P.Main->findChild<TProgressForm *>(QStringLiteral("ProgressForm"));
}

void TestProgressView::EmptyStoreSaysThereIsNothingYet() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TProgressForm *Form = Open(P);
    QVERIFY(Form && Form->isVisible());
    const auto *Chart = Form->findChild<TAccuracyChart *>(QStringLiteral("AccuracyChart"));
    QVERIFY(Chart->Bars().empty());
    QVERIFY2(Chart->Label(0).startsWith(QStringLiteral("Nothing practised yet")),
             qPrintable(Chart->Label(0)));
    QCOMPARE(ShownBy(Form).Today, QStringLiteral("Answered today: 0 of 20"));
    QCOMPARE(Message(Form), QString());
}

void TestProgressView::RecordedAnswersShowAsFiguresAndBars() {
    RecordAnswers(Practice::TProgressStore::DefaultPath());
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    const TShown S = ShownBy(Open(P));
    QCOMPARE(S.Due, QStringLiteral("Due today: 1"));
    QCOMPARE(S.Today, QStringLiteral("Answered today: 3 of 20"));
    QCOMPARE(S.Streak, QStringLiteral("Streak: 0 days"));
    QCOMPARE(S.Learnt, QStringLiteral("Learnt: 0 of 3 items"));
    const std::map<QString, QString> Bars{
        {QStringLiteral("Past (seen)"), QStringLiteral("100% \u00B7 1 answered")},
        {QStringLiteral("Future"), QStringLiteral("67% \u00B7 3 answered")},
        {QStringLiteral("Negative"), QStringLiteral("0% \u00B7 1 answered")},
        {QStringLiteral("ben"), QStringLiteral("67% \u00B7 3 answered")},
        {QStringLiteral("sen"), QStringLiteral("100% \u00B7 1 answered")},
    };
    QCOMPARE(S.Bars, Bars);
}

void TestProgressView::PracticeWindowButtonOpensTheView() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    P.Find<QAction>("Practice1")->trigger();
    auto *Drill = P.Main->findChild<TDrillForm *>(QStringLiteral("DrillForm"));
    QVERIFY(Drill);
    auto *Button = Drill->findChild<QPushButton *>(QStringLiteral("DrillProgress"));
    QCOMPARE(Button->text(), QStringLiteral("Progress…"));
    QTest::mouseClick(Button, Qt::LeftButton);
    auto *Form = P.Main->findChild<TProgressForm *>(QStringLiteral("ProgressForm"));
    QVERIFY(Form && Form->isVisible());
}

void TestProgressView::FeaturesAreNamedInTheInterfaceLanguage() {
    RecordAnswers(Practice::TProgressStore::DefaultPath());
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    P.Main->SelectLanguage(3); // Dutch
    TProgressForm *Form = Open(P);
    QCOMPARE(Form->windowTitle(), QStringLiteral("Voortgang"));
    const TShown S = ShownBy(Form);
    QCOMPARE(S.Today, QStringLiteral("Vandaag beantwoord: 3 van 20"));
    QCOMPARE(S.Bars.at(QStringLiteral("Ontkennend")), QStringLiteral("0% \u00B7 1 beantwoord"));
    QVERIFY(S.Bars.count(QStringLiteral("Toekomende tijd")));
    // A feature this program does not know keeps its own name.
    QCOMPARE(FeatureName("Xyz", P.Main->Texts()), QStringLiteral("Xyz"));
}

void TestProgressView::ExportImportedIntoAFreshStoreGivesTheSameView() {
    RecordAnswers(Practice::TProgressStore::DefaultPath());
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TProgressForm *Form = Open(P);
    const QString Exported = FDir.filePath(QStringLiteral("progress.json"));
    QVERIFY(Form->ExportTo(Exported));
    QCOMPARE(Message(Form), QString());

    TProgressForm Fresh(FDir.filePath(QStringLiteral("fresh.sqlite")));
    Fresh.Show(P.Main->Texts(), 20);
    QVERIFY(ShownBy(&Fresh).Bars.empty());
    QVERIFY(Fresh.ImportFrom(Exported));
    QVERIFY2(Message(&Fresh).contains(QStringLiteral("was added to yours")),
             qPrintable(Message(&Fresh)));
    QVERIFY(ShownBy(&Fresh) == ShownBy(Form));
    // Importing the same file again adds nothing.
    QVERIFY(Fresh.ImportFrom(Exported));
    QVERIFY(ShownBy(&Fresh) == ShownBy(Form));
}

void TestProgressView::BadImportFileSaysWhyAndChangesNothing() {
    RecordAnswers(Practice::TProgressStore::DefaultPath());
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TProgressForm *Form = Open(P);
    const TShown Before = ShownBy(Form);
    const QString Bad = FDir.filePath(QStringLiteral("bad.json"));
    const QByteArray Header(R"({"format":"tubiro-progress","version":1,"items":[],"answers":[)");
    const struct {
        const char *Name;
        QByteArray Bytes;
        qint64 GrowTo; // the file padded to this size, or 0
        const char16_t *Says;
    } Cases[] = {
        {"not JSON", "\x89PNG\r\n\x1A\n", 0, u"is not a progress file"},
        {"another program's file", R"({"name":"a","version":"1.0.0","dependencies":{}})", 0,
         u"is not a progress file"},
        {"wrong shape", R"({"format":"tubiro-progress","version":1,"items":{},"answers":[]})", 0,
         u"is not a progress file"},
        {"a bad entry", Header + R"({"verb":"gitmek","features":"Past","day":"x"}]})", 0,
         u"has an entry that cannot be read"},
        {"huge", Header + "]}", Practice::TProgressStore::MaxImportBytes + 1,
         u"is too large to be a progress file"},
    };
    for (const auto &c : Cases) {
        WriteFile(Bad, c.Bytes);
        if (c.GrowTo) {
            QFile File(Bad);
            QVERIFY(File.resize(c.GrowTo));
        }
        QVERIFY2(!Form->ImportFrom(Bad), c.Name);
        QVERIFY2(Message(Form).contains(QString::fromUtf16(c.Says)), c.Name);
        QVERIFY2(ShownBy(Form) == Before, c.Name);
    }
    QVERIFY(!Form->ImportFrom(FDir.filePath(QStringLiteral("missing.json"))));
    QVERIFY2(Message(Form).contains(QStringLiteral("could not be read")),
             qPrintable(Message(Form)));
    Form->Refresh();
    QVERIFY(ShownBy(Form) == Before);
}

void TestProgressView::DailyGoalComesFromTheSettings() {
    const QString Ini = FDir.filePath(QStringLiteral("tubiro.ini"));
    const struct {
        const char *Saved;
        int Goal;
    } Cases[] = {
        {"35", 35},
        {"5", 5},
        {"200", 200},
        {"4", 20},
        {"201", 20},
        {"-20", 20},
        {"abc", 20},
        {"", 20},
        {"1e3", 20},
        {"20 ", 20},
        {"99999999999999", 20},
    };
    for (const auto &c : Cases) {
        WriteFile(Ini, QByteArray("[Options]\r\nDailyGoal=") + c.Saved + "\r\n");
        TProgram P(Ini);
        QCOMPARE(Open(P)->findChild<QSpinBox *>(QStringLiteral("ProgressGoal"))->value(), c.Goal);
    }
    // A goal chosen in the window counts in the practice window and is kept for the next run.
    {
        TProgram P(Ini);
        Open(P)->findChild<QSpinBox *>(QStringLiteral("ProgressGoal"))->setValue(12);
        P.Find<QAction>("Practice1")->trigger();
        QVERIFY(P.Main->findChild<QLabel *>(QStringLiteral("DrillStatus"))
                    ->text()
                    .startsWith(QStringLiteral("Today 0 of 12")));
    }
    TProgram P(Ini);
    QCOMPARE(Open(P)->findChild<QSpinBox *>(QStringLiteral("ProgressGoal"))->value(), 12);
}

void TestProgressView::TroubleWithTheFileIsSaidInTheInterfaceLanguage() {
    const QString Path = Practice::TProgressStore::DefaultPath();
    const struct {
        const char *Name;
        bool Newer; // a file of a newer schema, else a damaged one
        const char16_t *Says;
    } Cases[] = {
        {"damaged", false, u"Het voortgangsbestand was beschadigd. Het is bewaard als "},
        {"newer", true, u"is door een nieuwere versie van Tubiro geschreven"},
    };
    for (const auto &c : Cases) {
        init();
        QDir().mkpath(QFileInfo(Path).absolutePath());
        if (c.Newer) {
            {
                QSqlDatabase Db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
                Db.setDatabaseName(Path);
                QVERIFY(Db.open());
                QVERIFY(QSqlQuery(Db).exec(QStringLiteral("PRAGMA user_version = 99")));
                Db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        } else {
            WriteFile(Path, QByteArray(4096, 'x'));
        }
        TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
        P.Main->SelectLanguage(3); // Dutch
        TProgressForm *Form = Open(P);
        QVERIFY2(Message(Form).contains(QString::fromUtf16(c.Says)), c.Name);
    }
}

QTEST_MAIN(TestProgressView)
#include "progressview_test.moc"
