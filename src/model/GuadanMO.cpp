/*
 * Keeps a pending order's prices and margin in step with incoming quotes, formats its margin and
 * times, and groups orders by product code. The margin needs the product's parameters from the
 * shared pmoCache: reqProductInfoMO() fills that cache, and reloadGuadanMoWithMo() reads it on
 * each matching quote, leaving buyMoney alone until the product is there.
 */
#include "model/GuadanMO.h"

#include "foundation/Decimal.h"
#include "model/LTDecimalText.h"
#include "foundation/NSDate_LT.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/RequestCenter.h"

using Mode = Decimal::RoundingMode;

namespace {
// Fewer than 12 digits are seconds, more are milliseconds.
QString orderTimeText(const QString& t)
{
    const QString pattern = QStringLiteral("dd/MM/yyyy HH:mm");
    const qint64 n = LTModelValue::int64(QVariant(t));
    // The length of the text picks the unit: "1700000000" has 10 characters and is taken as
    // seconds, "1700000000000" has 13 and is divided by 1000, which drops the milliseconds.
    return NSDate_LT::timeInterval(double(t.size() < 12 ? n : n / 1000), pattern);
}

// Set while a pending order's product request runs, for all orders together.
bool g_productRequestRunning = false;
} // namespace

void GuadanMO::reqProductInfoMO() const
{
    // A call made while a request runs is dropped, not queued, even if it is for another product,
    // so the caller has to ask again later.
    if (code.isEmpty() || g_productRequestRunning || LTPublicData::sharedData().pmoCache.contains(code)) return;
    // Set before the request goes out, so that a reply delivered at once still finds it set and
    // clears it.
    g_productRequestRunning = true;
    // The callback captures nothing of this order, so the order may be gone when the reply
    // arrives.
    RequestCenter::reqProductListWithCode(code, [](const LTResponse& r) {
        // Cleared before the success check; otherwise one failed request would block all later
        // ones.
        g_productRequestRunning = false;
        if (!r.success()) return;
        const auto list = ProductInfoMO::objsWithList(r.resArr());
        // Only the first product of the reply is kept, under the code it carries itself. A null
        // entry or an empty code leaves the cache as it was.
        if (!list.isEmpty() && list.first() && !list.first()->code.isEmpty())
            LTPublicData::sharedData().pmoCache.insert(list.first()->code, list.first());
    });
}

const LTModelFields& GuadanMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(GuadanMO, orderId),           LT_FIELD(GuadanMO, productId),
        LT_FIELD(GuadanMO, productName),       LT_FIELD(GuadanMO, buyMoney),
        LT_FIELD(GuadanMO, unitPrice),         LT_FIELD(GuadanMO, fee),
        LT_FIELD(GuadanMO, type),              LT_DERIVED(GuadanMO, isSell),
        LT_FIELD(GuadanMO, orderNumber),       LT_FIELD(GuadanMO, excode),
        LT_FIELD(GuadanMO, code),              LT_FIELD(GuadanMO, unit),
        LT_FIELD(GuadanMO, weight),            LT_FIELD(GuadanMO, entrustPrice),
        LT_FIELD(GuadanMO, stopLoss),          LT_FIELD(GuadanMO, stopProfit),
        LT_FIELD(GuadanMO, stopProfitPoint),   LT_FIELD(GuadanMO, stopLossPoint),
        LT_FIELD(GuadanMO, minStopLoss),       LT_FIELD(GuadanMO, minStopLossRate),
        LT_FIELD(GuadanMO, minStopProfit),     LT_FIELD(GuadanMO, minStopProfitRate),
        LT_FIELD(GuadanMO, maxStopLoss),       LT_FIELD(GuadanMO, maxStopLossRate),
        LT_FIELD(GuadanMO, maxStopProfit),     LT_FIELD(GuadanMO, maxStopProfitRate),
        LT_FIELD(GuadanMO, deferred),          LT_FIELD(GuadanMO, isJuan),
        LT_FIELD(GuadanMO, offset),            LT_FIELD(GuadanMO, entrustTime),
        LT_FIELD(GuadanMO, expireTime),        LT_FIELD(GuadanMO, combineId),
        LT_FIELD(GuadanMO, isBuyinsurance),    LT_FIELD(GuadanMO, insuranceType),
        LT_FIELD(GuadanMO, realTimePrice),     LT_FIELD(GuadanMO, margin),
        LT_FIELD(GuadanMO, mp),                LT_FIELD(GuadanMO, gdResult),
        LT_FIELD(GuadanMO, buy),               LT_FIELD(GuadanMO, sell),
        LT_FIELD(GuadanMO, orderNum),          LT_FIELD(GuadanMO, typeName),
        LT_FIELD(GuadanMO, ykUnit),            LT_FIELD(GuadanMO, orderType),
        LT_FIELD(GuadanMO, copyId),            LT_FIELD(GuadanMO, isSelf),
        LT_FIELD(GuadanMO, undoReson),         LT_FIELD(GuadanMO, showInWindow),
        LT_FIELD(GuadanMO, lever),
    };
    return table;
}

