#pragma once
// The drills in a window of its own. Production: a verb, a person and features in words; the
// learner types the form (with the letter buttons) and checks it. The table's form comes back
// in its class colours with the wrong morpheme marked and the rule it broke. Recognition: a
// form; the learner names it with the choices below it, and a wrong answer lists every reading
// of the form. Due items of the progress store come first, then new ones; every answer is
// recorded at once. The learner chooses the verbs (TDrillVerbPanel).

#include "practice/progressstore.h"
#include "present/drill.h"
#include "present/sheet.h"
#include "windowsettings.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDrillVerbPanel;
class TLetterButtons;
class TRecognitionPanel;
class TSpeakerButton;

namespace Present {
class TLanguageData;
}

class TDrillForm : public QDialog {
    Q_OBJECT
public:
    // The progress is kept in the file StorePath, opened on the first Start.
    explicit TDrillForm(QString StorePath, QWidget *Parent = nullptr);
    ~TDrillForm() override;

    // Takes the interface texts, the language's data (kept; it must outlive the window) and
    // the recent verbs (dictionary stems, code page 1254), and asks the next item.
    void Start(const QStringList &Texts, const Present::TLanguageData &Language,
               std::vector<std::string> Recent);

    // The verbs to ask and the typed list (see TDrillVerbs); takes effect at the next Start.
    void SetVerbChoice(TDrillVerbs Choice, const QString &List);
    TDrillVerbs VerbChoice() const;
    const QString &VerbList() const;
    // The verbs asked now: dictionary stems, code page 1254.
    const std::vector<std::string> &Verbs() const;

    // Asks Item instead of the next one.
    void Ask(const Present::TDrillItem &Item);
    const std::optional<Present::TDrillItem> &Item() const { return FItem; }
    // Judges the answer (the answer line, or the recognition choices), shows the result and
    // records the answer; once per item.
    void Check();
    // A due item of the level and the verbs, or a new one.
    void Next();
    // The last judgement; meaningful once Check ran for the item.
    const Present::TProductionCheck &LastCheck() const { return FCheckResult; }
    // Whether the last recognition answer was right; meaningful once Check ran for the item.
    bool LastRecognitionRight() const { return FRecognitionRight; }
    // The answers a day that keep the streak, as the status line counts them.
    void SetDailyGoal(int Goal);

signals:
    // The learner asked for the progress window.
    void ProgressWanted();

protected:
    // In the recognition drill Enter checks the choices, then goes on to the next item.
    void keyPressEvent(QKeyEvent *Event) override;

private:
    QString Text(const char *Key) const;
    Present::TSheetTexts SheetTexts() const;
    void ApplyTexts();
    void ShowResult();
    void ShowStatus();
    void CheckRecognition();
    void Record(const std::string &Features, bool Right);
    Present::TDrillLevel Level() const;
    bool Recognition() const;

    QString FStorePath;
    std::unique_ptr<Practice::TProgressStore> FStore;
    bool FWriteFailed = false;
    int FDailyGoal = 20;
    QStringList FTexts;
    const Present::TLanguageData *FLanguage = nullptr;
    std::optional<Present::TDrillItem> FItem;
    bool FChecked = false;
    Present::TProductionCheck FCheckResult;
    bool FRecognitionRight = false;
    std::mt19937 FRandom;

    QLabel *FMessage = nullptr;
    QComboBox *FKind = nullptr;
    QComboBox *FLevel = nullptr;
    QCheckBox *FCommon = nullptr;
    TDrillVerbPanel *FVerbPanel = nullptr;
    QLabel *FPrompt = nullptr;
    QLineEdit *FAnswer = nullptr;
    TLetterButtons *FLetters = nullptr;
    TRecognitionPanel *FRecognition = nullptr;
    QPushButton *FCheck = nullptr;
    QPushButton *FNext = nullptr;
    QLabel *FFeedback = nullptr;
    QLabel *FResult = nullptr;
    TSpeakerButton *FSay = nullptr; // says the table's form
    QLabel *FRule = nullptr;
    QLabel *FStatus = nullptr;
    QPushButton *FProgress = nullptr;
};
