/*
 * Covers TMainForm's font menu and settings. BuildFontMenu must run before LoadSettings or
 * FontClick, since both go through FFontItems, and ApplyFont turns the checked item into the
 * chosen font.
 */
#include "tubiromain.h"

#include "drillform.h"
#include "info.h"
#include "markuptext.h"
#include "windowsettings.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

void TMainForm::BuildFontMenu() {
    for (int i = 0; i < static_cast<int>(FontNames.size()); ++i) {
        const TFontName &F = FontNames[i];
        QAction *Item =
            Menu.Font1->addAction(F.Internal ? QStringLiteral("Internal ") + F.Name : F.Name);
        // The names run F0, F1, F2 and on, the names the screenshot code triggers.
        Item->setObjectName(u'F' + QString::number(i));
        Item->setCheckable(true);
        Item->setEnabled(FFonts.Available(i));
        connect(Item, &QAction::triggered, this, &TMainForm::FontClick);
        FFontItems[i] = Item;
    }
}

TWindowSettings TMainForm::LoadSettings() {
    const TWindowSettings S = TWindowSettings::Read(FSettingsPath);
    for (const auto &[Item, Letter] : Menu.DisplayModes())
        Item->setChecked(S.Display.contains(QChar(Letter)));
    // If Find yields no listed index, no item is checked and ApplyFont falls back to font 0.
    const int Chosen = FFonts.Find(S.Font);
    for (int i = 0; i < static_cast<int>(FontNames.size()); ++i)
        FFontItems[i]->setChecked(i == Chosen);
    ApplyFont();
    FDailyGoal = S.DailyGoal;
    FDrillVerbs = S.DrillVerbs;
    FDrillList = S.DrillList;
    return S;
}

QString TMainForm::SaveSettings() {
    TWindowSettings S;
    // A maximised window keeps the size it will return to.
    S.Geometry = isMaximized() ? normalGeometry() : QRect(pos(), size());
    S.Verb = VerbEdit->text();
    // Called before FRecentVerbs is copied, so what it records reaches the file.
    RememberVerb();
    S.RecentVerbs = FRecentVerbs;
    const TInterfaceLanguage &L = FInterface.Current();
    // A development language is stored as the code of the first listed language.
    S.Language = AnsiToWide(L.FromFiles ? FInterface.List()[0].Code : L.Code);
    S.Display.clear();
    // With English example and Colour code checked, Display becomes "EC".
    for (const auto &[Item, Letter] : Menu.DisplayModes())
        if (Item->isChecked())
            S.Display += QChar(Letter);
    S.Font = FFonts.Name();
    S.DailyGoal = FDailyGoal;
    // An open drill form's current choices win over the values loaded at start.
    S.DrillVerbs = FDrillForm ? FDrillForm->VerbChoice() : FDrillVerbs;
    S.DrillList = FDrillForm ? FDrillForm->VerbList() : FDrillList;
    return S.Write(FSettingsPath);
}

void TMainForm::ApplyFont() {
    std::size_t Chosen = 0;
    // The last checked item wins; with none checked, font 0 is chosen.
    for (std::size_t i = 0; i < FontNames.size(); ++i)
        if (FFontItems[i]->isChecked())
            Chosen = i;
    FFonts.Choose(Chosen);
    ApplyFontFamily(FFonts.Name());
}

void TMainForm::FontClick() {
    auto *Item = qobject_cast<QAction *>(sender());
    // Exclusivity is kept by hand: only the clicked item stays checked.
    for (QAction *F : FFontItems)
        F->setChecked(F == Item);
    ApplyFont();
    ShowConjugation();
    if (FInfoForm)
        FInfoForm->LoadHelp(FInterface.Index(), FFonts.Name(), FInterface.Texts(),
                            FInterface.HelpPath());
}
