#pragma once
// What the settings file holds for the main window, read with its defaults and bounds and
// written back whole, and where a saved geometry may go on the screens there are now.

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>

// The verbs the drills ask: the most useful ones, the recent verbs of the verb box, every
// dictionary verb, or a list the learner typed.
enum class TDrillVerbs : std::uint8_t { Useful, Recent, All, List };

struct TWindowSettings {
    // Left and top are Unset when the file has none: no screen reaches that, so the window
    // is centred. Width and height default to the layout's design size.
    static constexpr int Unset = 1 << 20;
    QRect Geometry{QPoint(Unset, Unset), QSize(640, 480)};
    // Settings code of the interface language ("UK", "TR", "SE", "NL", "DE", "FR").
    QString Language = QStringLiteral("UK");
    // The display modes, a letter each: E examples, C colours, D dashes, X extended, T tense
    // explanations.
    QString Display = QStringLiteral("EC");
    QString Font = QStringLiteral("Arial");
    // The verb in the box at the end of the last run; empty when there was none or the saved
    // value was damaged.
    QString Verb;
    // The verbs that last gave a table, newest first (see WithRecentVerb); empty when the
    // saved list was damaged.
    QStringList RecentVerbs;
    // Answers a day that keep the practice streak going; a value out of bounds gives 20.
    static constexpr int LeastGoal = 5, MostGoal = 200, DefaultGoal = 20;
    int DailyGoal = DefaultGoal;
    // The drills' verbs and the learner's typed list as typed; a damaged choice or list, or
    // the list chosen without one, gives the most useful verbs.
    TDrillVerbs DrillVerbs = TDrillVerbs::Useful;
    QString DrillList;

    // The settings of the file at Path; a missing or damaged value gives its default.
    static TWindowSettings Read(const QString &Path);
    // Writes them to the file at Path. Returns the empty text, or a message naming the file
    // and the reason it failed.
    QString Write(const QString &Path) const;

    // The built-in interface language of the code: 0 English (also for an unknown code) to 5.
    std::uint8_t LanguageIndex() const;
};

inline constexpr qsizetype MaxRecentVerbs = 20;

// Recent with Verb first, once, and at most MaxRecentVerbs verbs. Only a verb as the verb
// box writes it is kept (letters, words between single blanks: "yardım etmek"); any other
// text leaves Recent as it is.
QStringList WithRecentVerb(QStringList Recent, const QString &Verb);

// Where a window that was at Saved goes now: no smaller than Least and no larger than the
// primary screen; at the saved position if a good part of its top edge lies on a screen,
// else centred on the primary screen.
QRect PlaceOnScreen(const QRect &Saved, QSize Least);
