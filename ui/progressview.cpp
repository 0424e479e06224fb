#include "progressview.h"

#include "accuracychart.h"
#include "drillform.h"
#include "markuptext.h"
#include "practice/scheduler.h"
#include "tubiromain.h"
#include "windowsettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The features in the order the chart shows them, each with the text key of its name:
// tenses and moods, then voice and question, the non-finite forms, and the persons.
// A key of nullptr names the feature by the text after it.
struct TFeatureName {
    const char *Feature;
    const char *Key;
    const char *Name = nullptr;
};

const TFeatureName FeatureNames[] = {
    {"Pres", "lblPresent"},
    {"Past", "lblPast"},
    {"Future", "lblFuture"},
    {"Aorist", "lblAorist"},
    {"PastIndef", "lblPastIndefinite"},
    {"Nec", "lblNecessitative"},
    {"Cond", "lblConditional"},
    {"Opt", "lblOptative"},
    {"Imp", "lblImperative"},
    {"Sene", "lblSene"},
    {"Mekte", "lblMekte"},
    {"Inf", "lblInfinitive"},
    {"Neg", "cbaNegative"},
    {"Interrog", "cbaQuestion"},
    {"Passive", "cbaPassive"},
    {"Potential", "cbaAbilitative"},
    {"Impotential", nullptr}, // the abilitative and the negative together
    {"Miş_Part", "lblMisPastParticiple"},
    {"Aorist_Part", "lblAoristParticiple"},
    {"Pres_Part", "lblPresentParticiple"},
    {"Future_Pres", "lblFutureParticiple"},
    {"Dik_Pers_Part", "lblDikPersonalParticiple"},
    {"Future_Pers_Part", "lblFuturePersonalParticiple"},
    {"Me_VerbalNoun", "lblMeVerbalNoun"},
    {"Erek_Gerund", "lblErekGerund"},
    {"Ip_Gerund", "lblipGerund"},
    {"Ince_Gerund", "lblinceGerund"},
    {"Meden_Gerund", "lblMedenGerund"},
    {"Mezden_Gerund", "lblMezdenGerund"},
    {"Dikçe_Gerund", "lblDikceGerund"},
    {"Mektense_Gerund", "lblMektenseGerund"},
    {"Meksizin_Gerund", "lblMeksizinGerund"},
    {"Ken_Gerund", "lblKenGerund"},
    {"Mekle_Gerund", "lblMekleGerund"},
    {"Esiye_Gerund", "lblEsiyeGerund"},
    // The persons by their pronouns, as the table's rows name them in every language.
    {"sg1", nullptr, "ben"},
    {"sg2", nullptr, "sen"},
    {"sg3", nullptr, "o"},
    {"pl1", nullptr, "biz"},
    {"pl2", nullptr, "siz"},
    {"pl3", nullptr, "onlar"},
};

std::size_t Rank(const std::string &Feature) {
    const auto At = std::find_if(std::begin(FeatureNames), std::end(FeatureNames),
                                 [&](const TFeatureName &F) { return Feature == F.Feature; });
    return static_cast<std::size_t>(At - std::begin(FeatureNames));
}

} // namespace

QString FeatureName(const std::string &Feature, const QStringList &Texts) {
    const auto Value = [&Texts](const char *Key) { return TextValue(Texts, QLatin1String(Key)); };
    const std::size_t At = Rank(Feature);
    if (At == std::size(FeatureNames))
        return QString::fromStdString(Feature);
    const TFeatureName &F = FeatureNames[At];
    if (F.Key)
        return Value(F.Key);
    if (F.Name)
        return QString::fromUtf8(F.Name);
    return Value("cbaAbilitative") + QStringLiteral(" \u00B7 ") + Value("cbaNegative");
}

QString OpenedMessage(const Practice::TProgressStore::TOpened &Opened, const QString &Path,
                      const QStringList &Texts) {
    using Practice::TFault;
    const auto Value = [&Texts](const char *Key) { return TextValue(Texts, QLatin1String(Key)); };
    const QString Shown = QDir::toNativeSeparators(Path);
    switch (Opened.Fault) {
    case TFault::None:
        return {};
    case TFault::NoDriver:
        return Value("txtProgressNoDriver");
    case TFault::KeptAside:
        return Value("txtProgressKeptAside").arg(QDir::toNativeSeparators(Opened.KeptAside));
    case TFault::Newer:
        return Value("txtProgressNewer").arg(Shown);
    case TFault::Locked:
        return Value("txtProgressLocked").arg(Shown);
    default:
        return Value("txtProgressUnusable").arg(Shown, Opened.Detail);
    }
}

