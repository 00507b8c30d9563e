// The account's books over loopback: the pending cash's parts agree with its histories, trading
// releases each goal it reaches once out of the cash still held, a position pays its commission as
// it opens and a cancelled order none, a trade gets its message, the first-trade task follows the
// trades, the credit figures of every endpoint agree, the account pages show the account's own
// figures, and the broker's texts come in the request's language.
#include "support/CaseNames.h"
#include "HandEnvelope.h"
#include "PeerAccount.h"
#include "PeerHttp.h"

#include "Peer.h"
#include "PeerMarket.h"
#include "PeerRewards.h"
#include "PeerTrading.h"
#include "PeerWallet.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QUrlQuery>

#include <cmath>
#include <memory>

namespace {

// Asks an in-process broker the requests a trading client would send and compares the answers with
// each other, so a figure served by one route is held against the same figure from another. The
// fixture starts the broker, takes the body key and IV from the client's defaults, and hides the
// enciphered request and reply behind one helper that the other API helpers call. Tests also reach
// straight into the broker's market, trading, wallet and rewards state to set a clock, a balance
// or a gift count before asking. Google Test builds a new fixture for each test, so an account
// starts fresh each time, while the steps inside a test build on one another and can't be
// reordered.
const QString kPeerLedgerUser = QStringLiteral("u-books-1");
// The contest test spells this value out again in its steps, because they hold plain character
// pointers. Change both together, or the steps meant for a logged-in user would be answered as a
// stranger's.
const QString kPeerLedgerToken = QStringLiteral("tok-books-1");

// The tests are subclasses of this fixture, so they use the protected helpers and the broker
// directly but not the private HTTP client. Requests therefore go through call, page or fetch,
// which keeps the key handling and the session parameters in one place.
class PeerBooks : public ::testing::Test {
protected:
    // The order matters: the certificate and addresses are asked of a broker that is already
    // running. A fatal assertion here makes Google Test skip the test's body, so no test runs
    // against a broker that failed to start.
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        const QJsonObject defaults = clientDefaults();
        // One key and IV serve both directions: call builds its request with them and deciphers
        // the reply with them. They come from the client's own defaults, so these tests speak with
        // the same pair the client is configured with.
        m_key = defaults.value(u"bodyKey").toString().toUtf8();
        m_iv = defaults.value(u"bodyIv").toString().toUtf8();
        // Held by pointer because the client needs the broker's certificate at construction, and
        // that is taken only after the start above.
        m_http = std::make_unique<PeerHttp>(QList<QSslCertificate>{peer.caCertificate()});
        peer.setAccountPushes(false);
    }

    // The reply's "data" of a request the user sends in a language; the whole reply envelope in `envelope`.
    QJsonValue call(const QString& path, const QJsonObject& extra = {}, const QString& language = QStringLiteral("en-US"),
                    QJsonObject* envelope = nullptr)
    {
        // The fields common to all API requests here. The uuid and tradeToken say who is asking,
        // which is why most tests name no user at all.
        QJsonObject p{{"device", 4}, {"sourceId", 10}, {"language", language}, {"market", "pc_website"}, {"v", "1.0.0"},
                      {"deviceId", "dev-books"}, {"timeZoneOffset", 3600}, {"uuid", kPeerLedgerUser}, {"tradeToken", kPeerLedgerToken}};
        // Inserting under an existing key replaces its value, so a caller can override a common
        // field as well as add one. The last test depends on this: it passes another uuid and
        // tradeToken and thereby asks as a second user.
        for (auto it = extra.begin(); it != extra.end(); ++it) p.insert(it.key(), it.value());
        const PeerHttp::Result r = m_http->post(peer.apiBaseUrl() + path, QJsonDocument(HandEnvelope::build(p, m_key, m_iv)).toJson());
        // A body that doesn't decipher to a JSON object ends up as an empty object rather than an
        // error, because parsing yields a null document and its object is empty. The check further
        // down turns that into a test failure naming the path.
        const QJsonObject reply = QJsonDocument::fromJson(HandEnvelope::decipher(r.json().value(u"data").toString().toLatin1(), m_key, m_iv)).object();
        if (envelope) *envelope = reply;
        // An EXPECT, since the fatal ASSERT forms return without a value and can't stand in a
        // function that returns one. After a bad reply the caller goes on with an undefined value,
        // which reads as an empty object, array or string.
        EXPECT_FALSE(reply.isEmpty()) << path.toStdString();
        return reply.value(u"data");
    }
    // Performs the request for real, so asking twice acts twice; several tests use this to show
    // that a second claim is refused. A reply without a success field counts as a refusal.
    bool succeeds(const QString& path, const QJsonObject& extra)
    {
        QJsonObject envelope;
        call(path, extra, QStringLiteral("en-US"), &envelope);
        return envelope.value(u"success").toBool();
    }
    // Buys EURUSD at the market and gives the new order's id. A refused order has no id in its
    // data, so the result is an empty string, and callers assert that it isn't before they use it.
    QString openEurusd(const char* lots)
    {
        return call(QStringLiteral("api/trade/positions/create/V3"),
                    {{"productId", eurusd()->id}, {"type", "2"}, {"number", lots}, {"lever", "100"}})
            .toObject().value(u"orderId").toString();
    }
    // Pages take the session in the address and not in an enciphered body. The uuid is fixed while
    // the token is the caller's, so a test can ask for this user's page with a token that isn't
    // theirs. The file is appended directly to the site's address, which must therefore end in a
    // slash.
    QString page(const QString& file, const QString& token)
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("language"), QStringLiteral("en-US"));
        q.addQueryItem(QStringLiteral("uuid"), kPeerLedgerUser);
        q.addQueryItem(QStringLiteral("tradeToken"), token);
        return QString::fromUtf8(m_http->get(peer.staticSiteUrl() + file + u'?' + q.toString(QUrl::FullyEncoded)).body);
    }
    const PeerMarket::Product* eurusd() { return peer.market().product(QStringLiteral("EURUSD")); }
    // The broker writes these amounts as strings. A missing field, or one sent as a JSON number,
    // has an empty string form and reads as 0, so where a test expects 0 the string comparison is
    // the stricter check.
    static double number(const QJsonValue& v) { return v.toString().toDouble(); }
    // Adds up one amount column of a history. An empty list gives 0 and a row without the key adds
    // 0, so the row counts are checked separately where they matter.
    static double sumOf(const QJsonArray& rows, const char* key)
    {
        double sum = 0;
        for (const QJsonValue& r : rows) sum += r.toObject().value(QLatin1String(key)).toString().toDouble();
        return sum;
    }
    // One list of the pending cash's history: type 0 is the income, 1 what was received, 2 what
    // expired. Only the first page is read, so the sums compared with the totals hold as long as
    // the entries fit on it.
    QJsonArray records(int type)
    {
        return call(QStringLiteral("api/welfare/regular/record"), {{"type", type}, {"page", 1}}).toArray();
    }
    // Finds the task by its English title, which works because call asks in en-US by default. A
    // tab without the task gives an empty object; the task test first expects status 1, which an
    // empty object can't have, so the row is known to be there.
    QJsonObject firstTradeTask(const QString& tab)
    {
        for (const QJsonValue& row : call(QStringLiteral("api/user/task/taskNewList"), {{"type", tab}}).toObject().value(u"infoList").toArray())
            if (row.toObject().value(u"taskName").toString() == u"Place your first trade") return row.toObject();
        return {};
    }

    // Declared before the HTTP client, so it is destroyed after it: the client is gone before the
    // broker shuts down. It also outlives the locals of a test's body, which matters for clocks
    // that read such a local.
    Peer peer;

    // The body of a page or answer of the web site or the static host.
    QByteArray fetch(const QString& url) { return m_http->get(url).body; }

private:
    // Both as bytes, the form in which HandEnvelope takes them for building and for deciphering.
    QByteArray m_key, m_iv;
    std::unique_ptr<PeerHttp> m_http;
};

