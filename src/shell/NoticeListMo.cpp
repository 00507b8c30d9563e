/*
 * Builds the notice's field table once, on the first call, and returns that same table afterwards.
 */
#include "shell/NoticeListMo.h"

const LTModelFields& NoticeListMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(NoticeListMo, createTime), LT_FIELD(NoticeListMo, descStr), LT_FIELD(NoticeListMo, importNum),
        LT_FIELD(NoticeListMo, language),   LT_FIELD(NoticeListMo, link),    LT_FIELD(NoticeListMo, title),
    };
    return table;
}
