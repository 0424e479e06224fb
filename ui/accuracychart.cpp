/*
 * Paints a horizontal bar chart of right-answer shares. SetBars stores the bars, the label format
 * and the empty text, then asks for new geometry and a repaint. paintEvent measures the widest
 * name and label, gives the bars the width that is left, and draws one row per bar; sizeHint grows
 * with the number of rows. Painting and callers both use Percent and Label, so the label text and
 * the bar length agree.
 */
#include "accuracychart.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Margin is both the padding around the whole chart and the gap between the name column, the track
// and the label.
constexpr int Margin = 6;
// The names column takes at most this share of the width; longer names are elided.
constexpr double MostNameShare = 0.4;

} // namespace

TAccuracyChart::TAccuracyChart(QWidget *Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("AccuracyChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TAccuracyChart::SetBars(std::vector<TBar> Bars, const QString &LabelFormat,
                             const QString &Empty) {
    FBars = std::move(Bars);
    FLabelFormat = LabelFormat;
    FEmpty = Empty;
    updateGeometry();
    update();
}

int TAccuracyChart::Percent(const TBar &Bar) {
    if (Bar.Answers <= 0)
        return 0;
    // Right is clamped to 0..Answers, so the result stays within 0..100. For example, 7 right of 9
    // gives 0.777…, which rounds to 78.
    const double Share = static_cast<double>(std::clamp(Bar.Right, 0, Bar.Answers)) / Bar.Answers;
    return static_cast<int>(std::lround(100 * Share));
}

QString TAccuracyChart::Label(std::size_t i) const {
    if (i >= FBars.size())
        return FEmpty;
    return FLabelFormat.arg(Percent(FBars[i])).arg(FBars[i].Answers);
}

int TAccuracyChart::RowHeight() const {
    return fontMetrics().height() + 8;
}

QSize TAccuracyChart::sizeHint() const {
    // At least one row is reserved, so the empty text still fits when there are no bars.
    const int Rows = std::max<int>(1, static_cast<int>(FBars.size()));
    return {480, Rows * RowHeight() + 2 * Margin};
}

QSize TAccuracyChart::minimumSizeHint() const {
    return {240, RowHeight() + 2 * Margin};
}

void TAccuracyChart::paintEvent(QPaintEvent *) {
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics M = fontMetrics();
    const QRect Area = rect().adjusted(Margin, Margin, -Margin, -Margin);
    if (FBars.empty()) {
        P.setPen(palette().color(QPalette::PlaceholderText));
        P.drawText(Area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FEmpty);
        return;
    }
    int NameWidth = 0;
    int LabelWidth = 0;
    for (std::size_t i = 0; i < FBars.size(); ++i) {
        NameWidth = std::max(NameWidth, M.horizontalAdvance(FBars[i].Name));
        LabelWidth = std::max(LabelWidth, M.horizontalAdvance(Label(i)));
    }
    // The name column is capped at 40 % of the inner width. At an inner width of 500 it takes at
    // most 200 pixels, and longer names are elided.
    NameWidth = std::min(NameWidth, static_cast<int>(Area.width() * MostNameShare));
    const int BarLeft = Area.left() + NameWidth + Margin;
    // Clamped at zero, so a very narrow widget draws an empty track instead of one with a negative
    // width.
    const int BarSpan = std::max(0, Area.right() - BarLeft - LabelWidth - Margin);
    const int Row = RowHeight();
    for (std::size_t i = 0; i < FBars.size(); ++i) {
        const int Top = Area.top() + static_cast<int>(i) * Row;
        const QRect NameBox(Area.left(), Top, NameWidth, Row);
        P.setPen(palette().color(QPalette::WindowText));
        P.drawText(NameBox, Qt::AlignRight | Qt::AlignVCenter,
                   M.elidedText(FBars[i].Name, Qt::ElideRight, NameWidth));
        // The track, then the share: green from 80 %, amber from 50 %, red below.
        const QRect Track(BarLeft, Top + 4, BarSpan, Row - 8);
        P.fillRect(Track, palette().color(QPalette::AlternateBase).darker(105));
        const int Share = Percent(FBars[i]);
        const QColor Colour = Share >= 80   ? QColor(0x3c, 0x9a, 0x5f)
                              : Share >= 50 ? QColor(0xe0, 0xa1, 0x2b)
                                            : QColor(0xc8, 0x4b, 0x3c);
        // Integer arithmetic: a 300-pixel span at 78 % fills 300 * 78 / 100 = 234 pixels.
        P.fillRect(QRect(Track.topLeft(), QSize(BarSpan * Share / 100, Track.height())), Colour);
        // The label starts one margin past the track's right edge, in the column sized from
        // LabelWidth.
        P.drawText(QRect(Track.right() + Margin, Top, LabelWidth + Margin, Row),
                   Qt::AlignLeft | Qt::AlignVCenter, Label(i));
    }
}
