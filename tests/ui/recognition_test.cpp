// The recognition drill in the practice window: every reading the lookup finds for an
// ambiguous form is accepted, a reading it does not find is refused with the form's readings
// listed in words, and the answer is kept apart from the production item of the same cell.

#include "uitest.h"

#include "drillform.h"
#include "engine/turkish.h"
#include "markuptext.h"
#include "present/languagedata.h"
#include "recognitionpanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class TestRecognition : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void EveryReadingOfAnAmbiguousFormIsRight();
    void OtherReadingIsRefusedAndRecordedAsRecognition();

private:
    // The practice window on the recognition drill at the advanced level, all forms.
    TDrillForm *Open(TProgram &P);
    // Sets the choices to name Hit.
    static void Choose(TDrillForm *Form, const TLookupHit &Hit);
    QTemporaryDir FDir;
};

namespace {

// gelmiş as the table shows it: gel-, evidential past, third person singular.
Present::TDrillItem Gelmis() {
    TConjugationRequest Request;
    Request.Tense = Tense::PastIndefinite;
    return {"gel", Request, 3};
}

QString Label(TDrillForm *Form, const char *Name) {
    return Form->findChild<QLabel *>(QLatin1String(Name))->text();
}

} // namespace

void TestRecognition::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("tubiro-recognition-test"));
}

void TestRecognition::init() {
    const QString Folder = QFileInfo(Practice::TProgressStore::DefaultPath()).absolutePath();
    QVERIFY(Folder.contains(QStringLiteral("tubiro-recognition-test")));
    QDir(Folder).removeRecursively();
}

void TestRecognition::cleanupTestCase() {
    QDir(QFileInfo(Practice::TProgressStore::DefaultPath()).absolutePath()).removeRecursively();
}

TDrillForm *TestRecognition::Open(TProgram &P) {
    P.Find<QAction>("Practice1")->trigger();
    auto *Form = P.Main->findChild<TDrillForm *>(QStringLiteral("DrillForm"));
    Form->findChild<QComboBox *>(QStringLiteral("DrillKind"))->setCurrentIndex(1);
    Form->findChild<QComboBox *>(QStringLiteral("DrillLevel"))->setCurrentIndex(2);
    Form->findChild<QCheckBox *>(QStringLiteral("DrillCommon"))->setChecked(false);
    return Form;
}

void TestRecognition::Choose(TDrillForm *Form, const TLookupHit &Hit) {
    const auto Set = [Form](const char *Name, const QVariant &Value) {
        auto *Box = Form->findChild<QComboBox *>(QLatin1String(Name));
        const int Index = Box->findData(Value);
        if (Index < 0)
            QFAIL(qPrintable(
                QStringLiteral("%1 offers no %2").arg(QLatin1String(Name), Value.toString())));
        Box->setCurrentIndex(Index);
    };
    const TConjugationRequest &R = Hit.Request;
    Set("RecognitionVerb", AnsiToWide(Hit.Stem));
    Set("RecognitionForm", FormKey(R));
    Set("RecognitionModifier", R.Modifier);
    // A form without persons is named with the dash, whatever person the lookup reports.
    Set("RecognitionPerson", TTurkish::TakesPersons(R) ? Hit.Person : 0);
    Set("RecognitionColumn", (R.Voice & 1) + (R.Question ? 2 : 0));
    Form->findChild<QCheckBox *>(QStringLiteral("RecognitionPassive"))->setChecked(R.Passive);
    Form->findChild<QCheckBox *>(QStringLiteral("RecognitionAbilitative"))
        ->setChecked(R.Voice >= Voice::Abilitative);
}

void TestRecognition::EveryReadingOfAnAmbiguousFormIsRight() {
    TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
    TDrillForm *Form = Open(P);
    Form->Ask(Gelmis());
    QCOMPARE(Label(Form, "DrillPrompt"), QStringLiteral("gelmiş"));

    const Present::TLanguageData &English = Present::TLanguageData::BuiltIn(0);
    std::vector<Present::TReading> Readings =
        Present::AnalyseForm("gelmi\xFE", English.LookupStems(), Present::TVerbUses::BuiltIn());
    std::erase_if(Readings, [](const Present::TReading &R) {
        return R.Match != Present::TMatch::Exact && R.Match != Present::TMatch::Variant;
    });
    // The form is read both as a finite verb and as a participle.
    TConjugationRequest MisParticiple;
    MisParticiple.Category = Category::Participle;
    MisParticiple.ParticipleKind = Participle::Mis;
    const auto Has = [&](const TLookupHit &Hit) {
        return std::any_of(Readings.begin(), Readings.end(),
                           [&](const Present::TReading &R) { return R.Hit == Hit; });
    };
    QVERIFY(Has({Gelmis().Request, 3, "gel"}));
    QVERIFY(std::any_of(Readings.begin(), Readings.end(), [&](const Present::TReading &R) {
        return R.Hit.Request == MisParticiple && R.Hit.Stem == "gel";
    }));

    for (const Present::TReading &Reading : Readings) {
        const QString Trace = AnsiToWide(Reading.Hit.Stem) + QStringLiteral(" ") +
                              QString::fromStdString(Present::DrillFeatures(
                                  {Reading.Hit.Stem, Reading.Hit.Request, Reading.Hit.Person}));
        Form->Ask(Gelmis());
        Choose(Form, Reading.Hit);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(Trace));
        Form->Check();
        QVERIFY2(Form->LastRecognitionRight(), qPrintable(Trace));
        QCOMPARE(Label(Form, "DrillFeedback"), QStringLiteral("Right!"));
    }
}

void TestRecognition::OtherReadingIsRefusedAndRecordedAsRecognition() {
    {
        TProgram P(FDir.filePath(QStringLiteral("tubiro.ini")));
        TDrillForm *Form = Open(P);
        Form->Ask(Gelmis());
        TLookupHit Past{Gelmis().Request, 3, "gel"};
        Past.Request.Tense = Tense::Past; // geldi, not gelmiş
        Choose(Form, Past);
        // Enter checks the choices, wherever the focus is among them.
        Form->findChild<QComboBox *>(QStringLiteral("RecognitionPerson"))->setFocus();
        QTest::keyClick(Form, Qt::Key_Return);
        QVERIFY(!Form->LastRecognitionRight());
        QCOMPARE(Label(Form, "DrillFeedback"), QStringLiteral("Not quite. This form reads as:"));
        // Every reading in words, the evidential and the participle among them.
        const QString Readings = Label(Form, "DrillRule");
        QVERIFY2(Readings.contains(QStringLiteral("gelmek \u2014 Past (reported) \u00B7 Positive "
                                                  "\u00B7 o")),
                 qPrintable(Readings));
        QVERIFY2(Readings.contains(QStringLiteral("gelmek \u2014 Participle")),
                 qPrintable(Readings));
        // Checking again records nothing more.
        Form->Check();
    }
    Practice::TProgressStore Store(Practice::TProgressStore::DefaultPath());
    QVERIFY(Store.Open().Message.isEmpty());
    const auto Recognition = Store.Schedule({"gel", Present::RecognitionFeatures(Gelmis())});
    QVERIFY(Recognition);
    QCOMPARE(Recognition->Repetitions, 0);
    QVERIFY(!Store.Schedule({"gel", Present::DrillFeatures(Gelmis())}));
    QCOMPARE(Store.AnswersOn(Practice::Today()), 1);
}

QTEST_MAIN(TestRecognition)
#include "recognition_test.moc"
