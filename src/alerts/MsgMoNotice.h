#pragma once
#include "model/LTBaseMO.h"

// A notice ("api/mc/select/gg"), shown with its page in the notices pane.
class MsgMoNotice final : public LTModel<MsgMoNotice> {
public:
    static const LTModelFields& fields();

    QString title;
    QString link;
    QString language;
    QString importNum;
    QString ID;
    QString descStr;
    QString createTime;

    // The time as "MM/dd HH:mm" in Chinese, "dd/MM HH:mm" otherwise, in the system time zone.
    QString time_fmt() const;
};
