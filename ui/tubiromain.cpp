#include "tubiromain.h"

#include "about.h"
#include "info.h"
#include "input.h"
#include "messages.h"
#include "richview.h"
#include "util/palette.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <exception>

namespace {

// One row of an option group: suffix label, narrow radio button, name label.
struct OptionRow {
    const char *Suffix;
    const char *Radio;
    const char *Label;
    const char *Caption;
    int Top;
};

// Rows are 16 pixels apart; the extra distance marks where the rarer forms begin.
constexpr OptionRow TenseRows[] = {
    {"-mek", "rbaInfinitive", "lblInfinitive", "Infinitive", 16},
    {"-di", "rbaPast", "lblPast", "Past", 32},
    {"-miş", "rbaPastIndefinite", "lblPastIndefinite", "Past indefinite", 48},
    {"-r", "rbaAorist", "lblAorist", "Aorist", 64},
    {"-iyor", "rbaPresent", "lblPresent", "Present", 80},
    {"-ecek", "rbaFuture", "lblFuture", "Future", 96},
    {"-se", "rbaConditional", "lblConditional", "Conditional", 112},
    {"-e", "rbaOptative", "lblOptative", "Optative", 128},
    {"-meli", "rbaNecessitative", "lblNecessitative", "Necessitative", 144},
    {"-", "rbaImperative", "lblImperative", "Imperative", 160},
    {"-sene", "rbaSene", "lblSene", "-sene", 184},
    {"-mekte", "rbaMekte", "lblMekte", "-mekte", 200},
};
constexpr OptionRow ModifierRows[] = {
    {"", "rba_Simple", "lbl_Simple", "Simple", 16},
    {"-di", "rba_Told", "lbl_Told", "Told", 32},
    {"-miş", "rba_Rumour", "lbl_Rumour", "Rumour", 48},
    {"-se", "rba_Conditional", "lbl_Condition", "Condition", 64},
    {"-diyse", "rba_ToldCondition", "lbl_ToldCondition", "Told condition", 88},
    {"-mişse", "rba_RumourCondition", "lbl_RumourCondition", "Rumour condition", 104},
};
constexpr OptionRow ParticipleRows[] = {
    {"-miş", "rbaMisPastParticiple", "lblMisPastParticiple", "Past participle", 16},
    {"-r", "rbaAoristParticiple", "lblAoristParticiple", "Aorist participle", 32},
    {"-en", "rbaPresentParticiple", "lblPresentParticiple", "Present participle", 48},
    {"-ecek", "rbaFutureParticiple", "lblFutureParticiple", "Future participle", 64},
    {"-dik", "rbaDikPersonalParticiple", "lblDikPersonalParticiple", "Personal participle", 88},
    {"-ecek", "rbaFuturePersonalParticiple", "lblFuturePersonalParticiple",
     "Personal future participle", 104},
};
constexpr OptionRow VerbalNounRows[] = {
    {"-me", "rbaMeVerbalNoun", "lblMeVerbalNoun", "Verbal noun", 16},
};
constexpr OptionRow GerundRows[] = {
    {"-erek", "rbaErek", "lblErekGerund", "-erek", 16},
    {"-ip", "rbaIp", "lblipGerund", "-ip", 32},
    {"-ince", "rbaInce", "lblinceGerund", "-ince", 48},
    {"-meden", "rbaMeden", "lblMedenGerund", "-meden", 64},
    {"-mezden", "rbaMezden", "lblMezdenGerund", "-mezden", 80},
    {"-dikçe", "rbaDikce", "lblDikceGerund", "-dikçe", 96},
    {"-mektense", "rbaMektense", "lblMektenseGerund", "-mektense", 128},
    {"-meksizin", "rbaMeksizin", "lblMeksizinGerund", "-meksizin", 144},
    {"-ken", "rbaKen", "lblKenGerund", "-ken", 160},
    {"-mekle", "rbaMekle", "lblMekleGerund", "-mekle", 184},
    {"-esiye", "rbaEsiye", "lblEsiyeGerund", "-esiye", 200},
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

QLabel *MakeLabel(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry,
                  Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto *L = new QLabel(Caption, Parent);
    if (Name)
        L->setObjectName(QLatin1String(Name));
    L->setGeometry(Geometry);
    L->setAlignment(Align);
    return L;
}

const char *const LetterButtonNames[6] = {"S2Btn", "C2Btn", "G2Btn", "U2Btn", "I2Btn", "O2Btn"};

} // namespace

TMainForm::TMainForm(const QStringList &Arguments, const QString &SettingsPath, QWidget *Parent)
    : QMainWindow(Parent), FArguments(Arguments), FSettingsPath(SettingsPath) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(13);
    F.setBold(true);
    setFont(F);
    CreateControls();

