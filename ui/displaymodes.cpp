#include "tubiromain.h"

#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>

#include <algorithm>

void TMainForm::EquivalentExample1Click() {
    ShowConjugation();
}

void TMainForm::Colourcode1Click() {
    ShowConjugation();
}

void TMainForm::Dash1Click() {
    ShowConjugation();
}

void TMainForm::ExtendedMode1Click() {
    SetExtendedLayout(ExtendedMode1->isChecked());
    ShowConjugation();
}

void TMainForm::TenseExplanation1Click() {
    if (const QString Problem = FInterface.LoadExplanations(TenseExplanation1->isChecked());
        !Problem.isEmpty())
        ShowErrorMessage(this, Problem);
    ShowConjugation();
}

void TMainForm::TenseBtnClick() {
    ShowConjugation();
}

void TMainForm::SetExtendedLayout(bool On) {
    if (On == FExtendedLayout)
        return;
    ShowRareRows(On);
    // The window grows by what the rows need and gives it back, within what the user set.
    constexpr int NormalHeight = 480;
    constexpr int ExtendedHeight = 561;
    SettleLayout();
    const int Height = On ? std::max(height(), ExtendedHeight)
                          : std::max(height() - (ExtendedHeight - NormalHeight), NormalHeight);
    resize(width(), std::max(Height, minimumSizeHint().height()));
}

void TMainForm::ShowRareRows(bool On) {
    FExtendedLayout = On;
    for (const auto &Row : FRareRows)
        for (QWidget *W : Row)
            W->setVisible(On);
}

void TMainForm::SettleLayout() {
    // The layouts keep the size hints of their controls and learn of changes through
    // requests posted one nesting level at a time, and not at all on a page not shown: the
    // sizes the window needs are wanted now, for every page.
    for (QWidget *W : findChildren<QWidget *>())
        W->updateGeometry();
    for (QLayout *L : findChildren<QLayout *>())
        L->invalidate();
    layout()->invalidate();
    layout()->activate();
}

bool TMainForm::NeedsExtendedMode(const TConjugationRequest &R) {
    return (R.Category == 0 && (R.Modifier == 4 || R.Modifier == 5)) ||
           (R.Category == 0 && (R.Tense == 10 || R.Tense == 11)) ||
           (R.Category == 3 && (R.GerundKind == 9 || R.GerundKind == 10));
}
