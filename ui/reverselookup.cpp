// The window side of the reverse lookup: the input dialog, the hourglass, the readings shown
// through the option controls and the table's banner, Next with its count, and the verbs
// offered when the typed text is no Turkish form but a word of the interface language. The
// readings come from Present::AnalyseForm.

#include "tubiromain.h"

#include "guards.h"
#include "input.h"
#include "lookup/lookup_input.h"
#include "markuptext.h"
#include "messages.h"
#include "optionpanel.h"
#include "present/table.h"
#include "present/verbsearch.h"
#include "present/verbuse.h"
#include "richview.h"
#include "util/utf8.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace {

// The scheme of the links to the offered verbs; the path is the verb's index.
const QString VerbLink = QStringLiteral("verb");
// Between an offered verb and its translations: an en dash between blanks.
constexpr char Dash[] = " \xE2\x80\x93 ";

// Typed or loaded text as plain text of the view's markup: a control character would be one
// of its codes.
std::string WithoutCodes(std::string Text) {
    std::replace_if(
        Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return Text;
}

} // namespace

void TMainForm::ConnectTools() {
    connect(Menu.ReverseLookup1, &QAction::triggered, this, &TMainForm::ReverseLookup1Click);
    connect(Menu.Next1, &QAction::triggered, this, &TMainForm::btnNextClick);
    connect(btnNext, &QPushButton::clicked, this, &TMainForm::btnNextClick);
    connect(Menu.VerbList1, &QAction::triggered, this, &TMainForm::VerbList1Click);
    connect(Menu.VerbConjugate1, &QAction::triggered, this, &TMainForm::VerbConjugate1Click);
    connect(re, &QTextBrowser::anchorClicked, this, &TMainForm::VerbChoiceClick);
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

    FReadings.clear();
    FVerbChoices.clear();
    FHitIndex = 0;
    btnNext->hide();
    Menu.Next1->setVisible(false);
    lblHitCount->hide();
    TWaitCursor Wait;
    // The search blocks the window thread: clear the old table first, so that it does not
    // stay on screen as if it were the answer.
    re->clear();
    re->repaint();
    try {
        const QString Typed = FInputForm->VerbEdit->text().trimmed();
        const std::string Form = UserTextToAnsi(Typed);
        FLookupInput = NormaliseLookupInput(Form).Normalised;
        FReadings = Present::AnalyseForm(Form, FInterface.Data().LookupStems(),
                                         Present::TVerbUses::BuiltIn());
        // A dictionary verb that translates the typed word is a better answer than a guessed
        // form of a verb the dictionary lacks ("write" read as the optative of writ-).
        const bool OnlyGuesses =
            std::all_of(FReadings.begin(), FReadings.end(), [](const Present::TReading &R) {
                return R.Match == Present::TMatch::UnknownVerb;
            });
        if (OnlyGuesses)
            ShowVerbChoices(Typed.simplified().toStdString());
        if (FVerbChoices.empty() && !FReadings.empty()) {
            ShowHit();
            return;
        }
        FReadings.clear();
        if (FVerbChoices.empty())
            ShowMarkup(
                TextValue(FInterface.Texts(), QStringLiteral("txtNoVerbformFound")).toStdString() +
                '\n');
    } catch (const std::exception &E) {
        FReadings.clear();
        FVerbChoices.clear();
        ShowErrorMessage(this, QString::fromStdString(E.what()));
    }
}

void TMainForm::btnNextClick() {
    if (FHitIndex + 1 >= static_cast<int>(FReadings.size()))
        FHitIndex = 0;
    else
        ++FHitIndex;
    ShowHit();
}

void TMainForm::ShowHit() {
    if (FReadings.empty())
        return;
    if (FHitIndex < 0 || FHitIndex >= static_cast<int>(FReadings.size()))
        FHitIndex = 0;
    TBusyGuard Busy(FBusy);
    const TLookupHit H = FReadings[FHitIndex].Hit;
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

std::string TMainForm::ReadingNote(const Present::TReading &Reading) const {
    if (Reading.Match == Present::TMatch::UnknownVerb)
        return '"' + Util::AnsiToUtf8(Present::Infinitive(Reading.Hit.Stem)) + "\" " +
               TextValue(FInterface.Texts(), QStringLiteral("txtNotTranslated")).toStdString();
    if (Reading.Note.empty())
        return {};
    return WithoutCodes(Present::NoteText(
        TextValue(FInterface.Texts(), QString::fromStdString(Reading.Note)).toStdString(),
        Reading.Form));
}

void TMainForm::ShowVerbChoices(const std::string &Typed) {
    const std::vector<Present::TVerbMatch> Matches =
        Present::FindVerbs(FInterface.Data(), FInterface.Data().Verbs(), Typed);
    if (Matches.empty())
        return;
    // The heading, a blank line, then one line per verb: its infinitive, which becomes a
    // link, and its translations.
    std::string Markup =
        WithoutCodes(TextValue(FInterface.Texts(), QStringLiteral("txtVerbsTranslating"))
                         .replace(QStringLiteral("%1"), QString::fromStdString(Typed))
                         .toStdString()) +
        "\n";
    for (const Present::TVerbMatch &Match : Matches) {
        std::string Translations;
        for (const std::string &T : Match.Translations)
            Translations += (Translations.empty() ? "" : " / ") + T;
        Markup += '\n' + Util::AnsiToUtf8(Present::Infinitive(Match.Verb)) + Dash +
                  WithoutCodes(std::move(Translations));
        FVerbChoices.push_back(Match.Verb);
    }
    ShowMarkup(Markup + '\n');
    // Each line is found in the text as the view shows it, whose positions are the
    // document's, and its infinitive made a link.
    QTextDocument *Doc = re->document();
    const QString Plain = Doc->toPlainText();
    qsizetype From = 0;
    for (std::size_t n = 0; n < FVerbChoices.size(); ++n) {
        const QString Infinitive = AnsiToWide(Present::Infinitive(FVerbChoices[n]));
        const qsizetype At = Plain.indexOf(u'\n' + Infinitive + QString::fromUtf8(Dash), From);
        if (At < 0)
            continue;
        From = At + 1;
        QTextCursor Cursor(Doc);
        Cursor.setPosition(static_cast<int>(At + 1));
        Cursor.setPosition(static_cast<int>(At + 1 + Infinitive.size()), QTextCursor::KeepAnchor);
        QTextCharFormat Link;
        Link.setAnchor(true);
        Link.setAnchorHref(VerbLink + u':' + QString::number(n));
        Link.setFontUnderline(true);
        Link.setForeground(re->palette().link());
        Cursor.mergeCharFormat(Link);
    }
}

void TMainForm::VerbChoiceClick(const QUrl &Link) {
    bool Ok = false;
    const std::size_t n = Link.path().toULongLong(&Ok);
    if (Link.scheme() != VerbLink || !Ok || n >= FVerbChoices.size())
        return;
    const std::string Verb = FVerbChoices[n];
    // The new text clears the choices and shows the verb's table.
    VerbEdit->setText(AnsiToWide(Present::Infinitive(Verb)));
    VerbEdit->setFocus();
}
