#pragma once
// The verb list of a development language: every word of the language's own dictionary
// section with one inflected form per theme word of its rules and the Turkish infinitive
// it translates, and the export of that grid as a tab-separated file. A tool for the
// people who write the language data; its texts are not translated.

#include "util/sentences.h"
#include "util/textresources.h"

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QPushButton;
class QTableWidget;
class QWidget;

class TVerbListForm : public QDialog {
    Q_OBJECT
public:
    // Rules: the current language's rule data (its Dictionary section and theme words).
    // ExternalCode: the code of the last development flag chosen ("UK" adds the
    // consonant-doubling mark). Code and DisplayName name the export file and its title.
    TVerbListForm(Util::RuleData Rules, std::string ExternalCode, std::string Code,
                  QString DisplayName, const Util::CodeTable &Table, QWidget *Parent = nullptr);

    // The words of a dictionary section in order, duplicates kept: the values after the
    // first "=" of each line ended by CR LF, trimmed and split at ","; the section's
    // header line and a last line without CR LF are skipped.
    static std::vector<std::string> DictionaryWords(std::string Dictionary);

    // The cells as the grid shows them, header row first, as 8-bit text.
    const std::vector<std::vector<std::string>> &Cells() const { return FCells; }

    std::vector<std::string> FVerbs;

    QTableWidget *StringGrid1 = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *ExportBtn = nullptr;

public slots:
    // Fills the grid from FVerbs; the same result at every activation.
    void FormActivate();
    // Writes "_" + Code + "_VerbList.txt" into the working folder. A file that cannot be
    // written gives a message; the grid and any earlier file stay as they were.
    void ExportBtnClick();

protected:
    void changeEvent(QEvent *Event) override;

private:
    std::vector<std::string> Row(const std::string &Word) const;

    Util::RuleData FRules;
    std::string FExternalCode;
    std::string FCode;
    QString FDisplayName;
    Util::CodeTable FTable;
    std::vector<std::vector<std::string>> FCells;
};
