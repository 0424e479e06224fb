#pragma once
// The main window's menus and their items, named as the interface texts and the tests know
// them. The window connects the items to what they do.

#include <QString>

#include <array>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;

struct TMainMenu {
    QMenu *InterfaceLanguage1 = nullptr;
    QMenu *DisplayMode1 = nullptr;
    QMenu *Font1 = nullptr;
    QMenu *Tools1 = nullptr;
    QMenu *RecentVerbs1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *EquivalentExample1 = nullptr;
    QAction *Colourcode1 = nullptr;
    QAction *Dash1 = nullptr;
    QAction *ExtendedMode1 = nullptr;
    QAction *TenseExplanation1 = nullptr;
    QAction *ReverseLookup1 = nullptr;
    QAction *Sheet1 = nullptr;
    QAction *Practice1 = nullptr;
    QAction *Progress1 = nullptr;
    QAction *ClearRecent1 = nullptr;
    QAction *Next1 = nullptr;
    QAction *VerbList1 = nullptr;
    QAction *VerbConjugate1 = nullptr;
    QAction *Info1 = nullptr;
    QAction *About1 = nullptr;
    QAction *Quit1 = nullptr;

    // The menus in Bar with their design captions and shortcuts (F1, F3 to F6, Ctrl+Shift+S,
    // Ctrl+Shift+P); the interface language's captions come later. The Quit item is added by
    // the window after
    // the languages.
    static TMainMenu Create(QMenuBar *Bar);

    // The display mode items and their letters in the settings file.
    std::array<std::pair<QAction *, char16_t>, 5> DisplayModes() const {
        return {{{EquivalentExample1, u'E'},
                 {Colourcode1, u'C'},
                 {Dash1, u'D'},
                 {ExtendedMode1, u'X'},
                 {TenseExplanation1, u'T'}}};
    }

    // Access keys on the titles of Bar, whose letters Used gets, and on each menu's items,
    // each menu on its own.
    static void MarkCaptions(QMenuBar *Bar, QString &Used);
};
