#include "quick/HoldView_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTUser.h"
#include "model/ProductMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/QPublicData.h"

#include <QPainter>

namespace {
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

// d 1 keeps the down orders, d 2 every other one, any other d nothing.
bool directionMatches(qint64 d, const HoldMO& h) { return d == 1 ? h.buyType == 1 : d == 2 ? h.buyType != 1 : false; }
} // namespace

HoldView_Q::HoldView_Q(QWidget* parent) : LTChartBaseView(parent)
{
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
    nc.addObserver(this, NFCK_RecordReload_Cz_Q, [this](const Notification&) { update(); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
}

void HoldView_Q::showView(bool show)
{
    m_showing = show;
    setVisible(show);
    if (!show) return;
    QPublicData::sharedData().recordType = 0;
    reqHoldList();
}

void HoldView_Q::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    m_tipCellW = std::max(kMinCellW, rect.width());
    update();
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
    update();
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
    if (choice.typ == 0) m_mo0 = choice;
    else if (choice.typ == 1) m_mo1 = choice;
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

bool HoldView_Q::needsVerticalScroller() const { return kRowH * m_list.size() + kRowH > height() - 36; }

void HoldView_Q::changeLanguage() { update(); }
void HoldView_Q::changeThemeColor() { update(); }

void HoldView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto& t = DayNightThemeManager::sharedData();
    p.fillRect(rect(), t.White_MainBG());
    p.setFont(NSFont_LT::lt_autoFont(16));
    const double x0 = 6;
    p.setPen(t.Medium_Title6());
    const QStringList heads{lsk("LSK_3_6"), lsk("LSK_3_39"), lsk("LSK_3_41"), lsk("LSK_13_23"), lsk("LSK_3_13")};
    const double colW = 140;
    for (int i = 0; i < heads.size(); ++i) p.drawText(QRectF(x0 + 12 + i * colW, 36, colW, kRowH), Qt::AlignLeft | Qt::AlignVCenter, heads.at(i));
    if (m_list.isEmpty()) {
        p.setPen(t.Light_Title());
        p.drawText(QRectF(x0, 36 + kRowH, width() - 2 * x0, kEmptyRowH), Qt::AlignCenter, lsk("LSK_5_27"));
        return;
    }
    const QString selected = QPublicData::sharedData().selPid_Cz;
    double y = 36 + kRowH;
    for (const auto& h : std::as_const(m_list)) {
        if (y > height()) break;
        if (h->ID == selected) p.fillRect(QRectF(x0, y, width() - 2 * x0, kRowH), t.Light_BG());
        const QStringList cells{h->contract, h->buyType == 2 ? lsk("LSK_3_4") : lsk("LSK_3_5"), u'$' + h->amount, h->createPrice, h->currentPrice};
        for (int i = 0; i < cells.size(); ++i) {
            p.setPen(i == 1 ? (h->buyType == 2 ? t.Green_Title() : t.Red_Title()) : t.Dark_Title());
            p.drawText(QRectF(x0 + 12 + i * colW, y, colW, kRowH), Qt::AlignLeft | Qt::AlignVCenter, cells.at(i));
        }
        y += kRowH;
    }
}
