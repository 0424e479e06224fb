/*
 * A practice dialog that asks one drill item at a time, either in production mode (type the form)
 * or in recognition mode (name the shown form), and records every answer in a
 * Practice::TProgressStore. Start sets the texts and language and opens the store once. Next takes
 * the first due item that fits the current kind, level, common-verb choice and verb set, or else
 * draws a random new item, and hands it to Ask. Check or CheckRecognition judges the answer, shows
 * feedback and calls Record, which updates the store and the status line.
 */
#include "drillform.h"

#include "drillverbpanel.h"
#include "engine/text.h"
#include "letterbuttons.h"
#include "markuptext.h"
#include "practice/scheduler.h"
#include "present/languagedata.h"
#include "present/pronunciation.h"
#include "present/recognition.h"
#include "present/sheet.h"
#include "present/table.h"
#include "present/verbuse.h"
#include "progressview.h"
#include "recognitionpanel.h"
#include "speaker.h"
#include "tubiromain.h"
#include "util/palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Underscores in the ANSI text are shown as spaces.
QString Shown(std::string Ansi) {
    std::replace(Ansi.begin(), Ansi.end(), '_', ' ');
    return AnsiToWide(Ansi);
}

// The colour as "#rrggbb" for inline CSS.
QString Html(const QColor &Colour) {
    return Colour.name(QColor::HexRgb);
}

// The table's form, each morpheme in its class colour, the wrong one on a yellow ground and
// underlined.
QString FormHtml(const Present::TProductionCheck &Check) {
    QString Result;
    for (std::size_t i = 0; i < Check.Morphemes.size(); ++i) {
        const Present::TMorpheme &M = Check.Morphemes[i];
        const Util::TRgb C = Util::ClassColour(M.Class);
        QString Style = QStringLiteral("color:%1").arg(Html(QColor(C.Red, C.Green, C.Blue)));
        // Only the morpheme whose index equals Check.Wrong gets the yellow ground and underline.
        if (i == Check.Wrong)
            Style += QStringLiteral(";background-color:#ffe066;text-decoration:underline");
        Result += QStringLiteral("<span style=\"%1\">%2</span>")
                      .arg(Style, Shown(M.Text).toHtmlEscaped());
    }
    return Result;
}

} // namespace

