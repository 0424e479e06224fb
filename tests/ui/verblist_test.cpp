// The development tools: the words of a dictionary section, the verb-list grid with its
// Turkish infinitives and the consonant-doubling mark, its export (also into a folder that
// cannot take it), Verb Conjugate, and both tools reachable only with a development language.

#include "uitest.h"

#include "markuptext.h"
#include "messages.h"
#include "resourcedata.h"
#include "verblist.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Words = std::vector<std::string>;

// Rules of a small English-like language: three theme words; untagged words double like
// stop, "<1>" always doubles the last consonant of b d g ... z, "<2>" never does.
const char DictionaryFile[] = "[Rules]\r\n"
                              "theme=infinitive past ing\r\n"
                              "past=*{~aeiou}{aeiou}{bdgklmnprtvz}+$ed : *e+d : *+ed\r\n"
                              "ing=*{~aeiou}{aeiou}{bdgklmnprtvz}+$ing : *-e+ing : *+ing\r\n"
                              "past<1>=*{bdgklmnprtvz}+$ed : *+ed\r\n"
                              "ing<1>=*{bdgklmnprtvz}+$ing : *+ing\r\n"
                              "past<2>=*e+d : *+ed\r\n"
                              "ing<2>=*-e+ing : *+ing\r\n"
                              "[Irregular]\r\n"
                              "go went going\r\n"
                              "[Dictionary]\r\n"
                              "gel=come, arrive\r\n"
                              "bak=look_at\r\n"
                              "dur=stop,bus\r\n"
                              "git=go\r\n"
                              "; a comment line\r\n"
                              "\xF6p=kiss\r\n";

// Converts a row of 8-bit cells through AnsiToWide, so grid rows and dictionary words can be
// compared with QString literals such as Türkçe and öpmek in a single QCOMPARE.
QStringList Row(const std::vector<std::string> &Cells) {
    QStringList Out;
    for (const std::string &C : Cells)
        Out << AnsiToWide(C);
    return Out;
}

// Writes Bytes to Path, replacing any earlier content. F closes when it goes out of scope, before
// any later read. A failed open counts as a test failure, and QVERIFY returns only from this
// helper.
void WriteFile(const QString &Path, const QByteArray &Bytes) {
    QFile F(Path);
    QVERIFY(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
}

} // namespace

// Qt Test calls initTestCase once, then runs each private slot in declaration order, with init
// before it and cleanup after it. A slot ending in _data supplies the rows for the slot of the
// same name.
class TestVerbList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dictionaryWords_data();
    void dictionaryWords();
    void grid_formsInfinitivesAndDoublingMark();
    void grid_withoutThemesOrWords();
    void export_writesTitleHeaderAndRows();
    void export_unwritableFolder_reportsAndKeepsGrid();
    void tools_onlyWithDevelopmentLanguage();
    void verbConjugate_showsFormsAndCancelShowsNothing();

private:
    // The development language XX, chosen through a flag file whose code is FlagCode.
    void ChooseDevelopmentLanguage(TProgram &P, const QString &FlagCode);
    // Runs Action while Answer handles every modal window that opens (polled every 10 ms).
    void WithModals(const std::function<void()> &Action,
                    const std::function<void(QWidget *)> &Answer);

    // Holds every file the tests write: the settings file, the dev folder and the export folders.
    QTemporaryDir FDir;
    // Collects every message the program reports, through the sink set in initTestCase. Tests
    // expect it to be empty or check its text.
    QStringList FMessages;
    // The path the program's file chooser returns. ChooseDevelopmentLanguage sets it to the flag
    // picture.
    QString FChosen;
};

// Set once for the whole run. QStandardPaths test mode keeps standard locations apart from the
// user's own, each message is appended to FMessages, and each file choice returns FChosen.
void TestVerbList::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    SetMessageSink([this](const QString &M) { FMessages << M; });
    SetFileChooser([this] { return FChosen; });
}

