// The main window driven through its controls: the request each option control gives, the
// display modes and interface texts reaching the table, extended mode, the letter buttons,
// typed text reaching the view, the help panel. The table itself is tested without a window
// (tests/present).

#include "uitest.h"

#include "optionpanel.h"

#include "letterbuttons.h"
#include "markuptext.h"
#include "messages.h"
#include "richview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace {

// The lines of the table: the text between the banner and the footnotes, split at LF.
QStringList TableLines(const std::string &Markup) {
    // Tagged turns the markup codes into readable tags. The banner prefix and the footnotes are
    // cut away so that index 0 is the first table line. For the markup in
    // typedVerb_showsTableInView this gives seven lines: three persons, the lone "{end}" line,
    // then three more persons.
    QString T = Tagged(Markup);
    // The banner starts every table; without it the first line would be the empty text between the
    // banner and the table.
    const QString Start = QStringLiteral("{b0}{b1}\n\n");
    if (T.startsWith(Start))
        T.remove(0, Start.size());
    // The footnotes start after a blank line with a bold code. With no footnotes the search fails
    // and the whole rest stays as the table.
    const qsizetype Notes = T.indexOf(QStringLiteral("\n\n{b0}"));
    if (Notes >= 0)
        T.truncate(Notes);
    return T.split(u'\n');
}

} // namespace

// Each private slot is run by QtTest as one test. init and cleanup wrap every test, so each starts
// from a freshly built program with known modes.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test.
    void initTestCase();
    // Runs before each test, and before each data row of a data-driven test.
    void init();
    // Runs after each test; it also fails any test during which a message was sent.
    void cleanup();

    void start_focusInVerbBoxAndEmptyTable();
    void typedVerb_showsTableInView();
    void optionControls_setTheRequest_data();
    void optionControls_setTheRequest();
    void displayModes_reachTheTable();
    void extendedMode_togglesGroupSizesExactly();
    void extendedMode_hiddenSelectionStaysShown();
    void letterButton_replacesSelectionOfFocusedBox();
    void letterButton_typesIntoInputDialog();
    void harmonyWarning_replacesTable();
    void footnotes_inTheInterfaceLanguage();
    void anyTypedText_neverFails_data();
    void anyTypedText_neverFails();
    void typedRtf_showsAsText_data();
    void typedRtf_showsAsText();
    void typedControlCharacters_actAsBlanks_data();
    void typedControlCharacters_actAsBlanks();
    void help_showsOverWindowAndHides();
    void helpMarkers_keepDocumentFontInside_data();
    void helpMarkers_keepDocumentFontInside();
    void version_inCaption();

private:
    // Looked up by object name on every call rather than stored, because P is rebuilt for every
    // test.
    QLineEdit *Verb() const { return P->Find<QLineEdit>("VerbEdit"); }
    QAction *Item(const char *Name) const { return P->Find<QAction>(Name); }
    // Typed key by key; QTest has no keys for letters beyond ASCII, which are inserted.
    void Type(const QString &Text) {
        Verb()->clear();
        for (QChar c : Text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(Verb(), c.toLatin1());
            else
                Verb()->insert(QString(c));
        }
    }
    // Triggers only when the state differs, so calling it twice with the same value is harmless.
    // For example, SetMode("Dash1", false) with dashes already off does nothing.
    void SetMode(const char *Name, bool On) {
        if (Item(Name)->isChecked() != On)
            Item(Name)->trigger();
    }

    // Holds the settings file and the help files the tests write. It lives for the whole test
    // case, across all tests.
    QTemporaryDir FDir;
    // Built in init and destroyed in cleanup, so no window state carries from one test to the
    // next.
    std::unique_ptr<TProgram> P;
    // Every text given to the message sink lands here. cleanup requires it to be empty, so any
    // message fails the test.
    QStringList FMessages;
};

