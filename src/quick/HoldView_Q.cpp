#include "quick/HoldView_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/HoldMO.h"
#include "model/LTUser.h"
#include "model/ProductMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/HoldCell_Q.h"
#include "quick/QPublicData.h"
#include "quick/RecordMenu_Q.h"
#include "quick/RecordTable_Q.h"
#include "quick/RecordTool_Q.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTTableView.h"

namespace {

// d 1 keeps the down orders, d 2 every other one, any other d nothing.
bool directionMatches(qint64 d, const HoldMO& h) { return d == 1 ? h.buyType == 1 : d == 2 ? h.buyType != 1 : false; }
} // namespace

HoldView_Q::HoldView_Q(QWidget* parent) : LTChartBaseView(parent)
{
    setObjectName(QStringLiteral("HoldView_Q"));
    setAutoFillBackground(true);
    m_tool = new RecordTool_Q(this);
    m_tool->showMenuProduct = [this] { showMenuProduct(); };
    m_tool->showMenuDirection = [this] { showMenuDirection(); };
    auto* header = new HoldCell_Q;
    header->configHeaderData();
    m_table = new RecordTable_Q(header, &HoldCell_Q::rowW, this);
    m_table->numberOfRecords = [this] { return int(m_list.size()); };
    m_table->rowForRecord = [this](LTTableView* t, int row) -> RecordRow_Q* {
        auto* cell = qobject_cast<HoldCell_Q*>(t->makeViewWithIdentifier(QStringLiteral("Record_Hold_Q")));
        if (!cell) cell = new HoldCell_Q;
        cell->bindData(m_list.at(row));
        return cell;
    };
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadHoldList_Q, [this](const Notification&) { reqHoldList(); });
    auto session = [this](const Notification&) {
        // A reply asked for before the session changed belongs to the other session.
        m_listGuard.invalidate();
        m_isReq = false;
        m_askAgain = false;
    };
    nc.addObserver(this, NFCK_Login, [this, session](const Notification& n) {
        session(n);
        reqHoldList();
    });
    nc.addObserver(this, NFCK_Register, [this](const Notification&) { reqHoldList(); });
    nc.addObserver(this, NFCK_Logout, [this, session](const Notification& n) {
        session(n);
        m_holdList.clear();
        m_list.clear();
        // The filters were chosen from this user's orders: the next user starts with all of theirs.
        for (RecordMenu_Q* menu : {m_productMenu.data(), m_directionMenu.data()})
            if (menu) menu->show(false);
        m_mo0 = RecordMenuMO_Q{};
        m_mo1 = RecordMenuMO_Q{0, {}, 0, 1};
        m_tool->setMo_cz_p(m_mo0);
        m_tool->setMo_cz_d(m_mo1);
        reloadData_Tables();
    });
    nc.addObserver(this, NFCK_ChangeToHoldListCode_Q, [this](const Notification& n) {
        focusProduct(n.object.value<std::shared_ptr<ProductMO>>());
    });
    nc.addObserver(this, NFCK_ChangeAccountMenuType_Q, [this](const Notification&) {
        QPublicData::sharedData().holds_Q.clear();
        NotificationCenter::defaultCenter().post(NFCK_HideRP_holdHistory_Q);
        reqHoldList();
    });
    nc.addObserver(this, NFCK_RecordReload_Cz_Q, [this](const Notification&) { m_table->reloadData(); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeThemeColor();
}

void HoldView_Q::showView(bool show)
{
    m_showing = show;
    setVisible(show);
    if (!show) return;
    m_tool->setRecordType(0);
    static_cast<HoldCell_Q*>(m_table->header())->configHeaderData();
    reqHoldList();
}

void HoldView_Q::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    const double svw = std::max(0.0, rect.width() - 2 * svx);
    m_tipCellW = std::max(HoldCell_Q::rowW(), rect.width());
    m_tool->configFrame(QRectF(0, 0, rect.width(), kToolH));
    m_table->setGeometry(QRectF(svx, kToolH, svw, std::max(0.0, rect.height() - kToolH)).toRect());
    m_table->reloadData();
}

void HoldView_Q::reqHoldList()
{
    if (!LTUser::hasLogin()) return;
    if (m_isReq) {
        // The list may have changed after the running request was answered: ask once more after it.
        m_askAgain = true;
        return;
    }
    m_isReq = true;
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqOptionHolds(ticket.wrap([this](const LTResponse& r) {
        m_isReq = false;
        if (r.success()) configHoldList(r.resArr());
        if (m_askAgain) {
            m_askAgain = false;
            reqHoldList();
        }
    }));
}

