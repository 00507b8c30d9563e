#pragma once
#include "model/LTBaseMO.h"

// A market message of the message centre ("api/mc/select/quo").
class MsgMoMarket final : public LTModel<MsgMoMarket> {
public:
    static const LTModelFields& fields();

    QString content;
    QString createTime;
    QString excode;
    QString ID;
    QString userId;

    // The time as "MM/dd HH:mm" in Chinese, "dd/MM HH:mm" otherwise, in the system time zone.
    QString time_fmt() const;
};
