// The verb sheet in the window: opened from the menu for the verb in the box, searchable,
// the abilitative and passive as choices, exported whole or not at all.

#include "uitest.h"

#include "verbsheet.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// Each test starts a program whose settings live in FDir, puts a verb in the box and opens the
// sheet from the Sheet1 action.
class TestSheet : public QObject {
    Q_OBJECT
private slots:
    void MenuOpensTheSheetOfTheVerbAndFindsAForm();
    void ChoicesShowTheAbilitativeAndThePassive();
    void ExportWritesEachFormat();
    void RefusedVerbOpensNoSheet();

private:
    TVerbSheetForm *Open(TProgram &P, const QString &Verb);
    QTemporaryDir FDir;
};

// Returns the sheet found by object name, or null when the trigger made none.
// RefusedVerbOpensNoSheet relies on that null.
TVerbSheetForm *TestSheet::Open(TProgram &P, const QString &Verb) {
    P.Find<QLineEdit>("VerbEdit")->setText(Verb);
    P.Find<QAction>("Sheet1")->trigger();
    return P.Main->findChild<TVerbSheetForm *>(QStringLiteral("VerbSheetForm"));
}

void TestSheet::MenuOpensTheSheetOfTheVerbAndFindsAForm() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    QCOMPARE(P.Find<QAction>("Sheet1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    TVerbSheetForm *Form = Open(P, QStringLiteral("gelmek"));
    QVERIFY(Form);
    QVERIFY(Form->isVisible());
    auto *View = Form->findChild<QTextBrowser *>(QStringLiteral("SheetView"));
    QVERIFY(View->toPlainText().contains(QStringLiteral("to come")));
    Form->findChild<QLineEdit *>(QStringLiteral("SheetFind"))->setText(QStringLiteral("geliyorum"));
    // FindNext reports whether a match was found and selects it in the view.
    QVERIFY(Form->FindNext());
    QCOMPARE(View->textCursor().selectedText(), QStringLiteral("geliyorum"));
    // At the end it starts again from the top; a text the sheet lacks is not found.
    QVERIFY(Form->FindNext());
    Form->findChild<QLineEdit *>(QStringLiteral("SheetFind"))->setText(QStringLiteral("xyz"));
    QVERIFY(!Form->FindNext());
}

void TestSheet::ChoicesShowTheAbilitativeAndThePassive() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TVerbSheetForm *Form = Open(P, QStringLiteral("gelmek"));
    auto *View = Form->findChild<QTextBrowser *>(QStringLiteral("SheetView"));
    QVERIFY(!View->toPlainText().contains(QStringLiteral("gelebilirim")));
    // The Abilitative choice replaces the plain forms rather than adding to them, so geliyorum
    // disappears.
    Form->findChild<QCheckBox *>(QStringLiteral("cbaAbilitative"))->click();
    QVERIFY(View->toPlainText().contains(QStringLiteral("gelebilirim")));
    QVERIFY(!View->toPlainText().contains(QStringLiteral("geliyorum")));
    Form->findChild<QCheckBox *>(QStringLiteral("cbaPassive"))->click();
    QVERIFY(View->toPlainText().contains(QStringLiteral("gelinebildi")));
    // Clicking cbSentences hides the example sentences.
    Form->findChild<QCheckBox *>(QStringLiteral("cbSentences"))->click();
    QVERIFY(!View->toPlainText().contains(QStringLiteral("One could come.")));
}

void TestSheet::ExportWritesEachFormat() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TVerbSheetForm *Form = Open(P, QStringLiteral("gelmek"));
    // Each case pairs a file name with the bytes the file must start with. The same Export call
    // writes all four, so the format follows from the name.
    struct TCase {
        const char *Name;
        const char *Start;
    } const Cases[] = {{"gelmek.html", "<!DOCTYPE html>"},
                       {"gelmek.pdf", "%PDF-"},
                       {"gelmek.csv", "gloss,person,form,use,sentence\r\n"},
                       {"gelmek.txt", "#separator:tab\n#html:true\n"}};
    for (const TCase &c : Cases) {
        const QString Path = FDir.filePath(QLatin1String(c.Name));
        // Export returns an empty string on success.
        QCOMPARE(Form->Export(Path), QString());
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly));
        QVERIFY2(File.readAll().startsWith(c.Start), c.Name);
    }
    // A folder that is not there: a message, no file.
    const QString Missing = FDir.filePath(QStringLiteral("missing/gelmek.csv"));
    // When the folder is missing, Export returns a message and leaves no file behind.
    QVERIFY(!Form->Export(Missing).isEmpty());
    QVERIFY(!QFile::exists(Missing));
}

void TestSheet::RefusedVerbOpensNoSheet() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    // Both an empty verb and an unknown one must leave Open returning null.
    for (const char *Verb : {"", "brrr"}) {
        QVERIFY(!Open(P, QLatin1String(Verb)));
    }
}

QTEST_MAIN(TestSheet)
#include "sheet_test.moc"
