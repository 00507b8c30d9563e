#pragma once
#include "model/LTBaseMO.h"

// A system message ("api/mc/select/sysnews"): its type decides its row and its click (1 and 2
// cash-out, 5 the wallet, 9 the quick trading tab, any other its link).
class MsgMoMessage final : public LTModel<MsgMoMessage> {
public:
    static const LTModelFields& fields();

    QString userId;
    QString ID;
    QString createTime;
    QString content;
    QString cashOutAmount;
    QString cashOutOrderNum;
    bool closeDialog = false;
    qint64 type = 0;
    QString url;

    // The time as "MM/dd HH:mm" in Chinese, "dd/MM HH:mm" otherwise, in the system time zone.
    QString time_fmt() const;
    bool cashOutType() const { return type == 1 || type == 2; }
    // "Serial number:" and the cash-out order number.
    QString cashOutStr_fmt() const { return QStringLiteral("Serial number:") + cashOutOrderNum; }
};
