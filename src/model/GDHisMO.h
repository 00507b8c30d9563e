#pragma once
#include "model/LTBaseMO.h"

// One entry of the pending-order history: a pending order that was filled, cancelled, expired or
// failed, with the server's state text and, for a failed order, the reason.
class GDHisMO final : public LTModel<GDHisMO> {
public:
    static const LTModelFields& fields();

    QString orderId;
    QString orderNum;
    QString code;
    QString productId;
    QString productName;
    QString excode;
    qint64 type = 0;         // 1: sell
    QString entrustPrice;
    QString offset;
    QString orderNumber;
    QString lever;
    QString unitPrice;
    QString buyMoney;
    QString stopLoss;
    QString stopProfit;
    QString fee;
    QString deferred;
    qint64 entrustTime = 0;  // seconds or milliseconds
    qint64 expireTime = 0;
    qint64 openTime = 0;
    qint64 status = 0;       // 2: failed
    QString statusStr;
    QString failReason;
    qint64 isJuan = 0;
    qint64 copyId = 0;
    qint64 isSelf = 0;
    QString historyTime;
    QString unit;
    QString weight;
    // Carried as the server sends them.
    QString insuranceType;
    QString orderMode;
    QString typeName;
    QString openPrice;
    QString stopLossPoint;
    QString stopProfitPoint;
    qint64 isBuyinsurance = 0;
    qint64 orderType = 0;

    bool isSell() const { return type == 1; }
    bool useJuan() const { return isJuan == 1; }
    bool isFailed() const { return status == 2; }
    // The margin floored to two decimals, "0.00" when empty.
    QString buyMoney_ftm() const;
};
