// Saying forms: a speaker after each form of the table and the sheet and next to the
// practice window's result, the syllables with the stressed one marked, and no sound device
// reported once instead of a crash or a hang.

#include "uitest.h"

#include "drillform.h"
#include "richview.h"
#include "speaker.h"
#include "verbsheet.h"

#include <QAction>
#include <QAudioDevice>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

struct TSpeakerLink {
    QString Form;     // what it says
    QString LineText; // the text of its line before it, trimmed
    int Position = 0; // of the speaker in the document
};

// The speaker links of a view's document, in order.
QList<TSpeakerLink> SpeakerLinks(const QTextBrowser &View) {
    QList<TSpeakerLink> Links;
    for (QTextBlock Block = View.document()->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            const QString Form = SpokenForm(QUrl(Fragment.charFormat().anchorHref()));
            // The text before it on its line (the table's lines are one block).
            const QString Before = Block.text().left(Fragment.position() - Block.position());
            if (!Form.isEmpty())
                Links.append({Form, Before.section(QChar::LineSeparator, -1).trimmed(),
                              Fragment.position()});
        }
    return Links;
}

} // namespace

class TestSpeak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void TableLineEndsWithASpeakerOfItsForm();
    void SheetCellHasASpeakerAndMarkedSyllables();
    void ClickWithoutSoundDeviceReportsOnce();
    void DrillResultShowsSyllablesAndASpeaker();
    void CopiedTableHasNoSpeakers();

private:
    TVerbSheetForm *OpenSheet(TProgram &P, const QString &Verb);
    QTemporaryDir FDir;
};

void TestSpeak::initTestCase() {
    // The practice window's progress file goes to the test data folder.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tubiro-speak-test"));
    // No sound device, whatever the machine has.
    TSpeaker::Shared().SetDevice(QAudioDevice());
}

TVerbSheetForm *TestSpeak::OpenSheet(TProgram &P, const QString &Verb) {
    P.Find<QLineEdit>("VerbEdit")->setText(Verb);
    P.Find<QAction>("Sheet1")->trigger();
    return P.Main->findChild<TVerbSheetForm *>(QStringLiteral("VerbSheetForm"));
}

void TestSpeak::TableLineEndsWithASpeakerOfItsForm() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    P.Find<QLineEdit>("VerbEdit")->setText(QStringLiteral("gelmek"));
    const QList<TSpeakerLink> Links = SpeakerLinks(*P.Find<QTextBrowser>("re"));
    // Each line of a person: the pronoun, then the form the speaker says.
    QStringList Pronouns;
    for (const TSpeakerLink &Link : Links) {
        const QString Pronoun = Link.LineText.section(u' ', 0, 0);
        QVERIFY2(Link.LineText.section(u' ', 1) == Link.Form, qPrintable(Link.LineText));
        Pronouns += Pronoun;
    }
    QCOMPARE(Pronouns,
             QStringList({QStringLiteral("ben"), QStringLiteral("sen"), QStringLiteral("o"),
                          QStringLiteral("biz"), QStringLiteral("siz"), QStringLiteral("onlar")}));
    // A verb the engine refuses has no form to say.
    P.Find<QLineEdit>("VerbEdit")->setText(QStringLiteral("xyz"));
    QVERIFY(SpeakerLinks(*P.Find<QTextBrowser>("re")).isEmpty());
}

void TestSpeak::SheetCellHasASpeakerAndMarkedSyllables() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TVerbSheetForm *Form = OpenSheet(P, QStringLiteral("gelmek"));
    QVERIFY(Form);
    auto *View = Form->findChild<QTextBrowser *>(QStringLiteral("SheetView"));
    QStringList Said;
    for (const TSpeakerLink &Link : SpeakerLinks(*View))
        Said += Link.Form;
    struct TCase {
        const char *Form;      // as the sheet writes it
        const char *Syllables; // as the sheet writes them under the form
        const char *Stressed;  // the marked syllable
    } const Cases[] = {
        {"geliyorum", "ge·li·yo·rum", "li"},          // before -yor
        {"gelmiyor", "gel·mi·yor", "gel"},            // before the negative -me
        {"geliyor musun?", "ge·li·yor mu·sun", "li"}, // the question particle takes none
        {"gelmedi", "gel·me·di", "gel"},              // before the negative, also in the past
        {"geldi", "gel·di", "di"},                    // the last syllable otherwise
        {"gelmişim", "gel·mi·şim", "mi"},             // a letter outside ASCII in the link
    };
    for (const TCase &c : Cases) {
        QVERIFY2(Said.contains(QString::fromUtf8(c.Form)), c.Form);
        QTextCursor Found = View->document()->find(QString::fromUtf8(c.Syllables));
        QVERIFY2(!Found.isNull(), c.Syllables);
        // The characters that are bold and underlined, one by one.
        QString Marked;
        for (int i = Found.selectionStart(); i < Found.selectionEnd(); ++i) {
            QTextCursor One(View->document());
            One.setPosition(i + 1);
            const QTextCharFormat Format = One.charFormat();
            if (Format.fontUnderline() && Format.fontWeight() >= QFont::Bold)
                Marked += View->document()->characterAt(i);
        }
        QVERIFY2(Marked == QString::fromUtf8(c.Stressed), c.Form);
    }
    // A file of the sheet has the syllables of the window, not its speakers.
    const QString Path = FDir.filePath(QStringLiteral("gelmek.html"));
    QCOMPARE(Form->Export(Path), QString());
    QFile File(Path);
    QVERIFY(File.open(QIODevice::ReadOnly));
    const QByteArray Html = File.readAll();
    QVERIFY(Html.contains("ge\xC2\xB7<b><u>li</u></b>\xC2\xB7yo\xC2\xB7rum"));
    QVERIFY(!Html.contains("say:"));
}