TDrillForm::TDrillForm(QString StorePath, QWidget *Parent)
    : QDialog(Parent), FStorePath(std::move(StorePath)),
      FRandom(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch())) {
    setObjectName(QStringLiteral("DrillForm"));
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("DrillMessage"));
    FMessage->setWordWrap(true);
    FMessage->hide();
    FKind = new QComboBox(this);
    FKind->setObjectName(QStringLiteral("DrillKind"));
    // These are placeholder items that ApplyTexts fills in. Their indexes carry the meaning: kind
    // 0 is production and 1 is recognition; levels run from 0 to 2.
    FKind->addItems({QString(), QString()});
    FLevel = new QComboBox(this);
    FLevel->setObjectName(QStringLiteral("DrillLevel"));
    FLevel->addItems({QString(), QString(), QString()});
    FCommon = new QCheckBox(this);
    FCommon->setObjectName(QStringLiteral("DrillCommon"));
    FVerbPanel = new TDrillVerbPanel(this);
    FPrompt = new QLabel(this);
    FPrompt->setObjectName(QStringLiteral("DrillPrompt"));
    FPrompt->setWordWrap(true);
    QFont Larger = FPrompt->font();
    Larger.setPointSizeF(Larger.pointSizeF() * 1.3);
    FPrompt->setFont(Larger);
    FAnswer = new QLineEdit(this);
    FAnswer->setObjectName(QStringLiteral("DrillAnswer"));
    FAnswer->setFont(Larger);
    FLetters = new TLetterButtons(FAnswer, this);
    FRecognition = new TRecognitionPanel(this);
    FRecognition->hide();
    FCheck = new QPushButton(this);
    FCheck->setObjectName(QStringLiteral("DrillCheck"));
    FNext = new QPushButton(this);
    FNext->setObjectName(QStringLiteral("DrillNext"));
    FFeedback = new QLabel(this);
    FFeedback->setObjectName(QStringLiteral("DrillFeedback"));
    FResult = new QLabel(this);
    FResult->setObjectName(QStringLiteral("DrillResult"));
    FResult->setTextFormat(Qt::RichText);
    FResult->setFont(Larger);
    FSay = new TSpeakerButton(this);
    FSay->setObjectName(QStringLiteral("DrillSay"));
    FRule = new QLabel(this);
    FRule->setObjectName(QStringLiteral("DrillRule"));
    FRule->setWordWrap(true);
    FRule->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("DrillStatus"));
    FProgress = new QPushButton(this);
    FProgress->setObjectName(QStringLiteral("DrillProgress"));

    auto *Choices = new QHBoxLayout;
    Choices->addWidget(FKind);
    Choices->addWidget(FLevel);
    Choices->addWidget(FCommon);
    Choices->addStretch();
    auto *AnswerRow = new QHBoxLayout;
    AnswerRow->addStretch(); // the buttons to the right when there is no answer line
    AnswerRow->addWidget(FAnswer, 1);
    AnswerRow->addWidget(FCheck);
    AnswerRow->addWidget(FNext);
    auto *Column = new QVBoxLayout(this);
    Column->addWidget(FMessage);
    Column->addLayout(Choices);
    Column->addWidget(FVerbPanel);
    Column->addSpacing(8);
    Column->addWidget(FPrompt);
    Column->addWidget(FRecognition);
    Column->addLayout(AnswerRow);
    Column->addWidget(FLetters);
    Column->addSpacing(8);
    Column->addWidget(FFeedback);
    auto *ResultRow = new QHBoxLayout;
    ResultRow->addWidget(FResult);
    ResultRow->addWidget(FSay);
    ResultRow->addStretch();
    Column->addLayout(ResultRow);
    Column->addWidget(FRule);
    Column->addStretch();
    auto *StatusRow = new QHBoxLayout;
    StatusRow->addWidget(FStatus, 1);
    StatusRow->addWidget(FProgress);
    Column->addLayout(StatusRow);
    resize(620, 380);

    // Enter checks the answer; once it is checked, Enter goes on to the next item.
    connect(FAnswer, &QLineEdit::returnPressed, this, [this] { FChecked ? Next() : Check(); });
    connect(FCheck, &QPushButton::clicked, this, &TDrillForm::Check);
    connect(FNext, &QPushButton::clicked, this, &TDrillForm::Next);
    // Switching kind swaps the answer line and letter buttons for the recognition panel, and asks
    // a new item, because Next chooses items according to the kind.
    connect(FKind, &QComboBox::currentIndexChanged, this, [this] {
        FAnswer->setVisible(!Recognition());
        FLetters->setVisible(!Recognition());
        FRecognition->setVisible(Recognition());
        Next();
    });
    connect(FProgress, &QPushButton::clicked, this, &TDrillForm::ProgressWanted);
    // Every change of level, common-verb choice or verb set asks a fresh item under the new
    // filters.
    connect(FLevel, &QComboBox::currentIndexChanged, this, &TDrillForm::Next);
    connect(FCommon, &QCheckBox::toggled, this, &TDrillForm::Next);
    connect(FVerbPanel, &TDrillVerbPanel::Changed, this, &TDrillForm::Next);
}

TDrillForm::~TDrillForm() = default;

void TDrillForm::keyPressEvent(QKeyEvent *Event) {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // In recognition mode the answer line is hidden, so Enter reaches the dialog. Here it checks
    // or moves on, instead of passing to QDialog, which would press the default button.
    if (Enter && Recognition() && FItem) {
        FChecked ? Next() : Check();
        return;
    }
    QDialog::keyPressEvent(Event);
}

// The interface text under Key, from the texts last given to Start.
QString TDrillForm::Text(const char *Key) const {
    return TextValue(FTexts, QLatin1String(Key));
}

Present::TSheetTexts TDrillForm::SheetTexts() const {
    // Sheet texts are looked up in the same interface texts and converted to UTF-8 for the Present
    // layer.
    return Present::SheetTexts([this](std::string_view Key) {
        return TextValue(FTexts,
                         QString::fromLatin1(Key.data(), static_cast<qsizetype>(Key.size())))
            .toStdString();
    });
}

