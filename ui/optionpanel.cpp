#include "optionpanel.h"

#include "accesskeys.h"
#include "util/palette.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One row of an option group: suffix label, narrow radio button, name label. Gap is extra
// room above the row, where a new kind of form begins; rare rows show in extended mode only.
struct OptionRow {
    const char *Suffix;
    const char *Radio;
    const char *Label;
    const char *Caption;
    int Gap = 0;
    bool Rare = false;
};

constexpr OptionRow TenseRows[] = {
    {"-mek", "rbaInfinitive", "lblInfinitive", "Infinitive"},
    {"-di", "rbaPast", "lblPast", "Past"},
    {"-miş", "rbaPastIndefinite", "lblPastIndefinite", "Past indefinite"},
    {"-r", "rbaAorist", "lblAorist", "Aorist"},
    {"-iyor", "rbaPresent", "lblPresent", "Present"},
    {"-ecek", "rbaFuture", "lblFuture", "Future"},
    {"-se", "rbaConditional", "lblConditional", "Conditional"},
    {"-e", "rbaOptative", "lblOptative", "Optative"},
    {"-meli", "rbaNecessitative", "lblNecessitative", "Necessitative"},
    {"-", "rbaImperative", "lblImperative", "Imperative"},
    {"-sene", "rbaSene", "lblSene", "-sene", 8, true},
    {"-mekte", "rbaMekte", "lblMekte", "-mekte", 0, true},
};
constexpr OptionRow ModifierRows[] = {
    {"", "rba_Simple", "lbl_Simple", "Simple"},
    {"-di", "rba_Told", "lbl_Told", "Told"},
    {"-miş", "rba_Rumour", "lbl_Rumour", "Rumour"},
    {"-se", "rba_Conditional", "lbl_Condition", "Condition"},
    {"-diyse", "rba_ToldCondition", "lbl_ToldCondition", "Told condition", 8, true},
    {"-mişse", "rba_RumourCondition", "lbl_RumourCondition", "Rumour condition", 0, true},
};
constexpr OptionRow ParticipleRows[] = {
    {"-miş", "rbaMisPastParticiple", "lblMisPastParticiple", "Past participle"},
    {"-r", "rbaAoristParticiple", "lblAoristParticiple", "Aorist participle"},
    {"-en", "rbaPresentParticiple", "lblPresentParticiple", "Present participle"},
    {"-ecek", "rbaFutureParticiple", "lblFutureParticiple", "Future participle"},
    {"-dik", "rbaDikPersonalParticiple", "lblDikPersonalParticiple", "Personal participle", 8},
    {"-ecek", "rbaFuturePersonalParticiple", "lblFuturePersonalParticiple",
     "Personal future participle"},
};
constexpr OptionRow VerbalNounRows[] = {
    {"-me", "rbaMeVerbalNoun", "lblMeVerbalNoun", "Verbal noun"},
};
constexpr OptionRow GerundRows[] = {
    {"-erek", "rbaErek", "lblErekGerund", "-erek"},
    {"-ip", "rbaIp", "lblipGerund", "-ip"},
    {"-ince", "rbaInce", "lblinceGerund", "-ince"},
    {"-meden", "rbaMeden", "lblMedenGerund", "-meden"},
    {"-mezden", "rbaMezden", "lblMezdenGerund", "-mezden"},
    {"-dikçe", "rbaDikce", "lblDikceGerund", "-dikçe"},
    {"-mektense", "rbaMektense", "lblMektenseGerund", "-mektense", 16},
    {"-meksizin", "rbaMeksizin", "lblMeksizinGerund", "-meksizin"},
    {"-ken", "rbaKen", "lblKenGerund", "-ken"},
    {"-mekle", "rbaMekle", "lblMekleGerund", "-mekle", 8, true},
    {"-esiye", "rbaEsiye", "lblEsiyeGerund", "-esiye", 0, true},
};

// The option labels take the colour of the morpheme class they add.
QColor ClassColour(char Code) {
    const Util::TRgb c = Util::ClassColour(Code);
    return QColor(c.Red, c.Green, c.Blue);
}