void TestMainWindow::initTestCase() {
    // Keeps the standard locations apart from the user's real ones while the tests run.
    QStandardPaths::setTestModeEnabled(true);
    // Collects messages instead of letting them reach a dialog, which would block an automatic
    // run.
    SetMessageSink([this](const QString &M) { FMessages << M; });
}

void TestMainWindow::init() {
    FMessages.clear();
    // Removed before construction so that a settings file left by an earlier test cannot carry its
    // modes over.
    QFile::remove(FDir.filePath(QStringLiteral("tubiro.ini")));
    P = std::make_unique<TProgram>(FDir.filePath(QStringLiteral("tubiro.ini")));
    P->Main->show();
    // Geometry, focus and visibility checks need the window really shown, not just marked visible.
    QVERIFY(QTest::qWaitForWindowExposed(P->Main.get()));
    // Known modes: examples and colours on, dashes and extended mode off.
    SetMode("EquivalentExample1", true);
    // Colour codes on, so displayModes_reachTheTable can find them before switching them off.
    SetMode("Colourcode1", true);
    SetMode("Dash1", false);
}

void TestMainWindow::cleanup() {
    // Destroyed before the check, so messages sent while the program shuts down also fail the
    // test.
    P.reset();
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join(u'\n')));
}

void TestMainWindow::start_focusInVerbBoxAndEmptyTable() {
    // QApplication reports a focus widget only for the active window.
    QApplication::setActiveWindow(P->Main.get());
    // Focus arrives through the event loop, so the comparison is retried until it holds or times
    // out.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Verb()));
    QVERIFY(P->Main->LastMarkup().empty());
    // Before any verb is typed, the tense label stays hidden along with the empty table.
    QVERIFY(!P->Find<QLabel>("TenseLabel")->isVisible());
}

void TestMainWindow::typedVerb_showsTableInView() {
    // Examples off, so the markup holds only the six person lines and no example sentences.
    SetMode("EquivalentExample1", false);
    Type(QStringLiteral("yapmak"));
    // The lone "{end}" line separates the three singular persons from the three plural ones.
    QCOMPARE(Tagged(P->Main->LastMarkup()), QStringLiteral("{b0}{b1}\n\n"
                                                           "ben yap{T}ıyor{P}um{end}\n"
                                                           "sen yap{T}ıyor{P}sun{end}\n"
                                                           "o yap{T}ıyor{end}\n"
                                                           "{end}\n"
                                                           "biz yap{T}ıyor{P}uz{end}\n"
                                                           "siz yap{T}ıyor{P}sunuz{end}\n"
                                                           "onlar yap{T}ıyor{P}lar{end}"));
    // The view shows them without the codes.
    QVERIFY(P->Find<TRichView>("re")->toPlainText().contains(QStringLiteral("ben yapıyorum")));
}