void TDrillForm::ApplyTexts() {
    // The window title reuses the menu caption with its ellipsis character removed.
    setWindowTitle(Text("Practice1").remove(u'\u2026').trimmed());
    const QSignalBlocker Blocker(FLevel), KindBlocker(FKind);
    FKind->setItemText(0, Text("txtDrillProduction"));
    FKind->setItemText(1, Text("txtDrillRecognition"));
    FLevel->setItemText(0, Text("txtDrillBeginner"));
    FLevel->setItemText(1, Text("txtDrillIntermediate"));
    FLevel->setItemText(2, Text("txtDrillAdvanced"));
    FCommon->setText(Text("txtDrillCommon"));
    FVerbPanel->SetTexts([this](const char *Key) { return Text(Key); });
    FAnswer->setPlaceholderText(Text("txtDrillAnswer"));
    FCheck->setText(Text("txtDrillCheck"));
    FNext->setText(Text("btnNext"));
    FRecognition->SetTexts([this](const char *Key) { return Text(Key); }, SheetTexts());
    FProgress->setText(Text("Progress1"));
}

void TDrillForm::Start(const QStringList &Texts, const Present::TLanguageData &Language,
                       std::vector<std::string> Recent) {
    // May be called again and again. The store is created and opened only on the first call, and
    // every call asks a new item.
    FTexts = Texts;
    FLanguage = &Language;
    ApplyTexts();
    FVerbPanel->Start(Language, std::move(Recent));
    if (!FStore) {
        FStore = std::make_unique<Practice::TProgressStore>(FStorePath);
        // Said once: a damaged file put aside, or progress that cannot be saved.
        const Practice::TProgressStore::TOpened Opened = FStore->Open();
        FMessage->setText(OpenedMessage(Opened, FStorePath, FTexts));
        FMessage->setVisible(!FMessage->text().isEmpty());
    }
    Next();
}

void TDrillForm::SetVerbChoice(TDrillVerbs Choice, const QString &List) {
    FVerbPanel->SetChoice(Choice, List);
}

TDrillVerbs TDrillForm::VerbChoice() const {
    return FVerbPanel->Choice();
}

const QString &TDrillForm::VerbList() const {
    return FVerbPanel->List();
}

const std::vector<std::string> &TDrillForm::Verbs() const {
    return FVerbPanel->Verbs();
}

bool TDrillForm::Recognition() const {
    // Index 1 of FKind means recognition; any other index means production.
    return FKind->currentIndex() == 1;
}

Present::TDrillLevel TDrillForm::Level() const {
    // Clamped, so an index of -1 from an empty combo still maps to the first level.
    return static_cast<Present::TDrillLevel>(std::clamp(FLevel->currentIndex(), 0, 2));
}

void TDrillForm::Next() {
    // Does nothing until Start has supplied a store and a language.
    if (!FStore || !FLanguage)
        return;
    std::optional<Present::TDrillItem> Item;
    // Up to 1000 items due today are tried in store order. The first one that yields an item for
    // the current kind and filters, and differs from the item just asked, is taken, so the same
    // item is not asked twice in a row.
    for (const Practice::TItem &Due : FStore->Due(Practice::Today(), 1000)) {
        // Keys hold the verb in UTF-8, while the Present functions work on the ANSI stem.
        const std::string Stem = WideToAnsi(QString::fromStdString(Due.Key.Verb));
        const auto Drill = Recognition()
                               ? Present::ChosenRecognitionItem(Stem, Due.Key.Features, Level(),
                                                                FCommon->isChecked(), Verbs())
                               : Present::ChosenDrillItem(Stem, Due.Key.Features, Level(),
                                                          FCommon->isChecked(), Verbs());
        if (Drill && Drill != FItem) {
            Item = Drill;
            break;
        }
    }
    // When nothing suitable is due, a new item is drawn at random from the verb set.
    if (!Item)
        Item = Present::NewDrillItem(Verbs(), Level(), FCommon->isChecked(),
                                     Present::TVerbUses::BuiltIn(), FRandom);
    if (Item) {
        Ask(*Item);
        return;
    }
    // Neither source gave an item, so the prompt says so and answering stays disabled until Ask
    // enables it again.
    FItem.reset();
    FPrompt->setText(Text("txtDrillNoItem"));
    FAnswer->setEnabled(false);
    FCheck->setEnabled(false);
    FRecognition->setEnabled(false);
    ShowStatus();
}

