/*
 * Shows the closed quick orders: a tool bar with a product filter above a table of HoldHisCell_Q
 * rows. loadDatas() requests one page, configTableData() keeps the orders of the current account
 * kind in m_holdHisList, and filterDatas() narrows them by product into m_list, which the table's
 * callbacks read. Notifications for account changes, reloads, login, logout and theme drive the
 * same methods. A guard ticket ties each reply to its session, and m_loading tracks the loading
 * sign.
 */
#include "quick/HoldHisView_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/HoldHisMO.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/HoldHisCell_Q.h"
#include "quick/QPublicData.h"
#include "quick/RecordMenu_Q.h"
#include "quick/RecordTable_Q.h"
#include "quick/RecordTool_Q.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QScrollBar>

HoldHisView_Q::HoldHisView_Q(QWidget* parent) : LTChartBaseView(parent)
{
    setObjectName(QStringLiteral("HoldHisView_Q"));
    setAutoFillBackground(true);
    m_tool = new RecordTool_Q(this);
    m_tool->showMenuProduct = [this] { showMenuProduct(); };
    auto* header = new HoldHisCell_Q;
    header->configHeaderData();
    m_table = new RecordTable_Q(header, &HoldHisCell_Q::rowW, this);
    NSView_SaveImg::setStringTag(m_table->tableView()->viewport(), QStringLiteral("HoldHisView_SC_Q"));
    // Both callbacks read m_list when the table asks, so every change to m_list has to be followed
    // by reloadData().
    m_table->numberOfRecords = [this] { return int(m_list.size()); };
    m_table->rowForRecord = [this](LTTableView* t, int row) -> RecordRow_Q* {
        auto* cell = qobject_cast<HoldHisCell_Q*>(t->makeViewWithIdentifier(QStringLiteral("Record_HoldHis")));
        // There may be no row to reuse, or one of another type, and either gives null; a new row
        // is made then.
        if (!cell) cell = new HoldHisCell_Q;
        cell->bindData(m_list.at(row));
        return cell;
    };
    // A tip would stay behind at the old place of its row.
    connect(m_table->tableView()->verticalScrollBar(), &QScrollBar::valueChanged, this, [] { NSView_SaveImg::hideMouseTip(); });

    auto& nc = NotificationCenter::defaultCenter();
    // Only the selection changed, so the rows are bound again without a request.
    nc.addObserver(this, NFCK_RecordReload_CzHis_Q, [this](const Notification&) { m_table->reloadData(); });
    nc.addObserver(this, NFCK_ChangeAccountMenuType_Q, [this](const Notification&) { loadDatas(); });
    nc.addObserver(this, NFCK_ReloadDatas_CzHis_Q, [this](const Notification&) { loadDatas(); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) {
        // Replies asked for in the session before belong to it.
        m_listGuard.invalidate();
        // A reply that is dropped cannot take the loading sign down, so it is done here.
        stopLoading();
    });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        m_listGuard.invalidate();
        stopLoading();
        // The hub holds its own copy of the list, which has to be emptied along with the two lists
        // here.
        QPublicData::sharedData().holdHistory_Q.clear();
        m_holdHisList.clear();
        m_list.clear();
        // The product filter was chosen from this user's orders and narrows the next load to it.
        if (m_productMenu) m_productMenu->show(false);
        m_mo0 = RecordMenuMO_Q{};
        m_tool->setMo_czHis_p(m_mo0);
        // Comes last, when m_list is already empty, so the table drops all its rows.
        m_table->reloadData();
    });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeThemeColor();
}

void HoldHisView_Q::showView(bool show)
{
    m_showing = show;
    setVisible(show);
    if (!show) return;
    m_tool->setRecordType(1);
    // Titles and column widths are read again at each showing. The cast relies on the constructor
    // having given the table a HoldHisCell_Q as header.
    static_cast<HoldHisCell_Q*>(m_table->header())->configHeaderData();
    configFrame(geometry());
    loadDatas();
}

void HoldHisView_Q::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    // Clamped at 0 for a frame narrower than its two side margins.
    const double svw = std::max(0.0, rect.width() - 2 * svx);
    m_tool->configFrame(QRectF(0, 0, rect.width(), kToolH));
    m_table->setGeometry(QRectF(svx, kToolH, svw, std::max(0.0, rect.height() - kToolH)).toRect());
    m_table->reloadData();
}

