// The schedule of spaced repetition and the store of the learner's progress: real SQLite
// files in a temporary folder.

#include "practice/progressstore.h"
#include "practice/scheduler.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Practice;

constexpr std::int64_t Today = 20'000;

TEST(Schedule, FollowsSm2) {
    struct TStep {
        int Grade;
        std::int32_t Interval;
        double Ease;
        std::int32_t Repetitions;
    };
    // Right three times (1, 6, then 6 × 2.7 days), then wrong (back to 1 day, ease down by
    // 0.54), then right with difficulty (ease down by 0.14).
    const TStep Steps[] = {{5, 1, 2.6, 1},  {5, 6, 2.7, 2},  {5, 16, 2.8, 3},
                           {1, 1, 2.26, 0}, {3, 1, 2.12, 1}, {4, 6, 2.12, 2}};
    TSchedule S;
    std::int64_t Day = Today;
    for (const TStep &Step : Steps) {
        SCOPED_TRACE(Step.Grade);
        S = Reviewed(S, Step.Grade, Day);
        EXPECT_EQ(S.Interval, Step.Interval);
        EXPECT_NEAR(S.Ease, Step.Ease, 1e-9);
        EXPECT_EQ(S.Repetitions, Step.Repetitions);
        EXPECT_EQ(S.DueDay, Day + Step.Interval);
        Day = S.DueDay;
    }
    // The ease never falls below 1.3, whatever the grades.
    for (int i = 0; i < 20; ++i)
        S = Reviewed(S, -7, Day);
    EXPECT_DOUBLE_EQ(S.Ease, 1.3);
    EXPECT_EQ(S.Interval, 1);
}

TEST(Schedule, StreakCountsDaysInARowEndingTodayOrYesterday) {
    EXPECT_EQ(Streak({Today, Today - 1, Today - 2, Today - 4}, Today), 3);
    EXPECT_EQ(Streak({Today - 1, Today - 2}, Today), 2); // today's goal not met yet
    EXPECT_EQ(Streak({Today - 2, Today - 3}, Today), 0);
    EXPECT_EQ(Streak({}, Today), 0);
}

class ProgressStore : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Path() const { return Dir.filePath(QStringLiteral("data/progress.sqlite")); }

    static TAnswer Answer(const char *Verb, const char *Features, bool Right, std::int64_t Time) {
        return {{Verb, Features}, Right, GradeOf(Right, true), Time};
    }
};

TEST_F(ProgressStore, AnswersAndSchedulesSurviveARestart) {
    {
        TProgressStore Store(Path());
        const auto Opened = Store.Open();
        ASSERT_TRUE(Opened.Saving) << Opened.Message.toStdString();
        ASSERT_TRUE(Store.Record(Answer("gitmek", "Fut+Neg+Q+pl1", true, 1), Today));
        ASSERT_TRUE(Store.Record(Answer("gelmek", "Past+sg1", false, 2), Today));
        ASSERT_TRUE(Store.Record(Answer("gitmek", "Fut+Neg+Q+pl1", true, 3), Today + 1));
    }
    TProgressStore Store(Path());
    const auto Opened = Store.Open();
    ASSERT_TRUE(Opened.Saving);
    EXPECT_TRUE(Opened.Message.isEmpty());
    const auto S = Store.Schedule({"gitmek", "Fut+Neg+Q+pl1"});
    ASSERT_TRUE(S);
    EXPECT_EQ(S->Repetitions, 2);
    EXPECT_EQ(S->DueDay, Today + 1 + 6);
    // gelmek was answered wrongly: due again tomorrow; gitmek not for a week.
    const auto Due = Store.Due(Today + 1, 10);
    ASSERT_EQ(Due.size(), 1u);
    EXPECT_EQ(Due[0].Key.Verb, "gelmek");
    EXPECT_EQ(Store.DueCount(Today + 7), 2);
    EXPECT_EQ(Store.AnswersOn(Today), 2);
    EXPECT_EQ(Store.GoalDays(2), std::vector<std::int64_t>{Today});
    std::map<std::string, std::pair<int, int>> Accuracy;
    for (const TFeatureAccuracy &A : Store.AccuracyByFeature())
        Accuracy[A.Feature] = {A.Right, A.Answers};
    EXPECT_EQ(Accuracy["Fut"], std::pair(2, 2));
    EXPECT_EQ(Accuracy["Past"], std::pair(0, 1));
    EXPECT_EQ(Accuracy["sg1"], std::pair(0, 1));
}