// Each row names the sheet to show, the controls clicked in turn, the request field read and the
// value expected after each click.
void TestMainWindow::optionControls_setTheRequest_data() {
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<int>>("values");
    // Turns C strings into a QStringList for the clicks column.
    auto Names = [](std::initializer_list<const char *> L) {
        QStringList R;
        for (const char *N : L)
            R << QLatin1String(N);
        return R;
    };
    // The radios are listed in the order of the values they give, so the i-th radio gives i.
    QTest::newRow("tense radios give 0 to 11")
        << "shtVerb"
        << Names({"rbaInfinitive", "rbaPast", "rbaPastIndefinite", "rbaAorist", "rbaPresent",
                  "rbaFuture", "rbaConditional", "rbaOptative", "rbaNecessitative", "rbaImperative",
                  "rbaSene", "rbaMekte"})
        << "Tense" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("modifier radios give 0 to 5")
        << "shtVerb"
        << Names({"rba_Simple", "rba_Told", "rba_Rumour", "rba_Conditional", "rba_ToldCondition",
                  "rba_RumourCondition"})
        << "Modifier" << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("participle radios give 0 to 5")
        << "shtParticiple"
        << Names({"rbaMisPastParticiple", "rbaAoristParticiple", "rbaPresentParticiple",
                  "rbaFutureParticiple", "rbaDikPersonalParticiple", "rbaFuturePersonalParticiple"})
        << "ParticipleKind" << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("gerund radios give 0 to 10")
        << "shtGerund"
        << Names({"rbaErek", "rbaIp", "rbaInce", "rbaMeden", "rbaMezden", "rbaDikce", "rbaMektense",
                  "rbaMeksizin", "rbaKen", "rbaMekle", "rbaEsiye"})
        << "GerundKind" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The boxes add up: negative on gives 1, abilitative on as well gives 1+2=3, negative off
    // leaves 2, and abilitative off leaves 0.
    QTest::newRow("voice boxes: negative 1, abilitative 2, both 3, none 0")
        << "shtVerb" << Names({"cbaNegative", "cbaAbilitative", "cbaNegative", "cbaAbilitative"})
        << "Voice" << QList<int>{1, 3, 2, 0};
    // Checked on the first click and unchecked on the second.
    QTest::newRow("passive box") << "shtVerb" << Names({"cbaPassive", "cbaPassive"}) << "Passive"
                                 << QList<int>{1, 0};
    QTest::newRow("question box on the verb sheet")
        << "shtVerb" << Names({"cbaQuestion"}) << "Question" << QList<int>{1};
    // The same box, checked on the participle sheet, leaves Question at 0, so the request reads it
    // only for the verb sheet.
    QTest::newRow("question box is not read on the participle sheet")
        << "shtParticiple" << Names({"cbaQuestion"}) << "Question" << QList<int>{0};
}

void TestMainWindow::optionControls_setTheRequest() {
    QFETCH(QString, sheet);
    QFETCH(QStringList, clicks);
    QFETCH(QString, field);
    QFETCH(QList<int>, values);
    SetMode("ExtendedMode1", true); // the rarer radios must be reachable
    // A verb is needed so that each click has a table to rebuild, which the last check relies on.
    Type(QStringLiteral("gel"));
    auto *Pages = P->Find<QTabWidget>("PageControl");
    Pages->setCurrentWidget(P->Main->findChild<QWidget *>(sheet));
    // The page index shown is what the request must report as its category after every click.
    const int Category = Pages->currentIndex();
    for (int i = 0; i < clicks.size(); ++i) {
        auto *Control = P->Main->findChild<QAbstractButton *>(clicks[i]);
        QVERIFY2(Control, qPrintable(clicks[i]));
        if (!Control->isVisibleTo(P->Main.get()))
            Control->click(); // on another sheet: clicked without showing it
        else
            QTest::mouseClick(Control, Qt::LeftButton, {}, QPoint(6, Control->height() / 2));
        // Read after each click, so values[i] is the state left by clicks 0 to i together, not by
        // click i alone.
        const TConjugationRequest R = P->Main->ReadRequest();
        // Maps field names to request members so a data row can name its field. at() throws on a
        // misspelled name instead of silently comparing a default.
        const std::map<QString, int> Fields = {{QStringLiteral("Tense"), R.Tense},
                                               {QStringLiteral("Modifier"), R.Modifier},
                                               {QStringLiteral("ParticipleKind"), R.ParticipleKind},
                                               {QStringLiteral("GerundKind"), R.GerundKind},
                                               {QStringLiteral("Voice"), R.Voice},
                                               {QStringLiteral("Passive"), R.Passive},
                                               {QStringLiteral("Question"), R.Question}};
        QVERIFY2(Fields.at(field) == values[i], qPrintable(clicks[i]));
        QCOMPARE(int(R.Category), Category);
        // No control may set the reserved member.
        QCOMPARE(int(R.Reserved), 0);
    }
    // Each click rebuilt the table with the request.
    QVERIFY(!P->Main->LastMarkup().empty());
}

