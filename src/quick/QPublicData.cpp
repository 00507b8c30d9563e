/*
 * Keeps the quick tab's shared state in one object and in step with the server and the session.
 * The request methods store a successful reply first and call the caller's completion after that,
 * so a completion reads values already updated. Order lists are replaced whole, and each
 * replacement is compared with the list before it to find closed orders, which raises a flag and
 * posts a notification. The chart intervals are parallel lists that share one index. Logout drops
 * the user's orders, credit and demo figures, while the products, the intervals and the selected
 * product stay.
 */
#include "quick/QPublicData.h"
#include "foundation/Shorthands.h"

#include "foundation/Decimal.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/QuickCreditMO.h"
#include "shell/WindowCenter.h"

#include <QSet>

namespace {

// One row of the interval table. The length is kept as text because it is copied unchanged into
// KLineSeconds, a list of strings.
struct Interval {
    const char* key;
    const char* title;
    const char* seconds;
};

// Labels and bar lengths of the interval keys the server may list; nothing else comes from it.
constexpr Interval kIntervals[] = {
    {"sec1", "1S", "1"},     {"sec5", "5S", "5"},       {"sec15", "15S", "15"},     {"sec30", "30S", "30"},
    {"min1", "M1", "60"},    {"min5", "M5", "300"},     {"min15", "M15", "900"},    {"min30", "M30", "1800"},
    {"min60", "M60", "3600"}, {"hr4", "H4", "14400"},   {"day", "D1", "86400"},     {"week", "W1", "604800"},
};

// Compares the exact key, case included. The result points into the constant table, so nobody
// frees it; null means the key has no row. "min5" finds "M5" and "300", "min2" finds nothing.
const Interval* intervalOf(const QString& key)
{
    for (const Interval& i : kIntervals)
        if (key == QLatin1String(i.key)) return &i;
    return nullptr;
}

// The identity by which two lists are compared. Orders with both texts empty share the empty key
// and so count as the same order.
QString orderKey(const HoldMO& h) { return h.ID.isEmpty() ? h.orderId : h.ID; }

// Whether an order of the old list is missing from the new one: an order has closed. Counting alone
// would miss a close that coincides with a new order.
bool someOrderLeft(const QList<std::shared_ptr<HoldMO>>& before, const QList<std::shared_ptr<HoldMO>>& after)
{
    // Old {A, B} against new {B, C} gives true, because A is gone although both lists hold two. An
    // empty old list gives false, so the first load reports no close; an empty new list gives true
    // as soon as the old one held an order.
    QSet<QString> now;
    for (const auto& h : after)
        if (h) now.insert(orderKey(*h));
    for (const auto& h : before)
        if (h && !now.contains(orderKey(*h))) return true;
    return false;
}


} // namespace

QPublicData& QPublicData::sharedData()
{
    // Created on first use and never deleted, so the reference stays valid even while static
    // objects are destroyed at exit.
    static QPublicData* hub = new QPublicData();
    return *hub;
}

QPublicData::QPublicData()
{
    observe();
    // The instance is looked up when the function is called, not here. Calling it inside this
    // constructor would re-enter the initialisation of the static in sharedData().
    OnlykeyManager::quickOnlykeysSource = [] { return QPublicData::sharedData().quickOnlykeys(); };
}

void QPublicData::observe()
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { nfc_logout(); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { nfc_login(); });
}

// ---- Requests

void QPublicData::reqOptionInit(LTResponseBlock finish)
{
    RequestCenter::reqOptionInit([finish = std::move(finish)](const LTResponse& r) {
        // Must come before finish: QuickDealView::reqOptionData tests simulationTrade in its
        // completion and would otherwise see the old value. A failed reply leaves the stored
        // values alone.
        if (r.success()) QPublicData::sharedData().save_QDInfo(r.resDict());
        if (finish) finish(r);
    });
}

void QPublicData::reqOptionSimulation(LTResponseBlock finish)
{
    RequestCenter::reqOptionSimulation([finish = std::move(finish)](const LTResponse& r) {
        if (r.success()) QPublicData::sharedData().configOptionSimulation(r.resDict());
        if (finish) finish(r);
    });
}

void QPublicData::reqQuickCanCredit(LTResponseBlock finish)
{
    const QString contract = selProductMO_Q ? selProductMO_Q->contract : QString();
    if (contract.isEmpty()) {
        // In this branch the completion runs before the method returns, so a caller must have its
        // own state ready before the call.
        if (finish) finish(LTResponse::responseRefused());
        return;
    }
    RequestCenter::reqQuickShowCreditWithCode(contract, [contract, finish = std::move(finish)](const LTResponse& r) {
        QPublicData& hub = QPublicData::sharedData();
        // A reply for a product that is no longer selected would offer that product's credit.
        if (r.success() && hub.selProductMO_Q && hub.selProductMO_Q->contract == contract) {
            auto credit = QuickCreditMO::objWithDict(r.resDict());
            credit->contract = contract;
            hub.creditConfigMo = std::move(credit);
        }
        // The caller gets the reply even when it was dropped above, so a success here does not
        // prove that creditConfigMo was replaced.
        if (finish) finish(r);
    });
}

