/*
 * Lets the learner pick which verbs a drill asks, and keeps the resulting stems in FVerbs. The
 * combo's four rows stand for the TDrillVerbs values by index, so the casts between index and
 * choice depend on that order. ApplyList needs both the text function from SetTexts and the
 * language data from Start, so a typed list is only matched once both have run. Picking a row in
 * the combo, or pressing Enter in the list line, updates FChoice and FVerbs and emits Changed.
 * Start and SetChoice never emit it.
 */
#include "drillverbpanel.h"

#include "markuptext.h"
#include "present/drillverbs.h"
#include "present/languagedata.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The words a typed list left out that the note names; the rest are "…".
constexpr qsizetype MaxNamedWords = 10;

} // namespace

// The four rows start unlabelled; SetTexts names them later.
TDrillVerbPanel::TDrillVerbPanel(QWidget *Parent) : QWidget(Parent) {
    FCombo = new QComboBox(this);
    FCombo->setObjectName(QStringLiteral("DrillVerbs"));
    FCombo->addItems({QString(), QString(), QString(), QString()});
    FListEdit = new QLineEdit(this);
    FListEdit->setObjectName(QStringLiteral("DrillList"));
    FListEdit->hide();
    FNote = new QLabel(this);
    FNote->setObjectName(QStringLiteral("DrillVerbNote"));
    FNote->setWordWrap(true);
    FNote->hide();

    auto *Row = new QHBoxLayout;
    Row->addWidget(FCombo);
    Row->addWidget(FListEdit, 1);
    Row->addStretch();
    auto *Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->addLayout(Row);
    Column->addWidget(FNote);

    connect(FCombo, &QComboBox::currentIndexChanged, this, &TDrillVerbPanel::ChoiceChanged);
    FListEdit->installEventFilter(this);
}

// Enter in the list line takes the list; the dialog never sees it, so it checks no answer.
bool TDrillVerbPanel::eventFilter(QObject *Watched, QEvent *Event) {
    if (Watched == FListEdit && Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent *>(Event)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            // Changed is emitted only when the list was taken; a rejected list keeps the verbs and
            // only updates the note.
            if (ApplyList())
                emit Changed();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TDrillVerbPanel::SetTexts(const std::function<QString(const char *Key)> &Text) {
    FText = Text;
    const QSignalBlocker Blocker(FCombo);
    FCombo->setItemText(0, Text("txtDrillVerbsUseful"));
    FCombo->setItemText(1, Text("txtDrillVerbsRecent"));
    FCombo->setItemText(2, Text("txtDrillVerbsAll"));
    FCombo->setItemText(3, Text("txtDrillVerbsList"));
    FListEdit->setPlaceholderText(Text("txtDrillListHint"));
}

void TDrillVerbPanel::Start(const Present::TLanguageData &Language,
                            std::vector<std::string> Recent) {
    FLanguage = &Language;
    FRecent = std::move(Recent);
    // Recent verbs can be chosen once there are some.
    if (auto *Model = qobject_cast<QStandardItemModel *>(FCombo->model())) {
        // Disabling the row works only with the combo's default QStandardItemModel, and the enum
        // value doubles as the row index.
        QStandardItem *RecentItem = Model->item(static_cast<int>(TDrillVerbs::Recent));
        RecentItem->setEnabled(!FRecent.empty());
        RecentItem->setToolTip(FRecent.empty() && FText ? FText("txtDrillNoRecent") : QString());
    }
    // A saved Recent choice falls back to Useful when there are no recent verbs, since its row is
    // disabled.
    if (FChoice == TDrillVerbs::Recent && FRecent.empty())
        FChoice = TDrillVerbs::Useful;
    {
        // The blocker keeps the index change from running ChoiceChanged, so Start emits no
        // Changed.
        const QSignalBlocker Blocker(FCombo);
        FCombo->setCurrentIndex(static_cast<int>(FChoice));
        FListEdit->setVisible(FChoice == TDrillVerbs::List);
        FListEdit->setText(FList);
    }
    FNote->clear();
    FNote->hide();
    // A saved list is matched again against this language. FVerbs and FChoice are first set to
    // Useful, and ApplyList turns them into the list only if it names a dictionary verb; otherwise
    // the most useful verbs are asked and the note says why.
    if (FChoice == TDrillVerbs::List) {
        FVerbs = VerbsOf(TDrillVerbs::Useful);
        FChoice = TDrillVerbs::Useful;
        ApplyList();
    } else {
        FVerbs = VerbsOf(FChoice);
    }
}

void TDrillVerbPanel::SetChoice(TDrillVerbs Choice, const QString &List) {
    FChoice = Choice;
    FList = List;
}

std::vector<std::string> TDrillVerbPanel::VerbsOf(TDrillVerbs Choice) const {
    // All without language data, List, and Recent with no recent verbs all give the most useful
    // verbs.
    if (Choice == TDrillVerbs::All && FLanguage)
        return FLanguage->Verbs();
    if (Choice == TDrillVerbs::Recent && !FRecent.empty())
        return FRecent;
    return Present::UsefulVerbs();
}

void TDrillVerbPanel::ChoiceChanged() {
    // The clamp keeps an index of -1 (no current row) from becoming a value outside the enum.
    const auto Choice = static_cast<TDrillVerbs>(std::clamp(FCombo->currentIndex(), 0, 3));
    FListEdit->setVisible(Choice == TDrillVerbs::List);
    FNote->clear();
    FNote->hide();
    // Choosing List changes neither FChoice nor FVerbs by itself; an empty line keeps the previous
    // verbs until Enter takes a list.
    if (Choice == TDrillVerbs::List) {
        // The list is taken once the learner has typed one.
        FListEdit->setFocus();
        if (!FListEdit->text().trimmed().isEmpty() && ApplyList())
            emit Changed();
        return;
    }
    FChoice = Choice;
    FVerbs = VerbsOf(Choice);
    emit Changed();
}

bool TDrillVerbPanel::ApplyList() {
    // Start and SetTexts must both have run before a list can be matched.
    if (!FLanguage || !FText)
        return false;
    const QString Typed = FListEdit->text();
    const Present::TTypedVerbs List =
        Present::TypedVerbs(UserTextToAnsi(Typed), FLanguage->Verbs());
    QStringList Notes;
    if (!List.Unknown.empty()) {
        QStringList Words;
        for (const std::string &Word : List.Unknown)
            Words << AnsiToWide(Word);
        // For example, 13 unknown words show the first 10 followed by an ellipsis.
        if (Words.size() > MaxNamedWords) {
            Words.resize(MaxNamedWords);
            Words << QStringLiteral("\u2026");
        }
        Notes << FText("txtDrillUnknown").arg(Words.join(QStringLiteral(", ")));
    }
    // Both notes can show at once, joined by a space, when none of the typed words is a verb.
    if (List.Stems.empty())
        Notes << FText("txtDrillListEmpty");
    FNote->setText(Notes.join(u' '));
    FNote->setVisible(!Notes.isEmpty());
    if (List.Stems.empty())
        return false;
    FChoice = TDrillVerbs::List;
    FList = Typed;
    FVerbs = List.Stems;
    return true;
}
