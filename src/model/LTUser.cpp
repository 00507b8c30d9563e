#include "model/LTUser.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"

namespace {
QString g_userId;
} // namespace

QString LTUser::userId()
{
    if (g_userId.isEmpty()) g_userId = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("uuid")).toString();
    return g_userId;
}

// The empty-value rule, so a stored "(null)" or a blank id is nobody.
bool LTUser::hasLogin() { return NSString_LTABStr::lt_notemptyString(userId()); }

void LTUser::resetCachedUserId() { g_userId.clear(); }
