// A broker given a state file, stopped and started again with the same file: every account is as
// its user left it (positions, pending orders, both histories, quick orders, balance, credits,
// deposits, trade messages, favourites), and the broker serves the same certificate, so a client
// left running reconnects to it.
#include "HandCaller.h"

#include "Peer.h"
#include "PeerAccount.h"
#include "PeerLedger.h"
#include "PeerMarket.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QUrl>

#include <limits>
#include <memory>
#include <tuple>
#include <sys/stat.h>

namespace {

unsigned modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xffffu;
}

class PeerKeptLedger : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = TestSupport::testRoot() + QStringLiteral("/kept-ledger");
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        options.stateFile = dir + QStringLiteral("/broker-state.json");
        options.endLostSessions = true;
    }
    // A broker on the shared frozen clock, started with the options.
    std::unique_ptr<Peer> startBroker()
    {
        auto peer = std::make_unique<Peer>();
        peer->market().setClock([clock = clockMs] { return *clock; });
        EXPECT_TRUE(peer->start(options)) << peer->errorString().toStdString();
        peer->setAccountPushes(false);
        return peer;
    }

    // Everything the client reads of a user's account, by name, as JSON texts; the addresses of the
    // broker's listeners, chosen anew at every start, as "https://broker/".
    static QList<std::pair<QString, QString>> ledgerOf(const Peer& peer, HandCaller& client, const QString& uuid, const QString& token)
    {
        auto data = [&](const char* path, const QJsonObject& params = {}) { return client.data(QLatin1String(path), params, uuid, token); };
        const QJsonObject page{{"page", 1}, {"pageSize", 50}};
        const QList<std::pair<QString, QJsonValue>> parts{
                {"account and positions", data("api/trade/positions/hold/list/v2")},
                {"pending orders", data("api/trade/entrust/hold/list/v2")},
                {"closed positions", data("api/trade/positions/history/list", page)},
                {"pending order history", data("api/trade/entrust/history/list/v2", page)},
                {"trade messages", data("api/mc/select/trade", page)},
                {"favourites", data("api/quotation/favorite/list")},
                {"wallet", data("api/user/voucher/wallet/v2")},
                {"pending cash", data("api/welfare/select/regular/index")},
                {"open quick orders", data("api/option/hold/list")},
                {"quick demo balance", data("api/option/user/simulation")},
                {"deposits and withdrawals", client.sitePage(QStringLiteral("vantropcstatic/pcfund/records.json"), uuid, token)}};
        QList<std::pair<QString, QString>> out;
        for (const auto& [name, value] : parts) {
            QString text = value.isUndefined() || value.isNull() ? QString()
                                                                  : QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
            for (const QString& origin : {peer.apiBaseUrl(), peer.staticSiteUrl(), peer.staticHostUrl()})
                text.replace(QUrl(origin).adjusted(QUrl::RemovePath).toString(), QStringLiteral("https://broker"));
            out.append({name, text});
        }
        return out;
    }

    QString dir;
    PeerOptions options;
    std::shared_ptr<qint64> clockMs = std::make_shared<qint64>(1'790'000'000'000);
};

