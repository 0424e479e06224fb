#include "info.h"

#include "markuptext.h"
#include "resourcedata.h"
#include "richview.h"

#include <QFile>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

void SetFamily(QTextDocument &Doc, int From, int To, const QString &FontName) {
    if (To <= From)
        return;
    QTextCursor C(&Doc);
    C.setPosition(From);
    C.setPosition(To, QTextCursor::KeepAnchor);
    QTextCharFormat F;
    F.setFontFamilies(QStringList{FontName});
    C.mergeCharFormat(F);
}

int EndOf(const QTextDocument &Doc) {
    return Doc.characterCount() - 1;
}

} // namespace

TInfoForm::TInfoForm(QWidget *Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("InfoForm"));
    InfoPanel = new QWidget(this);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    InfoPanel->setAutoFillBackground(true);
    InfoPanel->hide();
    auto *Layout = new QVBoxLayout(InfoPanel);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    re1 = new TRichView(InfoPanel);
    re1->setObjectName(QStringLiteral("re1"));
    QPalette P = re1->palette();
    P.setColor(QPalette::Base, QColor(228, 228, 255));
    re1->setPalette(P);
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(16);
    F.setBold(true);
    re1->setFont(F);
    Layout->addWidget(re1, 1);

    Panel2 = new QWidget(InfoPanel);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(49);
    auto *Bar = new QHBoxLayout(Panel2);
    btnOk = new QPushButton(QStringLiteral("OK"), Panel2);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btnOk->setMinimumWidth(113);
    Bar->addStretch();
    Bar->addWidget(btnOk);
    Bar->addStretch();
    Layout->addWidget(Panel2);
    connect(btnOk, &QPushButton::clicked, this, &TInfoForm::btnOkClick);
}

void TInfoForm::LoadHelp(int Index, const QString &FontName, const QStringList &Texts,
                         const QString &InfoPath) {
    re1->setUpdatesEnabled(false);
    btnOk->setText(TextValue(Texts, QStringLiteral("btnOk")));
    QByteArray Bytes;
    if (InfoPath.isEmpty()) {
        Bytes = ResourceBytes(100 + Index);
    } else {
        QFile File(InfoPath);
        if (File.open(QIODevice::ReadOnly))
            Bytes = File.readAll();
        else
            Bytes = "{\\rtf1 " + InfoPath.toUtf8() + ": " + File.errorString().toUtf8() + "\\par}";
    }
    re1->LoadRtf(std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));

    QTextDocument &Doc = *re1->document();
    int Position = 0;
    for (;;) {
        QTextCursor Open = Doc.find(QStringLiteral("{{"));
        if (Open.isNull())
            break;
        SetFamily(Doc, Position, Open.selectionStart(), FontName);
        Open.removeSelectedText();
        QTextCursor Close = Doc.find(QStringLiteral("}}"));
        if (Close.isNull()) {
            Position = EndOf(Doc);
            break;
        }
        Position = Close.selectionStart();
        Close.removeSelectedText();
    }
    SetFamily(Doc, Position, EndOf(Doc), FontName);

    QTextCursor Start(&Doc);
    Start.movePosition(QTextCursor::NextCharacter);
    re1->setTextCursor(Start);
    re1->ensureCursorVisible();
    re1->setUpdatesEnabled(true);
}

void TInfoForm::btnOkClick() {
    InfoPanel->hide();
    emit HelpHidden();
}
