/*
 * Keeps two lists of the same shared order objects: m_orderList as the server sent it, and m_list,
 * the part that passes both filters and fills the table. Data runs from reqGuadanList through
 * configList, which also hands the orders to the shared hub, to filterDatas and then
 * reloadData_Tables; notifications wired in the constructor enter that path at different steps.
 * Cancelling runs beside it: closeItem or closeAll fills the queue m_closeArr under a busy token,
 * and deleteGuadans sends one request per pass, calling itself from the reply. m_showInWindow
 * tells an instance in the separate window from the one in the main window.
 */
#include "records/GuadanView.h"
#include "foundation/Shorthands.h"
#include "records/RecordListParts.h"
#include "records/RecordScrollers.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/GuadanCell.h"
#include "records/RecordKeySwitch.h"
#include "records/RecordMenu.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTBaseMenu.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QDebug>
#include <QScrollBar>

namespace {
// Names the confirmation dialog of this list, so that deleteGuadans can close the one that
// closeItem or closeAll opened.
const QString kConfirmTag = QStringLiteral("guadanConfirm");
} // namespace

GuadanView::GuadanView(QWidget* parent) : RecordListView(parent)
{
    setObjectName(QStringLiteral("GuadanView"));
    setAutoFillBackground(true);
    m_mo0 = RecordMenuMO::create();
    m_mo1 = RecordMenuMO::create();
    m_tool = new RecordTool(this);
    m_tool->setRecordType(1);
    m_header = new GuadanCell(this);
    m_headerRow = m_header;
    m_header->setHasActionColumn(true);
    m_header->configHeaderData();
    // The row count and the row contents both read m_list at the moment the table asks, so each
    // change of m_list has to be followed by a table reload. filterDatas and the logout handler
    // both end in reloadData_Tables for that reason.
    makeTable([this] { return int(m_list.size()); }, kEmptyRowH, "LSK_5_27", [this](LTTableView* t, int row) -> LTBaseTableRow* {
        auto* cell = qobject_cast<GuadanCell*>(t->makeViewWithIdentifier(QStringLiteral("GuadanCell")));
        if (!cell) {
            cell = new GuadanCell;
            cell->setHasActionColumn(true);
        }
        cell->setShowInWindow(m_showInWindow);
        // A new or reused row starts at the present sideways offset; otherwise it would stand out
        // of line with the header until the next scroll.
        cell->setOffsetX(m_hScroll->value());
        // A reused row takes the trade mode of the records it now shows.
        cell->setIsNewTradeMode(LTPublicData::sharedData().isNewTradeMode);
        cell->bindData(m_list.at(row));
        return cell;
    }, QStringLiteral("GuadanView_SC"));
    m_table->rowHeight = kRowH;
    // The right-click menu belongs to the row under the pointer, and scrolling moves that row
    // away, so the menu shuts. The sideways scroll below does the same.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_rightMenu) m_rightMenu->shut();
    });
    RecordListParts::followAcross(this, m_hScroll, m_header, m_table, [this] {
        if (m_rightMenu) m_rightMenu->shut();
    });
    m_keys = new RecordKeySwitch(this, 110, [this](bool up) { key_changeMO(up); });

    auto& nc = NotificationCenter::defaultCenter();
    // The instance in the separate window ignores this broadcast, so a filter picked for the main
    // list does not change the filter there.
    nc.addObserver(this, NFCK_ChangeRecord_Sel, [this](const Notification& n) {
        if (const auto mo = RecordListParts::menuChoice(n, 1); mo && !m_showInWindow) changeRecord_Sel(mo);
    });
    nc.addObserver(this, NFCK_SW_Change_GD, [this](const Notification& n) { changeItem(n.object.value<std::shared_ptr<GuadanMO>>()); });
    nc.addObserver(this, NFCK_SW_Close_GD, [this](const Notification& n) {
        const auto order = n.object.value<std::shared_ptr<GuadanMO>>();
        // Both instances may hear this notification. The flag stored in the order says where the
        // cancel was asked for, and the other instance stays out, so one click does not start two
        // cancels.
        if (order && order->showInWindow == m_showInWindow) closeItem(order);
    });
    nc.addObserver(this, NFCK_SW_CloseAll_Record, [this](const Notification& n) {
        // The payload is a pair: the record type, 1 for this list, and the window flag. {1, false}
        // cancels the list in the main window, while a pair with another type or any other size is
        // ignored.
        const QVariantList pair = n.object.toList();
        if (pair.size() == 2 && pair.at(0).toInt() == 1 && pair.at(1).toBool() == m_showInWindow) closeAll();
    });
    nc.addObserver(this, NFCK_RecordReload_Gd, [this](const Notification&) { nfc_RecordReload(); });
    nc.addObserver(this, NFCK_ShowRightMenu_GD, [this](const Notification& n) { showRightMenu(n.object.toPoint(), n.userInfo); });
    nc.addObserver(this, NFCK_SwithRecord_ShutMenu, [this](const Notification&) {
        if (m_rightMenu) m_rightMenu->shut();
    });
    nc.addObserver(this, NFCK_ReloadGDList, [this](const Notification&) { loadDatas(); });
    for (const QString& name : {NFCK_Login, NFCK_Register})
        nc.addObserver(this, name, [this](const Notification&) {
            // A list reply sent before the login belongs to the earlier session.
            m_listGuard.invalidate();
            // The invalidated reply no longer runs its handler, which is where m_isReq is normally
            // cleared. Without this reset the loadDatas call below would merely queue itself
            // behind a reply that never counts.
            m_isReq = false;
            m_header->setIsNewTradeMode(LTPublicData::sharedData().isNewTradeMode);
            loadDatas();
        });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        m_listGuard.invalidate();
        m_isReq = false;
        // Drops a waiting repeat too, as it was asked for by the session that has ended.
        m_again = false;
        for (RecordMenu* menu : {m_productMenu.data(), m_directionMenu.data()})
            if (menu) menu->resetIdx();
        if (m_rightMenu) m_rightMenu->shut();
        resetFilters();
        // All three containers are emptied before the reload, so the table, the posted count and
        // the cancel-all button go to their empty state together, and no queued order number
        // outlives the session.
        m_orderList.clear();
        m_list.clear();
        m_closeArr.clear();
        reloadData_Tables();
    });
    // Has to come last: it touches the tool bar, the header, the table and the scroll bar, which
    // must all exist by now.
    changeThemeColor();
}

