#include "richview.h"

#include "present/sheetformats.h"
#include "rtfreader.h"
#include "speaker.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QToolTip>

namespace {

QString SpeakerImage() {
    return QString::fromLatin1(Present::SpeakerImage.data(),
                               static_cast<qsizetype>(Present::SpeakerImage.size()));
}

} // namespace

TRichView::TRichView(QWidget *Parent) : QTextBrowser(Parent) {
    setReadOnly(true);
    setOpenLinks(false);
    setFocusPolicy(Qt::ClickFocus); // no tab stop
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &Link) {
        Say(Link, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    });
    connect(this, qOverload<const QUrl &>(&QTextBrowser::highlighted), this, [](const QUrl &Link) {
        const QString Form = SpokenForm(Link);
        if (!Form.isEmpty())
            QToolTip::showText(QCursor::pos(), TSpeaker::Shared().Text("txtSay").arg(Form));
    });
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

void TRichView::AddSpeakers(const QStringList &Forms) {
    QTextDocument *Doc = document();
    QTextCursor Found(Doc);
    for (qsizetype n = 0;; ++n) {
        Found = Doc->find(QString(QChar(SpeakerMark)), Found);
        if (Found.isNull())
            return;
        Found.removeSelectedText();
        if (n >= Forms.size())
            continue;
        QTextImageFormat Image;
        Image.merge(Found.charFormat()); // the font of the text around it
        Image.setName(SpeakerImage());
        Image.setAnchor(true);
        Image.setAnchorHref(QString::fromStdString(Present::SpeakerHref(Forms[n].toStdString())));
        Found.insertText(QStringLiteral(" "), Found.charFormat());
        Found.insertImage(Image);
    }
}

bool TRichView::Say(const QUrl &Link, bool Slow) {
    const QString Form = SpokenForm(Link);
    if (Form.isEmpty())
        return false;
    TSpeaker::Shared().Say(Form, Slow);
    return true;
}

QVariant TRichView::loadResource(int Type, const QUrl &Name) {
    if (Type == QTextDocument::ImageResource && Name.toString() == SpeakerImage()) {
        const int Size = fontMetrics().height();
        return style()->standardIcon(QStyle::SP_MediaVolume).pixmap(Size, Size);
    }
    return QTextBrowser::loadResource(Type, Name);
}

void TRichView::contextMenuEvent(QContextMenuEvent *Event) {
    const QUrl Link(anchorAt(Event->pos()));
    if (SpokenForm(Link).isEmpty()) {
        QTextBrowser::contextMenuEvent(Event);
        return;
    }
    QMenu Menu(this);
    TSpeaker &Speaker = TSpeaker::Shared();
    Menu.addAction(style()->standardIcon(QStyle::SP_MediaVolume), SpokenForm(Link), this,
                   [this, Link] { Say(Link, false); });
    Menu.addAction(Speaker.Text("txtSaySlowly"), this, [this, Link] { Say(Link, true); });
    Menu.exec(Event->globalPos());
}

QMimeData *TRichView::createMimeDataFromSelection() const {
    QMimeData *Data = QTextBrowser::createMimeDataFromSelection();
    QString Text = Data->text();
    // The image before it is a blank the speaker brought.
    Text.remove(QStringLiteral(" \uFFFC")).remove(QChar::ObjectReplacementCharacter);
    Data->setText(Text);
    return Data;
}