void TestMainWindow::displayModes_reachTheTable() {
    Type(QStringLiteral("gelmek"));
    // Re-reads the markup on each call, so every check sees the table rebuilt by the last SetMode.
    auto Markup = [this]() -> const std::string & { return P->Main->LastMarkup(); };

    SetMode("Dash1", true);
    // With dashes on, the table contains hyphens. With them off, none may remain anywhere,
    // including in the footnotes and examples.
    QVERIFY(Markup().find('-') != std::string::npos);
    SetMode("Dash1", false);
    QVERIFY2(Markup().find('-') == std::string::npos, qPrintable(Tagged(Markup())));

    // Colours were switched on in init, so colour codes must be present at the start.
    QVERIFY(std::any_of(Markup().begin(), Markup().end(), Markup::IsColourCode));
    SetMode("Colourcode1", false);
    QVERIFY2(std::none_of(Markup().begin(), Markup().end(), Markup::IsColourCode),
             qPrintable(Tagged(Markup())));
    SetMode("Colourcode1", true);

    // Example sentences show as the example tag followed by a tab.
    QVERIFY(Tagged(Markup()).contains(QStringLiteral("{ex}\t")));
    SetMode("EquivalentExample1", false);
    QVERIFY(Markup().find(Markup::Example) == std::string::npos);
    SetMode("EquivalentExample1", true);
    QVERIFY(Markup().find(Markup::Example) != std::string::npos);
    // The sentences keep their tab in the view.
    QVERIFY(P->Find<TRichView>("re")->toPlainText().contains(u'\t'));
}

// The window heights are exact: 480 normally and 561 in extended mode, a growth of 81 pixels.
void TestMainWindow::extendedMode_togglesGroupSizesExactly() {
    // The six rarer rows show in extended mode only; the window grows for them and gives
    // the room back.
    const char *const Rare[] = {"rbaSene",  "rbaMekte", "rba_ToldCondition", "rba_RumourCondition",
                                "rbaMekle", "rbaEsiye"};
    auto *Tense = P->Find<QGroupBox>("grbTense");
    auto *Modifier = P->Find<QGroupBox>("grbModifier");
    QVERIFY(!Item("ExtendedMode1")->isChecked());
    // Measured before any switch, as the baseline the window must return to.
    QCOMPARE(P->Main->height(), 480);
    const int Normal[] = {Tense->height(), Modifier->height()};
    for (const char *Name : Rare)
        QVERIFY2(P->Find<QRadioButton>(Name)->isHidden(), Name);

    Item("ExtendedMode1")->trigger();
    QCOMPARE(P->Main->height(), 561);
    P->Main->SetExtendedLayout(true); // a second call changes nothing
    QCOMPARE(P->Main->height(), 561);
    for (const char *Name : Rare)
        QVERIFY2(!P->Find<QRadioButton>(Name)->isHidden(), Name);
    // The group boxes resize through layout events, so the check is retried.
    QTRY_VERIFY(Tense->height() > Normal[0]);
    QVERIFY(Modifier->height() > Normal[1]);
    // The rarer forms are inside their group frames.
    QVERIFY(Tense->rect().contains(P->Find<QRadioButton>("rbaMekte")->geometry()));

    Item("ExtendedMode1")->trigger();
    // Lets the pending layout shrink run before the heights are compared.
    QApplication::processEvents();
    QTRY_COMPARE(Tense->height(), Normal[0]);
    QTRY_COMPARE(Modifier->height(), Normal[1]);
    // Back to exactly 480, so switching on and off does not grow the window step by step.
    QCOMPARE(P->Main->height(), 480);
    for (const char *Name : Rare)
        QVERIFY2(P->Find<QRadioButton>(Name)->isHidden(), Name);
}