// ---- Stores

void QPublicData::save_QDInfo(const QVariantMap& dict)
{
    // The init reply nests the demo figures under "simulation", while the reply of
    // reqOptionSimulation is handed over as that dictionary itself.
    configOptionSimulation(NSDictionary_SafeObject::dictionaryFoKey(dict, QStringLiteral("simulation")));
    KLineTypesStr = NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("period"));
    KLineTypes = NSString_LTABStr::lt_splitWithStr(KLineTypesStr, QStringLiteral(","));
    QStringList titles, seconds;
    // Each key adds one title and one length, empty for an unknown key, so an index means the same
    // interval in all the lists. "sec1,foo,min5" gives the titles "1S", "" and "M5"; leaving "foo"
    // out would move "M5" to index 1.
    for (const QString& key : std::as_const(KLineTypes)) {
        const Interval* i = intervalOf(key);
        titles << (i ? QString::fromLatin1(i->title) : QString());
        seconds << (i ? QString::fromLatin1(i->seconds) : QString());
    }
    KLineTitles = titles;
    KLineSeconds = seconds;
}

void QPublicData::configOptionSimulation(const QVariantMap& dict)
{
    // A missing or unreadable figure stays an empty text rather than a rounded "NaN".
    auto money = [&dict](const char* key) {
        const QString text = NSDictionary_SafeObject::stringFoKey(dict, QString::fromLatin1(key));
        // The number is parsed only to test that it is readable; the formatter gets the original
        // text.
        return Decimal::fromString(text).isNaN() ? QString() : NSString_LTABStr::fmtStr_floor_s2(text);
    };
    simulation_balance = money("balance");
    simulation_margin = money("margin");
    simulationTrade = NSDictionary_SafeObject::boolFoKey(dict, QStringLiteral("simulationTrade"));
}

void QPublicData::config_holds_Q(const QList<std::shared_ptr<HoldMO>>& holds)
{
    // Has to run before the assignment below, which overwrites the list it compares with.
    const bool closed = someOrderLeft(holds_Q, holds);
    holds_Q = holds;
    if (closed) {
        // Raised before the post, so an observer called by it already finds the flag true. This
        // method never lowers it.
        showRP_holdHistory_Q = true;
        NotificationCenter::defaultCenter().post(NFCK_ShowRP_holdHistory_Q);
    }
}

void QPublicData::config_holdsAll_Q(const QList<std::shared_ptr<HoldMO>>& holds)
{
    const bool closed = someOrderLeft(holdsAll_Q, holds);
    holdsAll_Q = holds;
    QString keys;
    // Every key ends with a comma: k1 and k2 give "k1,k2,". Duplicates are kept. The text is
    // stored before the close is announced, so observers find the keys of the new list.
    for (const auto& h : holds)
        if (h) keys += h->onlykey_Q() + u',';
    onlykeys_hold = keys;
    if (closed) {
        showHoldClosePop = true;
        NotificationCenter::defaultCenter().post(NFCK_ShowHoldClosePop_Q);
    }
}

// ---- Queries

bool QPublicData::showQuickCredit() const { return creditConfigMo && creditConfigMo->creditShowStatus; }

std::shared_ptr<ProductMO> QPublicData::productFromCode(const QString& contract) const
{
    // The first match wins; null means that no product has this contract.
    for (const auto& p : products)
        if (p && p->contract == contract) return p;
    return nullptr;
}

bool QPublicData::needShowCloseLine(const QString& key) { return key == u"sec1"; }

QString QPublicData::serverTypeCode(const QString& key)
{
    return key.isEmpty() ? QString() : RequestCenter::kLinePeriodCode(key);
}

QList<int> QPublicData::offeredIntervals() const
{
    // Holds positions in KLineTypes, so that they also fit KLineTitles and KLineSeconds. If only
    // the second of three keys has a server code, the result is {1}.
    QList<int> out;
    for (int i = 0; i < KLineTypes.size(); ++i)
        if (!serverTypeCode(KLineTypes.at(i)).isEmpty()) out << i;
    return out;
}

