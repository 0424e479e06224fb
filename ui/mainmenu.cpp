/*
 * Builds the main window's menu bar with its design captions and object names, and later puts
 * access keys on the translated captions. Create fills a TMainMenu with pointers to the menus and
 * items. MarkCaptions runs over the bar's captions, each time stripping the old access keys first.
 */
#include "mainmenu.h"

#include "accesskeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Access keys on the items of Menu, and on those of its submenus, each menu on its own.
void MarkMenuItems(QMenu *Menu) {
    // A fresh Used for each menu, so items of different menus may share an access letter, while
    // items within one menu compete for letters.
    QString Used;
    for (QAction *Item : Menu->actions()) {
        if (Item->isSeparator())
            continue;
        // Old markers are removed first so that marking the captions again does not stack them.
        Item->setText(WithAccessKey(WithoutAccessKey(Item->text()), Used));
        if (Item->menu())
            MarkMenuItems(Item->menu());
    }
}

} // namespace

TMainMenu TMainMenu::Create(QMenuBar *Bar) {
    TMainMenu M;
    Bar->setObjectName(QStringLiteral("MainMenu1"));
    auto AddMenu = [](QMenuBar *B, const char *Name, const char *Caption) {
        QMenu *M = B->addMenu(QString::fromUtf8(Caption));
        M->setObjectName(QLatin1String(Name));
        // The title action carries the name too, so findChild for a QAction by that name finds the
        // menu's title.
        M->menuAction()->setObjectName(QLatin1String(Name));
        return M;
    };
    // An empty default key sequence leaves the item without a shortcut.
    auto AddItem = [](QMenu *M, const char *Name, const char *Caption, QKeySequence Key = {}) {
        QAction *A = M->addAction(QString::fromUtf8(Caption));
        A->setObjectName(QLatin1String(Name));
        A->setShortcut(Key);
        return A;
    };
    M.InterfaceLanguage1 = AddMenu(Bar, "InterfaceLanguage1", "Interface Language");
    M.DisplayMode1 = AddMenu(Bar, "DisplayMode1", "Display Mode");
    M.EquivalentExample1 = AddItem(M.DisplayMode1, "EquivalentExample1", "English example");
    M.Colourcode1 = AddItem(M.DisplayMode1, "Colourcode1", "Colour code");
    M.Dash1 = AddItem(M.DisplayMode1, "Dash1", "Dash");
    M.ExtendedMode1 = AddItem(M.DisplayMode1, "ExtendedMode1", "Extended Mode");
    M.TenseExplanation1 = AddItem(M.DisplayMode1, "TenseExplanation1", "Tense explanations");
    for (QAction *A :
         {M.EquivalentExample1, M.Colourcode1, M.Dash1, M.ExtendedMode1, M.TenseExplanation1})
        A->setCheckable(true);
    // English example and Colour code start checked; the settings read later may change that.
    M.EquivalentExample1->setChecked(true);
    M.Colourcode1->setChecked(true);
    M.DisplayMode1->addSeparator();
    M.Font1 = M.DisplayMode1->addMenu(QStringLiteral("Font"));
    M.Font1->setObjectName(QStringLiteral("Font1"));

    M.Tools1 = AddMenu(Bar, "Tools1", "Tools");
    M.ReverseLookup1 = AddItem(M.Tools1, "ReverseLookup1", "Reverse Lookup", Qt::Key_F3);
    M.Sheet1 = AddItem(M.Tools1, "Sheet1", "Verb Sheet", Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    M.Practice1 = AddItem(M.Tools1, "Practice1", "Practice…", Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    M.Progress1 = AddItem(M.Tools1, "Progress1", "Progress…");
    // The verbs themselves come first; the window fills them in.
    M.RecentVerbs1 = M.Tools1->addMenu(QStringLiteral("Recent Verbs"));
    M.RecentVerbs1->setObjectName(QStringLiteral("RecentVerbs1"));
    M.RecentVerbs1->addSeparator();
    M.ClearRecent1 = AddItem(M.RecentVerbs1, "ClearRecent1", "Clear");
    M.Next1 = AddItem(M.Tools1, "Next1", "Next", Qt::Key_F4);
    M.VerbList1 = AddItem(M.Tools1, "VerbList1", "Verb List", Qt::Key_F5);
    M.VerbConjugate1 = AddItem(M.Tools1, "VerbConjugate1", "Verb Conjugate", Qt::Key_F6);
    // Hidden from the menu; trigger() still runs them, as the screenshot code does with Next1.
    for (QAction *A : {M.Next1, M.VerbList1, M.VerbConjugate1})
        A->setVisible(false);

    M.Help1 = AddMenu(Bar, "Help1", "Help");
    M.Info1 = AddItem(M.Help1, "Info1", "Turkish verb conjugations", Qt::Key_F1);
    M.About1 = AddItem(M.Help1, "About1", "About");
    return M;
}

void TMainMenu::MarkCaptions(QMenuBar *Bar, QString &Used) {
    const QList<QAction *> Titles = Bar->actions();
    for (QAction *Title : Titles)
        Title->setText(WithAccessKey(WithoutAccessKey(Title->text()), Used));
    // Titles are all marked before any item, so the bar's letters are settled in Used first; the
    // items then use their own per-menu sets.
    for (QAction *Title : Titles)
        if (Title->menu())
            MarkMenuItems(Title->menu());
}