// The fault: the state file kept the sessions alone, so after a restart an open position was gone,
// with nothing in the history, and the balance was back at $10,000.00.
TEST_F(PeerKeptLedger, TheNextBrokerShowsEveryAccountAsItWasLeft)
{
    QString demoToken, freshUuid, freshToken;
    QList<std::pair<QString, QString>> demoBefore, freshBefore;
    QStringList keptIds;
    {
        const auto first = startBroker();
        HandCaller client(*first);
        demoToken = client.logInDemo().value(u"tradeToken").toString();
        const QJsonObject fresh = client.registerAccount(QStringLiteral("kept@example.test"), QStringLiteral("kept-pass-1"));
        freshUuid = fresh.value(u"uuid").toString();
        freshToken = fresh.value(u"tradeToken").toString();
        ASSERT_FALSE(demoToken.isEmpty());
        ASSERT_FALSE(freshToken.isEmpty());
        const auto& eur = *first->market().product(QStringLiteral("EURUSD"));
        const auto& gold = *first->market().product(QStringLiteral("XAUUSD"));
        auto demo = [&](const char* path, const QJsonObject& params) {
            const QJsonObject reply = client.call(QLatin1String(path), params, PeerAccount::kDemoUuid, demoToken);
            EXPECT_TRUE(reply.value(u"success").toBool()) << path << ": " << reply.value(u"errorInfo").toString().toStdString();
            return reply.value(u"data").toObject().value(u"orderId").toString();
        };
        // Positions, one with a stop the market then reaches, one closed by hand; pending orders,
        // one of them cancelled; a leverage chosen, a deposit and favourites of each account.
        const QString stopped = demo("api/trade/positions/create/V3", {{"productId", eur.id}, {"type", "2"}, {"number", "0.3"}, {"stopLoss", "5"}});
        demo("api/trade/positions/create/V3", {{"productId", eur.id}, {"type", "1"}, {"number", "0.1"}, {"lever", "200"}});
        const QString closed = demo("api/trade/positions/create/V3", {{"productId", gold.id}, {"type", "1"}, {"number", "0.2"}});
        demo("api/trade/positions/close/V2", {{"orderId", closed}, {"price", "0"}, {"requestTime", "0"}, {"methodVersion", 2}});
        const QString below = PeerMarket::priceText(eur, first->market().quote(eur).ask * 9 / 10);
        demo("api/trade/entrust/create/v2", {{"productId", eur.id}, {"type", "2"}, {"number", "0.2"}, {"price", below}, {"stopProfit", "40"}});
        const QString cancelled = demo("api/trade/entrust/create/v2", {{"productId", gold.id}, {"type", "2"}, {"number", "0.1"},
                                                                      {"price", PeerMarket::priceText(gold, first->market().quote(gold).ask * 9 / 10)}});
        demo("api/trade/entrust/delete", {{"orderId", cancelled}, {"reason", "changed my mind"}});
        EXPECT_TRUE(client.call(QStringLiteral("api/trade/product/lever/change"), {{"lever", "200"}, {"productCode", "XAUUSD"}},
                                PeerAccount::kDemoUuid, demoToken).value(u"success").toBool());
        EXPECT_TRUE(client.call(QStringLiteral("api/quotation/favorite/update"), {{"products", "GBPUSD,EURUSD"}}, freshUuid, freshToken)
                        .value(u"success").toBool());
        // Quick orders on the real and the demo balance, open when the broker stops.
        for (const char* simulation : {"0", "1"})
            EXPECT_TRUE(client.call(QStringLiteral("api/option/order/create"),
                                    {{"contract", "XAUUSD"}, {"type", "2"}, {"simulation", simulation}, {"amount", "10"}},
                                    PeerAccount::kDemoUuid, demoToken).value(u"success").toBool()) << simulation;
        ASSERT_TRUE(first->ledger().deposit(freshUuid, 25'000, QStringLiteral("E-wallet")).isEmpty());
        ASSERT_TRUE(first->ledger().withdraw(freshUuid, 5'000).isEmpty());

        const qint64 stop = first->trading().accountOf(PeerAccount::kDemoUuid)->positions.first().stopLoss;
        const auto reached = first->market().firstBidOutside(eur, *clockMs, *clockMs + 30LL * 86'400'000, stop, std::numeric_limits<qint64>::max());
        ASSERT_TRUE(reached.has_value());
        *clockMs = *reached;
        first->settleAccounts();
        const PeerTrading::Account& demoAccount = *first->trading().accountOf(PeerAccount::kDemoUuid);
        ASSERT_EQ(demoAccount.history.size(), 2);
        ASSERT_EQ(demoAccount.history.first().position.orderId, stopped);
        ASSERT_EQ(demoAccount.positions.size(), 1);
        ASSERT_EQ(demoAccount.pending.size(), 1);
        for (const auto& p : demoAccount.positions) keptIds << p.orderId;
        for (const auto& c : demoAccount.history) keptIds << c.position.orderId;
        for (const auto& o : demoAccount.pendingHistory) keptIds << o.orderId;
        keptIds << demoAccount.pending.first().orderId;

        demoBefore = ledgerOf(*first, client, PeerAccount::kDemoUuid, demoToken);
        freshBefore = ledgerOf(*first, client, freshUuid, freshToken);
        first->stop();
    }
    EXPECT_EQ(modeOf(options.stateFile), 0600u);

    const auto second = startBroker();
    HandCaller client(*second);
    EXPECT_TRUE(second->keptLedgerOf(PeerAccount::kDemoUuid));
    for (const auto& [who, uuid, token, before] : {std::tuple{"demo", PeerAccount::kDemoUuid, demoToken, demoBefore},
                                                   std::tuple{"registered", freshUuid, freshToken, freshBefore}}) {
        const auto after = ledgerOf(*second, client, uuid, token);
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            EXPECT_FALSE(before.at(i).second.isEmpty()) << who << " " << before.at(i).first.toStdString();
            EXPECT_EQ(after.at(i).second.toStdString(), before.at(i).second.toStdString()) << who << " " << before.at(i).first.toStdString();
        }
    }
    // The next order takes an id of its own.
    const auto& eur = *second->market().product(QStringLiteral("EURUSD"));
    const QString next = client.data(QStringLiteral("api/trade/positions/create/V3"), {{"productId", eur.id}, {"type", "2"}, {"number", "0.01"}},
                                     PeerAccount::kDemoUuid, demoToken).toObject().value(u"orderId").toString();
    ASSERT_FALSE(next.isEmpty());
    EXPECT_FALSE(keptIds.contains(next)) << next.toStdString();
}

// A value the broker answered, as a JSON text.
std::string jsonText(const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).toStdString();
}

// The fault: the copy feed was published anew at every start, so after a restart every master's
// order had another open time and open price, and another profit, and the card of the caller's own
// published order lost the name chosen in the profile.
TEST_F(PeerKeptLedger, TheNextBrokerServesTheSameCopyFeed)
{
    const QJsonObject page{{"page", 1}, {"pageSize", 50}};
    auto feedOf = [&page](HandCaller& client, const QString& token) {
        return jsonText(client.data(QStringLiteral("api/trade/copyorder/list"), page, PeerAccount::kDemoUuid, token));
    };
    QString demoToken;
    std::string before;
    {
        const auto first = startBroker();
        HandCaller client(*first);
        demoToken = client.logInDemo().value(u"tradeToken").toString();
        ASSERT_FALSE(demoToken.isEmpty());
        ASSERT_TRUE(client.call(QStringLiteral("api/user/info/update/nick"), {{"nickName", "Kept Nick"}}, PeerAccount::kDemoUuid, demoToken)
                        .value(u"success").toBool());
        // The account publishes an order of its own, which its card shows under the name chosen.
        EXPECT_TRUE(client.call(QStringLiteral("api/trade/positions/create/V3"),
                                {{"productId", first->market().product(QStringLiteral("XAUUSD"))->id}, {"type", "1"}, {"number", "0.02"},
                                 {"copyIsSelf", 1}, {"copyId", 0}, {"isCopy", 0}, {"reason", ""}},
                                PeerAccount::kDemoUuid, demoToken).value(u"success").toBool());
        // The feed is published at its first answer; the account copies one of its orders.
        const QJsonArray cards = client.data(QStringLiteral("api/trade/copyorder/list"), page, PeerAccount::kDemoUuid, demoToken)
                                     .toObject().value(u"list").toArray();
        ASSERT_GE(cards.size(), 2);
        const QJsonObject followed = cards.at(1).toObject();
        EXPECT_TRUE(client.call(QStringLiteral("api/trade/positions/create/V3"),
                                {{"productId", followed.value(u"productId").toString()}, {"type", "2"}, {"number", "0.01"},
                                 {"isCopy", "1"}, {"copyId", followed.value(u"orderId").toString()}},
                                PeerAccount::kDemoUuid, demoToken).value(u"success").toBool());
        // An hour later the broker stops.
        *clockMs += 3'600'000;
        before = feedOf(client, demoToken);
        first->stop();
    }
    EXPECT_NE(before.find("\"nickName\":\"Kept Nick\""), std::string::npos) << before;
    EXPECT_NE(before.find("\"isCopy\":1"), std::string::npos) << before;

    const auto second = startBroker();
    HandCaller client(*second);
    EXPECT_EQ(feedOf(client, demoToken), before) << "the same masters, orders, open prices, profits and copies";
}

// The fault: the day's sign-in and gift were not kept, so after a restart the same day the sign-in
// was offered and paid again, and so was the gift; and the login pop-up told of the same dream number
// again. A restart the next day opens the sign-in and gift again and keeps the streak.
TEST_F(PeerKeptLedger, TheDaysSignInGiftAndPopUpAreNotRepeatedAfterARestart)
{
    const QString kPopUp = QStringLiteral("api/activity/pcTreasure/share/login/after/pop");
    auto popUp = [&kPopUp](HandCaller& client, const QString& uuid, const QString& token) {
        return client.data(kPopUp, {}, uuid, token).toObject().contains(QStringLiteral("planPrizeModel"));
    };
    struct User {
        QString uuid, token;
    };
    QList<User> users;
    auto creditOf = [](HandCaller& client, const User& u) {
        return client.data(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}, u.uuid, u.token).toObject().value(u"active").toString();
    };
    auto signIn = [](HandCaller& client, const User& u) {
        return client.call(QStringLiteral("api/user/sign/insert/v3"), {{"recordId", "rec-1"}, {"theme", "0"}}, u.uuid, u.token).value(u"success").toBool();
    };
    auto gifts = [](HandCaller& client, const User& u) {
        return client.data(QStringLiteral("api/welfare/select/every/day/gift"), {}, u.uuid, u.token).toObject().value(u"rewardList").toArray();
    };
    auto takeGift = [](HandCaller& client, const User& u, const QString& id) {
        return client.call(QStringLiteral("api/welfare/receive/every/day/reward"), {{"welfareKey", QStringLiteral("day-") + u.uuid}, {"id", id}},
                           u.uuid, u.token).value(u"success").toBool();
    };
    auto calendarOf = [](HandCaller& client, const User& u) {
        return client.data(QStringLiteral("api/user/sign/select/v3"), {{"theme", "0"}}, u.uuid, u.token).toObject();
    };
    QStringList creditsBefore;
    {
        const auto first = startBroker();
        HandCaller client(*first);
        const QJsonObject demo = client.logInDemo();
        const QJsonObject fresh = client.registerAccount(QStringLiteral("daily@example.test"), QStringLiteral("daily-pass-1"));
        users = {{PeerAccount::kDemoUuid, demo.value(u"tradeToken").toString()},
                 {fresh.value(u"uuid").toVariant().toString(), fresh.value(u"tradeToken").toString()}};
        for (const User& u : users) {
            SCOPED_TRACE(u.uuid.toStdString());
            ASSERT_FALSE(u.token.isEmpty());
            ASSERT_TRUE(signIn(client, u));
            const QJsonArray offered = gifts(client, u);
            ASSERT_FALSE(offered.isEmpty());
            ASSERT_TRUE(takeGift(client, u, offered.last().toObject().value(u"id").toString()));
            creditsBefore << creditOf(client, u);
        }
        first->rewards().loginDreamPlan = PeerRewards::monthlyDraw(*clockMs, QString());
        ASSERT_TRUE(popUp(client, users.first().uuid, users.first().token)) << "the demo's ticket, told once";
        first->stop();
    }
    {
        const auto second = startBroker();
        HandCaller client(*second);
        second->rewards().loginDreamPlan = PeerRewards::monthlyDraw(*clockMs, QString());
        EXPECT_FALSE(popUp(client, users.first().uuid, users.first().token)) << "told before the restart";
        for (qsizetype i = 0; i < users.size(); ++i) {
            const User& u = users.at(i);
            SCOPED_TRACE(u.uuid.toStdString());
            EXPECT_EQ(calendarOf(client, u).value(u"signStatus").toInt(), 3) << "signed in today";
            EXPECT_EQ(client.data(QStringLiteral("api/user/task/unReceive/credit"), {}, u.uuid, u.token).toObject().value(u"todaySign").toInt(), 1);
            EXPECT_FALSE(signIn(client, u)) << "no second sign-in the same day";
            EXPECT_TRUE(gifts(client, u).isEmpty()) << "the day's gift was taken";
            EXPECT_FALSE(takeGift(client, u, QStringLiteral("62")));
            EXPECT_EQ(creditOf(client, u), creditsBefore.at(i)) << "nothing paid twice";
        }
        second->stop();
    }
    // The next day both are open again, and the streak goes on.
    *clockMs += 86'400'000;
    const auto third = startBroker();
    HandCaller client(*third);
    for (const User& u : std::as_const(users)) {
        SCOPED_TRACE(u.uuid.toStdString());
        EXPECT_EQ(calendarOf(client, u).value(u"signStatus").toInt(), 2);
        EXPECT_FALSE(gifts(client, u).isEmpty());
        EXPECT_TRUE(signIn(client, u));
        EXPECT_EQ(third->rewards().signedDaysOf(u.uuid), 2);
    }
}

// The fault: the copy feed's first card was a made-up "own" order (1 lot, a price and a time of the
// feed's own) while the order the trader had published was on no card. Every account's published
// order is on the feed as placed, under its trader's name, for every caller, and stays after a restart.
TEST_F(PeerKeptLedger, APublishedOrderIsOnTheCopyFeedAsPlaced)
{
    const QJsonObject page{{"page", 1}, {"pageSize", 50}};
    QString freshUuid, freshToken, demoToken, orderId, openPrice;
    std::string before;
    auto feedOf = [&page](HandCaller& client, const QString& uuid, const QString& token) {
        return client.data(QStringLiteral("api/trade/copyorder/list"), page, uuid, token).toObject().value(u"list").toArray();
    };
    {
        const auto first = startBroker();
        HandCaller client(*first);
        demoToken = client.logInDemo().value(u"tradeToken").toString();
        const QJsonObject fresh = client.registerAccount(QStringLiteral("copy@example.test"), QStringLiteral("copy-pass-1"));
        freshUuid = fresh.value(u"uuid").toVariant().toString();
        freshToken = fresh.value(u"tradeToken").toString();
        ASSERT_EQ(first->ledger().deposit(freshUuid, 10'000, QStringLiteral("Bank card")), QString());
        const auto& eur = *first->market().product(QStringLiteral("EURUSD"));
        const QJsonObject placed = client.call(QStringLiteral("api/trade/positions/create/V3"),
                                               {{"productId", eur.id}, {"type", "2"}, {"number", "0.01"},
                                                {"copyIsSelf", 1}, {"copyId", 0}, {"isCopy", 0}, {"reason", ""}},
                                               freshUuid, freshToken);
        ASSERT_TRUE(placed.value(u"success").toBool()) << QJsonDocument(placed).toJson().toStdString();
        orderId = placed.value(u"data").toObject().value(u"orderId").toVariant().toString();
        openPrice = placed.value(u"data").toObject().value(u"createPrice").toVariant().toString();
        ASSERT_TRUE(client.call(QStringLiteral("api/trade/copyorder/update/reason"), {{"orderId", orderId}, {"reason", "EMA bounce"}}, freshUuid, freshToken)
                        .value(u"success").toBool());
        // An order not published is on no card.
        ASSERT_TRUE(client.call(QStringLiteral("api/trade/positions/create/V3"), {{"productId", eur.id}, {"type", "1"}, {"number", "0.02"}},
                                freshUuid, freshToken).value(u"success").toBool());
        *clockMs += 180'000;
        for (const auto& [uuid, token] : {std::pair{freshUuid, freshToken}, std::pair{QString(PeerAccount::kDemoUuid), demoToken}}) {
            SCOPED_TRACE(uuid.toStdString());
            const QJsonArray cards = feedOf(client, uuid, token);
            ASSERT_FALSE(cards.isEmpty());
            const QJsonObject card = cards.first().toObject();
            EXPECT_EQ(card.value(u"orderId").toString(), orderId) << "the newest published order comes first";
            EXPECT_EQ(card.value(u"uuid").toString(), freshUuid);
            EXPECT_EQ(card.value(u"nickName").toString(), QStringLiteral("Trader ") + freshUuid.right(4));
            EXPECT_EQ(card.value(u"code").toString(), QStringLiteral("EURUSD"));
            EXPECT_EQ(card.value(u"buyType").toInt(), 2);
            EXPECT_EQ(card.value(u"orderNumber").toVariant().toString(), QStringLiteral("0.01"));
            EXPECT_EQ(card.value(u"price").toString(), openPrice);
            EXPECT_EQ(card.value(u"createTime").toString().toLongLong(), *clockMs - 180'000) << "the time it was placed";
            EXPECT_EQ(card.value(u"reason").toString(), QStringLiteral("EMA bounce"));
            int own = 0;
            for (const QJsonValue& v : cards) {
                own += v.toObject().value(u"uuid").toString() == freshUuid ? 1 : 0;
                EXPECT_NE(v.toObject().value(u"uuid").toString(), PeerAccount::kDemoUuid) << "the demo published nothing";
            }
            EXPECT_EQ(own, 1) << "one card for the one published order";
        }
        before = jsonText(feedOf(client, freshUuid, freshToken));
        first->stop();
    }
    const auto second = startBroker();
    HandCaller client(*second);
    EXPECT_EQ(jsonText(feedOf(client, freshUuid, freshToken)), before) << "the same card after a restart";
}

// The fault: the alerts were not kept, so after a restart the demo account's built-in alerts were
// back (a deleted one too), the ones added were gone, and the alert tab's count moved with no alert
// added or removed.
TEST_F(PeerKeptLedger, TheNextBrokerListsTheSameAlerts)
{
    const QJsonObject all{{"page", 1}, {"pageSize", 100}, {"latestTime", 0}};
    QString demoToken, freshUuid, freshToken;
    std::string demoBefore, freshBefore;
    QStringList keptPids;
    {
        const auto first = startBroker();
        HandCaller client(*first);
        demoToken = client.logInDemo().value(u"tradeToken").toString();
        const QJsonObject fresh = client.registerAccount(QStringLiteral("alerts@example.test"), QStringLiteral("alerts-pass-1"));
        freshUuid = fresh.value(u"uuid").toString();
        freshToken = fresh.value(u"tradeToken").toString();
        ASSERT_FALSE(demoToken.isEmpty());
        ASSERT_FALSE(freshToken.isEmpty());
        auto listOf = [&](const QString& uuid, const QString& token) {
            return client.data(QStringLiteral("api/quotation/reminder/list"), all, uuid, token).toObject().value(u"list").toArray();
        };
        const QJsonArray builtIn = listOf(PeerAccount::kDemoUuid, demoToken);
        ASSERT_GE(builtIn.size(), 2) << "the demo account has alerts of its own";
        const QString deleted = builtIn.at(0).toObject().value(u"pid").toString();
        EXPECT_TRUE(client.call(QStringLiteral("api/quotation/reminder/delete"), {{"pid", deleted}}, PeerAccount::kDemoUuid, demoToken)
                        .value(u"success").toBool());
        const auto& gold = *first->market().product(QStringLiteral("XAUUSD"));
        const QString far = PeerMarket::priceText(gold, first->market().quote(gold).ask * 2);
        for (const auto& [uuid, token] : {std::pair{QString(PeerAccount::kDemoUuid), demoToken}, std::pair{freshUuid, freshToken}})
            EXPECT_TRUE(client.call(QStringLiteral("api/quotation/reminder/add"),
                                    {{"code", "XAUUSD"}, {"excode", "QORVEX"}, {"buyType", "2"}, {"cycleType", "2"}, {"floatPoint", "5"},
                                     {"customizedProfit", far}},
                                    uuid, token).value(u"success").toBool());
        demoBefore = jsonText(listOf(PeerAccount::kDemoUuid, demoToken));
        freshBefore = jsonText(listOf(freshUuid, freshToken));
        for (const QJsonArray& list : {listOf(PeerAccount::kDemoUuid, demoToken), listOf(freshUuid, freshToken)})
            for (const QJsonValue& r : list) keptPids << r.toObject().value(u"pid").toString();
        first->stop();
    }

    const auto second = startBroker();
    HandCaller client(*second);
    auto listText = [&](const QString& uuid, const QString& token) {
        return jsonText(client.data(QStringLiteral("api/quotation/reminder/list"), all, uuid, token).toObject().value(u"list"));
    };
    EXPECT_EQ(listText(PeerAccount::kDemoUuid, demoToken), demoBefore) << "the demo account";
    EXPECT_EQ(listText(freshUuid, freshToken), freshBefore) << "the registered account";
    // The next alert takes an id of its own.
    const QString next = client.data(QStringLiteral("api/quotation/reminder/add"),
                                     {{"code", "EURUSD"}, {"excode", "QORVEX"}, {"buyType", "2"}, {"cycleType", "1"}, {"floatPoint", "5"},
                                      {"customizedProfit", "2.00000"}},
                                     freshUuid, freshToken).toObject().value(u"pid").toString();
    ASSERT_FALSE(next.isEmpty());
    EXPECT_FALSE(keptPids.contains(next)) << next.toStdString();
}

// A state file whose ledger part cannot be read leaves those accounts fresh and keeps the rest.
TEST_F(PeerKeptLedger, KeptRecordsThatAreNotTheBrokersAreSkipped)
{
    const QString demoToken = QStringLiteral("tt-kept-demo");
    const QJsonObject position{{"orderId", "90001"}, {"code", "EURUSD"}, {"sell", false}, {"hundredths", 10}, {"openPoints", 108500},
                               {"openMs", 1.79e12}, {"lever", 100}, {"stopLoss", 0}, {"stopProfit", 0}, {"feeCents", 5},
                               {"slType", 1}, {"lotTypeId", "101"}, {"lotTimes", 1}, {"lotPriceCents", 10000}};
    QJsonObject unlisted = position, fractional = position;
    unlisted.insert("code", "NOPE");
    unlisted.insert("orderId", "90002");
    fractional.insert("hundredths", 10.5);
    fractional.insert("orderId", "90003");
    const QJsonObject state{
        {"version", 1},
        {"sessions", QJsonArray{QJsonObject{{"uuid", PeerAccount::kDemoUuid}, {"token", demoToken}}}},
        {"accounts", QJsonArray{QJsonObject{{"uuid", PeerAccount::kDemoUuid}, {"balanceCents", 123456}, {"quickMarginCents", 0},
                                            {"newUserPackagesFromMs", 0}, {"positions", QJsonArray{position, unlisted, fractional}}},
                                QJsonObject{{"uuid", "40009"}, {"balanceCents", "lots"}}}},
        // An alert with its id and product, one without an id, one that is no record; a feed
        // published at no moment.
        {"parts", QJsonObject{{"alerts", QJsonObject{{"nextPid", "many"},
                                                     {"users", QJsonArray{QJsonObject{
                                                                   {"uuid", PeerAccount::kDemoUuid},
                                                                   {"records", QJsonArray{QJsonObject{{"pid", "777"}, {"productCode", "EURUSD"}},
                                                                                          QJsonObject{{"productCode", "EURUSD"}}, "alert"}}}}}}},
                              {"copyFeed", QJsonObject{{"publishedMs", "soon"}}}}},
    };
    QFile f(options.stateFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(state).toJson());
    f.close();
    const auto peer = startBroker();
    const PeerTrading::Account* demo = peer->trading().accountOf(PeerAccount::kDemoUuid);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->balanceCents, 123456);
    ASSERT_EQ(demo->positions.size(), 1);
    EXPECT_EQ(demo->positions.first().orderId, "90001");
    EXPECT_EQ(peer->trading().accountOf(QStringLiteral("40009")), nullptr);
    HandCaller client(*peer);
    const QJsonObject holds = client.data(QStringLiteral("api/trade/positions/hold/list/v2"), {}, PeerAccount::kDemoUuid, demoToken).toObject();
    EXPECT_EQ(holds.value(u"holdList").toArray().size(), 1);
    const QJsonArray alerts = client.data(QStringLiteral("api/quotation/reminder/list"), {{"page", 1}, {"pageSize", 100}, {"latestTime", 0}},
                                          PeerAccount::kDemoUuid, demoToken).toObject().value(u"list").toArray();
    ASSERT_EQ(alerts.size(), 1) << jsonText(alerts);
    EXPECT_EQ(alerts.at(0).toObject().value(u"pid").toString(), "777");
    // The feed is published at its first answer, as a broker without a kept feed does.
    const QJsonArray cards = client.data(QStringLiteral("api/trade/copyorder/list"), {{"page", 1}, {"pageSize", 1}}, PeerAccount::kDemoUuid,
                                         demoToken).toObject().value(u"list").toArray();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.at(0).toObject().value(u"createTime").toString(), QString::number(*clockMs));
}

// The certificate a client sees on a TLS connection to the broker's API port, trusting `ca` alone.
QSslCertificate servedCertificate(const Peer& peer, const QSslCertificate& ca)
{
    QSslSocket socket;
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setCaCertificates({ca});
    socket.setSslConfiguration(conf);
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), peer.endpoints().apiPort);
    if (!TestSupport::waitUntil([&] { return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState; })) return QSslCertificate();
    return socket.isEncrypted() ? socket.peerCertificate() : QSslCertificate();
}