// The fault: every answer put the new-user packages' ends a fixed span after its own time, so the
// countdowns jumped back up at every refresh.
TEST_F(PeerBooks, NewUserPackagesEndAtTheSameTimeOnEveryAnswerSoTheyCountDown)
{
    qint64 now = 1'790'000'000'000;
    // The broker reads this test's variable as its time, so time passes only where the test adds
    // to it. That makes exact comparison of end times possible.
    peer.market().setClock([&now] { return now; });
    // Reads each package's two end times as numbers. An absent or empty time converts to 0, which
    // is how a package without an added amount shows up.
    auto ends = [&] {
        QList<std::pair<qint64, qint64>> out;   // the package's end, its added amount's end (0: none)
        for (const QJsonValue& v : call(QStringLiteral("api/trade/main/new/package")).toArray()) {
            const QJsonObject o = v.toObject();
            out.append({o.value(u"pcNewPackageExpireDate").toString().toLongLong(), o.value(u"addAmountEndTime").toString().toLongLong()});
        }
        return out;
    };
    const auto first = ends();
    ASSERT_FALSE(first.isEmpty());
    // The second package is the limited one. With fewer than two packages the value is taken as 0,
    // so the assertion fails with its message instead of reading past the list's end.
    ASSERT_NE(first.size() > 1 ? first.at(1).second : 0, 0) << "the limited package has an added amount";
    // The spans add up: the second answer is asked 8 minutes after the first and the third 53
    // minutes after it. If the ends were counted from each answer's own time, the second would
    // already differ by 480,000 ms.
    for (const qint64 later : {8 * 60'000LL, 45 * 60'000LL}) {
        now += later;
        EXPECT_EQ(ends(), first) << "after " << later / 60'000 << " more minutes";
    }
    // By now 8 + 45 = 53 minutes have gone by, so the first package has 604,800,000 - 3,180,000 =
    // 601,620,000 ms left. This pins the span itself to seven days from the first answer, where
    // the loop only shows that the end doesn't move.
    EXPECT_EQ(first.first().first - now, 7 * 86'400'000LL - 53 * 60'000LL);
}

// The fault: the second of a new account's two gifts had no remark (its tile read "-") and an offer
// that had already ended (its band stood at 00:00:00), and the first said "Yours for 7 days" over a
// one-hour countdown.
TEST_F(PeerBooks, ANewAccountsGiftsSayHowLongTheyLastAsTheirCountdownsDo)
{
    qint64 now = 1'790'000'000'000;
    peer.market().setClock([&now] { return now; });
    // The user must exist before the loop, which writes through the pointer accountOf returns
    // without testing it.
    peer.trading().addUser(kPeerLedgerUser, kPeerLedgerToken);
    for (const int count : {2, 3, 4}) {
        SCOPED_TRACE(count);
        // Set on the broker's account directly, so the list can be asked with two, three and four
        // gifts without signing up three accounts.
        peer.trading().accountOf(kPeerLedgerUser)->regGiftCount = count;
        const QJsonArray gifts = call(QStringLiteral("api/user/voucher/list/v3")).toArray();
        ASSERT_EQ(gifts.size(), count);
        for (const QJsonValue& v : gifts) {
            const QJsonObject g = v.toObject();
            const QString remark = g.value(u"remark").toString(), end = g.value(u"giftCountdownTime").toString();
            EXPECT_FALSE(remark.isEmpty()) << g.value(u"title").toString().toStdString() << " has no remark";
            // The time stands still, so a gift that says seven days must end exactly 604,800,000
            // ms from now. A gift with another remark must send no end at all, because a countdown
            // would contradict its text.
            if (remark == u"Yours for 7 days") EXPECT_EQ(end.toLongLong() - now, 7 * 86'400'000LL);
            else EXPECT_TRUE(end.isEmpty()) << remark.toStdString() << " ends at " << end.toStdString();
        }
    }
    // In German each remark is a whole phrase, not a possessive left hanging ("7 Tage lang Ihrer").
    QStringList german;
    // The account still has the four gifts of the loop's last round, which is why four remarks are
    // expected: three that last seven days and one without an end.
    for (const QJsonValue& v : call(QStringLiteral("api/user/voucher/list/v3"), {}, QStringLiteral("de-DE")).toArray())
        german << v.toObject().value(u"remark").toString();
    EXPECT_EQ(german.join(u'|').toStdString(), "7 Tage lang gültig|7 Tage lang gültig|7 Tage lang gültig|Unbefristet gültig");
    // The clock reads a local variable of this test, while the broker lives until the fixture is
    // destroyed, so the clock is taken off before the variable goes.
    peer.market().setClock(nullptr);
}

TEST_F(PeerBooks, PendingCashPartsAddUpToTheTotalAndToTheirHistories)
{
    QJsonObject s = call(QStringLiteral("api/welfare/select/regular/index")).toObject();
    // The field claimedAmount holds the cash that can be claimed now, not cash already claimed;
    // that is in receivedAmount. The claim below moves the first into the second.
    const double claimable = number(s.value(u"claimedAmount")), received = number(s.value(u"receivedAmount"));
    const double expired = number(s.value(u"expiredAmount"));
    const double held = number(s.value(u"pendingActiveAmount"));
    EXPECT_GE(claimable, 1.0) << "a new account has cash to claim";
    EXPECT_GT(held, 0) << "and cash still to release";
    // Income is everything released, claimed or not; received and expired list their parts.
    EXPECT_DOUBLE_EQ(sumOf(records(0), "amount"), claimable + received);
    EXPECT_DOUBLE_EQ(sumOf(records(1), "amount"), received);
    EXPECT_DOUBLE_EQ(sumOf(records(2), "amount"), expired);
    // Without this the sum above could agree as 0 with 0 and show nothing about the expired
    // history.
    EXPECT_FALSE(records(2).isEmpty());

    // A claim moves the claimable cash into the received part, the received history and the balance.
    auto balance = [&] { return number(call(QStringLiteral("api/trade/positions/hold/list/v2")).toObject().value(u"balance")); };
    const double balanceBefore = balance();
    // The claim names no amount: it takes all the claimable cash at once, as the checks after it
    // show.
    ASSERT_TRUE(succeeds(QStringLiteral("api/welfare/regular/receive/amount"), {}));
    EXPECT_DOUBLE_EQ(balance(), balanceBefore + claimable);
    s = call(QStringLiteral("api/welfare/select/regular/index")).toObject();
    EXPECT_DOUBLE_EQ(number(s.value(u"claimedAmount")), 0);
    EXPECT_DOUBLE_EQ(number(s.value(u"receivedAmount")), received + claimable);
    // Claiming and releasing are separate steps. Trading turns held cash into claimable cash, and
    // a claim only pays out what is claimable, so the held part must come through unchanged.
    EXPECT_DOUBLE_EQ(number(s.value(u"pendingActiveAmount")), held) << "a claim releases nothing";
    EXPECT_DOUBLE_EQ(sumOf(records(1), "amount"), received + claimable);
    EXPECT_FALSE(succeeds(QStringLiteral("api/welfare/regular/receive/amount"), {})) << "nothing left to claim";
}

// A trade opened and closed, then the summary read twice. The fault: a release was added to the
// total of the cash not yet released instead of being taken from it, so trading made the total grow
// ($35 to $70 after both goals) while the goals' cash was paid out besides.
struct TradeCase {
    // Becomes the last part of the test's name, so each case needs its own name made of letters
    // and digits.
    const char* name;
    const char* code;   // "" no trade
    const char* lots;
    // Counts the goals from the front of the list: 1 means the first goal only, 2 both. The test
    // uses it as an index limit, so it may not exceed the two goals.
    int steps;          // goals the trade reaches
};
// WithParamInterface adds only the parameter. TestWithParam would bring a second Test base beside
// the one PeerBooks already has, and the two would clash.
class PendingCashTrade : public PeerBooks, public ::testing::WithParamInterface<TradeCase> {};

TEST_P(PendingCashTrade, ReleasesEachGoalReachedOnceOutOfTheCashStillHeld)
{
    const TradeCase& c = GetParam();
    auto summary = [&] { return call(QStringLiteral("api/welfare/select/regular/index")).toObject(); };
    // The four places cash can be: held, claimable, received, expired. Their sum is the invariant
    // of this test, since trading may move cash between them but never create any.
    auto whole = [](const QJsonObject& s) {
        return number(s.value(u"pendingActiveAmount")) + number(s.value(u"claimedAmount")) + number(s.value(u"receivedAmount"))
               + number(s.value(u"expiredAmount"));
    };
    const QJsonObject before = summary();
    const QJsonArray goalsBefore = before.value(u"itemList").toArray();
    ASSERT_EQ(goalsBefore.size(), 2);
    EXPECT_EQ(goalsBefore.at(0).toObject().value(u"title").toString(), QStringLiteral("Trade $1000"));
    double held = 0;
    // On a fresh account no goal has any volume yet, and the promised amounts of the goals must
    // make up the whole held total. That total is the base from which the expected release is
    // subtracted later.
    for (const QJsonValue& g : goalsBefore) {
        EXPECT_EQ(g.toObject().value(u"tradeAmount").toString(), QStringLiteral("0"));
        held += number(g.toObject().value(u"askSendAmount"));
    }
    EXPECT_DOUBLE_EQ(number(before.value(u"pendingActiveAmount")), held) << "the total is the cash the goals will release";
    // A new account already has income entries, so later checks count the entries added and not
    // the entries in all.
    const qsizetype incomeRows = records(0).size();

    // An empty code ends at its first character, which is the terminating zero, so the case
    // without a trade skips this block and must find the summary unchanged.
    if (*c.code) {
        const QString id = call(QStringLiteral("api/trade/positions/create/V3"),
                                {{"productId", peer.market().product(QLatin1String(c.code))->id}, {"type", "2"}, {"number", c.lots}, {"lever", "100"}})
                               .toObject().value(u"orderId").toString();
        ASSERT_FALSE(id.isEmpty());
        // The close sends 0 for both price and request time, so it carries no quote of its own.
        // The assertion stops the test here if the trade didn't run to its end.
        ASSERT_TRUE(succeeds(QStringLiteral("api/trade/positions/close/V2"), {{"orderId", id}, {"price", "0"}, {"requestTime", "0"}, {"methodVersion", 2}}));
    }
    // The expected release comes from the goals as they stood before the trade. With $10 on the
    // first goal and $35 held in all, one goal leaves $25 held and adds $10 to the claimable cash;
    // both goals leave nothing held and add $35.
    double released = 0;
    for (int i = 0; i < c.steps; ++i) released += number(goalsBefore.at(i).toObject().value(u"askSendAmount"));
    // The summary is asked twice because reading it must not release a goal again. The second
    // round expects the very figures of the first, including the number of income entries.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first summary after the trade" : "the same summary asked again");
        const QJsonObject after = summary();
        EXPECT_DOUBLE_EQ(number(after.value(u"pendingActiveAmount")), held - released);
        EXPECT_DOUBLE_EQ(number(after.value(u"claimedAmount")), number(before.value(u"claimedAmount")) + released);
        EXPECT_EQ(after.value(u"receivedAmount"), before.value(u"receivedAmount"));
        EXPECT_EQ(after.value(u"expiredAmount"), before.value(u"expiredAmount"));
        // Follows from the checks above only while all four parts are right, and so catches cash
        // counted in two parts at once.
        EXPECT_DOUBLE_EQ(whole(after), whole(before)) << "trading moves cash between the parts and adds none";
        const QJsonArray goals = after.value(u"itemList").toArray();
        ASSERT_EQ(goals.size(), 2);
        // For each goal the amount sent and the amount still to get are opposites: a reached goal
        // has sent its whole amount and has 0 to get, an open goal the reverse. There is no
        // partial release for a goal half traded.
        for (int i = 0; i < 2; ++i) {
            const QJsonObject g = goals.at(i).toObject();
            const bool done = i < c.steps;
            EXPECT_EQ(g.value(u"completedCount").toString(), done ? QStringLiteral("1") : QStringLiteral("0")) << "goal " << i;
            EXPECT_EQ(g.value(u"sendAmount").toString(), done ? g.value(u"askSendAmount").toString() : QStringLiteral("0")) << "goal " << i;
            EXPECT_EQ(g.value(u"nowGetAmount").toString(), done ? QStringLiteral("0") : g.value(u"askSendAmount").toString()) << "goal " << i;
            // The volume shown stops at the goal's target. About 5,425 dollars traded against the
            // $1000 goal shows 1000, not 5425, while a goal that isn't reached must stay below its
            // target.
            if (done) EXPECT_EQ(g.value(u"tradeAmount").toString(), g.value(u"taskTradeAmount").toString()) << "goal " << i;
            else EXPECT_LT(number(g.value(u"tradeAmount")), number(g.value(u"taskTradeAmount"))) << "goal " << i;
        }
        // Catches a release that is booked as one entry for two goals, or booked again by the
        // second reading, even when the sums would still agree.
        EXPECT_EQ(records(0).size(), incomeRows + c.steps) << "one income entry per goal reached";
        EXPECT_DOUBLE_EQ(sumOf(records(0), "amount"), number(after.value(u"claimedAmount")) + number(after.value(u"receivedAmount")));
    }
    // The TSLA case reaches no goal, so the checks above would also pass if its trade had been
    // ignored. This one asks that the first goal's volume has risen above 0.
    if (c.steps == 0 && *c.code) {
        EXPECT_GT(number(summary().value(u"itemList").toArray().at(0).toObject().value(u"tradeAmount")), 0) << "a small trade counts";
    }
}

// 0.01 lots of EURUSD is about 1,085 dollars' worth, 0.05 lots about 5,425; 0.01 lots of TSLA a few dollars.
INSTANTIATE_TEST_SUITE_P(Trades, PendingCashTrade, ::testing::Values(
    TradeCase{"None", "", "", 0},
    TradeCase{"OneSmall", "TSLA", "0.01", 0},
    TradeCase{"EnoughForOneStep", "EURUSD", "0.01", 1},
    TradeCase{"EnoughForTwoSteps", "EURUSD", "0.05", 2}),
    [](const ::testing::TestParamInfo<TradeCase>& i) { return std::string(i.param.name); });

