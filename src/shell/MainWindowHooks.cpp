#include "shell/MainWindowHooks.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"

void MainWindowHooks::refuse(const LTResponseBlock& finish)
{
    if (finish) finish(LTResponse::responseRefused());
}

bool MainWindowHooks::storedKeepLogin()
{
    return NSUserDefaults_LT::lt_objFoKey(QStringLiteral("Key_LoginIsKeep")).toBool();
}

void MainWindowHooks::clearStoredSession()
{
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::setTradeToken(QString());
    LTUser::resetCachedUserId();
}

void MainWindowHooks::reset()
{
    reqProductTradetime = [] {};
    reqStartup = [] {};
    isKeepLogin = &storedKeepLogin;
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
    schemeWithStr = [](const QString&) {};
}
