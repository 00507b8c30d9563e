#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QVariantList>

#include <functional>

class LTBaseTableRow;
class LTResponse;
class LTTableView;

// The paged list shared by the five tabs of the message centre: pages of 20 from the tab's endpoint,
// a "more" row at the end (69 points while more may follow, 12 after the last page), one empty row
// when there is nothing. A first load drops the replies of earlier loads of the tab; "more" does
// nothing while the tab has a request out; a reply is taken in with the page it asked for, and a
// failed page leaves the page number where it was, so the next "more" asks for it again.
class MsgListView : public LTBaseView {
    Q_OBJECT
public:
    explicit MsgListView(const QRectF& frame, QWidget* parent = nullptr);
    ~MsgListView() override;

    static constexpr double kMoreCellH = 69, kMoreCellH0 = 12;
    static constexpr qint64 kPageSize = 20;

    void loadDatas();
    void loadMore();
    void reqList(qint64 page);
    // Takes in one page as a reply brings it: page 1 replaces the list, a later one appends. Row
    // heights are measured once per record, when it comes.
    void configDatas(const QVariantList& list, qint64 page);
    bool hasMore() const { return m_hasMore; }
    qint64 pageNo() const { return m_pageNo; }
    bool requesting() const { return m_requesting; }
    int count() const { return int(m_count); }
    LTTableView* tableView() const { return m_table; }
    void changeThemeColor() override;

protected:
    // The tab's list request for a page.
    virtual void request(qint64 page, std::function<void(const LTResponse&)> done) = 0;
    // Takes in a page's records (replacing the list on page 1); returns how many came.
    virtual qsizetype takePage(const QVariantList& list, bool first) = 0;
    virtual double heightOfRecord(int row) const = 0;
    virtual LTBaseTableRow* viewOfRecord(LTTableView* table, int row) = 0;
    // After every reply, success or failure.
    virtual void afterReply() {}
    void setCount(qsizetype n) { m_count = n; }
    // What the list's rows stand on, in the current theme (shows below the last row and under the
    // scroll bar).
    virtual QColor tableBackground() const;
    void createTable(const QRectF& frame);
    LTTableView* m_table = nullptr;

private:
    void applyTableBackground();

    bool m_hasMore = true;
    bool m_requesting = false;
    qint64 m_pageNo = 1;
    qsizetype m_count = 0;
    QList<double> m_heights;
    ReplyGuard m_guard;
};