void SetTextColour(QWidget *W, char Code) {
    const QColor C = ClassColour(Code);
    QPalette P = W->palette();
    for (auto Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        P.setColor(Role, C);
    W->setPalette(P);
}

QLabel *MakeLabel(QWidget *Parent, const QString &Caption, Qt::Alignment Align) {
    auto *L = new QLabel(Caption, Parent);
    L->setAlignment(Align | Qt::AlignVCenter);
    return L;
}

// The radio buttons of a group in the order of their values: the rows are created in that
// order, and findChildren keeps the creation order.
QList<QRadioButton *> RadiosOf(const QGroupBox *Group) {
    return Group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

std::uint8_t CheckedValue(const QGroupBox *Group) {
    const QList<QRadioButton *> Radios = RadiosOf(Group);
    for (qsizetype i = 0; i < Radios.size(); ++i)
        if (Radios[i]->isChecked())
            return static_cast<std::uint8_t>(i);
    return 0;
}

void Check(const QGroupBox *Group, int Value) {
    const QList<QRadioButton *> Radios = RadiosOf(Group);
    if (Value >= 0 && Value < Radios.size())
        Radios[Value]->setChecked(true);
}

} // namespace

TOptionPanel::TOptionPanel(QWidget *Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("LeftPanel"));
    auto *Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    CreateVoices();
    CreateSheets();
}

void TOptionPanel::CreateVoices() {
    auto *TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    auto *Voices = new QGridLayout(TopPanel);
    Voices->setContentsMargins(6, 6, 6, 5);
    Voices->setHorizontalSpacing(6);
    Voices->setVerticalSpacing(4);
    Voices->setColumnMinimumWidth(0, 52);
    Voices->setColumnStretch(1, 1);
    layout()->addWidget(TopPanel);
    struct VoiceRow {
        const char *LabelName;
        const char *Suffix;
        QCheckBox *&Box;
        const char *BoxName;
        const char *Caption;
        char Colour;
    };
    const VoiceRow VoiceRows[] = {
        {"Label3", "-il/in", cbaPassive, "cbaPassive", "Passive", Markup::Passive},
        {"ebilLabel", "-ebil", cbaAbilitative, "cbaAbilitative", "Abilitative", Markup::Ability},
        {"Label24", "-me", cbaNegative, "cbaNegative", "Negative", Markup::Negation},
    };
    int Line = 0;
    for (const VoiceRow &V : VoiceRows) {
        QLabel *Label = MakeLabel(TopPanel, QString::fromUtf8(V.Suffix), Qt::AlignRight);
        Label->setObjectName(QLatin1String(V.LabelName));
        V.Box = new QCheckBox(QString::fromUtf8(V.Caption), TopPanel);
        V.Box->setObjectName(QLatin1String(V.BoxName));
        V.Box->setMinimumHeight(20);
        SetTextColour(Label, V.Colour);
        SetTextColour(V.Box, V.Colour);
        connect(V.Box, &QCheckBox::clicked, this, &TOptionPanel::Changed);
        Voices->addWidget(Label, Line, 0);
        Voices->addWidget(V.Box, Line++, 1);
    }
}

