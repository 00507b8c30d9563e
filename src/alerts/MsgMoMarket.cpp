/*
 * Builds the field table of a market message once, on first use, and passes its raw time string to
 * the shared formatter.
 */
#include "alerts/MsgMoMarket.h"

#include "alerts/MsgMoTime.h"

const LTModelFields& MsgMoMarket::fields()
{
    static const LTModelFields table{
        LT_FIELD(MsgMoMarket, content),
        LT_FIELD(MsgMoMarket, createTime),
        LT_FIELD(MsgMoMarket, excode),
        LT_FIELD(MsgMoMarket, ID),
        LT_FIELD(MsgMoMarket, userId),
    };
    return table;
}

QString MsgMoMarket::time_fmt() const { return MsgMoTime::fmt(createTime); }