void TestSpeak::ClickWithoutSoundDeviceReportsOnce() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    P.Main->show();
    P.Find<QLineEdit>("VerbEdit")->setText(QStringLiteral("gelmek"));
    auto *View = P.Find<TRichView>("re");
    const QList<TSpeakerLink> Links = SpeakerLinks(*View);
    QVERIFY(!Links.isEmpty());
    QSignalSpy Problems(&TSpeaker::Shared(), &TSpeaker::Problem);
    QSignalSpy Clicked(View, &QTextBrowser::anchorClicked);
    // A click on the first speaker, then on it again and slowly through its link.
    QTextCursor At(View->document());
    At.setPosition(Links.front().Position);
    const QRect Rect = View->cursorRect(At);
    const QPoint Point(Rect.right() + 3, Rect.center().y());
    QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, Point);
    QCOMPARE(Clicked.size(), 1);
    QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::ShiftModifier, Point);
    QVERIFY(View->Say(QUrl(QStringLiteral("say:gelmiyor")), true));
    QVERIFY(!View->Say(QUrl(QStringLiteral("verb:1")), false));
    QCOMPARE(Problems.size(), 1);
    QCOMPARE(Problems.front().front().toString(), TSpeaker::Shared().Text("txtNoAudioDevice"));
    QVERIFY(!Problems.front().front().toString().startsWith(QStringLiteral("txt")));
}

void TestSpeak::DrillResultShowsSyllablesAndASpeaker() {
    QDir(QFileInfo(Practice::TProgressStore::DefaultPath()).absolutePath()).removeRecursively();
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    P.Find<QLineEdit>("VerbEdit")->setText(QStringLiteral("gelmek"));
    P.Find<QAction>("Practice1")->trigger();
    auto *Form = P.Main->findChild<TDrillForm *>(QStringLiteral("DrillForm"));
    QVERIFY(Form);
    const auto Item = Present::DrillItemOf("gel", "Neg+Past+sg3");
    QVERIFY(Item);
    Form->Ask(*Item);
    auto *Say = Form->findChild<TSpeakerButton *>(QStringLiteral("DrillSay"));
    QVERIFY(Say->isHidden());
    Form->findChild<QLineEdit *>(QStringLiteral("DrillAnswer"))->setText(QStringLiteral("gelmedi"));
    Form->Check();
    QCOMPARE(Say->Form(), QStringLiteral("gelmedi"));
    QVERIFY(!Say->isHidden());
    QVERIFY(Form->findChild<QLabel *>(QStringLiteral("DrillResult"))
                ->text()
                .contains(QStringLiteral("<b><u>gel</u></b>·me·di")));
    Say->click(); // no device: reported, nothing else
    Form->Ask(*Item);
    QVERIFY(Say->isHidden());
    QDir(QFileInfo(Practice::TProgressStore::DefaultPath()).absolutePath()).removeRecursively();
}

void TestSpeak::CopiedTableHasNoSpeakers() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    P.Find<QLineEdit>("VerbEdit")->setText(QStringLiteral("gelmek"));
    auto *View = P.Find<TRichView>("re");
    View->selectAll();
    View->copy();
    const QString Copied = QGuiApplication::clipboard()->text();
    QVERIFY2(Copied.contains(QStringLiteral("ben geliyorum\n")), qPrintable(Copied));
    QVERIFY(!Copied.contains(QChar::ObjectReplacementCharacter));
}

QTEST_MAIN(TestSpeak)
#include "speak_test.moc"