TProgressForm::TProgressForm(QString StorePath, QWidget *Parent)
    : QDialog(Parent), FStorePath(std::move(StorePath)) {
    setObjectName(QStringLiteral("ProgressForm"));
    const auto MakeLabel = [this](const char *Name) {
        auto *L = new QLabel(this);
        L->setObjectName(QLatin1String(Name));
        return L;
    };
    FMessage = MakeLabel("ProgressMessage");
    FMessage->setWordWrap(true);
    FMessage->hide();
    FDue = MakeLabel("ProgressDue");
    FToday = MakeLabel("ProgressToday");
    FStreak = MakeLabel("ProgressStreak");
    FLearnt = MakeLabel("ProgressLearnt");
    FGoalLabel = MakeLabel("ProgressGoalLabel");
    FGoal = new QSpinBox(this);
    FGoal->setObjectName(QStringLiteral("ProgressGoal"));
    FGoal->setRange(TWindowSettings::LeastGoal, TWindowSettings::MostGoal);
    FGoal->setValue(TWindowSettings::DefaultGoal);
    FGoalLabel->setBuddy(FGoal);
    FAccuracy = MakeLabel("ProgressAccuracy");
    QFont Bold = FAccuracy->font();
    Bold.setBold(true);
    FAccuracy->setFont(Bold);
    FChart = new TAccuracyChart(this);
    auto *Scroll = new QScrollArea(this);
    Scroll->setWidget(FChart);
    Scroll->setWidgetResizable(true);
    Scroll->setFrameShape(QFrame::NoFrame);
    FExport = new QPushButton(this);
    FExport->setObjectName(QStringLiteral("ProgressExport"));
    FImport = new QPushButton(this);
    FImport->setObjectName(QStringLiteral("ProgressImport"));

    auto *Figures = new QGridLayout;
    Figures->addWidget(FDue, 0, 0);
    Figures->addWidget(FToday, 0, 1);
    Figures->addWidget(FStreak, 1, 0);
    Figures->addWidget(FLearnt, 1, 1);
    auto *GoalRow = new QHBoxLayout;
    GoalRow->addWidget(FGoalLabel);
    GoalRow->addWidget(FGoal);
    GoalRow->addStretch();
    auto *Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(FExport);
    Buttons->addWidget(FImport);
    auto *Column = new QVBoxLayout(this);
    Column->addWidget(FMessage);
    Column->addLayout(Figures);
    Column->addLayout(GoalRow);
    Column->addSpacing(8);
    Column->addWidget(FAccuracy);
    Column->addWidget(Scroll, 1);
    Column->addLayout(Buttons);
    resize(620, 520);

    connect(FGoal, &QSpinBox::valueChanged, this, [this](int Goal) {
        Refresh();
        emit DailyGoalChanged(Goal);
    });
    connect(FExport, &QPushButton::clicked, this, &TProgressForm::ExportClick);
    connect(FImport, &QPushButton::clicked, this, &TProgressForm::ImportClick);
}

TProgressForm::~TProgressForm() = default;

QString TProgressForm::Text(const char *Key) const {
    return TextValue(FTexts, QLatin1String(Key));
}

void TProgressForm::ApplyTexts() {
    setWindowTitle(Text("Progress1").remove(u'\u2026').trimmed());
    FGoalLabel->setText(Text("txtProgressGoal"));
    FAccuracy->setText(Text("txtProgressAccuracy"));
    FExport->setText(Text("txtProgressExport"));
    FImport->setText(Text("txtProgressImport"));
}

void TProgressForm::Show(const QStringList &Texts, int DailyGoal) {
    FTexts = Texts;
    ApplyTexts();
    {
        const QSignalBlocker Blocker(FGoal);
        FGoal->setValue(DailyGoal);
    }
    if (!FStore) {
        FStore = std::make_unique<Practice::TProgressStore>(FStorePath);
        const QString Message = OpenedMessage(FStore->Open(), FStorePath, FTexts);
        if (!Message.isEmpty())
            ShowMessage(Message, true);
    }
    Refresh();
    show();
    raise();
}

