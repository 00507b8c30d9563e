/*
 * Builds quick-trading products from a quote, a socket dictionary or a raw list, and formats their
 * change and payout for display. The two single-object builders fill just the fields they take
 * from their source and leave the rest at their defaults. The list builder also asks the shared
 * hub which markets are closed, so its order depends on the hub's state at the time of the call.
 */
#include "model/ProductMO.h"

#include "foundation/Decimal.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "model/QuotationMO.h"

#include <algorithm>

const LTModelFields& ProductMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(ProductMO, calculatePoint), LT_FIELD(ProductMO, contract),
        LT_FIELD(ProductMO, defaultAmount),  LT_FIELD(ProductMO, endTime),
        LT_FIELD(ProductMO, excode),         LT_FIELD(ProductMO, icon),
        LT_FIELD(ProductMO, isClosed),       LT_FIELD(ProductMO, margin),
        LT_FIELD(ProductMO, mp),             LT_FIELD(ProductMO, maxAmount),
        LT_FIELD(ProductMO, minAmount),      LT_FIELD(ProductMO, name),
        LT_FIELD(ProductMO, orderCount),     LT_FIELD(ProductMO, pointStep),
        LT_FIELD(ProductMO, profitRate),     LT_FIELD(ProductMO, sell),
        LT_FIELD(ProductMO, startTime),      LT_FIELD(ProductMO, stopLossPoint),
        LT_FIELD(ProductMO, stopProfitPoint), LT_FIELD(ProductMO, amounts),
        LT_FIELD(ProductMO, fullName),       LT_FIELD(ProductMO, holdNum_fmt),
    };
    return table;
}

QString ProductMO::change_fmt() const
{
    return LTUtils::fmtToAddNumStr(margin) + u'(' + LTUtils::fmtToAddNumStr(mp) + u')';
}

QString ProductMO::profit_fmt(const QString& stake) const
{
    // Multiplied as Decimal, so rounding to two places sees the exact product: 33 × 0.855 is
    // 28.215, not a nearby binary value.
    const Decimal profit = LTDecimalText::value(stake) * LTDecimalText::value(profitRate);
    return QStringLiteral("+$") + LTDecimalText::twoPlaces(profit, Decimal::RoundingMode::Plain);
}

ProductMO::Ptr ProductMO::objWithQuotation(const QuotationMO& quote)
{
    auto mo = std::make_shared<ProductMO>();
    mo->excode = quote.excode;
    mo->contract = quote.code;
    mo->sell = quote.sell;
    mo->margin = quote.margin;
    mo->mp = quote.mp;
    mo->isClosed = quote.isClosed;
    mo->fullName = quote.webName;
    return mo;
}

ProductMO::Ptr ProductMO::objWithSockeDict(const QVariantMap& dict)
{
    auto mo = std::make_shared<ProductMO>();
    auto textOf = [&dict](const char* key) { return NSDictionary_SafeObject::stringFoKey(dict, QLatin1String(key)); };
    mo->excode = textOf("excode");
    // The product code arrives under "code" but is kept as contract. isClosed isn't filled here,
    // so isClosed_fmt() is false until something sets it.
    mo->contract = textOf("code");
    mo->sell = textOf("sell");
    mo->margin = textOf("margin");
    mo->mp = textOf("mp");
    return mo;
}

ProductMO::List ProductMO::objsWithList_xsSort(const QVariantList& list)
{
    List out = objsWithList(list);
    const LTPublicData& hub = LTPublicData::sharedData();
    // The hub decides, not the entries' own isClosed. The partition must be stable to keep the
    // input order within each group: A closed, B open, C closed, D open becomes B, D, A, C.
    std::stable_partition(out.begin(), out.end(), [&hub](const Ptr& mo) { return !hub.isClosedWitCode(mo->contract); });
    return out;
}
