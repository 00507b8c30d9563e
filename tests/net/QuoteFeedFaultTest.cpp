// The TCP quote server killed and restarted again and again while it streams: the client keeps
// coming back, subscribed, and never delivers a record that was not a whole line the server sent.
#include "support/QuoteFeedFixture.h"

#include "model/LTPublicData.h"
#include "net/OnlykeyManager.h"
#include "net/SocketServer.h"
#include "platform/Clock.h"
#include "platform/NotificationNames.h"

#include "PeerQuoteBook.h"
#include "QuoteTcpFeed.h"

namespace {

class QuoteFeedFault : public QuoteFeedTest {};

TEST_F(QuoteFeedFault, TwentyRestartsWhileStreamingEndSubscribedWithOnlyWholeSentLines)
{
    QuoteTcpFeed& server = peer.quoteTcp();
    useTransports({tcpEntry()});
    ASSERT_TRUE(waitFor([&] { return server.authenticatedCount() == 1; }));
    OnlykeyManager::insertRTC(OnlykeyManager::kDefaultKeys);
    const QStringList keys = OnlykeyManager::kDefaultKeys.split(u',');
    ASSERT_TRUE(waitFor([&] { return server.subscribedKeys() == keys; }));
    server.setQuoteRate(200);

    for (int round = 0; round < 20; ++round) {
        const qsizetype before = delivered.size();
        ASSERT_TRUE(waitFor([&] { return delivered.size() >= before + 5; })) << "round " << round << ": not receiving";
        const int failures = count(NFCK_SocketUpdateQuotationsFailure);
        // Half a line goes out just before the server dies.
        server.sendRaw(peer.quoteBook().nextLine(round % 2 ? "EURUSD" : "USDJPY").left(8 + 3 * round));
        server.kill();
        ASSERT_TRUE(waitFor([&] { return count(NFCK_SocketUpdateQuotationsFailure) == failures + 1; })) << "round " << round;
        ASSERT_TRUE(server.restart());
        // The first quote of each connection ended its run of failures, so the retry comes after 1 s.
        EXPECT_EQ(SocketServer::sharedSocketServe().connectNum, 1) << "round " << round;
        Clock::advance(1000);
        ASSERT_TRUE(waitFor([&] { return server.authenticatedCount() == 1 && server.subscribedKeys() == keys; }))
            << "round " << round << ": not subscribed again";
    }
    const qsizetype before = delivered.size();
    ASSERT_TRUE(waitFor([&] { return delivered.size() >= before + 20; }));
    server.setQuoteRate(0);
    EXPECT_EQ(LTPublicData::sharedData().socketNetState, 0u);
    EXPECT_TRUE(SocketServer::sharedSocketServe().conneted);
    expectDeliveredMatchSentLines();
}

} // namespace
