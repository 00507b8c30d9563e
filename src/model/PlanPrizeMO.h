#pragma once
#include "model/LTBaseMO.h"

class DreamPlanMO;

// The prize-draw plan offered after a login.
class PlanPrizeMO final : public LTModel<PlanPrizeMO> {
public:
    static const LTModelFields& fields();

    bool limitCountry = false;   // the prize is limited in the user's country
    qint8 sendStatus = 0;        // 0: the prize was not sent
    QString ayAmount;            // the questionnaire reward amount; "" when missing
    QVariantMap dreamPlan;       // the plan's own record, kept for the activity screens
    // Built from "dreamPlan" only when that is a dictionary with at least one key.
    std::shared_ptr<DreamPlanMO> dreamPlanMO;

    static Ptr objWithDict(const QVariantMap& dict);
    static Ptr objWithDict(const QVariant& dict) { return objWithDict(LTModelValue::mapValue(dict)); }

    bool over24hour_fmt() const { return sendStatus == 0; }
};
