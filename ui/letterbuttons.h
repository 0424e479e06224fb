#pragma once
// The six Turkish letter buttons ş ç ğ ü ı ö that many keyboards lack. A button copies its
// letter to the clipboard and pastes it into the line edit of the same window that last had
// the focus, replacing its selection. The buttons are reachable with Tab; a button pressed
// from the keyboard still types into that line edit, not into itself.

#include <QPointer>
#include <QWidget>

#include <array>

class QLineEdit;
class QToolButton;

class TLetterButtons : public QWidget {
    Q_OBJECT
public:
    // Target: the line edit that receives the letters until another one takes the focus.
    explicit TLetterButtons(QLineEdit *Target, QWidget *Parent = nullptr);

    QToolButton *Button(int Index) const { return FButtons[Index]; }

private:
    void Type(const QString &Letter);

    std::array<QToolButton *, 6> FButtons{};
    QPointer<QLineEdit> FTarget;
};
