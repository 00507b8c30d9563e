#pragma once
#include "model/LTBaseMO.h"

// The company information of a share product.
class StockInfoMO final : public LTModel<StockInfoMO> {
public:
    static const LTModelFields& fields();

    QString currencyDesObj;
    QString listedDate;
    QString exchagenName;
    QString desc;
    QString companyName;
    QString companyCreateDate;
    QString belonged;

    // From the details reply's data: the company fields sit inside "stockDesObj".
    static Ptr objWithDict(const QVariantMap& dict);
    static Ptr objWithDict(const QVariant& dict) { return objWithDict(LTModelValue::mapValue(dict)); }
};
