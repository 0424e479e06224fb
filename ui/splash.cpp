/*
 * Builds the splash window from the picture in the resources, or from a plain blue 540 by 200 area
 * when the picture is missing. The flag and the notice are laid over it and the corners are masked
 * round. The four-second single-shot timer, a click and a key all end in Timer1Timer, which stops
 * the timer and closes the window. closeEvent refuses any close while the timer still runs and
 * emits Closed once a close is let through.
 */
#include "splash.h"

#include "version.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

TSplashScreen::TSplashScreen(QWidget *Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashScreen"));
    FPicture.load(QStringLiteral(":/pictures/splash.bmp"));
    if (FPicture.isNull()) {
        FPicture = QPixmap(540, 200);
        FPicture.fill(QColor(0, 70, 140));
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(FPicture);
    Image1->setGeometry(0, 0, FPicture.width(), FPicture.height());
    // The window takes the picture's size, so the height() and width() used below place the flag
    // and the notice against the picture.
    setFixedSize(FPicture.size());

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(QPixmap(QStringLiteral(":/pictures/splash_flag.gif")));
    Image2->setGeometry(16, height() - 90, 68, 50); // above the notice, clear of the title

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(13);
    F.setBold(true);
    Label1->setFont(F);
    QPalette P = Label1->palette();
    P.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(P);
    Label1->setText(QStringLiteral(TUBIRO_RIGHTS_NOTICE) +
                    QStringLiteral(" -- Prototype Version ") + QString::number(VersionMajor()) +
                    u'.' + QString::number(VersionMinor()) + QStringLiteral(" --"));
    Label1->setGeometry(16, height() - 30, width() - 32, 20);

    // Corners rounded along an ellipse of 64 by 64 pixels.
    QBitmap Mask(size());
    // Pixels left as color0 are cut away and color1 pixels stay, so only the rounded rectangle
    // painted next remains visible.
    Mask.fill(Qt::color0);
    QPainter Painter(&Mask);
    Painter.setBrush(Qt::color1);
    Painter.setPen(Qt::NoPen);
    Painter.drawRoundedRect(rect(), 32, 32);
    Painter.end();
    setMask(Mask);

    // Centred on the primary screen; without a screen the window keeps its default place.
    if (const QScreen *Screen = QGuiApplication::primaryScreen())
        move(Screen->geometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(4000);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5% early
    connect(Timer1, &QTimer::timeout, this, &TSplashScreen::Timer1Timer);
    Timer1->start();
    setFocusPolicy(Qt::StrongFocus); // so that a key reaches it
}

bool TSplashScreen::CloseAllowed() const {
    return !Timer1->isActive();
}

// Stopping the timer first is what makes CloseAllowed true, so the close that follows is accepted
// even when a click or key cuts the wait short.
void TSplashScreen::Timer1Timer() {
    Timer1->stop();
    close();
}

void TSplashScreen::mousePressEvent(QMouseEvent *Event) {
    Event->accept();
    Timer1Timer();
}

void TSplashScreen::keyPressEvent(QKeyEvent *Event) {
    Event->accept();
    Timer1Timer();
}

void TSplashScreen::closeEvent(QCloseEvent *Event) {
    if (!CloseAllowed()) {
        Event->ignore();
        return;
    }
    Event->accept();
    emit Closed();
}

bool SplashWanted(const QStringList &Arguments) {
    // Only the first two entries are looked at, and lowercasing lets -NoSplash match too.
    for (int i = 0; i < 2 && i < Arguments.size(); ++i)
        if (Arguments[i].toLower() == u"-nosplash")
            return false;
    return true;
}
