// The window side of the reverse lookup: the input dialog, the hourglass, the hits shown
// through the option controls and the table's banner, and Next. The search itself is
// ReverseLookup of the lookup library.

#include "tubiromain.h"

#include "guards.h"
#include "input.h"
#include "lookup/reverse_lookup.h"
#include "markuptext.h"
#include "messages.h"
#include "optionpanel.h"
#include "present/table.h"
#include "present/verbuse.h"
#include "richview.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <exception>

void TMainForm::ConnectTools() {
    connect(Menu.ReverseLookup1, &QAction::triggered, this, &TMainForm::ReverseLookup1Click);
    connect(Menu.Next1, &QAction::triggered, this, &TMainForm::btnNextClick);
    connect(btnNext, &QPushButton::clicked, this, &TMainForm::btnNextClick);
    connect(Menu.VerbList1, &QAction::triggered, this, &TMainForm::VerbList1Click);
    connect(Menu.VerbConjugate1, &QAction::triggered, this, &TMainForm::VerbConjugate1Click);
}

void TMainForm::ReverseLookup1Click() {
    if (!FInputForm)
        return;
    FInputForm->TranslateCaptions(FInterface.Texts());
    FInputForm->setWindowTitle(windowTitle());
    std::string Previous = FLookupInput;
    std::replace(Previous.begin(), Previous.end(), '_', ' ');
    FInputForm->VerbEdit->setText(AnsiToWide(Previous));
    if (FInputForm->exec() != QDialog::Accepted)
        return;

    FHits.clear();
    FHitIndex = 0;
    btnNext->hide();
    Menu.Next1->setVisible(false);
    TWaitCursor Wait;
    // The search blocks the window thread: clear the old table first, so that it does not
    // stay on screen as if it were the answer.
    re->clear();
    re->repaint();
    try {
        TLookupResult Result = ReverseLookup(UserTextToAnsi(FInputForm->VerbEdit->text().trimmed()),
                                             FInterface.Data().LookupDictionary());
        FLookupInput = std::move(Result.LookupInput);
        FHits = std::move(Result.Hits);
        Present::PutUnusedLast(FHits, Present::TVerbUses::BuiltIn());
        if (!FHits.empty()) {
            ShowHit();
            return;
        }
        ShowMarkup(
            TextValue(FInterface.Texts(), QStringLiteral("txtNoVerbformFound")).toStdString() +
            '\n');
    } catch (const std::exception &E) {
        FHits.clear();
        ShowErrorMessage(this, QString::fromStdString(E.what()));
    }
}

void TMainForm::btnNextClick() {
    if (FHitIndex + 1 >= static_cast<int>(FHits.size()))
        FHitIndex = 0;
    else
        ++FHitIndex;
    ShowHit();
}

void TMainForm::ShowHit() {
    const bool Several = FHits.size() > 1;
    btnNext->setVisible(Several);
    Menu.Next1->setVisible(Several);
    if (FHits.empty())
        return;
    if (FHitIndex < 0 || FHitIndex >= static_cast<int>(FHits.size()))
        FHitIndex = 0;
    TBusyGuard Busy(FBusy);
    const TLookupHit H = FHits[FHitIndex];
    const TConjugationRequest &R = H.Request;

    const std::string Plain = Present::Infinitive(H.Stem);
    VerbEdit->setFocus();
    VerbEdit->setText(AnsiToWide(Plain));
    // Before the ending -mek/-mak, where a user who wants another verb starts typing.
    VerbEdit->setCursorPosition(std::max(0, static_cast<int>(Plain.size()) - 3));

    OptionPanel->SetRequest(R);

    if (!Menu.ExtendedMode1->isChecked() && TOptionPanel::NeedsRareRows(R)) {
        Menu.ExtendedMode1->setChecked(true);
        ExtendedMode1Click();
    }

    ShowConjugation();
}
