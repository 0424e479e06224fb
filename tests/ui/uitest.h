#pragma once
// Helpers of the window tests: readable markup, and the windows of one program run.

#include "about.h"
#include "info.h"
#include "input.h"
#include "splash.h"
#include "tubiromain.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

// Markup with its control codes as tags and its code page 1254 letters as Unicode:
// "ben yap{T}ıyor{P}um{E}".
inline QString Tagged(const std::string &Markup) {
    QString Out;
    for (char c : Markup) {
        switch (c) {
        case '\x01':
            Out += QStringLiteral("{1}");
            break;
        case '\x02':
            Out += QStringLiteral("{2}");
            break;
        case '\x03':
            Out += QStringLiteral("{b0}");
            break;
        case '\x0E':
            Out += QStringLiteral("{E}");
            break;
        case '\x12':
            Out += QStringLiteral("{Pass}");
            break;
        case '\x13':
            Out += QStringLiteral("{Abil}");
            break;
        case '\x14':
            Out += QStringLiteral("{Neg}");
            break;
        case '\x15':
            Out += QStringLiteral("{T}");
            break;
        case '\x16':
            Out += QStringLiteral("{Cop}");
            break;
        case '\x17':
            Out += QStringLiteral("{Q}");
            break;
        case '\x18':
            Out += QStringLiteral("{P}");
            break;
        case '\x19':
            Out += QStringLiteral("{None}");
            break;
        case '\x1A':
            Out += QStringLiteral("{Warn}");
            break;
        case '\x1B':
            Out += QStringLiteral("{Ex}");
            break;
        case '\x1E':
            Out += QStringLiteral("{u}");
            break;
        case '\x1F':
            Out += QStringLiteral("{/u}");
            break;
        default:
            Out += QChar(TTurkish::AnsiCharToWide(static_cast<unsigned char>(c)));
        }
    }
    return Out;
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
