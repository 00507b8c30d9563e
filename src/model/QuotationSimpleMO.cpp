#include "model/QuotationSimpleMO.h"

#include "foundation/NSDictionary_SafeObject.h"

void QuotationSimpleMO::initWithDic(const QVariantMap& dic)
{
    name = NSDictionary_SafeObject::stringFoKey(dic, QStringLiteral("name"));
    excode = NSDictionary_SafeObject::stringFoKey(dic, QStringLiteral("excode"));
    code = NSDictionary_SafeObject::stringFoKey(dic, QStringLiteral("code"));
}

std::shared_ptr<QuotationSimpleMO> QuotationSimpleMO::objWithDic(const QVariantMap& dic)
{
    return std::make_shared<QuotationSimpleMO>(dic);
}
