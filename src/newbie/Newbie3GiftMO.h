#pragma once
#include "model/LTBaseMO.h"

#include <QVariant>

class RechargeDialogMO;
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
    std::shared_ptr<RechargeDialogMO> rechargeDialog;

    // Each dialog is set from a dictionary (the record is built from it) or a ready record; any
    // other value leaves the field as it was.
    void setTwoOrThreeCreditDialog(const QVariant& value);
    void setTwoOrThreeCreditDialog(const std::shared_ptr<TwoOrThreeCreditDialog>& record);
    void setRechargeDialog(const QVariant& value);
    void setRechargeDialog(const std::shared_ptr<RechargeDialogMO>& record);

    bool showRechargeDialog() const { return dialogType == 1; }
};
