/*
 * Turns the server's list of statistics into model objects, silently leaving out entries that are
 * not maps, so positions in the result can differ from positions in the list.
 */
#include "chart/windows/StockPKMO.h"

#include "foundation/NSDictionary_SafeObject.h"

StockPKMO::Ptr StockPKMO::objWithDict(const QVariantMap& dict)
{
    auto mo = std::make_shared<StockPKMO>();
    mo->lable = NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("lable"));
    mo->value = NSDictionary_SafeObject::stringFoKey(dict, QStringLiteral("value"));
    return mo;
}

QList<StockPKMO::Ptr> StockPKMO::objsWithList(const QVariantList& list)
{
    QList<Ptr> out;
    for (const QVariant& item : list)
        if (item.typeId() == QMetaType::QVariantMap) out.push_back(objWithDict(item.toMap()));
    return out;
}
