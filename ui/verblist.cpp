#include "verblist.h"

#include "engine/text.h"
#include "engine/turkish.h"
#include "languagetext.h"
#include "markuptext.h"
#include "messages.h"
#include "util/pattern.h"
#include "util/sections.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "Türkçe" in code page 1254: the header of the column of Turkish infinitives.
const std::string TurkishHeader = "T\xFCrk\xE7"
                                  "e";

// An English verb that ends in consonant, vowel, consonant may double its last consonant
// (stop, stopped); y and w never double and a, e, i, o, u, y are the vowels.
constexpr std::string_view DoublingRule = "*{~aeiouy}{aeiouy}{bdfglmnprst}";

bool IsUK(const std::string &Code) {
    return Code.size() == 2 && (Code[0] == 'U' || Code[0] == 'u') &&
           (Code[1] == 'K' || Code[1] == 'k');
}

} // namespace

TVerbListForm::TVerbListForm(Util::RuleData Rules, std::string ExternalCode, std::string Code,
                             QString DisplayName, const Util::CodeTable &Table, QWidget *Parent)
    : QDialog(Parent), FRules(std::move(Rules)), FExternalCode(std::move(ExternalCode)),
      FCode(std::move(Code)), FDisplayName(std::move(DisplayName)), FTable(Table) {
    setObjectName(QStringLiteral("VerbListForm"));
    setWindowTitle(QStringLiteral("VerbListForm"));
    setSizeGripEnabled(true);
    resize(1142, 656);

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFrameShape(QFrame::NoFrame);
    QPalette P = StringGrid1->palette();
    P.setColor(QPalette::Base, P.color(QPalette::Button));
    StringGrid1->setPalette(P);
    QFont F = StringGrid1->font();
    F.setPixelSize(13);
    F.setBold(true);
    StringGrid1->setFont(F);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(172);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->setShowGrid(true);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    ExportBtn = new QPushButton(QStringLiteral("Export"), Panel1);
    ExportBtn->setObjectName(QStringLiteral("ExportBtn"));
    auto *Buttons = new QHBoxLayout(Panel1);
    Buttons->addWidget(ExportBtn);
    Buttons->addStretch();
    connect(ExportBtn, &QPushButton::clicked, this, &TVerbListForm::ExportBtnClick);

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(StringGrid1);
    Layout->addWidget(Panel1);
}

std::vector<std::string> TVerbListForm::DictionaryWords(std::string Dictionary) {
    std::vector<std::string> Words;
    // The first line is what follows "[Dictionary]" on its header line.
    std::size_t Start = Dictionary.find("\r\n");
    if (Start == std::string::npos)
        return Words;
    Start += 2;
    for (std::size_t End; (End = Dictionary.find("\r\n", Start)) != std::string::npos;
         Start = End + 2) {
        const std::string Line = Dictionary.substr(Start, End - Start);
        const std::size_t Equals = Line.find('=');
        if (Equals == std::string::npos)
            continue;
        std::string V(
            Text::Trim(std::string_view(Line).substr(Equals + 1), Text::IsBlankOrControl));
        for (std::size_t Comma; (Comma = V.find(',')) != std::string::npos;) {
            Words.push_back(V.substr(0, Comma));
            V.erase(0, Comma + 1);
        }
        Words.push_back(V);
    }
    return Words;
}

std::vector<std::string> TVerbListForm::Row(const std::string &Word) const {
    const std::size_t n = FRules.Themes.size();
    std::vector<std::string> Cells(n + 1);
    Cells[0] = Word;
    const std::vector<std::string> Items = Util::ExpandEntry(Word, FRules);
    for (std::size_t k = 0; k < std::min(n, Items.size()); ++k)
        Cells[k] = Util::DisplayForm(Items[k]);

    const std::string T = Util::FindDictionaryKey(Word, FRules.Dictionary);
    Cells[n] = T.empty() ? std::string()
                         : T + (TTurkish::IsFrontVowel(TTurkish::LastVowel(T)) ? "mek" : "mak");

    if (IsUK(FExternalCode)) {
        std::string B = Word.substr(0, Word.find('('));
        B = B.substr(0, B.find('_'));
        if (!Util::ApplyRule(B, DoublingRule).empty()) {
            // The rules under "<1>" and "<2>" are the two spellings (stopped, stoped); the
            // mark asks the author to choose where they give different forms. With fewer
            // than three theme words only the items and columns there are take part.
            const std::vector<std::string> One = Util::ExpandEntry(B + "<1>", FRules);
            const std::vector<std::string> Two = Util::ExpandEntry(B + "<2>", FRules);
            bool Differ = false;
            for (std::size_t k : {1u, 2u})
                if (k < One.size() && k < Two.size() && One[k] != Two[k])
                    Differ = true;
            if (Differ)
                for (std::size_t c = 1; c <= 3 && c < Cells.size(); ++c)
                    Cells[c] += " ??";
        }
    }
    return Cells;
}

void TVerbListForm::FormActivate() {
    FCells.clear();
    std::vector<std::string> Header = FRules.Themes;
    Header.push_back(TurkishHeader);
    FCells.push_back(std::move(Header));
    for (const std::string &Word : FVerbs)
        FCells.push_back(Row(Word));

    const int Columns = static_cast<int>(FCells.front().size());
    StringGrid1->setUpdatesEnabled(false);
    StringGrid1->clear();
    StringGrid1->setColumnCount(Columns);
    StringGrid1->setRowCount(static_cast<int>(FCells.size()) - 1);
    QStringList Labels;
    for (const std::string &H : FCells.front())
        Labels << LanguageTextToWide(H, FTable);
    StringGrid1->setHorizontalHeaderLabels(Labels);
    for (std::size_t r = 1; r < FCells.size(); ++r)
        for (int c = 0; c < Columns; ++c)
            StringGrid1->setItem(static_cast<int>(r) - 1, c,
                                 new QTableWidgetItem(LanguageTextToWide(FCells[r][c], FTable)));
    StringGrid1->setUpdatesEnabled(true);
}

void TVerbListForm::ExportBtnClick() {
    std::string Text =
        WideToAnsi(QStringLiteral("Tubiro ") + FDisplayName + QStringLiteral(" verb list")) +
        "\r\n";
    for (const std::vector<std::string> &Cells : FCells) {
        for (std::size_t c = 0; c < Cells.size(); ++c) {
            if (c > 0)
                Text += '\t';
            Text += Cells[c];
        }
        Text += "\r\n";
    }
    const QString Path =
        QDir::current().filePath(u'_' + AnsiToWide(FCode) + QStringLiteral("_VerbList.txt"));
    // QSaveFile replaces an existing file only once the new one is written whole.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(Text.data(), static_cast<qint64>(Text.size())) !=
            static_cast<qint64>(Text.size()) ||
        !File.commit())
        ShowErrorMessage(this, QStringLiteral("Cannot write ") + QDir::toNativeSeparators(Path) +
                                   QStringLiteral(": ") + File.errorString());
}

void TVerbListForm::changeEvent(QEvent *Event) {
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