void TDrillForm::Ask(const Present::TDrillItem &Item) {
    FItem = Item;
    // A new item starts unchecked, so Enter and Check act on it again.
    FChecked = false;
    if (Recognition()) {
        FPrompt->setText(AnsiToWide(Present::RecognitionForm(Item, Present::TVerbUses::BuiltIn())));
        FRecognition->Ask(Item, Verbs(), Level(), FCommon->isChecked(), FRandom);
        FRecognition->setEnabled(true);
    } else {
        FPrompt->setText(AnsiToWide(Present::Infinitive(Item.Stem)) + QStringLiteral(" \u2014 ") +
                         QString::fromStdString(
                             Present::FeaturesInWords(Item.Request, Item.Person, SheetTexts())));
        FAnswer->setEnabled(true);
        FAnswer->clear();
        FAnswer->setFocus();
    }
    FCheck->setEnabled(true);
    FFeedback->clear();
    FResult->clear();
    // The result, rule and speaker are cleared so that nothing from the previous answer remains.
    FSay->SetForm({});
    FRule->clear();
    if (Recognition()) {
        // The form shown can be heard and read by syllables before it is named.
        const std::vector<Speech::TWord> Syllables = Present::CellSyllables(
            Item.Stem, Present::TVerbUses::BuiltIn().Find(Item.Stem), Item.Request, Item.Person);
        FResult->setText(QStringLiteral("<small>") +
                         QString::fromStdString(Present::SyllableHtml(Syllables)) +
                         QStringLiteral("</small>"));
        FSay->SetForm(SpokenText(Syllables));
    }
    ShowStatus();
}

void TDrillForm::Check() {
    // Ignored without an item, after a check, or before Start, so repeated Enter presses cannot
    // record one answer twice.
    if (!FItem || FChecked || !FLanguage)
        return;
    FChecked = true;
    if (Recognition()) {
        CheckRecognition();
        return;
    }
    // The trimmed answer, converted to ANSI, is judged by CheckProduction. The result is kept in
    // FCheckResult for ShowResult.
    FCheckResult =
        Present::CheckProduction(*FItem, UserTextToAnsi(FAnswer->text().trimmed()),
                                 FLanguage->LookupStems(), Present::TVerbUses::BuiltIn());
    ShowResult();
    // Recorded under the production feature key, which is separate from the RecognitionFeatures
    // key used for recognition answers.
    Record(Present::DrillFeatures(*FItem), FCheckResult.Right);
}

// A wrong answer lists every reading of the form, so that the learner sees what it says.
void TDrillForm::CheckRecognition() {
    const Present::TVerbUses &Uses = Present::TVerbUses::BuiltIn();
    const std::vector<Present::TReading> Readings =
        Present::RecognitionReadings(*FItem, FLanguage->LookupStems(), Uses);
    // The learner's choice is judged against every reading returned for the form, not only against
    // the item it was asked from.
    FRecognitionRight =
        Present::RecognitionRight(Readings, Present::RecognitionHit(FRecognition->Choice()));
    FFeedback->setText(FRecognitionRight ? Text("txtDrillRight") : Text("txtDrillReadings"));
    QStringList Lines;
    if (!FRecognitionRight)
        for (const Present::TReading &Reading : Readings) {
            const QString Line =
                AnsiToWide(Present::Infinitive(Reading.Hit.Stem)).replace(u'_', u' ') +
                QStringLiteral(" \u2014 ") +
                QString::fromStdString(Present::FeaturesInWords(Reading.Hit.Request,
                                                                Reading.Hit.Person, SheetTexts()));
            // Readings that come out as the same words are listed once.
            if (!Lines.contains(Line))
                Lines << Line;
        }
    FRule->setText(Lines.join(u'\n'));
    // The panel stays locked until Ask enables it for the next item.
    FRecognition->setEnabled(false);
    Record(Present::RecognitionFeatures(*FItem), FRecognitionRight);
}