GuadanView::~GuadanView() = default;

LTBaseMenu* GuadanView::rightMenu() const { return m_rightMenu; }

// ---------------------------------------------------------------- layout

void GuadanView::layoutTable()
{
    const double w = width();
    // The width never falls below kMinRowW: a view 900 wide gives 1054, one 1200 wide gives 1200.
    m_tipCellW = std::max({kMinRowW, w - 12 - GuadanCell::kActionW, w});
    layoutParts(GuadanCell::kActionW, GuadanCell::columnsWidth());
}

void GuadanView::showView(bool show)
{
    // When startShowing declines, nothing is laid out or fetched. Otherwise each showing fetches
    // the list anew.
    if (!startShowing(show, 1)) return;
    // The header titles the lot and lot-type (or leverage) columns by the trade mode of the session
    // now logged in, as the rows read it.
    m_header->setIsNewTradeMode(LTPublicData::sharedData().isNewTradeMode);
    layoutTable();
    loadDatas();
}

void GuadanView::setShowInWindow(bool showInWindow)
{
    setToolInWindow(showInWindow);
    m_header->setShowInWindow(showInWindow);
    if (!showInWindow) return;
    m_tool->showMenuProduct = RecordListParts::guarded(this, &GuadanView::showMenuProduct);
    m_tool->showMenuDirection = RecordListParts::guarded(this, &GuadanView::showMenuDirection);
}

void GuadanView::showMenuProduct() { RecordListParts::showFilterMenu(m_productMenu, this, m_tool->productBtn(), 1, 0); }
void GuadanView::showMenuDirection() { RecordListParts::showFilterMenu(m_directionMenu, this, m_tool->directionBtn(), 1, 1); }

