#pragma once
#include "model/LTBaseMO.h"

// A trade message ("api/mc/select/trade"): a closed trade with its profit or loss.
class MsgMoTrade final : public LTModel<MsgMoTrade> {
public:
    static const LTModelFields& fields();

    QString weight;
    QString userId;
    QString unit;
    QString profitLoss;
    QString productName;
    QString productCode;
    QString orderType;
    QString orderId;
    QString ID;
    QString excode;
    QString createTime;
    QString content;

    // The time as "MM/dd HH:mm" in Chinese, "dd/MM HH:mm" otherwise, in the system time zone.
    QString time_fmt() const;
    // The signed profit or loss: "+$" before a figure of 0 or more, "-$" in place of each minus
    // sign of a loss, the received digits unchanged; empty for an empty value.
    QString pl_fmt() const;
    bool isLoss() const;
};
