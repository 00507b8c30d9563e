#pragma once
#include "ui/LTBaseTableRow.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <span>
#include <vector>

class LTSubBase;
class WQLabel2;

// A row of the hot product and AI lists: its labels stand in a box that shows the row's hover and
// selection colour; in title mode the row is the fixed line of column titles above its list.
class RecommendRow : public LTBaseTableRow {
    Q_OBJECT
public:
    double vw = 0;
    double vh = 30;
    double cvx = 12;
    double mar = 6;
    bool tipCell() const { return m_tipCell; }
    LTSubBase* box = nullptr;

    // The title row's colours: its texts and its background, both of the current theme.
    void configColorTip();
    void configTextColor();

    static QColor selBgColor();
    static QColor enterBgColor();
    static QColor norBgColor();
    QColor boxColor() const { return m_boxColor; }

    // The columns of a row of width `w` in which each column's widest text fits on one line, with the
    // largest font that allows it, down to three quarters of the usual size: the `usual` widths
    // (laid out with `inset` and `gap`) where every text fits them, else columns as wide as their
    // texts, the room left going to column `flex` (to all alike when it is negative), with the usual
    // insets and then with smaller ones. Where nothing fits even so, the columns share the room in
    // proportion to their texts at the least font.
    struct ColumnPlan {
        QFont font;
        double inset = 0;
        double gap = 0;
        std::vector<double> widths;
    };
    static ColumnPlan planColumns(double w, std::span<const QString> widest, std::span<const double> usual, double inset, double gap, int flex);

protected:
    // Takes the frame and the reuse identifier and makes the box; the subclass then makes its labels.
    RecommendRow(const QRectF& frame, QWidget* parent, const QString& identifier);

    // Makes the labels in the box, lays them out and gives them and the box their first colours.
    void makeLabels(std::span<WQLabel2*> labels);
    virtual void configLayout() = 0;
    void setBoxColor(const QColor& color);
    // A value or title on its one line: in `font`, or a little smaller where it would not fit.
    static void fitLabel(WQLabel2* lab, const QFont& font);
    void resizeEvent(QResizeEvent* event) override;

    bool m_tipCell = false;

private:
    std::span<WQLabel2*> m_labels;
    QColor m_boxColor;
};
