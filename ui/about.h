#pragma once
// The about box: the sea picture, the credits, the homepage address and the flags.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TSplashScreen;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // Takes its picture from the splash window (a default picture without one).
    explicit TAboutForm(const TSplashScreen *Splash, QWidget *Parent = nullptr);

    void TranslateCaptions(const QStringList &Texts);

    QLabel *Image1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *HomepageLabel = nullptr;
    QPushButton *btnOk = nullptr;

public slots:
    void HomepageLabelClick();

protected:
    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};