void TProgressForm::Refresh() {
    if (!FStore)
        return;
    const std::int64_t Day = Practice::Today();
    const int Goal = FGoal->value();
    FDue->setText(Text("txtProgressDue").arg(FStore->DueCount(Day)));
    FToday->setText(Text("txtProgressToday").arg(FStore->AnswersOn(Day)).arg(Goal));
    FStreak->setText(Text("txtProgressStreak").arg(Practice::Streak(FStore->GoalDays(Goal), Day)));
    FLearnt->setText(Text("txtProgressLearnt")
                         .arg(FStore->ItemsWithRepetitions(LearntRepetitions))
                         .arg(FStore->ItemsWithRepetitions(0)));
    std::vector<Practice::TFeatureAccuracy> Features = FStore->AccuracyByFeature();
    std::stable_sort(Features.begin(), Features.end(), [](const auto &A, const auto &B) {
        return Rank(A.Feature) < Rank(B.Feature);
    });
    std::vector<TAccuracyChart::TBar> Bars;
    for (const Practice::TFeatureAccuracy &F : Features)
        Bars.push_back({FeatureName(F.Feature, FTexts), F.Right, F.Answers});
    FChart->SetBars(std::move(Bars), Text("txtProgressBar"), Text("txtProgressNothing"));
}

void TProgressForm::ShowMessage(const QString &Message, bool Trouble) {
    FMessage->setText(Message);
    FMessage->setStyleSheet(Trouble ? QStringLiteral("color:#b00020") : QString());
    FMessage->setVisible(!Message.isEmpty());
}

QString TProgressForm::FailureMessage(const QString &Path, const char *FileErrorKey) const {
    using Practice::TFault;
    const QString Shown = QDir::toNativeSeparators(Path);
    const QString Detail = FStore->FaultDetail();
    switch (FStore->Fault()) {
    case TFault::FileError:
        return Text(FileErrorKey).arg(Shown, Detail);
    case TFault::TooLarge:
        return Text("txtProgressTooLarge").arg(Shown);
    case TFault::NotOurs:
        return Text("txtProgressNotOurs").arg(Shown);
    case TFault::BadEntry:
        return Text("txtProgressBadEntry").arg(Shown);
    default:
        return Text("txtProgressStoreFailed").arg(Detail);
    }
}

bool TProgressForm::ExportTo(const QString &Path) {
    if (!FStore)
        return false;
    if (!FStore->Export(Path)) {
        ShowMessage(FailureMessage(Path, "txtProgressExportFailed"), true);
        return false;
    }
    ShowMessage({}, false);
    return true;
}

bool TProgressForm::ImportFrom(const QString &Path) {
    if (!FStore)
        return false;
    if (!FStore->Import(Path)) {
        ShowMessage(FailureMessage(Path, "txtProgressFileError"), true);
        return false;
    }
    ShowMessage(Text("txtProgressImported").arg(QDir::toNativeSeparators(Path)), false);
    Refresh();
    return true;
}

void TProgressForm::ExportClick() {
    QString Path = QFileDialog::getSaveFileName(this, FExport->text().remove(u'\u2026'),
                                                QStringLiteral("progress.json"),
                                                QStringLiteral("JSON (*.json)"));
    if (Path.isEmpty())
        return;
    if (!Path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        Path += QStringLiteral(".json");
    ExportTo(Path);
}

void TProgressForm::ImportClick() {
    const QString Title = FImport->text().remove(u'\u2026');
    const QString Path =
        QFileDialog::getOpenFileName(this, Title, QString(), QStringLiteral("JSON (*.json)"));
    if (Path.isEmpty())
        return;
    if (QMessageBox::question(this, Title,
                              Text("txtProgressImportAsk").arg(QDir::toNativeSeparators(Path))) !=
        QMessageBox::Yes)
        return;
    ImportFrom(Path);
}

void TMainForm::Progress1Click() {
    if (!FProgressForm) {
        FProgressForm = new TProgressForm(Practice::TProgressStore::DefaultPath(), this);
        connect(FProgressForm, &TProgressForm::DailyGoalChanged, this, [this](int Goal) {
            FDailyGoal = Goal;
            if (FDrillForm)
                FDrillForm->SetDailyGoal(Goal);
        });
    }
    FProgressForm->Show(FInterface.Texts(), FDailyGoal);
}