// The fault: every start made a new CA, so a client left running stayed on "Connecting…" with the
// next broker's certificate untrusted.
TEST_F(PeerKeptLedger, TheNextBrokerServesTheSameCertificate)
{
    QSslCertificate ca, served;
    {
        const auto first = startBroker();
        ca = first->caCertificate();
        served = servedCertificate(*first, ca);
        ASSERT_FALSE(served.isNull());
    }
    const QString kept = Peer::keptCertificatesFile(options.stateFile);
    EXPECT_EQ(modeOf(kept), 0600u) << "it holds the keys";
    const auto second = startBroker();
    EXPECT_EQ(second->caCertificate(), ca);
    EXPECT_EQ(servedCertificate(*second, ca), served) << "a client trusting the first broker's CA connects to the next";
}

// Kept certificates that cannot be used (cut short, or not a pair) are made anew and kept again.
TEST_F(PeerKeptLedger, KeptCertificatesThatCannotBeUsedAreMadeAnew)
{
    const QString kept = Peer::keptCertificatesFile(options.stateFile);
    QByteArray pair;
    {
        const auto first = startBroker();
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        pair = f.readAll();
    }
    const QByteArray caOnly = pair.left(pair.indexOf("-----END PRIVATE KEY-----") + 25);
    for (const auto& [name, content] : {std::pair{"cut short", pair.left(pair.size() / 2)}, std::pair{"the CA alone", caOnly},
                                        std::pair{"not a certificate", QByteArray("hello")}}) {
        SCOPED_TRACE(name);
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        QSslCertificate ca;
        {
            const auto peer = startBroker();
            ca = peer->caCertificate();
            EXPECT_FALSE(servedCertificate(*peer, ca).isNull());
        }
        EXPECT_EQ(modeOf(kept), 0600u);
        const auto again = startBroker();
        EXPECT_EQ(again->caCertificate(), ca) << "the new ones are kept";
    }
}