    SetWindowSize(640, 480);
    FBaseCaption = QStringLiteral("Tubiro ") + QString::fromLatin1(VersionText());
    setWindowTitle(FBaseCaption);
    SetTextColour(cbaAbilitative, AbilityRed);
    SetTextColour(ebilLabel, AbilityRed);
    BuildFontMenu();
    BuildLanguageMenu();
    LoadSettings();
    if (const std::uint8_t Saved = SavedLanguage(); !TryApplyLanguage(Saved) && Saved != 0)
        TryApplyLanguage(0);
    // The saved height is the window's height in the saved layout: switching from the
    // design layout (the extended one) must not take the difference off it again.
    const int SavedHeight = height();
    if (!ExtendedMode1->isChecked())
        SetExtendedLayout(false);
    else
        FMinHeight = 561; // the extended layout needs this height
    SetWindowSize(width(), SavedHeight);
    ExportTranslations();
    FHitIndex = -1;
    const char16_t Letters[6] = {u'ş', u'ç', u'ğ', u'ü', u'ı', u'ö'};
    for (int i = 0; i < 6; ++i)
        FLetterButtons[i]->setText(QString(QChar(Letters[i])));
    ShowTenseLabel(QString());
}

void TMainForm::SetForms(TInfoForm *Info, TAboutForm *About, TInputForm *Input) {
    FInfoForm = Info;
    FAboutForm = About;
    FInputForm = Input;
    if (FInfoForm)
        connect(FInfoForm, &TInfoForm::HelpHidden, this, &TMainForm::InfoOkClick);
    if (FInputForm)
        FInputForm->ConnectLetterButtons(this);
    if (FAboutForm)
        FAboutForm->TranslateCaptions(FInterface.Texts());
    if (FInputForm)
        FInputForm->TranslateCaptions(FInterface.Texts());
}

void TMainForm::CreateControls() {
    auto *Central = new QWidget(this);
    Central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(Central);
    Central->installEventFilter(this);

    LeftPanel = new QWidget(Central);
    LeftPanel->setObjectName(QStringLiteral("LeftPanel"));
    CreateLeftPanel(LeftPanel);

    RightPanel = new QWidget(Central);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    RightPanel->installEventFilter(this);
    CreateRightPanel(RightPanel);

    CreateMenus();
    ConnectTools();
}