int QPublicData::validIntervalIndex(qint64 stored) const
{
    const QList<int> offered = offeredIntervals();
    if (offered.isEmpty()) return -1;
    // With {0, 2} offered, a stored 2 stays 2, while 1, 7 and -1 all become 0.
    return offered.contains(int(stored)) && stored >= 0 ? int(stored) : offered.first();
}

LTAttributedString QPublicData::simulation_abs() const
{
    LTAttributedString text(NSString_LTABStr::noAddSymbolConfig(simulation_balance) + u'\n');
    LTTextAttributes small;
    small.font = NSFont_LT::lt_autoFont(12);
    text.append(LTAttributedString(u'(' + lsk("LSK_13_3") + u')', small));
    return text;
}

QStringList QPublicData::records(uint type) { return records(type, recordType); }

QStringList QPublicData::records(uint type, uint from)
{
    // Built anew on each call and returned by value, so a list handed out earlier does not change.
    // Types other than 0, 1 and 4 get just the first title.
    m_records.clear();
    m_records << lsk("LSK_3_37");
    if (type == 4) {
        const LTPublicData& main = LTPublicData::sharedData();
        return main.tradeModes.isEmpty() ? QStringList() : main.tradeModes_names;
    }
    if (type == 1) return {lsk("LSK_3_38"), lsk("LSK_3_5"), lsk("LSK_3_4")};
    if (type != 0) return m_records;
    // Adds a contract once, at its first appearance: orders in B, A, B give the first title, then
    // B, then A.
    auto add = [this](const QString& contract) {
        if (!m_records.contains(contract)) m_records << contract;
    };
    if (from == 0)
        for (const auto& h : std::as_const(holds_Q))
            if (h) add(h->contract);
    if (from == 1)
        for (const auto& h : std::as_const(holdHistory_Q))
            if (h) add(h->contract);
    return m_records;
}

void QPublicData::checkQuickDeal_Paytype()
{
    // Until a credit reply has filled creditConfigMo, showQuickCredit() is false and nothing is
    // posted.
    if (demoAccount() || !WindowCenter::MaskGuide_notShow(30) || !showQuickCredit()) return;
    NotificationCenter::defaultCenter().post(NFCK_ShowQuickMaskView, QVariant::fromValue(30u));
}

QString QPublicData::quickOnlykeys() const
{
    // visibleOnlykeys is taken as it is, so it must be empty or end with a comma, or its last key
    // would run into the next one. A key can occur twice, for instance when the selected product
    // also has a visible row.
    QString keys = visibleOnlykeys;
    if (selProductMO_Q) keys += selProductMO_Q->onlykey() + u',';
    return keys + onlykeys_hold;
}

// ---- Session

void QPublicData::nfc_logout()
{
    holds_Q.clear();
    holdNums_Q.clear();
    holdHistory_Q.clear();
    m_records.clear();
    selPid_Cz.clear();
    selPid_CzHis.clear();
    showRP_holdHistory_Q = false;
    showHoldClosePop = false;
    // Nothing of this user's orders or credit passes to the next one.
    holdsAll_Q.clear();
    onlykeys_hold.clear();
    creditConfigMo.reset();
    // Comes after the flag was lowered, so an observer that reads it finds false.
    NotificationCenter::defaultCenter().post(NFCK_HideRP_holdHistory_Q);
    simulation_balance = QStringLiteral("");
    simulation_margin = QStringLiteral("");
    simulationTrade = false;
    userHasSetAmount = false;
}

void QPublicData::nfc_login()
{
    if (!fullChartView) return;
    // Cleared before the post, because QuickDealView::configSubsFrame chooses its layout by this
    // flag and would still lay out the full chart.
    fullChartView = false;
    NotificationCenter::defaultCenter().post(NFCK_NotFullChartView_Q);
}

void QPublicData::resetForTests()
{
    // Unlike logout this posts nothing and also clears the products, the intervals and the
    // selection. A new field has to be added here by hand, or its value carries over from one test
    // to the next.
    KLineTypesStr.clear();
    KLineTypes.clear();
    KLineTitles.clear();
    KLineSeconds.clear();
    simulation_balance.clear();
    simulation_margin.clear();
    simulationTrade = simulationTradeMask = fullChartView = accountMenuShowing = false;
    accountMenuType = 0;
    selProductMO_Q.reset();
    userHasSetAmount = false;
    amount_defIdx = payType_defIdx = 0;
    products.clear();
    visibleOnlykeys.clear();
    recordType = 0;
    holds_Q.clear();
    holdsAll_Q.clear();
    onlykeys_hold.clear();
    holdNums_Q.clear();
    holdHistory_Q.clear();
    showRP_holdHistory_Q = showHoldClosePop = false;
    selPid_Cz.clear();
    selPid_CzHis.clear();
    creditConfigMo.reset();
    m_records.clear();
}