// Dropping the string table override and removing the settings file means a TProgram built on that
// path starts with no state from an earlier test.
void TestVerbList::init() {
    FMessages.clear();
    OverrideStringTable({});
    QFile::remove(FDir.filePath(QStringLiteral("tubiro.ini")));
}

void TestVerbList::cleanup() {
    OverrideStringTable({});
    // The export tests move the current folder into FDir; resetting it keeps the next test from
    // writing there.
    QDir::setCurrent(QDir::tempPath());
}

// Rebuilds the dev folder from scratch, then writes a flag picture and four text files, all named
// _<FlagCode>_. For example, "UK" gives dev/_UK_flag.bmp and dev/_UK_Dictionary.txt holding
// DictionaryFile. Triggering Language6 makes the program ask for a file, and the chooser returns
// the flag. An empty message list and language index 6 confirm the choice.
void TestVerbList::ChooseDevelopmentLanguage(TProgram &P, const QString &FlagCode) {
    const QString Dev = FDir.filePath(QStringLiteral("dev"));
    QDir(Dev).removeRecursively();
    QDir().mkpath(Dev);
    const QString Prefix = Dev + QStringLiteral("/_") + FlagCode;
    QImage Flag(32, 20, QImage::Format_RGB32);
    Flag.fill(Qt::darkCyan);
    QVERIFY(Flag.save(Prefix + QStringLiteral("_flag.bmp"), "BMP"));
    WriteFile(Prefix + QStringLiteral("_Interface.txt"), "btnOk=OK\r\n");
    WriteFile(Prefix + QStringLiteral("_Translations.txt"), "[Pres]\r\n");
    WriteFile(Prefix + QStringLiteral("_Dictionary.txt"), DictionaryFile);
    WriteFile(Prefix + QStringLiteral("_Expl.txt"), "");
    FChosen = Prefix + QStringLiteral("_flag.bmp");
    // FChosen must already be set at this point, because the chooser is called while the action
    // runs.
    P.Main->findChild<QAction *>(QStringLiteral("Language6"))->trigger();
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join(u'\n')));
    QCOMPARE(int(P.Main->LanguageIndex()), 6);
}

// The timer fires only while Action runs an event loop, as a modal exec or QTest::qWait does. Each
// new visible modal window is passed to Answer exactly once, because Last remembers it. Poll and
// Last live in this stack frame, so polling ends when Action returns.
void TestVerbList::WithModals(const std::function<void()> &Action,
                              const std::function<void(QWidget *)> &Answer) {
    QTimer Poll;
    QWidget *Last = nullptr;
    connect(&Poll, &QTimer::timeout, this, [&] {
        QWidget *W = QApplication::activeModalWidget();
        if (W && W != Last && W->isVisible()) {
            Last = W;
            Answer(W);
        }
    });
    Poll.start(10);
    Action();
}

// Each row pairs the text of a [Dictionary] section with the words expected from it, in order.
void TestVerbList::dictionaryWords_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("values split at commas, blanks after a comma kept")
        << QByteArray("\r\ngel=come, arrive\r\nbak=look_at\r\n")
        << QStringList{QStringLiteral("come"), QStringLiteral(" arrive"),
                       QStringLiteral("look_at")};
    QTest::newRow("value trimmed, empty pieces kept, duplicates kept")
        << QByteArray("\r\ngel=  come,,come \r\n")
        << QStringList{QStringLiteral("come"), QString(), QStringLiteral("come")};
    // The first line of the section is never read, even when it contains "=", and a value keeps
    // every "=" after the first one.
    QTest::newRow("header line and lines without = skipped")
        << QByteArray("x=header\r\nno equals\r\nal=take=get\r\n")
        << QStringList{QStringLiteral("take=get")};
    // Only lines ended by CR LF count, so git=go adds no word.
    QTest::newRow("a last line without CR LF is ignored")
        << QByteArray("\r\ngel=come\r\ngit=go") << QStringList{QStringLiteral("come")};
    QTest::newRow("no line with =") << QByteArray("\r\njust text\r\n") << QStringList{};
    QTest::newRow("empty section") << QByteArray() << QStringList{};
}

