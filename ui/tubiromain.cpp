#include "tubiromain.h"

#include "about.h"
#include "accesskeys.h"
#include "info.h"
#include "input.h"
#include "letterbuttons.h"
#include "messages.h"
#include "richview.h"
#include "settingsfile.h"
#include "util/palette.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <utility>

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
const QColor Olive = ClassColour(Markup::Passive);
const QColor AbilityRed = ClassColour(Markup::Ability);
const QColor Blue = ClassColour(Markup::Negation);
const QColor Green = ClassColour(Markup::Tense);
const QColor Purple = ClassColour(Markup::Copula);
const QColor Maroon = ClassColour(Markup::Question);

void SetTextColour(QWidget *W, const QColor &C) {
    QPalette P = W->palette();
    for (auto Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        P.setColor(Role, C);
    W->setPalette(P);
}

QLabel *MakeLabel(QWidget *Parent, const char *Name, const QString &Caption,
                  Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto *L = new QLabel(Caption, Parent);
    if (Name)
        L->setObjectName(QLatin1String(Name));
    L->setAlignment(Align);
    return L;
}

// The first start's hint in the empty view, by interface language code.
QString StartHint(const std::string &Code) {
    static const std::pair<const char *, const char *> Hints[] = {
        {"TR", "Çekimini görmek istediğiniz fiili aşağıdaki kutuya yazın, örneğin gelmek.\n\n"
               "F3: bir fiil biçiminden fiili bulun."},
        {"SE", "Skriv ett verb i rutan nedan, till exempel gelmek, för att se dess böjning.\n\n"
               "F3: hitta verbet bakom en böjd form."},
        {"NL", "Typ een werkwoord in het vak hieronder, bijvoorbeeld gelmek, om de vervoeging te "
               "zien.\n\nF3: zoek het werkwoord bij een vervoegde vorm."},
        {"DE", "Geben Sie unten ein Verb ein, zum Beispiel gelmek, um seine Konjugation zu "
               "sehen.\n\nF3: das Verb zu einer gebeugten Form finden."},
        {"FR", "Tapez un verbe dans la case ci-dessous, par exemple gelmek, pour voir sa "
               "conjugaison.\n\nF3 : retrouver le verbe d'une forme conjuguée."},
    };
    for (const auto &[Language, Hint] : Hints)
        if (Code == Language)
            return QString::fromUtf8(Hint);
    return QStringLiteral("Type a verb in the box below, for example gelmek, to see its "
                          "conjugation.\n\nF3: find the verb of an inflected form.");
}

// The Quit item's caption, by interface language code.
QString QuitCaption(const std::string &Code) {
    static const std::pair<const char *, const char *> Captions[] = {
        {"TR", "Çıkış"},   {"SE", "Avsluta"}, {"NL", "Afsluiten"},
        {"DE", "Beenden"}, {"FR", "Quitter"},
    };
    for (const auto &[Language, Caption] : Captions)
        if (Code == Language)
            return QString::fromUtf8(Caption);
    return QStringLiteral("Quit");
}

// Access keys on the items of Menu, and on those of its submenus, each menu on its own.
void MarkMenuItems(QMenu *Menu) {
    QString Used;
    for (QAction *Item : Menu->actions()) {
        if (Item->isSeparator())
            continue;
        Item->setText(WithAccessKey(WithoutAccessKey(Item->text()), Used));
        if (Item->menu())
            MarkMenuItems(Item->menu());
    }
}

} // namespace

TMainForm::TMainForm(const QStringList &Arguments, const QString &SettingsPath, QWidget *Parent)
    : QMainWindow(Parent), FArguments(Arguments), FSettingsPath(SettingsPath) {
    setObjectName(QStringLiteral("MainForm"));
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(13);
    F.setBold(true);
    setFont(F);
    CreateControls();

    FBaseCaption = QStringLiteral("Tubiro ") + QString::fromLatin1(VersionText());
    setWindowTitle(FBaseCaption);
    SetTextColour(cbaAbilitative, AbilityRed);
    SetTextColour(ebilLabel, AbilityRed);
    BuildFontMenu();
    BuildLanguageMenu();
    InterfaceLanguage1->addSeparator();
    Quit1 = InterfaceLanguage1->addAction(QStringLiteral("Quit"));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    Quit1->setShortcut(Qt::CTRL | Qt::Key_Q);
    connect(Quit1, &QAction::triggered, this, &QWidget::close);
    const bool FirstStart =
        !QFileInfo::exists(FSettingsPath.isEmpty() ? TSettingsFile::DefaultPath() : FSettingsPath);
    const QRect Saved = LoadSettings();
    if (const std::uint8_t Language = SavedLanguage(); !TryApplyLanguage(Language) && Language != 0)
        TryApplyLanguage(0);
    // The saved size is the window's size in the saved layout: the rows only show or hide.
    ShowRareRows(ExtendedMode1->isChecked());
    RestoreGeometry(Saved);
    ExportTranslations();
    FHitIndex = -1;
    ShowTenseLabel(QString());
    if (!FLastVerb.isEmpty())
        VerbEdit->setText(FLastVerb);
    else if (FirstStart)
        re->setPlainText(StartHint(FInterface.Current().Code));
}

