#include "model/NCGiftMO.h"

const LTModelFields& NCGiftMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(NCGiftMO, type),
        LT_FIELD(NCGiftMO, amount),
        LT_FIELD(NCGiftMO, giftCountdownTime),
        LT_FIELD(NCGiftMO, remark),
        LT_FIELD(NCGiftMO, title),
        LT_FIELD(NCGiftMO, link),
        LT_FIELD(NCGiftMO, currencySymbol),
        LT_FIELD(NCGiftMO, currency),
        LT_FIELD(NCGiftMO, rechargeAmountSort),
        LT_FIELD(NCGiftMO, descList),
        LT_FIELD(NCGiftMO, packageId),
        LT_FIELD(NCGiftMO, rechargeSource),
        LT_FIELD(NCGiftMO, status),
    };
    return table;
}

QString NCGiftMO::iconImgName_fmt() const
{
    if (type == 1) return QStringLiteral("NCGift_Cash");
    if (type == 2) return QStringLiteral("NCGift_Hold");
    return QStringLiteral("NCGift_Other");
}
