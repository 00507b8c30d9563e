#include "net/SocketConfigMo.h"

const LTModelFields& SocketConfigMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(SocketConfigMo, k),    LT_FIELD(SocketConfigMo, url),  LT_FIELD(SocketConfigMo, port),
        LT_FIELD(SocketConfigMo, type), LT_FIELD(SocketConfigMo, sort),
    };
    return table;
}
