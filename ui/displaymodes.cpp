#include "tubiromain.h"

#include "messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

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
    // The steps below move controls relative to where they are: applying a layout twice
    // would move them twice.
    if (On == FExtendedLayout)
        return;
    FExtendedLayout = On;
    // The rarer forms sit in the last rows of their groups; the smaller layout clips them.
    auto Top = [this](const char *Name) { return findChild<QWidget *>(QLatin1String(Name))->y(); };
    const int T = Top("lblMekte") - Top("lblImperative");
    const int M = Top("lbl_RumourCondition") - Top("lbl_Condition");
    const int Sign = On ? 1 : -1;
    FMinHeight = On ? 561 : 480;
    grbTense->resize(grbTense->width(), grbTense->height() + Sign * T);
    grbModifier->setGeometry(grbModifier->x(), grbModifier->y() + Sign * T, grbModifier->width(),
                             grbModifier->height() + Sign * M);
    lblMi->move(lblMi->x(), lblMi->y() + Sign * (T + M));
    cbaQuestion->move(cbaQuestion->x(), cbaQuestion->y() + Sign * (T + M));
    if (On) {
        SetWindowSize(width(), height());
        grbGerund->resize(grbGerund->width(), Radio("rbaEsiye")->y() + 25);
    } else {
        SetWindowSize(width(), height() - (T + M));
        grbGerund->resize(grbGerund->width(), Radio("rbaKen")->y() + 25);
    }
}

bool TMainForm::NeedsExtendedMode(const TConjugationRequest &R) {
    return (R.Category == 0 && (R.Modifier == 4 || R.Modifier == 5)) ||
           (R.Category == 0 && (R.Tense == 10 || R.Tense == 11)) ||
           (R.Category == 3 && (R.GerundKind == 9 || R.GerundKind == 10));
}

void TMainForm::TCharClick() {
    auto *Button = qobject_cast<QToolButton *>(sender());
    if (!Button || Button->text().isEmpty())
        return;
    InvisibleEdit->setText(Button->text().left(1));
    InvisibleEdit->selectAll();
    QApplication::clipboard()->setText(InvisibleEdit->selectedText());
    // The buttons never take the focus, so the focused box is the one the user typed in;
    // without one there is nothing to paste into.
    QWidget *Active = QApplication::activeWindow();
    QWidget *Focused = Active ? Active->focusWidget() : QApplication::focusWidget();
    if (auto *Edit = qobject_cast<QLineEdit *>(Focused))
        Edit->paste();
}
