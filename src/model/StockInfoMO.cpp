#include "model/StockInfoMO.h"

namespace {
QString textOf(const QVariantMap& dict, const char* key)
{
    const QString s = LTModelValue::text(dict.value(QLatin1String(key)));
    return s.isNull() ? QString(QLatin1String("")) : s;
}
} // namespace

const LTModelFields& StockInfoMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(StockInfoMO, currencyDesObj), LT_FIELD(StockInfoMO, listedDate),
        LT_FIELD(StockInfoMO, exchagenName),   LT_FIELD(StockInfoMO, desc),
        LT_FIELD(StockInfoMO, companyName),    LT_FIELD(StockInfoMO, companyCreateDate),
        LT_FIELD(StockInfoMO, belonged),
    };
    return table;
}

StockInfoMO::Ptr StockInfoMO::objWithDict(const QVariantMap& dict)
{
    auto mo = std::make_shared<StockInfoMO>();
    mo->currencyDesObj = textOf(dict, "currencyDesObj");
    const QVariantMap stock = LTModelValue::mapValue(dict.value(QStringLiteral("stockDesObj")));
    mo->listedDate = textOf(stock, "listedDate");
    mo->exchagenName = textOf(stock, "exchagenName");
    mo->desc = textOf(stock, "description");
    mo->companyName = textOf(stock, "companyName");
    mo->companyCreateDate = textOf(stock, "companyCreateDate");
    mo->belonged = textOf(stock, "belonged");
    return mo;
}