// A rare form chosen in extended mode stays selected and shown when extended mode is left,
// although its radio is hidden.
void TestMainWindow::extendedMode_hiddenSelectionStaysShown() {
    SetMode("ExtendedMode1", true);
    Type(QStringLiteral("gel"));
    P->Find<QRadioButton>("rbaSene")->click();
    const QString Sene = Tagged(P->Main->LastMarkup());
    SetMode("ExtendedMode1", false);
    QVERIFY(P->Find<QRadioButton>("rbaSene")->isChecked());
    QCOMPARE(Tagged(P->Main->LastMarkup()), Sene);
    // The request still uses a rare form, which is why the rows may not be dropped.
    QVERIFY(TOptionPanel::NeedsRareRows(P->Main->ReadRequest()));
}

void TestMainWindow::letterButton_replacesSelectionOfFocusedBox() {
    QApplication::setActiveWindow(P->Main.get());
    Verb()->setFocus();
    QTRY_VERIFY(Verb()->hasFocus());
    Verb()->setText(QStringLiteral("daglamak"));
    // Start 1 and length 2 select the second and third letters.
    Verb()->setSelection(1, 2); // "ag"
    // The button replaces the selection with its letter: "d" + "ğ" + "lamak".
    QTest::mouseClick(P->Find<QToolButton>("G2Btn"), Qt::LeftButton);
    QCOMPARE(Verb()->text(), QStringLiteral("dğlamak"));
    // The letter is also placed on the clipboard.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ğ"));
    QVERIFY(Verb()->hasFocus()); // the button never takes the focus
    // The change went through the refresh path.
    QVERIFY(Tagged(P->Main->LastMarkup()).contains(QStringLiteral("dğ")));
}

void TestMainWindow::letterButton_typesIntoInputDialog() {
    TInputForm &Input = *P->Input;
    Input.VerbEdit->setText(QStringLiteral("gel"));
    Input.show();
    QApplication::setActiveWindow(&Input);
    // On showing, the dialog focuses its verb box with the whole text selected, as the next check
    // shows.
    QTRY_VERIFY(Input.VerbEdit->hasFocus());
    QCOMPARE(Input.VerbEdit->selectedText(), QStringLiteral("gel"));
    // Moves the cursor to the end without selecting, so the letter is appended instead of
    // replacing "gel".
    Input.VerbEdit->end(false);
    QTest::mouseClick(Input.LetterButtons->Button(4), Qt::LeftButton); // ı
    QCOMPARE(Input.VerbEdit->text(), QStringLiteral("gelı"));
    // After the dialog is hidden, its prompt still carries the interface text for that key.
    Input.hide();
    QCOMPARE(Input.lblPrompt->text(), TextValue(P->Main->Texts(), QStringLiteral("lblPrompt")));
}

// "gelmak" has a front vowel in the stem and a back vowel in the ending, which brings a warning
// instead of the forms.
void TestMainWindow::harmonyWarning_replacesTable() {
    Type(QStringLiteral("gelmak"));
    const QStringList Lines = TableLines(P->Main->LastMarkup());
    QVERIFY2(Lines[0].startsWith(QStringLiteral("{warn}")), qPrintable(Lines[0]));
    // Dash mode is off, so the warning loses its hyphens like every line.
    QVERIFY2(
        Lines[0].contains(TextValue(P->Main->Texts(), QStringLiteral("txtNoHarmony")).remove(u'-')),
        qPrintable(Lines[0]));
    for (int i = 1; i < 7; ++i)
        QCOMPARE(Lines[i], QStringLiteral("{end}"));
    // No footnote is referenced while the warning stands.
    QVERIFY(!Tagged(P->Main->LastMarkup()).contains(QStringLiteral("{n1}")));
}

