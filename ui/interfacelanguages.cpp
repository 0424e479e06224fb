#include "tubiromain.h"

#include "about.h"
#include "info.h"
#include "input.h"
#include "markuptext.h"
#include "messages.h"
#include "optionpanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <exception>

namespace {

// Window texts applied by ApplyLanguage, in this order. Controls not listed keep their
// captions (suffix labels, "mi", Font, Interface Language, the development tools).
constexpr const char *CaptionKeys[] = {"cbaPassive",
                                       "cbaAbilitative",
                                       "cbaNegative",
                                       "shtVerb",
                                       "grbTense",
                                       "lblInfinitive",
                                       "lblPast",
                                       "lblPastIndefinite",
                                       "lblAorist",
                                       "lblPresent",
                                       "lblFuture",
                                       "lblConditional",
                                       "lblOptative",
                                       "lblNecessitative",
                                       "lblImperative",
                                       "lblSene",
                                       "lblMekte",
                                       "grbModifier",
                                       "lbl_Simple",
                                       "lbl_Told",
                                       "lbl_Rumour",
                                       "lbl_Condition",
                                       "lbl_ToldCondition",
                                       "lbl_RumourCondition",
                                       "cbaQuestion",
                                       "shtParticiple",
                                       "lblMisPastParticiple",
                                       "lblAoristParticiple",
                                       "lblPresentParticiple",
                                       "lblFutureParticiple",
                                       "lblDikPersonalParticiple",
                                       "lblFuturePersonalParticiple",
                                       "shtVerbalNoun",
                                       "grbVerbalNoun",
                                       "lblMeVerbalNoun",
                                       "shtGerund",
                                       "grbGerund",
                                       "lblErekGerund",
                                       "lblipGerund",
                                       "lblinceGerund",
                                       "lblMedenGerund",
                                       "lblMezdenGerund",
                                       "lblDikceGerund",
                                       "lblMektenseGerund",
                                       "lblMeksizinGerund",
                                       "lblKenGerund",
                                       "lblMekleGerund",
                                       "lblEsiyeGerund",
                                       "DisplayMode1",
                                       "EquivalentExample1",
                                       "ExtendedMode1",
                                       "Colourcode1",
                                       "Dash1",
                                       "TenseExplanation1",
                                       "Tools1",
                                       "ReverseLookup1",
                                       "Next1",
                                       "Help1",
                                       "Info1",
                                       "About1",
                                       "lblEnterVerb",
                                       "btnNext"};

} // namespace

void TMainForm::BuildLanguageMenu() {
    if (FInterface.HasDevelopmentLanguage()) {
        FBaseCaption += QStringLiteral(" (Development version)");
        setWindowTitle(FBaseCaption);
    }
    auto *Group = new QActionGroup(this);
    Group->setExclusive(true);
    const std::vector<TInterfaceLanguage> &List = FInterface.List();
    for (std::size_t i = 0; i < List.size(); ++i) {
        QAction *Item = InterfaceLanguage1->addAction(List[i].Flag, List[i].DisplayName);
        Item->setObjectName(QStringLiteral("Language") + QString::number(i));
        Item->setCheckable(true);
        Item->setData(static_cast<int>(i));
        Group->addAction(Item);
        connect(Item, &QAction::triggered, this, &TMainForm::LanguageClick);
        FLanguageItems.push_back(Item);
    }
}

void TMainForm::SetCaption(const QString &Name, const QString &Caption) {
    if (auto *Menu = findChild<QMenu *>(Name)) {
        Menu->setTitle(Caption);
        return;
    }
    if (auto *Action = findChild<QAction *>(Name)) {
        Action->setText(Caption);
        return;
    }
    QWidget *W = findChild<QWidget *>(Name);
    if (!W)
        return;
    if (const int Tab = OptionPanel->Tabs()->indexOf(W); Tab >= 0)
        OptionPanel->Tabs()->setTabText(Tab, Caption);
    else if (auto *G = qobject_cast<QGroupBox *>(W))
        G->setTitle(Caption);
    else if (auto *B = qobject_cast<QAbstractButton *>(W))
        B->setText(Caption);
    else if (auto *L = qobject_cast<QLabel *>(W))
        L->setText(Caption);
}

