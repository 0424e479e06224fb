// The main window's two tools for language-data authors: the verb list and the inflection
// of one word. Both exist only while a development language is the current one.

#include "tubiromain.h"

#include "languagetext.h"
#include "verblist.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

void TMainForm::VerbList1Click() {
    const TInterfaceLanguage &L = FInterface.Current();
    if (!L.FromFiles)
        return;
    const Util::RuleData &Rules = FInterface.Data().Rules();
    TVerbListForm Form(Rules, FInterface.ExternalCode(), L.Code, L.DisplayName, L.CodeTable, this);
    Form.FVerbs = TVerbListForm::DictionaryWords(Rules.Dictionary);
    Form.exec();
}

void TMainForm::VerbConjugate1Click() {
    const TInterfaceLanguage &L = FInterface.Current();
    if (!L.FromFiles)
        return;
    const QString Answer = QInputDialog::getText(
        this, QStringLiteral("Enter ") + L.DisplayName + QStringLiteral(" Verb"),
        QStringLiteral("Verb:"));
    const std::string Word = WideToLanguageText(Answer.trimmed(), L.CodeTable);
    if (Word.empty())
        return;
    const Util::RuleData &Rules = FInterface.Data().Rules();
    const std::vector<std::string> Items = Util::ExpandEntry(Word, Rules);
    std::string Text;
    for (std::size_t k = 0; k < Items.size() && k < Rules.Themes.size(); ++k)
        Text += Rules.Themes[k] + '\t' + Items[k] + "\r\n";
    QMessageBox::information(this, QCoreApplication::applicationName(),
                             LanguageTextToWide(Text, L.CodeTable));
}
