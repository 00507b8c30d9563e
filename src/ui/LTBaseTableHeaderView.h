#pragma once
#include <QWidget>

class LTTableView;
class QPainter;

// The header row of a table: one title per column, drawn in the theme's text colours.
class LTBaseTableHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit LTBaseTableHeaderView(QWidget* parent = nullptr);
    LTTableView* tableView = nullptr;
    double headerHeight = 24;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A header cell: draws the sort indicator and gives the view it draws in the White_MainBG background.
class LTBaseTableHeaderCell {
public:
    void drawSortIndicatorWithFrame(QPainter& painter, const QRectF& frame, QWidget* inView, bool ascending, int priority);
};
