#pragma once
#include "model/LTBaseMO.h"

#include <QVariantMap>

class TwoOrThreeCreditDialog;

// The reply of the new-user flow step: which dialog to show and its record.
class Newbie3GiftMO final : public LTModel<Newbie3GiftMO> {
public:
    static const LTModelFields& fields();
    static Ptr fromDict(const QVariantMap& dict);

    bool limit = false;
    qint64 flowNum = 0;
    qint64 dialogType = 0;  // 1: the recharge dialog
    qint64 moneyType = 0;   // 2: the third credit dialog
    std::shared_ptr<TwoOrThreeCreditDialog> twoOrThreeCreditDialog;
    QVariantMap rechargeDialog;  // carried, not shown here

    bool showRechargeDialog() const { return dialogType == 1; }
};
