#pragma once
#include "ui/LTBaseView.h"

#include <functional>

class LTBaseTableRow;
class LTResponse;
class LTSubBase;
class LTTableView;
class QTimer;
class WQLabel;

// A column of the Recommend tab: a head line with its title over a list of records that ends in the
// "more" row (moreCellH high while more may follow, else moreCellH0) and shows one empty row while
// it has none. The subclass gives the records, their rows and where its views stand.
class RecommendColumnView : public LTBaseView {
    Q_OBJECT
public:
    double lrMar = 12;
    double moreCellH = 69;
    double moreCellH0 = 12;

    bool showing() const { return m_showing; }
    bool hasMore() const { return m_hasMore; }
    // The last page received, 0 before the first.
    qint64 pageNo() const { return m_pageNo; }

    LTSubBase* headView = nullptr;
    WQLabel* headLab = nullptr;
    LTTableView* tableView = nullptr;

    virtual void loadMore() = 0;
    virtual void lt_tableReload();

    void configSubsFrame() override { lt_tableReload(); }

protected:
    explicit RecommendColumnView(QWidget* parent);

    // The head line and its title label.
    void createHead();
    // The list, its rows asked of the hooks below.
    void createList();

    virtual int recordCount() const = 0;
    virtual double recordHeight(int row) const = 0;
    // The row of record `row`, made `width` wide when the table has none to reuse.
    virtual LTBaseTableRow* recordRow(LTTableView* table, int row, double width) = 0;
    // Whether the "more" row stands at its full height.
    virtual bool moreRowFull() const { return m_hasMore; }
    virtual void placeViews() = 0;

    double rowHeight(int row) const;
    // The frame (a thin border by day), the grounds of the column and its list, and the head's colours.
    void themeColumn();
    // Shows a failed reply's message, unless its code is one that stays silent.
    void showFailure(const LTResponse& reply);

    // Stops `timer` (if any) and puts a new one in its place that runs `tick` every `ms`.
    void restartTimer(QTimer*& timer, int ms, std::function<void()> tick);
    // Stops `timer` and lets it go; `timer` is null afterwards.
    static void stopTimer(QTimer*& timer);

    void resizeEvent(QResizeEvent* event) override;

    bool m_showing = false;
    bool m_hasMore = false;
    qint64 m_pageNo = 0;
};
