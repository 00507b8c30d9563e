/*
 * Loads the pending-order history and turns it into table rows. Showing the view, a login, a
 * filter choice and a language change all end in loadDatas(), which empties the hub's orderHistory
 * and m_list, sends one request and lets the reply refill the hub. configDataList() then derives
 * m_list from the hub, and the table takes its row count and records from m_list. The chosen menu
 * entries are held in m_mo0 to m_mo2, while m_listType and m_status keep the two indexes that go
 * into the request.
 */
#include "records/GDHisView.h"
#include "records/RecordListParts.h"
#include "records/RecordScrollers.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/GDHisMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/GDHisCell.h"
#include "records/RecordKeySwitch.h"
#include "records/RecordMenu.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QDebug>
#include <QScrollBar>

namespace {
// Builds a filter entry for this view: typ decides which branch of changeRecord_Sel() handles it,
// and 3 is the record type that menuChoice() is asked for below.
std::shared_ptr<RecordMenuMO> entry(qint64 typ)
{
    auto mo = RecordMenuMO::create();
    mo->typ = typ;
    mo->recordType = 3;
    return mo;
}
} // namespace

qint64 GDHisView::stateCode(qint64 index)
{
    if (index == 3) return 4;
    if (index == 4) return 3;
    return index;
}

// Index 3 lets through status 3 as well as 4, and so does index 4: status 4 passes index 4 by the
// first test and index 3 by the second. The two are told apart by the state code sent with the
// request, not here.
bool GDHisView::statePasses(qint64 status, qint64 index)
{
    if (index == 0 || status == index) return true;
    return (status == 3 && index == 4) || (status == 4 && index == 3);
}

GDHisView::GDHisView(QWidget* parent) : RecordListView(parent)
{
    setObjectName(QStringLiteral("GDHisView"));
    setAutoFillBackground(true);
    m_isNewTradeMode = LTPublicData::sharedData().isNewTradeMode;
    m_mo0 = entry(0);
    m_mo1 = entry(2);
    m_mo2 = entry(3);
    m_tradeTypeMo = entry(4);
    m_tool = new RecordTool(this);
    m_tool->setRecordType(3);
    m_header = new GDHisCell(this);
    m_headerRow = m_header;
    m_header->configHeaderData();
    m_header->setIsNewTradeMode(m_isNewTradeMode);
    // Both closures read m_list when the table calls them, so the list has to be replaced before
    // the table is reloaded.
    makeTable([this] { return int(m_list.size()); }, 0, "LSK_5_27", [this](LTTableView* t, int row) -> LTBaseTableRow* {
        auto* cell = qobject_cast<GDHisCell*>(t->makeViewWithIdentifier(QStringLiteral("Record_OrderHistory")));
        if (!cell) cell = new GDHisCell;
        // A reused row can still carry an earlier mode and sideways offset, so both are set again
        // before the record is bound.
        cell->setIsNewTradeMode(m_isNewTradeMode);
        cell->setOffsetX(m_hScroll->value());
        cell->bindData(m_list.at(row));
        return cell;
    }, QStringLiteral("GDHisView_SC"));
    // Scrolling moves the status column away from the tooltip.
    RecordListParts::followAcross(this, m_hScroll, m_header, m_table, [] { NSView_SaveImg::hideMouseTip(); });
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [] { NSView_SaveImg::hideMouseTip(); });
    m_keys = new RecordKeySwitch(this, 112, [this](bool up) { key_changeMO(up); });

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_RecordReload_GdHis, [this](const Notification&) { nfc_RecordReload(); });
    nc.addObserver(this, NFCK_ChangeRecord_Sel, [this](const Notification& n) {
        // Choices announced this way are ignored while the view sits in its own window.
        if (const auto mo = RecordListParts::menuChoice(n, 3); mo && !m_showInWindow) changeRecord_Sel(mo);
    });
    // Takes the hub's trade mode again, replacing one picked in the trade-type menu, and starts
    // the load for the new login.
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { setIsNewTradeMode(LTPublicData::sharedData().isNewTradeMode); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        // Every load in flight is stale now; the reset itself requests nothing.
        m_listGuard.invalidate();
        // The stale reply no longer gets to endLoad(), so the loading view and the flag have to be
        // cleared here.
        if (m_loading) NSView_SaveImg::hideLoadingView(this);
        m_loading = false;
        LTPublicData::sharedData().orderHistory.clear();
        // m_list shares ownership of the records, so clearing the hub's list alone would leave the
        // old rows in the table.
        m_list.clear();
        resetFilters();
        nfc_RecordReload();
    });
    changeThemeColor();
}

