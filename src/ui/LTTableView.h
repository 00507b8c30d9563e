#pragma once
#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class LTBaseTableHeaderView;
class LTBaseTableRow;

// The client's table: a vertical list of rows that keeps row widgets only for the visible rows and
// reuses them as the list scrolls, so thousands of records and live updates stay cheap. The data
// source gives the row count, the row heights and, per visible row, a row view (taken from
// makeViewWithIdentifier or newly made) bound to its record. Columns are fixed-width and drawn by
// the header view.
class LTTableView : public QAbstractScrollArea {
    Q_OBJECT
public:
    struct Column {
        QString identifier;
        QString title;
        double width = 100;
        double minWidth = 100;
        double maxWidth = 100;
        bool editable = false;
        bool resizable = false;
    };

    explicit LTTableView(QWidget* parent = nullptr);
    ~LTTableView() override;

    std::function<int()> numberOfRows;
    // Heights per row; without it every row is rowHeight high.
    std::function<double(int row)> heightOfRow;
    // Widths per row; without it every row is as wide as the viewport, which clips a wider one.
    std::function<double(int row)> widthOfRow;
    // The bound view of a row: reuse makeViewWithIdentifier or make one; called only for visible rows.
    std::function<LTBaseTableRow*(LTTableView* table, int row)> viewForRow;
    std::function<void(int row)> selectionDidChange;
    double rowHeight = 24;

    // Row counts and heights read again and every visible row bound again.
    void reloadData();
    // Binds one row again when it is visible (a live update); other rows are not touched.
    void reloadDataForRow(int row);
    // A free row of that identifier (not showing any row), or null.
    LTBaseTableRow* makeViewWithIdentifier(const QString& identifier);
    // The view showing a row; null when the row is not visible.
    LTBaseTableRow* rowViewAtRow(int row) const;
    int numberOfRowsCached() const { return int(m_offsets.size()) - 1; }
    QRectF rectOfRow(int row) const;
    // Rows touching the visible rectangle, first and one past last.
    std::pair<int, int> visibleRows() const;
    void scrollRowToVisible(int row);

    int selectedRow() const { return m_selected; }
    void selectRow(int row);

    QList<Column> tableColumns;
    void addTableColumn(const Column& column);
    LTBaseTableHeaderView* headerView() const { return m_header; }
    // Replaces the header; null shows no header row.
    void setHeaderView(LTBaseTableHeaderView* header);
    int style = 0;

    // Row views made so far (each made once and then reused).
    int rowViewsMade() const { return m_made; }
    int rowViewCount() const { return int(m_visible.size() + m_free.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Whether the rows' updates are off because the list's are, not only for one delivery of a resize.
    bool updatesHeldOff() const;
    void rebuildOffsets();
    void layoutRows(bool rebindAll);
    void updateScrollRange();
    void placeHeader();
    int rowAt(double y) const;

    std::vector<double> m_offsets{0.0};
    QHash<int, LTBaseTableRow*> m_visible;
    QList<LTBaseTableRow*> m_free;
    LTBaseTableHeaderView* m_header = nullptr;
    int m_selected = -1;
    int m_made = 0;
    bool m_inLayout = false;
};
