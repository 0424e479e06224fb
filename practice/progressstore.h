#pragma once
// The learner's progress in the drills: one SQLite database in the user's data folder, read
// and written through Qt SQL. Every answer and the schedule it gives its item are written in
// one transaction, so a killed process loses no answer it has recorded. A damaged file is
// put aside under a new name, never deleted, and a fresh store takes its place; a file of a
// newer schema is left as it is and the drills go on without saving. Progress is exported
// and imported as a JSON file.

#include "practice/scheduler.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Practice {

// One thing practised: a verb (its infinitive) and the features asked, "+" between them as
// in a gloss ("Fut+Neg+Q+pl1"). UTF-8.
struct TItemKey {
    std::string Verb;
    std::string Features;
    bool operator==(const TItemKey &) const = default;
};

struct TItem {
    TItemKey Key;
    TSchedule Schedule;
};

struct TAnswer {
    TItemKey Key;
    bool Right = false;
    int Grade = 0;
    std::int64_t Time = 0; // seconds since 1970-01-01 UTC
};

struct TFeatureAccuracy {
    std::string Feature;
    int Right = 0;
    int Answers = 0;
};

// What went wrong, so that a window can say it in the learner's language. The store's own
// messages (TOpened::Message, Error()) are English, for the command-line tool and the log.
enum class TFault {
    None,
    NoDriver,  // Qt's SQLite driver is missing
    KeptAside, // a damaged file was put aside and a fresh one started
    Newer,     // written by a newer version: left as it is
    Locked,    // in use by another program
    Unusable,  // cannot be used for another reason (Detail says which)
    FileError, // a file that cannot be read or written (Detail says why)
    TooLarge,  // an import file larger than any progress file
    NotOurs,   // not JSON, or not a progress file of this version
    BadEntry,  // a progress file with an entry that cannot be read
    Database,  // the store could not read or write (Detail says why)
};

// Today in the store's days: days since 1970-01-01, by the local calendar.
std::int64_t Today();

class TProgressStore {
public:
    static constexpr int SchemaVersion = 1;

    // progress.sqlite in the application's data folder.
    static QString DefaultPath();

    explicit TProgressStore(QString Path);
    ~TProgressStore();
    TProgressStore(const TProgressStore &) = delete;
    TProgressStore &operator=(const TProgressStore &) = delete;

    struct TOpened {
        bool Saving = false; // false: the drills go on, but nothing is written
        QString Message;     // for the learner; empty when all went well
        QString KeptAside;   // where a damaged file was put, if one was
        TFault Fault = TFault::None;
        QString Detail; // the database's reason for Unusable
    };
    // Opens the file, creating or migrating its schema. A damaged file is put aside and a
    // fresh one made; a file that cannot be used at all leaves the store in memory.
    TOpened Open();

    // The answer, and its item's schedule after it, in one transaction; false with Error()
    // when it could not be written (the store is unchanged then).
    bool Record(const TAnswer &Answer, std::int64_t Today);

    std::optional<TSchedule> Schedule(const TItemKey &Key) const;
    // The items due on Today or before, earliest first, at most Limit.
    std::vector<TItem> Due(std::int64_t Today, int Limit) const;
    int DueCount(std::int64_t Today) const;
    // Right and all answers for every feature that occurs in an item's features, whatever the
    // drill (a kind before a colon, "R:Past+sg3", is not a feature).
    std::vector<TFeatureAccuracy> AccuracyByFeature() const;
    // The days with at least Goal answers.
    std::vector<std::int64_t> GoalDays(int Goal) const;
    int AnswersOn(std::int64_t Day) const;
    // The items answered well at least Repetitions times in a row; 0 gives every item.
    int ItemsWithRepetitions(int Repetitions) const;

    // Writes every item and answer as JSON (atomically); reads such a file back, merging it
    // into the store in one transaction: answers not yet held are added, and of two schedules
    // of one item the one due later is kept; nothing held is removed. A file that is not such
    // a JSON, or is larger than MaxImportBytes, changes nothing.
    static constexpr qint64 MaxImportBytes = 64 << 20;
    bool Export(const QString &Path);
    bool Import(const QString &Path);

    // Why the last Export or Import failed: English text, the kind, and the system's reason.
    QString Error() const { return FError; }
    TFault Fault() const { return FFault; }
    QString FaultDetail() const { return FDetail; }

private:
    bool SaveSchedule(const TItem &Item);
    // The one number a query with one bound value gives; 0 when it fails.
    int Count(const char *Sql, std::int64_t Value) const;
    // Sets the error of the last Export or Import and returns false.
    bool Fail(TFault Fault, QString Error, QString Detail = {});

    QString FPath;
    QString FConnection;
    QString FError;
    TFault FFault = TFault::None;
    QString FDetail;
};

} // namespace Practice
