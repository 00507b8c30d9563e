#include "model/ProductCodeMO.h"

#include "foundation/Decimal.h"
#include "foundation/NSDate_LT.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "platform/Clock.h"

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

Decimal ProductCodeMO::onePipTakeAmount(const QString& code, const Decimal& yk, const Decimal& lot, bool isSell)
{
    if (code.isEmpty()) return Decimal();
    const LTPublicData& hub = LTPublicData::sharedData();
    // Looked up in place (as codeMoWitCode looks them up): every position of every pass comes here.
    const auto recordIt = hub.codeSysbolCache.constFind(code);
    const ProductCodeMO* record = recordIt == hub.codeSysbolCache.cend() ? nullptr : recordIt->get();
    if (!record) return Decimal();
    if (record->plSymbol.isEmpty()) return orZero(yk * lot * tradeModeFactor());
    const auto quoteIt = hub.quoCache.constFind(record->plSymbol);
    const QuotationMO* quote = quoteIt == hub.quoCache.cend() ? nullptr : quoteIt->get();
    // Without the conversion quote the amount stays unconverted and without the trade-mode factor.
    if (!quote) return orZero(yk * lot);
    return record->onePipTakeAmount(isSell ? quote->buy : quote->sell, yk, lot);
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
