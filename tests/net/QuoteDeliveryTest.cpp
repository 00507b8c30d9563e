// Both quote feeds hand every quote to the hub's one delivery: the watches of a product see its
// quotes over TCP and over WebSocket alike, and no other product's.
#include "support/QuoteFeedFixture.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/QuoteObserver.h"
#include "net/OnlykeyManager.h"
#include "net/SocketServer.h"
#include "net/WQSocketServer.h"

#include "PeerQuoteBook.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include <QStringList>

namespace {

// Selects the feed for one run of the same test body; name is used for the test's name and for
// printing.
struct TransportCase {
    const char* name;
    bool ws;
};
void PrintTo(const TransportCase& c, std::ostream* os) { *os << c.name; }

class QuoteDelivery : public QuoteFeedTest, public ::testing::WithParamInterface<TransportCase> {};

TEST_P(QuoteDelivery, EachQuoteReachesTheWatchesOfItsCodeOnly)
{
    const bool ws = GetParam().ws;
    useTransports({ws ? wsEntry() : tcpEntry()});
    // Subscribing waits until the chosen feed is up: the client's own flag for WebSocket, the
    // server's count of authenticated clients for TCP.
    ASSERT_TRUE(waitFor([&] {
        return ws ? WQSocketServer::sharedSocketServe().conneted : peer.quoteTcp().authenticatedCount() == 1;
    }));
    OnlykeyManager::insertRTC("QORVEX|EURUSD,QORVEX|GBPUSD,");
    const QStringList keys{"QORVEX|EURUSD", "QORVEX|GBPUSD"};
    ASSERT_TRUE(waitFor([&] { return (ws ? peer.quoteWs().subscribedKeys() : peer.quoteTcp().subscribedKeys()) == keys; }));

    // The hub's record of the product is patched before its watch is told.
    auto cached = std::make_shared<QuotationMO>();
    cached->excode = QStringLiteral("QORVEX");
    cached->code = QStringLiteral("EURUSD");
    // The test keeps its own pointer to the record in the cache, so the watch below can read the
    // patched values through it.
    LTPublicData::sharedData().quoCache.insert(cached->code, cached);

    QStringList eur, gbp, near;
    QuoteObserver eurWatch, gbpWatch, eurPrefix, eurLonger;
    eurWatch.observe(&m_owner, QStringLiteral("EURUSD"), [&](const auto& q) {
        EXPECT_EQ(cached->sell, q->sell) << "the hub's record is patched first";
        eur << q->updatetime;
    });
    gbpWatch.observe(&m_owner, QStringLiteral("GBPUSD"), [&](const auto& q) { gbp << q->updatetime; });
    // Near misses in both directions: "EUR" is a prefix of the pushed code and "EURUSDZ" has it as
    // a prefix. Either would fire if codes were matched by their beginning.
    eurPrefix.observe(&m_owner, QStringLiteral("EUR"), [&](const auto& q) { near << q->code; });
    eurLonger.observe(&m_owner, QStringLiteral("EURUSDZ"), [&](const auto& q) { near << q->code; });

    if (ws) peer.quoteWs().pushQuotes(6);
    else peer.quoteTcp().pushQuotes(6);
    ASSERT_TRUE(waitFor([&] { return delivered.size() == 6; }));
    expectDeliveredMatchSentLines();

    QStringList sentEur, sentGbp;
    // The expected order is taken from the delivered quotes, which the check above has just
    // matched against the lines sent. Six quotes over two products must give three for EURUSD, so
    // the comparisons cannot pass on empty lists.
    for (const auto& q : delivered) (q->code == u"EURUSD" ? sentEur : sentGbp) << q->updatetime;
    EXPECT_EQ(sentEur.size(), 3);
    EXPECT_EQ(eur, sentEur) << "every quote of the product, in order";
    EXPECT_EQ(gbp, sentGbp);
    EXPECT_TRUE(near.isEmpty()) << "codes compare whole: " << near.join(u',').toStdString();
    // The hub outlives the test, and a record left in its cache would be patched by quotes of
    // later tests.
    LTPublicData::sharedData().quoCache.remove(cached->code);
}

INSTANTIATE_TEST_SUITE_P(Transports, QuoteDelivery,
                         ::testing::Values(TransportCase{"Tcp", false}, TransportCase{"WebSocket", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
