#include "model/ProductCodeMO.h"

#include "foundation/Decimal.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSDate_LT.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "platform/Clock.h"

#include <array>
#include <atomic>

namespace {

const QString kTimePattern = QStringLiteral("dd/MM/yyyy HH:mm");

Decimal tradeModeFactor()
{
    return Decimal(LTPublicData::sharedData().isNewTradeMode ? 100 : 1);
}

// A result that is no number (a malformed yk or lot) counts as no money.
Decimal orZero(const Decimal& d) { return d.isNaN() ? Decimal() : d; }

qint64 bound(const QVariant& interval, const char* key)
{
    return LTModelValue::int64(LTModelValue::mapValue(interval).value(QLatin1String(key)));
}

// The last lookups of the pip value by product code, kept together with a copy of the hub's two
// tables they came from. While a hub table is still the very one copied here nothing has changed
// in it (a change would have copied it away from this one first), so a kept answer is the answer
// the table gives; otherwise the answers are forgotten. Hashing the code costs more than the
// arithmetic, and every position of every pass asks.
class PipLookups {
public:
    using Answer = ProductCodeMO::PipTakeSource;

    Answer find(const QString& code)
    {
        const LTPublicData& hub = LTPublicData::sharedData();
        if (!m_symbols.isSharedWith(hub.codeSysbolCache)) {
            m_symbols = hub.codeSysbolCache;
            m_count = 0;
        }
        if (!m_quotes.isSharedWith(hub.quoCache)) {
            m_quotes = hub.quoCache;
            for (int i = 0; i < m_count; ++i) m_entries[size_t(i)].quoteKnown = false;
        }
        Entry* e = nullptr;
        for (int i = 0; i < m_count && !e; ++i)
            if (NSString_LTABStr::lt_sameText(m_entries[size_t(i)].code, code)) e = &m_entries[size_t(i)];
        if (!e) {
            int slot = m_count;
            if (m_count < int(m_entries.size())) {
                ++m_count;
            } else {
                slot = m_next;
                m_next = (m_next + 1) % int(m_entries.size());
            }
            e = &m_entries[size_t(slot)];
            const auto it = m_symbols.constFind(code);
            *e = Entry{};
            e->code = code;
            e->record = it == m_symbols.cend() ? nullptr : it->get();
        }
        // The record's conversion symbol is read each time: the record itself may have changed.
        if (e->record && e->record->plSymbol.isEmpty()) {
            // No conversion: the quote found before is let go, as the table it came from may be.
            e->quote = nullptr;
            e->quoteKnown = false;
        } else if (e->record && (!e->quoteKnown || !NSString_LTABStr::lt_sameText(e->plSymbol, e->record->plSymbol))) {
            const auto it = m_quotes.constFind(e->record->plSymbol);
            e->plSymbol = e->record->plSymbol;
            e->quote = it == m_quotes.cend() ? nullptr : it->get();
            e->quoteKnown = true;
        }
        if (!e->record) return {};
        if (!e->stamp || !stillStamped(*e, hub.isNewTradeMode)) restamp(*e, hub.isNewTradeMode);
        return {e->record, e->quote, &e->code, e->stamp};
    }

private:
    struct Entry {
        QString code;
        const ProductCodeMO* record = nullptr;
        QString plSymbol;
        const QuotationMO* quote = nullptr;
        bool quoteKnown = false;
        // What the stamp stands for: the texts are kept, so an address stays its text's.
        const QuotationMO* stampedQuote = nullptr;
        QString recordCode, recordPlSymbol, bid, ask;
        qint64 reverse = 0;
        bool newTradeMode = false;
        quint64 stamp = 0;
    };

    static bool same(QString& kept, const QString& now)
    {
        if (kept.constData() == now.constData() && kept.size() == now.size()) return true;
        if (kept != now) return false;
        kept = now;  // the same text at another address: the next check finds it at once
        return true;
    }
    static bool stillStamped(Entry& e, bool newTradeMode)
    {
        if (e.stampedQuote != e.quote || e.newTradeMode != newTradeMode || e.reverse != e.record->reverse
            || !same(e.recordCode, e.record->code) || !same(e.recordPlSymbol, e.record->plSymbol))
            return false;
        return !e.quote || (same(e.bid, e.quote->sell) && same(e.ask, e.quote->buy));
    }
    static void restamp(Entry& e, bool newTradeMode)
    {
        // Stamps are never reused, by any thread's lookups.
        static std::atomic<quint64> lastStamp{0};
        e.stampedQuote = e.quote;
        e.newTradeMode = newTradeMode;
        e.reverse = e.record->reverse;
        e.recordCode = e.record->code;
        e.recordPlSymbol = e.record->plSymbol;
        e.bid = e.quote ? e.quote->sell : QString();
        e.ask = e.quote ? e.quote->buy : QString();
        e.stamp = ++lastStamp;
    }

    QHash<QString, std::shared_ptr<ProductCodeMO>> m_symbols;
    QHash<QString, std::shared_ptr<QuotationMO>> m_quotes;
    std::array<Entry, 16> m_entries;
    int m_count = 0;
    int m_next = 0;
};

PipLookups& pipLookups()
{
    thread_local PipLookups lookups;
    return lookups;
}

} // namespace

