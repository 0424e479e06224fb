#include "practice/progressstore.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <map>

namespace Practice {

namespace {

constexpr auto Driver = "QSQLITE";
constexpr auto FileFormat = "tubiro-progress";

QString Utf8(const std::string &Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string Utf8(const QString &Text) {
    return Text.toUtf8().toStdString();
}

// The schema of each version, applied in turn from the file's version up.
const char *const Steps[] = {
    // 0 -> 1
    "CREATE TABLE items(verb TEXT NOT NULL, features TEXT NOT NULL, ease REAL NOT NULL,"
    " interval INTEGER NOT NULL, repetitions INTEGER NOT NULL, due_day INTEGER NOT NULL,"
    " PRIMARY KEY(verb, features));"
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, verb TEXT NOT NULL, features TEXT NOT NULL,"
    " day INTEGER NOT NULL, time INTEGER NOT NULL, right INTEGER NOT NULL,"
    " grade INTEGER NOT NULL);"
    "CREATE INDEX answers_day ON answers(day);",
};
static_assert(std::size(Steps) == TProgressStore::SchemaVersion);

enum class TFailure { None, Damaged, Locked, Newer, Other };

TFailure Kind(const QSqlError &Error) {
    const QString Text = Error.databaseText();
    if (Text.contains(QStringLiteral("not a database")) ||
        Text.contains(QStringLiteral("malformed")) || Text.contains(QStringLiteral("corrupt")))
        return TFailure::Damaged;
    if (Text.contains(QStringLiteral("locked")) || Text.contains(QStringLiteral("busy")))
        return TFailure::Locked;
    return TFailure::Other;
}

QSqlQuery Run(QSqlDatabase Db, const QString &Sql, QSqlError &Error) {
    QSqlQuery Query(Db);
    if (!Query.exec(Sql))
        Error = Query.lastError();
    return Query;
}

// A free name beside Path for a damaged file: progress.sqlite.damaged-20261215-2301[-2].
QString AsideName(const QString &Path) {
    const QString Base = Path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString Name = Base;
    for (int n = 2; QFileInfo::exists(Name); ++n)
        Name = Base + u'-' + QString::number(n);
    return Name;
}

TItem ItemOf(const QSqlQuery &Q) {
    TItem Item;
    Item.Key = {Utf8(Q.value(0).toString()), Utf8(Q.value(1).toString())};
    Item.Schedule.Ease = Q.value(2).toDouble();
    Item.Schedule.Interval = Q.value(3).toInt();
    Item.Schedule.Repetitions = Q.value(4).toInt();
    Item.Schedule.DueDay = Q.value(5).toLongLong();
    return Item;
}

// The schema brought from version From up to the current one, in one transaction.
bool Migrate(QSqlDatabase Db, int From, QSqlError &Error) {
    if (!Db.transaction()) {
        Error = Db.lastError();
        return false;
    }
    for (int Version = From; Version < TProgressStore::SchemaVersion && !Error.isValid(); ++Version)
        for (const QString &Statement :
             QString::fromLatin1(Steps[Version]).split(u';', Qt::SkipEmptyParts))
            if (!Error.isValid())
                Run(Db, Statement, Error);
    if (!Error.isValid())
        Run(Db, QStringLiteral("PRAGMA user_version = %1").arg(TProgressStore::SchemaVersion),
            Error);
    if (!Error.isValid() && !Db.commit())
        Error = Db.lastError();
    if (Error.isValid()) {
        Db.rollback();
        return false;
    }
    return true;
}

// The open file checked, its schema brought up to date, written safely from now on.
TFailure Prepare(QSqlDatabase Db, QString &Why) {
    QSqlError Error;
    Run(Db, QStringLiteral("PRAGMA busy_timeout = 3000"), Error);
    // Each statement is finished before the next: an open read would keep a transaction
    // going, in which the journal mode cannot change.
    const auto First = [&](const char *Sql) {
        QSqlQuery Q = Run(Db, QString::fromLatin1(Sql), Error);
        const QVariant Value = !Error.isValid() && Q.next() ? Q.value(0) : QVariant();
        Q.finish();
        return Value;
    };
    if (const QVariant Check = First("PRAGMA quick_check");
        !Error.isValid() && Check.toString() != QStringLiteral("ok"))
        return TFailure::Damaged;
    const int Found = First("PRAGMA user_version").toInt();
    if (Error.isValid()) {
        Why = Error.databaseText();
        return Kind(Error);
    }
    if (Found > TProgressStore::SchemaVersion)
        return TFailure::Newer;
    Run(Db, QStringLiteral("PRAGMA journal_mode = WAL"), Error);
    Run(Db, QStringLiteral("PRAGMA synchronous = FULL"), Error);
    if (Error.isValid()) {
        Why = Error.databaseText();
        return Kind(Error);
    }
    if (Found == TProgressStore::SchemaVersion)
        return TFailure::None;
    if (!Migrate(Db, Found, Error)) {
        Why = Error.databaseText();
        return Kind(Error);
    }
    return TFailure::None;
}

} // namespace

std::int64_t Today() {
    return QDate::currentDate().toJulianDay() - QDate(1970, 1, 1).toJulianDay();
}

QString TProgressStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/progress.sqlite");
}

TProgressStore::TProgressStore(QString Path) : FPath(std::move(Path)) {
    static std::atomic<int> Count{0};
    FConnection = QStringLiteral("tubiro-progress-%1").arg(++Count);
}

TProgressStore::~TProgressStore() {
    {
        QSqlDatabase Db = QSqlDatabase::database(FConnection, false);
        if (Db.isValid())
            Db.close();
    }
    QSqlDatabase::removeDatabase(FConnection);
}

TProgressStore::TOpened TProgressStore::Open() {
    TOpened Result;
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(Driver))) {
        Result.Message = QStringLiteral("The progress cannot be saved: Qt's SQLite driver is "
                                        "not installed.");
        Result.Fault = TFault::NoDriver;
        FError = Result.Message;
        return Result;
    }
    QSqlDatabase Db = QSqlDatabase::addDatabase(QString::fromLatin1(Driver), FConnection);
    QString Why;
    const auto OpenFile = [&](const QString &Name) {
        Db.setDatabaseName(Name);
        if (!Db.open()) {
            Why = Db.lastError().databaseText();
            return Kind(Db.lastError());
        }
        return Prepare(Db, Why);
    };
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    const TFailure Failure = OpenFile(FPath);
    if (Failure == TFailure::None) {
        Result.Saving = true;
        return Result;
    }
    Db.close();
    const QString Shown = QDir::toNativeSeparators(FPath);
    if (Failure == TFailure::Damaged) {
        // Put aside with its journal, never deleted: the learner or a tool may still save
        // part of it. The shared-memory index is rebuilt from the journal.
        const QString Aside = AsideName(FPath);
        const QString Wal = FPath + QStringLiteral("-wal");
        if (QFile::rename(FPath, Aside)) {
            Result.KeptAside = Aside;
            if (QFileInfo::exists(Wal))
                QFile::rename(Wal, Aside + QStringLiteral("-wal"));
            QFile::remove(FPath + QStringLiteral("-shm"));
            if (OpenFile(FPath) == TFailure::None) {
                Result.Saving = true;
                Result.Message = QStringLiteral("The progress file was damaged. It was kept as "
                                                "%1, and a new one was started.")
                                     .arg(QDir::toNativeSeparators(Aside));
                Result.Fault = TFault::KeptAside;
                FError = Result.Message;
                return Result;
            }
            Db.close();
        }
    }
    // The database's reason is its own English text, in every interface language too.
    Result.Detail = Why.isEmpty() ? QStringLiteral("damaged") : Why;
    Result.Message =
        Failure == TFailure::Newer
            ? QStringLiteral("The progress file %1 was written by a newer version of Tubiro. It "
                             "was left as it is; the drills go on without saving.")
                  .arg(Shown)
        : Failure == TFailure::Locked
            ? QStringLiteral("The progress file %1 is in use by another program; the drills go "
                             "on without saving.")
                  .arg(Shown)
            : QStringLiteral("The progress file %1 cannot be used (%2); the drills go on "
                             "without saving.")
                  .arg(Shown, Result.Detail);
    Result.Fault = Failure == TFailure::Newer    ? TFault::Newer
                   : Failure == TFailure::Locked ? TFault::Locked
                                                 : TFault::Unusable;
    FError = Result.Message;
    OpenFile(QStringLiteral(":memory:")); // the drills go on in memory
    return Result;
}