void TestMainWindow::footnotes_inTheInterfaceLanguage() {
    auto Text = [this](const char *Key) { return TextValue(P->Main->Texts(), QLatin1String(Key)); };
    // A non-empty text keeps the endsWith check below from passing on the surrounding punctuation
    // alone.
    QVERIFY(!Text("txtNotTranslated").isEmpty());
    Type(QStringLiteral("pırtlamak"));
    QString T = Tagged(P->Main->LastMarkup());
    // An unknown verb gets footnote 1, which quotes the verb as typed, says it is not translated
    // and adds the usage note.
    QVERIFY2(T.endsWith(QStringLiteral("{n1} ) \"pırtlamak\" ") + Text("txtNotTranslated") +
                        QStringLiteral(". ") + Text("txtUseToWrite") + u'.'),
             qPrintable(T));

    Type(QStringLiteral("gelmek"));
    P->Find<QRadioButton>("rbaPast")->click();
    P->Find<QRadioButton>("rba_Told")->click();
    T = Tagged(P->Main->LastMarkup());
    // The told past gets footnote 2 as the last footnote, after a blank line and a bold code.
    QVERIFY2(T.endsWith(QStringLiteral("\n\n{b0}{n2} ) ") + Text("txtNotRecommended") + u'.'),
             qPrintable(T));

    // Nobody is signed: the passive of imzalamak keeps its third persons only.
    Type(QStringLiteral("imzalamak"));
    // Radios keep their state when a new verb is typed, so the told modifier from the step above
    // is reset here. The past tense stays chosen.
    P->Find<QRadioButton>("rba_Simple")->click();
    P->Find<QCheckBox>("cbaPassive")->click();
    T = Tagged(P->Main->LastMarkup());
    QVERIFY2(T.endsWith(QStringLiteral("{n3} ) ") + Text("txtThingPassive") + u'.'), qPrintable(T));
    QVERIFY(!Text("txtThingPassive").isEmpty());
    // The passive stem appears, but nothing contains "dım", so a first person form such as
    // imzalandım is missing.
    QVERIFY2(T.contains(QStringLiteral("imzaland")) && !T.contains(QStringLiteral("dım")),
             qPrintable(T));
    P->Find<QCheckBox>("cbaPassive")->click();
}

// Each row only has to build a table without a crash or a message; cleanup checks the messages.
void TestMainWindow::anyTypedText_neverFails_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("    ");
    QTest::newRow("no vowel") << QStringLiteral("xyz");
    QTest::newRow("Japanese") << QStringLiteral("日本語を話す");
    QTest::newRow("emoji") << QStringLiteral("gel😀mek");
    // A control character together with braces and backslashes as used in RTF.
    QTest::newRow("markup bytes and RTF") << QStringLiteral("\u0015gel{\\b}\\par}mek");
    // 2000 repeats of "gel" plus "mek", 6003 characters in all.
    QTest::newRow("long") << QStringLiteral("gel").repeated(2000) + QStringLiteral("mek");
    QTest::newRow("underscores") << QStringLiteral("___ ___");
}

void TestMainWindow::anyTypedText_neverFails() {
    QFETCH(QString, typed);
    // Set directly rather than typed, so the table is built once for the whole text.
    Verb()->setText(typed);
    QVERIFY(P->Find<TRichView>("re")->document() != nullptr);
    Verb()->clear();
}

// The shown text is the typed text without the "mek" ending. For example, "\fs400 gelmek" gives
// "\fs400 geliyorum" for the first person.
void TestMainWindow::typedRtf_showsAsText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // in the view, as typed
    QTest::newRow("font size") << QStringLiteral("\\fs400 gelmek") << QStringLiteral("\\fs400 gel");
    QTest::newRow("font table") << QStringLiteral("\\*\\fonttbl gelmek")
                                << QStringLiteral("\\*\\fonttbl gel");
    QTest::newRow("groups") << QStringLiteral("{\\b0}{gelmek") << QStringLiteral("{\\b0}{gel");
    QTest::newRow("closing brace") << QStringLiteral("} gelmek") << QStringLiteral("} gel");
}

