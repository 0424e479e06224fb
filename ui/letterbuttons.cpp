/*
 * A row of letter buttons that types into whichever line edit of its own window last took the
 * focus, tracked through the application's focus changes.
 */
#include "letterbuttons.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TLetterButtons::TLetterButtons(QLineEdit *Target, QWidget *Parent)
    : QWidget(Parent), FTarget(Target) {
    setObjectName(QStringLiteral("LetterButtons"));
    auto *Row = new QHBoxLayout(this);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(6);
    QFont LetterFont(QStringLiteral("Arial"));
    LetterFont.setPixelSize(21);
    LetterFont.setBold(true);
    const char *const Names[6] = {"S2Btn", "C2Btn", "G2Btn", "U2Btn", "I2Btn", "O2Btn"};
    // Letters pair with Names by index, so S2Btn types ş and O2Btn types ö.
    const char16_t Letters[6] = {u'ş', u'ç', u'ğ', u'ü', u'ı', u'ö'};
    for (int i = 0; i < 6; ++i) {
        auto *B = new QToolButton(this);
        B->setObjectName(QLatin1String(Names[i]));
        B->setText(QString(QChar(Letters[i])));
        B->setFont(LetterFont);
        B->setMinimumSize(49, 30);
        B->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // Tab reaches the buttons; a click leaves the focus in the box the user typed in.
        B->setFocusPolicy(Qt::TabFocus);
        connect(B, &QToolButton::clicked, this, [this, B] { Type(B->text()); });
        Row->addWidget(B);
        FButtons[i] = B;
    }
    Row->addStretch();
    // A button reached with Tab is no line edit, so the focus moving onto it leaves FTarget on the
    // box last typed in; line edits of other windows are ignored.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) {
        auto *Edit = qobject_cast<QLineEdit *>(Now);
        if (Edit && Edit->window() == window())
            FTarget = Edit;
    });
}

void TLetterButtons::Type(const QString &Letter) {
    if (Letter.isEmpty())
        return;
    // Only the first character is used, and the clipboard gets it even when the target is gone,
    // disabled or read-only.
    QApplication::clipboard()->setText(Letter.left(1));
    if (FTarget && FTarget->isEnabled() && !FTarget->isReadOnly())
        FTarget->insert(Letter.left(1)); // as a paste would, without asking the clipboard
}
