#include "model/PlanPrizeMO.h"

#include "model/DreamPlanMO.h"

const LTModelFields& PlanPrizeMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(PlanPrizeMO, limitCountry), LT_FIELD(PlanPrizeMO, sendStatus), LT_FIELD(PlanPrizeMO, ayAmount),
        LT_FIELD(PlanPrizeMO, dreamPlan),
    };
    return table;
}

PlanPrizeMO::Ptr PlanPrizeMO::objWithDict(const QVariantMap& dict)
{
    auto mo = std::make_shared<PlanPrizeMO>();
    mo->setValuesWithDict(dict);
    if (mo->ayAmount.isNull()) mo->ayAmount = QStringLiteral("");
    const QVariant plan = dict.value(QStringLiteral("dreamPlan"));
    const int t = plan.typeId();
    if ((t == QMetaType::QVariantMap || t == QMetaType::QVariantHash) && !LTModelValue::mapValue(plan).isEmpty())
        mo->dreamPlanMO = DreamPlanMO::objWithDict(LTModelValue::mapValue(plan));
    return mo;
}