GDHisView::~GDHisView() = default;

RecordMenu* GDHisView::productMenu() const { return m_productMenu; }
RecordMenu* GDHisView::stateMenu() const { return m_stateMenu; }

double GDHisView::tipCellW() const { return std::max(kMinRowW, double(width())); }

void GDHisView::layoutTable()
{
    layoutParts(0, GDHisCell::rowWidth(m_isNewTradeMode));
}

void GDHisView::showView(bool show)
{
    if (!startShowing(show, 3)) return;
    m_header->configHeaderData();
    m_header->setIsNewTradeMode(m_isNewTradeMode);
    layoutTable();
    loadDatas();
}

void GDHisView::setShowInWindow(bool showInWindow)
{
    setToolInWindow(showInWindow);
    if (!showInWindow) return;
    m_tool->showMenuProduct = RecordListParts::guarded(this, &GDHisView::showMenuProduct);
    m_tool->showMenuCycle = RecordListParts::guarded(this, &GDHisView::showMenuCycle);
    m_tool->showMenuState = RecordListParts::guarded(this, &GDHisView::showMenuState);
    m_tool->showMenuTradeType = RecordListParts::guarded(this, &GDHisView::showMenuTradeType);
}

// There is no early return for an unchanged mode: the login handler relies on this call to load
// even when the mode stays the same.
void GDHisView::setIsNewTradeMode(bool isNewTradeMode)
{
    m_isNewTradeMode = isNewTradeMode;
    m_header->setIsNewTradeMode(isNewTradeMode);
    layoutTable();
    loadDatas();
}

// Puts period, state and product back to their starting entries without loading anything. The
// trade type is left alone, both its menu and m_isNewTradeMode.
void GDHisView::resetFilters()
{
    for (RecordMenu* menu : {m_productMenu.data(), m_cycleMenu.data(), m_stateMenu.data()})
        if (menu) menu->resetIdx();
    m_mo0 = entry(0);
    m_mo1 = entry(2);
    m_mo2 = entry(3);
    m_listType = 0;
    m_status = 0;
    m_tool->setMo_gdHis_p(m_mo0);
    m_tool->setMo_gdHis_c(m_mo1);
    m_tool->setMo_gdHis_s(m_mo2);
    m_tool->setRecordType(3);
}

void GDHisView::loadDatas()
{
    auto& hub = LTPublicData::sharedData();
    hub.orderHistory.clear();
    m_list.clear();
    // The logout resets the menus; nothing is asked for nobody.
    if (!LTUser::hasLogin()) {
        nfc_RecordReload();
        return;
    }
    RecordListParts::beginLoad(this, m_loading);
    // Taking a new ticket makes the replies to earlier requests stale, so quick filter changes
    // cannot end with an older answer in the table.
    const auto ticket = m_listGuard.next(this);
    const qint64 modelType = m_isNewTradeMode ? 1 : 2;
    const QString none = QStringLiteral("");
    RequestCenter::reqGDHisListPage(1, m_listType, stateCode(m_status), none, 1, modelType, none, none, none, 1,
                                    ticket.wrap([this](const LTResponse& r) {
        // After a failed load both lists stay empty, as they were cleared before the request; only
        // the redraw is left to do.
        if (!RecordListParts::endLoad(this, m_loading, r)) {
            nfc_RecordReload();
            return;
        }
        auto records = GDHisMO::objsWithList(r.resDict().value(QStringLiteral("list")).toList());
        // Only the first page is shown, at most 100 entries.
        if (records.size() > 100) records = records.mid(0, 100);
        LTPublicData::sharedData().orderHistory = records;
        configDataList();
    }));
    // Redraws at once with the emptied list, so rows of the previous filter do not stay up while
    // the reply is awaited.
    nfc_RecordReload();
}

