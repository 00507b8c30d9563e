#include "model/LTUser.h"

#include "foundation/NSString_LTABStr.h"
#include "platform/CurrentUser.h"

QString LTUser::userId() { return CurrentUser::userId(); }

// The empty-value rule, so a stored "(null)" or a blank id is nobody.
bool LTUser::hasLogin() { return NSString_LTABStr::lt_notemptyString(userId()); }

void LTUser::resetCachedUserId()
{
    CurrentUser::forgetUserId();
    // Another stored user is another session; reading the session's own user again is not, so the
    // replies to what it sent still count.
    if (CurrentUser::userId() != CurrentUser::sessionUser()) beginSession();
}

void LTUser::beginSession() { CurrentUser::beginSession(); }

quint64 LTUser::sessionGeneration() { return CurrentUser::session(); }
