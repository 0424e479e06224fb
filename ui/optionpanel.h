#pragma once
// The option controls of the main window's left panel: the passive, abilitative and
// negative boxes with their coloured suffixes, four sheets of option rows (tense and
// modifier with the question box, participle, verbal noun, gerund), each row a suffix, a
// radio button and a name that selects the row when clicked. The panel turns its controls
// into a conjugation request and back; every change a user makes is reported by Changed.
//
// The controls keep their object names: the interface texts and the tests find them by name.

#include "engine/request.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;

class TOptionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TOptionPanel(QWidget *Parent = nullptr);

    // The request the controls give.
    TConjugationRequest Request() const;
    // Sets the controls to R without reporting a change.
    void SetRequest(const TConjugationRequest &R);

    // The rows of the rarer forms (-sene, -mekte, the conditional modifiers, -mekle, -esiye)
    // show in extended mode only.
    void ShowRareRows(bool On);
    // Whether R can only be chosen with the rarer rows shown.
    static bool NeedsRareRows(const TConjugationRequest &R);

    // Access keys with letters not in Used, which gets them: on the boxes; then on the tabs
    // and, on top of those, the option names of each sheet, one sheet being shown at a time.
    void MarkCaptions(QString &Used);
    void MarkSheetCaptions(QString &Used);

    QTabWidget *Tabs() const { return PageControl; }
    QCheckBox *QuestionBox() const { return cbaQuestion; }

signals:
    void Changed();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void CreateVoices();
    void CreateSheets();

    QCheckBox *cbaPassive = nullptr;
    QCheckBox *cbaAbilitative = nullptr;
    QCheckBox *cbaNegative = nullptr;
    QCheckBox *cbaQuestion = nullptr;
    QTabWidget *PageControl = nullptr;
    // The sheets and their groups in the order of the request's categories.
    std::array<QWidget *, 4> FSheets{};
    QGroupBox *grbTense = nullptr;
    QGroupBox *grbModifier = nullptr;
    QGroupBox *grbParticiple = nullptr;
    QGroupBox *grbGerund = nullptr;
    std::vector<std::array<QWidget *, 3>> FRareRows;
};
