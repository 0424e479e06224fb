#include "input.h"

#include "letterbuttons.h"
#include "markuptext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TInputForm::TInputForm(QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("InputForm"));
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(13);
    F.setBold(true);
    setFont(F);
    setMinimumSize(345, 155);

    lblPrompt = new QLabel(QStringLiteral("Enter Verbform"), this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    VerbEdit = new QLineEdit(this);
    VerbEdit->setObjectName(QStringLiteral("VerbEdit"));
    VerbEdit->setMinimumHeight(26);
    lblPrompt->setBuddy(VerbEdit);
    LetterButtons = new TLetterButtons(VerbEdit, this);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *B : {btnOk, btnCancel})
        B->setMinimumSize(113, 33);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *Column = new QVBoxLayout(this);
    Column->setContentsMargins(8, 6, 8, 8);
    Column->setSpacing(2);
    Column->addWidget(lblPrompt);
    Column->addWidget(VerbEdit);
    Column->addSpacing(8);
    Column->addWidget(LetterButtons);
    Column->addStretch();
    auto *Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(btnOk);
    Buttons->addWidget(btnCancel);
    Column->addLayout(Buttons);
}

void TInputForm::TranslateCaptions(const QStringList &Texts) {
    btnOk->setText(TextValue(Texts, QStringLiteral("btnOk")));
    btnCancel->setText(TextValue(Texts, QStringLiteral("btnCancel")));
    lblPrompt->setText(TextValue(Texts, QStringLiteral("lblPrompt")));
}

void TInputForm::showEvent(QShowEvent *Event) {
    QDialog::showEvent(Event);
    VerbEdit->selectAll();
    VerbEdit->setFocus();
}
