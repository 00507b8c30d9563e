#pragma once
#include "platform/ReplyGuard.h"
#include "strategy/recommend/RMVMO.h"
#include "strategy/recommend/RecommendColumnView.h"

// The Recommend tab's middle column: editors' picks, 20 a page. Page 1 loads at creation and on
// every show and supersedes what is in flight; "more" asks for the last page received + 1 and sends
// nothing while a request is in flight; a failed or superseded reply moves no counter.
class RecommendMV final : public RecommendColumnView {
    Q_OBJECT
public:
    explicit RecommendMV(QWidget* parent = nullptr);

    static constexpr qint64 pageSize = 20;

    bool requestInFlight() const { return m_inFlight; }
    const RMVMO::List& list() const { return m_list; }

    void showView(bool show);
    void loadDatas();
    void loadMore() override;
    // Keeps the column's width for the rows' heights, then reloads.
    void lt_tableReload() override;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    int recordCount() const override { return int(m_list.size()); }
    double recordHeight(int row) const override;
    LTBaseTableRow* recordRow(LTTableView* table, int row, double width) override;
    void placeViews() override;

private:
    void reqList(qint64 page);
    void configDatas(const RMVMO::List& records, qint64 page);

    bool m_inFlight = false;
    RMVMO::List m_list;
    ReplyGuard m_guard;
};
