/*
 * Builds the field table of a notice once, on first use, and has the shared formatter turn the
 * received time string into the text of its row.
 */
#include "alerts/MsgMoNotice.h"

#include "alerts/MsgMoTime.h"

const LTModelFields& MsgMoNotice::fields()
{
    static const LTModelFields table{
        LT_FIELD(MsgMoNotice, title),
        LT_FIELD(MsgMoNotice, link),
        LT_FIELD(MsgMoNotice, language),
        LT_FIELD(MsgMoNotice, importNum),
        LT_FIELD(MsgMoNotice, ID),
        LT_FIELD(MsgMoNotice, descStr),
        LT_FIELD(MsgMoNotice, createTime),
    };
    return table;
}

QString MsgMoNotice::time_fmt() const { return MsgMoTime::fmt(createTime); }
