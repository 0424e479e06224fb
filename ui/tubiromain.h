#pragma once
// The main window, a view: the option panel on the left gives the request; on the right the
// tense label, the view `re`, the verb box and the letter buttons. Every change of the verb
// or an option fires VChange; ShowConjugation reads the controls, asks the presentation
// layer for the table (present/table.h) and shows its markup. The languages, the font, the
// menus and the settings are objects of their own; the window connects them to its controls.

#include "engine/request.h"
#include "fonts.h"
#include "languagechoice.h"
#include "mainmenu.h"
#include "present/analysis.h"
#include "present/verbcheck.h"
#include "windowsettings.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QCompleter;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QUrl;
namespace Present {
struct TTable;
}
class TAboutForm;
class TDrillForm;
class TInfoForm;
class TInputForm;
class TOptionPanel;
class TProgressForm;
class TRichView;
class TVerbSheetForm;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // FormCreate. Arguments are the command-line arguments after the program name.
    explicit TMainForm(const QStringList &Arguments, const QString &SettingsPath = {},
                       QWidget *Parent = nullptr);
    // Closing the window moves the focus out of the verb box, whose signals must then no
    // longer reach the fields destroyed before the widget.
    ~TMainForm() override;
    // Writes the settings file; the main block calls it when the message loop has ended (not
    // the destructor: a window destroyed by exit handlers would reach for QSettings when Qt
    // is half gone).
    // Returns the empty text, or a message naming the file and the reason it failed.
    QString SaveSettings();

    // The auxiliary windows live from start to end; the main block creates them after the
    // main window and hands them over here.
    void SetForms(TInfoForm *Info, TAboutForm *About, TInputForm *Input);

    // The table's request as the option controls give it.
    TConjugationRequest ReadRequest() const;
    // The markup the view shows: UTF-8 with the Markup:: codes.
    const std::string &LastMarkup() const { return FLastMarkup; }
    const QStringList &Texts() const { return FInterface.Texts(); }
    std::uint8_t LanguageIndex() const { return FInterface.Index(); }
    const std::vector<TInterfaceLanguage> &Languages() const { return FInterface.List(); }
    const QString &FontName() const { return FFonts.Name(); }
    // The readings of the last lookup, empty once the verb or an option changed.
    const std::vector<Present::TReading> &Readings() const { return FReadings; }
    // A verb the view offers as a link: after a lookup that found no Turkish form but verbs
    // that translate the typed text, or for text in the verb box that is no verb. With
    // readings, a click shows them as the lookup's hits; without, the verb's table.
    struct TVerbChoice {
        std::string Stem; // code page 1254, "_" between words
        std::vector<Present::TReading> Readings;
    };
    // The links of the view, in the order shown; empty while it shows a table.
    const std::vector<TVerbChoice> &VerbChoices() const { return FVerbChoices; }
    // The verbs that last gave a table, newest first, as the verb box shows them.
    const QStringList &RecentVerbs() const { return FRecentVerbs; }

    // Part of the window that other windows and the reverse lookup use.
    void ShowConjugation();
    // Shows Markup in the view; with the Table it was built from, a speaker after each form.
    void ShowMarkup(const std::string &Markup, const Present::TTable *Table = nullptr);
    void SetExtendedLayout(bool On);
    void SelectLanguage(std::uint8_t Index);
    void ApplyLanguage();
    // Shows the tense label of Gloss; returns the explanation to show above the table (UTF-8),
    // empty while its button is up.
    std::string ShowTenseLabel(const QString &Gloss);

public slots:
    void VChange();
    void TenseBtnClick();
    void EquivalentExample1Click();
    void Colourcode1Click();
    void Dash1Click();
    void ExtendedMode1Click();
    void TenseExplanation1Click();
    void Info1Click();
    void About1Click();
    void InfoOkClick();
    void LanguageClick();
    void FontClick();
    void ReverseLookup1Click();
    void Sheet1Click();
    void Practice1Click();
    void Progress1Click();
    void btnNextClick();
    void VerbList1Click();
    void VerbConjugate1Click();
    void RecentVerbClick();
    void ClearRecent1Click();

