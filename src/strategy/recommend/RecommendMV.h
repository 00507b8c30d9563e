#pragma once
#include "platform/ReplyGuard.h"
#include "strategy/recommend/RMVMO.h"
#include "ui/LTBaseView.h"

class LTSubBase;
class LTTableView;
class WQLabel;

// The Recommend tab's middle column: editors' picks, 20 a page. Page 1 loads at creation and on
// every show and supersedes what is in flight; "more" asks for the last page received + 1 and sends
// nothing while a request is in flight; a failed or superseded reply moves no counter.
class RecommendMV final : public LTBaseView {
    Q_OBJECT
public:
    explicit RecommendMV(QWidget* parent = nullptr);

    static constexpr qint64 pageSize = 20;
    double lrMar = 12;
    double moreCellH = 69;
    double moreCellH0 = 12;

    qint64 pageNo() const { return m_pageNo; }
    bool hasMore() const { return m_hasMore; }
    bool showing() const { return m_showing; }
    bool requestInFlight() const { return m_inFlight; }
    const RMVMO::List& list() const { return m_list; }

    LTSubBase* headView = nullptr;
    WQLabel* headLab = nullptr;
    LTTableView* tableView = nullptr;

    void showView(bool show);
    void loadDatas();
    void loadMore();
    void lt_tableReload();

    void configSubsFrame() override { lt_tableReload(); }
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reqList(qint64 page);
    void configDatas(const RMVMO::List& records, qint64 page);
    double rowHeight(int row) const;

    qint64 m_pageNo = 0;
    bool m_hasMore = true;
    bool m_showing = false;
    bool m_inFlight = false;
    RMVMO::List m_list;
    ReplyGuard m_guard;
};
