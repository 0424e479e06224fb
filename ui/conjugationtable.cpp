/*
 * TMainForm's path from the typed verb and the option panel's request to the conjugation view.
 * ShowConjugation puts the verb, the request, the menu modes, the interface data and the selected
 * reading into a Present::TTableInput and builds the table, or shows a not-a-verb message instead.
 * ShowMarkup adds a speaker mark after each spoken form and loads the result as RTF.
 * ShowTenseLabel updates the tense title and button and returns the explanation when that button
 * is checked.
 */
#include "tubiromain.h"

#include "engine/text.h"
#include "markuptext.h"
#include "optionpanel.h"
#include "present/table.h"
#include "richview.h"
#include "speaker.h"
#include "util/rtf.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The interface text under Key in UTF-8.
std::string Utf8Text(const QStringList &Texts, std::string_view Key) {
    return TextValue(Texts, QLatin1String(Key.data(), static_cast<qsizetype>(Key.size())))
        .toStdString();
}

} // namespace

TConjugationRequest TMainForm::ReadRequest() const {
    return OptionPanel->Request();
}

void TMainForm::VChange() {
    // Ignored while FBusy is set. Otherwise the readings and verb choices from the last lookup are
    // dropped, so the table is rebuilt from the typed text alone.
    if (FBusy)
        return;
    FReadings.clear();
    FVerbChoices.clear();
    ShowConjugation();
}

void TMainForm::ShowConjugation() {
    Present::TTableInput Input;
    Input.Verb = UserTextToAnsi(VerbEdit->text());
    Input.Request = ReadRequest();
    Input.Modes = {Menu.EquivalentExample1->isChecked(), Menu.Colourcode1->isChecked(),
                   Menu.Dash1->isChecked()};
    Input.Language = &FInterface.Data();
    const int Count = static_cast<int>(FReadings.size());
    // With several readings, the Next controls and the hit counter are shown; with one or none
    // they are hidden.
    const bool Several = Count > 1;
    btnNext->setVisible(Several);
    Menu.Next1->setVisible(Several);
    lblHitCount->setVisible(Several);
    // FHitIndex selects a reading only when it lies inside FReadings. A negative or stale index
    // takes the typed-text path.
    const bool HitShown = FHitIndex >= 0 && FHitIndex < Count;
    std::string Stem;
    if (HitShown) {
        Stem = FReadings[FHitIndex].Hit.Stem;
    } else {
        // Typed text that is no verb gets no table, but what the learner may have meant.
        const QString Typed = VerbEdit->text();
        const Present::TVerbCheck Check =
            Present::CheckTypedVerb(Input.Verb, Typed.toStdString(), FInterface.Data(), FVerbs);
        FVerbChoices.clear();
        if (Check.Kind == Present::TVerbKind::NotAVerb && !Check.Verb.empty()) {
            FShownVerb.clear();
            ShowTenseLabel(AnsiToWide(Present::TableGloss(Input.Request)));
            ShowNotAVerb(Check, Typed);
            return;
        }
        Stem = Check.Verb;
        // A stem that ends in the infinitive ending loses its last three characters.
        if (Text::EndsInInfinitive(Stem))
            Stem.resize(Stem.size() - 3);
    }
    FShownVerb = Stem.empty() ? QString() : AnsiToWide(Present::Infinitive(Stem));
    if (HitShown) {
        Input.Hit = &FReadings[FHitIndex].Hit;
        Input.HitNote = ReadingNote(FReadings[FHitIndex]);
        // txtHitCount holds %1 for the one-based position and %2 for the count, so reading index 1
        // of 3 shows as 2 and 3.
        lblHitCount->setText(TextValue(FInterface.Texts(), QStringLiteral("txtHitCount"))
                                 .replace(QStringLiteral("%1"), QString::number(FHitIndex + 1))
                                 .replace(QStringLiteral("%2"), QString::number(Count)));
    }
    // The explanation body comes back only when the tense button is checked, and it becomes the
    // table's explanation.
    Input.Explanation = ShowTenseLabel(AnsiToWide(Present::TableGloss(Input.Request)));
    const Present::TTableTexts Texts = Present::TableTexts(
        [this](std::string_view Key) { return Utf8Text(FInterface.Texts(), Key); });
    // The speaker gets the current interface texts before the table is built.
    TSpeaker::Shared().SetTexts(FInterface.Texts());
    const Present::TTable Table = Present::BuildTable(Input, Texts);
    ShowMarkup(Table.Markup, &Table);
}

void TMainForm::ShowMarkup(const std::string &Markup, const Present::TTable *Table) {
    FLastMarkup = Markup;
    // The speaker mark after each form with syllables; the lines are in the markup in order.
    std::string Shown = Markup;
    QStringList Forms;
    if (Table) {
        const QString Mark(QChar(TRichView::SpeakerMark));
        const std::string MarkUtf8 = Mark.toStdString();
        // Each search starts after the previous form, so forms that repeat in the markup are
        // marked in line order. A form that is not found ends the marking, and the lines after it
        // get no mark.
        std::size_t At = 0;
        for (const Present::TTableLine &Line : Table->Lines) {
            if (Line.Syllables.empty() || Line.Form.empty())
                continue;
            const std::size_t Found = Shown.find(Line.Form, At);
            if (Found == std::string::npos)
                break;
            At = Found + Line.Form.size();
            // The mark goes right after the form, and At moves past it, so the next search cannot
            // match inside the mark.
            Shown.insert(At, MarkUtf8);
            At += MarkUtf8.size();
            Forms += SpokenText(Line.Syllables);
        }
    }
    re->LoadRtf(Util::MarkupToRtf(Shown, Util::ConjugationCodes, Util::ConjugationColours,
                                  WideToAnsi(FFonts.Name()), FFonts.Charset()));
    // Forms holds one spoken text per inserted mark, in the same order as the marks.
    if (!Forms.isEmpty())
        re->AddSpeakers(Forms);
}

std::string TMainForm::ShowTenseLabel(const QString &Gloss) {
    const std::string GlossAnsi = WideToAnsi(Gloss);
    const TInterfaceLanguages::TExplanation Explained = FInterface.Explanation(GlossAnsi);
    const bool Shown = !Explained.Title.isEmpty();
    TenseLabel->setText(Explained.Title);
    TenseBtn->setToolTip(QStringLiteral("Explain ") + Explained.Title);
    // The button is unchecked when there is no title or the gloss has changed, so an explanation
    // opened for one tense does not carry over to another.
    if (!Shown || GlossAnsi != FLastGloss)
        TenseBtn->setChecked(false);
    TenseLabel->setVisible(Shown);
    TenseBtn->setVisible(Shown);
    FLastGloss = GlossAnsi;
    return TenseBtn->isChecked() ? Explained.Body : std::string();
}