TEST_F(ProgressStore, AccuracyCountsAFeatureOfEitherDrill) {
    TProgressStore Store(Path());
    ASSERT_TRUE(Store.Open().Saving);
    ASSERT_TRUE(Store.Record(Answer("gelmek", "Past+sg3", false, 1), Today));
    ASSERT_TRUE(Store.Record(Answer("gelmek", "R:Past+sg3", true, 2), Today));
    std::map<std::string, std::pair<int, int>> Accuracy;
    for (const TFeatureAccuracy &A : Store.AccuracyByFeature())
        Accuracy[A.Feature] = {A.Right, A.Answers};
    EXPECT_EQ(Accuracy,
              (std::map<std::string, std::pair<int, int>>{{"Past", {1, 2}}, {"sg3", {1, 2}}}));
}

TEST_F(ProgressStore, AnAnswerRecordedSurvivesAKilledProcess) {
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        TProgressStore Store(Path());
        const bool Ok =
            Store.Open().Saving && Store.Record(Answer("okumak", "Pres+sg2", true, 9), Today);
        if (Ok)
            std::raise(SIGKILL); // no destructor, no close: as if the program were killed
        _exit(1);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFSIGNALED(Status)) << "the child could not record its answer";
    TProgressStore Store(Path());
    ASSERT_TRUE(Store.Open().Saving);
    EXPECT_EQ(Store.AnswersOn(Today), 1);
    EXPECT_TRUE(Store.Schedule({"okumak", "Pres+sg2"}));
}

TEST_F(ProgressStore, ADamagedFileIsKeptAsideAndAFreshStoreTakesItsPlace) {
    QDir().mkpath(Dir.filePath(QStringLiteral("data")));
    const QByteArray Junk = QByteArray("not a database, just words. ").repeated(200);
    {
        QFile File(Path());
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Junk);
    }
    TProgressStore Store(Path());
    const auto Opened = Store.Open();
    EXPECT_TRUE(Opened.Saving);
    EXPECT_TRUE(Opened.Message.contains(QStringLiteral("damaged"))) << Opened.Message.toStdString();
    ASSERT_FALSE(Opened.KeptAside.isEmpty());
    QFile Aside(Opened.KeptAside);
    ASSERT_TRUE(Aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(Aside.readAll(), Junk);
    EXPECT_TRUE(Store.Record(Answer("gelmek", "Past+sg1", true, 1), Today));
    EXPECT_EQ(Store.AnswersOn(Today), 1);
}

TEST_F(ProgressStore, AFileOfANewerVersionIsLeftAsItIs) {
    QDir().mkpath(Dir.filePath(QStringLiteral("data")));
    {
        QSqlDatabase Db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        Db.setDatabaseName(Path());
        ASSERT_TRUE(Db.open());
        QSqlQuery(Db).exec(QStringLiteral("PRAGMA user_version = 99"));
        Db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    QFile File(Path());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Before = File.readAll();
    File.close();

    TProgressStore Store(Path());
    const auto Opened = Store.Open();
    EXPECT_FALSE(Opened.Saving);
    EXPECT_TRUE(Opened.Message.contains(QStringLiteral("newer")));
    EXPECT_TRUE(Opened.KeptAside.isEmpty());
    // The drills go on in memory.
    EXPECT_TRUE(Store.Record(Answer("gelmek", "Past+sg1", true, 1), Today));
    EXPECT_EQ(Store.AnswersOn(Today), 1);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), Before);
}