void TestMainWindow::typedRtf_showsAsText() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Verb()->setText(typed);
    QTextDocument &Doc = *P->Find<TRichView>("re")->document();
    const QString Text = Doc.toPlainText();
    // The RTF-like input appears as plain characters followed by the first person ending, not as
    // formatting.
    QVERIFY2(Text.contains(shown + QStringLiteral("iyorum")), qPrintable(Text));
    // Exactly six occurrences, one per person, so no line was lost to the typed braces.
    QCOMPARE(Text.count(QStringLiteral("iyor")), 6); // all six persons are there
    // The table keeps the writer's size: 10 points everywhere.
    for (QTextBlock B = Doc.begin(); B != Doc.end(); B = B.next())
        for (auto It = B.begin(); !It.atEnd(); ++It)
            QCOMPARE(It.fragment().charFormat().fontPointSize(), 10.0);
}

// Builds 31 rows, for U+0001 to U+001F, each with the control character between two words.
void TestMainWindow::typedControlCharacters_actAsBlanks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("blanks"); // the same with blanks for the control characters
    for (char16_t c = 1; c < 0x20; ++c)
        QTest::addRow("U+%04X", unsigned(c))
            << QStringLiteral("yardım") + QChar(c) + QStringLiteral("etmek")
            << QStringLiteral("yardım etmek");
    // At the ends, control characters are dropped like leading and trailing blanks.
    QTest::newRow("at the ends") << QStringLiteral("\u0013gelmek\u001E")
                                 << QStringLiteral("gelmek");
    // DEL, outside the C0 range, is also treated as a blank.
    QTest::newRow("DEL") << QStringLiteral("gel\u007Fmek") << QStringLiteral("gel mek");
}

void TestMainWindow::typedControlCharacters_actAsBlanks() {
    QFETCH(QString, typed);
    QFETCH(QString, blanks);
    // The form with blanks is typed first to get the expected table.
    Verb()->setText(blanks);
    const std::string Expected = P->Main->LastMarkup();
    Verb()->setText(typed);
    // Both sides are compared through Tagged, so a failure prints readable tags instead of raw
    // codes.
    QCOMPARE(Tagged(P->Main->LastMarkup()), Tagged(Expected));
}

void TestMainWindow::help_showsOverWindowAndHides() {
    auto *Left = P->Find<QWidget>("LeftPanel");
    // The help action opens the panel inside the window rather than as a separate window.
    P->Main->findChild<QAction *>(QStringLiteral("Info1"))->trigger();
    QWidget *Panel = P->Info.InfoPanel;
    QVERIFY(Panel->isVisible());
    QCOMPARE(Panel->parentWidget(), P->Main->centralWidget());
    // The panel covers the whole central widget, and the left panel is hidden below it.
    QCOMPARE(Panel->geometry(), P->Main->centralWidget()->rect());
    QVERIFY(!Left->isVisible());
    // The display and tools menus are disabled while help is open.
    QVERIFY(
        !P->Main->findChild<QMenu *>(QStringLiteral("DisplayMode1"))->menuAction()->isEnabled());
    QVERIFY(!P->Main->findChild<QMenu *>(QStringLiteral("Tools1"))->menuAction()->isEnabled());
    QVERIFY(!P->Info.re1->toPlainText().isEmpty());
    // The font markers are removed from the shown text.
    QVERIFY(!P->Info.re1->toPlainText().contains(QStringLiteral("{{")));
    QVERIFY(!P->Info.re1->toPlainText().contains(QStringLiteral("}}")));

    // OK hides the panel and brings back the left panel and both menus.
    QTest::mouseClick(P->Info.btnOk, Qt::LeftButton);
    QVERIFY(!Panel->isVisible());
    QVERIFY(Left->isVisible());
    QVERIFY(P->Main->findChild<QMenu *>(QStringLiteral("DisplayMode1"))->menuAction()->isEnabled());
    QVERIFY(P->Main->findChild<QMenu *>(QStringLiteral("Tools1"))->menuAction()->isEnabled());
}