void TOptionPanel::CreateSheets() {
    auto *PageControlPanel = new QWidget(this);
    PageControlPanel->setObjectName(QStringLiteral("PageControlPanel"));
    auto *PageColumn = new QVBoxLayout(PageControlPanel);
    PageColumn->setContentsMargins(2, 2, 2, 2);
    static_cast<QVBoxLayout *>(layout())->addWidget(PageControlPanel, 1);
    PageControl = new QTabWidget(PageControlPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setDocumentMode(false);
    // Should the captions of a language not fit, the tabs scroll rather than hide.
    PageControl->setUsesScrollButtons(true);
    PageControl->tabBar()->setElideMode(Qt::ElideNone);
    PageControl->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 5px; }"));
    PageColumn->addWidget(PageControl);

    auto MakeSheet = [this](const char *Name, const char *Caption) {
        auto *Sheet = new QWidget;
        Sheet->setObjectName(QLatin1String(Name));
        PageControl->addTab(Sheet, QString::fromUtf8(Caption));
        auto *Layout = new QVBoxLayout(Sheet);
        Layout->setContentsMargins(2, 2, 2, 2);
        Layout->setSpacing(4);
        return Sheet;
    };
    auto MakeGroup = [this](QWidget *Sheet, const char *Name, const char *Caption, char Colour,
                            const auto &Rows, std::size_t Checked) {
        auto *G = new QGroupBox(QString::fromUtf8(Caption), Sheet);
        G->setObjectName(QLatin1String(Name));
        SetTextColour(G, Colour);
        auto *Grid = new QGridLayout(G);
        Grid->setContentsMargins(4, 4, 4, 4);
        Grid->setHorizontalSpacing(3);
        Grid->setVerticalSpacing(0);
        Grid->setColumnStretch(2, 1);
        int Line = 0;
        for (const OptionRow &R : Rows) {
            QLabel *Suffix = MakeLabel(G, QString::fromUtf8(R.Suffix), Qt::AlignRight);
            Suffix->setObjectName(QStringLiteral("sfx_") + QLatin1String(R.Radio));
            Suffix->setMinimumWidth(58);
            auto *Radio = new QRadioButton(G);
            Radio->setObjectName(QLatin1String(R.Radio));
            Radio->setChecked(static_cast<std::size_t>(Line) == Checked);
            connect(Radio, &QRadioButton::clicked, this, &TOptionPanel::Changed);
            QLabel *Name = MakeLabel(G, QString::fromUtf8(R.Caption), Qt::AlignLeft);
            Name->setObjectName(QLatin1String(R.Label));
            Name->setBuddy(Radio); // its access key selects the row
            // A click on the name selects the row, as users expect of a radio caption.
            Name->setProperty("radio", QVariant::fromValue<QObject *>(Radio));
            Name->installEventFilter(this);
            for (QLabel *L : {Suffix, Name}) {
                L->setMinimumHeight(16 + R.Gap);
                L->setContentsMargins(0, R.Gap, 0, 0);
            }
            Grid->addWidget(Suffix, Line, 0);
            Grid->addWidget(Radio, Line, 1, Qt::AlignBottom);
            Grid->addWidget(Name, Line++, 2);
            if (R.Rare)
                FRareRows.push_back({Suffix, Radio, Name});
        }
        Sheet->layout()->addWidget(G);
        return G;
    };

    QWidget *Verb = MakeSheet("shtVerb", "Verb");
    grbTense =
        MakeGroup(Verb, "grbTense", " Basic tense ", Markup::Tense, TenseRows, Tense::Present);
    grbModifier = MakeGroup(Verb, "grbModifier", " Modifier ", Markup::Copula, ModifierRows,
                            Modifier::Simple);
    auto *Question = new QHBoxLayout;
    Question->setSpacing(4);
    QLabel *Mi = MakeLabel(Verb, QStringLiteral("mi"), Qt::AlignRight);
    Mi->setObjectName(QStringLiteral("lblMi"));
    Mi->setMinimumWidth(30);
    SetTextColour(Mi, Markup::Question);
    cbaQuestion = new QCheckBox(QStringLiteral("Interrogative, question (soru)"), Verb);
    cbaQuestion->setObjectName(QStringLiteral("cbaQuestion"));
    cbaQuestion->setMinimumHeight(20);
    SetTextColour(cbaQuestion, Markup::Question);
    connect(cbaQuestion, &QCheckBox::clicked, this, &TOptionPanel::Changed);
    Question->addWidget(Mi);
    Question->addWidget(cbaQuestion, 1);
    static_cast<QVBoxLayout *>(Verb->layout())->addLayout(Question);

    QWidget *Participles = MakeSheet("shtParticiple", "Participle");
    grbParticiple = MakeGroup(Participles, "grbParticiple", " Participle ", Markup::Tense,
                              ParticipleRows, Participle::Present);
    QWidget *VerbalNoun = MakeSheet("shtVerbalNoun", "Verbal Noun");
    MakeGroup(VerbalNoun, "grbVerbalNoun", " Verbal Noun ", Markup::Tense, VerbalNounRows, 0);
    QWidget *Gerunds = MakeSheet("shtGerund", "Gerund");
    grbGerund =
        MakeGroup(Gerunds, "grbGerund", " Gerundivum ", Markup::Tense, GerundRows, Gerund::Erek);
    FSheets = {Verb, Participles, VerbalNoun, Gerunds};
    for (QWidget *Sheet : FSheets)
        static_cast<QVBoxLayout *>(Sheet->layout())->addStretch();
    PageControl->setCurrentWidget(Verb);
    connect(PageControl, &QTabWidget::currentChanged, this, &TOptionPanel::Changed);
}