// The click carries the order as a dictionary. It is turned back into an object and then matched
// against m_list, so that the menu acts on the record the list holds. A dictionary that yields no
// order opens no menu.
void GuadanView::showRightMenu(const QPoint& globalPos, const QVariantMap& order)
{
    // The row that was clicked lives in one of the two tabs: only that tab opens its menu.
    if (!RecordListParts::clickIsOnList(this, globalPos)) return;
    const auto rmo = GuadanMO::objWithDict(order);
    if (!rmo) return;
    m_rmo = RecordListParts::liveRecord(m_list, rmo);
    QPointer<GuadanView> self(this);
    // The menu's answer comes later, when the view may be gone, hence the guarded pointer. Index 0
    // is the cancel entry and index 1 the modify entry, in the order of the titles passed here.
    RecordListParts::showRowMenu(this, m_rightMenu, globalPos, {lsk("LSK_3_66"), lsk("LSK_3_51")}, [self](qint64 idx) {
        if (!self || !self->m_rmo) return;
        const auto order = self->m_rmo;
        if (idx == 0) {
            // Marks the window the cancel came from, in the same field that the NFCK_SW_Close_GD
            // handler compares.
            order->showInWindow = self->m_showInWindow;
            self->closeItem(order);
            TrackManager::track(self->m_showInWindow ? QStringLiteral("3_9_10") : QStringLiteral("3_7_15"));
        } else if (idx == 1) {
            self->changeItem(order);
            TrackManager::track(self->m_showInWindow ? QStringLiteral("3_9_11") : QStringLiteral("3_7_16"));
        }
    });
    if (!m_showInWindow) TrackManager::track(QStringLiteral("3_7_14"));
}

// Both filter objects are replaced, not edited, and the tool bar is given the new ones, so the bar
// and filterDatas keep reading the same choice.
void GuadanView::resetFilters()
{
    m_mo0 = RecordMenuMO::create();
    m_mo1 = RecordMenuMO::create();
    m_tool->setMo_gd_p(m_mo0);
    m_tool->setMo_gd_d(m_mo1);
    m_tool->setRecordType(1);
}

// ---------------------------------------------------------------- list

void GuadanView::loadDatas() { reqGuadanList(false); }
void GuadanView::loadGDNum() { reqGuadanList(true); }

// With countOnly the reply just posts the number of orders and leaves both lists as they are;
// otherwise it goes through configList. Nothing is sent without a login.
void GuadanView::reqGuadanList(bool countOnly)
{
    if (!LTUser::hasLogin()) return;
    if (m_isReq) {
        // Kept: one request follows the reply in flight (a full one when any trigger wanted the list).
        m_againCountOnly = m_again ? (m_againCountOnly && countOnly) : countOnly;
        m_again = true;
        return;
    }
    m_isReq = true;
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqGDList(ticket.wrap([this, countOnly](const LTResponse& r) {
        // Cleared first, on success and failure alike, so a failed request does not block the
        // later ones. A failure keeps the lists already shown.
        m_isReq = false;
        if (r.success()) {
            const auto orders = GuadanMO::objsWithList(r.resArr());
            if (countOnly) NotificationCenter::defaultCenter().post(m_showInWindow ? NFCK_ChangeNum_GD2 : NFCK_ChangeNum_GD, qint64(orders.size()));
            else configList(orders);
        } else {
            qInfo().noquote() << QStringLiteral("guadan error = %1 - %2").arg(r.code(), r.message());
        }
        if (m_again) {
            // Both flags are down before the call, so it sends at once instead of queueing itself
            // again.
            m_again = false;
            reqGuadanList(m_againCountOnly);
        }
    }));
}

void GuadanView::configList(const QList<std::shared_ptr<GuadanMO>>& orders)
{
    m_orderList = orders;
    LTPublicData::sharedData().config_orders(m_orderList);
    filterDatas();
    configOnlykeys();
}

// Joins the distinct keys of all orders, filtered out or not, with a comma after each: orders with
// keys A, B, A give "A,B,". A hidden tab leaves the shared key text alone.
void GuadanView::configOnlykeys()
{
    if (!m_showing) return;
    QStringList keys;
    for (const auto& order : m_orderList)
        if (!keys.contains(order->onlykey())) keys.append(order->onlykey());
    QString text;
    for (const QString& k : keys) text += k + u',';
    LTPublicData::sharedData().onlykeys_order = text;
    OnlykeyManager::insertRTC(text);
}

