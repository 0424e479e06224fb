#include "richview.h"

#include "rtfreader.h"

#include <QTextDocument>

TRichView::TRichView(QWidget *Parent) : QTextBrowser(Parent) {
    setReadOnly(true);
    setOpenLinks(false);
    setFocusPolicy(Qt::ClickFocus); // no tab stop
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);
}

void TRichView::LoadRtf(std::string_view Rtf) {
    QTextDocument *Doc = NewDocument();
    Rtf::Read(*Doc, Rtf);
    ShowDocument(Doc);
}

QTextDocument *TRichView::NewDocument() {
    auto *Doc = new QTextDocument(this);
    Doc->setUndoRedoEnabled(false);
    Doc->setDefaultFont(font());
    return Doc;
}

void TRichView::ShowDocument(QTextDocument *Doc) {
    // The first document belongs to the text control, which deletes it itself when it is
    // replaced; later ones are ours.
    QTextDocument *Old = document();
    const bool Ours = Old && Old->parent() == this;
    setDocument(Doc);
    if (Ours)
        delete Old;
}