TConjugationRequest TOptionPanel::Request() const {
    TConjugationRequest R;
    R.Passive = cbaPassive->isChecked() ? 1 : 0;
    R.Voice = (cbaNegative->isChecked() ? Voice::Negative : Voice::Plain) +
              (cbaAbilitative->isChecked() ? Voice::Abilitative : Voice::Plain);
    const int Sheet = PageControl->currentIndex();
    R.Category = static_cast<std::uint8_t>(std::clamp(Sheet, 0, 3));
    switch (R.Category) {
    case Category::Finite:
        R.Question = cbaQuestion->isChecked() ? 1 : 0;
        R.Tense = CheckedValue(grbTense);
        R.Modifier = CheckedValue(grbModifier);
        break;
    case Category::Participle:
        R.ParticipleKind = CheckedValue(grbParticiple);
        break;
    case Category::Gerund:
        R.GerundKind = CheckedValue(grbGerund);
        break;
    default:
        break;
    }
    return R;
}

void TOptionPanel::SetRequest(const TConjugationRequest &R) {
    const QSignalBlocker Quiet(PageControl);
    cbaPassive->setChecked(R.Passive == 1);
    cbaAbilitative->setChecked(R.Voice == Voice::Abilitative || R.Voice == Voice::Impotential);
    cbaNegative->setChecked(R.Voice == Voice::Negative || R.Voice == Voice::Impotential);
    if (R.Category < FSheets.size())
        PageControl->setCurrentWidget(FSheets[R.Category]);
    switch (R.Category) {
    case Category::Finite:
        Check(grbTense, R.Tense);
        Check(grbModifier, R.Modifier);
        cbaQuestion->setChecked(R.Question == 1);
        break;
    case Category::Participle:
        Check(grbParticiple, R.ParticipleKind);
        break;
    case Category::Gerund:
        Check(grbGerund, R.GerundKind);
        break;
    default:
        break;
    }
}

void TOptionPanel::ShowRareRows(bool On) {
    for (const auto &Row : FRareRows)
        for (QWidget *W : Row)
            W->setVisible(On);
}

bool TOptionPanel::NeedsRareRows(const TConjugationRequest &R) {
    return (R.Category == Category::Finite &&
            (R.Modifier == Modifier::ToldCondition || R.Modifier == Modifier::RumourCondition ||
             R.Tense == Tense::Sene || R.Tense == Tense::Mekte)) ||
           (R.Category == Category::Gerund &&
            (R.GerundKind == Gerund::Mekle || R.GerundKind == Gerund::Esiye));
}

void TOptionPanel::MarkCaptions(QString &Used) {
    auto Mark = [&Used](const QString &Caption) {
        return WithAccessKey(WithoutAccessKey(Caption), Used);
    };
    for (QCheckBox *B : {cbaPassive, cbaAbilitative, cbaNegative, cbaQuestion})
        B->setText(Mark(B->text()));
}

void TOptionPanel::MarkSheetCaptions(QString &Used) {
    auto Mark = [&Used](const QString &Caption) {
        return WithAccessKey(WithoutAccessKey(Caption), Used);
    };
    QTabBar *Bar = PageControl->tabBar();
    for (int i = 0; i < Bar->count(); ++i)
        Bar->setTabText(i, Mark(Bar->tabText(i)));
    for (QWidget *Sheet : FSheets) {
        QString SheetUsed = Used;
        for (QLabel *Name : Sheet->findChildren<QLabel *>())
            if (Name->buddy())
                Name->setText(WithAccessKey(WithoutAccessKey(Name->text()), SheetUsed));
    }
    // Four tabs side by side in every language; the scroll buttons are only the last resort.
    PageControl->setMinimumWidth(Bar->sizeHint().width() + 4);
}

bool TOptionPanel::eventFilter(QObject *Watched, QEvent *Event) {
    if (Event->type() == QEvent::MouseButtonRelease) {
        auto *Radio = qobject_cast<QRadioButton *>(Watched->property("radio").value<QObject *>());
        if (Radio && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            if (!Radio->isChecked())
                Radio->click();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
