/*
 * Shows the latest loaded page of closed positions in a table under a fixed header row, with
 * filters for product, cycle and trade type. A filter, mode or language change leads to loadDatas,
 * whose reply becomes records, then m_list, then rows bound on demand by the table's callback.
 * Header and rows share the trade mode and the sideways scroll position. The selected order and
 * the unfiltered history are kept in the shared hub. Logout invalidates pending loads before it
 * clears the filters and lists.
 */
#include "records/HoldHisView.h"
#include "records/RecordListParts.h"
#include "records/RecordScrollers.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/HoldHisCell.h"
#include "records/RecordKeySwitch.h"
#include "records/RecordMenu.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QScrollBar>

HoldHisView::HoldHisView(QWidget* parent) : RecordListView(parent)
{
    setObjectName(QStringLiteral("HoldHisView"));
    setAutoFillBackground(true);
    m_isNewTradeMode = LTPublicData::sharedData().isNewTradeMode;
    m_mo0 = RecordMenuMO::create();
    m_mo1 = RecordMenuMO::create();
    // 2 is the type changeRecord_Sel takes as the cycle filter.
    m_mo1->typ = 2;
    m_tradeTypeMo = RecordMenuMO::create();
    m_tool = new RecordTool(this);
    m_tool->setRecordType(2);
    m_header = new HoldHisCell(this);
    m_headerRow = m_header;
    // The mode goes in before the titles are built, because two titles depend on it.
    m_header->setIsNewTradeMode(m_isNewTradeMode);
    m_header->configHeaderData();
    // The row count and m_list.at(row) read the same list, so each change to m_list must be
    // followed by reloadData, or the table could ask for a row that is gone.
    makeTable([this] { return int(m_list.size()); }, 0, "LSK_5_27", [this](LTTableView* t, int row) -> LTBaseTableRow* {
        auto* cell = qobject_cast<HoldHisCell*>(t->makeViewWithIdentifier(QStringLiteral("Record_HoldHis")));
        if (!cell) cell = new HoldHisCell;
        // A reused row still carries its former state, so mode, offset and record are all set
        // again. The mode comes before bindData, which formats the lever column by it.
        cell->setIsNewTradeMode(m_isNewTradeMode);
        cell->setOffsetX(m_hScroll->value());
        cell->bindData(m_list.at(row));
        return cell;
    }, QStringLiteral("HoldHisView_SC"));
    RecordListParts::followAcross(this, m_hScroll, m_header, m_table);
    // The number equals the mouseLastClick value that a click on a row stores.
    m_keys = new RecordKeySwitch(this, 111, [this](bool up) { key_changeMO(up); });

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_RecordReload_CzHis, [this](const Notification&) { nfc_RecordReload(); });
    nc.addObserver(this, NFCK_UpdatePLValue, [this](const Notification&) {
        m_header->updatePLTip();
        nfc_RecordReload();
    });
    nc.addObserver(this, NFCK_ChangeRecord_Sel, [this](const Notification& n) {
        // A choice that is not for this record type yields null, and a view shown in a window
        // ignores the broadcast.
        if (const auto mo = RecordListParts::menuChoice(n, 2); mo && !m_showInWindow) changeRecord_Sel(mo);
    });
    // Goes through the setter so that login also lays out the table and starts the first load.
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { setIsNewTradeMode(LTPublicData::sharedData().isNewTradeMode); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        // Every load in flight is stale now; the reset itself requests nothing.
        m_listGuard.invalidate();
        // The overlay is taken down here because an invalidated reply no longer reaches endLoad to
        // do it.
        if (m_loading) NSView_SaveImg::hideLoadingView(this);
        m_loading = false;
        // A menu pointer is null until its menu has been opened, hence the test.
        for (RecordMenu* menu : {m_productMenu.data(), m_cycleMenu.data(), m_tradeTypeMenu.data()})
            if (menu) menu->resetIdx();
        resetFilters();
        // The hub's copy is emptied along with the view's, so the former account's history does
        // not stay behind.
        LTPublicData::sharedData().holdHistory.clear();
        m_list.clear();
        m_table->reloadData();
    });
    // Comes last because it needs the table, scroller and tool created above.
    changeThemeColor();
}

HoldHisView::~HoldHisView() = default;

void HoldHisView::layoutTable()
{
    layoutParts(0, HoldHisCell::rowWidth(m_isNewTradeMode));
}

void HoldHisView::showView(bool show)
{
    // When startShowing returns false, nothing is rebuilt or requested.
    if (!startShowing(show, 2)) return;
    m_header->configHeaderData();
    layoutTable();
    loadDatas();
}

void HoldHisView::setShowInWindow(bool showInWindow)
{
    setToolInWindow(showInWindow);
    if (!showInWindow) return;
    m_tool->showMenuProduct = RecordListParts::guarded(this, &HoldHisView::showMenuProduct);
    m_tool->showMenuCycle = RecordListParts::guarded(this, &HoldHisView::showMenuCycle);
    m_tool->showMenuTradeType = RecordListParts::guarded(this, &HoldHisView::showMenuTradeType);
}

