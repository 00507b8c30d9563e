#pragma once
#include "model/LTBaseMO.h"
#include "strategy/recommend/HotProductMO.h"

// A page of a hot category's products; the popular ones matter on page 1 only.
class HotProductListMO final : public LTModel<HotProductListMO> {
public:
    static const LTModelFields& fields();

    QString startTime;
    QString endTime;
    HotProductMO::List popularSections;
    HotProductMO::List productList;
};