protected:
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void CreateControls();
    void CreateRightPanel(QWidget *Parent);
    void CreateMenus();
    void ConnectTools();
    void ShowHit();
    // The readings found nothing: offers the verbs whose translation is Typed (UTF-8), or
    // says that nothing was found.
    void ShowVerbChoices(const std::string &Typed);
    // Instead of a table: the text of the verb box is no verb; what the learner may have
    // meant, as links. Typed is the box's text.
    void ShowNotAVerb(const Present::TVerbCheck &Check, const QString &Typed);
    // Shows Markup (UTF-8) with a link to each of FVerbChoices: the n-th link is the text
    // LinkTexts[n] at the start of a line, the lines in the order of the choices.
    void ShowWithLinks(const std::string &Markup, const QStringList &LinkTexts);
    void VerbChoiceClick(const QUrl &Link);
    // The verb box's completion over the dictionary's verbs with their translations, and the
    // verbs the check compares with; for the current language.
    void BuildVerbCompletion();
    // Puts the verb of the table shown, if any, first in the recent verbs.
    void RememberVerb();
    void BuildRecentMenu();
    // The banner's line under the infinitive: how the reading matched the typed form.
    std::string ReadingNote(const Present::TReading &Reading) const;
    void BuildFontMenu();
    void BuildLanguageMenu();
    void ExportTranslations();
    // Reads the settings and sets the display modes and the font; the rest is applied once
    // the language and the layout are in place.
    TWindowSettings LoadSettings();
    // Access keys on menus and controls, and room for the tabs; after every caption change.
    void FitCaptions();
    // Brings the window's size limits up to date after controls changed.
    void SettleLayout();
    void ApplyFont();
    bool TryApplyLanguage(std::uint8_t Index);

    // Controls (objectName = the control's name).
    TOptionPanel *OptionPanel = nullptr;
    QWidget *RightPanel = nullptr;
    QFrame *MemoPanel = nullptr;
    QLabel *TenseLabel = nullptr;
    QToolButton *TenseBtn = nullptr;
    TRichView *re = nullptr;
    QWidget *DownPanel = nullptr;
    QLabel *lblEnterVerb = nullptr;
    QLineEdit *VerbEdit = nullptr;
    QLabel *lblHitCount = nullptr;
    QPushButton *btnNext = nullptr;

    TMainMenu Menu;
    std::array<QAction *, 3> FFontItems{};

    TInfoForm *FInfoForm = nullptr;
    TAboutForm *FAboutForm = nullptr;
    TInputForm *FInputForm = nullptr;
    TVerbSheetForm *FSheetForm = nullptr;          // made when first asked for
    TDrillForm *FDrillForm = nullptr;              // likewise
    TProgressForm *FProgressForm = nullptr;        // likewise
    int FDailyGoal = TWindowSettings::DefaultGoal; // answers a day, from the settings
    // The drills' verbs from the settings, until the practice window keeps them.
    TDrillVerbs FDrillVerbs = TDrillVerbs::Useful;
    QString FDrillList;

    QStringList FArguments;
    QString FSettingsPath;
    QString FBaseCaption;

    // The table (conjugation and tense label).
    bool FBusy = false;
    std::string FLastGloss;
    std::vector<Present::TReading> FReadings;
    int FHitIndex = -1;
    std::vector<TVerbChoice> FVerbChoices;
    Present::TVerbList FVerbs;
    QCompleter *FCompleter = nullptr;
    // The verb of the table shown as the verb box writes it ("yardım etmek"); empty while
    // the view shows no table.
    QString FShownVerb;
    QStringList FRecentVerbs;
    std::string FLookupInput;
    std::string FLastMarkup;

    // Interface languages and their data, and the menu items that choose them.
    TInterfaceLanguages FInterface;
    std::vector<QAction *> FLanguageItems;

    // The font.
    TFontChoice FFonts;

    // Whether the rows of the rarer forms show.
    bool FExtendedLayout = true;
};
