#pragma once
#include "platform/ReplyGuard.h"
#include "records/RecordListView.h"

#include <QPointer>

#include <memory>

class HoldHisCell;
class HoldHisMO;
class LTResponse;
class RecordMenu;
class RecordMenuMO;

// The closed-positions tab: the first page (100 records) of "api/trade/positions/history/list" for
// the chosen product name, time range and trade mode. Only the newest request's reply applies (a
// logout makes every earlier one stale), the loading overlay stays until that reply, and a failed load
// shows its message as a tip. Nothing is requested while nobody is logged in.
class HoldHisView final : public RecordListView {
    Q_OBJECT
public:
    explicit HoldHisView(QWidget* parent = nullptr);
    ~HoldHisView() override;

    void showView(bool show);
    void setShowInWindow(bool showInWindow);
    void setIsNewTradeMode(bool isNewTradeMode);
    void loadDatas();
    void changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo);
    void key_changeMO(bool up);
    void showMenuProduct();
    void showMenuCycle();
    void showMenuTradeType();
    void changeLanguage() override;
    void changeThemeColor() override;

    const QList<std::shared_ptr<HoldHisMO>>& list() const { return m_list; }
    bool loading() const { return m_loading; }
    qint64 listType() const { return m_listType; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void configTableData(const QList<std::shared_ptr<HoldHisMO>>& records);
    void resetFilters();
    void layoutTable() override;

    bool m_isNewTradeMode = false;
    bool m_loading = false;
    qint64 m_listType = 0;
    QList<std::shared_ptr<HoldHisMO>> m_list;
    std::shared_ptr<RecordMenuMO> m_mo0, m_mo1, m_tradeTypeMo;
    HoldHisCell* m_header = nullptr;
    ReplyGuard m_listGuard;
    QPointer<RecordMenu> m_productMenu, m_cycleMenu, m_tradeTypeMenu;
};
