#pragma once
#include "platform/ReplyGuard.h"
#include "strategy/recommend/HotMO.h"
#include "strategy/recommend/HotProductListMO.h"
#include "strategy/recommend/RecommendColumnView.h"
#include "strategy/recommend/RecommendLCell.h"

#include <any>

class HotHeadView;
class QTimer;
class TolTipButton;

// The Recommend tab's left column: the hot-category strip, refreshed every 10 seconds, and the chosen
// category's products (its popular ones, then all of them, 20 a page).
//
// Each product request carries its category and page: a page-1 load supersedes what is in flight,
// "more" asks for the last page received + 1 and sends nothing while a request is in flight, and
// a failed or superseded reply moves no counter.
class RecommendLV final : public RecommendColumnView {
    Q_OBJECT
public:
    explicit RecommendLV(QWidget* parent = nullptr);
    ~RecommendLV() override;

    double cellH = 30;
    static constexpr qint64 pageSize = 20;
    static constexpr int kRefreshMs = 10000;

    const HotMO::List& hotList() const { return m_hotList; }
    const HotMO::Ptr& hotMO() const { return m_hotMO; }
    // The entries in display order: SectionMO markers and HotProductMO products.
    const QList<std::any>& list() const { return m_list; }
    bool productRequestInFlight() const { return m_productsInFlight; }
    bool hotRequestInFlight() const { return m_hotInFlight; }
    bool timerRunning() const;

    TolTipButton* descBtn = nullptr;
    HotHeadView* hotHeadView = nullptr;
    RecommendLCell* tipCell = nullptr;

    void showView(bool show);
    void reqHotList();
    void selHotMO(const HotMO::Ptr& mo);
    void loadDatas();
    void loadMore() override;
    void beginTimer();
    // One 10-second tick: a category request unless one is still under way.
    void refreshTick();
    void clearTimer();
    void logOutAction();

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    int recordCount() const override { return int(m_list.size()); }
    double recordHeight(int) const override { return cellH; }
    LTBaseTableRow* recordRow(LTTableView* table, int row, double width) override;
    void placeViews() override;
    void showEvent(QShowEvent* event) override;

private:
    void createView();
    void reqList(qint64 page);
    void configDatas(const HotProductListMO::Ptr& reply, qint64 page);
    // The widest text of each column over the titles and the listed products, told to the title
    // row; the product rows take it as they are bound, so that every row lays its columns out alike.
    void configColumns();

    HotMO::List m_hotList;
    RecommendLCell::ColumnTexts m_widest;
    HotMO::Ptr m_hotMO;
    QList<std::any> m_list;
    QTimer* m_timer = nullptr;
    ReplyGuard m_hotGuard;
    ReplyGuard m_listGuard;
    bool m_hotInFlight = false;
    bool m_hotStale = false;  // a refresh came while hidden and waits to be shown
    bool m_productsInFlight = false;
};
