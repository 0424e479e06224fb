#include "tubiromain.h"

#include "about.h"
#include "info.h"
#include "input.h"
#include "markuptext.h"
#include "messages.h"
#include "resourcedata.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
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

// A development language's window texts: UTF-16 with its byte-order mark, UTF-8 with its
// mark, or 8-bit code page 1254 text; not scrambled.
QStringList ReadInterfaceFile(const QString &Path) {
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file " + Path.toStdString() + ": " +
                                 File.errorString().toStdString());
    const QByteArray Bytes = File.readAll();
    QString Text;
    if (Bytes.startsWith("\xFF\xFE"))
        Text = QString::fromUtf16(reinterpret_cast<const char16_t *>(Bytes.constData() + 2),
                                  (Bytes.size() - 2) / 2);
    else if (Bytes.startsWith("\xEF\xBB\xBF"))
        Text = QString::fromUtf8(Bytes.mid(3));
    else
        Text = QString::fromStdU16String(
            Util::TextToWide(std::string_view(Bytes.constData(), Bytes.size())));
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(u'\r', u'\n');
    QStringList Lines = Text.split(u'\n');
    if (!Lines.isEmpty() && Lines.back().isEmpty())
        Lines.removeLast();
    return Lines;
}

QStringList BuiltInTexts(int Resource) {
    const QByteArray Bytes = ResourceBytes(Resource);
    if (Bytes.isEmpty())
        throw std::runtime_error("Resource " + std::to_string(Resource) + " not found");
    QStringList Lines;
    for (const std::u16string &L : Util::LoadWideStrings(Bytes.toStdString()))
        Lines << QString::fromStdU16String(L);
    return Lines;
}

} // namespace

