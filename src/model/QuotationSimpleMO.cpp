#include "model/QuotationSimpleMO.h"

#include "model/LTModelFields.h"

namespace {
QString safeText(const QVariantMap& dict, const QString& key)
{
    const QString s = LTModelValue::text(dict.value(key));
    return s.isNull() ? QString(QLatin1String("")) : s;
}
} // namespace

void QuotationSimpleMO::initWithDic(const QVariantMap& dic)
{
    name = safeText(dic, QStringLiteral("name"));
    excode = safeText(dic, QStringLiteral("excode"));
    code = safeText(dic, QStringLiteral("code"));
}

std::shared_ptr<QuotationSimpleMO> QuotationSimpleMO::objWithDic(const QVariantMap& dic)
{
    return std::make_shared<QuotationSimpleMO>(dic);
}
