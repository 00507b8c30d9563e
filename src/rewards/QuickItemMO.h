#pragma once
#include "model/LTBaseMO.h"

// One button of the quick-access activity bar.
class QuickItemMO final : public LTModel<QuickItemMO> {
public:
    static const LTModelFields& fields();

    QString title;
    QString icon;  // address of the picture
    QString link;  // in-app link or web address
    QString code;  // the kind, compared as text

    bool isSignInItem() const { return code == QLatin1String("11"); }
    bool isTaskItem() const { return code == QLatin1String("1"); }
    bool isCollectCardItem() const { return code == QLatin1String("14"); }
    bool isDreamPlanItem() const { return code == QLatin1String("16"); }
    bool isFeeRuleItem() const { return code == QLatin1String("20"); }
};
