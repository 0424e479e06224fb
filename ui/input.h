#pragma once
// The verb-form input dialog of the reverse lookup: an edit box, OK and Cancel, and the six
// Turkish letter buttons.

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class TLetterButtons;

class TInputForm : public QDialog {
    Q_OBJECT
public:
    explicit TInputForm(QWidget *Parent = nullptr);

    void TranslateCaptions(const QStringList &Texts);

    QLabel *lblPrompt = nullptr;
    QLineEdit *VerbEdit = nullptr;
    TLetterButtons *LetterButtons = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
};