bool TProgressStore::SaveSchedule(const TItem &Item) {
    QSqlQuery Q(QSqlDatabase::database(FConnection, false));
    Q.prepare(QStringLiteral("INSERT INTO items(verb, features, ease, interval, repetitions, "
                             "due_day) VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(verb, features) DO "
                             "UPDATE SET ease = excluded.ease, interval = excluded.interval, "
                             "repetitions = excluded.repetitions, due_day = excluded.due_day"));
    Q.addBindValue(Utf8(Item.Key.Verb));
    Q.addBindValue(Utf8(Item.Key.Features));
    Q.addBindValue(Item.Schedule.Ease);
    Q.addBindValue(Item.Schedule.Interval);
    Q.addBindValue(Item.Schedule.Repetitions);
    Q.addBindValue(static_cast<qlonglong>(Item.Schedule.DueDay));
    if (!Q.exec()) {
        FError = Q.lastError().text();
        return false;
    }
    return true;
}

bool TProgressStore::Record(const TAnswer &Answer, std::int64_t Today) {
    QSqlDatabase Db = QSqlDatabase::database(FConnection, false);
    if (!Db.isOpen() || !Db.transaction()) {
        FError = Db.isOpen() ? Db.lastError().text() : QStringLiteral("the store is not open");
        return false;
    }
    QSqlQuery Q(Db);
    Q.prepare(QStringLiteral(
        "INSERT INTO answers(verb, features, day, time, right, grade) VALUES(?, ?, ?, ?, ?, ?)"));
    Q.addBindValue(Utf8(Answer.Key.Verb));
    Q.addBindValue(Utf8(Answer.Key.Features));
    Q.addBindValue(static_cast<qlonglong>(Today));
    Q.addBindValue(static_cast<qlonglong>(Answer.Time));
    Q.addBindValue(Answer.Right ? 1 : 0);
    Q.addBindValue(Answer.Grade);
    bool Ok = Q.exec();
    if (!Ok)
        FError = Q.lastError().text();
    if (Ok)
        Ok = SaveSchedule({Answer.Key, Reviewed(Schedule(Answer.Key).value_or(TSchedule{}),
                                                Answer.Grade, Today)});
    if (Ok && !Db.commit()) {
        FError = Db.lastError().text();
        Ok = false;
    }
    if (!Ok)
        Db.rollback();
    return Ok;
}

