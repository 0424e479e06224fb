#pragma once
// The verb-form input dialog of the reverse lookup: an edit box, OK and Cancel, and the six
// Turkish letter buttons of the main window.

#include <QDialog>
#include <QStringList>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TMainForm;

class TInputForm : public QDialog {
    Q_OBJECT
public:
    explicit TInputForm(QWidget *Parent = nullptr);

    // The letter buttons run the main window's TCharClick.
    void ConnectLetterButtons(TMainForm *Main);
    void TranslateCaptions(const QStringList &Texts);

    QLabel *lblPrompt = nullptr;
    QLineEdit *VerbEdit = nullptr;
    std::array<QToolButton *, 6> LetterButtons{};
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
};
