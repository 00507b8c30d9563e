/*
 * Runs the client's quote feeds against the loopback broker on a manual clock, with one user and
 * token known to both sides. An observer gathers each posted quote into delivered, which is later
 * compared with the lines in the broker's quote book. The feed managers are process-wide, so they
 * are reset before a test, after it and around a broker restart.
 */
#include "support/QuoteFeedFixture.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/SocketManager.h"
#include "net/SocketServer.h"
#include "net/WQSocketPushServer.h"
#include "net/WQSocketServer.h"
#include "platform/Clock.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerQuoteBook.h"
#include "SocketSessions.h"
#include "StartupRoutes.h"

#include "support/TestSupport.h"

void QuoteFeedTest::SetUp()
{
    NetTest::SetUp();
    Clock::useManualClock();
    resetFeeds();
    logIn(kUser, kTradeToken);
    peer.socketSessions().add(kUser, kTradeToken);
    NotificationCenter::defaultCenter().setRecording(true);
    NotificationCenter::defaultCenter().addObserver(&m_owner, NFCK_SocketUpdateQuotations, [this](const Notification& n) {
        delivered << n.object.value<std::shared_ptr<QuotationMO>>();
    });
}

void QuoteFeedTest::TearDown()
{
    // The observer writes to a list of this fixture, so it goes before anything below can post
    // another quote.
    NotificationCenter::defaultCenter().removeObserver(&m_owner);
    NotificationCenter::defaultCenter().setRecording(false);
    logOut();
    resetFeeds();
    // Lets events already due run while the broker is still up.
    TestSupport::spin(20);
    Clock::useSystemClock();
    NetTest::TearDown();
}

void resetFeeds()
{
    SocketManager::sharedSocketServe().resetRunState();
    SocketServer::sharedSocketServe().resetRunState();
    WQSocketServer::sharedSocketServe().resetRunState();
    WQSocketPushServer::sharedSocketServe().resetRunState();
    OnlykeyManager::sharedData().onlykeys.clear();
    LTPublicData::sharedData().socketNetState = 1;
}

void QuoteFeedTest::restartPeer(const PeerOptions& options)
{
    // The feeds are reset before their broker stops. The delivered list and the notification
    // record are kept, so counts run on across the restart.
    resetFeeds();
    peer.stop();
    ASSERT_TRUE(peer.start(options)) << peer.errorString().toStdString();
    peer.account()->alerts->watching = false;
    peer.socketSessions().add(kUser, kTradeToken);
    qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
    DeploySettings::shared().reload();
}

QVariantMap QuoteFeedTest::tcpEntry() const
{
    // Read from the broker at each call, so take the entry after restartPeer, not before it.
    return {{"k", StartupRoutes::quoteTokenWireForm(peer.keys().quoteToken, peer.keys())},
            {"url", peer.endpoints().host}, {"port", peer.endpoints().quoteTcpPort}, {"type", 1}, {"sort", 1}};
}

QVariantMap QuoteFeedTest::wsEntry() const
{
    return {{"k", StartupRoutes::quoteTokenWireForm(peer.keys().quoteToken, peer.keys())},
            {"url", peer.endpoints().quoteWsUrl()}, {"port", peer.endpoints().quoteWsPort}, {"type", 2}, {"sort", 2}};
}

void QuoteFeedTest::useTransports(const QVariantList& entries) { SocketManager::sharedSocketServe().setQuoConnMethod(entries); }

bool QuoteFeedTest::waitFor(const std::function<bool()>& cond, int timeoutMs) { return TestSupport::waitUntil(cond, timeoutMs); }

int QuoteFeedTest::count(const QString& notification) const
{
    return int(NotificationCenter::defaultCenter().recordedNames().count(notification));
}

void QuoteFeedTest::expectDeliveredMatchSentLines()
{
    const PeerQuoteBook& book = peer.quoteBook();
    for (const auto& q : delivered) {
        ASSERT_TRUE(q);
        // The quote's own update time finds its line in the book, and all 11 fields must match it
        // byte for byte in this order; an empty field still leaves its comma. With nothing
        // delivered the loop checks nothing, so wait for a quote first.
        const QByteArray sent = book.sentLine(book.sequenceOf(q->updatetime));
        const QByteArray got = QStringList{q->excode, q->code, q->sell, q->open, q->lastclose, q->high, q->low, q->margin,
                                           q->mp, q->updatetime, q->buy}.join(u',').toUtf8();
        EXPECT_EQ(got, sent);
    }
}