TEST_F(ProgressStore, ExportAndImportMergeProgress) {
    const QString Exported = Dir.filePath(QStringLiteral("progress.json"));
    {
        TProgressStore Store(Dir.filePath(QStringLiteral("a.sqlite")));
        ASSERT_TRUE(Store.Open().Saving);
        ASSERT_TRUE(Store.Record(Answer("gitmek", "Fut+sg1", true, 1), Today));
        ASSERT_TRUE(Store.Record(Answer("gitmek", "Fut+sg1", true, 2), Today + 1));
        ASSERT_TRUE(Store.Export(Exported)) << Store.Error().toStdString();
    }
    TProgressStore Store(Dir.filePath(QStringLiteral("b.sqlite")));
    ASSERT_TRUE(Store.Open().Saving);
    ASSERT_TRUE(Store.Record(Answer("gitmek", "Fut+sg1", false, 5), Today));
    ASSERT_TRUE(Store.Import(Exported)) << Store.Error().toStdString();
    ASSERT_TRUE(Store.Import(Exported)); // a second import adds nothing
    EXPECT_EQ(Store.AnswersOn(Today), 2);
    EXPECT_EQ(Store.AnswersOn(Today + 1), 1);
    EXPECT_EQ(Store.Schedule({"gitmek", "Fut+sg1"})->DueDay, Today + 1 + 6); // due later: kept

    // A file that is not a progress file, or has one bad entry, changes nothing.
    const QString Bad = Dir.filePath(QStringLiteral("bad.json"));
    for (const char *Text :
         {"{", "[]", R"({"format":"tubiro-progress","version":1,"answers":[{"verb":"gelmek"}]})",
          R"({"format":"tubiro-progress","version":1,"items":[{"verb":"x","features":"Past",)"
          R"("ease":0.5,"interval":1,"repetitions":1,"due_day":1}]})"}) {
        SCOPED_TRACE(Text);
        QFile File(Bad);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Text);
        File.close();
        EXPECT_FALSE(Store.Import(Bad));
        EXPECT_FALSE(Store.Error().isEmpty());
    }
    EXPECT_EQ(Store.AnswersOn(Today), 2);
    EXPECT_FALSE(Store.Import(Dir.filePath(QStringLiteral("missing.json"))));
}

TEST_F(ProgressStore, ABadImportFileSaysWhatIsWrongAndChangesNothing) {
    TProgressStore Store(Dir.filePath(QStringLiteral("a.sqlite")));
    ASSERT_TRUE(Store.Open().Saving);
    ASSERT_TRUE(Store.Record(Answer("gitmek", "Fut+sg1", true, 1), Today));
    const struct {
        const char *Name;
        QByteArray Text;
        TFault Fault;
    } Cases[] = {
        {"not JSON", "PK\x03\x04 zip", TFault::NotOurs},
        {"another program's JSON", R"({"format":"other","version":1,"items":[],"answers":[]})",
         TFault::NotOurs},
        {"a newer version", R"({"format":"tubiro-progress","version":2,"items":[],"answers":[]})",
         TFault::NotOurs},
        {"items not a list", R"({"format":"tubiro-progress","version":1,"items":5,"answers":[]})",
         TFault::NotOurs},
        {"no answers", R"({"format":"tubiro-progress","version":1,"items":[]})", TFault::NotOurs},
        {"an answer not an object",
         R"({"format":"tubiro-progress","version":1,"items":[],"answers":[7]})", TFault::BadEntry},
        // Larger than any progress file: refused before it is read (grown below).
        {"too large", R"({"format":"tubiro-progress","version":1,"items":[],"answers":[]})",
         TFault::TooLarge},
    };
    const QString Bad = Dir.filePath(QStringLiteral("bad.json"));
    for (const auto &c : Cases) {
        SCOPED_TRACE(c.Name);
        QFile File(Bad);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(c.Text);
        if (c.Fault == TFault::TooLarge) {
            ASSERT_TRUE(File.resize(TProgressStore::MaxImportBytes + 1));
        }
        File.close();
        EXPECT_FALSE(Store.Import(Bad));
        EXPECT_EQ(Store.Fault(), c.Fault);
        EXPECT_EQ(Store.AnswersOn(Today), 1);
    }
    EXPECT_FALSE(Store.Import(Dir.filePath(QStringLiteral("missing.json"))));
    EXPECT_EQ(Store.Fault(), TFault::FileError);
    EXPECT_FALSE(Store.FaultDetail().isEmpty());
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication App(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
