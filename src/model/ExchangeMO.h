#pragma once
#include "model/LTBaseMO.h"

class QuotationMO;

// One exchange group of products, as the product and favourites lists receive it.
class ExchangeMO final : public LTModel<ExchangeMO> {
public:
    static const LTModelFields& fields();

    QString exchangeName;
    QString excode;
    qint64 type = 0;                                 // 6: stocks
    QList<std::shared_ptr<QuotationMO>> codeList;
    qint64 stockSubType = 0;                         // set only on the groups of subStockArr

    // The groups in input order, each code list built by the product record's own list factory
    // (which also notes the close-only products).
    static List objsWithList(const QVariantList& list);
    static List objsWithList(const QVariant& list) { return objsWithList(LTModelValue::listValue(list)); }
    // As objsWithList; inside each group the products whose market is closed now come last.
    static List objsWithList_xsSort(const QVariantList& list);

    bool isStock() const { return type == 6; }
    // A stock group split by sub type, in order of first appearance; products without trading
    // parameters in the hub are left out. Empty for any other group.
    List subStockArr() const;
};
