// A whole session against the broker as a user lives it: a real login with the demo account, the
// start-up reply pointing the quote feed and the push channel at the broker, quotes streamed over
// an encrypted transport with the login's token, and a market order whose profit follows them.
#include "support/NetFixture.h"
#include "support/QuoteFeedFixture.h"

#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/SocketManager.h"
#include "net/SocketServer.h"
#include "net/WQSocketPushServer.h"
#include "net/WQSocketServer.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/SecretStore.h"

#include "PeerAccount.h"
#include "PeerMarket.h"
#include "PeerQuoteBook.h"
#include "PeerTrading.h"
#include "PushChannel.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "SocketSessions.h"
#include "support/TestSupport.h"

#include <QDateTime>

namespace {

using F = LTResponseBlock;
using RC = RequestCenter;

class EndToEndSession : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // Client timers stand still; the market moves only when the test says so.
        Clock::useManualClock(QDateTime::currentMSecsSinceEpoch());
        marketMs = Clock::nowMs();
        peer.market().setClock([this] { return marketMs; });
        logOut();
        resetFeeds();
        NotificationCenter::defaultCenter().setRecording(true);
        NotificationCenter::defaultCenter().clearRecorded();
        NotificationCenter::defaultCenter().addObserver(&owner, NFCK_SocketUpdateQuotations, [this](const Notification& n) {
            delivered << n.object.value<std::shared_ptr<QuotationMO>>();
        });
    }
    void TearDown() override
    {
        NotificationCenter::defaultCenter().removeObserver(&owner);
        NotificationCenter::defaultCenter().setRecording(false);
        logOut();
        resetFeeds();
        TestSupport::spin(20);
        Clock::useSystemClock();
        NetTest::TearDown();
    }

    LTResponse call(const std::function<void(F)>& send)
    {
        const LTResponse r = completion(send);
        EXPECT_TRUE(r.success()) << r.code().toStdString() << " " << r.message().toStdString();
        return r;
    }
    static bool posted(const QString& name) { return NotificationCenter::defaultCenter().recordedNames().contains(name); }
    // Streams one line of every subscribed product on whichever feed the client took.
    int pushQuote() { return peer.quoteWs().pushQuotes(1) + peer.quoteTcp().pushQuotes(1); }
    std::shared_ptr<QuotationMO> nextQuote()
    {
        const qsizetype before = delivered.size();
        EXPECT_EQ(pushQuote(), 1);
        EXPECT_TRUE(TestSupport::waitUntil([&] { return delivered.size() > before; }));
        return delivered.isEmpty() ? nullptr : delivered.last();
    }

    qint64 marketMs = 0;
    QObject owner;
    QList<std::shared_ptr<QuotationMO>> delivered;
};