void HoldHisView_Q::stopLoading()
{
    // The flag pairs each hide with one show: loads that overlap put up a single sign, and a call
    // with nothing loading does nothing.
    if (m_loading) NSView_SaveImg::hideLoadingView(this);
    m_loading = false;
}

void HoldHisView_Q::loadDatas()
{
    if (!LTUser::hasLogin()) return;
    const QPublicData& hub = QPublicData::sharedData();
    // An idx of 0 means no product filter, and the contract is then sent empty.
    const QVariantMap body{{QStringLiteral("contract"), m_mo0.idx != 0 ? m_mo0.name : QString()},
                           {QStringLiteral("startType"), 1},
                           {QStringLiteral("startId"), QString()},
                           {QStringLiteral("simulation"), hub.demoAccount() ? 1 : 0},
                           {QStringLiteral("lastTime"), 0},
                           {QStringLiteral("page"), 1},
                           {QStringLiteral("pageSize"), kPageSize}};
    if (!m_loading) NSView_SaveImg::showLoadingView(this);
    m_loading = true;
    const auto ticket = m_listGuard.next(this);
    // The handler runs through the ticket, which is how login and logout can cancel a request
    // already under way.
    RequestCenter::reqOptionHistorys(body, ticket.wrap([this](const LTResponse& r) {
        // Comes before the success test, so a failed reply also removes the sign; the orders shown
        // before then stay.
        stopLoading();
        if (!r.success()) return;
        configTableData(r.resDict().value(QStringLiteral("orders")).toList());
    }));
}

void HoldHisView_Q::configTableData(const QVariantList& orders)
{
    QPublicData& hub = QPublicData::sharedData();
    m_holdHisList.clear();
    for (const auto& h : HoldHisMO::objsWithList(orders)) {
        if (m_holdHisList.size() >= kPageSize) break;
        // The account kind is compared as it is when the reply arrives, so orders of the other
        // kind are left out if the user switched meanwhile.
        if (h->accountDemo() == hub.demoAccount()) m_holdHisList << h;
    }
    hub.holdHistory_Q = m_holdHisList;
    filterDatas();
}

void HoldHisView_Q::filterDatas()
{
    m_list.clear();
    // as_const keeps the loop from detaching, and so copying, the list, whose data is shared with
    // the hub's copy.
    for (const auto& h : std::as_const(m_holdHisList))
        if (m_mo0.idx == 0 || h->contract == m_mo0.name) m_list << h;
    m_table->reloadData();
}

// Works on the orders already loaded and sends no request; the choice goes into the body of the
// next loadDatas(). A choice whose typ is not 0 leaves the filter as it is.
void HoldHisView_Q::changeRecord_Sel(const RecordMenuMO_Q& choice)
{
    if (choice.typ == 0) {
        m_mo0 = choice;
        m_tool->setMo_czHis_p(choice);
    }
    filterDatas();
}

void HoldHisView_Q::showMenuProduct()
{
    TrackManager::track(QStringLiteral("20_14_3"));
    RecordMenu_Q::showInList(m_productMenu, this, m_tool->productBtn(), kToolH, 1, 0, [this](const RecordMenuMO_Q& mo) { changeRecord_Sel(mo); });
}

void HoldHisView_Q::changeLanguage()
{
    m_tool->setMo_czHis_p(m_mo0);
    // The header takes the new widths before the rows are bound again; bindData() fetches the same
    // columns, so both stay aligned.
    static_cast<HoldHisCell_Q*>(m_table->header())->configHeaderData();
    m_table->reloadData();
    loadDatas();
}

void HoldHisView_Q::changeThemeColor()
{
    QPalette pal = palette();
    // The window colour is painted because the constructor turned on autoFillBackground.
    pal.setColor(QPalette::Window, DayNightThemeManager::sharedData().White_MainBG());
    setPalette(pal);
    m_tool->changeThemeColor();
    // The menu may not exist yet when the theme changes, as in the constructor's own call.
    if (m_productMenu) m_productMenu->changeThemeColor();
    m_table->changeThemeColor();
}
