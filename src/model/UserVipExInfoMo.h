#pragma once
#include "model/LTBaseMO.h"

#include <QColor>

// The logged-in user's profile record ("api/user/account/point/select"): account number, contact
// data, avatar and nickname, experience, VIP level and status, and the identity verification state,
// with the texts, colours and numbers the profile menu derives from the codes.
class UserVipExInfoMo final : public LTModel<UserVipExInfoMo> {
public:
    static const LTModelFields& fields();

    QString accountNum;
    QString telCode;
    QString mobileNum;
    QString email;
    bool emailActive = false;  // the address is verified
    bool emailModify = false;
    bool mobileModify = false;
    QString avatar;
    QString nickName;
    QString totalExp;  // experience points
    QString vipLevel;  // "V3" or "v3"
    qint64 vipStatus = 0;
    double vipExpireDate = 0;  // seconds, or milliseconds above 1e10
    bool showVip = false;
    qint64 status = 0;  // verification status

    // The level number: the level text without its "V"s when that is a whole number, else 0.
    qint64 vipLevelNum() const;
    bool isVip() const { return vipStatus == 2 || vipStatus == 3; }
    // The localised verification status; "" for an unknown status.
    QString verStatusStr() const;
    // Red_BG for the refused statuses 5, 7 and 9, Blue_Title for every other.
    QColor statuCor() const;
    // The VIP expiry as "dd/MM/yyyy" in the system zone.
    QString expire_ftm() const;
    bool isRejected() const { return status == 5; }
    bool isReViewing() const { return status == 10; }
};