TEST_F(EndToEndSession, LoginStreamsQuotesOnTheChartPathBindsPushAndTradesAtTheStreamedPrice)
{
    ASSERT_TRUE(peer.endpoints().socketTls) << "the token must be checked on an encrypted transport";

    // The real login; the user is stored with the token in the secret store only.
    const LTResponse login = call([](F f) {
        RC::reqLoginWithUserName(PeerAccount::kDemoUser, QStringLiteral("49"), PeerAccount::kDemoPassword, f);
    });
    ASSERT_TRUE(login.success());
    const QString token = login.resDict().value("tradeToken").toString();
    ASSERT_FALSE(token.isEmpty());
    LTUser::saveUser(login.resDict());
    LTUser::resetCachedUserId();
    ASSERT_TRUE(LTUser::hasLogin());
    EXPECT_EQ(LTUser::userId(), PeerAccount::kDemoUuid);
    EXPECT_EQ(LTUser::tradeToken(), token);
    EXPECT_EQ(SecretStore::shared().secret(QStringLiteral("tradeToken")).value_or(QByteArray()), token.toUtf8());

    // Start-up: the reply names the feeds; the push channel binds with the login's token.
    LTUser::reqStartupIsLogin();
    ASSERT_TRUE(TestSupport::waitUntil([] { return posted(NFCK_StarUpRequestFinish); }));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.push().boundCount() == 1; }));
    EXPECT_EQ(peer.push().received().first()["p"].toObject()["token"].toString(), token);

    // The quote feed accepts the login's token and streams the subscribed product.
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return peer.quoteWs().acceptedCount() + peer.quoteTcp().authenticatedCount() >= 1; }));
    OnlykeyManager::insertRTC(QStringLiteral("QORVEX|EURUSD,"));
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return peer.quoteWs().subscribedKeys() == QStringList{"QORVEX|EURUSD"}
               || peer.quoteTcp().subscribedKeys() == QStringList{"QORVEX|EURUSD"};
    }));
    const auto first = nextQuote();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->code, "EURUSD");
    EXPECT_EQ(QStringList({first->excode, first->code, first->sell, first->open, first->lastclose, first->high, first->low,
                           first->margin, first->mp, first->updatetime, first->buy}).join(u',').toUtf8(),
              peer.quoteBook().sentLine(peer.quoteBook().sequenceOf(first->updatetime)));

    // The chart's forming bar closes at the streamed bid, and older bars lie on the same path.
    const QVariantList bars = call([](F f) { RC::reqKLineCharts("QORVEX", "EURUSD", "min1", f); }).resArr();
    ASSERT_FALSE(bars.isEmpty());
    EXPECT_EQ(bars.last().toMap().value("c").toString(), first->sell);
    const PeerMarket::Product* eurusd = peer.market().product(QStringLiteral("EURUSD"));
    ASSERT_TRUE(eurusd);
    const qint64 olderStart = bars.at(bars.size() - 5).toMap().value("u").toLongLong();
    EXPECT_EQ(bars.at(bars.size() - 5).toMap().value("o").toString(),
              PeerMarket::priceText(*eurusd, peer.market().quoteAt(*eurusd, olderStart * 1000).bid));

    // A market buy at the streamed ask, on the account the login opened.
    QString productId;
    const QVariantList exchanges = call(RC::reqQuotationList).resArr();
    for (const QVariant& exchange : exchanges)
        for (const QVariant& p : exchange.toMap().value("codeList").toList())
            if (p.toMap().value("code").toString() == u"EURUSD") productId = p.toMap().value("id").toString();
    ASSERT_EQ(productId, eurusd->id);
    const QVariantMap ask = call([&](F f) {
        RC::reqBuySellPrice({{"code", "EURUSD"}, {"buyType", "2"}, {"tradeType", "1"}, {"productId", productId}}, f);
    }).resDict();
    EXPECT_EQ(ask.value("buy").toString(), first->buy);
    const QVariantMap created = call([&](F f) {
        RC::reqOrderCreateV3({{"number", "0.10"}, {"type", "2"}, {"deferred", "0"}, {"price", ask.value("buy")}, {"isJuan", false},
                              {"requestTime", ask.value("requestTime")}, {"productId", productId}, {"stopProfit", ""},
                              {"stopLoss", ""}, {"lever", "100"}}, f);
    }).resDict();
    ASSERT_FALSE(created.value("orderId").toString().isEmpty());
    EXPECT_EQ(created.value("createPrice").toString(), first->buy);
    ASSERT_NE(peer.trading().accountOf(PeerAccount::kDemoUuid), nullptr);

    // The market moves until the bid differs from the open price; the position is valued at the
    // bid the feed streams then.
    const qint64 openPoints = *PeerMarket::pointsOf(*eurusd, first->buy);
    for (int i = 0; i < 200 && peer.market().quote(*eurusd).bid == openPoints; ++i) marketMs += 60'000;
    marketMs += 10 * 60'000;
    const auto later = nextQuote();
    ASSERT_TRUE(later);
    const QVariantMap account = call(RC::reqHoldList).resDict();
    const QVariantList holds = account.value("holdList").toList();
    ASSERT_EQ(holds.size(), 1);
    const QVariantMap held = holds.first().toMap();
    EXPECT_EQ(held.value("currentPrice").toString(), later->sell);
    // 0.10 lots of 100 × weight units: the price change in points times 10 × weight, in cents.
    const qint64 change = *PeerMarket::pointsOf(*eurusd, later->sell) - openPoints;
    const __int128 n = __int128(change) * 10 * eurusd->weight * 100;
    const __int128 d = 100000;
    const qint64 expectedCents = qint64((n >= 0 ? n + d / 2 : n - d / 2) / d);
    EXPECT_EQ(PeerTrading::centsOf(held.value("realTimeProfitLoss").toString()), expectedCents);
}

TEST_F(EndToEndSession, TokensSetByHandStillOpenTheFeedsAndAnotherLoginReplacesTheToken)
{
    peer.socketSessions().add(QStringLiteral("u-hand"), QStringLiteral("tt-hand"));
    EXPECT_TRUE(peer.socketSessions().accepts(QStringLiteral("u-hand"), QStringLiteral("tt-hand")));

    QStringList tokens;
    for (int i = 0; i < 2; ++i) {
        const LTResponse login = call([](F f) {
            RC::reqLoginWithUserName(PeerAccount::kDemoUser, QStringLiteral("49"), PeerAccount::kDemoPassword, f);
        });
        tokens << login.resDict().value("tradeToken").toString();
    }
    ASSERT_NE(tokens.at(0), tokens.at(1));
    EXPECT_FALSE(peer.socketSessions().accepts(PeerAccount::kDemoUuid, tokens.at(0)));
    EXPECT_TRUE(peer.socketSessions().accepts(PeerAccount::kDemoUuid, tokens.at(1)));
    EXPECT_TRUE(peer.socketSessions().accepts(QStringLiteral("u-hand"), QStringLiteral("tt-hand")));

    // Only the latest token trades.
    logIn(PeerAccount::kDemoUuid, tokens.at(0));
    EXPECT_FALSE(completion(RC::reqHoldList).success());
    logIn(PeerAccount::kDemoUuid, tokens.at(1));
    EXPECT_TRUE(call(RC::reqHoldList).success());
}

} // namespace
