#pragma once
// The sheet of a verb in a window of its own: every form of the verb in grids (present/
// sheet.h), the abilitative and the passive as choices, the model sentences optional, a find
// box, printing and export as HTML, PDF, CSV or a flashcard file.

#include "present/sheetformats.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TRichView;

class TVerbSheetForm : public QDialog {
    Q_OBJECT
public:
    explicit TVerbSheetForm(QWidget *Parent = nullptr);

    // Shows Sheet, with the captions of the interface texts Texts.
    void ShowSheet(Present::TSheet Sheet, const QStringList &Texts);

    // The sheet as shown: one part, with or without sentences, the syllables and speakers.
    // Printing and the export as HTML or PDF follow it without the speakers; CSV and the
    // flashcard file hold every form.
    Present::TSheetHtmlOptions Shown() const;

    // Finds the text of the find box after the selection, from the start again at the end;
    // false when the sheet does not have it.
    bool FindNext();
    // Writes the sheet to Path, whole or not at all, in the format of its extension (.html,
    // .pdf, .csv, other: the flashcard file). Returns an empty text, or why it failed.
    QString Export(const QString &Path);

private:
    void Render();
    // The sheet as printed and exported: what is shown, without the speakers.
    Present::TSheetHtmlOptions OnPaper() const;
    void Print();
    void ExportClick();

    Present::TSheet FSheet;
    QCheckBox *FAbilitative = nullptr;
    QCheckBox *FPassive = nullptr;
    QCheckBox *FSentences = nullptr;
    QLineEdit *FFind = nullptr;
    QPushButton *FPrint = nullptr;
    QPushButton *FExport = nullptr;
    TRichView *FView = nullptr;
};