TEST_F(PeerBooks, ACancelledLimitOrderCarriesNoCommission)
{
    // Prices are whole points here. The limit is placed 500 points under the ask so that the buy
    // waits instead of filling; the request itself carries the price as text.
    const auto q = peer.market().quote(*eurusd());
    const QJsonObject placed = call(QStringLiteral("api/trade/entrust/create/v2"),
                                    {{"productId", eurusd()->id}, {"type", "2"}, {"number", "0.10"},
                                     {"price", PeerMarket::priceText(*eurusd(), q.ask - 500)}})
                                   .toObject();
    const QString id = placed.value(u"orderId").toString();
    ASSERT_FALSE(id.isEmpty());
    const QJsonObject waiting = call(QStringLiteral("api/trade/entrust/hold/list/v2")).toArray().first().toObject();
    EXPECT_GT(number(waiting.value(u"fee")), 0) << "a waiting order shows the commission it will pay";
    // The order is cancelled while still waiting, so its commission was only announced and never
    // due. The history must then say 0.00, although the waiting row showed a figure above 0.
    ASSERT_TRUE(succeeds(QStringLiteral("api/trade/entrust/delete"), {{"orderId", id}, {"reason", ""}}));
    const QJsonArray history = call(QStringLiteral("api/trade/entrust/history/list/v2"), {{"page", 1}, {"pageSize", 20}})
                                   .toObject().value(u"list").toArray();
    ASSERT_EQ(history.size(), 1);
    // The status is a text in the request's language, and this request went out in the default
    // en-US.
    EXPECT_EQ(history.first().toObject().value(u"statusStr").toString(), QStringLiteral("Cancelled"));
    EXPECT_EQ(history.first().toObject().value(u"fee").toString(), QStringLiteral("0.00"));
}

// How a position is opened, and the commission it pays (cents).
struct CommissionCase {
    const char* name;
    bool limit;        // a limit order the market then fills; else a market order
    bool voucher;      // paid with vouchers
    const char* lots;
    // The expected figures amount to 50 cents a lot: 0.10 lots pays 5 and 1.00 lots pays 50,
    // whether at the market or through a filled limit order, and vouchers bring it to 0.
    qint64 fee;
};

class PositionCommission : public PeerBooks, public ::testing::WithParamInterface<CommissionCase> {};

// The fault: the commission was taken from the balance only at the close while the equity left it
// out, so an open position's equity was not its balance and floating profit, and the close moved
// the balance by another figure than the closed position's profit.
TEST_P(PositionCommission, IsPaidAtTheOpenSoTheEquityIsTheBalanceAndTheFloatingProfit)
{
    const CommissionCase& c = GetParam();
    qint64 now = 1'790'000'000'000;
    // The market's prices follow this clock, so between two steps of it every request sees the
    // same price. Only that allows the profit of the open position to be compared to the cent with
    // the one booked at the close.
    peer.market().setClock([&now] { return now; });
    // Amounts are compared as whole cents to avoid rounding in doubles. Text that isn't an amount
    // becomes -1 and not 0, so a missing fee can't pass for the voucher case's fee of 0.
    auto cents = [](const QJsonValue& v) { return PeerTrading::centsOf(v.toString()).value_or(-1); };
    auto account = [&] { return call(QStringLiteral("api/trade/positions/hold/list/v2")).toObject(); };
    const qint64 start = cents(account().value(u"balance"));

    if (c.limit) {
        // One point under the ask is not yet a price the market offers, so the buy waits at first,
        // yet the smallest fall of the price fills it.
        const qint64 price = peer.market().quote(*eurusd()).ask - 1;
        ASSERT_TRUE(succeeds(QStringLiteral("api/trade/entrust/create/v2"),
                             {{"productId", eurusd()->id}, {"type", "2"}, {"number", c.lots},
                              {"price", PeerMarket::priceText(*eurusd(), price)}}));
        EXPECT_EQ(cents(account().value(u"balance")), start) << "a waiting order pays nothing yet";
        // Moves the clock a minute at a time, for a day at most, and asks for the account after
        // each step until a position appears. If none does, the loop just ends and the count of
        // one position below fails.
        for (int i = 0; i < 24 * 60 && account().value(u"holdList").toArray().isEmpty(); ++i) now += 60'000;
    } else {
        // The flag isJuan makes the vouchers pay for the order; the expected fee of that case is
        // 0.
        ASSERT_TRUE(succeeds(QStringLiteral("api/trade/positions/create/V3"),
                             {{"productId", eurusd()->id}, {"type", "2"}, {"number", c.lots}, {"lever", "100"}, {"isJuan", c.voucher}}));
    }
    // From here to the end the clock stands still, so the gross profit read next is also the one
    // the close must book.
    now += 7 * 60'000;   // the price moves on
    const QJsonObject open = account();
    const QJsonArray holds = open.value(u"holdList").toArray();
    ASSERT_EQ(holds.size(), 1);
    const QJsonObject held = holds.first().toObject();
    // The profit from the price alone, before commission. The figures below are all derived from
    // it, with the commission taken off once.
    const qint64 gross = cents(held.value(u"realTimeProfitLoss"));
    EXPECT_EQ(cents(held.value(u"fee")), c.fee);
    EXPECT_EQ(cents(held.value(u"plFeeAmount")), gross - c.fee);
    // For one lot with a gross profit of 120 cents: the balance is the start less 50, the equity
    // the start plus 70, and the net profit 70. The commission reaches the equity through the
    // balance, so subtracting it from the profit as well would count it twice.
    EXPECT_EQ(cents(open.value(u"balance")), start - c.fee) << "the commission is paid as the position opens";
    EXPECT_EQ(cents(open.value(u"plAmount")), gross);
    EXPECT_EQ(cents(open.value(u"plFeeAmount")), gross - c.fee);
    EXPECT_EQ(cents(open.value(u"equity")), cents(open.value(u"balance")) + gross);
    // Whatever the equity is, the margin in use is the only thing between it and the free margin.
    EXPECT_EQ(cents(open.value(u"freeMargin")), cents(open.value(u"equity")) - cents(open.value(u"useMargin")));

    // The close books the gross profit; over the whole trade the balance moved by the net one.
    ASSERT_TRUE(succeeds(QStringLiteral("api/trade/positions/close/V2"),
                         {{"orderId", held.value(u"orderId")}, {"price", "0"}, {"requestTime", "0"}, {"methodVersion", 2}}));
    const QJsonArray history = call(QStringLiteral("api/trade/positions/history/list"), {{"page", 1}, {"pageSize", 20}})
                                   .toObject().value(u"orders").toArray();
    ASSERT_EQ(history.size(), 1);
    const QJsonObject done = history.first().toObject();
    // The history must repeat the open row's gross profit, fee and net profit, since the price
    // hasn't moved between the two readings.
    EXPECT_EQ(cents(done.value(u"profitLoss")), gross);
    EXPECT_EQ(cents(done.value(u"fee")), c.fee);
    EXPECT_EQ(cents(done.value(u"plFeeAmount")), gross - c.fee);
    const QJsonObject closed = account();
    // A voucher covers its position's loss: the balance takes the profit alone.
    EXPECT_EQ(cents(closed.value(u"balance")), start - c.fee + (c.voucher && gross < 0 ? 0 : gross));
    // With no position left there is no floating profit, so the two must be equal.
    EXPECT_EQ(cents(closed.value(u"equity")), cents(closed.value(u"balance")));
}

INSTANTIATE_TEST_SUITE_P(Orders, PositionCommission,
                         ::testing::Values(CommissionCase{"Market", false, false, "0.10", 5},
                                           CommissionCase{"OneLot", false, false, "1.00", 50},
                                           // An order its vouchers pay carries no commission.
                                           CommissionCase{"Voucher", false, true, "1.00", 0},
                                           CommissionCase{"FilledLimit", true, false, "1.00", 50}),
                         [](const ::testing::TestParamInfo<CommissionCase>& info) { return std::string(info.param.name); });

// How a position is closed: by the trader at the market, at its stop loss or at its take profit;
// and whether it copies a published order.
enum class CloseBy { Market, StopLoss, TakeProfit };
// A case combines product, direction, way of closing and copying. The direction is sent to the
// broker as it stands, and the test compares its first character to learn whether the position is
// a sell.
struct CloseCase {
    const char* name;
    const char* code;
    const char* type;   // "1" sell, "2" buy
    CloseBy by;
    bool copy;
};

// Google Test finds this through the argument's namespace and prints the case's name in its
// messages instead of the bytes of the struct, so it must stay in the same namespace as the type.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class PositionClose : public PeerBooks, public ::testing::WithParamInterface<CloseCase> {};

