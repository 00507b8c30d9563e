#pragma once
#include "model/LTBaseMO.h"

// The profile-task banner of the top bar ("api/user/get/profile/banner"): its kind and state pick
// the bar's text; the newcomer gifts read its kind to choose between a deposit and the profile page.
class TopBannerMO final : public LTModel<TopBannerMO> {
public:
    static const LTModelFields& fields();

    qint64 type = 0;     // below 1: no banner; 1 the profile task; 2 to 4 the other kinds
    qint64 status = 0;   // state within the kind, 1 to 6
    QString profileTaskAmount;
    QString url;
    bool auditDay = false;
};
