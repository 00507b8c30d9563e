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

    bool isStock() const { return type == 6; }
};
