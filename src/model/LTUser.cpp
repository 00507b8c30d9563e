#include "model/LTUser.h"

#include "foundation/NSString_LTABStr.h"
#include "platform/CurrentUser.h"

QString LTUser::userId() { return CurrentUser::userId(); }

// The empty-value rule, so a stored "(null)" or a blank id is nobody.
bool LTUser::hasLogin() { return NSString_LTABStr::lt_notemptyString(userId()); }

void LTUser::resetCachedUserId()
{
    const QString before = CurrentUser::userId();
    CurrentUser::forgetUserId();
    // Another stored user is another session; reading the same one again is not, so its replies
    // still count.
    if (CurrentUser::userId() != before) beginSession();
}

void LTUser::beginSession() { CurrentUser::beginSession(); }

quint64 LTUser::sessionGeneration() { return CurrentUser::session(); }
