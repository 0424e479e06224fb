#pragma once
// Helpers of the window tests: readable markup, and the windows of one program run.

#include "about.h"
#include "info.h"
#include "input.h"
#include "splash.h"
#include "support/test_text.h"
#include "tubiromain.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

// The view's markup (UTF-8) with its control codes as tags: "ben yap{T}ıyor{P}um{end}".
inline QString Tagged(const std::string &Markup) {
    return QString::fromStdString(TestText::Utf8ToTags(Markup));
}

// The windows of one run, as the main block creates them, with the settings in Path.
struct TProgram {
    explicit TProgram(const QString &SettingsPath, const QStringList &Arguments = {})
        : Main(std::make_unique<TMainForm>(Arguments, SettingsPath)),
          About(std::make_unique<TAboutForm>(nullptr, Main.get())),
          Input(std::make_unique<TInputForm>(Main.get())) {
        Main->SetForms(&Info, About.get(), Input.get());
    }
    // Ends the run as the main block does: settings saved, then the windows destroyed.
    ~TProgram() {
        Main->SaveSettings();
        Input.reset();
        About.reset();
        Main.reset();
    }

    template <typename T> T *Find(const char *Name) const {
        return Main->findChild<T *>(QLatin1String(Name));
    }

    TInfoForm Info;
    std::unique_ptr<TMainForm> Main;
    std::unique_ptr<TAboutForm> About;
    std::unique_ptr<TInputForm> Input;
};
