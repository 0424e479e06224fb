// The main window's two tools for language-data authors: the verb list and the inflection
// of one word. Both exist only while a development language is the current one.

#include "tubiromain.h"

#include "languagetext.h"
#include "verblist.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

void TMainForm::VerbList1Click() {
    if (!FDevelopmentTools)
        return;
    const TInterfaceLanguage &L = FLanguages[FLanguageIndex];
    TVerbListForm Form(FLanguageData.Rules(), FExternalCode, L.Code, L.DisplayName, L.CodeTable,
                       this);
    Form.FVerbs = TVerbListForm::DictionaryWords(FLanguageData.Rules().Dictionary);
    Form.exec();
}

void TMainForm::VerbConjugate1Click() {
    if (!FDevelopmentTools)
        return;
    const TInterfaceLanguage &L = FLanguages[FLanguageIndex];
    const QString Answer = QInputDialog::getText(
        this, QStringLiteral("Enter ") + L.DisplayName + QStringLiteral(" Verb"),
        QStringLiteral("Verb:"));
    const std::string Word = WideToLanguageText(Answer.trimmed(), L.CodeTable);
    if (Word.empty())
        return;
    const std::vector<std::string> Items = Util::ExpandEntry(Word, FLanguageData.Rules());
    std::string Text;
    for (std::size_t k = 0; k < Items.size() && k < FLanguageData.Rules().Themes.size(); ++k)
        Text += FLanguageData.Rules().Themes[k] + '\t' + Items[k] + "\r\n";
    QMessageBox::information(this, QCoreApplication::applicationName(),
                             LanguageTextToWide(Text, L.CodeTable));
}
