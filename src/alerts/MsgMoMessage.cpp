/*
 * Builds the field table of a system message once, on first use; type and closeDialog are typed
 * members among the strings, and the time text comes from the shared formatter.
 */
#include "alerts/MsgMoMessage.h"

#include "alerts/MsgMoTime.h"

const LTModelFields& MsgMoMessage::fields()
{
    static const LTModelFields table{
        LT_FIELD(MsgMoMessage, userId),
        LT_FIELD(MsgMoMessage, ID),
        LT_FIELD(MsgMoMessage, createTime),
        LT_FIELD(MsgMoMessage, content),
        LT_FIELD(MsgMoMessage, cashOutAmount),
        LT_FIELD(MsgMoMessage, cashOutOrderNum),
        LT_FIELD(MsgMoMessage, closeDialog),
        LT_FIELD(MsgMoMessage, type),
        LT_FIELD(MsgMoMessage, url),
    };
    return table;
}

QString MsgMoMessage::time_fmt() const { return MsgMoTime::fmt(createTime); }
