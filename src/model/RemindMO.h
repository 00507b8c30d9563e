#pragma once
#include "model/LTBaseMO.h"

// One price alert.
class RemindMO final : public LTModel<RemindMO> {
public:
    static const LTModelFields& fields();

    QString pid;  // the alert's server id
    QString productCode;
    QString productExcode;
    QString productName;
    QString exchangeName;
    QString customizedProfit;  // target price as typed
    QString floatUpProfit;
    QString floatDownProfit;
    QString pip;
    qint64 buyType = 0;  // 1 sell side, 2 buy side
    qint64 cycleType = 0;
    double expirationTime = 0;  // epoch ms
    double createTime = 0;
    double updateTime = 0;
    qint64 status = 0;
    QString userId;
    QString userName;

    QString pid_fmt() const { return QStringLiteral("Remind_") + pid; }
    // The expiry as "dd/MM/yyyy HH:mm" in the system time zone.
    QString expirationTime_ftm() const;
    // Whether the record is on the sell side (every other value shows as the buy side).
    bool isSell() const { return buyType == 1; }
    // A copy the editors may change without touching the listed record.
    std::shared_ptr<RemindMO> copy() const { return std::make_shared<RemindMO>(*this); }
};
