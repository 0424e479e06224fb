#include "info.h"

#include "markuptext.h"
#include "resourcedata.h"
#include "richview.h"
#include "rtfreader.h"
#include "util/rtf.h"

#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Text that must show as it is, as RTF: backslashes and braces escaped, letters as \\u.
std::string PlainRtf(QString Text) {
    Text.replace(u'\\', QStringLiteral("\\\\"));
    Text.replace(u'{', QStringLiteral("\\{"));
    Text.replace(u'}', QStringLiteral("\\}"));
    return Util::WideToRtf(Text.toStdU16String());
}

// What the markers "{{" and "}}" do to a text: the ranges that take the chosen font and
// the positions of the marker characters, both in positions of the text as it was.
struct MarkerEdits {
    std::vector<std::pair<int, int>> FontRanges; // [from, to), ascending, not overlapping
    std::vector<int> Removed;                    // ascending
};

// The markers are taken as if the text were edited step by step: take the first "{{" of
// the text, give the text from the current position up to it the chosen font, delete it,
// delete the first "}}" of the text, and go on from where that stood. Deleting a pair can
// join two characters into a new pair, so the text is kept as a linked list of the
// characters still there; the searches resume where they stopped (or one character
// earlier, at a join), which makes the whole walk linear in the length of the text.
MarkerEdits FindMarkers(const QString &Text) {
    const int n = static_cast<int>(Text.size());
    const int Head = n;
    const int End = n + 1;
    std::vector<int> Next(n + 2);
    std::vector<int> Prev(n + 2);
    for (int i = 0; i < n; ++i) {
        Next[i] = i + 1 < n ? i + 1 : End;
        Prev[i] = i > 0 ? i - 1 : Head;
    }
    Next[Head] = n > 0 ? 0 : End;
    Prev[End] = n > 0 ? n - 1 : Head;
    auto IsPair = [&](int i, char16_t c) {
        return i < n && Text[i] == c && Next[i] < n && Text[Next[i]] == c;
    };
    auto FindPair = [&](int From, char16_t c) {
        while (From != End && !IsPair(From, c))
            From = Next[From];
        return From;
    };

    MarkerEdits Edits;
    int OpenFrom = Next[Head];
    int CloseFrom = Next[Head];
    // Deletes the pair at i and keeps both searches correct: a pointer into the pair moves
    // to the character after it, and a pair formed at the join is found again.
    auto RemovePair = [&](int i) {
        const int Before = Prev[i];
        const int After = Next[Next[i]];
        Edits.Removed.push_back(i);
        Edits.Removed.push_back(Next[i]);
        for (int *Pointer : {&OpenFrom, &CloseFrom})
            if (*Pointer == i || *Pointer == Next[i])
                *Pointer = After;
        Next[Before] = After;
        Prev[After] = Before;
        if (Before != Head) {
            if (IsPair(Before, u'{') && Before < OpenFrom)
                OpenFrom = Before;
            if (IsPair(Before, u'}') && Before < CloseFrom)
                CloseFrom = Before;
        }
        return After;
    };

    int Position = Next[Head];
    for (;;) {
        OpenFrom = FindPair(OpenFrom, u'{');
        if (OpenFrom == End)
            break;
        Edits.FontRanges.emplace_back(std::min(Position, n), OpenFrom);
        RemovePair(OpenFrom);
        CloseFrom = FindPair(CloseFrom, u'}');
        if (CloseFrom == End) {
            Position = End;
            break;
        }
        Position = RemovePair(CloseFrom);
    }
    if (Position != End)
        Edits.FontRanges.emplace_back(std::min(Position, n), n);

    // A "}}" before its "{{" sends the position back: ranges may overlap.
    std::sort(Edits.FontRanges.begin(), Edits.FontRanges.end());
    std::vector<std::pair<int, int>> Merged;
    for (const auto &[From, To] : Edits.FontRanges) {
        if (To <= From)
            continue;
        if (!Merged.empty() && From <= Merged.back().second)
            Merged.back().second = std::max(Merged.back().second, To);
        else
            Merged.emplace_back(From, To);
    }
    Edits.FontRanges = std::move(Merged);
    std::sort(Edits.Removed.begin(), Edits.Removed.end());
    return Edits;
}

// Copies Source into Target (an empty document) without the markers and with the chosen
// font outside them. Copying fragment by fragment appends only; editing the document in
// place would cost a pass over it per marker.
void CopyWithMarkersApplied(const QTextDocument &Source, QTextDocument &Target,
                            const QString &FontName) {
    // The plain text has one character per document position (a block end is one "\n").
    const MarkerEdits Edits = FindMarkers(Source.toPlainText());
    std::size_t NextRemoved = 0;
    std::size_t NextRange = 0;
    QTextCursor Out(&Target);
    // One edit block: outside it every insertion lays out the whole paragraph again to place
    // the cursor, which is quadratic in the paragraph's length.
    Out.beginEditBlock();
    for (QTextBlock Block = Source.begin(); Block.isValid(); Block = Block.next()) {
        if (Block == Source.begin())
            Out.setBlockFormat(Block.blockFormat());
        else
            Out.insertBlock(Block.blockFormat(), Block.charFormat());
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            const QString Text = Fragment.text();
            const int Start = Fragment.position();
            QTextCharFormat Chosen = Fragment.charFormat();
            Chosen.setFontFamilies(QStringList{FontName});
            // Pieces of the fragment between removed characters and range boundaries.
            int From = 0;
            while (From < Text.size()) {
                const int At = Start + From;
                while (NextRemoved < Edits.Removed.size() && Edits.Removed[NextRemoved] < At)
                    ++NextRemoved;
                while (NextRange < Edits.FontRanges.size() &&
                       Edits.FontRanges[NextRange].second <= At)
                    ++NextRange;
                if (NextRemoved < Edits.Removed.size() && Edits.Removed[NextRemoved] == At) {
                    ++From;
                    continue;
                }
                const bool InRange =
                    NextRange < Edits.FontRanges.size() && Edits.FontRanges[NextRange].first <= At;
                int To = static_cast<int>(Text.size());
                if (NextRemoved < Edits.Removed.size())
                    To = std::min(To, Edits.Removed[NextRemoved] - Start);
                if (NextRange < Edits.FontRanges.size())
                    To = std::min(To, (InRange ? Edits.FontRanges[NextRange].second
                                               : Edits.FontRanges[NextRange].first) -
                                          Start);
                Out.insertText(Text.mid(From, To - From), InRange ? Chosen : Fragment.charFormat());
                From = To;
            }
        }
    }
    Out.endEditBlock();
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
    // Esc closes the help wherever the focus is inside it.
    auto *Close = new QShortcut(QKeySequence(Qt::Key_Escape), InfoPanel);
    Close->setContext(Qt::WidgetWithChildrenShortcut);
    connect(Close, &QShortcut::activated, this, &TInfoForm::btnOkClick);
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
            Bytes = QByteArray::fromStdString(
                "{\\rtf1 " + PlainRtf(InfoPath + QStringLiteral(": ") + File.errorString()) +
                "\\par}");
    }
    QTextDocument Read;
    Read.setUndoRedoEnabled(false);
    Read.setDefaultFont(re1->font());
    Rtf::Read(Read, std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
    QTextDocument &Doc = *re1->NewDocument();
    CopyWithMarkersApplied(Read, Doc, FontName);
    re1->ShowDocument(&Doc);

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