// In RTF, \{ and \} are literal braces, so the markers are "{{" and "}}" in the text. Only text in
// font f1 between a pair keeps the document font; everything else takes the chosen font.
void TestMainWindow::helpMarkers_keepDocumentFontInside_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("documentFont"); // texts that keep Courier New
    QTest::addColumn<QStringList>("chosenFont");   // texts that take the chosen font
    QTest::newRow("one pair") << QByteArray("Before \\{\\{{\\f1 \\u9472?\\u9472?}\\}\\} after")
                              << "Before ── after" << QStringList{QStringLiteral("──")}
                              << QStringList{QStringLiteral("Before"), QStringLiteral("after")};
    QTest::newRow("two pairs") << QByteArray("a \\{\\{{\\f1 x}\\}\\} b \\{\\{{\\f1 y}\\}\\} c")
                               << "a x b y c"
                               << QStringList{QStringLiteral("x"), QStringLiteral("y")}
                               << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                              QStringLiteral("c")};
    QTest::newRow("no markers: all in the chosen font")
        << QByteArray("plain {\\f1 mono}") << "plain mono" << QStringList{}
        << QStringList{QStringLiteral("plain"), QStringLiteral("mono")};
    // Each "}}" taken is the first of the text, also when it stands before the "{{".
    QTest::newRow("closing marker first")
        << QByteArray("x \\}\\} a \\{\\{{\\f1 b}\\}\\} c") << "x  a b}} c" << QStringList{}
        << QStringList{QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b"),
                       QStringLiteral("c")};
    // Deleting a pair can join two braces into a new marker.
    QTest::newRow("joined markers")
        << QByteArray("a \\{\\}\\}\\{ b \\{\\{{\\f1 c}\\}\\} d") << "a  b c d"
        << QStringList{QStringLiteral("c")}
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")};
    // Without a closing marker, the f1 text after "{{" keeps Courier New, and the text before it
    // takes the chosen font.
    QTest::newRow("opening marker only: the text before it")
        << QByteArray("a \\{\\{{\\f1 rest}") << "a rest" << QStringList{QStringLiteral("rest")}
        << QStringList{QStringLiteral("a")};
}

void TestMainWindow::helpMarkers_keepDocumentFontInside() {
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    QFETCH(QStringList, documentFont);
    QFETCH(QStringList, chosenFont);
    const QString Path = FDir.filePath(QStringLiteral("help.rtf"));
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    // Wraps the body in a document whose font table has Arial as f0, the default, and Courier New
    // as f1.
    File.write("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0 " + body + "}");
    File.close();
    TInfoForm Info;
    // "hpArial" is the chosen font name the tests expect outside the markers. The key=value entry
    // renames the OK button.
    Info.LoadHelp(0, QStringLiteral("hpArial"), {QStringLiteral("btnOk=Fine")}, Path);
    QTextDocument &Doc = *Info.re1->document();
    QCOMPARE(Doc.toPlainText(), shown);
    QCOMPARE(Info.btnOk->text(), QStringLiteral("Fine"));
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // is placed one past the start of the first occurrence. value(0) gives an empty string if no
    // family is set.
    auto FamilyOf = [&Doc](const QString &Text) {
        QTextCursor C(&Doc);
        C.setPosition(Doc.find(Text).selectionStart() + 1);
        return C.charFormat().fontFamilies().toStringList().value(0);
    };
    for (const QString &T : documentFont)
        QCOMPARE(FamilyOf(T), QStringLiteral("Courier New"));
    for (const QString &T : chosenFont)
        QCOMPARE(FamilyOf(T), QStringLiteral("hpArial"));
}

void TestMainWindow::version_inCaption() {
    // Only the start is compared, so the caption may carry more text after the version.
    QVERIFY(P->Main->windowTitle().startsWith(QStringLiteral("Tubiro 0.21")));
}

// QTEST_MAIN creates the QApplication the widgets need. The moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "mainwindow_test.moc"
