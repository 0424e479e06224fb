/*
 * Builds the main window. The option panel sits on the left; on the right are the tense header,
 * the rich view and the verb entry with its hit count, Next button and letter buttons. The
 * constructor makes the controls and menus first, then uses the saved settings to fill the recent
 * verbs, pick the language and layout and place the window, and only then sets the saved verb.
 * Whether the help panel is shown is driven by Info1Click and InfoOkClick. While it is shown it
 * replaces both panels in the same central layout, and the display and tools menus are disabled.
 */
#include "tubiromain.h"

#include "about.h"
#include "accesskeys.h"
#include "addedtexts.h"
#include "info.h"
#include "input.h"
#include "letterbuttons.h"
#include "messages.h"
#include "optionpanel.h"
#include "richview.h"
#include "settingsfile.h"
#include "util/palette.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *MakeLabel(QWidget *Parent, const char *Name, const QString &Caption,
                  Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto *L = new QLabel(Caption, Parent);
    if (Name)
        L->setObjectName(QLatin1String(Name));
    L->setAlignment(Align);
    return L;
}

} // namespace

TMainForm::TMainForm(const QStringList &Arguments, const QString &SettingsPath, QWidget *Parent)
    : QMainWindow(Parent), FArguments(Arguments), FSettingsPath(SettingsPath) {
    setObjectName(QStringLiteral("MainForm"));
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(13);
    F.setBold(true);
    setFont(F);
    // Everything after this point relies on the controls and the Menu actions that CreateControls
    // makes.
    CreateControls();

    FBaseCaption = QStringLiteral("Tubiro ") + QString::fromLatin1(VersionText());
    setWindowTitle(FBaseCaption);
    BuildFontMenu();
    BuildLanguageMenu();
    Menu.InterfaceLanguage1->addSeparator();
    Menu.Quit1 = Menu.InterfaceLanguage1->addAction(QStringLiteral("Quit"));
    Menu.Quit1->setObjectName(QStringLiteral("Quit1"));
    Menu.Quit1->setShortcut(Qt::CTRL | Qt::Key_Q);
    connect(Menu.Quit1, &QAction::triggered, this, &QWidget::close);
    // Checked before LoadSettings, so the start hint depends on whether a settings file existed at
    // start.
    const bool FirstStart =
        !QFileInfo::exists(FSettingsPath.isEmpty() ? TSettingsFile::DefaultPath() : FSettingsPath);
    const TWindowSettings Saved = LoadSettings();
    FRecentVerbs = Saved.RecentVerbs;
    BuildRecentMenu();
    // An index beyond the list of languages falls back to the first language. If the chosen
    // language cannot be applied, the first is tried, but not a second time when it was the one
    // that just failed.
    if (const std::uint8_t Language =
            Saved.LanguageIndex() < FInterface.List().size() ? Saved.LanguageIndex() : 0;
        !TryApplyLanguage(Language) && Language != 0)
        TryApplyLanguage(0);
    // The saved size is the window's size in the saved layout: the rows only show or hide.
    FExtendedLayout = Menu.ExtendedMode1->isChecked();
    OptionPanel->ShowRareRows(FExtendedLayout);
    SettleLayout();
    // The saved geometry is fitted to the screen with minimumSizeHint as the smallest size.
    // SettleLayout has just made that hint match the rows now shown.
    setGeometry(PlaceOnScreen(Saved.Geometry, minimumSizeHint()));
    ExportTranslations();
    FHitIndex = -1;
    ShowTenseLabel(QString());
    // A saved verb fills the edit, and its textChanged conjugates it at once. The start hint shows
    // only on a first start with no saved verb.
    if (!Saved.Verb.isEmpty())
        VerbEdit->setText(Saved.Verb);
    else if (FirstStart)
        re->setPlainText(StartHint(FInterface.Current().Code));
}

TMainForm::~TMainForm() {
    // Cuts these connections first, so that signals such as editingFinished, which a line edit can
    // send as it loses focus while the window is torn down, no longer reach this form's slots.
    VerbEdit->disconnect(this);
    if (FCompleter)
        FCompleter->disconnect(this);
}