std::optional<TSchedule> TProgressStore::Schedule(const TItemKey &Key) const {
    QSqlQuery Q(QSqlDatabase::database(FConnection, false));
    Q.prepare(QStringLiteral("SELECT verb, features, ease, interval, repetitions, due_day FROM "
                             "items WHERE verb = ? AND features = ?"));
    Q.addBindValue(Utf8(Key.Verb));
    Q.addBindValue(Utf8(Key.Features));
    if (!Q.exec() || !Q.next())
        return std::nullopt;
    return ItemOf(Q).Schedule;
}

std::vector<TItem> TProgressStore::Due(std::int64_t Today, int Limit) const {
    QSqlQuery Q(QSqlDatabase::database(FConnection, false));
    Q.prepare(QStringLiteral("SELECT verb, features, ease, interval, repetitions, due_day FROM "
                             "items WHERE due_day <= ? ORDER BY due_day, verb, features LIMIT ?"));
    Q.addBindValue(static_cast<qlonglong>(Today));
    Q.addBindValue(Limit);
    std::vector<TItem> Items;
    if (Q.exec())
        while (Q.next())
            Items.push_back(ItemOf(Q));
    return Items;
}

int TProgressStore::DueCount(std::int64_t Today) const {
    return Count("SELECT COUNT(*) FROM items WHERE due_day <= ?", Today);
}

std::vector<TFeatureAccuracy> TProgressStore::AccuracyByFeature() const {
    QSqlQuery Q(QSqlDatabase::database(FConnection, false));
    std::map<std::string, TFeatureAccuracy> ByFeature;
    if (Q.exec(
            QStringLiteral("SELECT features, SUM(right), COUNT(*) FROM answers GROUP BY features")))
        while (Q.next()) {
            // A drill's kind before a colon ("R:Past+sg3") is no feature: both drills count.
            QString Features = Q.value(0).toString();
            Features.remove(0, Features.indexOf(u':') + 1);
            for (const QString &Feature : Features.split(u'+', Qt::SkipEmptyParts)) {
                TFeatureAccuracy &A = ByFeature[Utf8(Feature)];
                A.Feature = Utf8(Feature);
                A.Right += Q.value(1).toInt();
                A.Answers += Q.value(2).toInt();
            }
        }
    std::vector<TFeatureAccuracy> Out;
    for (auto &[Name, A] : ByFeature)
        Out.push_back(A);
    return Out;
}

