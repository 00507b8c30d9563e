#pragma once
#include "model/LTBaseMO.h"

// A mail ("api/mc/select/mail"), shown with its page in the mail pane.
class MsgMoMail final : public LTModel<MsgMoMail> {
public:
    static const LTModelFields& fields();

    QString createTime;
    QString ID;
    QString title;
    QString url;
    QString userId;

    // The time as "MM/dd HH:mm" in Chinese, "dd/MM HH:mm" otherwise, in the system time zone.
    QString time_fmt() const;
};
