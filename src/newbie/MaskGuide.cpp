#include "newbie/MaskGuide.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"

namespace {
const char* const kNamed[] = {"UDK_MG_QuanTip",  "UDK_MG_QuanUse1", "UDK_MG_QuanUse2",     "UDK_MG_QuanUse3",
                              "UDK_MG_QuanUse4", "UDK_MG_Hold",     "UDK_MG_Order",        "UDK_MG_Recharge",
                              "UDK_MG_Quan_NewUser", "UDK_MG_Quan_ShutOrderLoss"};
} // namespace

QString MaskGuide::keyWithType(quint64 type)
{
    const QString base = type <= 9 ? QString::fromLatin1(kNamed[type]) : QStringLiteral("MaskGuideType_%1").arg(type);
    return base + QLatin1Char('_') + LTUser::userId();
}

bool MaskGuide::notShow(quint64 type)
{
    if (!LTUser::hasLogin()) return true;
    return !NSUserDefaults_LT::lt_objFoKey(keyWithType(type)).toBool();
}
