/*
 * Builds the company record from a two-level reply: the currency text sits at the top level and
 * the other six fields in a nested map. objWithDict reads each key by hand and does not use the
 * field table, so a new member has to be added in both places to be filled on both routes.
 */
#include "model/StockInfoMO.h"

#include "foundation/NSDictionary_SafeObject.h"

using NSDictionary_SafeObject::stringFoKey;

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
    mo->currencyDesObj = stringFoKey(dict, QStringLiteral("currencyDesObj"));
    const QVariantMap stock = NSDictionary_SafeObject::dictionaryFoKey(dict, QStringLiteral("stockDesObj"));
    mo->listedDate = stringFoKey(stock, QStringLiteral("listedDate"));
    mo->exchagenName = stringFoKey(stock, QStringLiteral("exchagenName"));
    // This is the one key of the seven that differs from its member: "description" in the reply,
    // desc here.
    mo->desc = stringFoKey(stock, QStringLiteral("description"));
    mo->companyName = stringFoKey(stock, QStringLiteral("companyName"));
    mo->companyCreateDate = stringFoKey(stock, QStringLiteral("companyCreateDate"));
    mo->belonged = stringFoKey(stock, QStringLiteral("belonged"));
    return mo;
}
