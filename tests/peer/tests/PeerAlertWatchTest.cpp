// The broker's watch over price alerts: which price each side compares, the tolerance band, a
// target crossed between two watches, expiry, and each alert firing once.
#include "PeerAlerts.h"
#include "PeerMarket.h"

#include <gtest/gtest.h>

namespace {

const QString kPeerAlertWatchUser = QStringLiteral("u-alerts-1");

struct WatchCase {
    const char* name;
    int buyType;
    // The target as points from the side's price at the first watch; the tolerance in pips.
    qint64 offsetPoints;
    const char* tolerance;
    bool crossBeforeSecondWatch;   // the price path passes the target before the second watch
    bool expired;
    bool fires;
};

class PeerAlertWatch : public ::testing::TestWithParam<WatchCase> {
protected:
    // The watch runs at one fixed moment: the price path differs from moment to moment, and from
    // some moments of the wall clock the price does not reach a target 8 pips away within the
    // alert's day.
    void SetUp() override { market.setClock([this] { return now; }); }
    const PeerMarket::Product& eurusd() const { return *market.product(QStringLiteral("EURUSD")); }
    PeerMarket market;
    PeerAlerts alerts;
    qint64 now = 1'800'000'000'000LL;
};

} // namespace

TEST_P(PeerAlertWatch, FiresAsThePriceOfItsSideReachesTheTarget)
{
    const WatchCase& c = GetParam();
    const auto q = market.quote(eurusd());
    const qint64 side = c.buyType == 1 ? q.bid : q.ask;
    const qint64 target = side + c.offsetPoints;
    const qint64 expiry = c.expired ? now : now + PeerAlerts::spanMs(1);
    alerts.insert(kPeerAlertWatchUser, {{"pid", "7001"}, {"productCode", "EURUSD"}, {"customizedProfit", PeerMarket::priceText(eurusd(), target)},
                          {"floatUpProfit", c.tolerance}, {"buyType", c.buyType}, {"cycleType", 1},
                          {"expirationTime", double(expiry)}});

    QList<PeerAlerts::Fired> fired = alerts.takeFired(market);
    if (c.crossBeforeSecondWatch) {
        ASSERT_TRUE(fired.isEmpty());
        const qint64 bidTarget = target - (c.buyType == 1 ? 0 : q.ask - q.bid);
        const auto at = c.offsetPoints > 0 ? market.firstBidOutside(eurusd(), now, now + 90LL * 86400000LL, 0, bidTarget + 20)
                                           : market.firstBidOutside(eurusd(), now, now + 90LL * 86400000LL, bidTarget - 20, 1LL << 40);
        ASSERT_TRUE(at.has_value());
        ASSERT_LT(*at, expiry) << "the price passes the target while the alert lives";
        now = *at;
        fired = alerts.takeFired(market);
    }
    ASSERT_EQ(fired.size(), c.fires ? 1 : 0);
    if (c.fires) {
        EXPECT_EQ(fired.first().uuid, kPeerAlertWatchUser);
        EXPECT_EQ(fired.first().record.value("pid").toString(), "7001");
        const auto now = market.quote(eurusd());
        EXPECT_EQ(fired.first().priceText, PeerMarket::priceText(eurusd(), c.buyType == 1 ? now.bid : now.ask));
    }
    const bool gone = c.fires || c.expired;
    EXPECT_EQ(alerts.list(kPeerAlertWatchUser).size(), gone ? 0 : 1);
    EXPECT_EQ(alerts.changedUsers().contains(kPeerAlertWatchUser), gone);
    EXPECT_TRUE(alerts.takeFired(market).isEmpty()) << "an alert fires once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeerAlertWatch,
    ::testing::Values(WatchCase{"SellAtThePrice", 1, 0, "5", false, false, true},
                      WatchCase{"SellWithinTolerance", 1, 40, "5", false, false, true},
                      WatchCase{"SellBeyondTolerance", 1, 60, "5", false, false, false},
                      WatchCase{"SellBelowWithinTolerance", 1, -50, "5", false, false, true},
                      WatchCase{"BuyAtItsPrice", 2, 0, "0", false, false, true},
                      // A sell alert at the buy price: the sell price stays a spread below it.
                      WatchCase{"SellAtTheBuyPrice", 1, 12, "0", false, false, false},
                      WatchCase{"SellCrossedUpward", 1, 80, "5", true, false, true},
                      WatchCase{"BuyCrossedDownward", 2, -80, "5", true, false, true},
                      WatchCase{"ExpiredNeverFires", 1, 0, "5", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeerAlertSpans, EachExpiryChoiceHasItsSpanFromTheAlertsCreation)
{
    PeerAlerts alerts;
    const qint64 now = 1'800'000'000'000LL;
    const auto day = alerts.add(kPeerAlertWatchUser, {{"code", "EURUSD"}, {"cycleType", 1}, {"customizedProfit", "1.07560"}}, QString(), now);
    const auto week = alerts.add(kPeerAlertWatchUser, {{"code", "EURUSD"}, {"cycleType", 2}, {"customizedProfit", "1.07560"}}, QString(), now);
    ASSERT_TRUE(day && week);
    EXPECT_EQ(day->value("expirationTime").toDouble(), double(now + 86400000LL));
    EXPECT_EQ(week->value("expirationTime").toDouble(), double(now + 7 * 86400000LL));
    const auto changed = alerts.update(kPeerAlertWatchUser, week->value("pid").toString(), {{"cycleType", 1}}, now + 1000);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->value("expirationTime").toDouble(), double(now + 86400000LL)) << "a changed choice counts from the creation";
    // A record the broker holds without its creation time counts from the change.
    alerts.insert(kPeerAlertWatchUser, {{"pid", "old"}, {"productCode", "EURUSD"}, {"cycleType", 1}, {"expirationTime", double(now)}});
    const auto old = alerts.update(kPeerAlertWatchUser, QStringLiteral("old"), {{"cycleType", 2}}, now + 1000);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->value("expirationTime").toDouble(), double(now + 1000 + 7 * 86400000LL));
}
