/*
 * Puts the process-wide state that shell tests share into a known condition before a test and
 * winds it down afterwards. The loopback peer starts first, because its deploy file must exist
 * before the settings are reloaded from it, and it stops only after leftover windows are closed.
 * The login helpers change the stored id and the cached one together and post no notification, so
 * a test that needs the client to react posts it itself.
 */
#include "ShellFixture.h"

#include "support/NetFixture.h"

#include "ApiServer.h"

#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"
#include "ui/BaseWindow.h"

void ShellTest::SetUp()
{
    ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
    qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
    DeploySettings::shared().reload();
    forgetChosenHosts();
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    LTUser::resetCachedUserId();
    // The account record of an earlier test is not this test's user.
    LTPublicData::sharedData().vipInfoMo = nullptr;
    SchemeCenter::clearReceived();
    WindowCenter::clearOpened();
    TrackManager::clearTrackedEvents();
    NotificationCenter::defaultCenter().setRecording(true);
    NotificationCenter::defaultCenter().clearRecorded();
}

void ShellTest::TearDown()
{
    // Windows a test opened are closed, so the next test starts without them.
    const QList<QPointer<BaseWindow>> windows = LTPublicData::sharedData().winArr;
    // The loop walks a copy, so a closing window may change winArr meanwhile; a QPointer reads
    // null once its window is destroyed.
    for (const auto& w : windows)
        if (w) w->hideAction();
    TestSupport::spin(0);
    NotificationCenter::defaultCenter().setRecording(false);
    peer.stop();
    qunsetenv("QV_DEPLOY");
    DeploySettings::shared().reload();
}

void ShellTest::logIn(const QString& uuid, const QString& tradeToken)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    if (!tradeToken.isNull()) LTUser::setTradeToken(tradeToken);
}

void ShellTest::logOut()
{
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

int ShellTest::requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }

QJsonObject ShellTest::lastParams(const QString& path)
{
    const QList<RecordedRequest> calls = peer.api().requestsTo(path);
    // No request yields an empty object, whose values read as "", just like an empty parameter.
    return calls.isEmpty() ? QJsonObject() : calls.last().params;
}
