/*
 * Builds exchange groups from received lists and splits a stock group by sub type. Both list
 * factories run through groups and differ only in how the products inside a group are ordered. The
 * groups made by subStockArr are new records but hold the same product objects as the source, so a
 * change to a product shows in both.
 */
#include "model/ExchangeMO.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"

namespace {
ExchangeMO::List groups(const QVariantList& list, bool closedLast)
{
    ExchangeMO::List out;
    out.reserve(list.size());
    for (const QVariant& item : list) {
        const QVariantMap dict = LTModelValue::mapValue(item);
        auto mo = ExchangeMO::objWithDict(dict);
        const QVariantList codes = LTModelValue::listValue(dict.value(QStringLiteral("codeList")));
        // The product list is assigned after objWithDict, so it replaces whatever that call put
        // into codeList.
        mo->codeList = closedLast ? QuotationMO::objsWithList_xsSort(codes) : QuotationMO::objsWithList(codes);
        out.append(mo);
    }
    return out;
}
} // namespace

const LTModelFields& ExchangeMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(ExchangeMO, exchangeName), LT_FIELD(ExchangeMO, excode), LT_FIELD(ExchangeMO, type),
        LT_FIELD(ExchangeMO, codeList),
    };
    return table;
}

ExchangeMO::List ExchangeMO::objsWithList(const QVariantList& list) { return groups(list, false); }

ExchangeMO::List ExchangeMO::objsWithList_xsSort(const QVariantList& list) { return groups(list, true); }

ExchangeMO::List ExchangeMO::subStockArr() const
{
    List out;
    if (!isStock()) return out;
    const auto& pmoCache = LTPublicData::sharedData().pmoCache;
    for (const auto& product : codeList) {
        // Skipping comes before grouping, so a sub type whose products are all left out gets no
        // group.
        if (!product || !pmoCache.contains(product->code)) continue;
        const QString name = product->subStockTypeName();
        // Groups are told apart by name, not by number: sub types with the same name share one
        // group, which keeps the stockSubType of its first product.
        auto it = std::find_if(out.begin(), out.end(), [&](const Ptr& g) { return g->exchangeName == name; });
        if (it == out.end()) {
            auto group = std::make_shared<ExchangeMO>();
            group->type = type;
            group->stockSubType = product->subType;
            group->excode = excode;
            group->exchangeName = name;
            out.append(group);
            // append may move the list's storage and make the old iterator invalid, so it is set
            // again to the new last group before use.
            it = out.end() - 1;
        }
        (*it)->codeList.append(product);
    }
    return out;
}
