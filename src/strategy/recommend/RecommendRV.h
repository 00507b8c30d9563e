#pragma once
#include "platform/ReplyGuard.h"
#include "strategy/recommend/RecommendColumnView.h"
#include "strategy/recommend/RVCell_AI.h"

#include <QStringList>

#include <any>

class AIHeadView;
class QTimer;
class WQLabel;

// The Recommend tab's right column: market movements (type 0, 20 a page) or one of four AI lists
// (types 1 to 4), chosen in the type strip; the shown kind refreshes every 600 s.
//
// Every request carries the type and page it was sent for; another type empties the list at once,
// page 1 (a switch, a show, the refresh) supersedes what is in flight, and "more" (movements only)
// asks for the last page received + 1 and sends nothing while a request is in flight.
class RecommendRV final : public RecommendColumnView {
    Q_OBJECT
public:
    explicit RecommendRV(QWidget* parent = nullptr);
    ~RecommendRV() override;

    static constexpr qint64 pageSize = 20;
    static constexpr int kRefreshMs = 600000;
    double cellH = 30;

    quint64 typ() const { return m_typ; }
    bool requestInFlight() const { return m_inFlight; }
    bool timerRunning() const;
    const QList<std::any>& list() const { return m_list; }
    const QStringList& AITits() const { return m_tits; }

    WQLabel* timeLab = nullptr;
    AIHeadView* aiHeadView = nullptr;
    RVCell_AI* tipCell = nullptr;

    void showView(bool show);
    void selIdx_aiHeadView(qint64 idx);
    void loadDatas();
    void loadMore() override;
    // One 600-second tick: page 1 of the shown kind again, replacing the list.
    void refreshTick() { reqList(1, false); }
    void logOutAction();
    void configTimeLabText();

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    int recordCount() const override { return int(m_list.size()); }
    double recordHeight(int) const override { return cellH; }
    LTBaseTableRow* recordRow(LTTableView* table, int row, double width) override;
    // Only the movements page; the AI lists come whole.
    bool moreRowFull() const override { return m_typ == 0 && m_hasMore; }
    void placeViews() override;

private:
    void reqList(qint64 page, bool overlay);
    void beginTimer();
    void clearTimers();
    // The widest text of each column over the titles and the listed records, told to the title row;
    // the record rows take it as they are bound, so that every row lays its cells out alike.
    void configColumns();
    void placeTitleBar();

    quint64 m_typ = 0;
    bool m_inFlight = false;
    QList<std::any> m_list;
    QStringList m_tits;
    RVCell_AI::ColumnTexts m_widest;
    QTimer* m_timer = nullptr;
    ReplyGuard m_guard;
};
