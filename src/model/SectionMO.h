#pragma once
#include "model/LTBaseMO.h"

// A section-header marker inside the strategy page's left list.
class SectionMO final : public LTModel<SectionMO> {
public:
    static const LTModelFields& fields();

    qint64 typ = 0;  // 0 the hot categories, 1 the product list
    QString name;

    static Ptr objWith(qint64 typ, const QString& name);
};
