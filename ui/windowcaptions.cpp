/*
 * Puts an interface language's captions on the main window's controls. For each caption key,
 * ApplyCaptions pads or extends a few values, and SetCaption looks up the child with that object
 * name, trying menus first, then actions, then widgets.
 */
#include "windowcaptions.h"

#include "markuptext.h"
#include "present/windowtexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {

void SetCaption(QWidget *Window, const QString &Name, const QString &Caption) {
    if (auto *Menu = Window->findChild<QMenu *>(Name)) {
        Menu->setTitle(Caption);
        return;
    }
    if (auto *Action = Window->findChild<QAction *>(Name)) {
        Action->setText(Caption);
        return;
    }
    QWidget *W = Window->findChild<QWidget *>(Name);
    if (!W)
        return;
    // A widget that is a page of a tab widget gets its caption as the tab's text, not on the
    // widget itself.
    for (QTabWidget *Tabs : Window->findChildren<QTabWidget *>()) {
        if (const int Tab = Tabs->indexOf(W); Tab >= 0) {
            Tabs->setTabText(Tab, Caption);
            return;
        }
    }
    // Widgets of other types, and names that match no child, are left unchanged.
    if (auto *G = qobject_cast<QGroupBox *>(W))
        G->setTitle(Caption);
    else if (auto *B = qobject_cast<QAbstractButton *>(W))
        B->setText(Caption);
    else if (auto *L = qobject_cast<QLabel *>(W))
        L->setText(Caption);
}

} // namespace

void ApplyCaptions(QWidget *Window, const QStringList &Texts) {
    for (const std::string_view Key : Present::CaptionKeys) {
        const QString Name = QString::fromLatin1(Key.data(), static_cast<qsizetype>(Key.size()));
        QString Value = TextValue(Texts, Name);
        if (Name == u"grbTense" || Name == u"grbModifier")
            Value = u' ' + Value + u' ';
        else if (Name == u"Info1" || Name == u"About1")
            Value += QStringLiteral(" ...");
        SetCaption(Window, Name, Value);
    }
}