// The shared setting picks the side, whatever the direction of this order.
QString GuadanMO::showPrice() const { return LTPublicData::sharedData().buyLineTyp ? buy : sell; }

QString GuadanMO::buyMoney_ftm() const
{
    if (buyMoney.trimmed().isEmpty()) return QStringLiteral("0.00");
    // Grouping separators are dropped before the amount is cut to two places: "1,234.567" is read
    // as 1234.567 and cut to 1234.56.
    return LTDecimalText::twoPlaces(LTDecimalText::valueWithoutGrouping(buyMoney), Mode::Down);
}

QString GuadanMO::entrustTime_ftm() const { return orderTimeText(entrustTime); }
QString GuadanMO::expireTime_ftm() const { return orderTimeText(expireTime); }

void GuadanMO::reloadGuadanMoWithMo(const QuotationMO& quote)
{
    if (quote.code != code) return;
    // The prices are taken over even when the product is not cached; only the margin below depends
    // on it.
    buy = quote.buy;
    sell = quote.sell;
    margin = quote.margin;
    mp = quote.mp;
    const auto pmo = LTPublicData::sharedData().pmoCache.value(code);
    if (!pmo) return;
    // The product's current leverage, not the one the order was placed with.
    const Decimal m = pmo->marginWithLot(LTDecimalText::value(orderNumber), LTDecimalText::value(pmo->lever),
                                         isSell(), entrustPrice);
    // Rounding to four places first absorbs tiny calculation remainders: 12.34999999 becomes
    // 12.3500 and is cut to 12.35, where cutting at once would give 12.34.
    buyMoney = LTDecimalText::twoPlaces(m.rounded(4, Mode::Bankers), Mode::Down);
}

// Groups by code, not by name. Groups follow the first appearance of their code and orders keep
// their sequence inside: codes A, B, A give [A, A] and [B]. Null entries are left out.
QList<GuadanMO::List> GuadanMO::sortByProductName(const List& list)
{
    QList<List> groups;
    // Maps a code to the index of its group. An index stays valid while groups grows, which a
    // pointer to an element might not.
    QHash<QString, qsizetype> groupOf;
    for (const auto& mo : list) {
        if (!mo) continue;
        auto it = groupOf.find(mo->code);
        if (it == groupOf.end()) {
            // The size before the append is the index the new group is about to get, so this must
            // come first.
            it = groupOf.insert(mo->code, groups.size());
            groups.append(List());
        }
        groups[it.value()].append(mo);
    }
    return groups;
}

GuadanMO::List GuadanMO::sortByProductName1D(const List& list)
{
    List flat;
    // Orders of one code end up side by side: A, B, A becomes A, A, B.
    for (const auto& group : sortByProductName(list)) flat.append(group);
    return flat;
}