void HoldView_Q::configHoldList(const QVariantList& orders)
{
    if (!LTUser::hasLogin()) return;
    QPublicData& hub = QPublicData::sharedData();
    const auto all = HoldMO::objsWithList(orders);
    m_holdList.clear();
    for (const auto& h : all)
        if (h->accountDemo() == hub.demoAccount()) m_holdList << h;
    hub.config_holds_Q(m_holdList);
    hub.config_holdsAll_Q(all);
    NotificationCenter::defaultCenter().post(NFCK_ReloadHoldLines_Q);
    configHoldNums();
    filterDatas();
    configOnlykeys();
}

void HoldView_Q::configHoldNums()
{
    QHash<QString, qint64> nums;
    for (const auto& h : std::as_const(m_holdList)) ++nums[h->contract.isEmpty() ? h->code : h->contract];
    QPublicData::sharedData().holdNums_Q = nums;
    NotificationCenter::defaultCenter().post(NFCK_ReSingleHoldNum_Q);
}

void HoldView_Q::filterDatas()
{
    m_list.clear();
    const qint64 p = m_mo0.idx, d = m_mo1.idx;
    for (const auto& h : std::as_const(m_holdList)) {
        if (p == 0 && d == 0) m_list << h;
        else if (p == 0) {
            if (directionMatches(d, *h)) m_list << h;
        } else if (h->contract == m_mo0.name && (d == 0 || directionMatches(d, *h))) {
            m_list << h;
        }
    }
    reloadData_Tables();
}

void HoldView_Q::reloadData_Tables()
{
    NotificationCenter::defaultCenter().post(NFCK_ChangeNum_CZ_Q, QVariant::fromValue(uint(m_list.size())));
    m_table->reloadData();
}

void HoldView_Q::configOnlykeys()
{
    if (!m_showing) return;
    QStringList keys;
    for (const auto& h : std::as_const(m_holdList)) {
        const QString key = h->code.isEmpty() ? h->onlykey_Q() : h->onlykey();
        if (!keys.contains(key)) keys << key;   // whole keys: "A|EUR" is not inside "A|EURUSD"
    }
    QString text;
    for (const QString& k : std::as_const(keys)) text += k + u',';
    QPublicData::sharedData().onlykeys_hold = text;
    OnlykeyManager::insertRTC(text);
}

void HoldView_Q::changeRecord_Sel(const RecordMenuMO_Q& choice)
{
    if (choice.typ == 0) {
        m_mo0 = choice;
        m_tool->setMo_cz_p(choice);
    } else if (choice.typ == 1) {
        m_mo1 = choice;
        m_tool->setMo_cz_d(choice);
    }
    filterDatas();
}

void HoldView_Q::focusProduct(const std::shared_ptr<ProductMO>& product)
{
    if (!product) return;
    RecordMenuMO_Q choice = m_mo0;
    choice.typ = 0;
    choice.name = product->contract;
    const qsizetype at = QPublicData::sharedData().records(0).indexOf(product->contract);
    // A contract without orders filters to nothing, never to all products under a button naming it.
    choice.idx = at > 0 ? at : -1;
    changeRecord_Sel(choice);
}

bool HoldView_Q::needsVerticalScroller() const { return m_table->needsVerticalScroller(); }

void HoldView_Q::showMenuProduct()
{
    TrackManager::track(QStringLiteral("20_1_3"));
    RecordMenu_Q::showInList(m_productMenu, this, m_tool->productBtn(), kToolH, 0, 0, [this](const RecordMenuMO_Q& mo) { changeRecord_Sel(mo); });
}

void HoldView_Q::showMenuDirection()
{
    TrackManager::track(QStringLiteral("20_1_4"));
    RecordMenu_Q::showInList(m_directionMenu, this, m_tool->directionBtn(), kToolH, 0, 1, [this](const RecordMenuMO_Q& mo) { changeRecord_Sel(mo); });
}

void HoldView_Q::changeLanguage()
{
    static_cast<HoldCell_Q*>(m_table->header())->configHeaderData();
    m_tool->setMo_cz_p(m_mo0);
    m_tool->setMo_cz_d(m_mo1);
    m_table->reloadData();
}

void HoldView_Q::changeThemeColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DayNightThemeManager::sharedData().White_MainBG());
    setPalette(pal);
    m_tool->changeThemeColor();
    for (RecordMenu_Q* menu : {m_productMenu.data(), m_directionMenu.data()})
        if (menu) menu->changeThemeColor();
    m_table->changeThemeColor();
}