void TMainForm::ApplyLanguage() {
    FLanguageItems[FInterface.Index()]->setChecked(true);
    if (FInfoForm)
        FInfoForm->LoadHelp(FInterface.Index(), FFonts.Name(), FInterface.Texts(),
                            FInterface.HelpPath());
    if (FAboutForm)
        FAboutForm->TranslateCaptions(FInterface.Texts());
    if (FInputForm)
        FInputForm->TranslateCaptions(FInterface.Texts());

    for (const char *Key : CaptionKeys) {
        const QString Name = QLatin1String(Key);
        QString Value = TextValue(FInterface.Texts(), Name);
        if (Name == u"grbTense" || Name == u"grbModifier")
            Value = u' ' + Value + u' ';
        else if (Name == u"Info1" || Name == u"About1")
            Value += QStringLiteral(" ...");
        SetCaption(Name, Value);
    }
    FitCaptions();
}

bool TMainForm::TryApplyLanguage(std::uint8_t Index) {
    QString Problem;
    try {
        Problem = FInterface.Select(Index, TenseExplanation1->isChecked());
    } catch (const std::exception &E) {
        FLanguageItems[FInterface.Index()]->setChecked(true);
        ShowErrorMessage(this, QString::fromStdString(E.what()));
        return false;
    }
    if (!Problem.isEmpty())
        ShowErrorMessage(this, Problem);
    ApplyLanguage();
    return true;
}

void TMainForm::SelectLanguage(std::uint8_t Index) {
    if (Index >= FInterface.List().size() || !TryApplyLanguage(Index))
        return;
    ShowConjugation();
    const bool DevelopmentTools = FInterface.Current().FromFiles;
    VerbList1->setVisible(DevelopmentTools);
    VerbConjugate1->setVisible(DevelopmentTools);
}

void TMainForm::LanguageClick() {
    auto *Item = qobject_cast<QAction *>(sender());
    if (!Item)
        return;
    const int i = Item->data().toInt();
    if (i < 0 || i >= static_cast<int>(FInterface.List().size()))
        return;
    const auto Index = static_cast<std::uint8_t>(i);
    const TInterfaceLanguage &L = FInterface.List()[Index];
    if (!L.FromFiles || !L.FlagFile.isEmpty()) {
        SelectLanguage(Index);
        return;
    }
    // Until a flag is chosen the item must not look selected.
    FLanguageItems[FInterface.Index()]->setChecked(true);
    const QString f =
        ChooseOpenFile(this, QStringLiteral("Select Language Flag"),
                       QStringLiteral("Flag bitmap (*_flag.bmp);;Explaination file (*_expl.txt)"));
    if (f.isEmpty())
        return;
    const QString t = f.right(9).toLower();
    if (t == u"_expl.txt") {
        if (const QString Problem = FInterface.LoadExplanationFile(f); !Problem.isEmpty()) {
            ShowErrorMessage(this, Problem);
            return;
        }
        ShowConjugation();
    } else if (t == u"_flag.bmp") {
        Item->setText(FInterface.ChooseFlag(Index, f));
        Item->setIcon(L.Flag);
        SelectLanguage(Index);
    } else {
        ShowErrorMessage(this, QStringLiteral("Can't load ") + f +
                                   QStringLiteral(" - unsupported file type"));
    }
}

void TMainForm::ExportTranslations() {
    if (!FArguments.contains(QStringLiteral("-export"), Qt::CaseInsensitive))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString Problem = FInterface.ExportTranslations(QDir::current());
    QGuiApplication::restoreOverrideCursor();
    if (!Problem.isEmpty())
        ShowErrorMessage(this, Problem);
}
