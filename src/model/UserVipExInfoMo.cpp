/*
 * Lists the profile's fields and derives display values from its raw codes: a level number, a
 * status text, a status colour and an expiry date. Each is worked out again at every call, so the
 * text and colour follow the language and theme in force at that moment.
 */
#include "model/UserVipExInfoMo.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"

const LTModelFields& UserVipExInfoMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(UserVipExInfoMo, accountNum),
        LT_FIELD(UserVipExInfoMo, telCode),
        LT_FIELD(UserVipExInfoMo, mobileNum),
        LT_FIELD(UserVipExInfoMo, email),
        LT_FIELD(UserVipExInfoMo, emailActive),
        LT_FIELD(UserVipExInfoMo, emailModify),
        LT_FIELD(UserVipExInfoMo, mobileModify),
        LT_FIELD(UserVipExInfoMo, avatar),
        LT_FIELD(UserVipExInfoMo, nickName),
        LT_FIELD(UserVipExInfoMo, totalExp),
        LT_FIELD(UserVipExInfoMo, vipLevel),
        LT_FIELD(UserVipExInfoMo, vipStatus),
        LT_FIELD(UserVipExInfoMo, vipExpireDate),
        LT_FIELD(UserVipExInfoMo, showVip),
        LT_FIELD(UserVipExInfoMo, status),
    };
    return table;
}

qint64 UserVipExInfoMo::vipLevelNum() const
{
    // Upper-casing first lets "v3" and "V3" both become "3" and give 3. Each "V" is removed but
    // nothing else, so "VIP3" leaves "IP3", which is no integer, and gives 0.
    const QString rest = vipLevel.toUpper().remove(QLatin1Char('V'));
    return NSString_LTABStr::lt_isPureInt(rest) ? rest.toLongLong() : 0;
}

QString UserVipExInfoMo::verStatusStr() const
{
    // The keys cannot be computed from the status: 2 to 4 share one text, 9 uses LSK_1_28 and 10
    // uses LSK_1_30. An unknown status returns before the lookup, so key is set whenever it is
    // used.
    const char* key = nullptr;
    switch (status) {
    case 1: key = "LSK_1_22"; break;
    case 2:
    case 3:
    case 4: key = "LSK_1_23"; break;
    case 5: key = "LSK_1_24"; break;
    case 6: key = "LSK_1_25"; break;
    case 7: key = "LSK_1_26"; break;
    case 8: key = "LSK_1_27"; break;
    case 9: key = "LSK_1_28"; break;
    case 10: key = "LSK_1_30"; break;
    default: return QString();
    }
    return WQLanguage::ltLocalizedStr(QLatin1String(key));
}

QColor UserVipExInfoMo::statuCor() const
{
    const auto& t = DayNightThemeManager::sharedData();
    return status == 5 || status == 7 || status == 9 ? t.Red_BG() : t.Blue_Title();
}

QString UserVipExInfoMo::expire_ftm() const { return NSString_LTABStr::stringFMD(QStringLiteral("dd/MM/yyyy"), vipExpireDate); }
