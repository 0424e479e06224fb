/*
 * Builds and drives the verb sheet window. The constructor lays out three check boxes, a find box,
 * and print and export buttons above a rich view, and wires each control to its slot.
 * TMainForm::Sheet1Click checks the verb in the verb box, builds its sheet with the interface
 * texts, and hands it to the one window the main form keeps. ShowSheet stores the sheet, sets the
 * captions and renders it. Each toggle renders the stored sheet again with the options of Shown,
 * while printing and export use OnPaper instead.
 */
#include "verbsheet.h"

#include "atomicfile.h"
#include "markuptext.h"
#include "present/sheetformats.h"
#include "richview.h"
#include "speaker.h"
#include "tubiromain.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "engine/turkish.h"
#include "present/table.h"

namespace {

// A check box with only its object name; ShowSheet gives it its caption from the interface texts.
QCheckBox *Choice(QWidget *Parent, const char *Name) {
    auto *Box = new QCheckBox(Parent);
    Box->setObjectName(QLatin1String(Name));
    return Box;
}

QString Caption(const QStringList &Texts, const char *Key) {
    return TextValue(Texts, QLatin1String(Key));
}

} // namespace

TVerbSheetForm::TVerbSheetForm(QWidget *Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("VerbSheetForm"));
    FAbilitative = Choice(this, "cbaAbilitative");
    FPassive = Choice(this, "cbaPassive");
    FSentences = Choice(this, "cbSentences");
    // Sentences start shown, while the passive and abilitative boxes start unchecked, so the first
    // render shows the part SheetPart gives for neither.
    FSentences->setChecked(true);
    FFind = new QLineEdit(this);
    FFind->setObjectName(QStringLiteral("SheetFind"));
    FFind->setClearButtonEnabled(true);
    FPrint = new QPushButton(this);
    FPrint->setObjectName(QStringLiteral("SheetPrint"));
    FExport = new QPushButton(this);
    FExport->setObjectName(QStringLiteral("SheetExport"));
    FView = new TRichView(this);
    FView->setObjectName(QStringLiteral("SheetView"));
    FView->setFocusPolicy(Qt::StrongFocus); // the find box moves through it

    auto *Bar = new QHBoxLayout;
    for (QWidget *W : {static_cast<QWidget *>(FAbilitative), static_cast<QWidget *>(FPassive),
                       static_cast<QWidget *>(FSentences)})
        Bar->addWidget(W);
    Bar->addStretch();
    Bar->addWidget(FFind);
    Bar->addWidget(FPrint);
    Bar->addWidget(FExport);
    auto *Column = new QVBoxLayout(this);
    Column->addLayout(Bar);
    Column->addWidget(FView, 1);
    resize(900, 700);

    // Each toggle rebuilds the whole HTML from FSheet with the current options rather than
    // changing the view in place.
    for (QCheckBox *Box : {FAbilitative, FPassive, FSentences})
        connect(Box, &QCheckBox::toggled, this, &TVerbSheetForm::Render);
    connect(FFind, &QLineEdit::returnPressed, this, &TVerbSheetForm::FindNext);
    connect(FPrint, &QPushButton::clicked, this, &TVerbSheetForm::Print);
    connect(FExport, &QPushButton::clicked, this, &TVerbSheetForm::ExportClick);
}

void TVerbSheetForm::ShowSheet(Present::TSheet Sheet, const QStringList &Texts) {
    FSheet = std::move(Sheet);
    FAbilitative->setText(Caption(Texts, "cbaAbilitative"));
    FPassive->setText(Caption(Texts, "cbaPassive"));
    FSentences->setText(Caption(Texts, "txtSheetSentences"));
    FFind->setPlaceholderText(Caption(Texts, "txtSheetFind"));
    FPrint->setText(Caption(Texts, "txtSheetPrint"));
    FExport->setText(Caption(Texts, "txtSheetExport"));
    setWindowTitle(Caption(Texts, "Sheet1") + QStringLiteral(": ") +
                   QString::fromStdString(FSheet.Infinitive));
    Render();
}

Present::TSheetHtmlOptions TVerbSheetForm::Shown() const {
    Present::TSheetHtmlOptions Options;
    // Parts is cleared first, so exactly one part is set true: the one the two boxes select
    // together.
    Options.Parts = {};
    Options.Parts[Present::SheetPart(FPassive->isChecked(), FAbilitative->isChecked())] = true;
    Options.Sentences = FSentences->isChecked();
    Options.Syllables = true;
    Options.Speakers = true;
    return Options;
}