void TMainForm::BuildLanguageList() {
    auto *Group = new QActionGroup(this);
    Group->setExclusive(true);
    for (int i = 0;; ++i) {
        QString Entry = StringTableEntry(i);
        if (Entry.isEmpty())
            break;
        TInterfaceLanguage L;
        if (Entry.endsWith(u'*')) {
            Entry.chop(1);
            L.FromFiles = true;
            FHasDevelopmentLanguage = true;
            FBaseCaption += QStringLiteral(" (Development version)");
            setWindowTitle(FBaseCaption);
        }
        L.DisplayName = Entry.mid(3);
        L.Code = WideToAnsi(Entry.left(2));
        QPixmap Flag;
        Flag.loadFromData(ResourceBytes(500 + i));
        FFlags.push_back(QIcon(Flag));
        QAction *Item = InterfaceLanguage1->addAction(FFlags.back(), L.DisplayName);
        Item->setObjectName(QStringLiteral("Language") + QString::number(i));
        Item->setCheckable(true);
        Item->setData(i);
        Group->addAction(Item);
        connect(Item, &QAction::triggered, this, &TMainForm::LanguageClick);
        L.MenuItem = Item;
        FLanguages.push_back(std::move(L));
    }
    if (FLanguages.empty()) {
        // Without a string table the program still runs, in English captions.
        TInterfaceLanguage L;
        L.DisplayName = QStringLiteral("English");
        L.Code = "UK";
        FLanguages.push_back(std::move(L));
        FFlags.emplace_back();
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
    if (const int Tab = PageControl->indexOf(W); Tab >= 0)
        PageControl->setTabText(Tab, Caption);
    else if (auto *G = qobject_cast<QGroupBox *>(W))
        G->setTitle(Caption);
    else if (auto *B = qobject_cast<QAbstractButton *>(W))
        B->setText(Caption);
    else if (auto *L = qobject_cast<QLabel *>(W))
        L->setText(Caption);
}

void TMainForm::ApplyLanguage() {
    TInterfaceLanguage &L = FLanguages[FLanguageIndex];
    const Util::CodeTable Saved = L.CodeTable;
    L.CodeTable = {};
    // Everything is read before anything is replaced: a damaged file leaves the window
    // with the language it had.
    QStringList Texts;
    try {
        Texts = L.FromFiles ? ReadInterfaceFile(LanguageFilePath(L, L.InterfaceFile))
                            : BuiltInTexts(200 + FLanguageIndex);
        LoadLanguageData(FLanguageIndex);
    } catch (...) {
        L.CodeTable = Saved;
        throw;
    }

    if (L.MenuItem)
        L.MenuItem->setChecked(true);
    FTexts = Texts;
    if (FInfoForm)
        FInfoForm->LoadHelp(FLanguageIndex, FFontName, FTexts, HelpPath());
    if (FAboutForm)
        FAboutForm->TranslateCaptions(FTexts);
    if (FInputForm)
        FInputForm->TranslateCaptions(FTexts);

    for (const char *Key : CaptionKeys) {
        const QString Name = QLatin1String(Key);
        QString Value = TextValue(FTexts, Name);
        if (Name == u"grbTense" || Name == u"grbModifier")
            Value = u' ' + Value + u' ';
        else if (Name == u"Info1" || Name == u"About1")
            Value += QStringLiteral(" ...");
        SetCaption(Name, Value);
    }
    FitCaptions();
}

bool TMainForm::TryApplyLanguage(std::uint8_t Index) {
    const std::uint8_t Previous = FLanguageIndex;
    FLanguageIndex = Index;
    try {
        ApplyLanguage();
        return true;
    } catch (const std::exception &E) {
        FLanguageIndex = Previous;
        if (FLanguages[Previous].MenuItem)
            FLanguages[Previous].MenuItem->setChecked(true);
        ShowErrorMessage(this, QString::fromStdString(E.what()));
        return false;
    }
}

void TMainForm::SelectLanguage(std::uint8_t Index) {
    if (Index >= FLanguages.size())
        return;
    if (!TryApplyLanguage(Index)) {
        // A development language whose files failed may be chosen again from its flag.
        if (FLanguages[Index].FromFiles)
            FLanguages[Index].FlagFile.clear();
        return;
    }
    ShowConjugation();
    FDevelopmentTools = FHasDevelopmentLanguage && Index == 6;
    VerbList1->setVisible(FDevelopmentTools);
    VerbConjugate1->setVisible(FDevelopmentTools);
}

QString TMainForm::LanguageFilePath(const TInterfaceLanguage &L, const QString &Name) const {
    // Qt's file dialog does not change the working folder, so the files of a development
    // language are opened from the folder of the flag file the user chose.
    if (L.FlagFile.isEmpty())
        return Name;
    return QFileInfo(L.FlagFile).dir().filePath(Name);
}

void TMainForm::LanguageClick() {
    auto *Item = qobject_cast<QAction *>(sender());
    if (!Item)
        return;
    const int i = Item->data().toInt();
    if (i < 0 || i >= static_cast<int>(FLanguages.size()))
        return;
    TInterfaceLanguage &L = FLanguages[i];
    if (!L.FromFiles || !L.FlagFile.isEmpty()) {
        SelectLanguage(static_cast<std::uint8_t>(i));
        return;
    }
    // Until a flag is chosen the item must not look selected.
    if (FLanguages[FLanguageIndex].MenuItem)
        FLanguages[FLanguageIndex].MenuItem->setChecked(true);
    const QString f =
        ChooseOpenFile(this, QStringLiteral("Select Language Flag"),
                       QStringLiteral("Flag bitmap (*_flag.bmp);;Explaination file (*_expl.txt)"));
    if (f.isEmpty())
        return;
    const QString t = f.right(9).toLower();
    if (t == u"_expl.txt") {
        QFile File(f);
        if (!File.open(QIODevice::ReadOnly)) {
            ShowErrorMessage(this, QStringLiteral("Can't load ") + f + QStringLiteral(" - ") +
                                       File.errorString());
            return;
        }
        const QByteArray Bytes = File.readAll();
        try {
            FExplanations =
                Util::ReadAnsiText(Bytes.toStdString(), FLanguages[FLanguageIndex].CodeTable);
        } catch (const std::exception &E) {
            ShowErrorMessage(this, QStringLiteral("Can't load ") + f + QStringLiteral(" - ") +
                                       QString::fromStdString(E.what()));
            return;
        }
        ShowConjugation();
    } else if (t == u"_flag.bmp") {
        QPixmap Flag;
        if (Flag.load(f)) {
            FFlags[i] = QIcon(Flag);
            Item->setIcon(FFlags[i]);
        }
        L.FlagFile = f;
        const QString Code = QFileInfo(f).fileName().mid(1, 2);
        FExternalCode = WideToAnsi(Code);
        Item->setText(Code);
        L.InfoFile = u'_' + Code + QStringLiteral("_Info.rtf");
        L.InterfaceFile = u'_' + Code + QStringLiteral("_Interface.txt");
        L.TranslationsFile = u'_' + Code + QStringLiteral("_Translations.txt");
        L.DictionaryFile = u'_' + Code + QStringLiteral("_Dictionary.txt");
        L.ExplFile = u'_' + Code + QStringLiteral("_Expl.txt");
        SelectLanguage(static_cast<std::uint8_t>(i));
    } else {
        ShowErrorMessage(this, QStringLiteral("Can't load ") + f +
                                   QStringLiteral(" - unsupported file type"));
    }
}
