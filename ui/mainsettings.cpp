#include "tubiromain.h"

#include "info.h"
#include "markuptext.h"
#include "settingsfile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace {

const QString Dim = QStringLiteral("Dim");
const QString Options = QStringLiteral("Options");
// A saved position that is missing: no screen reaches it, so the window is centred.
constexpr int Unset = 1 << 20;
// Longer saved verbs are damage, not a verb.
constexpr qsizetype MaxVerbLength = 200;

// Settings codes of the interface languages; any other code is English (0).
std::uint8_t LanguageNumber(const QString &Code) {
    const char *const Codes[] = {"UK", "TR", "SE", "NL", "DE", "FR"};
    for (std::uint8_t i = 1; i < 6; ++i)
        if (Code == QLatin1String(Codes[i]))
            return i;
    return 0;
}

// Whether the user can take hold of a window at Window: a good part of its top edge lies
// on one of the screens.
bool OnSomeScreen(const QRect &Window) {
    constexpr int Far = 1 << 20; // beyond any desktop, and no overflow in the sums below
    if (Window.x() <= -Far || Window.x() >= Far || Window.y() <= -Far || Window.y() >= Far)
        return false;
    const QRect TopEdge(Window.topLeft(), QSize(Window.width(), 30));
    for (const QScreen *Screen : QGuiApplication::screens()) {
        const QRect Seen = Screen->availableGeometry().intersected(TopEdge);
        if (Seen.width() >= std::min(100, Window.width()) && Seen.height() >= 20)
            return true;
    }
    return false;
}

} // namespace

void TMainForm::BuildFontMenu() {
    for (int i = 0; i < static_cast<int>(FontNames.size()); ++i) {
        const TFontName &F = FontNames[i];
        QAction *Item =
            Font1->addAction(F.Internal ? QStringLiteral("Internal ") + F.Name : F.Name);
        Item->setObjectName(u'F' + QString::number(i));
        Item->setCheckable(true);
        Item->setEnabled(FFonts.Available(i));
        connect(Item, &QAction::triggered, this, &TMainForm::FontClick);
        FFontItems[i] = Item;
    }
}

QRect TMainForm::LoadSettings() {
    TSettingsFile Ini(FSettingsPath);
    FLastVerb = Ini.ReadString(Options, QStringLiteral("Verb"), QString());
    // A damaged or foreign value is no verb anyone typed: the start shows no verb then.
    if (FLastVerb.size() > MaxVerbLength ||
        std::any_of(FLastVerb.begin(), FLastVerb.end(), [](QChar c) { return !c.isPrint(); }))
        FLastVerb.clear();

    const QString Display =
        Ini.ReadString(Options, QStringLiteral("Display"), QStringLiteral("EC"));
    EquivalentExample1->setChecked(Display.contains(u'E'));
    Colourcode1->setChecked(Display.contains(u'C'));
    Dash1->setChecked(Display.contains(u'D'));
    ExtendedMode1->setChecked(Display.contains(u'X'));
    TenseExplanation1->setChecked(Display.contains(u'T'));

    // The extended layout starts taller. Bounded here so that no sum below can overflow;
    // the screens bound them further.
    auto Read = [&Ini](const char *Key, int Default, int Limit) {
        return std::clamp(Ini.ReadInteger(Dim, QLatin1String(Key), Default), -Limit, Limit);
    };
    const QRect Saved(QPoint(Read("Left", Unset, Unset), Read("Top", Unset, Unset)),
                      QSize(Read("Width", 640, 1 << 16),
                            Read("Height", Display.contains(u'X') ? 561 : 480, 1 << 16)));

    const QString Font = Ini.ReadString(Options, QStringLiteral("Font"), QStringLiteral("Arial"));
    const int Chosen = FFonts.Find(Font);
    for (int i = 0; i < static_cast<int>(FontNames.size()); ++i)
        FFontItems[i]->setChecked(i == Chosen);
    ApplyFont();
    return Saved;
}