// What the deployment file of a running broker says.
QJsonObject deployOf(const Peer& peer)
{
    QFile f(peer.deployFile());
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// The listeners' addresses as the start-up lines name them, and the deployment file, as texts.
std::string addressesOf(const Peer& peer)
{
    QString text;
    for (const auto& [name, address] : peer.listenerAddresses()) text += name + u' ' + address + u'\n';
    return text.toStdString();
}
std::string deployTextOf(const Peer& peer) { return QJsonDocument(deployOf(peer)).toJson().toStdString(); }

// The warnings the broker logs while it starts (the program writes them on stderr).
QStringList g_warnings;
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg) g_warnings << message;
}

// The fault: without --port-base every start took new ports, so a client left running, pointed at
// the old ones by its deployment file, stayed on "Connecting…" although the certificate was kept.
TEST_F(PeerKeptLedger, TheNextBrokerListensOnTheSamePorts)
{
    options.deployOut = dir + QStringLiteral("/deploy.json");
    std::string addresses, deploy;
    QSslCertificate served;
    std::unique_ptr<HandCaller> leftRunning;
    {
        const auto first = startBroker();
        addresses = addressesOf(*first);
        deploy = deployTextOf(*first);
        served = servedCertificate(*first, first->caCertificate());
        leftRunning = std::make_unique<HandCaller>(*first);
        ASSERT_FALSE(leftRunning->logInDemo().value(u"tradeToken").toString().isEmpty());
    }
    EXPECT_EQ(modeOf(Peer::keptPortsFile(options.stateFile)), 0600u);
    const auto second = startBroker();
    EXPECT_EQ(addressesOf(*second), addresses);
    EXPECT_EQ(deployTextOf(*second), deploy) << "the deployment file names the same addresses";
    EXPECT_EQ(servedCertificate(*second, second->caCertificate()).toPem().toStdString(), served.toPem().toStdString());
    EXPECT_FALSE(leftRunning->logInDemo().value(u"tradeToken").toString().isEmpty())
        << "a client of the first broker, with its addresses and its CA, reaches the next";
}

