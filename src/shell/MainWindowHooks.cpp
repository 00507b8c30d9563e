/*
 * Fills the main window's static std::function hooks with one of two sets. The header's
 * initialisers and reset() give the refusing set: request hooks complete at once through refuse(),
 * and logout runs clearStoredSession(). useClientOperations() overwrites these with calls into the
 * hub, the session and RequestCenter, leaving only isKeepLogin as it was. The hooks are shared by
 * the whole process, so an assignment affects later calls from anywhere.
 */
#include "shell/MainWindowHooks.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/RequestCenter.h"

// Runs finish inside the call itself, so a caller must be ready for its callback before the
// request returns. An empty finish is skipped, since calling an empty std::function throws.
void MainWindowHooks::refuse(const LTResponseBlock& finish)
{
    if (finish) finish(LTResponse::responseRefused());
}

void MainWindowHooks::clearStoredSession()
{
    // The stored uuid goes before the cached user id is reset, so a read in between cannot fill
    // the cache again from the old value.
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::setTradeToken(QString());
    LTUser::resetCachedUserId();
}

void MainWindowHooks::reset()
{
    reqProductTradetime = [] {};
    reqStartup = [] {};
    isKeepLogin = &LoginRegisterWindow::isKeepLogin;
    logout = &clearStoredSession;
    reqLoginWithUserName = [](const QString&, const QString&, const QString&, LTResponseBlock finish) { refuse(finish); };
    reqRemindSetList = [](LTResponseBlock finish) { refuse(finish); };
    reqSelectRecharge = [] {};
    reqTopBanner = [](LTResponseBlock finish) { refuse(finish); };
    reqProductInfoWithCode = [](const QString&, LTResponseBlock finish) { refuse(finish); };
    reqWaitStartAlert = [](LTResponseBlock finish) { refuse(finish); };
    reqRegCoupons = [](LTResponseBlock finish) { refuse(finish); };
    reqTabs = [](LTResponseBlock finish) { refuse(finish); };
    reqMsgUnRead = [](LTResponseBlock finish) { refuse(finish); };
}

void MainWindowHooks::useClientOperations()
{
    reqProductTradetime = [] { LTPublicData::sharedData().reqProductTradetime(); };
    reqStartup = &LTUser::reqStartup;
    logout = &LTUser::logout;
    reqLoginWithUserName = [](const QString& userName, const QString& telCode, const QString& pwd, LTResponseBlock finish) {
        RequestCenter::reqLoginWithUserName(userName, telCode, pwd, [finish](const LTResponse& r) {
            if (r.success()) {
                // The user is saved and the cached id reset before finish runs, so a callback that
                // reads the session finds the new user. A failed login stores nothing, but finish
                // still receives its response.
                LTUser::saveUser(r.resDict());
                LTUser::resetCachedUserId();
            }
            if (finish) finish(r);
        });
    };
    reqRemindSetList = [](LTResponseBlock finish) { LTPublicData::sharedData().reqRemindSetList(std::move(finish)); };
    reqSelectRecharge = [] { LTPublicData::sharedData().reqSelectRecharge(); };
    reqProductInfoWithCode = [](const QString& code, LTResponseBlock finish) {
        LTPublicData::sharedData().reqProductInfoWithCode(code, std::move(finish));
    };
    reqRegCoupons = [](LTResponseBlock finish) { RequestCenter::reqRegCoupons(std::move(finish)); };
    reqMsgUnRead = [](LTResponseBlock finish) { LTPublicData::sharedData().reqMsgUnRead(std::move(finish)); };
    reqTopBanner = &RequestCenter::reqTopBanner;
    reqWaitStartAlert = &RequestCenter::reqWaitStartAlert;
    reqTabs = &RequestCenter::reqTabs;
}
