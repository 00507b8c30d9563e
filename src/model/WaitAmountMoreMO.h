#pragma once
#include "model/LTBaseMO.h"

class LTAttributedString;

// One trading goal of the pending-cash summary: trade so much, release so much.
class WaitAmountMoreMO final : public LTModel<WaitAmountMoreMO> {
public:
    static const LTModelFields& fields();

    QString title;
    QString askTradeAmount;
    QString askSendAmount;
    QString tradeAmount;
    QString taskTradeAmount;
    QString sendAmount;
    QString completedCount;
    QString nowTradeAmount;
    QString nowGetAmount;
    QString link;

    // "LSK_18_12" with "$" + goal amount and "$" + release; an empty field gives an empty value.
    QString tradeSendAmount_ftm() const;
    // Trade amount over goal amount, not bounded to 1; 0 unless the goal amount is a positive number.
    double taskCompleRate() const;
    // "LSK_18_13" with the amount traded, then "LSK_18_27" with the amount released in Light_Title.
    LTAttributedString taskProssAbs() const;
};
