#pragma once
#include "model/LTBaseMO.h"

#include <QStringList>

// One voucher of the registration gift.
class NCGiftMO final : public LTModel<NCGiftMO> {
public:
    static const LTModelFields& fields();

    qint64 type = 0;  // gift kind
    QString amount;
    QString giftCountdownTime;  // end, epoch ms; empty: no countdown
    QString remark;
    QString title;
    QString link;
    QString currencySymbol;
    QString currency;
    QString rechargeAmountSort;
    QStringList descList;
    QString packageId;
    QString rechargeSource;  // deposit source tag handed on by a deposit gift
    QString status;

    // "NCGift_Cash" for type 1, "NCGift_Hold" for type 2, else "NCGift_Other".
    QString iconImgName_fmt() const;
};
