#include "input.h"

#include "markuptext.h"
#include "tubiromain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TInputForm::TInputForm(QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("InputForm"));
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(13);
    F.setBold(true);
    setFont(F);
    setFixedSize(345, 155);

    lblPrompt = new QLabel(QStringLiteral("Enter Verbform"), this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setGeometry(8, 6, 329, 20);
    VerbEdit = new QLineEdit(this);
    VerbEdit->setObjectName(QStringLiteral("VerbEdit"));
    VerbEdit->setGeometry(8, 28, 329, 26);

    QFont LetterFont = F;
    LetterFont.setPixelSize(21);
    const char *const Names[6] = {"S2Btn", "C2Btn", "G2Btn", "U2Btn", "I2Btn", "O2Btn"};
    const char16_t Letters[6] = {u'ş', u'ç', u'ğ', u'ü', u'ı', u'ö'};
    for (int i = 0; i < 6; ++i) {
        auto *B = new QToolButton(this);
        B->setObjectName(QLatin1String(Names[i]));
        B->setText(QString(QChar(Letters[i])));
        B->setFont(LetterFont);
        B->setFocusPolicy(Qt::NoFocus);
        B->setGeometry(8 + 56 * i, 62, 49, 30);
        LetterButtons[i] = B;
    }

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(345 - 8 - 113 - 8 - 113, 155 - 8 - 33, 113, 33);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(345 - 8 - 113, 155 - 8 - 33, 113, 33);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TInputForm::ConnectLetterButtons(TMainForm *Main) {
    for (QToolButton *B : LetterButtons)
        connect(B, &QToolButton::clicked, Main, &TMainForm::TCharClick);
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
