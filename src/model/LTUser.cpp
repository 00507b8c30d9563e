#include "model/LTUser.h"

#include "foundation/NSString_LTABStr.h"
#include "platform/CurrentUser.h"

namespace {
quint64 g_sessionGeneration = 0;
} // namespace

QString LTUser::userId() { return CurrentUser::userId(); }

// The empty-value rule, so a stored "(null)" or a blank id is nobody.
bool LTUser::hasLogin() { return NSString_LTABStr::lt_notemptyString(userId()); }

void LTUser::resetCachedUserId()
{
    CurrentUser::forgetUserId();
    beginSession();
}

void LTUser::beginSession() { ++g_sessionGeneration; }

quint64 LTUser::sessionGeneration() { return g_sessionGeneration; }
