/*
 * Builds the field table of a mail once, on first use, and leaves its time text to the shared
 * formatter.
 */
#include "alerts/MsgMoMail.h"

#include "alerts/MsgMoTime.h"

const LTModelFields& MsgMoMail::fields()
{
    static const LTModelFields table{
        LT_FIELD(MsgMoMail, createTime),
        LT_FIELD(MsgMoMail, ID),
        LT_FIELD(MsgMoMail, title),
        LT_FIELD(MsgMoMail, url),
        LT_FIELD(MsgMoMail, userId),
    };
    return table;
}

QString MsgMoMail::time_fmt() const { return MsgMoTime::fmt(createTime); }
