#pragma once
#include "model/LTBaseMO.h"

// The profile and verification record of the account area.
class UserVipExInfoMo final : public LTModel<UserVipExInfoMo> {
public:
    static const LTModelFields& fields();

    QString avatar;
    QString email;
    bool emailActive = false;  // the address is verified
    bool emailModify = false;
    QString mobileNum;
    QString telCode;
    bool mobileModify = false;
    QString totalExp;  // experience points
    qint64 status = 0;  // verification status
};
