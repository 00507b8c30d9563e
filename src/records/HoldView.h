#pragma once
#include "platform/BusyGuard.h"
#include "records/RecordListView.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class HoldCell;
class HoldMO;
class LTResponse;
class LTBaseMenu;
class RecordMenu;
class RecordMenuMO;

// The positions tab of the records panel: the account's open positions from LTPublicData.accountInfo,
// built again when the account's positions change and, on the live passes between, only the shown
// rows bound again to the records the hub recomputed; handed to the hub with their counts and quote
// keys, filtered by product, direction and trade type, and closed one at a time or all shown at once. One close chain runs per tab: from the price request to its last reply a
// further single close or confirm does nothing but show the "closing" tip; a close-all confirmed
// during a single close queues the shown positions, which are closed one by one after it.
class HoldView final : public RecordListView {
    Q_OBJECT
public:
    explicit HoldView(QWidget* parent = nullptr);
    ~HoldView() override;

    static constexpr double kEmptyRowH = 105;

    void showView(bool show);
    bool showing() const { return m_showing; }
    void setShowInWindow(bool showInWindow);
    void loadDatas();
    void changeLanguage() override;
    void changeThemeColor() override;

    const QList<std::shared_ptr<HoldMO>>& holdList() const { return m_holdList; }
    const QList<std::shared_ptr<HoldMO>>& list() const { return m_list; }
    HoldCell* headerRow() const { return m_header; }
    bool closing() const { return m_closeBusy.busy(); }
    QStringList closeArr() const { return m_closeArr; }

    void changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo);
    void closeItem(const std::shared_ptr<HoldMO>& hold);
    void closeAll();
    void changeItem(const std::shared_ptr<HoldMO>& hold);
    void key_changeMO(bool up);
    // A row's right click at a global point: the close and modify menu there.
    void showRightMenu(const QPoint& globalPos, const QVariantMap& position);
    LTBaseMenu* rightMenu() const;
    void showMenuProduct();
    void showMenuDirection();
    void showMenuTradeType();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createView();
    void configHoldList();
    void refreshShownRows();
    void filterDatas();
    void reloadData_Tables();
    void configOnlykeys();
    void changeToHoldListCode(const QVariant& object);
    bool onlyCheckXS(const HoldMO& hold) const;
    bool refuseWhileClosing();
    void startSingleClose(const std::shared_ptr<HoldMO>& hold);
    void askPrice(BusyGuard::Token token);
    void sendClose(BusyGuard::Token token);
    void closeReply(const LTResponse& response, const QString& orderId, const QString& price, BusyGuard::Token token);
    void runCloseQueue(BusyGuard::Token token);
    void queueShownPositions();
    void sendCloseAll(BusyGuard::Token token);
    void closeAllReply(const LTResponse& response, BusyGuard::Token token);
    void resetFilters();
    void layoutTable() override;

    bool m_isNewTradeMode = false;
    double m_tipCellW = 1644;
    QList<std::shared_ptr<HoldMO>> m_holdList;
    QList<std::shared_ptr<HoldMO>> m_list;
    QStringList m_closeArr;
    std::shared_ptr<HoldMO> m_curMo;
    QString m_requestTime;
    std::shared_ptr<RecordMenuMO> m_mo0, m_mo1, m_tradeTypeMo;
    HoldCell* m_header = nullptr;
    QWidget* m_emptyView = nullptr;
    BusyGuard m_closeBusy;
    bool m_batchRunning = false;
    quint64 m_builtVersion = 0;   // the account's holdListVersion the list was built from
    QPointer<LTBaseMenu> m_rightMenu;
    std::shared_ptr<HoldMO> m_rmo;
    QPointer<RecordMenu> m_productMenu, m_directionMenu, m_tradeTypeMenu;
};
