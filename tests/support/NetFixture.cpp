/*
 * Points the client at a simulated broker through the QV_DEPLOY variable and the settings reloaded
 * from it, and undoes both after the test. The helpers send requests, run the event loop until
 * answers are in, and read what the broker recorded. Login state sits in process-wide stores, so
 * logIn and logOut change it without a request.
 */
#include "support/NetFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "net/DomainConfig.h"
#include "net/LTHttpSession.h"
#include "platform/DeploySettings.h"

#include "support/TestSupport.h"

#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>

void NetTest::SetUp()
{
    ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
    // The broker's alerts stay as listed unless a test lets the market fire them.
    peer.account()->alerts->watching = false;
    // The variable goes in before the reload, or the settings would be read without this broker's
    // file.
    qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
    DeploySettings::shared().reload();
    forgetChosenHosts();
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

void NetTest::TearDown()
{
    peer.stop();
    // Without the reload that follows, later code would keep the settings of a broker that has
    // stopped.
    qunsetenv("QV_DEPLOY");
    DeploySettings::shared().reload();
}

LTResponse NetTest::completion(const std::function<void(LTResponseBlock)>& send)
{
    int calls = 0;
    LTResponse got;
    send([&](const LTResponse& r) {
        ++calls;
        got = r;
    });
    EXPECT_TRUE(TestSupport::waitUntil([&] { return calls > 0; }, 8000)) << "the completion never ran";
    // The wait ends at the first call, so 30 ms more let a second one show: calls would be 2 and
    // the check below fails. After a timeout got is still a default response and the test goes on.
    TestSupport::spin(30);
    EXPECT_EQ(calls, 1) << "the completion must run exactly once";
    return got;
}

bool NetTest::waitForRequests(int count, int timeoutMs)
{
    return TestSupport::waitUntil([&] { return peer.requests().size() >= count; }, timeoutMs);
}

void NetTest::logIn(const QString& uuid, const QString& tradeToken)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    LTUser::setTradeToken(tradeToken);
}

void NetTest::logOut()
{
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    LTUser::setTradeToken(QString());
}

void forgetChosenHosts()
{
    DomainConfig& domains = DomainConfig::sharedData();
    domains.mobile_domain.clear();
    domains.market_domain.clear();
    domains.static_domain.clear();
    domains.mpush_domain.clear();
}

QJsonObject lastParams(const Peer& peer, const QString& path)
{
    const QList<RecordedRequest>& all = peer.requests();
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (it->path == path) return it->params;
    return {};
}

qint64 quickOrdersEndedMs(Peer& peer, const QString& uuid)
{
    const auto end = peer.trading().quickOrdersEndMs(uuid);
    if (!end) ADD_FAILURE() << "a quick order of " << uuid.toStdString() << " reaches no stop";
    // ADD_FAILURE does not leave the function, so a time is still returned. An end of 5000 gives
    // 6000.
    return end ? *end + 1000 : peer.market().nowMs();
}

QStringList unfinishedRequests()
{
    QStringList urls;
    for (const QNetworkReply* r : LTHttpSession::manager().findChildren<QNetworkReply*>())
        if (!r->isFinished()) urls << r->url().toString();
    return urls;
}

bool waitForAnswersTo(const QString& path, int timeoutMs)
{
    // The slash keeps to whole path segments: "login" matches "/api/login" but not "/api/relogin".
    const QString tail = u'/' + path;
    return TestSupport::waitUntil([&] {
        // The manager parents every reply it starts; a reply is deleted soon after it finished.
        const auto replies = LTHttpSession::manager().findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
        // An empty list also counts as answered, so this returns at once when nothing was sent:
        // call it after the request.
        return std::none_of(replies.cbegin(), replies.cend(),
                            [&](const QNetworkReply* r) { return !r->isFinished() && r->url().path().endsWith(tail); });
    }, timeoutMs);
}

void keepDemoLogin(const LTResponse& login)
{
    LTUser::saveUser(login.resDict());
    NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
    NSUserDefaults_LT::lt_setObj(PeerAccount::kDemoUser, QStringLiteral("Key_userName"));
    NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_isEmailLogin"));
}
