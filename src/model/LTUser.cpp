#include "model/LTUser.h"

#include "foundation/NSUserDefaults_LT.h"

namespace {
QString g_userId;
} // namespace

QString LTUser::userId()
{
    if (g_userId.isEmpty()) g_userId = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("uuid")).toString();
    return g_userId;
}

bool LTUser::hasLogin() { return !userId().isEmpty(); }

void LTUser::resetCachedUserId() { g_userId.clear(); }