void TMainForm::CreateLeftPanel(QWidget *Parent) {
    TopPanel = new QWidget(Parent);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setGeometry(0, 0, 281, 81);
    struct VoiceRow {
        QLabel *&Label;
        const char *LabelName;
        const char *Suffix;
        QCheckBox *&Box;
        const char *BoxName;
        const char *Caption;
        QColor Colour;
        int Top;
    };
    const VoiceRow Voices[] = {
        {Label3, "Label3", "-il/in", cbaPassive, "cbaPassive", "Passive", Olive, 6},
        {ebilLabel, "ebilLabel", "-ebil", cbaAbilitative, "cbaAbilitative", "Abilitative", QColor(),
         30},
        {Label24, "Label24", "-me", cbaNegative, "cbaNegative", "Negative", Blue, 54},
    };
    for (const VoiceRow &V : Voices) {
        V.Label = MakeLabel(TopPanel, V.LabelName, QString::fromUtf8(V.Suffix),
                            QRect(6, V.Top, 52, 20), Qt::AlignRight | Qt::AlignVCenter);
        V.Box = new QCheckBox(QString::fromUtf8(V.Caption), TopPanel);
        V.Box->setObjectName(QLatin1String(V.BoxName));
        V.Box->setGeometry(64, V.Top, 210, 20);
        if (V.Colour.isValid()) {
            SetTextColour(V.Label, V.Colour);
            SetTextColour(V.Box, V.Colour);
        }
        connect(V.Box, &QCheckBox::clicked, this, &TMainForm::VChange);
    }

    PageControlPanel = new QWidget(Parent);
    PageControlPanel->setObjectName(QStringLiteral("PageControlPanel"));
    PageControl = new QTabWidget(PageControlPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setFocusPolicy(Qt::NoFocus);
    PageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
    PageControl->setDocumentMode(false);
    PageControl->setUsesScrollButtons(false);
    // Four tabs in 281 pixels: the styles' default tab padding would push "Gerund" out.
    PageControl->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 5px; }"));

    auto MakeSheet = [this](const char *Name, const char *Caption) {
        auto *Sheet = new QWidget;
        Sheet->setObjectName(QLatin1String(Name));
        PageControl->addTab(Sheet, QString::fromUtf8(Caption));
        return Sheet;
    };
    auto MakeGroup = [this](QWidget *Sheet, const char *Name, const char *Caption,
                            const QColor &Colour, QRect Geometry, const auto &Rows) {
        auto *G = new QGroupBox(QString::fromUtf8(Caption), Sheet);
        G->setObjectName(QLatin1String(Name));
        G->setGeometry(Geometry);
        SetTextColour(G, Colour);
        for (const OptionRow &R : Rows) {
            MakeLabel(G, nullptr, QString::fromUtf8(R.Suffix), QRect(4, R.Top, 58, 16),
                      Qt::AlignRight | Qt::AlignVCenter)
                ->setObjectName(QStringLiteral("sfx_") + QLatin1String(R.Radio));
            auto *Radio = new QRadioButton(G);
            Radio->setObjectName(QLatin1String(R.Radio));
            Radio->setGeometry(66, R.Top, 18, 16);
            connect(Radio, &QRadioButton::clicked, this, &TMainForm::VChange);
            QLabel *Name = MakeLabel(G, R.Label, QString::fromUtf8(R.Caption),
                                     QRect(86, R.Top, Geometry.width() - 90, 16));
            // A click on the name selects the row, as users expect of a radio caption.
            Name->setProperty("radio", QVariant::fromValue<QObject *>(Radio));
            Name->installEventFilter(this);
        }
        return G;
    };

    shtVerb = MakeSheet("shtVerb", "Verb");
    grbTense =
        MakeGroup(shtVerb, "grbTense", " Basic tense ", Green, QRect(2, 2, 263, 225), TenseRows);
    grbModifier = MakeGroup(shtVerb, "grbModifier", " Modifier ", Purple, QRect(2, 231, 263, 125),
                            ModifierRows);
    lblMi = MakeLabel(shtVerb, "lblMi", QStringLiteral("mi"), QRect(6, 360, 30, 20),
                      Qt::AlignRight | Qt::AlignVCenter);
    SetTextColour(lblMi, Maroon);
    cbaQuestion = new QCheckBox(QStringLiteral("Interrogative, question (soru)"), shtVerb);
    cbaQuestion->setObjectName(QStringLiteral("cbaQuestion"));
    cbaQuestion->setGeometry(40, 360, 225, 20);
    SetTextColour(cbaQuestion, Maroon);
    connect(cbaQuestion, &QCheckBox::clicked, this, &TMainForm::VChange);

    shtParticiple = MakeSheet("shtParticiple", "Participle");
    grbParticiple = MakeGroup(shtParticiple, "grbParticiple", " Participle ", Green,
                              QRect(2, 2, 263, 129), ParticipleRows);
    shtVerbalNoun = MakeSheet("shtVerbalNoun", "Verbal Noun");
    grbVerbalNoun = MakeGroup(shtVerbalNoun, "grbVerbalNoun", " Verbal Noun ", Green,
                              QRect(2, 2, 263, 41), VerbalNounRows);
    shtGerund = MakeSheet("shtGerund", "Gerund");
    grbGerund =
        MakeGroup(shtGerund, "grbGerund", " Gerundivum ", Green, QRect(2, 2, 263, 225), GerundRows);

    for (const char *Name :
         {"rbaPresent", "rba_Simple", "rbaPresentParticiple", "rbaMeVerbalNoun", "rbaErek"})
        Radio(Name)->setChecked(true);
    PageControl->setCurrentWidget(shtVerb);
    connect(PageControl, &QTabWidget::currentChanged, this, &TMainForm::VChange);
}