// The fault: the market was read once for the close price and again for the profit (and again for
// each figure of an open position), so while prices moved the history's profit was not the one of
// its own close price, nor an open row's profit the one the account's sums took.
TEST_P(PositionClose, MovesTheBalanceByTheHistorysProfitNetOfItsCommission)
{
    const CloseCase& c = GetParam();
    // The market moves on every reading of it.
    qint64 now = 1'790'000'000'000;
    // Each reading moves the time on by a second, so two readings within one request can see two
    // prices. Code that reads the market once for the price and again for the profit then gives
    // figures that don't fit together.
    peer.market().setClock([&now] { return now += 1000; });
    auto cents = [](const QJsonValue& v) { return PeerTrading::centsOf(v.toString()).value_or(-1); };
    auto account = [&] { return call(QStringLiteral("api/trade/positions/hold/list/v2")).toObject(); };
    const auto* product = peer.market().product(QString::fromLatin1(c.code));
    ASSERT_NE(product, nullptr);
    const qint64 start = cents(account().value(u"balance"));

    QJsonObject order{{"productId", product->id}, {"type", c.type}, {"number", "0.10"}};
    // Stops travel as a distance in pips from the opening price, not as prices. The least distance
    // allowed brings the close about soonest.
    const QString stop = QString::number(PeerTrading::kMinStopPips);
    if (c.by == CloseBy::StopLoss) order.insert("stopLoss", stop);
    if (c.by == CloseBy::TakeProfit) order.insert("stopProfit", stop);
    if (c.copy) {
        // The copied cases differ only in these two fields; the checks below are the same, so a
        // copy must be booked like any other position.
        order.insert("isCopy", 1);
        order.insert("copyId", 8001);
    }
    ASSERT_TRUE(succeeds(QStringLiteral("api/trade/positions/create/V3"), order));
    const QJsonObject open = account();
    const QJsonArray holds = open.value(u"holdList").toArray();
    // An open position's row and the account's sums take one profit (a stop this near may have
    // closed it already).
    ASSERT_TRUE(holds.size() == 1 || c.by != CloseBy::Market);
    // Empty when a near stop closed the position before the first reading. The order id is taken
    // from it only for a close at the market, and there the assertion above guarantees the row.
    const QJsonObject held = holds.isEmpty() ? QJsonObject() : holds.first().toObject();
    if (!holds.isEmpty()) {
        // Both figures come from one reply. With a clock that moves on every reading they agree
        // only if the broker valued the row and the sums from a single reading of the market.
        EXPECT_EQ(cents(open.value(u"plAmount")), cents(held.value(u"realTimeProfitLoss")));
        EXPECT_EQ(cents(open.value(u"equity")), cents(open.value(u"balance")) + cents(held.value(u"realTimeProfitLoss")));
    }

    if (c.by == CloseBy::Market) {
        ASSERT_TRUE(succeeds(QStringLiteral("api/trade/positions/close/V2"),
                             {{"orderId", held.value(u"orderId")}, {"price", "0"}, {"requestTime", "0"}, {"methodVersion", 2}}));
    } else {
        // Nothing closes the position by request here: time is moved on by a minute a step until
        // the stop is met, up to a day. The assertion below reports a stop that was never reached.
        for (int i = 0; i < 24 * 60 && !account().value(u"holdList").toArray().isEmpty(); ++i) now += 60'000;
    }
    const QJsonObject closed = account();
    ASSERT_TRUE(closed.value(u"holdList").toArray().isEmpty()) << "the position did not close";
    const QJsonArray history = call(QStringLiteral("api/trade/positions/history/list"), {{"page", 1}, {"pageSize", 20}})
                                   .toObject().value(u"orders").toArray();
    ASSERT_EQ(history.size(), 1);
    const QJsonObject done = history.first().toObject();
    // The history records the reason for the close: 1 for the trader's own, 2 for the stop loss, 3
    // for the take profit.
    EXPECT_EQ(done.value(u"closeType").toInt(), c.by == CloseBy::Market ? 1 : c.by == CloseBy::StopLoss ? 2 : 3);

    // The history's profit is the one of its own open and close prices.
    const auto lotType = peer.market().lotType(product->id);
    ASSERT_TRUE(lotType);
    // The prices are taken back from the history's texts, not from the market, which has moved on
    // since. The profit below thus rests on what the trader can see.
    const qint64 openAt = PeerMarket::pointsOf(*product, done.value(u"createPrice").toString()).value_or(0);
    const qint64 closeAt = PeerMarket::pointsOf(*product, done.value(u"closePrice").toString()).value_or(0);
    const qint64 profit = cents(done.value(u"profitLoss"));
    // Recomputes the profit from the two listed prices. The second argument says whether it was a
    // sell, which gains when the price falls; the size is 0.10 lots, given as 10 hundredths of a
    // lot, times the lot type's multiplier.
    EXPECT_EQ(profit, PeerMarket::profitCents(*product, *c.type == '1', openAt, closeAt, 10 * lotType->times))
        << "open " << openAt << " close " << closeAt;
    const qint64 fee = cents(done.value(u"fee"));
    // A fee above 0 is needed for the net figures to differ from the gross ones, and it also rules
    // out the -1 that an unreadable amount gives.
    EXPECT_GT(fee, 0);
    EXPECT_EQ(cents(done.value(u"plFeeAmount")), profit - fee);

    // The balance moved by exactly that, net of the commission, and every route serves it.
    const qint64 balance = cents(closed.value(u"balance"));
    // The start was read before the order, so this difference spans both bookings: the commission
    // at the open and the gross profit at the close.
    EXPECT_EQ(balance - start, profit - fee);
    EXPECT_EQ(cents(closed.value(u"equity")), balance);
    // Two more routes that report the balance. They are asked after the close, when no position is
    // left, so the clock's movement can't explain a difference.
    EXPECT_EQ(cents(call(QStringLiteral("api/user/account/info/V2")).toObject().value(u"balance")), balance);
    EXPECT_EQ(cents(call(QStringLiteral("api/user/account/exp")).toObject().value(u"balance")), balance);
    // The clock changes a local of this test, so it must not be left with a broker that outlives
    // it.
    peer.market().setClock(nullptr);
}