void GuadanView::filterDatas()
{
    m_list.clear();
    // With no filter set the whole list is taken over; the copy shares the order objects, it does
    // not duplicate them.
    if (m_mo0->isAll() && m_mo1->isAll()) {
        m_list = m_orderList;
    } else {
        for (const auto& order : m_orderList) {
            const qint64 d = m_mo1->idx;
            // Index 0 takes both directions, 1 the sell orders and 2 the rest. The product filter
            // compares the order's code with the name of the chosen menu entry.
            const bool direction = d == 0 || (d == 1 && order->isSell()) || (d == 2 && !order->isSell());
            const bool product = m_mo0->isAll() || order->code == m_mo0->name;
            if (product && direction) m_list.append(order);
        }
    }
    reloadData_Tables();
}

// The posted count and the cancel-all button follow the filtered list, the same one that closeAll
// reads when it builds its queue.
void GuadanView::reloadData_Tables()
{
    NotificationCenter::defaultCenter().post(m_showInWindow ? NFCK_ChangeNum_GD2 : NFCK_ChangeNum_GD, qint64(m_list.size()));
    m_tool->setCloseAllEnable(!m_list.isEmpty());
    m_table->reloadData();
}

void GuadanView::changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo)
{
    if (!mo) return;
    // Type 0 replaces the product filter and type 1 the direction filter; the other filter stays,
    // and both are applied together afterwards.
    if (mo->typ == 0) {
        m_mo0 = mo;
        m_tool->setMo_gd_p(mo);
    } else if (mo->typ == 1) {
        m_mo1 = mo;
        m_tool->setMo_gd_d(mo);
    }
    filterDatas();
}

void GuadanView::changeItem(const std::shared_ptr<GuadanMO>& order)
{
    if (order) WindowCenter::showGuaDanModifyWindow(order);
}

// ---------------------------------------------------------------- keys

void GuadanView::mousePressEvent(QMouseEvent*) { m_keys->mouseDown(QStringLiteral("MouseLastClick_Record_Orders")); }

void GuadanView::key_changeMO(bool up)
{
    TrackManager::track(QStringLiteral("5_12_6"));
    // The step starts from the selection kept in the shared hub. An empty result, with no order to
    // step to, changes neither the product nor the rows.
    const auto order = RecordListParts::stepSelection(m_list, LTPublicData::sharedData().selPid_Gd, up);
    if (!order) return;
    RecordKeySwitch::changeProduct(order->code, order->buy, order->sell, false);
    nfc_RecordReload();
}

// ---------------------------------------------------------------- cancelling

void GuadanView::closeItem(const std::shared_ptr<GuadanMO>& order)
{
    if (!order || m_cancelBusy.busy()) return;
    m_curMo = order;
    // With this setting on, the cancel goes out without a question.
    if (SettingWindow::yjjy_jd()) return realCloseOrder();
    QPointer<GuadanView> self(this);
    WindowCenter::showRecordsConfirm(
        kConfirmTag, 3, QVariant::fromValue(order),
        [self, order] {
            // The dialog can stay open while another cancel starts, so the busy state is tested
            // again on confirming. m_curMo is set again too, since another call may have pointed
            // it at a different order meanwhile.
            if (!self || self->m_cancelBusy.busy()) return;
            self->m_curMo = order;
            self->realCloseOrder();
        },
        [self] {
            // Dismissing the dialog must not empty the queue of a cancel that is already running.
            if (self && !self->m_cancelBusy.busy()) self->m_closeArr.clear();
        });
}

void GuadanView::realCloseOrder()
{
    // The token marks the view busy and is empty when a cancel already runs. It is moved into
    // deleteGuadans, so the busy state lasts until the whole queue is done.
    BusyGuard::Token token = m_cancelBusy.begin();
    if (!token || !m_curMo) return;
    TrackManager::track(QStringLiteral("3_7_8"));
    m_closeArr = {m_curMo->orderId};
    deleteGuadans(std::move(token));
}

void GuadanView::closeAll()
{
    if (m_cancelBusy.busy()) return;
    QPointer<GuadanView> self(this);
    // Cancel-all always asks, whatever the one-click setting.
    WindowCenter::showRecordsConfirm(
        kConfirmTag, 4, {},
        [self] {
            if (!self) return;
            BusyGuard::Token token = self->m_cancelBusy.begin();
            if (!token) return;
            TrackManager::track(QStringLiteral("3_7_5"));
            // The queue is built on confirming, not on asking, so it holds the orders shown at
            // that moment. Each number enters once.
            self->m_closeArr.clear();
            for (const auto& order : self->m_list)
                if (!self->m_closeArr.contains(order->orderId)) self->m_closeArr.append(order->orderId);
            self->deleteGuadans(std::move(token));
        },
        [self] {
            if (self && !self->m_cancelBusy.busy()) self->m_closeArr.clear();
        });
}