std::vector<std::int64_t> TProgressStore::GoalDays(int Goal) const {
    QSqlQuery Q(QSqlDatabase::database(FConnection, false));
    Q.prepare(QStringLiteral("SELECT day FROM answers GROUP BY day HAVING COUNT(*) >= ?"));
    Q.addBindValue(Goal);
    std::vector<std::int64_t> Days;
    if (Q.exec())
        while (Q.next())
            Days.push_back(Q.value(0).toLongLong());
    return Days;
}

int TProgressStore::AnswersOn(std::int64_t Day) const {
    return Count("SELECT COUNT(*) FROM answers WHERE day = ?", Day);
}

int TProgressStore::ItemsWithRepetitions(int Repetitions) const {
    return Count("SELECT COUNT(*) FROM items WHERE repetitions >= ?", Repetitions);
}

bool TProgressStore::Fail(TFault Fault, QString Error, QString Detail) {
    FFault = Fault;
    FError = std::move(Error);
    FDetail = std::move(Detail);
    return false;
}

int TProgressStore::Count(const char *Sql, std::int64_t Value) const {
    QSqlQuery Q(QSqlDatabase::database(FConnection, false));
    Q.prepare(QString::fromLatin1(Sql));
    Q.addBindValue(static_cast<qlonglong>(Value));
    return Q.exec() && Q.next() ? Q.value(0).toInt() : 0;
}

bool TProgressStore::Export(const QString &Path) {
    FFault = TFault::None;
    // Each row as an object named by its columns.
    const auto Rows = [this](const char *Sql, QJsonArray &Out) {
        QSqlQuery Q(QSqlDatabase::database(FConnection, false));
        if (!Q.exec(QString::fromLatin1(Sql)))
            return Fail(TFault::Database, Q.lastError().text(), Q.lastError().text());
        while (Q.next()) {
            QJsonObject Row;
            const QSqlRecord Record = Q.record();
            for (int i = 0; i < Record.count(); ++i)
                Row.insert(Record.fieldName(i), QJsonValue::fromVariant(Q.value(i)));
            Out.append(Row);
        }
        return true;
    };
    QJsonArray Items, Answers;
    if (!Rows("SELECT verb, features, ease, interval, repetitions, due_day FROM items", Items) ||
        !Rows("SELECT verb, features, day, time, right, grade FROM answers ORDER BY id", Answers))
        return false;
    const QJsonObject Root{{QStringLiteral("format"), QString::fromLatin1(FileFormat)},
                           {QStringLiteral("version"), SchemaVersion},
                           {QStringLiteral("items"), Items},
                           {QStringLiteral("answers"), Answers}};
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(QJsonDocument(Root).toJson(QJsonDocument::Indented)) < 0 || !File.commit())
        return Fail(TFault::FileError, File.errorString(), File.errorString());
    return true;
}

