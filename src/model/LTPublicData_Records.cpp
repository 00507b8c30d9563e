// Positions, pending orders, the records panel's filter menus and the last lot per product.
#include "model/LTPublicData.h"

#include "foundation/Decimal.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/GDHisMO.h"
#include "model/GuadanMO.h"
#include "model/HoldHisMO.h"
#include "model/HoldMO.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

namespace {

QString localized(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }

// The labels are looked up on each call and not kept, so a menu built after a language change does
// not reuse old texts.
QStringList trList(std::initializer_list<const char*> keys)
{
    QStringList out;
    for (const char* k : keys) out << localized(k);
    return out;
}

// Each value once, in first-seen order.
void appendDistinct(QStringList& out, QSet<QString>& seen, const QString& value)
{
    if (seen.contains(value)) return;
    seen.insert(value);
    out.append(value);
}

} // namespace

// Replaces the positions and derives holdProducts from them. The list must not be holds itself,
// which is cleared before the list is copied in.
void LTPublicData::config_holds(const QList<std::shared_ptr<HoldMO>>& list)
{
    holdsVersion = 0;
    const qsizetype before = holds.size();
    holds.clear();
    holds.append(list);
    QList<std::shared_ptr<QuotationMO>> collected;
    QSet<const QuotationMO*> seen;
    for (const auto& hold : holds) {
        if (!hold) continue;
        // The contract stands in as the key when the position has no code; a key without a cached
        // quote adds no product.
        const QString key = hold->code.isEmpty() ? hold->contract : hold->code;
        const auto quote = quoCache.value(key);
        // Positions of one product share the cached quote, so comparing pointers lists it once:
        // two positions in one product and one in another give two products.
        if (quote && !seen.contains(quote.get())) {
            seen.insert(quote.get());
            collected.append(quote);
        }
    }
    holdProducts.clear();
    holdProducts.append(collected);
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_ReloadHoldProductList);
    // Fewer positions than before mark the history as having something new: 3 becoming 2 does, an
    // unchanged count does not. nfc_logout() clears holds directly and so raises no mark.
    if (holds.size() < before) {
        showRP_holdHistory = true;
        nc.post(NFCK_ShowRP_holdHistory);
    }
}

void LTPublicData::dropClosedHolds(const QStringList& orderIds)
{
    if (orderIds.isEmpty()) return;
    const QSet<QString> ids(orderIds.cbegin(), orderIds.cend());
    // The ids are remembered until logout, so that forgetClosedHolds() can take the same positions
    // out of the account again.
    m_closedHoldIds.unite(ids);
    if (accountInfo) accountInfo->removeHolds(ids);
    QList<std::shared_ptr<HoldMO>> rest;
    for (const auto& hold : holds)
        if (hold && !ids.contains(hold->orderId)) rest.append(hold);
    // The list is replaced only if something dropped out, and config_holds() then sees the smaller
    // count and marks the history. The account notifications below go out either way, as the
    // account may have changed on its own.
    if (rest.size() != holds.size()) config_holds(rest);
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_ReloadAccount);
    nc.post(NFCK_HoldPLToReloadAccountInfo);
}

// Applies all the remembered ids to the present accountInfo and posts nothing, so it can be
// repeated.
void LTPublicData::forgetClosedHolds()
{
    if (accountInfo && !m_closedHoldIds.isEmpty()) accountInfo->removeHolds(m_closedHoldIds);
}

void LTPublicData::dropCancelledOrder(const QString& orderId)
{
    QList<std::shared_ptr<GuadanMO>> rest;
    for (const auto& order : orders)
        if (order && order->orderId != orderId) rest.append(order);
    // An id that matches no order leaves the count equal, and the list and its observers are left
    // alone.
    if (rest.size() != orders.size()) config_orders(rest);
}

// Follows the shrink rule of config_holds() for the order history; here too, the list must not be
// the member itself.
void LTPublicData::config_orders(const QList<std::shared_ptr<GuadanMO>>& list)
{
    const qsizetype before = orders.size();
    orders.clear();
    orders.append(list);
    if (orders.size() < before) {
        showRP_orderHistory = true;
        NotificationCenter::defaultCenter().post(NFCK_ShowRP_orderHistory);
    }
}

