#pragma once
// The read-only rich-text view of the conjugation table, the sheet and the help: a
// QTextBrowser that takes its content as RTF through our own reader, or as HTML. Speaker
// links (Present::SpeakerHref) in it say their form: a click at the normal pace, Shift+click
// or the context menu's "Say slowly" syllable by syllable.

#include <QStringList>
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

    // Replaces the n-th SpeakerMark of the content by a speaker that says Forms[n]; marks
    // beyond the forms are deleted.
    void AddSpeakers(const QStringList &Forms);
    // Says the form of a speaker link; false for another link.
    bool Say(const QUrl &Link, bool Slow);

    // Where a speaker goes in content built for AddSpeakers (a private-use character).
    static constexpr char16_t SpeakerMark = u'\uE000';

protected:
    QVariant loadResource(int Type, const QUrl &Name) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    // Copied text without the speakers' images.
    QMimeData *createMimeDataFromSelection() const override;
};
