#pragma once
#include <QWidget>

#include <functional>

class LTTableView;
class QScrollBar;
class QWheelEvent;
class RecordRow_Q;

// The table part of a quick records list: its header row over a table that keeps row views only for
// the visible rows, scrolled sideways together by one scroller when the rows are wider than the
// list, by dragging it or by a wheel turned sideways (or Shift and the wheel) over the rows or the
// header; the next user starts at the first column. With no records it shows one empty row, as
// tall as the table, with "LSK_5_27".
class RecordTable_Q final : public QWidget {
    Q_OBJECT
public:
    // `minRowW`: the rows' least width, which follows the language in force.
    RecordTable_Q(RecordRow_Q* header, std::function<double()> minRowW, QWidget* parent);

    static constexpr double kRowH = 27;

    std::function<int()> numberOfRecords;
    // The bound row of a record (reuse table->makeViewWithIdentifier, else make one).
    std::function<RecordRow_Q*(LTTableView* table, int row)> rowForRecord;

    void reloadData();
    // Rows at least minRowW, or the list's width when that is more.
    double rowW() const;
    bool needsVerticalScroller() const;

    RecordRow_Q* header() const { return m_header; }
    LTTableView* tableView() const { return m_table; }
    // The table's own sideways scroller, shown while the rows are wider than the list.
    QScrollBar* hScroll() const { return m_hScroll; }
    void changeThemeColor();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void layout();
    void applyOffset(int value);
    // A wheel turned sideways (or with Shift): true when it is one, the columns then moved.
    bool scrollAcross(const QWheelEvent& wheel);

    std::function<double()> m_minRowW;
    RecordRow_Q* m_header = nullptr;
    LTTableView* m_table = nullptr;
    QScrollBar* m_hScroll = nullptr;
};