void TMainForm::SetForms(TInfoForm *Info, TAboutForm *About, TInputForm *Input) {
    FInfoForm = Info;
    FAboutForm = About;
    FInputForm = Input;
    if (FInfoForm) {
        connect(FInfoForm, &TInfoForm::HelpHidden, this, &TMainForm::InfoOkClick);
        // The help panel takes the place of both panels while it is shown.
        FInfoForm->InfoPanel->hide();
        // The layout makes the panel a child of the central widget; the panel stays hidden until
        // Info1Click.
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

    OptionPanel = new TOptionPanel(Central);
    connect(OptionPanel, &TOptionPanel::Changed, this, &TMainForm::VChange);
    Row->addWidget(OptionPanel);

    RightPanel = new QWidget(Central);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    CreateRightPanel(RightPanel);
    // Stretch 1: only the right panel grows with the window, while the option panel keeps its size
    // hint.
    Row->addWidget(RightPanel, 1);

    CreateMenus();
    ConnectTools();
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
    // Checkable: each click toggles the checked state before TenseBtnClick runs.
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
    // A verb is recent once the learner is done with it, not while typing on (gel, gelişmek).
    connect(VerbEdit, &QLineEdit::editingFinished, this, &TMainForm::RememberVerb);
    btnNext = new QPushButton(QStringLiteral("Next"), DownPanel);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setMinimumSize(80, 26);
    btnNext->setToolTip(QStringLiteral("F4 - Next"));
    btnNext->setToolTipDuration(50000);
    btnNext->hide();
    // "hit 2 of 4" beside Next, shown with it.
    lblHitCount = MakeLabel(DownPanel, "lblHitCount", QString());
    lblHitCount->hide();
    auto *VerbRow = new QHBoxLayout;
    VerbRow->setSpacing(8);
    VerbRow->addWidget(VerbEdit, 1);
    VerbRow->addWidget(lblHitCount);
    VerbRow->addWidget(btnNext);
    Down->addWidget(lblEnterVerb);
    Down->addLayout(VerbRow);
    Down->addSpacing(10);
    Down->addWidget(new TLetterButtons(VerbEdit, DownPanel));
}

void TMainForm::CreateMenus() {
    Menu = TMainMenu::Create(menuBar());
    connect(Menu.EquivalentExample1, &QAction::triggered, this,
            &TMainForm::EquivalentExample1Click);
    connect(Menu.Colourcode1, &QAction::triggered, this, &TMainForm::Colourcode1Click);
    connect(Menu.Dash1, &QAction::triggered, this, &TMainForm::Dash1Click);
    connect(Menu.ExtendedMode1, &QAction::triggered, this, &TMainForm::ExtendedMode1Click);
    connect(Menu.TenseExplanation1, &QAction::triggered, this, &TMainForm::TenseExplanation1Click);
    connect(Menu.Info1, &QAction::triggered, this, &TMainForm::Info1Click);
    connect(Menu.About1, &QAction::triggered, this, &TMainForm::About1Click);
    connect(Menu.Sheet1, &QAction::triggered, this, &TMainForm::Sheet1Click);
    connect(Menu.Practice1, &QAction::triggered, this, &TMainForm::Practice1Click);
    connect(Menu.Progress1, &QAction::triggered, this, &TMainForm::Progress1Click);
    connect(Menu.ClearRecent1, &QAction::triggered, this, &TMainForm::ClearRecent1Click);
}

void TMainForm::FitCaptions() {
    if (Menu.Quit1)
        Menu.Quit1->setText(QuitCaption(FInterface.Current().Code));
    // Menu bar titles first: the window's access keys must not take their letters.
    QString Used;
    // Mark strips any old access key and has WithAccessKey pick a new one against the letters
    // gathered in Used, so each caption is marked against those before it.
    auto Mark = [&Used](const QString &Caption) {
        return WithAccessKey(WithoutAccessKey(Caption), Used);
    };
    TMainMenu::MarkCaptions(menuBar(), Used);
    // Controls always shown, then the rows of each sheet, which are only shown one at a time.
    OptionPanel->MarkCaptions(Used);
    btnNext->setText(Mark(btnNext->text()));
    lblEnterVerb->setText(Mark(lblEnterVerb->text()));
    OptionPanel->MarkSheetCaptions(Used);
    // New captions and access keys can change widths, so the layout is settled again.
    SettleLayout();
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
    // Both the menus and their actions in the menu bar are disabled, so they can neither open nor
    // run an item while the help is shown. InfoOkClick enables both again.
    Menu.DisplayMode1->setEnabled(false);
    Menu.Tools1->setEnabled(false);
    Menu.DisplayMode1->menuAction()->setEnabled(false);
    Menu.Tools1->menuAction()->setEnabled(false);
    OptionPanel->hide();
    RightPanel->hide();
    FInfoForm->InfoPanel->show();
    // Activating the layout at once gives the help panel its room before re1 takes focus.
    centralWidget()->layout()->activate();
    FInfoForm->re1->setFocus();
}

void TMainForm::InfoOkClick() {
    if (!FInfoForm)
        return;
    FInfoForm->InfoPanel->hide();
    Menu.DisplayMode1->menuAction()->setEnabled(true);
    Menu.Tools1->menuAction()->setEnabled(true);
    Menu.DisplayMode1->setEnabled(true);
    Menu.Tools1->setEnabled(true);
    OptionPanel->show();
    RightPanel->show();
    VerbEdit->setFocus();
}

void TMainForm::About1Click() {
    if (!FAboutForm)
        return;
    // Translated on each opening, since the interface language may have changed since SetForms.
    // exec then shows the box modally with the main window's caption.
    FAboutForm->TranslateCaptions(FInterface.Texts());
    FAboutForm->setWindowTitle(windowTitle());
    FAboutForm->exec();
}
