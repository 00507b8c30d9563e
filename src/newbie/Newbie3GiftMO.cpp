/*
 * Fills the plain fields of a reply from a static field table and builds the two nested dialog
 * records separately.
 */
#include "newbie/Newbie3GiftMO.h"

#include "model/RechargeDialogMO.h"
#include "wallet/TwoOrThreeCreditDialog.h"

const LTModelFields& Newbie3GiftMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(Newbie3GiftMO, limit),
        LT_FIELD(Newbie3GiftMO, flowNum),
        LT_FIELD(Newbie3GiftMO, dialogType),
        LT_FIELD(Newbie3GiftMO, moneyType),
    };
    return table;
}

Newbie3GiftMO::Ptr Newbie3GiftMO::fromDict(const QVariantMap& dict)
{
    // The table covers only the four plain fields, so objWithDict alone leaves both dialogs unset;
    // the two setters below add them from the same dictionary.
    auto mo = objWithDict(dict);
    // A missing key gives an invalid QVariant, which the setter ignores, so the pointer stays
    // null.
    mo->setTwoOrThreeCreditDialog(dict.value(QStringLiteral("twoOrThreeCreditDialog")));
    mo->setRechargeDialog(dict.value(QStringLiteral("rechargeDialog")));
    return mo;
}

void Newbie3GiftMO::setTwoOrThreeCreditDialog(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap) twoOrThreeCreditDialog = TwoOrThreeCreditDialog::objWithDict(value.toMap());
}

void Newbie3GiftMO::setTwoOrThreeCreditDialog(const std::shared_ptr<TwoOrThreeCreditDialog>& record)
{
    if (record) twoOrThreeCreditDialog = record;
}

void Newbie3GiftMO::setRechargeDialog(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap) rechargeDialog = RechargeDialogMO::objWithDict(value.toMap());
}

void Newbie3GiftMO::setRechargeDialog(const std::shared_ptr<RechargeDialogMO>& record)
{
    if (record) rechargeDialog = record;
}