bool TProgressStore::Import(const QString &Path) {
    FFault = TFault::None;
    const QString Shown = QDir::toNativeSeparators(Path);
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return Fail(TFault::FileError, File.errorString(), File.errorString());
    if (File.size() > MaxImportBytes)
        return Fail(TFault::TooLarge,
                    QStringLiteral("%1 is too large to be a progress file.").arg(Shown));
    QJsonParseError Parse;
    const QJsonDocument Doc = QJsonDocument::fromJson(File.read(MaxImportBytes), &Parse);
    const QJsonObject Root = Doc.object();
    if (Parse.error != QJsonParseError::NoError ||
        Root.value(QStringLiteral("format")).toString() != QString::fromLatin1(FileFormat) ||
        Root.value(QStringLiteral("version")).toInt() < 1 ||
        Root.value(QStringLiteral("version")).toInt() > SchemaVersion ||
        !Root.value(QStringLiteral("items")).isArray() ||
        !Root.value(QStringLiteral("answers")).isArray())
        return Fail(
            TFault::NotOurs,
            QStringLiteral("%1 is not a progress file of this version of Tubiro.").arg(Shown));
    // Everything is checked before anything is written.
    const auto Text = [](const QJsonObject &O, const char *Name) {
        const QJsonValue V = O.value(QLatin1String(Name));
        return V.isString() && !V.toString().isEmpty() && V.toString().size() <= 200
                   ? std::optional(V.toString())
                   : std::nullopt;
    };
    const auto Number = [](const QJsonObject &O, const char *Name, double Low, double High) {
        const QJsonValue V = O.value(QLatin1String(Name));
        return V.isDouble() && V.toDouble() >= Low && V.toDouble() <= High
                   ? std::optional(V.toDouble())
                   : std::nullopt;
    };
    std::vector<TItem> Items;
    std::vector<std::pair<TAnswer, std::int64_t>> Answers;
    bool Valid = true;
    for (const QJsonValue &V : Root.value(QStringLiteral("items")).toArray()) {
        const QJsonObject O = V.toObject();
        const auto Verb = Text(O, "verb"), Features = Text(O, "features");
        const auto Ease = Number(O, "ease", 1.3, 10), Interval = Number(O, "interval", 0, 36500),
                   Reps = Number(O, "repetitions", 0, 1e6), Due = Number(O, "due_day", 0, 1e7);
        if (!Verb || !Features || !Ease || !Interval || !Reps || !Due) {
            Valid = false;
            break;
        }
        Items.push_back({{Utf8(*Verb), Utf8(*Features)},
                         {*Ease, static_cast<std::int32_t>(*Interval),
                          static_cast<std::int32_t>(*Reps), static_cast<std::int64_t>(*Due)}});
    }
    for (const QJsonValue &V : Root.value(QStringLiteral("answers")).toArray()) {
        if (!Valid)
            break;
        const QJsonObject O = V.toObject();
        const auto Verb = Text(O, "verb"), Features = Text(O, "features");
        const auto Day = Number(O, "day", 0, 1e7), Time = Number(O, "time", 0, 1e12),
                   Grade = Number(O, "grade", 0, PerfectGrade), Right = Number(O, "right", 0, 1);
        if (!Verb || !Features || !Day || !Time || !Grade || !Right) {
            Valid = false;
            break;
        }
        Answers.push_back({{{Utf8(*Verb), Utf8(*Features)},
                            *Right != 0,
                            static_cast<int>(*Grade),
                            static_cast<std::int64_t>(*Time)},
                           static_cast<std::int64_t>(*Day)});
    }
    if (!Valid)
        return Fail(TFault::BadEntry,
                    QStringLiteral("%1 has an entry that cannot be read; nothing was imported.")
                        .arg(Shown));

    QSqlDatabase Db = QSqlDatabase::database(FConnection, false);
    if (!Db.transaction())
        return Fail(TFault::Database, Db.lastError().text(), Db.lastError().text());
    bool Ok = true;
    for (const auto &[A, Day] : Answers) {
        QSqlQuery Q(Db);
        Q.prepare(QStringLiteral(
            "INSERT INTO answers(verb, features, day, time, right, grade) SELECT ?, ?, ?, ?, ?, ? "
            "WHERE NOT EXISTS(SELECT 1 FROM answers WHERE verb = ? AND features = ? AND time = ? "
            "AND grade = ?)"));
        for (const QVariant &Value :
             {QVariant(Utf8(A.Key.Verb)), QVariant(Utf8(A.Key.Features)),
              QVariant(static_cast<qlonglong>(Day)), QVariant(static_cast<qlonglong>(A.Time)),
              QVariant(A.Right ? 1 : 0), QVariant(A.Grade), QVariant(Utf8(A.Key.Verb)),
              QVariant(Utf8(A.Key.Features)), QVariant(static_cast<qlonglong>(A.Time)),
              QVariant(A.Grade)})
            Q.addBindValue(Value);
        if (!Q.exec()) {
            FError = Q.lastError().text();
            Ok = false;
            break;
        }
    }
    for (const TItem &Item : Items) {
        if (!Ok)
            break;
        const auto Held = Schedule(Item.Key);
        if (!Held || Held->DueDay < Item.Schedule.DueDay)
            Ok = SaveSchedule(Item);
    }
    if (Ok && !Db.commit()) {
        FError = Db.lastError().text();
        Ok = false;
    }
    if (!Ok) {
        Db.rollback();
        return Fail(TFault::Database, FError, FError);
    }
    return true;
}

} // namespace Practice