void TMainForm::CreateRightPanel(QWidget *Parent) {
    MemoPanel = new QFrame(Parent);
    MemoPanel->setObjectName(QStringLiteral("MemoPanel"));
    MemoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MemoPanel->setGeometry(8, 8, 343, 300);

    TenseLabel = MakeLabel(MemoPanel, "TenseLabel", QString(), QRect(8, 12, 10, 20));
    TenseBtn = new QToolButton(MemoPanel);
    TenseBtn->setObjectName(QStringLiteral("TenseBtn"));
    TenseBtn->setText(QStringLiteral("?"));
    TenseBtn->setToolTip(QStringLiteral("Explain"));
    TenseBtn->setToolTipDuration(50000);
    TenseBtn->setCheckable(true);
    TenseBtn->setFocusPolicy(Qt::NoFocus);
    TenseBtn->setGeometry(24, 10, 23, 22);
    connect(TenseBtn, &QToolButton::clicked, this, &TMainForm::TenseBtnClick);

    re = new TRichView(MemoPanel);
    re->setObjectName(QStringLiteral("re"));
    re->setGeometry(8, 8, 331, 284);
    // The palette's contrast is measured against this background, whatever the desktop theme.
    QPalette P = re->palette();
    const Util::TRgb Background = Util::ViewBackground;
    P.setColor(QPalette::Base, QColor(Background.Red, Background.Green, Background.Blue));
    re->setPalette(P);

    DownPanel = new QWidget(Parent);
    DownPanel->setObjectName(QStringLiteral("DownPanel"));
    lblEnterVerb = MakeLabel(DownPanel, "lblEnterVerb", QStringLiteral("Enter verb to conjugate"),
                             QRect(8, 4, 330, 20));
    VerbEdit = new QLineEdit(DownPanel);
    VerbEdit->setObjectName(QStringLiteral("VerbEdit"));
    VerbEdit->setGeometry(8, 26, 250, 26);
    connect(VerbEdit, &QLineEdit::textChanged, this, &TMainForm::VChange);
    btnNext = new QPushButton(QStringLiteral("Next"), DownPanel);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setGeometry(266, 26, 80, 26);
    btnNext->setToolTip(QStringLiteral("F4 - Next"));
    btnNext->setToolTipDuration(50000);
    btnNext->hide();
    QFont LetterFont(QStringLiteral("Arial"));
    LetterFont.setPixelSize(21);
    LetterFont.setBold(true);
    for (int i = 0; i < 6; ++i) {
        auto *B = new QToolButton(DownPanel);
        B->setObjectName(QLatin1String(LetterButtonNames[i]));
        B->setGeometry(8 + 56 * i, 64, 49, 30);
        B->setFont(LetterFont);
        B->setFocusPolicy(Qt::NoFocus); // the letter lands in the box the user typed in
        connect(B, &QToolButton::clicked, this, &TMainForm::TCharClick);
        FLetterButtons[i] = B;
    }
    InvisibleEdit = new QLineEdit(Parent);
    InvisibleEdit->setObjectName(QStringLiteral("InvisibleEdit"));
    InvisibleEdit->hide();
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

QRadioButton *TMainForm::Radio(const char *Name) const {
    return findChild<QRadioButton *>(QLatin1String(Name));
}

void TMainForm::SetWindowSize(int Width, int Height) {
    // The user cannot resize the window; only the program does (settings, extended mode).
    setFixedSize(std::max(Width, 640), std::max(Height, FMinHeight));
}

bool TMainForm::eventFilter(QObject *Watched, QEvent *Event) {
    if (Event->type() == QEvent::Resize) {
        if (Watched == centralWidget()) {
            const QSize S = centralWidget()->size();
            LeftPanel->setGeometry(0, 0, 281, S.height());
            PageControlPanel->setGeometry(0, 81, 281, S.height() - 81);
            PageControl->setGeometry(2, 2, 277, S.height() - 81 - 4);
            RightPanel->setGeometry(281, 0, S.width() - 281, S.height());
            if (FInfoForm && FInfoForm->InfoPanel->parentWidget() == centralWidget())
                FInfoForm->InfoPanel->setGeometry(QRect(QPoint(0, 0), S));
        } else if (Watched == RightPanel) {
            RightPanelResize();
        }
    } else if (Event->type() == QEvent::MouseButtonRelease) {
        auto *Radio = qobject_cast<QRadioButton *>(Watched->property("radio").value<QObject *>());
        if (Radio && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            if (!Radio->isChecked())
                Radio->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TMainForm::RightPanelResize() {
    DownPanel->setGeometry(0, RightPanel->height() - 110, RightPanel->width(), 110);
    MemoPanel->resize(MemoPanel->width(),
                      RightPanel->height() - DownPanel->height() - MemoPanel->y());
    MemoPanel->resize(RightPanel->width() - 2 * MemoPanel->x(), MemoPanel->height());
    re->resize(MemoPanel->width() - (3 * re->x()) / 2, re->height());
    re->resize(re->width(), MemoPanel->height() - re->y() - 8);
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
    QWidget *Panel = FInfoForm->InfoPanel;
    Panel->setParent(centralWidget());
    Panel->setGeometry(centralWidget()->rect());
    Panel->show();
    Panel->raise();
    LeftPanel->hide();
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
    VerbEdit->setFocus();
}

void TMainForm::About1Click() {
    if (!FAboutForm)
        return;
    FAboutForm->TranslateCaptions(FInterface.Texts());
    FAboutForm->setWindowTitle(windowTitle());
    FAboutForm->exec();
}
