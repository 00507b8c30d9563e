#pragma once
#include "platform/ReplyGuard.h"
#include "records/RecordListView.h"

#include <QPointer>

#include <memory>

class GDHisCell;
class GDHisMO;
class RecordMenu;
class RecordMenuMO;

// The pending-order history tab: the first page (100 entries) of "api/trade/entrust/history/list/v2"
// for the chosen period, state and trade mode, kept in the hub and filtered here by product code and
// state. Only the newest request's reply applies (a logout makes every earlier one stale), a failed
// load shows its message as a tip, and nothing is requested while nobody is logged in.
class GDHisView final : public RecordListView {
    Q_OBJECT
public:
    explicit GDHisView(QWidget* parent = nullptr);
    ~GDHisView() override;

    static constexpr double kMinRowW = 1342;

    // The server's state for a state-menu index: entries 3 and 4 list the server's states 4 and 3.
    static qint64 stateCode(qint64 index);
    // Whether a record's state passes the chosen state-menu index (0 passes all).
    static bool statePasses(qint64 status, qint64 index);

    void showView(bool show);
    void setShowInWindow(bool showInWindow);
    void setIsNewTradeMode(bool isNewTradeMode);
    void loadDatas();
    void configDataList();
    void changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo);
    void key_changeMO(bool up);
    void changeLanguage() override;
    void changeThemeColor() override;

    void showMenuProduct();
    void showMenuCycle();
    void showMenuState();
    void showMenuTradeType();

    const QList<std::shared_ptr<GDHisMO>>& list() const { return m_list; }
    bool loading() const { return m_loading; }
    bool isNewTradeMode() const { return m_isNewTradeMode; }
    qint64 listType() const { return m_listType; }
    qint64 status() const { return m_status; }
    GDHisCell* header() const { return m_header; }
    RecordMenu* productMenu() const;
    RecordMenu* stateMenu() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void resetFilters();
    void layoutTable() override;
    double tipCellW() const;

    bool m_isNewTradeMode = false;
    bool m_loading = false;
    qint64 m_listType = 0;
    qint64 m_status = 0;
    QList<std::shared_ptr<GDHisMO>> m_list;
    std::shared_ptr<RecordMenuMO> m_mo0, m_mo1, m_mo2, m_tradeTypeMo;
    GDHisCell* m_header = nullptr;
    QPointer<RecordMenu> m_productMenu, m_cycleMenu, m_stateMenu, m_tradeTypeMenu;
    ReplyGuard m_listGuard;
};
