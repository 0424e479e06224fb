#pragma once
// The choices of the recognition drill: verb, tense or mood, modifier, person, polarity and
// question, and passive and abilitative where the level has them. Each choice holds its value
// as item data (the verb's stem; the form as a FormKey; modifier, person and column numbers).

#include "present/recognition.h"
#include "present/sheet.h"

#include <QWidget>

#include <functional>
#include <random>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

// The item data of a form of TRecognitionChoices::Forms.
int FormKey(const TConjugationRequest &Form);

class TRecognitionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TRecognitionPanel(QWidget *Parent = nullptr);

    // Labels the choices; Text gives the interface text of a key.
    void SetTexts(const std::function<QString(const char *Key)> &Text,
                  const Present::TSheetTexts &SheetTexts);
    // Offers the choices of Level for Item: its verb and up to three other Verbs in random
    // order, each choice at its first value.
    void Ask(const Present::TDrillItem &Item, const std::vector<std::string> &Verbs,
             Present::TDrillLevel Level, bool CommonOnly, std::mt19937 &Random);
    Present::TRecognitionChoice Choice() const;

private:
    void FillNames();

    Present::TSheetTexts FSheetTexts;
    Present::TRecognitionChoices FChoices;
    QLabel *FVerbLabel = nullptr;
    QLabel *FFormLabel = nullptr;
    QLabel *FModifierLabel = nullptr;
    QLabel *FPersonLabel = nullptr;
    QLabel *FColumnLabel = nullptr;
    QComboBox *FVerb = nullptr;
    QComboBox *FForm = nullptr;
    QComboBox *FModifier = nullptr;
    QComboBox *FPerson = nullptr;
    QComboBox *FColumn = nullptr;
    QCheckBox *FPassive = nullptr;
    QCheckBox *FAbilitative = nullptr;
};
