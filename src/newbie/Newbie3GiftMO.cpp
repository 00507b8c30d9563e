#include "newbie/Newbie3GiftMO.h"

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
    auto mo = objWithDict(dict);
    // The dialogs arrive as dictionaries; any other value leaves the field empty.
    const QVariant credit = dict.value(QStringLiteral("twoOrThreeCreditDialog"));
    if (credit.typeId() == QMetaType::QVariantMap) mo->twoOrThreeCreditDialog = TwoOrThreeCreditDialog::objWithDict(credit.toMap());
    const QVariant recharge = dict.value(QStringLiteral("rechargeDialog"));
    if (recharge.typeId() == QMetaType::QVariantMap) mo->rechargeDialog = recharge.toMap();
    return mo;
}