// The cases mix products whose prices have different scales and quote currencies, both directions,
// all three ways to close, and copied as well as own positions.
INSTANTIATE_TEST_SUITE_P(Closes, PositionClose,
                         ::testing::Values(CloseCase{"GoldSellAtTheMarket", "XAUUSD", "1", CloseBy::Market, false},
                                           CloseCase{"GoldSellAtItsStopLoss", "XAUUSD", "1", CloseBy::StopLoss, false},
                                           CloseCase{"GoldCopiedSellAtItsStopLoss", "XAUUSD", "1", CloseBy::StopLoss, true},
                                           CloseCase{"PoundBuyAtItsTakeProfit", "GBPUSD", "2", CloseBy::TakeProfit, false},
                                           CloseCase{"PoundCopiedSellAtTheMarket", "GBPUSD", "1", CloseBy::Market, true},
                                           CloseCase{"YenBuyAtItsStopLoss", "USDJPY", "2", CloseBy::StopLoss, false},
                                           CloseCase{"YenSellAtItsTakeProfit", "USDJPY", "1", CloseBy::TakeProfit, false},
                                           CloseCase{"YenCopiedBuyAtTheMarket", "USDJPY", "2", CloseBy::Market, true}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The fault: an order's stops were set from the price it opened at and checked against the price
// of a later reading, so while the market moved an order with its stops at the least distance was
// refused as "on the wrong side of the price".
TEST_F(PeerBooks, AnOrderWithItsStopsAtTheLeastDistanceOpensWhileTheMarketMoves)
{
    qint64 now = 1'790'000'000'000;
    peer.market().setClock([&now] { return now += 1000; });
    const QString least = QString::number(PeerTrading::kMinStopPips);
    // Three products, 48 hours and two directions make 288 orders. Many market moments are tried
    // because a single one might happen to move in the direction that hides a second reading.
    for (const char* code : {"XAUUSD", "GBPUSD", "USDJPY"}) {
        const auto* product = peer.market().product(QString::fromLatin1(code));
        ASSERT_NE(product, nullptr);
        for (int hour = 0; hour < 48; ++hour) {
            // Sets the hour from the fixed start instead of adding to the clock, because each
            // reading has already moved it by a second. Each product therefore goes through the
            // same hours.
            now = 1'790'000'000'000 + hour * 3'600'000LL;
            for (const char* type : {"1", "2"}) {
                QJsonObject envelope;
                // Both stops sit at the least distance, so a price read again for the check puts
                // one of them too near as soon as it differs from the opening price, whichever way
                // it moved.
                call(QStringLiteral("api/trade/positions/create/V3"),
                     {{"productId", product->id}, {"type", type}, {"number", "0.01"}, {"stopLoss", least}, {"stopProfit", least}},
                     QStringLiteral("en-US"), &envelope);
                // Not fatal, so one run lists each product, direction and hour that was refused
                // along with the broker's reason.
                EXPECT_TRUE(envelope.value(u"success").toBool())
                    << code << " type " << type << " hour " << hour << ": " << envelope.value(u"msg").toString().toStdString();
            }
        }
    }
    peer.market().setClock(nullptr);
}

// An order sent with the price and request time the broker quoted for it fills at that quote,
// with its stops measured from it, though the market has moved on by the time it arrives; a
// request time the broker did not just quote fills at the market.
TEST_F(PeerBooks, AMarketOrderFillsAtThePriceItWasQuoted)
{
    qint64 now = 1'790'000'000'000;
    // The time stands still unless the test moves it, so the market price computed for the
    // expectation is the one the order meets.
    peer.market().setClock([&now] { return now; });
    const auto* product = eurusd();
    // The number of points in a pip, needed to turn the stop distances sent in pips into the
    // points the position stores.
    const qint64 pip = product->pipPoints;
    // The order leaves at least `sentAfterMs` after the quote, once the market's price has moved.
    struct FillCase { const char* type; qint64 sentAfterMs; bool quoted; };
    // A buy and a sell are sent while the quote still counts, then a buy a full minute later, when
    // the same price and request time must no longer be honoured.
    for (const FillCase& f : {FillCase{"2", 500, true}, FillCase{"1", 500, true}, FillCase{"2", 60'000, false}}) {
        SCOPED_TRACE(std::string(f.type) + (f.quoted ? " within the quote's life" : " after the quote's life"));
        const QJsonObject quote = call(QStringLiteral("api/trade/ask/price"),
                                       {{"code", product->code}, {"buyType", f.type}, {"tradeType", 1}, {"productId", product->id}})
                                      .toObject();
        // A sell is quoted and filled at the bid, a buy at the ask. The reply has both sides, and
        // reading the wrong one would shift the expected price by the spread.
        const bool sell = QLatin1String(f.type) == QLatin1String("1");
        const QString price = quote.value(sell ? u"sell" : u"buy").toString();
        const qint64 quotedAt = now;
        auto marketNow = [&] { const auto q = peer.market().quote(*product); return sell ? q.bid : q.ask; };
        // Waits the least delay and then steps on by 100 ms until the price's text differs from
        // the quoted one, for 5 seconds at most. The quoted cases are thus sent between 0.5 and
        // 5.5 seconds after the quote.
        now += f.sentAfterMs;
        while (PeerMarket::priceText(*product, marketNow()) == price && now - quotedAt < f.sentAfterMs + 5'000) now += 100;
        const qint64 market = marketNow();
        // If the price were still the quoted one, a fill at the quote and a fill at the market
        // would look alike and the checks below would decide nothing.
        ASSERT_NE(PeerMarket::priceText(*product, market).toStdString(), price.toStdString()) << "the market has not moved";
        const QString id = call(QStringLiteral("api/trade/positions/create/V3"),
                                {{"productId", product->id}, {"type", f.type}, {"number", "0.1"}, {"price", price},
                                 {"requestTime", quote.value(u"requestTime").toString()}, {"stopLoss", "30"}, {"stopProfit", "50"}})
                               .toObject().value(u"orderId").toString();
        ASSERT_FALSE(id.isEmpty());
        // The stored position is read directly because its points and stops are wanted as whole
        // numbers. The newest is last, and the reference is used up before the next round adds
        // another.
        const PeerTrading::Position& opened = peer.trading().accountOf(kPeerLedgerUser)->positions.last();
        // The price the fill must have: the quoted one turned into points, or the market's present
        // one when the quote is too old.
        const qint64 at = f.quoted ? *PeerMarket::pointsOf(*product, price) : market;
        EXPECT_EQ(opened.openPoints, at);
        // A loss lies above a sell's price and below a buy's. With a pip of 10 points, a buy at
        // 108500 gets its stop loss at 108200 and its take profit at 109000; a sell at the same
        // price gets 108800 and 108000.
        EXPECT_EQ(opened.stopLoss, at + (sell ? 30 : -30) * pip);
        EXPECT_EQ(opened.stopProfit, at + (sell ? -50 : 50) * pip);
    }
    peer.market().setClock(nullptr);
}

TEST_F(PeerBooks, ATradeJustMadeGetsItsMessagesNewestFirst)
{
    auto messages = [&] {
        return call(QStringLiteral("api/mc/select/trade"), {{"page", 1}, {"pageSize", 20}}).toArray();
    };
    // The later counts of one and two are only meaningful from an empty list.
    EXPECT_TRUE(messages().isEmpty()) << "no trades, no trade messages";
    const QString id = openEurusd("0.01");
    ASSERT_FALSE(id.isEmpty());
    QJsonArray list = messages();
    ASSERT_EQ(list.size(), 1);
    QJsonObject opened = list.first().toObject();
    EXPECT_EQ(opened.value(u"orderId").toString(), id);
    EXPECT_EQ(opened.value(u"productCode").toString(), QStringLiteral("EURUSD"));
    EXPECT_TRUE(opened.value(u"content").toString().contains(id)) << opened.value(u"content").toString().toStdString();
    // The broker runs on its own time here, so the message may be a little older than the reading
    // it is compared with; a minute is allowed.
    EXPECT_NEAR(opened.value(u"createTime").toDouble(), double(peer.market().nowMs()), 60'000.0) << "dated now";

    // The close's whole data is kept, and not just its success, because the message must name the
    // close price this reply gives.
    const QJsonObject closed = call(QStringLiteral("api/trade/positions/close/V2"),
                                    {{"orderId", id}, {"price", "0"}, {"requestTime", "0"}, {"methodVersion", 2}})
                                   .toObject();
    list = messages();
    ASSERT_EQ(list.size(), 2);
    // The close stands first because the newest message leads the list; the opening message has
    // moved to second place.
    const QJsonObject close = list.first().toObject();
    EXPECT_EQ(close.value(u"orderId").toString(), id);
    EXPECT_FALSE(close.value(u"profitLoss").toString().isEmpty());
    EXPECT_TRUE(close.value(u"content").toString().contains(closed.value(u"closePrice").toString()));
    // Both trades were made by requests in English, yet the message reads in German when asked in
    // German, so its wording is chosen on reading.
    const QJsonArray german = call(QStringLiteral("api/mc/select/trade"), {{"page", 1}, {"pageSize", 20}}, QStringLiteral("de-DE")).toArray();
    EXPECT_TRUE(german.first().toObject().value(u"content").toString().startsWith(QStringLiteral("Ihre EURUSD-Position")));
}

// A quick order, on the demo or the real account, is listed with the trading tab's trades: placed,
// then ended with what it paid, newest first, in the request's language.
struct QuickMessageCase {
    const char* account;
    bool demo;
    // The wordings have numbered gaps: %1 is the order's id and %2 its price, and in the ended
    // texts %3 is the result with its sign.
    const char* placedEn;
    const char* placedDe;
    const char* endedEn;
    const char* endedDe;
};
class QuickTradeMessages : public PeerBooks, public ::testing::WithParamInterface<QuickMessageCase> {};

TEST_P(QuickTradeMessages, ArePlacedAndEndedInTheRequestsLanguage)
{
    const QuickMessageCase& k = GetParam();
    peer.trading().addUser(kPeerLedgerUser, kPeerLedgerToken);
    // The clock shares ownership of its time, so it stays valid for as long as the broker keeps it
    // and needn't be taken off at the end.
    auto clockMs = std::make_shared<qint64>(1'765'000'000'000);
    peer.market().setClock([clockMs] { return *clockMs; });
    auto messages = [&](const QString& language) {
        return call(QStringLiteral("api/mc/select/trade"), {{"page", 1}, {"pageSize", 20}}, language).toArray();
    };
    const QJsonObject order = call(QStringLiteral("api/option/order/create"),
                                   {{"contract", "EURUSD"}, {"type", "2"}, {"simulation", k.demo}, {"amount", "10"}}).toObject();
    const QString id = order.value(u"orderId").toString();
    ASSERT_FALSE(id.isEmpty());
    const QString price = order.value(u"createPrice").toString();
    // The same single message is asked for in both languages. The order was placed in English, so
    // the German text can only come from the language of the reading request.
    for (const auto& [language, wording] : {std::pair{"en-US", k.placedEn}, std::pair{"de-DE", k.placedDe}}) {
        SCOPED_TRACE(language);
        const QJsonArray list = messages(QLatin1String(language));
        ASSERT_EQ(list.size(), 1);
        const QJsonObject placed = list.first().toObject();
        EXPECT_EQ(placed.value(u"orderId").toString(), id);
        EXPECT_EQ(placed.value(u"productCode").toString(), QStringLiteral("EURUSD"));
        // Both gaps are filled in one call, which replaces them together, so nothing inside the id
        // or the price can be mistaken for a gap. The wording is UTF-8 because the German texts
        // contain umlauts.
        EXPECT_EQ(placed.value(u"content").toString().toStdString(), QString::fromUtf8(wording).arg(id, price).toStdString());
    }

    // The broker is asked when the order ends, and the clock is then set 5 seconds past that, so
    // the test doesn't depend on how long a quick order runs.
    const auto end = peer.trading().quickOrdersEndMs(kPeerLedgerUser);
    ASSERT_TRUE(end.has_value());
    *clockMs = *end + 5000;
    // The expected price and result are taken from the history of the same account, demo or real,
    // so the message is checked against the figure the user sees there.
    const QJsonArray ended = call(QStringLiteral("api/option/history/list"),
                                  {{"simulation", k.demo ? "1" : "0"}, {"page", 1}, {"pageSize", 20}}).toObject().value(u"orders").toArray();
    ASSERT_EQ(ended.size(), 1);
    const QJsonObject history = ended.first().toObject();
    const double profit = history.value(u"profitLoss").toString().toDouble();
    // The sign goes before the dollar and the amount is written without it: -10 becomes -$10.00
    // and 8.5 becomes +$8.50. A result of exactly 0 takes the plus.
    const QString result = (profit < 0 ? QStringLiteral("-$") : QStringLiteral("+$")) + QString::number(std::abs(profit), 'f', 2);
    for (const auto& [language, wording] : {std::pair{"en-US", k.endedEn}, std::pair{"de-DE", k.endedDe}}) {
        SCOPED_TRACE(language);
        const QJsonArray list = messages(QLatin1String(language));
        ASSERT_EQ(list.size(), 2);
        const QJsonObject close = list.first().toObject();
        EXPECT_EQ(close.value(u"orderId").toString(), id);
        EXPECT_EQ(close.value(u"content").toString().toStdString(),
                  QString::fromUtf8(wording).arg(id, history.value(u"closePrice").toString(), result).toStdString());
        // The opening message is kept behind the closing one and is recognised by its own id,
        // which is built from the order's.
        EXPECT_EQ(list.at(1).toObject().value(u"id").toString(), QStringLiteral("quick-open-") + id);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Accounts, QuickTradeMessages,
    ::testing::Values(QuickMessageCase{"real", false, "Your EURUSD quick trade %1 of $10.00 was placed at %2.",
                                       "Ihr EURUSD-Schnellhandel %1 über $10.00 wurde zu %2 platziert.",
                                       "Your EURUSD quick trade %1 ended at %2 with %3.", "Ihr EURUSD-Schnellhandel %1 endete zu %2 mit %3."},
                      QuickMessageCase{"demo", true, "Your EURUSD demo quick trade %1 of $10.00 was placed at %2.",
                                       "Ihr EURUSD-Demo-Schnellhandel %1 über $10.00 wurde zu %2 platziert.",
                                       "Your EURUSD demo quick trade %1 ended at %2 with %3.",
                                       "Ihr EURUSD-Demo-Schnellhandel %1 endete zu %2 mit %3."}),
    [](const auto& info) { return std::string(info.param.account); });

// The status codes don't rise with progress: 1 is in progress, 0 is done and waiting to be
// claimed, 2 is claimed. The task goes 1, 0, 2 through this test, and the page must show the
// matching word at each stage.
TEST_F(PeerBooks, TheFirstTradeTaskFollowsTheTrades)
{
    // The task stands in two tabs; both show the one state.
    for (const char* tab : {"0", "1"}) EXPECT_EQ(firstTradeTask(QLatin1String(tab)).value(u"taskStatus").toInt(), 1) << tab;
    const QString taskId = firstTradeTask(QStringLiteral("0")).value(u"id").toString();
    // A refused claim must also leave the task as it was; the claim after the trade succeeds with
    // the same id.
    EXPECT_FALSE(succeeds(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", taskId}})) << "not done yet";
    EXPECT_TRUE(page(QStringLiteral("activity/welfare/tasks.html"), kPeerLedgerToken).contains(QStringLiteral(">In progress<")));

    // Opening the position is enough. It is never closed here, and the task is done all the same.
    ASSERT_FALSE(openEurusd("0.01").isEmpty());
    for (const char* tab : {"0", "1"}) EXPECT_EQ(firstTradeTask(QLatin1String(tab)).value(u"taskStatus").toInt(), 0) << tab;
    EXPECT_TRUE(page(QStringLiteral("activity/welfare/tasks.html"), kPeerLedgerToken).contains(QStringLiteral(">Done<")));
    ASSERT_TRUE(succeeds(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", taskId}}));
    // The claim was made once, by id and without naming a tab, and both tabs must follow it.
    for (const char* tab : {"0", "1"}) EXPECT_EQ(firstTradeTask(QLatin1String(tab)).value(u"taskStatus").toInt(), 2) << tab;
    EXPECT_FALSE(succeeds(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", taskId}})) << "claimed once";
    EXPECT_TRUE(page(QStringLiteral("activity/welfare/tasks.html"), kPeerLedgerToken).contains(QStringLiteral(">Claimed<")));
}

// The fault: the daily tab carried its red point always and no other tab ever did, so a point stood
// on a tab with nothing to claim and was missing from tabs with a reward waiting.
TEST_F(PeerBooks, ATabCarriesItsRedPointExactlyWhileOneOfItsTasksWaitsToBeClaimed)
{
    // The tabs the broker marks, in the order it lists them. The next helper works out the same
    // list from the tasks themselves, and the test holds the two against each other.
    auto redTabs = [&] {
        QStringList out;
        for (const QJsonValue& tab : call(QStringLiteral("api/user/task/taskNewTab")).toArray())
            if (tab.toObject().value(u"isRed").toBool()) out.append(tab.toObject().value(u"tabValue").toString());
        return out;
    };
    auto tabsWithAClaim = [&] {
        QStringList out;
        for (const QJsonValue& tab : call(QStringLiteral("api/user/task/taskNewTab")).toArray()) {
            const QString value = tab.toObject().value(u"tabValue").toString();
            for (const QJsonValue& row : call(QStringLiteral("api/user/task/taskNewList"), {{"type", value}}).toObject().value(u"infoList").toArray())
                if (row.toObject().value(u"taskStatus").toInt() == 0) {
                    // One waiting task is enough for a tab, so the search stops there and no tab
                    // is listed twice. The tabs are visited in the broker's order, which lets the
                    // two lists be compared directly.
                    out.append(value);
                    break;
                }
        }
        return out;
    };
    EXPECT_EQ(redTabs(), QStringList()) << "a new account has nothing to claim";
    ASSERT_FALSE(openEurusd("0.01").isEmpty());
    const QStringList waiting = tabsWithAClaim();
    EXPECT_TRUE(waiting.contains(QStringLiteral("0"))) << "the first trade is done";
    EXPECT_EQ(redTabs(), waiting);
    // One claim clears every tab, because the first trade was the only task waiting and its copies
    // in different tabs share one state.
    ASSERT_TRUE(succeeds(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", firstTradeTask(QStringLiteral("0")).value(u"id").toString()}}));
    EXPECT_EQ(tabsWithAClaim(), QStringList());
    EXPECT_EQ(redTabs(), QStringList()) << "claimed: no tab has anything left to claim";
}

TEST_F(PeerBooks, EveryCreditFigureIsTheWalletsOwn)
{
    for (bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "with limited credits" : "the normal credit alone");
        // Switched on the broker's wallet between the rounds; the account is the same, so the
        // second round differs from the first by the limited credits alone.
        peer.wallet().user(kPeerLedgerUser).limitCredits = limited;
        const QJsonObject wallet = call(QStringLiteral("api/user/voucher/wallet/v2")).toObject();
        const double normal = number(wallet.value(u"normalCredit").toObject().value(u"normalAmount"));
        // What the account holds is the normal credit plus all limited ones. With none, as in the
        // first round, it equals the normal credit of 12.5.
        const double held = normal + sumOf(wallet.value(u"limitCredits").toArray(), "amount");
        EXPECT_DOUBLE_EQ(normal, 12.5);
        // The usable total at the wallet's top is what the account holds; the part still to be
        // activated is shown apart and not counted in it.
        EXPECT_DOUBLE_EQ(number(wallet.value(u"normalCredit").toObject().value(u"amount")), held);
        // There has to be credit awaiting activation, or the check above couldn't tell whether it
        // was wrongly counted in the total.
        EXPECT_GT(number(wallet.value(u"normalCredit").toObject().value(u"waitReceiveAmount")), 0.0);
        EXPECT_EQ(wallet.value(u"limitCredits").toArray().size(), limited ? 3 : 0);
        const QJsonObject amounts = call(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}).toObject();
        EXPECT_DOUBLE_EQ(number(amounts.value(u"active")), held);
        const QJsonObject account = call(QStringLiteral("api/trade/positions/hold/list/v2")).toObject();
        EXPECT_DOUBLE_EQ(number(account.value(u"voucherAmount")), held);
        // The quick orders' credit is the normal credit, as the quick tab's header shows it.
        const QJsonObject quick = call(QStringLiteral("api/option/voucher"), {{"contract", "EURUSD"}}).toObject();
        // Quick orders can't draw on the limited credits, so in the second round this figure stays
        // at 12.5 while the others rise.
        EXPECT_DOUBLE_EQ(number(quick.value(u"creditAmt")), normal);
        // The histories add up to the totals.
        const QJsonArray received = call(QStringLiteral("api/user/voucher/receive/history"),
                                         {{"page", 1}, {"type", 1}, {"exchangeId", 7}, {"pageSize", 20}}).toArray();
        EXPECT_DOUBLE_EQ(sumOf(received, "availableAmount"), held);
        const QJsonArray used = call(QStringLiteral("api/user/voucher/used/history"), {{"page", 1}, {"exchangeId", 7}, {"pageSize", 20}}).toArray();
        EXPECT_DOUBLE_EQ(sumOf(used, "usedAmount"), number(amounts.value(u"used")));
        // Each received voucher splits into an available and a used part: one of $20 with $7.50
        // used has $12.50 available. Summed over the list, the original amounts must make up what
        // is held and what is used.
        EXPECT_DOUBLE_EQ(sumOf(received, "amount"), held + number(amounts.value(u"used")));
    }
}

TEST_F(PeerBooks, TheWithdrawalPageShowsTheAccountsOwnFigureToItsOwner)
{
    peer.market().setClock([] { return qint64(1'765'000'000'000); });  // prices stand still
    ASSERT_FALSE(openEurusd("0.01").isEmpty());
    PeerTrading::Account* a = peer.trading().accountOf(kPeerLedgerUser);
    ASSERT_NE(a, nullptr);
    // Set to $10,000.71 after the position is opened, so the commission doesn't alter it. The size
    // and the odd cents show whether the page keeps all digits and both decimals.
    a->balanceCents = 1'000'071;
    const QJsonObject account = call(QStringLiteral("api/trade/positions/hold/list/v2")).toObject();
    const double free = number(account.value(u"freeMargin"));
    // The open position ties up margin, so the free margin must lie below the balance. If the two
    // were equal, a page that wrongly showed the balance would pass.
    ASSERT_LT(free, 10'000.71);
    // The opening tag's end and the following bracket are part of the search, so the figure must
    // fill the element entirely and not just begin or end like the expected one.
    const QString shown = page(QStringLiteral("vantropcstatic/withdraw.html"), kPeerLedgerToken);
    const QString expected = QString::number(free, 'f', 2);   // as the client writes money: no thousands separator
    EXPECT_TRUE(shown.contains(QStringLiteral("id=\"withdrawable\">$") + expected + u'<')) << shown.toStdString();
    // Another user's token, or none, shows no figure.
    for (const QString& token : {QStringLiteral("tok-other"), QString()})
        EXPECT_TRUE(page(QStringLiteral("vantropcstatic/withdraw.html"), token).contains(QStringLiteral("id=\"withdrawable\">$-<")));
}

TEST_F(PeerBooks, TheDailySignInCreditIsOneFigureEverywhere)
{
    peer.trading().addUser(kPeerLedgerUser, kPeerLedgerToken);  // the daily page shows a logged-in trader's own figures
    // Taken from the broker's settings as text, so the amount can change there without touching
    // this test. Each place is compared as text and must therefore show the same decimals.
    const QString credit = peer.rewards().dailyCredit;
    EXPECT_EQ(call(QStringLiteral("api/user/task/unReceive/credit")).toObject().value(u"signAmount").toString(), credit);
    const QJsonObject calendar = call(QStringLiteral("api/user/sign/select/v3"), {{"theme", "0"}}).toObject();
    EXPECT_TRUE(calendar.value(u"toDayText").toString().contains(QStringLiteral("$") + credit));
    // The calendar's other days must promise the same credit as today, so the sign-in can't name a
    // figure the next day contradicts.
    for (const QJsonValue& day : calendar.value(u"signRecordList").toArray())
        EXPECT_EQ(day.toObject().value(u"credit").toString(), credit);
    // This signs the user in for the day, so it comes after the calendar was read and before the
    // daily page is asked.
    const QJsonObject signedIn = call(QStringLiteral("api/user/sign/insert/v3"), {{"recordId", "rec-1"}, {"theme", "0"}}).toObject();
    const QString reward = signedIn.value(u"detailModelList").toArray().first().toObject().value(u"rewardText").toString();
    EXPECT_EQ(reward, QStringLiteral("<b>$%1</b> credit").arg(credit));
    EXPECT_TRUE(page(QStringLiteral("activity/welfare/daily.html"), kPeerLedgerToken).contains(QStringLiteral("id=\"credit-today\">$") + credit + u'<'));
}

// Each form of the sign-in: the newer one credits the daily credit, the older one the day's own
// figure; either way the credit lands in the account's credit, its wallet and its received vouchers.
struct SignInCreditCase {
    const char* form;
    // Selects the form of the sign-in: -1 stands for the newer one, while 0 makes the broker use
    // the older one.
    int olderStatus;
    // Kept as text because it is used twice: as a number added to the totals, and as the exact
    // text of the voucher's available amount, so it needs its two decimals.
    const char* credited;
};
class SignInCredit : public PeerBooks, public ::testing::WithParamInterface<SignInCreditCase> {};

TEST_P(SignInCredit, ReachesTheAccountsCredit)
{
    peer.trading().addUser(kPeerLedgerUser, kPeerLedgerToken);
    peer.rewards().olderStatus = GetParam().olderStatus;
    // A function and not a value, because the credit is read again after each sign-in. The account
    // and the voucher totals are separate routes that must rise together.
    auto held = [&] { return number(call(QStringLiteral("api/trade/positions/hold/list/v2")).toObject().value(u"voucherAmount")); };
    auto active = [&] { return number(call(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}).toObject().value(u"active")); };
    const double before = held();
    const double activeBefore = active();
    QJsonObject envelope;
    call(QStringLiteral("api/user/sign/insert/v3"), {{"recordId", "rec-1"}, {"theme", "0"}}, QStringLiteral("en-US"), &envelope);
    ASSERT_TRUE(envelope.value(u"success").toBool());
    const double credited = QString::fromLatin1(GetParam().credited).toDouble();
    EXPECT_DOUBLE_EQ(held(), before + credited);
    EXPECT_DOUBLE_EQ(active(), activeBefore + credited);
    const QJsonArray received = call(QStringLiteral("api/user/voucher/receive/history"),
                                     {{"page", 1}, {"type", 1}, {"exchangeId", 7}, {"pageSize", 20}}).toArray();
    ASSERT_FALSE(received.isEmpty());
    // The newest voucher leads the list, so the sign-in's credit must be the first row, with
    // nothing of it used yet.
    EXPECT_EQ(received.first().toObject().value(u"availableAmount").toString(), QString::fromLatin1(GetParam().credited));
    EXPECT_DOUBLE_EQ(sumOf(received, "availableAmount"), held());
    // Signed in already: a second press credits nothing.
    call(QStringLiteral("api/user/sign/insert/v3"), {{"recordId", "rec-2"}, {"theme", "0"}}, QStringLiteral("en-US"), &envelope);
    // The second press names another record id, so the refusal rests on the day having been signed
    // already and not on a repeated id. The totals must stay at one credit.
    EXPECT_FALSE(envelope.value(u"success").toBool());
    EXPECT_DOUBLE_EQ(held(), before + credited);
}
INSTANTIATE_TEST_SUITE_P(Forms, SignInCredit, ::testing::Values(SignInCreditCase{"newer", -1, "0.50"}, SignInCreditCase{"older", 0, "1.00"}),
                         [](const auto& info) { return std::string(info.param.form); });

// A claimed daily gift: a trading voucher joins the account's credit, the deposit bonus gives
// nothing until a deposit; a gift list claimed all at once gives every voucher.
struct DayGiftCase {
    const char* name;
    const char* id;
    // When set, one claim takes the whole list, whichever id it names. The case that uses it names
    // the deposit bonus and still gets 5 + 10 = 15 from the two vouchers, the bonus adding 0.
    bool selectAll;
    double credited;
};
class DayGiftCredit : public PeerBooks, public ::testing::WithParamInterface<DayGiftCase> {};

TEST_P(DayGiftCredit, AClaimedVoucherReachesTheAccountsCredit)
{
    peer.trading().addUser(kPeerLedgerUser, kPeerLedgerToken);
    // Set before the gifts are first asked for, so that the list and the claim follow the same
    // mode.
    peer.rewards().dayGiftSelectAll = GetParam().selectAll;
    auto held = [&] { return number(call(QStringLiteral("api/trade/positions/hold/list/v2")).toObject().value(u"voucherAmount")); };
    const double before = held();
    // The claim must name the gift list it belongs to, and the key for that comes with the list.
    const QString key = call(QStringLiteral("api/welfare/select/every/day/gift")).toObject().value(u"welfareKey").toString();
    ASSERT_TRUE(succeeds(QStringLiteral("api/welfare/receive/every/day/reward"), {{"welfareKey", key}, {"id", GetParam().id}}));
    EXPECT_DOUBLE_EQ(held(), before + GetParam().credited);
    EXPECT_DOUBLE_EQ(number(call(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}).toObject().value(u"active")), held());
    // The bonus case matters here too: it credited nothing, yet it counts as taken and can't be
    // claimed again.
    EXPECT_FALSE(succeeds(QStringLiteral("api/welfare/receive/every/day/reward"), {{"welfareKey", key}, {"id", GetParam().id}})) << "taken once";
    EXPECT_DOUBLE_EQ(held(), before + GetParam().credited);
}
INSTANTIATE_TEST_SUITE_P(Gifts, DayGiftCredit,
                         ::testing::Values(DayGiftCase{"FiveDollarVoucher", "61", false, 5.0}, DayGiftCase{"TenDollarVoucher", "62", false, 10.0},
                                           DayGiftCase{"DepositBonus", "60", false, 0.0}, DayGiftCase{"AllAtOnce", "60", true, 15.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The contest's "Join" is answered every time: whoever is not logged in is told to log in, the
// first press joins, a second one says it was done already, and the page then shows the user joined
// with a resting "Joined" button; each answer in the page's language.
TEST_F(PeerBooks, JoiningTheContestIsAnsweredInThePagesLanguage)
{
    peer.trading().addUser(kPeerLedgerUser, kPeerLedgerToken);
    // The contest is joined by a plain address that answers in readable JSON, not through the
    // enciphered API, so this goes through fetch and not call. The uuid is always the same user's;
    // only the token decides whether the request counts as logged in.
    auto join = [&](const QString& token, const char* language) {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("uuid"), kPeerLedgerUser);
        q.addQueryItem(QStringLiteral("tradeToken"), token);
        q.addQueryItem(QStringLiteral("language"), QLatin1String(language));
        return QJsonDocument::fromJson(fetch(peer.staticSiteUrl() + QStringLiteral("activity/contest/join.json?") + q.toString(QUrl::FullyEncoded))).object();
    };
    // Shows that the text searched for later is absent before anyone has joined.
    EXPECT_FALSE(page(QStringLiteral("activity/contest.html"), kPeerLedgerToken).contains(QStringLiteral("You have joined"))) << "not joined yet";
    // The key says which field must hold the answer: a success speaks in message, a refusal in
    // error. Looking in the wrong one gives an empty text and fails.
    struct Step {
        const char* token;
        const char* language;
        const char* key;
        const char* answer;
    };
    // The steps run in this order on one broker. The two without a valid login must come first and
    // leave the user out of the contest, the third one joins, and the last two are refused only
    // because it did.
    for (const Step& s : {Step{"tok-other", "en-US", "error", "Please log in to join the contest."},
                          Step{"", "de-DE", "error", "Bitte melden Sie sich an, um am Turnier teilzunehmen."},
                          Step{"tok-books-1", "de-DE", "message", "Sie nehmen jetzt am Handelsturnier teil."},
                          Step{"tok-books-1", "en-US", "error", "You have already joined this contest."},
                          Step{"tok-books-1", "fr-FR", "error", "Vous participez déjà à ce concours."}}) {
        SCOPED_TRACE(std::string(s.token) + " " + s.language);
        const QJsonObject answer = join(QLatin1String(s.token), s.language);
        EXPECT_EQ(answer.value(QLatin1String(s.key)).toString(), QString::fromUtf8(s.answer)) << QJsonDocument(answer).toJson().toStdString();
    }
    const QString shown = page(QStringLiteral("activity/contest.html"), kPeerLedgerToken);
    EXPECT_TRUE(shown.contains(QStringLiteral(">You have joined the trading contest.</p>"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("id=\"join-button\" disabled>Joined</button>"))) << shown.toStdString();
    // The same user's page with a wrong token must look as it does to a visitor, though the user
    // has joined by now.
    const QString other = page(QStringLiteral("activity/contest.html"), QStringLiteral("tok-other"));
    EXPECT_FALSE(other.contains(QStringLiteral("You have joined")));
    EXPECT_TRUE(other.contains(QStringLiteral("id=\"join-button\" >Join</button>"))) << other.toStdString();
    // A refusal says whether the user is in the contest, so the page can show them joined.
    EXPECT_TRUE(join(kPeerLedgerToken, "en-US").value(u"joined").toBool());
    // The address names the user who has joined, but the token isn't theirs, so the answer doesn't
    // tell that they are in.
    EXPECT_FALSE(join(QStringLiteral("tok-other"), "en-US").value(u"joined").toBool());
}

// The broker's new-user texts say what a gift asks and what each trading goal releases, never a
// placeholder, in every language the client offers.
struct NewUserTextCase {
    const char* language;
    const char* firstCondition;
    const char* lastCondition;
    const char* firstGoal;
};
class NewUserTexts : public PeerBooks, public ::testing::WithParamInterface<NewUserTextCase> {};

TEST_P(NewUserTexts, NameTheGiftsConditionsAndTheGoalsVolumes)
{
    const NewUserTextCase& k = GetParam();
    peer.trading().addUser(kPeerLedgerUser, kPeerLedgerToken);
    // With three gifts the last one is the deposit gift, whose condition is the last line
    // expected.
    peer.trading().accountOf(kPeerLedgerUser)->regGiftCount = 3;
    const QJsonArray gifts = call(QStringLiteral("api/user/voucher/list/v3"), {}, QLatin1String(k.language)).toArray();
    ASSERT_EQ(gifts.size(), 3);
    QStringList lines;
    // Joins the conditions of all the gifts into one list, so its first line belongs to the first
    // gift and its last line to the third.
    for (const QJsonValue& g : gifts)
        for (const QJsonValue& line : g.toObject().value(u"descList").toArray()) lines << line.toString();
    EXPECT_EQ(lines.first(), QString::fromUtf8(k.firstCondition));
    EXPECT_EQ(lines.last(), QString::fromUtf8(k.lastCondition));
    // A percent sign left in a line would be a gap that was never filled with its number of days
    // or dollars.
    for (const QString& line : std::as_const(lines)) EXPECT_FALSE(line.contains(QStringLiteral("%"))) << line.toStdString();

    QUrlQuery q;
    q.addQueryItem(QStringLiteral("language"), QLatin1String(k.language));
    q.addQueryItem(QStringLiteral("uuid"), kPeerLedgerUser);
    q.addQueryItem(QStringLiteral("tradeToken"), kPeerLedgerToken);
    // This page is on the static host and not on the web site that page asks, so the address and
    // its session are put together here.
    const QString rules = QString::fromUtf8(fetch(peer.staticHostUrl() + QStringLiteral("activity/withdraw/banner/cash_introduction.html?") + q.toString(QUrl::FullyEncoded)));
    EXPECT_TRUE(rules.contains(QString::fromUtf8(k.firstGoal))) << rules.toStdString();
    // Double braces mark a spot in the page's template, so one left in the answer means a value
    // was not put in.
    EXPECT_FALSE(rules.contains(QStringLiteral("{{"))) << rules.toStdString();
    EXPECT_FALSE(rules.contains(QStringLiteral("a goal names"))) << rules.toStdString();
}
// The test's name is the language without its hyphen, for instance enUS, because Google Test
// refuses a hyphen in a parameter's name.
INSTANTIATE_TEST_SUITE_P(
    Languages, NewUserTexts,
    ::testing::Values(NewUserTextCase{"en-US", "Trade with it within 7 days", "Make a first deposit of $100", "Trade $1000 to release $10."},
                      NewUserTextCase{"de-DE", "Innerhalb von 7 Tagen damit handeln", "Erste Einzahlung von $100 leisten", "Handeln Sie $1000, um $10 freizugeben."},
                      NewUserTextCase{"fr-FR", "Tradez avec sous 7 jours", "Effectuez un premier dépôt de $100", "Tradez $1000 pour débloquer $10."},
                      NewUserTextCase{"it-IT", "Usalo per negoziare entro 7 giorni", "Effettua un primo deposito di $100", "Negozia $1000 per sbloccare $10."},
                      NewUserTextCase{"es-ES", "Opere con él en 7 días", "Haga un primer depósito de $100", "Opere $1000 para liberar $10."},
                      NewUserTextCase{"pt-PT", "Negoceie com ele em 7 dias", "Faça um primeiro depósito de $100", "Negoceie $1000 para libertar $10."},
                      NewUserTextCase{"vi-VN", "Giao dịch bằng nó trong 7 ngày", "Nạp lần đầu $100", "Giao dịch $1000 để nhận $10."},
                      NewUserTextCase{"zh-CN", "7天内用于交易", "首次入金$100", "交易$1000即可释放$10。"},
                      NewUserTextCase{"zh-TW", "7天內用於交易", "首次入金$100", "交易$1000即可釋放$10。"}),
    [](const auto& info) { return QString::fromLatin1(info.param.language).remove(u'-').toStdString(); });

// ---------------------------------------------------------------- languages

struct PeerLedgerTextCase {
    const char* language;
    const char* metals;      // the strategy category
    const char* pendingLine; // the pending cash's description
    const char* voucher;     // the first received voucher's name
    const char* dailyTab;    // the welfare centre's first tab
    const char* tradeMode;   // the first trade mode of a login's reply
};

class PeerBookTexts : public PeerBooks, public ::testing::WithParamInterface<PeerLedgerTextCase> {};

TEST_P(PeerBookTexts, TheBrokersTextsComeInTheRequestsLanguage)
{
    const PeerLedgerTextCase& c = GetParam();
    const QString language = QLatin1String(c.language);
    // The place of the category in the list isn't fixed by the test, so all names are collected
    // and searched; the joined names are shown if it is missing.
    QStringList categories;
    for (const QJsonValue& v : call(QStringLiteral("api/strategy/popular/sections"), {}, language).toArray())
        categories << v.toObject().value(u"categoryName").toString();
    EXPECT_TRUE(categories.contains(QString::fromUtf8(c.metals))) << categories.join(u',').toStdString();
    const QJsonObject summary = call(QStringLiteral("api/welfare/select/regular/index"), {}, language).toObject();
    EXPECT_EQ(summary.value(u"moreDesc").toString(), QString::fromUtf8(c.pendingLine));
    const QJsonArray received = call(QStringLiteral("api/user/voucher/receive/history"),
                                     {{"page", 1}, {"type", 1}, {"exchangeId", 7}, {"pageSize", 20}}, language).toArray();
    QStringList names;
    for (const QJsonValue& v : received) names << v.toObject().value(u"type").toString();
    EXPECT_TRUE(names.contains(QString::fromUtf8(c.voucher))) << names.join(u',').toStdString();
    // The tab is given to the broker with its English title, and the reply must still carry the
    // translated one. The title is therefore translated on the way out, not stored per language.
    peer.rewards().welfareTitles = {QJsonObject{{"title", "Daily rewards"}, {"jumpLink", peer.staticSiteUrl() + "activity/welfare/daily.html"}}};
    const QJsonArray tabs = call(QStringLiteral("api/startup/switch"), {}, language).toObject().value(u"welfareTitleList").toArray();
    EXPECT_EQ(tabs.first().toObject().value(u"title").toString(), QString::fromUtf8(c.dailyTab));
    // The session of the fixture's user is sent along as in each call, but the login names the
    // demo user, whose trade modes are the ones checked.
    const QJsonObject login = call(QStringLiteral("api/user/login"),
                                   QJsonObject{{QStringLiteral("username"), PeerAccount::kDemoUser}, {QStringLiteral("password"), PeerAccount::kDemoPassword}},
                                   language).toObject();
    EXPECT_EQ(login.value(u"accountTrades").toArray().first().toObject().value(u"desc").toString(), QString::fromUtf8(c.tradeMode));
}

// The made-up language xx-YY expects the same texts as en-US: a language the broker doesn't know
// falls back to English instead of failing or coming back empty.
INSTANTIATE_TEST_SUITE_P(Languages, PeerBookTexts, ::testing::Values(
    PeerLedgerTextCase{"en-US", "Metals", "Trade to release your pending cash step by step.", "Trading voucher 1", "Daily rewards", "Standard"},
    PeerLedgerTextCase{"de-DE", "Metalle", "Handeln Sie, um Ihr ausstehendes Guthaben Schritt für Schritt freizugeben.", "Handelsgutschein 1",
             "Tägliche Prämien", "Standard"},
    PeerLedgerTextCase{"vi-VN", "Kim loại", "Giao dịch để giải phóng dần tiền mặt đang chờ của bạn.", "Phiếu giao dịch 1", "Phần thưởng hằng ngày", "Tiêu chuẩn"},
    PeerLedgerTextCase{"zh-CN", "贵金属", "通过交易逐步释放您的待领现金。", "交易券1", "每日奖励", "标准"},
    PeerLedgerTextCase{"zh-TW", "貴金屬", "透過交易逐步釋放您的待領現金。", "交易券1", "每日獎勵", "標準"},
    PeerLedgerTextCase{"fr-FR", "Métaux", "Tradez pour débloquer pas à pas votre cash en attente.", "Bon de trading 1", "Récompenses du jour", "Standard"},
    PeerLedgerTextCase{"es-ES", "Metales", "Opere para liberar paso a paso su efectivo pendiente.", "Bono de trading 1", "Recompensas diarias", "Estándar"},
    PeerLedgerTextCase{"xx-YY", "Metals", "Trade to release your pending cash step by step.", "Trading voucher 1", "Daily rewards", "Standard"}), TestSupport::CaseBy<&PeerLedgerTextCase::language>());

// The sign-in calendar words its credit as the client's account bar words the bonus credit.
TEST_F(PeerBooks, TheSignInCreditIsWordedAsTheBonusCredit)
{
    // Only the word for the credit is looked for, not the whole sentence, so the rest of the line
    // can be reworded without breaking this test.
    const struct {
        const char* language;
        const char* word;
    } cases[] = {{"en-US", "credit"}, {"de-DE", "Bonusguthaben"}, {"es-ES", "crédito"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QJsonObject calendar = call(QStringLiteral("api/user/sign/select/v3"), {{"theme", "0"}}, QLatin1String(c.language)).toObject();
        const QString tomorrow = calendar.value(u"toDayText").toString();
        EXPECT_TRUE(tomorrow.contains(QString::fromUtf8(c.word))) << tomorrow.toStdString();
    }
}

// The replies to a trade: a market order placed, a pending order placed and a position closed,
// each worded in the language of its request.
struct TradeReplyCase {
    const char* language;
    const char* placed;
    const char* pendingPlaced;
    const char* closed;
};

// Names the case by its language in Google Test's messages.
void PrintTo(const TradeReplyCase& c, std::ostream* os) { *os << c.language; }

class PeerTradeReplies : public PeerBooks, public ::testing::WithParamInterface<TradeReplyCase> {};

TEST_P(PeerTradeReplies, AreWordedInTheRequestsLanguage)
{
    const TradeReplyCase& c = GetParam();
    const QString language = QLatin1String(c.language);
    const QJsonObject opened = call(QStringLiteral("api/trade/positions/create/V3"),
                                    {{"productId", eurusd()->id}, {"type", "2"}, {"number", "0.01"}, {"lever", "100"}}, language)
                                   .toObject();
    // This text lies inside the reply's data. The envelope around it has a msg of its own, which
    // other tests read for the reason of a refusal.
    EXPECT_EQ(opened.value(u"msg").toString(), QString::fromUtf8(c.placed));
    // Again 500 points under the ask, so the order stays pending and gets the pending wording and
    // not that of a filled one.
    const auto q = peer.market().quote(*eurusd());
    const QJsonObject pending = call(QStringLiteral("api/trade/entrust/create/v2"),
                                     {{"productId", eurusd()->id}, {"type", "2"}, {"number", "0.10"},
                                      {"price", PeerMarket::priceText(*eurusd(), q.ask - 500)}},
                                     language)
                                    .toObject();
    EXPECT_EQ(pending.value(u"msg").toString(), QString::fromUtf8(c.pendingPlaced));
    // Closes the position opened at the start of this test. Had that order been refused, its id
    // would be empty and the close would fail with it.
    const QJsonObject closed = call(QStringLiteral("api/trade/positions/close/V2"),
                                    {{"orderId", opened.value(u"orderId").toString()}, {"price", "0"}, {"requestTime", "0"}, {"methodVersion", 2}},
                                    language)
                                   .toObject();
    EXPECT_EQ(closed.value(u"msg").toString(), QString::fromUtf8(c.closed));
}

// Two wordings differ on purpose in each language, filled and pending, so a reply that mixes them
// up is noticed. The last case again expects English for an unknown language.
INSTANTIATE_TEST_SUITE_P(Languages, PeerTradeReplies, ::testing::Values(
    TradeReplyCase{"en-US", "Order placed", "Pending order placed", "Position closed"},
    TradeReplyCase{"de-DE", "Order platziert", "Limit-Order platziert", "Position geschlossen"},
    TradeReplyCase{"zh-TW", "下單成功", "掛單成功", "平倉成功"},
    TradeReplyCase{"xx-YY", "Order placed", "Pending order placed", "Position closed"}), TestSupport::CaseBy<&TradeReplyCase::language>());

// The profit display a user chose is the one the broker gives back, at the next login too; an
// account that never chose gets the gross one, whose figures add up to the equity.
TEST_F(PeerBooks, TheProfitDisplayChosenIsTheOneReadBack)
{
    const QString select = QStringLiteral("api/trade/select/trade/setup");
    const QString update = QStringLiteral("api/trade/update/trade/setup");
    EXPECT_EQ(call(select).toObject().value(u"profitOption").toString(), "1");
    // Each value differs from the one before, beginning with the default of 1, so a choice that
    // isn't stored can't pass. It ends on 2, which also sets the refusal below apart from a fall
    // back to the default.
    for (const char* option : {"2", "1", "2"}) {
        ASSERT_TRUE(succeeds(update, {{"profitOption", option}})) << option;
        EXPECT_EQ(call(select).toObject().value(u"profitOption").toString(), QLatin1String(option));
    }
    EXPECT_FALSE(succeeds(update, {{"profitOption", "3"}}));
    EXPECT_EQ(call(select).toObject().value(u"profitOption").toString(), "2") << "a refused choice changes nothing";
}

} // namespace

// ---------------------------------------------------------------- users apart

// Two users of one broker: each gets their own prize ticket, sign-in, daily gift and profile,
// whatever the other did first.
TEST_F(PeerBooks, EachUserHasTheirOwnTicketSignInGiftAndProfile)
{
    const QString other = QStringLiteral("40001");
    // Given to call as extra fields, these replace the fixture's own user and token, and the
    // request is the second user's.
    const QJsonObject asOther{{"uuid", other}, {"tradeToken", "tok-40001"}};
    // The second user is entered under the key of an address without anything in the first part,
    // with a password and the uuid. The profile below must find the address again from the uuid
    // alone.
    peer.account()->registered.insert(PeerAccount::accountKey(QString(), QStringLiteral("kim@example.com")), {QStringLiteral("secret1"), other});
    // Fixes the ticket number the login's window gives. Only the first user may get it; for the
    // second the broker has to find another.
    peer.rewards().loginDreamPlan = {{QStringLiteral("tickerNo"), QStringLiteral("2026121805")}};
    auto ticketOf = [&](const QJsonObject& who) {
        return call(QStringLiteral("api/activity/pcTreasure/share/login/after/pop"), who).toObject().value(u"planPrizeModel").toObject()
            .value(u"dreamPlan").toObject().value(u"tickerNo").toString();
    };
    // The first user asks first, so the fixed number is taken when the second one asks.
    const QString first = ticketOf({});
    EXPECT_EQ(first, QStringLiteral("2026121805"));
    const QString others = ticketOf(asOther);
    EXPECT_NE(others, first);
    // Compares the number shown with the one the broker has recorded for that user, so it wasn't
    // just made up for this one answer.
    EXPECT_EQ(peer.rewards().dreamNumbersHeldBy(other).value(0), others) << "a user keeps their ticket";

    // The first user signs in and takes the daily gift; the other has done neither.
    ASSERT_TRUE(succeeds(QStringLiteral("api/user/sign/insert/v3"), {{"recordId", "rec-1"}, {"theme", "0"}}));
    // Read before the claim: the size of this full list is what the other user must still be
    // offered afterwards.
    const QJsonArray gifts = call(QStringLiteral("api/welfare/select/every/day/gift")).toObject().value(u"rewardList").toArray();
    ASSERT_FALSE(gifts.isEmpty());
    // The key is put together from the first user's uuid, which ties the claim to that user's own
    // list.
    ASSERT_TRUE(succeeds(QStringLiteral("api/welfare/receive/every/day/reward"),
                         {{"welfareKey", QStringLiteral("day-") + kPeerLedgerUser}, {"id", gifts.first().toObject().value(u"id").toString()}}));
    // The merged object keeps the theme and adds the second user's identity; call then lays it
    // over the common fields.
    QJsonObject signIn{{"theme", "0"}};
    for (auto it = asOther.begin(); it != asOther.end(); ++it) signIn.insert(it.key(), it.value());
    // Status 2 is not yet signed in today and 3 is signed in. The other user must read 2 although
    // the first signed in just before.
    EXPECT_EQ(call(QStringLiteral("api/user/sign/select/v3"), signIn).toObject().value(u"signStatus").toInt(), 2);
    EXPECT_EQ(call(QStringLiteral("api/welfare/select/every/day/gift"), asOther).toObject().value(u"rewardList").toArray().size(), gifts.size());
    EXPECT_EQ(call(QStringLiteral("api/user/sign/select/v3"), {{"theme", "0"}}).toObject().value(u"signStatus").toInt(), 3) << "the first stays signed in";
    // One claim empties the first user's list for the day, while the other's list above kept its
    // full length.
    EXPECT_TRUE(call(QStringLiteral("api/welfare/select/every/day/gift")).toObject().value(u"rewardList").toArray().isEmpty());

    // Profiles and account numbers: the other's own address, no experience, a number of its own.
    const QJsonObject profile = call(QStringLiteral("api/user/account/point/select"), asOther).toObject();
    EXPECT_EQ(profile.value(u"email").toString(), QStringLiteral("kim@example.com"));
    EXPECT_EQ(profile.value(u"totalExp").toString(), QStringLiteral("0"));
    // The number is derived from the uuid alone, so two uuids have to lead to two numbers.
    EXPECT_NE(PeerAccount::accountNumberOf(other), PeerAccount::accountNumberOf(PeerAccount::kDemoUuid));
}