void TMainForm::SetForms(TInfoForm *Info, TAboutForm *About, TInputForm *Input) {
    FInfoForm = Info;
    FAboutForm = About;
    FInputForm = Input;
    if (FInfoForm) {
        connect(FInfoForm, &TInfoForm::HelpHidden, this, &TMainForm::InfoOkClick);
        // The help panel takes the place of both panels while it is shown.
        FInfoForm->InfoPanel->hide();
        centralWidget()->layout()->addWidget(FInfoForm->InfoPanel);
    }
    if (FAboutForm)
        FAboutForm->TranslateCaptions(FInterface.Texts());
    if (FInputForm)
        FInputForm->TranslateCaptions(FInterface.Texts());
}

void TMainForm::CreateControls() {
    auto *Central = new QWidget(this);
    Central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(Central);
    auto *Row = new QHBoxLayout(Central);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(0);

    LeftPanel = new QWidget(Central);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    CreateLeftPanel(LeftPanel);
    Row->addWidget(LeftPanel);

    RightPanel = new QWidget(Central);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    CreateRightPanel(RightPanel);
    Row->addWidget(RightPanel, 1);

    CreateMenus();
    ConnectTools();
}

void TMainForm::CreateLeftPanel(QWidget *Parent) {
    auto *Column = new QVBoxLayout(Parent);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    TopPanel = new QWidget(Parent);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    auto *Voices = new QGridLayout(TopPanel);
    Voices->setContentsMargins(6, 6, 6, 5);
    Voices->setHorizontalSpacing(6);
    Voices->setVerticalSpacing(4);
    Voices->setColumnMinimumWidth(0, 52);
    Voices->setColumnStretch(1, 1);
    Column->addWidget(TopPanel);
    struct VoiceRow {
        QLabel *&Label;
        const char *LabelName;
        const char *Suffix;
        QCheckBox *&Box;
        const char *BoxName;
        const char *Caption;
        QColor Colour;
    };
    const VoiceRow VoiceRows[] = {
        {Label3, "Label3", "-il/in", cbaPassive, "cbaPassive", "Passive", Olive},
        {ebilLabel, "ebilLabel", "-ebil", cbaAbilitative, "cbaAbilitative", "Abilitative",
         QColor()},
        {Label24, "Label24", "-me", cbaNegative, "cbaNegative", "Negative", Blue},
    };
    int Line = 0;
    for (const VoiceRow &V : VoiceRows) {
        V.Label = MakeLabel(TopPanel, V.LabelName, QString::fromUtf8(V.Suffix),
                            Qt::AlignRight | Qt::AlignVCenter);
        V.Box = new QCheckBox(QString::fromUtf8(V.Caption), TopPanel);
        V.Box->setObjectName(QLatin1String(V.BoxName));
        V.Box->setMinimumHeight(20);
        if (V.Colour.isValid()) {
            SetTextColour(V.Label, V.Colour);
            SetTextColour(V.Box, V.Colour);
        }
        connect(V.Box, &QCheckBox::clicked, this, &TMainForm::VChange);
        Voices->addWidget(V.Label, Line, 0);
        Voices->addWidget(V.Box, Line++, 1);
    }

    PageControlPanel = new QWidget(Parent);
    PageControlPanel->setObjectName(QStringLiteral("PageControlPanel"));
    auto *PageColumn = new QVBoxLayout(PageControlPanel);
    PageColumn->setContentsMargins(2, 2, 2, 2);
    Column->addWidget(PageControlPanel, 1);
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
    auto MakeGroup = [this](QWidget *Sheet, const char *Name, const char *Caption,
                            const QColor &Colour, const auto &Rows) {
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
            QLabel *Suffix = MakeLabel(G, nullptr, QString::fromUtf8(R.Suffix),
                                       Qt::AlignRight | Qt::AlignVCenter);
            Suffix->setObjectName(QStringLiteral("sfx_") + QLatin1String(R.Radio));
            Suffix->setMinimumWidth(58);
            auto *Radio = new QRadioButton(G);
            Radio->setObjectName(QLatin1String(R.Radio));
            connect(Radio, &QRadioButton::clicked, this, &TMainForm::VChange);
            QLabel *Name = MakeLabel(G, R.Label, QString::fromUtf8(R.Caption));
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

    shtVerb = MakeSheet("shtVerb", "Verb");
    grbTense = MakeGroup(shtVerb, "grbTense", " Basic tense ", Green, TenseRows);
    grbModifier = MakeGroup(shtVerb, "grbModifier", " Modifier ", Purple, ModifierRows);
    auto *Question = new QHBoxLayout;
    Question->setSpacing(4);
    lblMi = MakeLabel(shtVerb, "lblMi", QStringLiteral("mi"), Qt::AlignRight | Qt::AlignVCenter);
    lblMi->setMinimumWidth(30);
    SetTextColour(lblMi, Maroon);
    cbaQuestion = new QCheckBox(QStringLiteral("Interrogative, question (soru)"), shtVerb);
    cbaQuestion->setObjectName(QStringLiteral("cbaQuestion"));
    cbaQuestion->setMinimumHeight(20);
    SetTextColour(cbaQuestion, Maroon);
    connect(cbaQuestion, &QCheckBox::clicked, this, &TMainForm::VChange);
    Question->addWidget(lblMi);
    Question->addWidget(cbaQuestion, 1);
    static_cast<QVBoxLayout *>(shtVerb->layout())->addLayout(Question);

    shtParticiple = MakeSheet("shtParticiple", "Participle");
    grbParticiple =
        MakeGroup(shtParticiple, "grbParticiple", " Participle ", Green, ParticipleRows);
    shtVerbalNoun = MakeSheet("shtVerbalNoun", "Verbal Noun");
    grbVerbalNoun =
        MakeGroup(shtVerbalNoun, "grbVerbalNoun", " Verbal Noun ", Green, VerbalNounRows);
    shtGerund = MakeSheet("shtGerund", "Gerund");
    grbGerund = MakeGroup(shtGerund, "grbGerund", " Gerundivum ", Green, GerundRows);
    for (QWidget *Sheet : {shtVerb, shtParticiple, shtVerbalNoun, shtGerund})
        static_cast<QVBoxLayout *>(Sheet->layout())->addStretch();

    for (const char *Name :
         {"rbaPresent", "rba_Simple", "rbaPresentParticiple", "rbaMeVerbalNoun", "rbaErek"})
        Radio(Name)->setChecked(true);
    PageControl->setCurrentWidget(shtVerb);
    connect(PageControl, &QTabWidget::currentChanged, this, &TMainForm::VChange);
}

void TMainForm::CreateRightPanel(QWidget *Parent) {
    auto *Column = new QVBoxLayout(Parent);
    Column->setContentsMargins(8, 8, 8, 0);
    Column->setSpacing(0);
    MemoPanel = new QFrame(Parent);
    MemoPanel->setObjectName(QStringLiteral("MemoPanel"));
    MemoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Column->addWidget(MemoPanel, 1);
    auto *Memo = new QVBoxLayout(MemoPanel);
    Memo->setContentsMargins(8, 8, 4, 8);
    Memo->setSpacing(8);

    auto *Header = new QHBoxLayout;
    Header->setSpacing(3);
    TenseLabel = MakeLabel(MemoPanel, "TenseLabel", QString());
    TenseBtn = new QToolButton(MemoPanel);
    TenseBtn->setObjectName(QStringLiteral("TenseBtn"));
    TenseBtn->setText(QStringLiteral("?"));
    TenseBtn->setToolTip(QStringLiteral("Explain"));
    TenseBtn->setToolTipDuration(50000);
    TenseBtn->setCheckable(true);
    TenseBtn->setFocusPolicy(Qt::StrongFocus);
    TenseBtn->setMinimumSize(23, 22);
    connect(TenseBtn, &QToolButton::clicked, this, &TMainForm::TenseBtnClick);
    Header->addWidget(TenseLabel);
    Header->addWidget(TenseBtn);
    Header->addStretch();
    Memo->addLayout(Header);

    re = new TRichView(MemoPanel);
    re->setObjectName(QStringLiteral("re"));
    re->setMinimumHeight(60);
    // The palette's contrast is measured against this background, whatever the desktop theme.
    QPalette P = re->palette();
    const Util::TRgb Background = Util::ViewBackground;
    P.setColor(QPalette::Base, QColor(Background.Red, Background.Green, Background.Blue));
    re->setPalette(P);
    Memo->addWidget(re, 1);

    DownPanel = new QWidget(Parent);
    DownPanel->setObjectName(QStringLiteral("DownPanel"));
    Column->addWidget(DownPanel);
    auto *Down = new QVBoxLayout(DownPanel);
    Down->setContentsMargins(0, 4, 0, 12);
    Down->setSpacing(2);
    lblEnterVerb = MakeLabel(DownPanel, "lblEnterVerb", QStringLiteral("Enter verb to conjugate"));
    lblEnterVerb->setMinimumHeight(20);
    VerbEdit = new QLineEdit(DownPanel);
    VerbEdit->setObjectName(QStringLiteral("VerbEdit"));
    VerbEdit->setMinimumSize(250, 26);
    lblEnterVerb->setBuddy(VerbEdit);
    connect(VerbEdit, &QLineEdit::textChanged, this, &TMainForm::VChange);
    btnNext = new QPushButton(QStringLiteral("Next"), DownPanel);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setMinimumSize(80, 26);
    btnNext->setToolTip(QStringLiteral("F4 - Next"));
    btnNext->setToolTipDuration(50000);
    btnNext->hide();
    auto *VerbRow = new QHBoxLayout;
    VerbRow->setSpacing(8);
    VerbRow->addWidget(VerbEdit, 1);
    VerbRow->addWidget(btnNext);
    Down->addWidget(lblEnterVerb);
    Down->addLayout(VerbRow);
    Down->addSpacing(10);
    Down->addWidget(new TLetterButtons(VerbEdit, DownPanel));
}

void TMainForm::CreateMenus() {
    QMenuBar *Bar = menuBar();
    Bar->setObjectName(QStringLiteral("MainMenu1"));
    auto AddMenu = [](QMenuBar *B, const char *Name, const char *Caption) {
        QMenu *M = B->addMenu(QString::fromUtf8(Caption));
        M->setObjectName(QLatin1String(Name));
        M->menuAction()->setObjectName(QLatin1String(Name));
        return M;
    };
    auto AddItem = [](QMenu *M, const char *Name, const char *Caption, QKeySequence Key = {}) {
        QAction *A = M->addAction(QString::fromUtf8(Caption));
        A->setObjectName(QLatin1String(Name));
        A->setShortcut(Key);
        return A;
    };
    InterfaceLanguage1 = AddMenu(Bar, "InterfaceLanguage1", "Interface Language");
    DisplayMode1 = AddMenu(Bar, "DisplayMode1", "Display Mode");
    EquivalentExample1 = AddItem(DisplayMode1, "EquivalentExample1", "English example");
    Colourcode1 = AddItem(DisplayMode1, "Colourcode1", "Colour code");
    Dash1 = AddItem(DisplayMode1, "Dash1", "Dash");
    ExtendedMode1 = AddItem(DisplayMode1, "ExtendedMode1", "Extended Mode");
    TenseExplanation1 = AddItem(DisplayMode1, "TenseExplanation1", "Tense explanations");
    for (QAction *A : {EquivalentExample1, Colourcode1, Dash1, ExtendedMode1, TenseExplanation1})
        A->setCheckable(true);
    EquivalentExample1->setChecked(true);
    Colourcode1->setChecked(true);
    DisplayMode1->addSeparator();
    Font1 = DisplayMode1->addMenu(QStringLiteral("Font"));
    Font1->setObjectName(QStringLiteral("Font1"));
    connect(EquivalentExample1, &QAction::triggered, this, &TMainForm::EquivalentExample1Click);
    connect(Colourcode1, &QAction::triggered, this, &TMainForm::Colourcode1Click);
    connect(Dash1, &QAction::triggered, this, &TMainForm::Dash1Click);
    connect(ExtendedMode1, &QAction::triggered, this, &TMainForm::ExtendedMode1Click);
    connect(TenseExplanation1, &QAction::triggered, this, &TMainForm::TenseExplanation1Click);

    Tools1 = AddMenu(Bar, "Tools1", "Tools");
    ReverseLookup1 = AddItem(Tools1, "ReverseLookup1", "Reverse Lookup", Qt::Key_F3);
    Next1 = AddItem(Tools1, "Next1", "Next", Qt::Key_F4);
    VerbList1 = AddItem(Tools1, "VerbList1", "Verb List", Qt::Key_F5);
    VerbConjugate1 = AddItem(Tools1, "VerbConjugate1", "Verb Conjugate", Qt::Key_F6);
    for (QAction *A : {Next1, VerbList1, VerbConjugate1})
        A->setVisible(false);

    Help1 = AddMenu(Bar, "Help1", "Help");
    Info1 = AddItem(Help1, "Info1", "Turkish verb conjugations", Qt::Key_F1);
    About1 = AddItem(Help1, "About1", "About");
    connect(Info1, &QAction::triggered, this, &TMainForm::Info1Click);
    connect(About1, &QAction::triggered, this, &TMainForm::About1Click);
}

void TMainForm::FitCaptions() {
    if (Quit1)
        Quit1->setText(QuitCaption(FInterface.Current().Code));
    // Menu bar titles first: the window's access keys must not take their letters.
    QString Used;
    auto Mark = [&Used](const QString &Caption) {
        return WithAccessKey(WithoutAccessKey(Caption), Used);
    };
    const QList<QAction *> Titles = menuBar()->actions();
    for (QAction *Title : Titles)
        Title->setText(Mark(Title->text()));
    for (QAction *Title : Titles)
        if (Title->menu())
            MarkMenuItems(Title->menu());
    // Controls always shown, then the rows of each sheet, which are only shown one at a time.
    QTabBar *Tabs = PageControl->tabBar();
    for (QAbstractButton *B : std::initializer_list<QAbstractButton *>{
             cbaPassive, cbaAbilitative, cbaNegative, cbaQuestion, btnNext})
        B->setText(Mark(B->text()));
    lblEnterVerb->setText(Mark(lblEnterVerb->text()));
    for (int i = 0; i < Tabs->count(); ++i)
        Tabs->setTabText(i, Mark(Tabs->tabText(i)));
    for (QWidget *Sheet : {shtVerb, shtParticiple, shtVerbalNoun, shtGerund}) {
        QString SheetUsed = Used;
        for (QLabel *Name : Sheet->findChildren<QLabel *>())
            if (Name->buddy())
                Name->setText(WithAccessKey(WithoutAccessKey(Name->text()), SheetUsed));
    }
    // Four tabs side by side in every language; the scroll buttons are only the last resort.
    PageControl->setMinimumWidth(Tabs->sizeHint().width() + 4);
    SettleLayout();
}

QRadioButton *TMainForm::Radio(const char *Name) const {
    return findChild<QRadioButton *>(QLatin1String(Name));
}

bool TMainForm::eventFilter(QObject *Watched, QEvent *Event) {
    if (Event->type() == QEvent::MouseButtonRelease) {
        auto *Radio = qobject_cast<QRadioButton *>(Watched->property("radio").value<QObject *>());
        if (Radio && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            if (!Radio->isChecked())
                Radio->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TMainForm::showEvent(QShowEvent *Event) {
    QMainWindow::showEvent(Event);
    VerbEdit->setFocus();
}

void TMainForm::changeEvent(QEvent *Event) {
    // FormActivate: each time the window becomes active, also after a dialog closes.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow() &&
        !(FInfoForm && FInfoForm->InfoPanel->isVisible()))
        VerbEdit->setFocus();
    QMainWindow::changeEvent(Event);
}

void TMainForm::Info1Click() {
    if (!FInfoForm)
        return;
    FInfoForm->LoadHelp(FInterface.Index(), FFonts.Name(), FInterface.Texts(),
                        FInterface.HelpPath());
    DisplayMode1->setEnabled(false);
    Tools1->setEnabled(false);
    DisplayMode1->menuAction()->setEnabled(false);
    Tools1->menuAction()->setEnabled(false);
    LeftPanel->hide();
    RightPanel->hide();
    FInfoForm->InfoPanel->show();
    centralWidget()->layout()->activate();
    FInfoForm->re1->setFocus();
}

void TMainForm::InfoOkClick() {
    if (!FInfoForm)
        return;
    FInfoForm->InfoPanel->hide();
    DisplayMode1->menuAction()->setEnabled(true);
    Tools1->menuAction()->setEnabled(true);
    DisplayMode1->setEnabled(true);
    Tools1->setEnabled(true);
    LeftPanel->show();
    RightPanel->show();
    VerbEdit->setFocus();
}

void TMainForm::About1Click() {
    if (!FAboutForm)
        return;
    FAboutForm->TranslateCaptions(FInterface.Texts());
    FAboutForm->setWindowTitle(windowTitle());
    FAboutForm->exec();
}
