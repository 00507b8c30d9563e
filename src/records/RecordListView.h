#pragma once
#include "ui/LTChartBaseView.h"

#include <functional>

class LTBaseTableRow;
class LTTableView;
class QScrollBar;
class QWheelEvent;
class RecordKeySwitch;
class RecordTool;

// Base of the four records lists (positions, pending orders and their histories): a tool bar over a
// header row and a table whose columns scroll sideways under one scroller, by dragging it or by a
// sideways wheel (or Shift and the wheel) over the rows or the header; each list makes these parts,
// says how they are laid out and what it shows.
class RecordListView : public LTChartBaseView {
    Q_OBJECT
public:
    static constexpr double kToolH = 36, kHeadH = 27, kRowH = 27;

    // Placed at `rect`: the parts laid out and the rows bound again.
    void configFrame(const QRectF& rect) override;
    // The rows bound again and the header row repainted.
    void nfc_RecordReload();
    // The scroller under the rows that moves the columns sideways.
    QScrollBar* acrossScroller() const { return m_hScroll; }

    bool showInWindow() const { return m_showInWindow; }
    RecordTool* recordTool() const { return m_tool; }
    LTTableView* tableView() const { return m_table; }

protected:
    explicit RecordListView(QWidget* parent);

    virtual void layoutTable() = 0;
    // Lays the parts out: the tool bar at the top, the header row and the table inset by 6, the across
    // scroller at the bottom. `actionW` is the fixed column at the rows' right edge that does not
    // scroll, `contentW` the width of the scrolling columns.
    void layoutParts(double actionW, double contentW);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Makes the table and its across scroller (named `scrollerName`): `count` records, each row's
    // view from `rowView`, or with none one empty row showing the text of `emptyKey`, `emptyRowH`
    // high (0: as high as the table).
    void makeTable(std::function<int()> count, double emptyRowH, const char* emptyKey,
                   std::function<LTBaseTableRow*(LTTableView* table, int row)> rowView, const QString& scrollerName);
    // The start of showing or hiding the list: true when it is shown, its tool bar then set for
    // `recordType`.
    bool startShowing(bool show, uint recordType);
    // In the detached records window or the main one: the tool bar follows.
    void setToolInWindow(bool showInWindow);

    bool m_showInWindow = false;
    bool m_showing = false;
    RecordTool* m_tool = nullptr;
    QWidget* m_headerRow = nullptr;
    LTTableView* m_table = nullptr;
    QScrollBar* m_hScroll = nullptr;
    RecordKeySwitch* m_keys = nullptr;

private:
    // The header row and the across scroller follow the rows' width, which a shown vertical scroller
    // narrows: the header's columns and action column stand over the rows', and the scroller reaches
    // the last column.
    void layoutAcross();
    // A wheel turned sideways (or with Shift) over the rows or the header: true when it moved the columns.
    bool scrollAcross(const QWheelEvent& wheel);

    double m_actionW = 0;
    double m_contentW = 0;
};