void TestVerbList::dictionaryWords() {
    QFETCH(QByteArray, section);
    QFETCH(QStringList, words);
    QCOMPARE(Row(TVerbListForm::DictionaryWords(section.toStdString())), words);
}

// The eight rows are the header plus seven words. gel gives come and " arrive", bak gives look_at,
// dur gives stop and bus, git gives go, and the last key gives kiss; the comment line has no "="
// and is skipped. The Turkish column is the key of the word's line plus mak or mek, as gelmek and
// bakmak show.
void TestVerbList::grid_formsInfinitivesAndDoublingMark() {
    const Util::RuleData Rules = Util::ReadRuleData(DictionaryFile);
    TVerbListForm Form(Rules, "uk", "XX", QStringLiteral("Testing"), {});
    Form.FVerbs = TVerbListForm::DictionaryWords(Rules.Dictionary);
    // FormActivate fills the cells from FVerbs, so FVerbs must be set before it.
    Form.FormActivate();
    const auto &C = Form.Cells();
    QCOMPARE(C.size(), std::size_t(8));
    QCOMPARE(Row(C[0]), (QStringList{QStringLiteral("infinitive"), QStringLiteral("past"),
                                     QStringLiteral("ing"), QStringLiteral("Türkçe")}));
    // Traced for past: come fails the doubling alternative because it ends in a vowel, then *e+d
    // matches its final e and adds d, giving comed. For ing, *-e+ing drops the e before adding
    // ing.
    QCOMPARE(Row(C[1]), (QStringList{QStringLiteral("come"), QStringLiteral("comed"),
                                     QStringLiteral("coming"), QStringLiteral("gelmek")}));
    // The rules read the word trimmed; the word itself keeps its blank.
    QCOMPARE(Row(C[2]), (QStringList{QStringLiteral(" arrive"), QStringLiteral("arrived"),
                                     QStringLiteral("arriving"), QStringLiteral("gelmek")}));
    // The underscore of look_at shows as a blank, and the suffix goes onto look, before " at".
    QCOMPARE(Row(C[3]), (QStringList{QStringLiteral("look at"), QStringLiteral("looked at"),
                                     QStringLiteral("looking at"), QStringLiteral("bakmak")}));
    // stop matches the doubling rule and its two spellings differ: columns 1 to 3 marked.
    QCOMPARE(Row(C[4]), (QStringList{QStringLiteral("stop"), QStringLiteral("stopped ??"),
                                     QStringLiteral("stopping ??"), QStringLiteral("durmak ??")}));
    // bus matches the rule, but both spellings agree: no mark.
    QCOMPARE(Row(C[5]), (QStringList{QStringLiteral("bus"), QStringLiteral("bused"),
                                     QStringLiteral("busing"), QStringLiteral("durmak")}));
    // go does not match the rule; its forms are irregular.
    QCOMPARE(Row(C[6]), (QStringList{QStringLiteral("go"), QStringLiteral("went"),
                                     QStringLiteral("going"), QStringLiteral("gitmek")}));
    // kiss ends in s, which is outside the doubling class, so both rules fall through to *+ed and
    // *+ing and no mark appears.
    QCOMPARE(Row(C[7]), (QStringList{QStringLiteral("kiss"), QStringLiteral("kissed"),
                                     QStringLiteral("kissing"), QStringLiteral("öpmek")}));

    // The grid shows the same cells, the header row as its column titles; every
    // activation rebuilds the same grid.
    Form.FormActivate();
    // A second activation rebuilds the cells instead of appending, so there are still eight.
    QCOMPARE(Form.Cells().size(), std::size_t(8));
    QTableWidget *G = Form.StringGrid1;
    // The grid leaves out the header row, which becomes its column titles. Eight cell rows give 7
    // grid rows, and cell row 4 (stop) is grid row 3.
    QCOMPARE(G->rowCount(), 7);
    QCOMPARE(G->columnCount(), 4);
    QCOMPARE(G->horizontalHeaderItem(3)->text(), QStringLiteral("Türkçe"));
    QCOMPARE(G->item(3, 1)->text(), QStringLiteral("stopped ??"));
    QCOMPARE(G->item(6, 3)->text(), QStringLiteral("öpmek"));
    // The grid cannot be edited; it only shows the computed forms.
    QVERIFY(G->editTriggers() == QAbstractItemView::NoEditTriggers);

    // Without the UK flag there is no mark.
    TVerbListForm Plain(Rules, "XX", "XX", QStringLiteral("Testing"), {});
    // FVerbs is set directly here. stop still finds durmak through dur's value, but with flag XX
    // instead of uk it carries no mark.
    Plain.FVerbs = {"stop"};
    Plain.FormActivate();
    QCOMPARE(Row(Plain.Cells()[1]),
             (QStringList{QStringLiteral("stop"), QStringLiteral("stopped"),
                          QStringLiteral("stopping"), QStringLiteral("durmak")}));
}