Present::TSheetHtmlOptions TVerbSheetForm::OnPaper() const {
    Present::TSheetHtmlOptions Options = Shown();
    Options.Speakers = false;
    return Options;
}

void TVerbSheetForm::Render() {
    FView->setHtml(QString::fromStdString(Present::SheetHtml(FSheet, Shown())));
}

bool TVerbSheetForm::FindNext() {
    const QString Text = FFind->text();
    if (Text.isEmpty())
        return false;
    // If the search from the current position fails, the cursor moves to the start and the search
    // runs once more. A match before the cursor is still found this way, and a second failure
    // means the sheet lacks the text.
    if (FView->find(Text))
        return true;
    FView->moveCursor(QTextCursor::Start);
    return FView->find(Text);
}

void TVerbSheetForm::Print() {
    QPrinter Printer;
    QPrintDialog Dialog(&Printer, this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument Doc;
    Doc.setHtml(QString::fromStdString(Present::SheetHtml(FSheet, OnPaper())));
    Doc.print(&Printer);
}

QString TVerbSheetForm::Export(const QString &Path) {
    const QString Suffix = QFileInfo(Path).suffix().toLower();
    QByteArray Data;
    // The PDF is written into an in-memory buffer first, so that it reaches the file through the
    // same TAtomicFile write as the text formats.
    if (Suffix == u"pdf") {
        QBuffer Buffer(&Data);
        Buffer.open(QIODevice::WriteOnly);
        QPdfWriter Writer(&Buffer);
        Writer.setTitle(QString::fromStdString(FSheet.Infinitive));
        Writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QTextDocument Doc;
        Doc.setHtml(QString::fromStdString(Present::SheetHtml(FSheet, OnPaper())));
        Doc.print(&Writer);
    } else {
        // The suffix is compared lower-cased: "x.HTML" gives HTML and "x.csv" gives CSV. Any other
        // suffix, ".txt" or none, gives the flashcard text.
        const std::string Text = Suffix == u"html" || Suffix == u"htm"
                                     ? Present::SheetHtml(FSheet, OnPaper())
                                 : Suffix == u"csv" ? Present::SheetCsv(FSheet)
                                                    : Present::SheetAnki(FSheet);
        Data = QByteArray::fromStdString(Text);
    }
    // Commit is reached only when Write succeeded; whatever Error then holds goes back to the
    // caller, which shows it when it is not empty.
    TAtomicFile File(Path);
    if (File.Write(Data))
        File.Commit();
    return File.Error();
}

void TVerbSheetForm::ExportClick() {
    QString Filter;
    QString Path = QFileDialog::getSaveFileName(
        this, FExport->text(), QString::fromStdString(FSheet.Infinitive),
        QStringLiteral("HTML (*.html);;PDF (*.pdf);;CSV (*.csv);;Anki (*.txt)"), &Filter);
    if (Path.isEmpty())
        return;
    // A name without an extension takes the one of the chosen filter, "(*.pdf)".
    if (QFileInfo(Path).suffix().isEmpty() && Filter.contains(u'.'))
        Path += Filter.mid(Filter.indexOf(u'.')).chopped(1);
    if (const QString Error = Export(Path); !Error.isEmpty())
        QMessageBox::warning(this, windowTitle(), Error);
}

void TMainForm::Sheet1Click() {
    const std::string Verb = Present::NormaliseVerb(UserTextToAnsi(VerbEdit->text()));
    std::string Message;
    // The view shows why a verb cannot be conjugated; there is no sheet of it.
    if (Verb.empty() || !TTurkish().CheckVerb(Verb, {}, Message)) {
        // An empty or rejected verb only beeps and leaves any open sheet as it was.
        QApplication::beep();
        return;
    }
    const QStringList &Texts = FInterface.Texts();
    const Present::TSheetTexts SheetTexts = Present::SheetTexts([&Texts](std::string_view Key) {
        return TextValue(Texts, QString::fromLatin1(Key.data(), static_cast<qsizetype>(Key.size())))
            .toStdString();
    });
    TSpeaker::Shared().SetTexts(Texts);
    // One sheet window per main form, created on first use with the main form as parent and reused
    // after that, so its check boxes keep their state between verbs.
    if (!FSheetForm)
        FSheetForm = new TVerbSheetForm(this);
    FSheetForm->ShowSheet(Present::BuildSheet({Verb, &FInterface.Data(), true}, SheetTexts), Texts);
    // raise brings a window that is already open to the front instead of leaving it behind the
    // main form.
    FSheetForm->show();
    FSheetForm->raise();
}
