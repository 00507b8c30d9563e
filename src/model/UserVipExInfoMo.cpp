#include "model/UserVipExInfoMo.h"

const LTModelFields& UserVipExInfoMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(UserVipExInfoMo, avatar),
        LT_FIELD(UserVipExInfoMo, email),
        LT_FIELD(UserVipExInfoMo, emailActive),
        LT_FIELD(UserVipExInfoMo, emailModify),
        LT_FIELD(UserVipExInfoMo, mobileNum),
        LT_FIELD(UserVipExInfoMo, telCode),
        LT_FIELD(UserVipExInfoMo, mobileModify),
        LT_FIELD(UserVipExInfoMo, totalExp),
        LT_FIELD(UserVipExInfoMo, status),
    };
    return table;
}