QStringList LTPublicData::recordsMenu(qint64 type) { return recordsMenu(type, qint64(recordType)); }

// type selects the menu, and from selects the source of the codes for type 0 only. records is
// reset on each call; for the other types it is left with just the first label while a separate
// list is returned.
QStringList LTPublicData::recordsMenu(qint64 type, qint64 from)
{
    records.clear();
    records.append(localized("LSK_3_37"));
    switch (type) {
    case 0: {
        QSet<QString> seen;
        switch (from) {
        case 0: for (const auto& h : holds) if (h) appendDistinct(records, seen, h->code); break;
        case 1: for (const auto& o : orders) if (o) appendDistinct(records, seen, o->code); break;
        // This source supplies product names where the others supply codes, so a choice from this
        // menu has to be compared with productName.
        case 2: for (const auto& h : holdHistory) if (h) appendDistinct(records, seen, h->productName); break;
        case 3: for (const auto& o : orderHistory) if (o) appendDistinct(records, seen, o->code); break;
        case 4: for (const auto& r : reminds) if (r) appendDistinct(records, seen, r->productCode); break;
        default: break;
        }
        return records;
    }
    case 1: return trList({"LSK_3_38", "LSK_3_5", "LSK_3_4"});
    case 2: return trList({"LSK_3_68", "LSK_3_71", "LSK_3_72"});
    case 3: return trList({"LSK_3_98", "LSK_3_104", "LSK_3_105", "LSK_3_103", "LSK_3_107", "LSK_3_106"});
    // Returned as stored, without the leading label that the code menu gets.
    case 4: return tradeModes_names;
    default: return {localized("LSK_3_37")};
    }
}

// The minimum depends on the mode: with isNewTradeMode "0.01" passes and "0.005" does not;
// otherwise "1" passes and "0.5" does not. Empty or non-numeric text fails.
bool LTPublicData::isLotEnable(const QString& lot) const
{
    if (lot.isEmpty()) return false;
    const Decimal value = Decimal::fromString(lot);
    if (value.isNaN()) return false;
    const Decimal minimum = isNewTradeMode ? Decimal::fromString(QStringLiteral("0.01")) : Decimal(1);
    // A comparison without a result counts as below the minimum.
    return value.compare(minimum).value_or(-1) >= 0;
}

void LTPublicData::config_selLot(const QString& lot, const QString& code, const QVariant& sender)
{
    if (!isLotEnable(lot)) return;
    // Saved before the notification, so an observer that asks lastLotWithCode() gets the new lot.
    // With an empty code nothing is saved, but observers are still told.
    saveLastLotWithLot(lot, code);
    NotificationCenter::defaultCenter().post(NFCK_ChangedLots, sender);
}

QString LTPublicData::lastLotWithCode(const QString& code) const
{
    if (!code.isEmpty()) {
        const QString lot = selLotDict.value(code);
        if (!lot.isEmpty()) return lot;
    }
    // The fallback equals the minimum that isLotEnable() accepts in the same mode.
    return isNewTradeMode ? QStringLiteral("0.01") : QStringLiteral("1");
}

// Writes the whole dictionary under the current user's key, so selLotDict must already hold that
// user's lots; nfc_login() reloads it for this reason.
void LTPublicData::saveLastLotWithLot(const QString& lot, const QString& code)
{
    if (lot.isEmpty() || code.isEmpty()) return;
    selLotDict.insert(code, lot);
    QVariantMap stored;
    for (auto it = selLotDict.cbegin(); it != selLotDict.cend(); ++it) stored.insert(it.key(), it.value());
    NSUserDefaults_LT::lt_setObj(stored, lastLotKey());
}

QString LTPublicData::lastLotKey() { return QStringLiteral("lastLotKeyWithCode_%1").arg(LTUser::userId()); }

QVariantMap LTPublicData::locLotDict() { return NSUserDefaults_LT::lt_objFoKey(lastLotKey()).toMap(); }

void LTPublicData::resetLocLot()
{
    // Cleared first, or the previous user's lots would remain and be saved under the new user's
    // key.
    selLotDict.clear();
    const QVariantMap stored = locLotDict();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) selLotDict.insert(it.key(), it.value().toString());
}