void TDrillForm::Record(const std::string &Features, bool Right) {
    // The key pairs the stem in UTF-8 with the feature string. The grade comes from
    // Practice::GradeOf, and the time is in seconds since the epoch.
    const Practice::TAnswer Answer{{AnsiToWide(FItem->Stem).toStdString(), Features},
                                   Right,
                                   Practice::GradeOf(Right, true),
                                   QDateTime::currentSecsSinceEpoch()};
    // Only the first failed save is reported. Later failures stay silent while that message
    // remains.
    if (!FStore->Record(Answer, Practice::Today()) && !FWriteFailed) {
        FWriteFailed = true;
        FMessage->setText(Text("txtDrillNotSaved").arg(FStore->Error()));
        FMessage->show();
    }
    ShowStatus();
}

void TDrillForm::ShowResult() {
    const Present::TProductionCheck &C = FCheckResult;
    // Three outcomes: wrong, right as a variant form, or plainly right.
    FFeedback->setText(!C.Right    ? Text("txtDrillWrong")
                       : C.Variant ? Text("txtDrillVariant")
                                   : Text("txtDrillRight"));
    const std::vector<Speech::TWord> Syllables =
        Present::CellSyllables(FItem->Stem, Present::TVerbUses::BuiltIn().Find(FItem->Stem),
                               FItem->Request, FItem->Person);
    FResult->setText(FormHtml(C) + QStringLiteral("<br><small>") +
                     QString::fromStdString(Present::SyllableHtml(Syllables)) +
                     QStringLiteral("</small>"));
    FSay->SetForm(SpokenText(Syllables));
    const char *Key = Present::DrillRuleKey(C.Rule);
    // When the result has no rule key, the rule line is emptied.
    FRule->setText(Key ? Text(Key) : QString());
}

void TDrillForm::ShowStatus() {
    if (!FStore)
        return;
    const std::int64_t Day = Practice::Today();
    // txtDrillStatus takes four arguments in order: answers today, the daily goal, items due
    // today, and the streak of days that met the goal.
    FStatus->setText(Text("txtDrillStatus")
                         .arg(FStore->AnswersOn(Day))
                         .arg(FDailyGoal)
                         .arg(FStore->DueCount(Day))
                         .arg(Practice::Streak(FStore->GoalDays(FDailyGoal), Day)));
}

void TDrillForm::SetDailyGoal(int Goal) {
    // The goal feeds both the status text and the streak count.
    FDailyGoal = Goal;
    ShowStatus();
}

// Creates the practice dialog once, with the saved verb choice, and keeps it as FDrillForm. Each
// call passes in the current goal, texts, data and recent verbs, then shows and raises the dialog.
void TMainForm::Practice1Click() {
    // The recent verbs as stems, for the learner who chooses them.
    std::vector<std::string> Recent;
    for (const QString &Verb : FRecentVerbs) {
        // Each recent verb is normalised and cut to its stem. Duplicates are dropped and
        // first-seen order is kept.
        std::string Stem = Present::NormaliseVerb(UserTextToAnsi(Verb));
        if (Text::EndsInInfinitive(Stem))
            Stem.resize(Stem.size() - 3);
        if (!Stem.empty() && std::find(Recent.begin(), Recent.end(), Stem) == Recent.end())
            Recent.push_back(Stem);
    }
    if (!FDrillForm) {
        FDrillForm = new TDrillForm(Practice::TProgressStore::DefaultPath(), this);
        FDrillForm->SetVerbChoice(FDrillVerbs, FDrillList);
        // The dialog's progress button opens the main form's progress view.
        connect(FDrillForm, &TDrillForm::ProgressWanted, this, &TMainForm::Progress1Click);
    }
    // The goal is set before Start, so the status that Start shows already uses it. On the first
    // opening, ShowStatus does nothing until Start has created the store.
    FDrillForm->SetDailyGoal(FDailyGoal);
    FDrillForm->Start(FInterface.Texts(), FInterface.Data(), std::move(Recent));
    FDrillForm->show();
    FDrillForm->raise();
}
