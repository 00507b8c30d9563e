#pragma once
#include "model/LTBaseMO.h"

// One voucher the user received, as the received history lists it.
class WalletReviceHisMo final : public LTModel<WalletReviceHisMo> {
public:
    static const LTModelFields& fields();

    double beginTime = 0;        // epoch ms
    double endTime = 0;
    QString availableAmount;
    QString amount;
    QString expireAmount;
    QString type;                // the kind's name as the server sends it
    qint64 status = 0;           // 1 to 4

    // "dd/MM HH:mm:ss" in the system zone; empty for a time of 0 or less.
    QString beginTime_Ftm() const;
    QString status_Ftm() const;
};

// One use of a voucher, as the used history lists it.
class WalletUsedHisMo final : public LTModel<WalletUsedHisMo> {
public:
    static const LTModelFields& fields();

    QString contactCode;
    QString productPrice;
    QString usedAmount;
    double useTime = 0;
    QString pl;                  // "-" when the trade has none
    QString buyType;

    QString useTime_Ftm() const;
};
