#pragma once
// The choice of the verbs a drill asks: the most useful ones, the recent verbs, all of them,
// or a typed list, with a note naming the typed words that are not dictionary verbs.

#include "windowsettings.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Present {
class TLanguageData;
}

class TDrillVerbPanel : public QWidget {
    Q_OBJECT
public:
    explicit TDrillVerbPanel(QWidget *Parent = nullptr);

    // Labels the choice; Text gives the interface text of a key.
    void SetTexts(const std::function<QString(const char *Key)> &Text);
    // Takes the language's verbs (kept; the data must outlive the panel) and the recent
    // verbs (dictionary stems, code page 1254), and shows the choice with its verbs.
    void Start(const Present::TLanguageData &Language, std::vector<std::string> Recent);

    // The choice and the typed list (see TDrillVerbs); takes effect at the next Start.
    void SetChoice(TDrillVerbs Choice, const QString &List);
    TDrillVerbs Choice() const { return FChoice; }
    const QString &List() const { return FList; }
    // The verbs chosen: dictionary stems, code page 1254.
    const std::vector<std::string> &Verbs() const { return FVerbs; }

signals:
    // The learner chose other verbs.
    void Changed();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The verbs of Choice (not the list); the most useful ones for recent verbs when there
    // are none.
    std::vector<std::string> VerbsOf(TDrillVerbs Choice) const;
    void ChoiceChanged();
    // Takes the typed list when it names a dictionary verb (true), and says which words it
    // left out; an empty result keeps the verbs as they are.
    bool ApplyList();

    std::function<QString(const char *Key)> FText;
    const Present::TLanguageData *FLanguage = nullptr;
    std::vector<std::string> FVerbs;
    std::vector<std::string> FRecent;
    TDrillVerbs FChoice = TDrillVerbs::Useful;
    QString FList;

    QComboBox *FCombo = nullptr;
    QLineEdit *FListEdit = nullptr;
    QLabel *FNote = nullptr;
};