void TMainForm::RestoreGeometry(const QRect &Saved) {
    SettleLayout();
    const QScreen *Screen = QGuiApplication::primaryScreen();
    const QSize ScreenSize = Screen ? Screen->size() : QSize(1024, 768);
    // Never below what the controls need; a damaged file could ask for a window too large to
    // draw: no larger than the screen.
    const QSize Least = minimumSizeHint();
    const QSize Size(
        std::clamp(Saved.width(), Least.width(), std::max(Least.width(), ScreenSize.width())),
        std::clamp(Saved.height(), Least.height(), std::max(Least.height(), ScreenSize.height())));
    QPoint Position((ScreenSize.width() - Size.width()) / 2,
                    (ScreenSize.height() - Size.height()) / 2);
    // A position from another screen setup, or a damaged one, would put the window out of
    // reach: it stays centred then.
    if (OnSomeScreen(QRect(Saved.topLeft(), Size)))
        Position = Saved.topLeft();
    move(Position);
    resize(Size);
}

std::uint8_t TMainForm::SavedLanguage() const {
    const std::uint8_t Index = LanguageNumber(
        TSettingsFile(FSettingsPath)
            .ReadString(Options, QStringLiteral("Interfacelanguage"), QStringLiteral("UK")));
    return Index < FInterface.List().size() ? Index : 0;
}

QString TMainForm::SaveSettings() {
    TSettingsFile Ini(FSettingsPath);
    // A maximised window keeps the size it will return to.
    const QRect Normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    Ini.WriteInteger(Dim, QStringLiteral("Left"), Normal.x());
    Ini.WriteInteger(Dim, QStringLiteral("Top"), Normal.y());
    Ini.WriteInteger(Dim, QStringLiteral("Width"), Normal.width());
    Ini.WriteInteger(Dim, QStringLiteral("Height"), Normal.height());
    Ini.WriteString(Options, QStringLiteral("Verb"), VerbEdit->text());
    const TInterfaceLanguage &L = FInterface.Current();
    Ini.WriteString(Options, QStringLiteral("InterfaceLanguage"),
                    AnsiToWide(L.FromFiles ? FInterface.List()[0].Code : L.Code));
    QString Display;
    const std::pair<QAction *, char16_t> Modes[] = {{EquivalentExample1, u'E'},
                                                    {Colourcode1, u'C'},
                                                    {Dash1, u'D'},
                                                    {ExtendedMode1, u'X'},
                                                    {TenseExplanation1, u'T'}};
    for (const auto &[Item, Letter] : Modes)
        if (Item->isChecked())
            Display += QChar(Letter);
    Ini.WriteString(Options, QStringLiteral("Display"), Display);
    for (int i = 0; i < static_cast<int>(FontNames.size()); ++i)
        if (FFontItems[i]->isChecked())
            Ini.WriteString(Options, QStringLiteral("Font"), FontNames[i].Name);
    return Ini.Flush();
}

void TMainForm::ApplyFont() {
    std::size_t Chosen = 0;
    for (std::size_t i = 0; i < FontNames.size(); ++i)
        if (FFontItems[i]->isChecked())
            Chosen = i;
    FFonts.Choose(Chosen);
    const QStringList Families{FFonts.Name()};
    for (QWidget *Window : QApplication::topLevelWidgets()) {
        QList<QWidget *> Targets = Window->findChildren<QWidget *>();
        Targets.prepend(Window);
        for (QWidget *W : Targets) {
            // Radio buttons, menus, plain buttons and the views keep their fonts; the views
            // get the font through their documents.
            if (!qobject_cast<QLabel *>(W) && !qobject_cast<QCheckBox *>(W) &&
                !qobject_cast<QGroupBox *>(W) && !qobject_cast<QToolButton *>(W) &&
                !qobject_cast<QLineEdit *>(W))
                continue;
            QFont Font = W->font();
            Font.setFamilies(Families);
            W->setFont(Font);
        }
    }
}

void TMainForm::FontClick() {
    auto *Item = qobject_cast<QAction *>(sender());
    for (QAction *F : FFontItems)
        F->setChecked(F == Item);
    ApplyFont();
    ShowConjugation();
    if (FInfoForm)
        FInfoForm->LoadHelp(FInterface.Index(), FFonts.Name(), FInterface.Texts(),
                            FInterface.HelpPath());
}