const LTModelFields& ProductCodeMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(ProductCodeMO, webName),         LT_FIELD(ProductCodeMO, code),
        LT_FIELD(ProductCodeMO, name),            LT_FIELD(ProductCodeMO, plSymbol),
        LT_FIELD(ProductCodeMO, reverse),         LT_FIELD(ProductCodeMO, onePip),
        LT_FIELD(ProductCodeMO, startTime),       LT_FIELD(ProductCodeMO, endTime),
        LT_FIELD(ProductCodeMO, times),           LT_FIELD(ProductCodeMO, closeTimes),
        LT_FIELD(ProductCodeMO, close_startTime), LT_FIELD(ProductCodeMO, close_endTime),
    };
    return table;
}

Decimal ProductCodeMO::onePipTakeAmount(const QString& price, const Decimal& yk, const Decimal& lot) const
{
    const Decimal base = orZero(yk * lot * tradeModeFactor());
    if (plSymbol.isEmpty()) return base;
    const Decimal p = Decimal::fromString(price);
    if (p.isNaN()) return Decimal();
    if (plSymbol != code && reverse != 0) return orZero(base * p);
    return orZero(base.dividedBy(p).value_or(Decimal()));
}

double ProductCodeMO::onePipTakeAmountWithPrice(const QString& price, double yk, double lot) const
{
    return onePipTakeAmount(price, Decimal::fromDouble(yk), Decimal::fromDouble(lot)).toDouble();
}

namespace {

// One pip of a product found by its code: `price` is its conversion quote's price, null without
// that quote, when the amount stays unconverted and without the trade-mode factor.
Decimal takeOf(const ProductCodeMO& record, const QString* price, const Decimal& yk, const Decimal& lot)
{
    if (record.plSymbol.isEmpty()) return orZero(yk * lot * tradeModeFactor());
    if (!price) return orZero(yk * lot);
    return record.onePipTakeAmount(*price, yk, lot);
}

} // namespace

Decimal ProductCodeMO::onePipTakeAmount(const QString& code, const Decimal& yk, const Decimal& lot, bool isSell)
{
    // The record as codeMoWitCode gives it and its conversion quote, from the kept lookups.
    return onePipTakeAmount(pipTakeSource(code), yk, lot, isSell);
}

ProductCodeMO::PipTakeSource ProductCodeMO::pipTakeSource(const QString& code)
{
    if (code.isEmpty()) return {};
    return pipLookups().find(code);
}

Decimal ProductCodeMO::onePipTakeAmount(const PipTakeSource& source, const Decimal& yk, const Decimal& lot, bool isSell)
{
    if (!source.record) return Decimal();
    const QString* price = source.quote ? &(isSell ? source.quote->buy : source.quote->sell) : nullptr;
    return takeOf(*source.record, price, yk, lot);
}

double ProductCodeMO::onePipTakeAmountWithCode(const QString& code, double yk, double lot, bool isSell)
{
    return onePipTakeAmount(code, Decimal::fromDouble(yk), Decimal::fromDouble(lot), isSell).toDouble();
}

bool ProductCodeMO::isClosed_fmt()
{
    const double now = double(Clock::nowMs());
    if (close_startTime <= now && now <= close_endTime) return true;
    for (const QVariant& interval : closeTimes) {
        const qint64 start = bound(interval, "start");
        const qint64 end = bound(interval, "end");
        if (double(start) <= now && now <= double(end)) {
            close_startTime = double(start);
            close_endTime = double(end);
            return true;
        }
    }
    return false;
}

QString ProductCodeMO::closeOpenTimeStr() const
{
    const qint64 now = Clock::nowMs();
    if (close_startTime <= double(now) && double(now) <= close_endTime)
        return NSDate_LT::timeInterval(double(qint64(close_endTime / 1000.0)), kTimePattern);
    for (const QVariant& interval : closeTimes) {
        const qint64 start = bound(interval, "start");
        const qint64 end = bound(interval, "end");
        if (start <= now && now <= end) return NSDate_LT::timeInterval(double(end / 1000), kTimePattern);
        if (start > now) break;
    }
    return QStringLiteral(" ");
}

QString ProductCodeMO::tradeTimeStr() const
{
    QStringList sessions;
    sessions.reserve(times.size());
    for (const QVariant& session : times) {
        const QString hm = QStringLiteral("HH:mm");
        sessions.append(NSDate_LT::timeInterval(double(bound(session, "startTime") / 1000), hm) + u'~'
                        + NSDate_LT::timeInterval(double(bound(session, "endTime") / 1000), hm));
    }
    return sessions.join(u',');
}

std::shared_ptr<QuotationMO> ProductCodeMO::quoMo()
{
    if (auto listed = LTPublicData::sharedData().productFromCode(code)) return listed;
    auto mo = std::make_shared<QuotationMO>();
    mo->excode = QStringLiteral("QORVEX");
    mo->code = code;
    mo->name = name;
    mo->tradeFlag = 1;
    mo->isClosed = isClosed_fmt() ? QStringLiteral("2") : QStringLiteral("1");
    return mo;
}
