#pragma once
// The read-only rich-text view of the conjugation table and the help: a QTextBrowser that
// takes its content as RTF through our own reader.

#include <QTextBrowser>

#include <string_view>

class TRichView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TRichView(QWidget *Parent = nullptr);

    // Replaces the whole content by the RTF document Rtf. The new document is built detached
    // and swapped in, so the view lays it out once.
    void LoadRtf(std::string_view Rtf);

    // An empty document set up as this view's (font, no undo), and the swap that shows it;
    // for content built in steps before it is shown.
    QTextDocument *NewDocument();
    void ShowDocument(QTextDocument *Doc);
};