void TestVerbList::grid_withoutThemesOrWords() {
    // No line with "=": the header row only.
    Util::RuleData Rules = Util::ReadRuleData("[Rules]\r\ntheme=a b c\r\n[Dictionary]\r\nx\r\n");
    // Three theme words plus the Turkish column make four columns, even with no rows.
    TVerbListForm Empty(Rules, "UK", "XX", QStringLiteral("Testing"), {});
    Empty.FVerbs = TVerbListForm::DictionaryWords(Rules.Dictionary);
    Empty.FormActivate();
    QCOMPARE(Empty.Cells().size(), std::size_t(1));
    QCOMPARE(Empty.StringGrid1->rowCount(), 0);
    QCOMPARE(Empty.StringGrid1->columnCount(), 4);

    // One theme word and a word that would get the doubling mark: the mark needs items 1
    // and 2, which do not exist, so nothing is read past the forms there are.
    Rules = Util::ReadRuleData("[Rules]\r\ntheme=infinitive\r\n[Dictionary]\r\ndur=stop\r\n");
    TVerbListForm One(Rules, "UK", "XX", QStringLiteral("Testing"), {});
    // FVerbs may name words that no dictionary line contains.
    One.FVerbs = {"stop", "nothing"};
    One.FormActivate();
    // With one theme word each row has two cells, the word and its Turkish infinitive, and stop
    // gets no mark despite the UK flag.
    QCOMPARE(Row(One.Cells()[1]), (QStringList{QStringLiteral("stop"), QStringLiteral("durmak")}));
    // A word without a Turkish key gets an empty last cell.
    QCOMPARE(Row(One.Cells()[2]), (QStringList{QStringLiteral("nothing"), QString()}));
}

// The export goes to _XX_VerbList.txt in the current folder, so the test moves into a fresh folder
// first. The exact comparison below shows that the older file written here is replaced completely.
void TestVerbList::export_writesTitleHeaderAndRows() {
    const QString Out = FDir.filePath(QStringLiteral("out"));
    QDir().mkpath(Out);
    QDir::setCurrent(Out);
    WriteFile(Out + QStringLiteral("/_XX_VerbList.txt"), "an older export\r\n");
    const Util::RuleData Rules = Util::ReadRuleData(DictionaryFile);
    TVerbListForm Form(Rules, "XX", "XX", QStringLiteral("Türkçe Testing"), {});
    Form.FVerbs = {"come", "go"};
    Form.FormActivate();
    // A successful export reports no message.
    Form.ExportBtn->click();
    QVERIFY(FMessages.isEmpty());
    QFile F(Out + QStringLiteral("/_XX_VerbList.txt"));
    QVERIFY(F.open(QIODevice::ReadOnly));
    // A title line comes first, then the header row and one line per word, with cells split by
    // tabs and lines ended by CR LF. The non-ASCII letters of the title and of the Turkish column
    // are written one byte each, not as UTF-8.
    QCOMPARE(F.readAll(), QByteArray("Tubiro T\xFCrk\xE7"
                                     "e Testing verb list\r\n"
                                     "infinitive\tpast\ting\tT\xFCrk\xE7"
                                     "e\r\n"
                                     "come\tcomed\tcoming\tgelmek\r\n"
                                     "go\twent\tgoing\tgitmek\r\n"));
}

