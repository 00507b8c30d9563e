#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "records/RecordListView.h"

#include <QPointer>

#include <QStringList>

#include <memory>

class GuadanCell;
class GuadanMO;
class LTResponse;
class LTBaseMenu;
class RecordMenu;
class RecordMenuMO;

// The pending-orders tab: the user's open pending orders ("api/trade/entrust/hold/list/v2"), filtered
// by product and direction, with the modification window, and cancelling one order or all shown ones
// through a queue sent one request after another ("api/trade/entrust/delete"), stopping at the first
// failure. One list request at a time; a reload asked for meanwhile follows its reply, and a reply
// from before the last login or logout is dropped. While a cancel is in flight, cancel and
// cancel-all do nothing.
class GuadanView final : public RecordListView {
    Q_OBJECT
public:
    explicit GuadanView(QWidget* parent = nullptr);
    ~GuadanView() override;

    static constexpr double kEmptyRowH = 105, kMinRowW = 1054;

    void showView(bool show);
    void setShowInWindow(bool showInWindow);
    void loadDatas();
    void loadGDNum();
    void clearTimer() {}
    void changeThemeColor() override;
    void changeLanguage() override;

    const QList<std::shared_ptr<GuadanMO>>& orderList() const { return m_orderList; }
    const QList<std::shared_ptr<GuadanMO>>& list() const { return m_list; }
    QStringList closeArr() const { return m_closeArr; }
    bool cancelling() const { return m_cancelBusy.busy(); }
    bool listInFlight() const { return m_isReq; }
    double tipCellW() const { return m_tipCellW; }

    void changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo);
    void closeItem(const std::shared_ptr<GuadanMO>& order);
    void closeAll();
    void changeItem(const std::shared_ptr<GuadanMO>& order);
    void key_changeMO(bool up);
    // A row's right click at a global point: the cancel and modify menu there.
    void showRightMenu(const QPoint& globalPos, const QVariantMap& order);
    LTBaseMenu* rightMenu() const;
    void showMenuProduct();
    void showMenuDirection();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void reqGuadanList(bool countOnly);
    void configList(const QList<std::shared_ptr<GuadanMO>>& orders);
    void filterDatas();
    void reloadData_Tables();
    void configOnlykeys();
    void realCloseOrder();
    void deleteGuadans(BusyGuard::Token token);
    void resetFilters();
    void layoutTable() override;

    bool m_isReq = false;
    bool m_again = false;
    bool m_againCountOnly = true;
    double m_tipCellW = kMinRowW;
    QList<std::shared_ptr<GuadanMO>> m_orderList;
    QList<std::shared_ptr<GuadanMO>> m_list;
    QStringList m_closeArr;
    std::shared_ptr<GuadanMO> m_curMo;
    std::shared_ptr<RecordMenuMO> m_mo0, m_mo1;
    GuadanCell* m_header = nullptr;
    ReplyGuard m_listGuard;
    BusyGuard m_cancelBusy;
    QPointer<LTBaseMenu> m_rightMenu;
    std::shared_ptr<GuadanMO> m_rmo;
    QPointer<RecordMenu> m_productMenu, m_directionMenu;
};
