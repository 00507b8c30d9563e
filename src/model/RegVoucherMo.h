#pragma once
#include "model/LTBaseMO.h"

// The shape of a registration voucher record: amount, id and the next expiry with its count.
class RegVoucherMo final : public LTModel<RegVoucherMo> {
public:
    static const LTModelFields& fields();

    QString amount;
    QString voucherId;
    QString recentExpire;  // epoch milliseconds
    qint64 count = 0;
    qint64 recentExpireCount = 0;
    bool isCheck = false;

    // The expiry as local date and time: "MM-dd HH:mm" in Chinese, "dd/MM HH:mm" otherwise.
    QString newbieTimeStr() const;
};
