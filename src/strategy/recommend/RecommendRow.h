#pragma once
#include "ui/LTBaseTableRow.h"

#include <QColor>

#include <span>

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

protected:
    // Takes the frame and the reuse identifier and makes the box; the subclass then makes its labels.
    RecommendRow(const QRectF& frame, QWidget* parent, const QString& identifier);

    // Makes the labels in the box, lays them out and gives them and the box their first colours.
    void makeLabels(std::span<WQLabel2*> labels);
    virtual void configLayout() = 0;
    void setBoxColor(const QColor& color);
    void resizeEvent(QResizeEvent* event) override;

    bool m_tipCell = false;

private:
    std::span<WQLabel2*> m_labels;
    QColor m_boxColor;
};