// The last argument of these three calls, 0, 2 or 4, is the filter type that changeRecord_Sel
// branches on.
void HoldHisView::showMenuProduct() { RecordListParts::showFilterMenu(m_productMenu, this, m_tool->productBtn(), 2, 0); }
void HoldHisView::showMenuCycle() { RecordListParts::showFilterMenu(m_cycleMenu, this, m_tool->cycleBtn(), 2, 2); }
void HoldHisView::showMenuTradeType() { RecordListParts::showFilterMenu(m_tradeTypeMenu, this, m_tool->tradeTypeBtn(), 2, 4); }

void HoldHisView::setIsNewTradeMode(bool isNewTradeMode)
{
    // Runs in full even when the mode is unchanged, so a call always asks for a fresh load;
    // without a login loadDatas returns at once.
    m_isNewTradeMode = isNewTradeMode;
    m_header->setIsNewTradeMode(isNewTradeMode);
    layoutTable();
    loadDatas();
}

void HoldHisView::resetFilters()
{
    m_mo0 = RecordMenuMO::create();
    m_mo1 = RecordMenuMO::create();
    m_mo1->typ = 2;
    m_tradeTypeMo = RecordMenuMO::create();
    // Has to be reset together with m_mo1: the request sends m_listType, not the menu entry.
    m_listType = 0;
    m_tool->setMo_czHis_p(m_mo0);
    m_tool->setMo_czHis_c(m_mo1);
    m_tool->setMo_czHis_t(m_tradeTypeMo);
    m_tool->setRecordType(2);
}

void HoldHisView::loadDatas()
{
    if (!LTUser::hasLogin()) return;
    // The product filter asks the server by product name, as the menu lists them.
    const QString code = m_mo0->idx != 0 ? m_mo0->name : QStringLiteral("");
    // The server is asked for one trade mode at a time, 1 for the new one and 2 for the other.
    const qint64 modelType = m_isNewTradeMode ? 1 : 2;
    RecordListParts::beginLoad(this, m_loading);
    const auto ticket = m_listGuard.next(this);
    // Worked out now and captured, since the filters may change before the reply arrives. The
    // trade mode does not count as a filter here.
    const bool unfiltered = m_mo0->idx == 0 && m_listType == 0;
    // The start id is an empty text, not a missing value: a missing one would end the parameter list
    // there and drop the product.
    RequestCenter::reqHoldHisListPage(1, m_listType, code, QStringLiteral(""), 1, modelType, ticket.wrap([this, unfiltered](const LTResponse& r) {
        // On a false result the rows already shown stay.
        if (!RecordListParts::endLoad(this, m_loading, r)) return;
        const auto records = HoldHisMO::objsWithList(r.resDict().value(QStringLiteral("orders")).toList());
        // The hub receives the whole unfiltered reply, while the table is limited to its first 100
        // records.
        if (unfiltered) LTPublicData::sharedData().holdHistory = records;
        configTableData(records);
    }));
}

void HoldHisView::configTableData(const QList<std::shared_ptr<HoldHisMO>>& records)
{
    // A reply of 130 records shows 100, one of 40 shows 40, and an empty one clears the table.
    m_list = records.mid(0, 100);
    m_table->reloadData();
}

void HoldHisView::changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo)
{
    if (!mo) return;
    // A type other than 0, 2 or 4 changes no filter but still reloads.
    if (mo->typ == 0) {
        m_mo0 = mo;
        m_tool->setMo_czHis_p(mo);
    } else if (mo->typ == 2) {
        m_mo1 = mo;
        m_listType = mo->idx;
        m_tool->setMo_czHis_c(mo);
    } else if (mo->typ == 4) {
        m_tradeTypeMo = mo;
        m_tool->setMo_czHis_t(mo);
        TrackManager::track(m_showInWindow ? QStringLiteral("3_15_27") : QStringLiteral("3_14_16"));
        // Trade type 0 means the new mode. Only this view and its header switch; the hub's own
        // mode is left alone.
        m_isNewTradeMode = mo->tradeType == 0;
        m_header->setIsNewTradeMode(m_isNewTradeMode);
    }
    loadDatas();
}

// Handles presses beside the rows, since a row accepts its own.
void HoldHisView::mousePressEvent(QMouseEvent*) { m_keys->mouseDown(QStringLiteral("MouseLastClick_Record_HoldHistory")); }

void HoldHisView::key_changeMO(bool up)
{
    TrackManager::track(QStringLiteral("5_12_7"));
    const auto record = RecordListParts::stepSelection(m_list, LTPublicData::sharedData().selPid_CzHis, up);
    // Without a record to step to, neither the product nor the rows change.
    if (!record) return;
    RecordKeySwitch::changeProduct(record->code, QString(), QString(), false);
    nfc_RecordReload();
}

void HoldHisView::changeLanguage()
{
    // The filters themselves stay; handing them over again lets the tool show them in the new
    // language.
    m_tool->setMo_czHis_p(m_mo0);
    m_tool->setMo_czHis_c(m_mo1);
    m_tool->setMo_czHis_t(m_tradeTypeMo);
    // Titles are stored as translated texts, so they have to be built anew.
    m_header->configHeaderData();
    // The columns' widths follow the language's words.
    layoutTable();
    nfc_RecordReload();
    loadDatas();
}

void HoldHisView::changeThemeColor()
{
    RecordScrollers::applyTheme(this, m_table, m_hScroll);
    m_tool->changeThemeColor();
    nfc_RecordReload();
}
