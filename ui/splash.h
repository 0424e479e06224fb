#pragma once
// The splash window: the sea picture with the rights notice, shown for four seconds while
// the program starts, or until a click or a key; afterwards hidden but alive (the about box
// takes its picture from it).

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTimer;

class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget *Parent = nullptr);

    // FormCloseQuery: closing is allowed once the timer has run out or was cut short.
    bool CloseAllowed() const;
    const QPixmap &Picture() const { return FPicture; }

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QTimer *Timer1 = nullptr;

signals:
    void Closed();

public slots:
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    QPixmap FPicture;
};

// Whether the program start shows the splash window: not when the first or the second
// argument after the program name is "-nosplash" in any letter case.
bool SplashWanted(const QStringList &Arguments);