// A kept port another program holds now: that listener takes a new port, says so, and the new port
// is the one kept for the next start; the others keep theirs.
TEST_F(PeerKeptLedger, AKeptPortThatIsTakenIsReplaced)
{
    PeerEndpoints kept;
    {
        const auto first = startBroker();
        kept = first->endpoints();
    }
    QTcpServer apiTaker, pushTaker;
    ASSERT_TRUE(apiTaker.listen(QHostAddress::LocalHost, kept.apiPort));
    ASSERT_TRUE(pushTaker.listen(QHostAddress::LocalHost, kept.pushPort));
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    auto second = startBroker();
    qInstallMessageHandler(previous);
    const PeerEndpoints now = second->endpoints();
    EXPECT_NE(now.apiPort, 0);
    EXPECT_NE(now.apiPort, kept.apiPort);
    EXPECT_NE(now.pushPort, 0);
    EXPECT_NE(now.pushPort, kept.pushPort);
    for (const auto& [name, port, keptPort] : {std::tuple{"static", now.staticPort, kept.staticPort},
                                                std::tuple{"ip-lookup", now.ipLookupPort, kept.ipLookupPort},
                                                std::tuple{"analytics", now.analyticsPort, kept.analyticsPort},
                                                std::tuple{"object-store", now.objectStorePort, kept.objectStorePort},
                                                std::tuple{"quote-tcp", now.quoteTcpPort, kept.quoteTcpPort},
                                                std::tuple{"quote-ws", now.quoteWsPort, kept.quoteWsPort}})
        EXPECT_EQ(port, keptPort) << name;
    EXPECT_EQ(deployOf(*second).value(u"apiBaseUrl").toString(), now.apiBaseUrl());
    EXPECT_EQ(deployOf(*second).value(u"pushWsUrl").toString(), now.pushWsUrl());
    const QString said = g_warnings.join(u'\n');
    EXPECT_TRUE(said.contains(QStringLiteral("the api listener cannot listen on its kept port %1 again").arg(kept.apiPort))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("the push listener cannot listen on its kept port %1 again").arg(kept.pushPort))) << said.toStdString();
    EXPECT_FALSE(servedCertificate(*second, second->caCertificate()).isNull());
    second.reset();
    apiTaker.close();
    const auto third = startBroker();
    EXPECT_EQ(third->endpoints().apiPort, now.apiPort) << "the new port is kept";
    EXPECT_EQ(third->endpoints().pushPort, now.pushPort);
}

// Without a state file every start takes the ports the system chooses, and keeps nothing.
TEST_F(PeerKeptLedger, WithoutAStateFileNoPortIsKept)
{
    options.stateFile.clear();
    const auto peer = startBroker();
    EXPECT_NE(peer->endpoints().apiPort, 0);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
