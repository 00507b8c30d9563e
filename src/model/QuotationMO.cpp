#include "model/QuotationMO.h"

#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/WQLanguage.h"
#include "model/LTModelTime.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "model/QuotationSimpleMO.h"

#include <algorithm>

using NSDictionary_SafeObject::stringFoKey;

const LTModelFields& QuotationMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(QuotationMO, ID),         LT_FIELD(QuotationMO, excode),
        LT_FIELD(QuotationMO, code),       LT_FIELD(QuotationMO, name),
        LT_FIELD(QuotationMO, webName),    LT_FIELD(QuotationMO, buy),
        LT_FIELD(QuotationMO, sell),       LT_FIELD(QuotationMO, last_close),
        LT_FIELD(QuotationMO, margin),     LT_FIELD(QuotationMO, mp),
        LT_FIELD(QuotationMO, tradeFlag),  LT_FIELD(QuotationMO, startTime),
        LT_FIELD(QuotationMO, endTime),    LT_FIELD(QuotationMO, tradeLimitStatus),
        LT_FIELD(QuotationMO, subType),    LT_FIELD(QuotationMO, open),
        LT_FIELD(QuotationMO, low),        LT_FIELD(QuotationMO, high),
        LT_FIELD(QuotationMO, lastclose),  LT_FIELD(QuotationMO, updatetime),
        LT_FIELD(QuotationMO, time),       LT_FIELD(QuotationMO, isClosed),
        LT_FIELD(QuotationMO, origBuy),    LT_FIELD(QuotationMO, multiply),
        LT_FIELD(QuotationMO, lastPrices), LT_FIELD(QuotationMO, holdNum_fmt),
    };
    return table;
}

QuotationMO::Ptr QuotationMO::objWithSockeDict(const QVariantMap& dict)
{
    auto mo = std::make_shared<QuotationMO>();
    mo->name = stringFoKey(dict, QStringLiteral("name"));
    mo->excode = stringFoKey(dict, QStringLiteral("excode"));
    mo->code = stringFoKey(dict, QStringLiteral("code"));
    mo->sell = stringFoKey(dict, QStringLiteral("sell"));
    mo->buy = stringFoKey(dict, QStringLiteral("buy"));
    mo->margin = stringFoKey(dict, QStringLiteral("margin"));
    mo->mp = stringFoKey(dict, QStringLiteral("mp"));
    mo->open = stringFoKey(dict, QStringLiteral("open"));
    mo->lastclose = stringFoKey(dict, QStringLiteral("lastclose"));
    mo->high = stringFoKey(dict, QStringLiteral("high"));
    mo->low = stringFoKey(dict, QStringLiteral("low"));
    mo->updatetime = stringFoKey(dict, QStringLiteral("updatetime"));
    return mo;
}

QuotationMO::List QuotationMO::objsWithList(const QVariantList& list)
{
    List out = LTModel<QuotationMO>::objsWithList(list);
    LTPublicData& hub = LTPublicData::sharedData();
    for (const auto& mo : out) hub.setCloseOnly(mo->tradeLimitStatus == 1, mo->code);
    return out;
}

QuotationMO::List QuotationMO::objsWithList_xsSort(const QVariantList& list)
{
    List out = objsWithList(list);
    const LTPublicData& hub = LTPublicData::sharedData();
    std::stable_partition(out.begin(), out.end(), [&hub](const Ptr& mo) { return !hub.isClosedWitCode(mo->code); });
    return out;
}

QString QuotationMO::onlyKey() const { return excode + u'|' + code; }

bool QuotationMO::closeOnly_fmt() const { return LTPublicData::sharedData().closeOnly_code(code); }

bool QuotationMO::isStock() const
{
    const QString key = onlyKey();
    for (QStringView entry : QStringView(LTPublicData::sharedData().stockOnlykeys).tokenize(u','))
        if (entry == key) return true;
    return false;
}

QString QuotationMO::subStockTypeName() const
{
    switch (subType) {
    case 1: return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_238"));
    case 2: return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_200"));
    case 3: return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_201"));
    default: return QString(QLatin1String(""));
    }
}

QString QuotationMO::time_fmt() const
{
    const bool chinese = WQLanguage::curLanguage().startsWith(u"zh");
    const QString pattern = chinese ? QStringLiteral("yyyy/MM/dd HH:mm:ss") : QStringLiteral("dd/MM/yyyy HH:mm:ss");
    return LTModelTime::format(updatetime.toDouble(), pattern);
}

QString QuotationMO::change_fmt() const
{
    return LTUtils::fmtToAddNumStr(margin) + u'(' + LTUtils::fmtToAddNumStr(mp) + u')';
}

QString QuotationMO::change_fmt2() const
{
    return sell + QStringLiteral(" (") + LTUtils::fmtToAddNumStr(margin) + u' ' + LTUtils::fmtToAddNumStr(mp) + u')';
}

QString QuotationMO::priceDesc_fmt() const { return change_fmt() + u' ' + buy + u' ' + sell; }

QString QuotationMO::showPrice() const { return LTPublicData::sharedData().buyLineTyp ? buy : sell; }

QString QuotationMO::startEndTime_fmt() const
{
    return LTModelTime::format(startTime / 1000.0, QStringLiteral("HH:mm")) + u'-'
        + LTModelTime::format(endTime / 1000.0, QStringLiteral("HH:mm"));
}

QString QuotationMO::tradingTime_fmt() const
{
    return LTModelTime::format(startTime, QStringLiteral("HH:mm")) + u'-'
        + LTModelTime::format(endTime, QStringLiteral("HH:mm"));
}

QString QuotationMO::multiply_fmt() const
{
    const double spread = double(multiply) * (LTUtils::leadingNumber(buy) - LTUtils::leadingNumber(sell));
    return LTUtils::removeFloatAllZero(LTUtils::decimalFormat(spread, QStringLiteral("0.1")));
}

void QuotationMO::configWithMo(const QuotationMO& other)
{
    if (other.code != code) return;
    sell = other.sell;
    buy = other.buy;
    if (!other.name.isEmpty()) name = other.name;
    mp = other.mp;
    margin = other.margin;
    open = other.open;
    lastclose = other.lastclose;
    high = other.high;
    low = other.low;
    updatetime = other.updatetime;
}

std::shared_ptr<QuotationSimpleMO> QuotationMO::toSimpleMO() const { return QuotationSimpleMO::objFromOtherMO(*this); }
