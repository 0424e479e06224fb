#pragma once
// The learner's progress in a window of its own: items due today, answers today against the
// daily goal, the streak of days that met it, the items learnt, and the share of right
// answers per feature as a bar chart. The daily goal is chosen here; the progress is
// exported to and imported from a JSON file.

#include "practice/progressstore.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QSpinBox;
class TAccuracyChart;

// An item counts as learnt once it was answered well this many times in a row.
inline constexpr int LearntRepetitions = 3;

// A feature of the store's items ("Future", "Neg", "sg1") named in the interface language;
// a feature this program does not know keeps its own name.
QString FeatureName(const std::string &Feature, const QStringList &Texts);

// Why opening the store at Path gave a message, in the interface language; empty when it
// did not.
QString OpenedMessage(const Practice::TProgressStore::TOpened &Opened, const QString &Path,
                      const QStringList &Texts);

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    // The progress is read from the file StorePath, opened on the first Show.
    explicit TProgressForm(QString StorePath, QWidget *Parent = nullptr);
    ~TProgressForm() override;

    // Takes the interface texts and the daily goal and shows the progress as it is now.
    void Show(const QStringList &Texts, int DailyGoal);
    void Refresh();

    // Writes the whole progress to Path; merges the progress file Path into the store. Both
    // say how it went in the window's message line and return whether it worked.
    bool ExportTo(const QString &Path);
    bool ImportFrom(const QString &Path);

signals:
    void DailyGoalChanged(int Goal);

private:
    QString Text(const char *Key) const;
    void ApplyTexts();
    void ShowMessage(const QString &Message, bool Trouble);
    void ExportClick();
    void ImportClick();
    // The store's last export or import failure, in the interface language; a file that
    // cannot be read or written is said by the text of FileErrorKey.
    QString FailureMessage(const QString &Path, const char *FileErrorKey) const;

    QString FStorePath;
    std::unique_ptr<Practice::TProgressStore> FStore;
    QStringList FTexts;

    QLabel *FMessage = nullptr;
    QLabel *FDue = nullptr;
    QLabel *FToday = nullptr;
    QLabel *FStreak = nullptr;
    QLabel *FLearnt = nullptr;
    QLabel *FGoalLabel = nullptr;
    QSpinBox *FGoal = nullptr;
    QLabel *FAccuracy = nullptr;
    TAccuracyChart *FChart = nullptr;
    QPushButton *FExport = nullptr;
    QPushButton *FImport = nullptr;
};