// Handles one order per call. With A, B, C queued and B gone from the list, A is sent; its success
// calls this again, B is dropped and C sent; the next call finds the queue empty, closes the
// dialog and ends the busy state.
void GuadanView::deleteGuadans(BusyGuard::Token token)
{
    // A queued number no longer shown (the list was reloaded) is dropped and the queue goes on.
    while (!m_closeArr.isEmpty()) {
        const QString id = m_closeArr.first();
        const auto it = std::find_if(m_list.begin(), m_list.end(), [&](const auto& o) { return o->orderId == id; });
        if (it != m_list.end()) {
            m_curMo = *it;
            break;
        }
        m_closeArr.removeFirst();
    }
    if (m_closeArr.isEmpty()) {
        WindowCenter::hideRecordsConfirm(kConfirmTag);
        token.finish();
        return;
    }
    QPointer<GuadanView> self(this);
    // The reply gets its own copies of the order and the window flag, because the view may be gone
    // by then, and the toast and the hub update still need them.
    const std::shared_ptr<GuadanMO> mo = m_curMo;
    const bool inWindow = m_showInWindow;
    // Remembered at sending and compared in the reply, so an answer that arrives in another
    // session does not touch that session's orders.
    const quint64 session = LTUser::sessionGeneration();
    RequestCenter::reqGuaDanOrderDeleteWithOrderID(mo->orderId, QString(), [self, mo, inWindow, session, token](const LTResponse& r) mutable {
        if (!r.success()) {
            // A failure ends the run. Numbers left in m_closeArr are not sent later, as
            // realCloseOrder and closeAll both fill the queue afresh.
            WindowCenter::errorReqWindow(r, lsk("LSK_3_66"));
            WindowCenter::hideRecordsConfirm(kConfirmTag);
            token.finish();
            return;
        }
        const QString msg = r.resDict().value(QStringLiteral("msg")).toString();
        if (!msg.isEmpty()) {
            const QVariantMap toast{{QStringLiteral("title"), msg}};
            if (inWindow) NSView_SaveImg::lt_showSuccessView(toast);
            else NSView_SaveImg::lt_mainShowSuccessView(toast);
        }
        NotificationCenter::defaultCenter().post(NFCK_RecordReload_Gd);
        // The order leaves the hub at once, and every pending-order list is fetched again.
        if (LTUser::hasLogin() && session == LTUser::sessionGeneration()) {
            LTPublicData::sharedData().dropCancelledOrder(mo->orderId);
            NotificationCenter::defaultCenter().post(NFCK_ReloadGDList);
        }
        // Without the view there is no queue left to work through, so the run ends here.
        if (!self) {
            token.finish();
            return;
        }
        // The order leaves the full list before filterDatas rebuilds the shown one, so the rows,
        // the count and the next search do without it at once, whenever the fetched list arrives.
        self->m_orderList.removeIf([&](const auto& o) { return o->orderId == mo->orderId; });
        self->m_closeArr.removeAll(mo->orderId);
        self->m_curMo = nullptr;
        self->filterDatas();
        // The same token travels on, so no other cancel can slip in between two requests of one
        // queue.
        self->deleteGuadans(std::move(token));
    });
}

// ---------------------------------------------------------------- texts and colours

void GuadanView::changeLanguage()
{
    // The choices stay the same; they are set again so that the tool bar renews their captions.
    m_tool->setMo_gd_p(m_mo0);
    m_tool->setMo_gd_d(m_mo1);
    m_header->configHeaderData();
    // The columns' widths follow the language's titles.
    layoutTable();
    reloadData_Tables();
    loadDatas();
}

void GuadanView::changeThemeColor()
{
    RecordScrollers::applyTheme(this, m_table, m_hScroll);
    m_tool->changeThemeColor();
    // The menus are created on demand and may not exist, so each pointer is tested first.
    for (RecordMenu* menu : {m_productMenu.data(), m_directionMenu.data()})
        if (menu) menu->changeThemeColor();
    if (m_rightMenu) m_rightMenu->changeStyle_RightMenu();
    m_header->configHeaderData();
    nfc_RecordReload();
}
