#include "tubiromain.h"

#include "messages.h"
#include "optionpanel.h"

#include <QAction>
#include <QLayout>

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
    SetExtendedLayout(Menu.ExtendedMode1->isChecked());
    ShowConjugation();
}

void TMainForm::TenseExplanation1Click() {
    if (const QString Problem = FInterface.LoadExplanations(Menu.TenseExplanation1->isChecked());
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
    FExtendedLayout = On;
    OptionPanel->ShowRareRows(On);
    // The window grows by what the rows need and gives it back, within what the user set.
    constexpr int NormalHeight = 480;
    constexpr int ExtendedHeight = 561;
    SettleLayout();
    const int Height = On ? std::max(height(), ExtendedHeight)
                          : std::max(height() - (ExtendedHeight - NormalHeight), NormalHeight);
    resize(width(), std::max(Height, minimumSizeHint().height()));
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