void GDHisView::configDataList()
{
    const auto& all = LTPublicData::sharedData().orderHistory;
    QList<std::shared_ptr<GDHisMO>> kept;
    // The period counts in this test but has no check in the loop: it is applied through
    // m_listType in the request. With only a period chosen, the loop therefore drops nothing but
    // null records.
    if (m_mo0->idx == 0 && m_mo1->idx == 0 && m_mo2->idx == 0) {
        kept = all;
    } else {
        for (const auto& r : all) {
            if (!r) continue;
            // The product menu lists the entries' codes, so the filter compares codes.
            if (m_mo0->idx != 0 && r->code != m_mo0->name) continue;
            if (!statePasses(r->status, m_mo2->idx)) continue;
            kept.append(r);
        }
    }
    m_list = kept;
    qInfo().noquote() << QStringLiteral("gdhis.count = %1").arg(m_list.size());
    nfc_RecordReload();
}

void GDHisView::changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo)
{
    if (!mo) return;
    switch (mo->typ) {
    case 0:
        m_mo0 = mo;
        m_tool->setMo_gdHis_p(mo);
        break;
    case 2:
        m_mo1 = mo;
        // The index is kept apart from the entry because loadDatas() sends m_listType, just as it
        // sends m_status for the state.
        m_listType = mo->idx;
        m_tool->setMo_gdHis_c(mo);
        break;
    case 3:
        m_mo2 = mo;
        m_status = mo->idx;
        m_tool->setMo_gdHis_s(mo);
        break;
    case 4:
        m_tradeTypeMo = mo;
        m_tool->setMo_gdHis_t(mo);
        TrackManager::track(m_showInWindow ? QStringLiteral("3_17_9") : QStringLiteral("3_16_26"));
        // Changes the mode of this view only; the hub's isNewTradeMode stays as it is. The header
        // and layout must follow, since the row width is asked for by mode.
        m_isNewTradeMode = mo->tradeType == 0;
        m_header->setIsNewTradeMode(m_isNewTradeMode);
        layoutTable();
        break;
    default:
        break;
    }
    // Every choice reloads, even a product, which is not part of the request and is filtered in
    // configDataList().
    loadDatas();
}

void GDHisView::showMenuProduct() { RecordListParts::showFilterMenu(m_productMenu, this, m_tool->productBtn(), 3, 0); }
void GDHisView::showMenuCycle() { RecordListParts::showFilterMenu(m_cycleMenu, this, m_tool->cycleBtn(), 3, 2); }
// The state menu is wider for its longer entries.
void GDHisView::showMenuState() { RecordListParts::showFilterMenu(m_stateMenu, this, m_tool->stateBtn(), 0, 3, QSizeF(155, 144)); }
void GDHisView::showMenuTradeType() { RecordListParts::showFilterMenu(m_tradeTypeMenu, this, m_tool->tradeTypeBtn(), 3, 4); }

void GDHisView::mousePressEvent(QMouseEvent*) { m_keys->mouseDown(QStringLiteral("MouseLastClick_Record_OrderHistory")); }

// Moves the selection one record up or down within the filtered list and switches the client to
// that record's product. With no record to step to, the product and the rows stay as they are.
void GDHisView::key_changeMO(bool up)
{
    TrackManager::track(QStringLiteral("5_12_8"));
    const auto record = RecordListParts::stepSelection(m_list, LTPublicData::sharedData().selPid_GdHis, up);
    if (!record) return;
    RecordKeySwitch::changeProduct(record->code, QString(), QString(), true);
    nfc_RecordReload();
}

void GDHisView::changeLanguage()
{
    // The choices themselves do not change; they are handed to the tool again so that it can show
    // them in the new language.
    m_tool->setMo_gdHis_p(m_mo0);
    m_tool->setMo_gdHis_c(m_mo1);
    m_tool->setMo_gdHis_s(m_mo2);
    m_tool->setMo_gdHis_t(m_tradeTypeMo);
    m_header->configHeaderData();
    m_header->setIsNewTradeMode(m_isNewTradeMode);
    // The columns' widths follow the language's titles.
    layoutTable();
    loadDatas();
}

void GDHisView::changeThemeColor()
{
    RecordScrollers::applyTheme(this, m_table, m_hScroll);
    m_tool->changeThemeColor();
    // The menus are held by QPointer and can be null, so each is checked before use.
    for (RecordMenu* menu : {m_productMenu.data(), m_cycleMenu.data(), m_stateMenu.data(), m_tradeTypeMenu.data()})
        if (menu) menu->changeThemeColor();
    nfc_RecordReload();
}
