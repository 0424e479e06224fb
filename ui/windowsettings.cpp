#include "windowsettings.h"

#include "settingsfile.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>

namespace {

const QString Dim = QStringLiteral("Dim");
const QString Options = QStringLiteral("Options");
// Longer saved verbs are damage, not a verb.
constexpr qsizetype MaxVerbLength = 200;
constexpr std::array<const char *, 6> LanguageCodes = {"UK", "TR", "SE", "NL", "DE", "FR"};
// The names of TDrillVerbs in the file, in the order of its values.
constexpr std::array<const char *, 4> DrillVerbNames = {"Useful", "Recent", "All", "List"};
// Longer saved lists are damage, not a list anyone typed.
constexpr qsizetype MaxDrillListLength = 4000;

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

// Whether Text is a verb as the verb box writes it: letters, words between single blanks.
bool IsVerbText(const QString &Text) {
    if (Text.isEmpty() || Text.size() > MaxVerbLength || Text.front() == u' ' ||
        Text.back() == u' ' || Text.contains(QStringLiteral("  ")))
        return false;
    return std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.isLetter() || c == u' '; });
}

// The recent verbs are one value, the verbs between "|". A damaged list, one with anything
// but verbs, is dropped whole: there is no telling which of its parts were verbs.
constexpr char16_t RecentSeparator = u'|';

QStringList ReadRecentVerbs(const QString &Value) {
    QStringList Verbs;
    if (Value.isEmpty())
        return Verbs;
    const QStringList Parts = Value.split(RecentSeparator);
    for (auto Part = Parts.rbegin(); Part != Parts.rend(); ++Part) {
        if (!IsVerbText(*Part))
            return {};
        Verbs = WithRecentVerb(Verbs, *Part);
    }
    return Verbs;
}

} // namespace

QStringList WithRecentVerb(QStringList Recent, const QString &Verb) {
    if (!IsVerbText(Verb))
        return Recent;
    Recent.removeAll(Verb);
    Recent.prepend(Verb);
    if (Recent.size() > MaxRecentVerbs)
        Recent.resize(MaxRecentVerbs);
    return Recent;
}

TWindowSettings TWindowSettings::Read(const QString &Path) {
    TSettingsFile Ini(Path);
    TWindowSettings S;
    S.Verb = Ini.ReadString(Options, QStringLiteral("Verb"), QString());
    // A damaged or foreign value is no verb anyone typed: the start shows no verb then.
    if (S.Verb.size() > MaxVerbLength ||
        std::any_of(S.Verb.begin(), S.Verb.end(), [](QChar c) { return !c.isPrint(); }))
        S.Verb.clear();
    S.RecentVerbs = ReadRecentVerbs(Ini.ReadString(Options, QStringLiteral("RecentVerbs"), {}));
    S.Language = Ini.ReadString(Options, QStringLiteral("Interfacelanguage"), S.Language);
    S.Display = Ini.ReadString(Options, QStringLiteral("Display"), S.Display);
    S.Font = Ini.ReadString(Options, QStringLiteral("Font"), S.Font);
    S.DailyGoal = Ini.ReadInteger(Options, QStringLiteral("DailyGoal"), DefaultGoal);
    if (S.DailyGoal < LeastGoal || S.DailyGoal > MostGoal)
        S.DailyGoal = DefaultGoal;
    const QString Drill = Ini.ReadString(Options, QStringLiteral("DrillVerbs"), {}).trimmed();
    for (std::size_t i = 0; i < DrillVerbNames.size(); ++i)
        if (Drill.compare(QLatin1String(DrillVerbNames[i]), Qt::CaseInsensitive) == 0)
            S.DrillVerbs = static_cast<TDrillVerbs>(i);
    S.DrillList = Ini.ReadString(Options, QStringLiteral("DrillList"), {});
    if (S.DrillList.size() > MaxDrillListLength ||
        std::any_of(S.DrillList.begin(), S.DrillList.end(), [](QChar c) { return !c.isPrint(); }))
        S.DrillList.clear();
    if (S.DrillVerbs == TDrillVerbs::List && S.DrillList.trimmed().isEmpty())
        S.DrillVerbs = TDrillVerbs::Useful;
    // The extended layout starts taller. Bounded here so that no sum below can overflow;
    // the screens bound them further.
    auto Read = [&Ini](const char *Key, int Default, int Limit) {
        return std::clamp(Ini.ReadInteger(Dim, QLatin1String(Key), Default), -Limit, Limit);
    };
    S.Geometry = QRect(QPoint(Read("Left", Unset, Unset), Read("Top", Unset, Unset)),
                       QSize(Read("Width", 640, 1 << 16),
                             Read("Height", S.Display.contains(u'X') ? 561 : 480, 1 << 16)));
    return S;
}

QString TWindowSettings::Write(const QString &Path) const {
    TSettingsFile Ini(Path);
    Ini.WriteInteger(Dim, QStringLiteral("Left"), Geometry.x());
    Ini.WriteInteger(Dim, QStringLiteral("Top"), Geometry.y());
    Ini.WriteInteger(Dim, QStringLiteral("Width"), Geometry.width());
    Ini.WriteInteger(Dim, QStringLiteral("Height"), Geometry.height());
    Ini.WriteString(Options, QStringLiteral("Verb"), Verb);
    Ini.WriteString(Options, QStringLiteral("RecentVerbs"), RecentVerbs.join(RecentSeparator));
    Ini.WriteString(Options, QStringLiteral("InterfaceLanguage"), Language);
    Ini.WriteString(Options, QStringLiteral("Display"), Display);
    Ini.WriteString(Options, QStringLiteral("Font"), Font);
    Ini.WriteInteger(Options, QStringLiteral("DailyGoal"), DailyGoal);
    Ini.WriteString(Options, QStringLiteral("DrillVerbs"),
                    QLatin1String(DrillVerbNames[static_cast<std::size_t>(DrillVerbs)]));
    Ini.WriteString(Options, QStringLiteral("DrillList"), DrillList);
    return Ini.Flush();
}

std::uint8_t TWindowSettings::LanguageIndex() const {
    for (std::uint8_t i = 1; i < LanguageCodes.size(); ++i)
        if (Language == QLatin1String(LanguageCodes[i]))
            return i;
    return 0;
}

QRect PlaceOnScreen(const QRect &Saved, QSize Least) {
    const QScreen *Screen = QGuiApplication::primaryScreen();
    const QSize ScreenSize = Screen ? Screen->size() : QSize(1024, 768);
    // A damaged file could ask for a window too large to draw.
    const QSize Size(
        std::clamp(Saved.width(), Least.width(), std::max(Least.width(), ScreenSize.width())),
        std::clamp(Saved.height(), Least.height(), std::max(Least.height(), ScreenSize.height())));
    // A position from another screen setup, or a damaged one, would put the window out of
    // reach: it is centred then.
    if (OnSomeScreen(QRect(Saved.topLeft(), Size)))
        return QRect(Saved.topLeft(), Size);
    return QRect(
        QPoint((ScreenSize.width() - Size.width()) / 2, (ScreenSize.height() - Size.height()) / 2),
        Size);
}