void TestVerbList::export_unwritableFolder_reportsAndKeepsGrid() {
    const QString Out = FDir.filePath(QStringLiteral("blocked"));
    // A folder sitting at the file's path makes opening the file for writing fail.
    QDir().mkpath(Out + QStringLiteral("/_XX_VerbList.txt")); // a folder where the file goes
    QDir::setCurrent(Out);
    const Util::RuleData Rules = Util::ReadRuleData(DictionaryFile);
    TVerbListForm Form(Rules, "XX", "XX", QStringLiteral("Testing"), {});
    Form.FVerbs = {"come"};
    Form.FormActivate();
    Form.ExportBtn->click();
    // The failure gives exactly one message naming the file. The grid keeps its row, and the
    // folder stays in place.
    QCOMPARE(FMessages.size(), 1);
    QVERIFY2(FMessages[0].contains(QStringLiteral("_XX_VerbList.txt")), qPrintable(FMessages[0]));
    FMessages.clear();
    QCOMPARE(Form.StringGrid1->rowCount(), 1);
    QCOMPARE(Form.StringGrid1->item(0, 1)->text(), QStringLiteral("comed"));
    QVERIFY(QFileInfo(Out + QStringLiteral("/_XX_VerbList.txt")).isDir());
}

// Seven languages, with XX at index 6, the index that Language6 and ChooseDevelopmentLanguage
// expect.
void TestVerbList::tools_onlyWithDevelopmentLanguage() {
    OverrideStringTable({QStringLiteral("UK-English"), QStringLiteral("TR-Türkçe"),
                         QStringLiteral("SE-Svenska"), QStringLiteral("NL-Nederlandse"),
                         QStringLiteral("DE-Deutsch"), QStringLiteral("FR-Français"),
                         QStringLiteral("XX-Testing*")});
    // TProgram keeps its settings in FDir, in the file that init removes.
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    auto *List = P.Find<QAction>("VerbList1");
    auto *Conjugate = P.Find<QAction>("VerbConjugate1");
    QVERIFY(!List->isVisible());
    QVERIFY(!Conjugate->isVisible());
    // The handlers do nothing while the tools are off: no window opens.
    int Opened = 0;
    // qWait(50) spins the event loop for about five polls, so a window opened by either action
    // would be seen, counted and closed.
    WithModals(
        [&] {
            List->trigger();
            Conjugate->trigger();
            QTest::qWait(50);
        },
        [&](QWidget *W) {
            ++Opened;
            W->close();
        });
    QCOMPARE(Opened, 0);

    const QString Out = FDir.filePath(QStringLiteral("listed"));
    QDir().mkpath(Out);
    QDir::setCurrent(Out);
    // The flag files carry the code UK while the language stays XX, so the list gets the doubling
    // mark and the export is still named _XX_.
    ChooseDevelopmentLanguage(P, QStringLiteral("UK"));
    QVERIFY(List->isVisible());
    QVERIFY(Conjugate->isVisible());
    QCOMPARE(List->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(Conjugate->shortcut(), QKeySequence(Qt::Key_F6));

    // The list of the development language: its own dictionary, the mark of the UK flag,
    // the export named by the language's code.
    std::vector<std::vector<std::string>> Cells;
    // The form is modal, so its checks run inside Answer. The cells are copied out before close,
    // because the form is freed afterwards.
    WithModals([&] { List->trigger(); },
               [&](QWidget *W) {
                   auto *Form = qobject_cast<TVerbListForm *>(W);
                   QVERIFY(Form);
                   // QTRY_VERIFY keeps spinning the event loop until the condition holds or its
                   // timeout runs out.
                   QTRY_VERIFY(!Form->Cells().empty()); // filled when it becomes active
                   Cells = Form->Cells();
                   Form->ExportBtn->click();
                   Form->close();
               });
    QCOMPARE(Cells.size(), std::size_t(8));
    QCOMPARE(AnsiToWide(Cells[4][1]), QStringLiteral("stopped ??"));
    QVERIFY(P.Main->findChildren<TVerbListForm *>().isEmpty()); // freed after use
    QFile F(Out + QStringLiteral("/_XX_VerbList.txt"));
    QVERIFY(F.open(QIODevice::ReadOnly));
    QVERIFY(F.readAll().startsWith("Tubiro Testing verb list\r\ninfinitive\tpast\ting\t"));

    // Back to a built-in language: the tools disappear again.
    P.Main->SelectLanguage(0);
    QVERIFY(!List->isVisible());
}

void TestVerbList::verbConjugate_showsFormsAndCancelShowsNothing() {
    OverrideStringTable({QStringLiteral("UK-English"), QStringLiteral("TR-Türkçe"),
                         QStringLiteral("SE-Svenska"), QStringLiteral("NL-Nederlandse"),
                         QStringLiteral("DE-Deutsch"), QStringLiteral("FR-Français"),
                         QStringLiteral("XX-Testing*")});
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    // The flag code is XX this time, so the forms in the message box carry no mark.
    ChooseDevelopmentLanguage(P, QStringLiteral("XX"));
    auto *Conjugate = P.Find<QAction>("VerbConjugate1");

    QStringList Seen;
    // Returns a handler for WithModals. Typed is captured by value, because the argument is a
    // temporary that is gone before the windows open, and a null Typed cancels the input dialog.
    // Each dialog adds one line to Seen: for the input dialog, its title, label and starting text
    // joined by "|"; for a message box, its text.
    auto Answer = [&](const QString &Typed) {
        return [&, Typed](QWidget *W) {
            if (auto *Input = qobject_cast<QInputDialog *>(W)) {
                Seen << Input->windowTitle() + u'|' + Input->labelText() + u'|' +
                            Input->textValue();
                if (Typed.isNull()) {
                    Input->reject();
                } else {
                    Input->setTextValue(Typed);
                    Input->accept();
                }
            } else if (auto *Box = qobject_cast<QMessageBox *>(W)) {
                Seen << Box->text();
                Box->accept();
            }
        };
    };
    // The blanks around the typed verb are dropped but the underscore stays, unlike in the grid.
    // stop_by gives stopped_by and stopping_by, one line per theme word in the form
    // "theme\tform\r\n".
    WithModals([&] { Conjugate->trigger(); }, Answer(QStringLiteral("  stop_by ")));
    QCOMPARE(Seen, (QStringList{QStringLiteral("Enter Testing Verb|Verb:|"),
                                QStringLiteral("infinitive\tstop_by\r\npast\tstopped_by\r\n"
                                               "ing\tstopping_by\r\n")}));
    Seen.clear();
    // Cancelling shows only the input dialog.
    WithModals([&] { Conjugate->trigger(); }, Answer(QString()));
    QCOMPARE(Seen, QStringList{QStringLiteral("Enter Testing Verb|Verb:|")});
    Seen.clear();
    // Input made only of blanks is treated like a cancel, so no message box follows.
    WithModals([&] { Conjugate->trigger(); }, Answer(QStringLiteral("   ")));
    QCOMPARE(Seen, QStringList{QStringLiteral("Enter Testing Verb|Verb:|")});
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every slot.
QTEST_MAIN(TestVerbList)
#include "verblist_test.moc"
