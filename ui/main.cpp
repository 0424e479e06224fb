// The main block: splash window, main window, help, about box and input dialog, message loop.
//
// Two environment variables serve the tools: TUBIRO_QUIT_AFTER_SHOW=1 ends the program as
// soon as the main window is shown (start-up timing), and TUBIRO_SCREENSHOT=<folder> saves
// pictures of the main window, the help, the about box and the reverse lookup there and ends.

#include "about.h"
#include "info.h"
#include "input.h"
#include "messages.h"
#include "splash.h"
#include "termination.h"
#include "tubiromain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// Lets the window system and the layouts catch up with a change of size.
void Settle() {
    QEventLoop Wait;
    QTimer::singleShot(300, &Wait, &QEventLoop::quit);
    Wait.exec();
}

void Grab(QWidget *W, const QString &Folder, const QString &Name) {
    Settle();
    W->grab().save(QDir(Folder).filePath(Name + QStringLiteral(".png")));
}

void TakeScreenshots(TMainForm &Main, TAboutForm &About, TInputForm &Input, TSplashScreen &Splash,
                     const QString &Folder) {
    QDir().mkpath(Folder);
    Grab(&Splash, Folder, QStringLiteral("splash"));
    auto *VerbEdit = Main.findChild<QLineEdit *>(QStringLiteral("VerbEdit"));
    VerbEdit->setText(QStringLiteral("gelmek"));
    Grab(&Main, Folder, QStringLiteral("main"));
    // The impersonal passive, and an idiom whose noun takes the person.
    auto *Passive = Main.findChild<QAbstractButton *>(QStringLiteral("cbaPassive"));
    Main.findChild<QAbstractButton *>(QStringLiteral("rbaPast"))->click();
    Passive->click();
    Grab(&Main, Folder, QStringLiteral("impersonal"));
    Passive->click();
    VerbEdit->setText(QStringLiteral("canı istemek"));
    Grab(&Main, Folder, QStringLiteral("idiom"));
    Main.findChild<QAbstractButton *>(QStringLiteral("rbaPresent"))->click();
    VerbEdit->setText(QStringLiteral("gelmek"));
    // The verb sheet, then its passive.
    Main.findChild<QAction *>(QStringLiteral("Sheet1"))->trigger();
    if (auto *Sheet = Main.findChild<QDialog *>(QStringLiteral("VerbSheetForm"))) {
        Grab(Sheet, Folder, QStringLiteral("sheet"));
        Sheet->findChild<QAbstractButton *>(QStringLiteral("cbaPassive"))->click();
        Grab(Sheet, Folder, QStringLiteral("sheet_passive"));
        Sheet->findChild<QAbstractButton *>(QStringLiteral("cbaPassive"))->click();
        Sheet->hide();
    }
    auto Trigger = [&Main](const char *Name) {
        Main.findChild<QAction *>(QLatin1String(Name))->trigger();
    };
    for (const char *Font : {"F0", "F1", "F2"}) {
        if (!Main.findChild<QAction *>(QLatin1String(Font))->isEnabled())
            continue;
        Trigger(Font);
        Grab(&Main, Folder, QStringLiteral("font_") + QLatin1String(Font));
    }
    Trigger("TenseExplanation1");
    Main.findChild<QAbstractButton *>(QStringLiteral("TenseBtn"))->click();
    Trigger("ExtendedMode1");
    Grab(&Main, Folder, QStringLiteral("explanation_extended"));
    Trigger("ExtendedMode1");
    Trigger("TenseExplanation1");
    Main.findChild<QAction *>(QStringLiteral("Info1"))->trigger();
    Grab(&Main, Folder, QStringLiteral("help"));
    Main.InfoOkClick();
    About.TranslateCaptions(Main.Texts());
    About.setWindowTitle(Main.windowTitle());
    About.show();
    Grab(&About, Folder, QStringLiteral("about"));
    About.hide();
    const QSize Normal = Main.size();
    for (std::uint8_t i = 0; i < Main.Languages().size(); ++i) {
        Main.SelectLanguage(i);
        const QString Code = QString::fromStdString(Main.Languages()[i].Code);
        Grab(&Main, Folder, QStringLiteral("main_") + Code);
        // The smallest size the layout allows, and the whole screen.
        Main.resize(1, 1);
        Grab(&Main, Folder, QStringLiteral("smallest_") + Code);
        Main.showMaximized();
        Settle();
        // Without a window manager (Xvfb) nothing maximises: the window takes the screen.
        if (const QScreen *Screen = Main.screen();
            Screen && Main.size() != Screen->availableGeometry().size()) {
            Main.showNormal();
            Main.setGeometry(Screen->availableGeometry());
        }
        Grab(&Main, Folder, QStringLiteral("maximised_") + Code);
        Main.showNormal();
        Main.resize(Normal);
        Settle();
        if (i == 1) {
            Main.findChild<QAction *>(QStringLiteral("Info1"))->trigger();
            Grab(&Main, Folder, QStringLiteral("help_") + Code);
            Main.InfoOkClick();
        }
    }
    Main.SelectLanguage(0);
    // The reverse lookup: a form with several readings, then a word of the interface
    // language. The dialog is answered once it is open.
    auto Lookup = [&](const QString &Typed) {
        QTimer::singleShot(0, &Input, [&Input, Typed] {
            Input.VerbEdit->setText(Typed);
            Input.btnOk->click();
        });
        Trigger("ReverseLookup1");
    };
    Lookup(QStringLiteral("gelmiş"));
    Grab(&Main, Folder, QStringLiteral("lookup"));
    Trigger("Next1");
    Grab(&Main, Folder, QStringLiteral("lookup_next"));
    Lookup(QStringLiteral("come"));
    Grab(&Main, Folder, QStringLiteral("lookup_verbs"));
}

} // namespace

int main(int argc, char **argv) {
    QApplication App(argc, argv);
    QuitOnTerminationSignals(App);
    const QStringList Arguments = App.arguments().mid(1);

    TSplashScreen Splash;
    if (SplashWanted(Arguments)) {
        Splash.show();
        Splash.repaint();
        Splash.activateWindow(); // a key press ends it as a click does
        QEventLoop Wait;
        QObject::connect(&Splash, &TSplashScreen::Closed, &Wait, &QEventLoop::quit);
        Wait.exec();
        if (TerminatedBySignal())
            return 0;
    }
    QApplication::setApplicationName(QStringLiteral("Tubiro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

    TInfoForm Info; // outlives the main window, which may hold its panel
    TMainForm Main(Arguments);
    TAboutForm About(&Splash, &Main);
    TInputForm Input(&Main);
    Main.SetForms(&Info, &About, &Input);
    Main.show();

    if (qEnvironmentVariableIntValue("TUBIRO_QUIT_AFTER_SHOW") == 1)
        QTimer::singleShot(0, &App, &QApplication::quit);
    const QString ScreenshotFolder = qEnvironmentVariable("TUBIRO_SCREENSHOT");
    if (!ScreenshotFolder.isEmpty()) {
        QTimer::singleShot(200, &App, [&] {
            TakeScreenshots(Main, About, Input, Splash, ScreenshotFolder);
            QApplication::quit();
        });
    }
    const int Result = App.exec();
    // Here, not in the window's destructor: the loop has ended (window closed or a
    // termination signal) and the application is still whole.
    if (const QString Error = Main.SaveSettings(); !Error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(Error));
        if (!TerminatedBySignal())
            ShowErrorMessage(nullptr, Error);
    }
    return Result;
}
