#pragma once
// A horizontal bar chart of the share of right answers: one bar per feature, its name on the
// left, the bar as long as the share, and a label (the percentage and the number of answers)
// after it. With no bars it shows one line of text instead.

#include <QString>
#include <QWidget>

#include <vector>

class TAccuracyChart : public QWidget {
    Q_OBJECT
public:
    struct TBar {
        QString Name;
        int Right = 0;
        int Answers = 0;
    };

    explicit TAccuracyChart(QWidget *Parent = nullptr);

    // The bars, each labelled by LabelFormat with %1 the rounded percentage and %2 the
    // answers; Empty is shown when there are none.
    void SetBars(std::vector<TBar> Bars, const QString &LabelFormat, const QString &Empty);

    // The whole-number percentage of a bar: 0 for a bar without answers.
    static int Percent(const TBar &Bar);
    const std::vector<TBar> &Bars() const { return FBars; }
    // The label shown after bar i, or the empty line when there are no bars.
    QString Label(std::size_t i) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    int RowHeight() const;

    std::vector<TBar> FBars;
    QString FLabelFormat;
    QString FEmpty;
};
