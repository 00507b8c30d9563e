// The live profit loop: every quote patches the shared quote record; quotes of held products are
// buffered by quote key and applied at most about twice a second, with a trailing pass after the
// last quote of a burst.
#include "model/LTPublicData.h"

#include "foundation/NSDate_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "model/AccountInfoMO.h"
#include "model/HoldMO.h"
#include "model/QuotationMO.h"
#include "model/QuoteObserver.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"

#include <array>

namespace {
constexpr double kThrottleMs = 500;
constexpr double kTrailingSeconds = 0.5;
// The time of the last immediate pass, shared by every call.
double g_lastRunMs = 0;
} // namespace

void LTPublicData::updateQuoMo(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote) return;
    const QString key = quote->code.isNull() ? QStringLiteral("") : quote->code;
    if (const auto it = quoCache.constFind(key); it != quoCache.constEnd() && *it) {
        QuotationMO& cached = **it;
        cached.sell = quote->sell;
        cached.buy = quote->buy;
        cached.margin = quote->margin;
        cached.mp = quote->mp;
    }
    if (showConnect) NotificationCenter::defaultCenter().post(NFCK_SocketConnectSuccess);
}

void LTPublicData::deliverQuote(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote) return;
    updateQuoMo(quote);
    QuoteObserver::dispatch(quote);
    NotificationCenter::defaultCenter().post(NFCK_SocketUpdateQuotations, QVariant::fromValue(quote));
}

void LTPublicData::updateQuotations(const Notification& n)
{
    const auto quote = n.object.value<std::shared_ptr<QuotationMO>>();
    if (!quote) return;
    if (m_holdKeysText != onlykeys_hold) {
        m_holdKeysText = onlykeys_hold;
        m_holdKeys.clear();
        for (QStringView entry : QStringView(m_holdKeysText).tokenize(u',', Qt::SkipEmptyParts))
            m_holdKeys.insert(entry.toString());
    }
    // Whole entries of the key list only: "QORVEX|EUR" is not held because "QORVEX|EURUSD" is.
    const QString key = quote->onlyKey();
    if (m_holdKeys.contains(key)) holdPmoCache.insert(key, quote);

    const double now = NSDate_LT::curMS();
    if (holdPmoCache.isEmpty()) return;
    if (now - g_lastRunMs > kThrottleMs) {
        g_lastRunMs = now;
        reloadAllHold();
        holdPmoCache.clear();
        return;
    }
    // A newer schedule replaces the pending trailing pass.
    Scheduler::shared().cancel(m_trailingPass);
    m_trailingPass = Scheduler::shared().after(this, kTrailingSeconds, [this] {
        m_trailingPass = 0;
        reloadAllHold();
    });
}

void LTPublicData::reloadAllHold()
{
    // Positions are recomputed one by one; the account folds them in one sweep at the end, so a pass
    // over P positions costs O(P).
    QList<std::shared_ptr<HoldMO>> changed;
    if (!holdPmoCache.isEmpty()) {
        changed.reserve(holds.size());
        // The quotes found for the last few products' exchange and code (the same texts make the
        // same key) serve their other positions without building and hashing a key for each.
        struct Found {
            QString excode, code;
            const QuotationMO* quote = nullptr;
        };
        std::array<Found, 4> found;
        size_t foundCount = 0, nextFound = 0;
        for (const auto& hold : holds) {
            if (!hold) continue;
            using NSString_LTABStr::lt_sameText;
            Found* f = nullptr;
            for (size_t i = 0; i < foundCount && !f; ++i)
                if (lt_sameText(found[i].code, hold->code) && lt_sameText(found[i].excode, hold->excode)) f = &found[i];
            if (!f) {
                f = &found[foundCount < found.size() ? foundCount++ : nextFound++ % found.size()];
                const auto it = holdPmoCache.constFind(hold->onlykey());
                f->quote = it == holdPmoCache.constEnd() || !*it || (*it)->code.isEmpty() ? nullptr : it->get();
                f->excode = hold->excode;
            }
            if (f->quote) {
                hold->reloadHoldMoWithMo(*f->quote);
                changed.append(hold);
            }
            f->code = hold->code;  // as the pass left it: positions of a product come to share it
        }
    }
    if (accountInfo && !changed.isEmpty()) accountInfo->reloadPLWithHoldMos(changed);
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_ReloadAccount);
    nc.post(NFCK_HoldPLToReloadAccountInfo);
}
