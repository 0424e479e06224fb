#include "recognitionpanel.h"

#include "markuptext.h"
#include "present/table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char *, 7> Pronouns{"\u2014", "ben", "sen", "o", "biz", "siz", "onlar"};

QComboBox *NewChoice(const char *Name, QWidget *Parent) {
    auto *Box = new QComboBox(Parent);
    Box->setObjectName(QLatin1String(Name));
    Box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return Box;
}

int Value(const QComboBox *Box) {
    return Box->currentData().toInt();
}

} // namespace

int FormKey(const TConjugationRequest &Form) {
    return (Form.Category << 24) | (Form.Tense << 16) | (Form.ParticipleKind << 8) |
           Form.GerundKind;
}

TRecognitionPanel::TRecognitionPanel(QWidget *Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("DrillRecognition"));
    FVerb = NewChoice("RecognitionVerb", this);
    FForm = NewChoice("RecognitionForm", this);
    FModifier = NewChoice("RecognitionModifier", this);
    FPerson = NewChoice("RecognitionPerson", this);
    FColumn = NewChoice("RecognitionColumn", this);
    FPassive = new QCheckBox(this);
    FPassive->setObjectName(QStringLiteral("RecognitionPassive"));
    FAbilitative = new QCheckBox(this);
    FAbilitative->setObjectName(QStringLiteral("RecognitionAbilitative"));
    FVerbLabel = new QLabel(this);
    FFormLabel = new QLabel(this);
    FModifierLabel = new QLabel(this);
    FPersonLabel = new QLabel(this);
    FColumnLabel = new QLabel(this);

    // Labels above their choices, three to a row.
    auto *Grid = new QGridLayout(this);
    Grid->setContentsMargins(0, 0, 0, 0);
    const std::array<std::pair<QLabel *, QWidget *>, 5> Pairs{{{FVerbLabel, FVerb},
                                                               {FFormLabel, FForm},
                                                               {FModifierLabel, FModifier},
                                                               {FPersonLabel, FPerson},
                                                               {FColumnLabel, FColumn}}};
    for (std::size_t i = 0; i < Pairs.size(); ++i) {
        const int Row = static_cast<int>(i / 3) * 2, Column = static_cast<int>(i % 3);
        Pairs[i].first->setBuddy(Pairs[i].second);
        Grid->addWidget(Pairs[i].first, Row, Column);
        Grid->addWidget(Pairs[i].second, Row + 1, Column);
    }
    auto *Parts = new QVBoxLayout;
    Parts->addWidget(FPassive);
    Parts->addWidget(FAbilitative);
    Grid->addLayout(Parts, 2, 2, 2, 1);
    Grid->setColumnStretch(3, 1);
}

void TRecognitionPanel::SetTexts(const std::function<QString(const char *Key)> &Text,
                                 const Present::TSheetTexts &SheetTexts) {
    FSheetTexts = SheetTexts;
    FVerbLabel->setText(Text("shtVerb"));
    FFormLabel->setText(Text("grbTense"));
    FModifierLabel->setText(Text("grbModifier"));
    FPersonLabel->setText(Text("txtDrillPerson"));
    FColumnLabel->setText(Text("txtDrillPolarity"));
    FPassive->setText(QString::fromStdString(SheetTexts.Passive));
    FAbilitative->setText(QString::fromStdString(SheetTexts.Abilitative));
    FillNames();
}

// The names of the level's values in the interface language.
void TRecognitionPanel::FillNames() {
    const auto Utf8 = [](const std::string &Text) { return QString::fromStdString(Text); };
    FForm->clear();
    for (const TConjugationRequest &Form : FChoices.Forms)
        FForm->addItem(Utf8(Present::FormInWords(Form, FSheetTexts)), FormKey(Form));
    FModifier->clear();
    for (const std::uint8_t Modifier : FChoices.Modifiers)
        FModifier->addItem(Utf8(FSheetTexts.Modifiers.at(Modifier)), Modifier);
    FPerson->clear();
    for (const std::uint8_t Person : FChoices.Persons)
        FPerson->addItem(QString::fromUtf8(Pronouns.at(Person)), Person);
    FColumn->clear();
    for (const std::uint8_t Column : FChoices.Columns)
        FColumn->addItem(Utf8(FSheetTexts.Columns.at(Column)), Column);
}

void TRecognitionPanel::Ask(const Present::TDrillItem &Item, const std::vector<std::string> &Verbs,
                            Present::TDrillLevel Level, bool CommonOnly, std::mt19937 &Random) {
    std::vector<std::string> Others;
    for (const std::string &Verb : Verbs)
        if (Verb != Item.Stem)
            Others.push_back(Verb);
    std::shuffle(Others.begin(), Others.end(), Random);
    Others.resize(std::min<std::size_t>(Others.size(), 3));
    Others.push_back(Item.Stem);
    std::shuffle(Others.begin(), Others.end(), Random);
    FVerb->clear();
    for (const std::string &Stem : Others)
        FVerb->addItem(AnsiToWide(Present::Infinitive(Stem)).replace(u'_', u' '), AnsiToWide(Stem));

    FChoices = Present::RecognitionChoices(Level, CommonOnly);
    FillNames();
    FPassive->setVisible(FChoices.Passive);
    FAbilitative->setVisible(FChoices.Abilitative);
    FPassive->setChecked(false);
    FAbilitative->setChecked(false);
}

Present::TRecognitionChoice TRecognitionPanel::Choice() const {
    Present::TRecognitionChoice Choice;
    Choice.Stem = UserTextToAnsi(FVerb->currentData().toString());
    const int Key = Value(FForm);
    const auto At = std::find_if(FChoices.Forms.begin(), FChoices.Forms.end(),
                                 [Key](const TConjugationRequest &F) { return FormKey(F) == Key; });
    if (At != FChoices.Forms.end())
        Choice.Form = *At;
    Choice.Modifier = static_cast<std::uint8_t>(Value(FModifier));
    Choice.Person = static_cast<std::uint8_t>(Value(FPerson));
    Choice.Column = static_cast<std::uint8_t>(Value(FColumn));
    Choice.Passive = FChoices.Passive && FPassive->isChecked();
    Choice.Abilitative = FChoices.Abilitative && FAbilitative->isChecked();
    return Choice;
}
