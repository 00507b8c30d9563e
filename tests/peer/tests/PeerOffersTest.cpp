// The broker's rewards over loopback: a task claim the broker accepts moves the credit by its reward
// and leaves the task claimed, any other is refused with a message; a first deposit of the offer's
// amount brings its bonus and completes the deposit task; every reply and page names each offer
// alike; and every page the replies link to is the broker's own.
#include "HandCaller.h"
#include "PeerHttp.h"

#include "Peer.h"
#include "PeerAccount.h"
#include "PeerLedger.h"
#include "PeerOffers.h"
#include "PeerOptions.h"
#include "PeerRewards.h"
#include "PeerTrading.h"
#include "PeerWallet.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString kPeerOffersUser = QStringLiteral("u-offers-1");
const QString kPeerOffersToken = QStringLiteral("tok-offers-1");

class PeerOffersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        m_caller = std::make_unique<HandCaller>(peer);
        m_http = std::make_unique<PeerHttp>(QList<QSslCertificate>{peer.caCertificate()});
        peer.setAccountPushes(false);
        // The user's trading account, opened by a first request of theirs.
        call(QStringLiteral("api/trade/positions/hold/list/v2"));
        ASSERT_NE(peer.trading().accountOf(kPeerOffersUser), nullptr);
    }

    // The whole reply of a request the user sends.
    QJsonObject envelope(const QString& path, const QJsonObject& extra = {}) { return m_caller->call(path, extra, kPeerOffersUser, kPeerOffersToken); }
    QJsonValue call(const QString& path, const QJsonObject& extra = {}) { return envelope(path, extra).value(u"data"); }

    // A page of the web site or the static host, as the client opens it for the user (another
    // user's with `who`, {uuid, token}).
    QString page(const QString& url, const QList<std::pair<QString, QString>>& extra = {}, const std::pair<QString, QString>& who = {kPeerOffersUser, kPeerOffersToken})
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("language"), QStringLiteral("en-US"));
        q.addQueryItem(QStringLiteral("uuid"), who.first);
        q.addQueryItem(QStringLiteral("tradeToken"), who.second);
        for (const auto& [k, v] : extra) q.addQueryItem(k, v);
        const QString base = url.section(u'#', 0, 0);
        return QString::fromUtf8(m_http->get(base + (base.contains(u'?') ? u'&' : u'?') + q.toString(QUrl::FullyEncoded)).body);
    }
    PeerHttp::Result get(const QString& url) { return m_http->get(url); }

    // The credit the account holds now, in cents.
    qint64 creditCents()
    {
        return PeerTrading::centsOf(call(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}).toObject().value(u"active").toString())
            .value_or(-1);
    }
    QJsonObject list(const QString& tab) { return call(QStringLiteral("api/user/task/taskNewList"), {{"type", tab}}).toObject(); }
    QJsonObject row(const QString& tab, const QString& id) { return PeerRewards::rowOf(list(tab), id); }
    QJsonObject claim(const QString& id, int receiveType = 0)
    {
        return envelope(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", id}, {"receiveType", receiveType}});
    }
    // A deposit made on the deposit page, with its method.
    QJsonObject deposit(const char* dollars)
    {
        const QString body = page(peer.staticSiteUrl() + QStringLiteral("vantropcstatic/pcfund/deposit.json"),
                                  {{QStringLiteral("amount"), QLatin1String(dollars)}, {QStringLiteral("method"), QStringLiteral("Bank card")}});
        return QJsonDocument::fromJson(body.toUtf8()).object();
    }

    HandCaller& caller() { return *m_caller; }

    // The market's clock stands at `clockMs` from now on; the new-user window opens at once.
    std::shared_ptr<qint64> freezeClock()
    {
        auto clockMs = std::make_shared<qint64>(1'790'000'000'000);
        peer.market().setClock([clockMs] { return *clockMs; });
        m_windowEndsMs = qint64(call(QStringLiteral("api/user/task/taskNewTab")).toArray().first()[u"expireDate"].toDouble());
        return clockMs;
    }
    qint64 windowEndsMs() const { return m_windowEndsMs; }
    // A market order of `lots` EURUSD lots, open.
    void trade(const char* lots)
    {
        const auto* eur = peer.market().product(QStringLiteral("EURUSD"));
        const QJsonObject opened = envelope(QStringLiteral("api/trade/positions/create/V3"),
                                            {{"productId", eur->id}, {"type", "2"}, {"number", lots}, {"lever", "100"}});
        ASSERT_TRUE(opened.value(u"success").toBool()) << opened.value(u"errorInfo").toString().toStdString();
    }
    // The registration gift of that kind the user is offered, or nothing.
    QJsonObject registrationGift(int type)
    {
        peer.trading().accountOf(kPeerOffersUser)->regGiftCount = 7;
        for (const QJsonValue& g : call(QStringLiteral("api/user/voucher/list/v3")).toArray())
            if (g[u"type"].toInt() == type) return g.toObject();
        return {};
    }
    // The credit history's entries of that name.
    QJsonArray creditsNamed(const QString& name)
    {
        QJsonArray named;
        const QJsonArray rows =
            call(QStringLiteral("api/user/voucher/receive/history"), {{"page", 1}, {"type", 0}, {"exchangeId", 7}, {"pageSize", 20}}).toArray();
        for (const QJsonValue& r : rows)
            if (r[u"type"].toString() == name) named.append(r);
        return named;
    }
    // What the trading tasks page says of the holding reward for the user.
    QString holdingOnTasksPage()
    {
        static const QRegularExpression state(QStringLiteral("id=\"holding\">([^<]*)<"));
        return state.match(page(peer.staticSiteUrl() + QStringLiteral("activity/welfare/tasks.html"))).captured(1);
    }

    // No screen or reply offers the first-deposit bonus to the user.
    void expectFirstDepositBonusNotOffered(const QJsonObject& lastDeposit = {})
    {
        const QString offered = PeerOffers::firstDepositPackageText();
        for (const QJsonValue& p : call(QStringLiteral("api/trade/main/new/package")).toArray())
            EXPECT_NE(p.toObject().value(u"content").toString(), offered);
        // Nor the wallet's deposit bonus, nor today's gift, nor the gift grid.
        EXPECT_TRUE(call(QStringLiteral("api/user/voucher/wallet/v2")).toObject().value(u"activityCredits").toArray().isEmpty());
        for (const QJsonValue& g : call(QStringLiteral("api/welfare/select/every/day/gift")).toObject().value(u"rewardList").toArray())
            EXPECT_NE(g[u"type"].toInt(), 0) << "a deposit bonus in today's gift";
        EXPECT_TRUE(registrationGift(3).isEmpty()) << "the gift grid's deposit bonus";
        // Nor the gift cycle or the deposit pop-up.
        EXPECT_EQ(call(QStringLiteral("api/recharge/pop/gift/cycle"), {{"type", 2}, {"versionNo", 1}}).toObject().value(u"rechargeType").toInt(0), -1);
        peer.wallet().user(kPeerOffersUser).second = PeerWallet::SecondOffer::FromBooks;
        EXPECT_TRUE(call(QStringLiteral("api/startup/select/recharge/v2"), {{"rechargeSource", "pc_dialog_deposit_2ndopen"}})
                        .toObject().value(u"giveAmount").toString().isEmpty());
        // Nor the deposit page, whose deposit answer says so at once, nor today's offer page, which says it ended.
        if (!lastDeposit.isEmpty()) {
            EXPECT_EQ(lastDeposit.value(u"offer"), QJsonValue(QString()));
        }
        EXPECT_EQ(depositPageOffer(), QJsonValue(QString()));
        const QString today = page(peer.staticSiteUrl() + QStringLiteral("activity/offer.html"));
        EXPECT_FALSE(today.contains(PeerOffers::firstDepositText()));
        EXPECT_TRUE(today.contains(PeerOffers::firstDepositEndedText()));
    }

    // The first-deposit offer the deposit page is told for the user.
    QJsonValue depositPageOffer()
    {
        return QJsonDocument::fromJson(page(peer.staticSiteUrl() + QStringLiteral("vantropcstatic/pcfund/offer.json")).toUtf8()).object().value(u"offer");
    }

    Peer peer;

private:
    std::unique_ptr<HandCaller> m_caller;
    std::unique_ptr<PeerHttp> m_http;
    qint64 m_windowEndsMs = 0;
};

// ---------------------------------------------------------------- task claims

struct ClaimCase {
    const char* name;
    friend void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }
    const char* tab;
    const char* taskId;
    bool depositFirst;      // the account deposits before it claims
    bool profileComplete;   // the account's profile is complete before it claims
    bool accepted;
    qint64 creditCents;     // what an accepted claim adds to the credit
};

class TaskClaim : public PeerOffersTest, public ::testing::WithParamInterface<ClaimCase> {};

// The fault: a claim of a task whose state the books do not decide ("Complete your profile") was
// answered as claimed, but credited nothing and left the task claimable.
TEST_P(TaskClaim, MovesTheCreditByItsRewardOnceOrIsRefusedWithAMessage)
{
    const ClaimCase& c = GetParam();
    const QString id = QLatin1String(c.taskId);
    if (c.depositFirst) {
        ASSERT_TRUE(deposit("100").value(u"error").toString().isEmpty());
    }
    peer.ledger().books(kPeerOffersUser).profileComplete = c.profileComplete;
    const qint64 before = creditCents();
    ASSERT_GE(before, 0);
    const QJsonObject shown = row(QLatin1String(c.tab), id);

    const QJsonObject reply = claim(id, shown.value(u"receiveType").toInt());
    EXPECT_EQ(reply.value(u"success").toBool(), c.accepted) << QJsonDocument(reply).toJson().toStdString();
    if (!c.accepted) {
        EXPECT_FALSE(reply.value(u"errorInfo").toString().isEmpty()) << "a refusal says why";
    }
    EXPECT_EQ(creditCents(), before + (c.accepted ? c.creditCents : 0));
    if (!c.accepted) return;

    EXPECT_EQ(row(QLatin1String(c.tab), id).value(u"taskStatus").toInt(), 2) << "the task is claimed once its reward is";
    const QJsonObject again = claim(id, shown.value(u"receiveType").toInt());
    EXPECT_FALSE(again.value(u"success").toBool()) << "a reward is claimed once";
    EXPECT_FALSE(again.value(u"errorInfo").toString().isEmpty());
    EXPECT_EQ(creditCents(), before + c.creditCents);
}

INSTANTIATE_TEST_SUITE_P(Rows, TaskClaim, ::testing::Values(
    ClaimCase{"CompleteYourProfileOnceItIsComplete", "0", "t0-0-profile", false, true, true, 100},
    ClaimCase{"CompleteYourProfileWhileItIsNot", "0", "t0-0-profile", false, false, false, 0},
    ClaimCase{"ADoneRowOfAnotherTab", "4", "t4-0-profile", false, true, true, 100},
    ClaimCase{"FirstDepositAfterTheDeposit", "0", "t0-1-first-deposit", true, false, true, 0},   // paid in dream numbers
    ClaimCase{"FirstDepositBeforeAnyDeposit", "0", "t0-1-first-deposit", false, false, false, 0},
    ClaimCase{"ATaskInProgress", "0", "t0-4-trade-lots", false, false, false, 0},
    ClaimCase{"ASignInStreakNotYetReached", "1", "t1-2-sign-in-3-days", false, false, false, 0},
    ClaimCase{"AStopLossNotYetSet", "0", "t0-3-stop-loss", false, false, false, 0},
    ClaimCase{"NoSuchTask", "0", "t0-99", false, false, false, 0},
    ClaimCase{"AnUnreadableId", "0", "profile", false, false, false, 0}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- one record per task

// The fault: a task's reward and state were its row's place on the tab: "Complete your profile"
// gave $1 on one tab and $3 on another, and the third row of every tab read claimed for a user who
// had claimed nothing.
TEST_F(PeerOffersTest, EachTaskIsOneRecordWithOneRewardOnEveryTabAndNothingIsClaimedBeforeAClaim)
{
    QHash<QString, QList<std::pair<QString, QJsonObject>>> byName;  // task name → (tab, row)
    auto collect = [&] {
        byName.clear();
        for (const char* tab : {"0", "1", "2", "3", "4"})
            for (const QJsonValue& v : list(QLatin1String(tab)).value(u"infoList").toArray())
                byName[v[u"taskName"].toString()].append({QLatin1String(tab), v.toObject()});
    };
    collect();
    int listedTwice = 0;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        listedTwice += it->size() > 1;
        const QJsonObject& first = it->first().second;
        for (const auto& [tab, r] : *it) {
            const std::string where = it.key().toStdString() + " on tab " + tab.toStdString();
            EXPECT_NE(r.value(u"taskStatus").toInt(), 2) << "claimed before any claim: " << where;
            EXPECT_EQ(r.value(u"rewardValue"), first.value(u"rewardValue")) << where;
            EXPECT_EQ(r.value(u"receiveType"), first.value(u"receiveType")) << where;
            EXPECT_EQ(r.value(u"taskStatus"), first.value(u"taskStatus")) << where;
            EXPECT_EQ(r.value(u"pcLinkUrl"), first.value(u"pcLinkUrl")) << where;
        }
    }
    EXPECT_GE(listedTwice, 4) << "tasks that several tabs list";

    // Claimed on one tab, the task reads claimed on every tab that lists it, and is not paid twice.
    peer.ledger().books(kPeerOffersUser).profileComplete = true;
    ASSERT_TRUE(claim(QStringLiteral("t0-0-profile")).value(u"success").toBool());
    const qint64 credit = creditCents();
    collect();
    const auto profile = byName.value(QStringLiteral("Complete your profile"));
    ASSERT_GE(profile.size(), 2);
    for (const auto& [tab, r] : profile) {
        EXPECT_EQ(r.value(u"taskStatus").toInt(), 2) << "tab " << tab.toStdString();
        EXPECT_FALSE(claim(r.value(u"id").toString()).value(u"success").toBool()) << "tab " << tab.toStdString();
    }
    EXPECT_EQ(creditCents(), credit);
}

// The fault: "Complete your profile" was served done, and its claim paid, while the profile said
// "Complete your profile" and "Not uploaded".
TEST_F(PeerOffersTest, CompleteYourProfileIsInProgressUntilTheProfileIsComplete)
{
    const QJsonObject shown = row(QStringLiteral("0"), QStringLiteral("t0-0-profile"));
    ASSERT_EQ(shown.value(u"taskName").toString(), QStringLiteral("Complete your profile"));
    EXPECT_EQ(shown.value(u"taskStatus").toInt(), 1);
    EXPECT_TRUE(page(peer.staticSiteUrl() + QStringLiteral("profile.html")).contains(QStringLiteral("Not uploaded")));
    peer.ledger().books(kPeerOffersUser).profileComplete = true;
    EXPECT_EQ(row(QStringLiteral("0"), QStringLiteral("t0-0-profile")).value(u"taskStatus").toInt(), 0);
}

// The state file of a broker in a folder of its own, emptied first.
QString freshStateFile(const char* folder)
{
    const QString dir = TestSupport::testRoot() + u'/' + QLatin1String(folder);
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir + QStringLiteral("/broker-state.json");
}

// The fault: the claims were held apart from the account's books, so a broker started again with
// its state file forgot them, and a claimed reward could be claimed and credited again. The
// profile's state and the dream numbers are kept with them.
TEST(PeerKeptClaims, ABrokerStartedAgainWithItsStateFileKeepsTheClaimsAndTheirCredit)
{
    PeerOptions options;
    options.stateFile = freshStateFile("kept-claims");
    QString uuid, token;
    QString credit;
    QStringList numbers;
    {
        Peer peer;
        ASSERT_TRUE(peer.start(options)) << peer.errorString().toStdString();
        HandCaller client(peer);
        const QJsonObject user = client.registerAccount(QStringLiteral("claims@example.com"), QStringLiteral("claims-pass-1"));
        uuid = user.value(u"uuid").toVariant().toString();
        token = user.value(u"tradeToken").toString();
        ASSERT_FALSE(uuid.isEmpty());
        peer.ledger().books(uuid).profileComplete = true;
        ASSERT_TRUE(client.call(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", "t0-0-profile"}, {"receiveType", 0}}, uuid, token)
                        .value(u"success").toBool());
        credit = client.data(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}, uuid, token).toObject().value(u"active").toString();
        ASSERT_FALSE(credit.isEmpty());
        numbers = peer.rewards().grantDreamNumbers(uuid, 2);
        ASSERT_EQ(numbers.size(), 2);
    }
    Peer again;
    ASSERT_TRUE(again.start(options)) << again.errorString().toStdString();
    HandCaller client(again);
    const QJsonObject list = client.data(QStringLiteral("api/user/task/taskNewList"), {{"type", "0"}}, uuid, token).toObject();
    EXPECT_EQ(PeerRewards::rowOf(list, QStringLiteral("t0-0-profile")).value(u"taskStatus").toInt(), 2);
    EXPECT_FALSE(client.call(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", "t0-0-profile"}, {"receiveType", 0}}, uuid, token)
                     .value(u"success").toBool());
    EXPECT_EQ(client.data(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}, uuid, token).toObject().value(u"active").toString(), credit);
    EXPECT_TRUE(again.ledger().books(uuid).profileComplete) << "and the profile it completed";
    EXPECT_EQ(again.rewards().dreamNumbersHeldBy(uuid), numbers) << "and the dream numbers it earned";
}

// The fault: nothing kept that the holding reward was credited, so a broker started again with its
// state file would offer it and credit it again.
TEST(PeerKeptClaims, ABrokerStartedAgainKeepsTheHoldingRewardReceived)
{
    PeerOptions options;
    options.stateFile = freshStateFile("kept-holding");
    QString uuid, token, credit;
    auto lot = [](Peer& peer, HandCaller& client, const QString& uuid, const QString& token) {
        const auto* eur = peer.market().product(QStringLiteral("EURUSD"));
        return client.call(QStringLiteral("api/trade/positions/create/V3"), {{"productId", eur->id}, {"type", "2"}, {"number", "1"}, {"lever", "100"}},
                           uuid, token).value(u"success").toBool();
    };
    auto amounts = [](HandCaller& client, const QString& uuid, const QString& token) {
        return client.data(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}, uuid, token).toObject().value(u"active").toString();
    };
    {
        Peer peer;
        ASSERT_TRUE(peer.start(options)) << peer.errorString().toStdString();
        HandCaller client(peer);
        const QJsonObject user = client.registerAccount(QStringLiteral("holding@example.com"), QStringLiteral("holding-pass-1"));
        uuid = user.value(u"uuid").toVariant().toString();
        token = user.value(u"tradeToken").toString();
        ASSERT_FALSE(uuid.isEmpty());
        client.call(QStringLiteral("api/trade/positions/hold/list/v2"), {}, uuid, token);
        ASSERT_TRUE(peer.ledger().deposit(uuid, 300'000, QStringLiteral("Bank card")).isEmpty());
        ASSERT_TRUE(lot(peer, client, uuid, token));
        ASSERT_EQ(peer.ledger().holdingReward(uuid), PeerLedger::Holding::Received);
        credit = amounts(client, uuid, token);
    }
    Peer again;
    ASSERT_TRUE(again.start(options)) << again.errorString().toStdString();
    HandCaller client(again);
    EXPECT_EQ(again.ledger().holdingReward(uuid), PeerLedger::Holding::Received);
    ASSERT_TRUE(lot(again, client, uuid, token));
    EXPECT_EQ(amounts(client, uuid, token), credit) << "credited once";
}

// ---------------------------------------------------------------- the first-deposit bonus

struct DepositCase {
    const char* name;
    friend void PrintTo(const DepositCase& c, std::ostream* os) { *os << c.name; }
    std::vector<const char*> deposits;
    qint64 bonusCents;
    bool afterTheWindow = false;   // the deposits come after the new-user window's end
};

class FirstDeposit : public PeerOffersTest, public ::testing::WithParamInterface<DepositCase> {};

// The fault: the deposit page and every offer promised $20 credit for a first deposit of $100, but
// a deposit moved the balance alone; the deposit task and the package stayed on offer.
TEST_P(FirstDeposit, BringsItsBonusOnceAndEndsTheOffer)
{
    const DepositCase& c = GetParam();
    if (c.afterTheWindow) {
        const std::shared_ptr<qint64> clockMs = freezeClock();
        *clockMs = windowEndsMs();
    }
    const qint64 credit = creditCents();
    const qint64 balance = peer.ledger().balanceCents(kPeerOffersUser).value_or(-1);
    ASSERT_GE(balance, 0);
    qint64 deposited = 0;
    QJsonObject lastDeposit;
    for (const char* d : c.deposits) {
        const QJsonObject reply = deposit(d);
        ASSERT_TRUE(reply.value(u"error").toString().isEmpty()) << d;
        lastDeposit = reply;
        deposited += PeerTrading::centsOf(QLatin1String(d)).value_or(0);
    }
    EXPECT_EQ(creditCents(), credit + c.bonusCents);
    EXPECT_EQ(peer.ledger().balanceCents(kPeerOffersUser).value_or(-1), balance + deposited) << "the bonus is credit, not balance";

    // The deposit task is done whatever the amount, and claimable.
    EXPECT_EQ(row(QStringLiteral("0"), QStringLiteral("t0-1-first-deposit")).value(u"taskStatus").toInt(), 0);
    // The first-deposit bonus is no longer offered.
    expectFirstDepositBonusNotOffered(lastDeposit);
}

INSTANTIATE_TEST_SUITE_P(Deposits, FirstDeposit, ::testing::Values(
    DepositCase{"OfTheOffersAmount", {"100"}, PeerOffers::kFirstDepositBonusCents},
    DepositCase{"AboveTheOffersAmount", {"250.50"}, PeerOffers::kFirstDepositBonusCents},
    DepositCase{"BelowTheOffersAmount", {"50"}, 0},
    DepositCase{"ASecondDepositBringsNoMore", {"100", "100"}, PeerOffers::kFirstDepositBonusCents},
    DepositCase{"ASmallFirstThenTheOffersAmount", {"50", "100"}, 0},
    DepositCase{"OfTheOffersAmountAfterTheNewUserWindow", {"100"}, 0, true}),
    [](const ::testing::TestParamInfo<DepositCase>& info) { return std::string(info.param.name); });

TEST_F(PeerOffersTest, BeforeTheFirstDepositTheOfferIsOnEveryScreen)
{
    const QString offered = PeerOffers::firstDepositPackageText();
    bool packaged = false;
    for (const QJsonValue& p : call(QStringLiteral("api/trade/main/new/package")).toArray())
        packaged = packaged || p.toObject().value(u"content").toString() == offered;
    EXPECT_TRUE(packaged);
    EXPECT_EQ(row(QStringLiteral("0"), QStringLiteral("t0-1-first-deposit")).value(u"taskStatus").toInt(), 1);
    EXPECT_EQ(call(QStringLiteral("api/user/voucher/wallet/v2")).toObject().value(u"activityCredits").toArray().size(), 2);
    EXPECT_EQ(depositPageOffer(), QJsonValue(PeerOffers::firstDepositText()));
    EXPECT_TRUE(page(peer.staticSiteUrl() + QStringLiteral("activity/offer.html")).contains(PeerOffers::firstDepositText()));
}

// The fault: the new-user panel, the gift grid, today's gift, the wallet and the deposit pages went
// on offering the first-deposit bonus after the new-user window's end, to which they all count down.
TEST_F(PeerOffersTest, AfterTheNewUserWindowNoScreenOffersTheFirstDepositBonus)
{
    const std::shared_ptr<qint64> clockMs = freezeClock();
    *clockMs = windowEndsMs() - 1;
    ASSERT_FALSE(registrationGift(3).isEmpty()) << "offered until the end";
    ASSERT_EQ(depositPageOffer(), QJsonValue(PeerOffers::firstDepositText()));
    *clockMs = windowEndsMs();
    expectFirstDepositBonusNotOffered();
}

// ---------------------------------------------------------------- the holding reward

struct HoldingCase {
    const char* name;
    friend void PrintTo(const HoldingCase& c, std::ostream* os) { *os << c.name; }
    // In turn: "deposit N" (dollars), "trade N" (EURUSD lots), "window ends".
    std::vector<const char*> steps;
    bool credited;
    const char* state;     // what the trading tasks page says of it afterwards
};

class HoldingReward : public PeerOffersTest, public ::testing::WithParamInterface<HoldingCase> {};

// The fault: the $20 holding reward for a first deposit of $100 and 1 lot traded within 7 days was
// offered on every screen but never credited, and stayed on offer after it was earned.
TEST_P(HoldingReward, IsCreditedOnceWhenItsFirstDepositAndLotsAreMadeWithinTheNewUserWindow)
{
    const HoldingCase& c = GetParam();
    const std::shared_ptr<qint64> clockMs = freezeClock();
    ASSERT_EQ(holdingOnTasksPage(), QStringLiteral("In progress"));
    ASSERT_FALSE(registrationGift(2).isEmpty());
    qint64 bonus = 0;
    // What the deposits bring beside it is the first-deposit bonus alone, for a first deposit of its
    // amount within the window.
    qint64 firstDepositBonus = -1;
    for (const QString step : c.steps) {
        const QString amount = step.section(u' ', 1);
        if (step.startsWith(u"deposit")) {
            if (firstDepositBonus < 0)
                firstDepositBonus = amount.toInt() * 100 >= PeerOffers::kFirstDepositCents && *clockMs < windowEndsMs() ? PeerOffers::kFirstDepositBonusCents : 0;
            const qint64 before = creditCents();
            ASSERT_TRUE(deposit(amount.toLatin1().constData()).value(u"error").toString().isEmpty()) << step.toStdString();
            bonus += creditCents() - before;
        } else if (step.startsWith(u"trade")) {
            const qint64 before = creditCents();
            trade(amount.toLatin1().constData());
            bonus += creditCents() - before;
        } else {
            *clockMs = windowEndsMs();
        }
    }
    EXPECT_EQ(bonus, std::max<qint64>(firstDepositBonus, 0) + (c.credited ? PeerOffers::kHoldingRewardCents : 0));
    const QJsonArray entries = creditsNamed(PeerOffers::holdingRewardName());
    ASSERT_EQ(entries.size(), c.credited ? 1 : 0) << "one credit history entry, named by what it is";
    if (c.credited) {
        EXPECT_EQ(entries.first()[u"amount"].toString(), PeerTrading::money(PeerOffers::kHoldingRewardCents));
    }
    EXPECT_EQ(holdingOnTasksPage(), QLatin1String(c.state));
    EXPECT_EQ(registrationGift(2).isEmpty(), QLatin1String(c.state) != u"In progress") << "the gift grid offers it only while it can be earned";
}

INSTANTIATE_TEST_SUITE_P(Accounts, HoldingReward, ::testing::Values(
    HoldingCase{"ADepositOfItsAmountThenALot", {"deposit 100", "trade 1"}, true, "Received"},
    HoldingCase{"ALotInPartsThenADepositOfItsAmount", {"trade 0.4", "trade 0.6", "deposit 250"}, true, "Received"},
    HoldingCase{"MoreLotsAfterItCreditNoMore", {"deposit 100", "trade 1", "trade 1"}, true, "Received"},
    HoldingCase{"LessThanALot", {"deposit 100", "trade 0.99"}, false, "In progress"},
    HoldingCase{"AFirstDepositBelowItsAmount", {"deposit 50", "deposit 100", "trade 1"}, false, "Ended"},
    HoldingCase{"TheLotAfterTheWindow", {"deposit 100", "trade 0.5", "window ends", "trade 0.5"}, false, "Ended"},
    HoldingCase{"TheDepositAfterTheWindow", {"trade 1", "window ends", "deposit 100"}, false, "Ended"}),
    TestSupport::CaseByName());

// The fault: the demo account, whose first deposit was made weeks before its new-user window, was
// offered the holding reward like a new account.
TEST_F(PeerOffersTest, TheHoldingRewardHasEndedForAnAccountThatDepositedBefore)
{
    freezeClock();
    HandCaller& client = caller();
    const QJsonObject user = client.logInDemo();
    const QString uuid = user.value(u"uuid").toVariant().toString();
    const QString token = user.value(u"tradeToken").toString();
    ASSERT_FALSE(token.isEmpty());
    const QString tasks = page(peer.staticSiteUrl() + QStringLiteral("activity/welfare/tasks.html"), {}, {uuid, token});
    EXPECT_TRUE(tasks.contains(QStringLiteral("id=\"holding\">Ended<"))) << tasks.toStdString();
}

// The fault: the trading tasks page wrote "$5 credit" and "$20 holding reward" as its own text, so
// that a change of an offer left the page naming the old amounts.
TEST_F(PeerOffersTest, TheTradingTasksPageWritesTheAmountsOfTheOffers)
{
    QFile raw(QStringLiteral(":/peer/www/activity/welfare/tasks.html"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    static const QRegularExpression figure(QStringLiteral("\\$\\d"));
    EXPECT_FALSE(figure.match(QString::fromUtf8(raw.readAll())).hasMatch()) << "an amount written into the page";
    const QString tasks = page(peer.staticSiteUrl() + QStringLiteral("activity/welfare/tasks.html"));
    EXPECT_TRUE(tasks.contains(u'$' + PeerOffers::wholeDollars(PeerOffers::kFirstTradeRewardCents) + QStringLiteral(" credit")));
    EXPECT_TRUE(tasks.contains(PeerOffers::holdingTaskText()));
    EXPECT_TRUE(tasks.contains(PeerOffers::holdingRewardText()));
}

// ---------------------------------------------------------------- each account's own deposit offers

struct AccountOfferCase {
    const char* name;
    friend void PrintTo(const AccountOfferCase& c, std::ostream* os) { *os << c.name; }
    bool demo;            // the demo account, whose books open with its deposits
    bool depositFirst;    // the new account deposits first
    bool deposited;       // the second-deposit offer's "recharge": the account has deposited
    int giftType;         // the gift cycle's "rechargeType" (-1: no offer to follow up)
};

class AccountOffers : public PeerOffersTest, public ::testing::WithParamInterface<AccountOfferCase> {};

// The fault: the gift cycle answered every account from one flag that nothing set, and the
// second-deposit offer told every account it had not deposited, so the demo account, which has,
// was offered the deposit bonus at every login.
TEST_P(AccountOffers, FollowTheAccountsOwnDeposits)
{
    const AccountOfferCase& c = GetParam();
    HandCaller caller(peer);
    QString uuid = kPeerOffersUser, token = kPeerOffersToken;
    if (c.demo) {
        const QJsonObject user = caller.logInDemo();
        uuid = user.value(u"uuid").toVariant().toString();
        token = user.value(u"tradeToken").toString();
        ASSERT_FALSE(token.isEmpty());
    }
    if (c.depositFirst) {
        ASSERT_TRUE(deposit("100").value(u"error").toString().isEmpty());
    }
    const QJsonObject second =
        caller.data(QStringLiteral("api/startup/select/recharge/v2"), {{"rechargeSource", "pc_dialog_deposit_2ndopen"}}, uuid, token).toObject();
    ASSERT_TRUE(second.contains(u"recharge")) << QJsonDocument(second).toJson().toStdString();
    EXPECT_EQ(second.value(u"recharge").toBool(), c.deposited);
    const QJsonObject gift = caller.data(QStringLiteral("api/recharge/pop/gift/cycle"), {{"type", 2}, {"versionNo", 1}}, uuid, token).toObject();
    EXPECT_EQ(gift.value(u"rechargeType").toInt(0), c.giftType) << QJsonDocument(gift).toJson().toStdString();
    if (c.giftType == 1) {
        EXPECT_EQ(gift.value(u"rechargeAmount").toString(), PeerOffers::wholeDollars(PeerOffers::kFirstDepositCents));
        EXPECT_EQ(gift.value(u"giveAmount").toString(), PeerOffers::wholeDollars(PeerOffers::kFirstDepositBonusCents));
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, AccountOffers, ::testing::Values(
    AccountOfferCase{"ANewAccount", false, false, false, 1},
    AccountOfferCase{"ANewAccountAfterItsFirstDeposit", false, true, true, -1},
    AccountOfferCase{"TheDemoAccount", true, false, true, -1}),
    [](const ::testing::TestParamInfo<AccountOfferCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- one record per offer

// The fault: the new-user panel offered "$100 more", the gift cycle $30, the deposit page $20; the
// trading tasks page a $10 reward where the new-user gifts name $20; the new-user tab ended in 2030
// with a coach mark of $25 that no task added up to.
TEST_F(PeerOffersTest, EveryReplyAndPageNamesTheFirstDepositBonusAlike)
{
    const QString need = PeerOffers::wholeDollars(PeerOffers::kFirstDepositCents);
    const QString bonus = PeerOffers::wholeDollars(PeerOffers::kFirstDepositBonusCents);
    ASSERT_EQ(need, QStringLiteral("100"));
    ASSERT_EQ(bonus, QStringLiteral("20"));

    const QJsonObject dayGift = call(QStringLiteral("api/welfare/select/every/day/gift")).toObject().value(u"rewardList").toArray().first().toObject();
    EXPECT_EQ(dayGift.value(u"rechargeAmount").toString(), need);
    EXPECT_EQ(dayGift.value(u"giveAmount").toString(), bonus);
    for (const char* path : {"api/recharge/pop/gift/cycle", "api/recharge/pop/gift"}) {
        const QJsonObject gift = call(QLatin1String(path), {{"type", "1"}, {"versionNo", 1}}).toObject();
        EXPECT_EQ(gift.value(u"rechargeAmount").toString(), need) << path;
        EXPECT_EQ(gift.value(u"giveAmount").toString(), bonus) << path;
    }
    const QJsonObject giftList = call(QStringLiteral("api/user/voucher/gift/recharge/list")).toArray().first().toObject();
    EXPECT_EQ(giftList.value(u"rechargeAmount").toString(), need);
    EXPECT_EQ(giftList.value(u"giveAmount").toString(), bonus);
    for (const QJsonValue& v : call(QStringLiteral("api/user/voucher/wallet/v2")).toObject().value(u"activityCredits").toArray()) {
        EXPECT_EQ(v.toObject().value(u"amount").toString(), need);
        EXPECT_EQ(v.toObject().value(u"remark").toString(), QStringLiteral("+$20 credit"));
    }
    // The new account's gifts: the deposit bonus and the holding reward.
    for (const QJsonValue& v : call(QStringLiteral("api/user/voucher/list/v3")).toArray()) {
        const QJsonObject g = v.toObject();
        if (g.value(u"type").toInt() == 3) {
            EXPECT_EQ(g.value(u"amount").toString(), bonus);
        }
        if (g.value(u"type").toInt() == 2) {
            EXPECT_EQ(g.value(u"amount").toString(), PeerOffers::wholeDollars(PeerOffers::kHoldingRewardCents));
            EXPECT_EQ(g.value(u"descList").toArray(), (QJsonArray{"Make a first deposit of $100", "Trade 1 lot within 7 days"}));
        }
    }
    // The pages.
    const QString sentence = PeerOffers::firstDepositText();
    EXPECT_EQ(sentence, QStringLiteral("Deposit $100 or more and get $20 trading credit."));
    EXPECT_TRUE(page(peer.staticSiteUrl() + QStringLiteral("vantropcstatic/pcfund/index.html")).contains(sentence));
    EXPECT_TRUE(page(peer.staticSiteUrl() + QStringLiteral("activity/offer.html")).contains(sentence));
    const QString tasks = page(peer.staticSiteUrl() + QStringLiteral("activity/welfare/tasks.html"));
    EXPECT_TRUE(tasks.contains(QStringLiteral("Deposit $100 and trade 1 lot within 7 days")));
    EXPECT_TRUE(tasks.contains(QStringLiteral("$20 holding reward")));
}

TEST_F(PeerOffersTest, TheNewUserTabEndsWithTheNewUserWindowAndCountsWhatItsTasksStillGive)
{
    qint64 now = 1'790'000'000'000;
    peer.market().setClock([&now] { return now; });
    const QJsonArray tabs = call(QStringLiteral("api/user/task/taskNewTab")).toArray();
    const qint64 tabEnd = qint64(tabs.first().toObject().value(u"expireDate").toDouble());
    EXPECT_EQ(tabEnd, 1'790'000'000'000 + PeerOffers::kNewUserWindowMs);
    now += 3'600'000;  // the window runs from the first offer, not from each answer
    const QJsonObject newUser = list(QStringLiteral("0"));
    EXPECT_EQ(qint64(newUser.value(u"expireDate").toDouble()), tabEnd);
    for (const QJsonValue& p : call(QStringLiteral("api/trade/main/new/package")).toArray())
        EXPECT_EQ(p.toObject().value(u"pcNewPackageExpireDate").toString().toLongLong(), tabEnd);

    // The coach mark's amount: the credit rewards of the tab's rows not yet claimed.
    auto owed = [](const QJsonObject& l) {
        double sum = 0;
        for (const QJsonValue& v : l.value(u"infoList").toArray())
            if (v[u"taskStatus"].toInt() != 2 && v[u"receiveType"].toInt() == 0) sum += v[u"rewardValue"].toString().toDouble();
        return sum;
    };
    const double before = owed(newUser);
    ASSERT_GT(before, 1);
    EXPECT_EQ(newUser.value(u"creditAmount").toString(), u'$' + QString::number(before));
    peer.ledger().books(kPeerOffersUser).profileComplete = true;
    ASSERT_TRUE(claim(QStringLiteral("t0-0-profile")).value(u"success").toBool());
    EXPECT_EQ(list(QStringLiteral("0")).value(u"creditAmount").toString(), u'$' + QString::number(before - 1));
}

// The fault: a new account met "$50 trading credit for 7 days" in its new-user packages and a
// "$10 Welcome voucher" in its gift grid and wallet.
TEST_F(PeerOffersTest, TheWelcomeVoucherIsOneOfferOfOneAmountEverywhere)
{
    const QString amount = PeerOffers::wholeDollars(PeerOffers::kWelcomeCreditCents);
    const QJsonArray packages = call(QStringLiteral("api/trade/main/new/package")).toArray();
    ASSERT_FALSE(packages.isEmpty());
    EXPECT_EQ(packages.first()[u"content"].toString(), u'$' + amount + QStringLiteral(" trading credit for 7 days"));
    const QJsonObject gift = call(QStringLiteral("api/user/voucher/list/v3")).toArray().first().toObject();
    EXPECT_EQ(gift.value(u"title").toString(), QStringLiteral("Welcome voucher"));
    EXPECT_EQ(gift.value(u"amount").toString(), amount);
    EXPECT_EQ(gift.value(u"remark").toString(), QStringLiteral("Yours for 7 days"));
    const QJsonObject voucher = call(QStringLiteral("api/user/voucher/wallet/v2")).toObject().value(u"regVouchers").toArray().first().toObject();
    EXPECT_EQ(voucher.value(u"remark").toString(), QStringLiteral("Welcome voucher"));
    EXPECT_EQ(voucher.value(u"amount").toString(), amount);
}

// The fault: the new-user panel counted its first-deposit entry down to an end two hours away
// (01:59:55) where the other entries, the gift grid and the new-user tasks counted down to the
// window's end (167:59:55); the wallet's welcome voucher ended after 5 days, its deposit bonus after 2.
TEST_F(PeerOffersTest, EveryScreenCountsTheNewUserOffersDownToOneEnd)
{
    qint64 now = 1'790'000'000'000;
    peer.market().setClock([&now] { return now; });
    const qint64 end = qint64(call(QStringLiteral("api/user/task/taskNewTab")).toArray().first()[u"expireDate"].toDouble());
    ASSERT_EQ(end, now + PeerOffers::kNewUserWindowMs);
    now += 3'600'000;
    const QJsonArray packages = call(QStringLiteral("api/trade/main/new/package")).toArray();
    ASSERT_EQ(packages.size(), 3);
    for (const QJsonValue& p : packages) {
        // The card counts down to the added amount's end when there is one, else to the package's.
        const QString added = p[u"addAmountEndTime"].toString();
        EXPECT_EQ((added.isEmpty() ? p[u"pcNewPackageExpireDate"].toString() : added).toLongLong(), end) << p[u"content"].toString().toStdString();
    }
    EXPECT_EQ(call(QStringLiteral("api/user/voucher/list/v3")).toArray().first()[u"giftCountdownTime"].toString().toLongLong(), end);
    const QJsonObject wallet = call(QStringLiteral("api/user/voucher/wallet/v2")).toObject();
    EXPECT_EQ(qint64(wallet.value(u"regVouchers").toArray().first()[u"endTime"].toDouble()), end);
    const QJsonArray bonus = wallet.value(u"activityCredits").toArray();
    ASSERT_FALSE(bonus.isEmpty());
    for (const QJsonValue& b : bonus) EXPECT_EQ(b[u"expireDate"].toString().toLongLong(), end);
}

// ---------------------------------------------------------------- the gifts of a new account

struct GiftCase {
    const char* name;
    friend void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.name; }
    int type;
    qint64 cents;             // the offer's amount
    bool ofNewUserWindow;     // it ends with the new-user window
    const char* condition;    // one of the lines it asks
    const char* taskId;       // the task of the task centre that pays the same reward, or ""
};

class RegistrationGift : public PeerOffersTest, public ::testing::WithParamInterface<GiftCase> {};

// The fault: the "$20 holding reward" said "Yours with no time limit" over "Trade 1 lot within 7
// days"; the deposit bonus, which ends with the new-user window everywhere else, said the same; and
// the profile, questionnaire, trading-credit and welcome gifts named $40 to $70 that no offer gave.
TEST_P(RegistrationGift, NamesItsOfferAndLastsAsItsConditionsSay)
{
    const GiftCase& c = GetParam();
    qint64 now = 1'790'000'000'000;
    peer.market().setClock([&now] { return now; });
    peer.trading().accountOf(kPeerOffersUser)->regGiftCount = 7;
    const qint64 end = qint64(call(QStringLiteral("api/user/task/taskNewTab")).toArray().first()[u"expireDate"].toDouble());
    ASSERT_EQ(end, now + PeerOffers::kNewUserWindowMs);
    now += 3'600'000;
    const QJsonArray gifts = call(QStringLiteral("api/user/voucher/list/v3")).toArray();
    ASSERT_EQ(gifts.size(), 7);
    QJsonObject gift;
    for (const QJsonValue& g : gifts)
        if (g[u"type"].toInt() == c.type) gift = g.toObject();
    ASSERT_FALSE(gift.isEmpty());
    EXPECT_EQ(gift.value(u"amount").toString(), PeerOffers::wholeDollars(c.cents));
    QStringList lines;
    for (const QJsonValue& line : gift.value(u"descList").toArray()) lines << line.toString();
    EXPECT_TRUE(lines.contains(QLatin1String(c.condition))) << lines.join(u'|').toStdString();

    static const QRegularExpression deadline(QStringLiteral("within (\\d+) days|\\bdays?\\b|\\bweeks?\\b|\\bhours?\\b"));
    const QString remark = gift.value(u"remark").toString();
    const QString countdown = gift.value(u"giftCountdownTime").toString();
    if (c.ofNewUserWindow) {
        EXPECT_EQ(remark, QStringLiteral("Yours for 7 days"));
        EXPECT_EQ(countdown.toLongLong(), end) << "it counts down to the new-user window's end";
        for (const QString& line : std::as_const(lines)) {
            const QRegularExpressionMatch m = deadline.match(line);
            if (m.hasMatch()) {
                EXPECT_EQ(m.captured(1).toLongLong() * 86'400'000LL, PeerOffers::kNewUserWindowMs) << line.toStdString();
            }
        }
    } else {
        EXPECT_EQ(remark, QStringLiteral("Yours with no time limit"));
        EXPECT_TRUE(countdown.isEmpty()) << countdown.toStdString();
        for (const QString& line : std::as_const(lines)) EXPECT_FALSE(deadline.match(line).hasMatch()) << "a deadline: " << line.toStdString();
    }
    // The task that pays the same reward names the same amount.
    if (*c.taskId) {
        EXPECT_EQ(row(QStringLiteral("0"), QLatin1String(c.taskId)).value(u"rewardValue").toString(), PeerOffers::wholeDollars(c.cents));
    }
}

INSTANTIATE_TEST_SUITE_P(Gifts, RegistrationGift, ::testing::Values(
    GiftCase{"WelcomeVoucher", 1, PeerOffers::kWelcomeCreditCents, true, "Trade with it within 7 days", ""},
    GiftCase{"HoldingReward", 2, PeerOffers::kHoldingRewardCents, true, "Trade 1 lot within 7 days", ""},
    GiftCase{"DepositBonus", 3, PeerOffers::kFirstDepositBonusCents, true, "Make a first deposit of $100", ""},
    GiftCase{"ProfileReward", 4, PeerOffers::kProfileRewardCents, false, "Complete your profile", "t0-0-profile"},
    GiftCase{"QuestionnaireReward", 5, PeerOffers::kQuestionnaireRewardCents, false, "Complete the About You questionnaire", ""},
    GiftCase{"FirstTradeCredit", 6, PeerOffers::kFirstTradeRewardCents, false, "Place your first trade", "t0-2-first-trade"},
    GiftCase{"GetStarted", 7, PeerOffers::kGetStartedRewardCents, false, "Make a deposit", "t0-5-get-started"}),
    TestSupport::CaseByName());

// ---------------------------------------------------------------- the deposit pop-up's offer

struct SecondOfferCase {
    const char* name;
    friend void PrintTo(const SecondOfferCase& c, std::ostream* os) { *os << c.name; }
    bool demo;
    bool depositFirst;
    PeerWallet::SecondOffer option;
    bool recharge;            // "recharge": the deposit the offer is about is made
    const char* amount;       // "" no offer
    const char* give;
    bool untilNewUserWindowEnds;
};

class SecondDepositOffer : public PeerOffersTest, public ::testing::WithParamInterface<SecondOfferCase> {};

// The fault: the pop-up offered every account "$500 + $50" for one hour beside the $100 + $20
// first-deposit bonus that every other screen named until the new-user window's end.
TEST_P(SecondDepositOffer, IsTheAccountsStandingOffer)
{
    const SecondOfferCase& c = GetParam();
    qint64 now = 1'790'000'000'000;
    peer.market().setClock([&now] { return now; });
    HandCaller& client = caller();
    QString uuid = kPeerOffersUser, token = kPeerOffersToken;
    if (c.demo) {
        const QJsonObject user = client.logInDemo();
        uuid = user.value(u"uuid").toVariant().toString();
        token = user.value(u"tradeToken").toString();
        ASSERT_FALSE(token.isEmpty());
    }
    peer.wallet().user(uuid).second = c.option;
    if (c.depositFirst) {
        ASSERT_TRUE(deposit("100").value(u"error").toString().isEmpty());
    }
    const qint64 end = qint64(client.data(QStringLiteral("api/user/task/taskNewTab"), {}, uuid, token).toArray().first()[u"expireDate"].toDouble());
    now += 3'600'000;
    const QJsonObject offer =
        client.data(QStringLiteral("api/startup/select/recharge/v2"), {{"rechargeSource", "pc_dialog_deposit_2ndopen"}}, uuid, token).toObject();
    EXPECT_EQ(offer.value(u"recharge").toBool(), c.recharge) << QJsonDocument(offer).toJson().toStdString();
    EXPECT_EQ(offer.value(u"rechargeAmount").toString(), QLatin1String(c.amount));
    EXPECT_EQ(offer.value(u"giveAmount").toString(), QLatin1String(c.give));
    if (c.untilNewUserWindowEnds) {
        EXPECT_EQ(offer.value(u"countdown").toString().toLongLong(), end - now);
        EXPECT_EQ(offer.value(u"packageId").toString(), PeerOffers::firstDepositPackageId());
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, SecondDepositOffer, ::testing::Values(
    SecondOfferCase{"ANewAccountIsOfferedTheFirstDepositBonus", false, false, PeerWallet::SecondOffer::FromBooks, false, "100", "20", true},
    SecondOfferCase{"ANewAccountAfterItsFirstDepositIsOfferedNothing", false, true, PeerWallet::SecondOffer::FromBooks, true, "", "", false},
    SecondOfferCase{"TheDemoAccountIsOfferedNothing", true, false, PeerWallet::SecondOffer::FromBooks, true, "", "", false},
    SecondOfferCase{"ATestsOwnOfferKeepsItsAmounts", false, false, PeerWallet::SecondOffer::Offer, false, "500", "50", false}),
    TestSupport::CaseByName());

// ---------------------------------------------------------------- one step, one reward

// The wallet's voucher of that name, or nothing.
QJsonObject voucherNamed(const QJsonValue& wallet, const QString& name)
{
    for (const QJsonValue& v : wallet.toObject().value(u"regVouchers").toArray())
        if (v[u"remark"].toString() == name) return v.toObject();
    return {};
}

// The fault: the wallet named a $20 "First trade voucher" and the task centre "Place your first
// trade" +$5 for the same first trade.
TEST_F(PeerOffersTest, TheFirstTradeIsOneRewardInTheWalletAndTheTaskCentre)
{
    const QString taskId = QStringLiteral("t0-2-first-trade");
    const QJsonObject task = row(QStringLiteral("0"), taskId);
    ASSERT_EQ(task.value(u"taskStatus").toInt(), 1);
    const QString name = task.value(u"taskName").toString();
    QJsonObject voucher = voucherNamed(call(QStringLiteral("api/user/voucher/wallet/v2")), name);
    ASSERT_FALSE(voucher.isEmpty()) << "the wallet names the task's reward as the task does";
    EXPECT_EQ(voucher.value(u"amount").toString(), task.value(u"rewardValue").toString());
    EXPECT_EQ(voucher.value(u"amount").toString(), PeerOffers::wholeDollars(PeerOffers::kFirstTradeRewardCents));
    EXPECT_EQ(voucher.value(u"status").toInt(), 4) << "to be earned: its card leads to the order window";
    EXPECT_EQ(voucher.value(u"voucherType").toInt(), 1);
    int others = 0;
    for (const QJsonValue& v : call(QStringLiteral("api/user/voucher/wallet/v2")).toObject().value(u"regVouchers").toArray())
        others += v[u"remark"].toString().contains(QStringLiteral("trade"), Qt::CaseInsensitive) && v[u"remark"].toString() != name;
    EXPECT_EQ(others, 0) << "no second first-trade reward";

    // Traded: to be claimed in the task centre, where the card leads.
    const PeerMarket::Product* eur = nullptr;
    for (const auto& p : peer.market().products())
        if (p.code == u"EURUSD") eur = &p;
    ASSERT_NE(eur, nullptr);
    const QJsonObject opened = envelope(QStringLiteral("api/trade/positions/create/V3"), {{"productId", eur->id}, {"type", "2"}, {"number", "0.01"}, {"lever", "100"}});
    ASSERT_TRUE(opened.value(u"success").toBool()) << QJsonDocument(opened).toJson().toStdString();
    EXPECT_EQ(row(QStringLiteral("0"), taskId).value(u"taskStatus").toInt(), 0);
    voucher = voucherNamed(call(QStringLiteral("api/user/voucher/wallet/v2")), name);
    EXPECT_EQ(voucher.value(u"status").toInt(), 4);
    EXPECT_EQ(voucher.value(u"link").toString(), QStringLiteral("qorvexvantro://mission"));

    // Claimed: its amount is credit, once, and the wallet's card says it is in use.
    const qint64 credit = creditCents();
    ASSERT_TRUE(claim(taskId).value(u"success").toBool());
    EXPECT_EQ(creditCents(), credit + PeerOffers::kFirstTradeRewardCents);
    voucher = voucherNamed(call(QStringLiteral("api/user/voucher/wallet/v2")), name);
    EXPECT_EQ(voucher.value(u"status").toInt(), 2);
    EXPECT_EQ(voucher.value(u"amount").toString(), PeerOffers::wholeDollars(PeerOffers::kFirstTradeRewardCents));
}

// ---------------------------------------------------------------- "Get started"

struct StepsCase {
    const char* name;
    friend void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }
    bool profile, deposit, trade;
    std::vector<int> steps;   // the states of its steps, in order
    int task;                 // the task's own state
};

class GetStarted : public PeerOffersTest, public ::testing::WithParamInterface<StepsCase> {};

// The fault: the steps of "Get started" stood at done, in progress and not open whatever the
// account had done, and a done step could be claimed for credit of its own ($51).
TEST_P(GetStarted, ItsStepsFollowTheAccountsRecords)
{
    const StepsCase& c = GetParam();
    peer.ledger().books(kPeerOffersUser).profileComplete = c.profile;
    if (c.deposit) {
        ASSERT_TRUE(deposit("100").value(u"error").toString().isEmpty());
    }
    if (c.trade) {
        const PeerMarket::Product* eur = nullptr;
        for (const auto& p : peer.market().products())
            if (p.code == u"EURUSD") eur = &p;
        ASSERT_NE(eur, nullptr);
        ASSERT_TRUE(envelope(QStringLiteral("api/trade/positions/create/V3"), {{"productId", eur->id}, {"type", "2"}, {"number", "0.01"}, {"lever", "100"}})
                        .value(u"success").toBool());
    }
    const qint64 credit = creditCents();
    for (const char* tab : {"0", "4"}) {
        SCOPED_TRACE(tab);
        const QJsonObject task = row(QLatin1String(tab), QStringLiteral("t%1-5-get-started").arg(QLatin1String(tab)));
        ASSERT_EQ(task.value(u"taskName").toString(), QStringLiteral("Get started"));
        EXPECT_EQ(task.value(u"taskStatus").toInt(), c.task);
        QStringList names;
        std::vector<int> states;
        for (const QJsonValue& step : task.value(u"combinationList").toArray()) {
            names << step[u"taskName"].toString();
            states.push_back(step[u"taskStatus"].toInt());
        }
        EXPECT_EQ(names, (QStringList{"Create your account", "Complete your profile", "Make a deposit", "Place a trade"}));
        EXPECT_EQ(states, c.steps);
        // A step has no reward of its own.
        const QJsonObject stepClaim = claim(task.value(u"combinationList").toArray().first()[u"id"].toString());
        EXPECT_FALSE(stepClaim.value(u"success").toBool());
        EXPECT_FALSE(stepClaim.value(u"errorInfo").toString().isEmpty());
    }
    EXPECT_EQ(creditCents(), credit);
    if (c.task != 0) {
        EXPECT_FALSE(claim(QStringLiteral("t0-5-get-started")).value(u"success").toBool());
        return;
    }
    // Done: its reward once, wherever it is claimed.
    ASSERT_TRUE(claim(QStringLiteral("t4-5-get-started")).value(u"success").toBool());
    EXPECT_EQ(creditCents(), credit + PeerOffers::kGetStartedRewardCents);
    EXPECT_EQ(row(QStringLiteral("0"), QStringLiteral("t0-5-get-started")).value(u"taskStatus").toInt(), 2);
    EXPECT_FALSE(claim(QStringLiteral("t0-5-get-started")).value(u"success").toBool());
    EXPECT_EQ(creditCents(), credit + PeerOffers::kGetStartedRewardCents);
}

INSTANTIATE_TEST_SUITE_P(Accounts, GetStarted, ::testing::Values(
    StepsCase{"ANewAccount", false, false, false, {0, 1, 3, 3}, 1},
    StepsCase{"ProfileComplete", true, false, false, {0, 0, 1, 3}, 1},
    StepsCase{"DepositedBeforeTheProfile", false, true, false, {0, 1, 0, 3}, 1},
    StepsCase{"TradedAfterADeposit", false, true, true, {0, 1, 0, 0}, 1},
    StepsCase{"EveryStepDone", true, true, true, {0, 0, 0, 0}, 0}),
    TestSupport::CaseByName());

// ---------------------------------------------------------------- dream numbers

// The fault: the login pop-up named a weekly draw and a ticket where the draw page said a monthly
// period and no numbers; and a newly registered account met the demo account's pop-up, with a
// ticket it never earned.
TEST_F(PeerOffersTest, ThePopUpAndTheDrawPageShowEachAccountsOwnNumbersOfOneDraw)
{
    const qint64 now = 1'797'000'000'000;   // 2026-12-10 UTC
    peer.market().setClock([now] { return now; });
    peer.rewards().loginDreamPlan = PeerRewards::monthlyDraw(now, QString());
    const QJsonObject plan = peer.rewards().loginDreamPlan;
    const QString drawPage = peer.staticSiteUrl() + QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html#/");
    const QString kPopUp = QStringLiteral("api/activity/pcTreasure/share/login/after/pop");
    EXPECT_EQ(plan.value(u"prizeName").toString(), QStringLiteral("Monthly gold draw"));
    EXPECT_EQ(plan.value(u"periodId").toString(), QStringLiteral("P-2026-12"));
    EXPECT_EQ(plan.value(u"lotteryTime").toString(), QStringLiteral("1798761600000")) << "drawn when January begins";

    // An older account holds the plan's ticket: the pop-up and the page say so alike.
    const QJsonObject older = call(kPopUp).toObject().value(u"planPrizeModel").toObject().value(u"dreamPlan").toObject();
    const QString ticket = older.value(u"tickerNo").toString();
    EXPECT_EQ(ticket, plan.value(u"tickerNo").toString());
    EXPECT_EQ(call(kPopUp).toObject().value(u"planPrizeModel").toObject().value(u"dreamPlan").toObject().value(u"tickerNo").toString(), ticket)
        << "the same login asking again is answered the same";
    EXPECT_FALSE(caller().call(kPopUp, {}, kPeerOffersUser, QStringLiteral("tok-offers-next-login")).value(u"data").toObject().contains(QStringLiteral("planPrizeModel")))
        << "the next login is not told of it again";
    EXPECT_EQ(older.value(u"prizeName").toString(), QStringLiteral("Monthly gold draw"));
    const QString olderPage = page(drawPage);
    EXPECT_TRUE(olderPage.contains(QStringLiteral("id=\"draw-name\">Monthly gold draw<"))) << olderPage.toStdString();
    EXPECT_TRUE(olderPage.contains(QStringLiteral("id=\"draw-time\">2027-01-01 00:00 UTC<"))) << olderPage.toStdString();
    EXPECT_TRUE(olderPage.contains(QStringLiteral("id=\"number-count\">1<"))) << olderPage.toStdString();
    EXPECT_TRUE(olderPage.contains(ticket));

    // A newly registered account holds none: no pop-up, and the page says it holds none.
    const QJsonObject user = caller().registerAccount(QStringLiteral("dreams@example.com"), QStringLiteral("dreams-pass-1"));
    const QString uuid = user.value(u"uuid").toVariant().toString();
    QString token = user.value(u"tradeToken").toString();
    ASSERT_FALSE(uuid.isEmpty());
    caller().call(QStringLiteral("api/trade/positions/hold/list/v2"), {}, uuid, token);   // opens its trading account
    auto popUpOf = [&] { return caller().call(kPopUp, {}, uuid, token).value(u"data").toObject(); };
    // A later login of the account, with a session of its own.
    int logins = 0;
    auto nextLoginPopUp = [&] {
        const QString next = caller().call(QStringLiteral("api/user/login"), {{"username", "dreams@example.com"}, {"password", "dreams-pass-1"}})
                                 .value(u"data").toObject().value(u"tradeToken").toString();
        EXPECT_FALSE(next.isEmpty()) << "login " << ++logins;
        token = next;
        return caller().call(kPopUp, {}, uuid, token).value(u"data").toObject();
    };
    EXPECT_FALSE(popUpOf().contains(QStringLiteral("planPrizeModel"))) << QJsonDocument(popUpOf()).toJson().toStdString();
    EXPECT_TRUE(page(drawPage, {}, {uuid, token}).contains(QStringLiteral("id=\"number-count\">0<")));

    // It earns its own numbers by a task paid in them: the claim, the pop-up and the page agree.
    peer.ledger().books(uuid).deposits.append({now, QStringLiteral("Bank card"), 10'000});
    const QJsonObject claimed = caller().call(QStringLiteral("api/user/task/task/receive/reward"),
                                              {{"taskId", "t0-1-first-deposit"}, {"receiveType", 1}}, uuid, token);
    ASSERT_TRUE(claimed.value(u"success").toBool()) << QJsonDocument(claimed).toJson().toStdString();
    const QJsonObject result = claimed.value(u"data").toObject();
    const QJsonArray numbers = result.value(u"numberList").toArray();
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(result.value(u"type").toInt(), 2) << "shown as the dream numbers received";
    EXPECT_EQ(result.value(u"totalNumber").toString(), QStringLiteral("2"));
    EXPECT_NE(numbers.at(0).toString(), numbers.at(1).toString());
    EXPECT_NE(numbers.at(0).toString(), ticket);
    const QJsonObject period = result.value(u"lotteryTicketList").toArray().first().toObject();
    EXPECT_EQ(period.value(u"periodId").toString(), plan.value(u"periodId").toString());
    EXPECT_EQ(period.value(u"name").toString(), QStringLiteral("Monthly gold draw"));
    // Each login's pop-up names one number the account holds and was not told of, each once.
    EXPECT_EQ(popUpOf().value(u"planPrizeModel").toObject().value(u"dreamPlan").toObject().value(u"tickerNo").toString(), numbers.at(0).toString());
    EXPECT_EQ(nextLoginPopUp().value(u"planPrizeModel").toObject().value(u"dreamPlan").toObject().value(u"tickerNo").toString(), numbers.at(1).toString());
    EXPECT_FALSE(nextLoginPopUp().contains(QStringLiteral("planPrizeModel"))) << "no pop-up once every number was told";
    EXPECT_EQ(peer.rewards().dreamNumbersHeldBy(uuid), (QStringList{numbers.at(0).toString(), numbers.at(1).toString()})) << "they are kept";
    const QString ownPage = page(drawPage, {}, {uuid, token});
    EXPECT_TRUE(ownPage.contains(QStringLiteral("id=\"number-count\">2<"))) << ownPage.toStdString();
    EXPECT_TRUE(ownPage.contains(numbers.at(1).toString()));
    EXPECT_FALSE(ownPage.contains(ticket)) << "the older account's ticket is its own";
    EXPECT_TRUE(page(drawPage).contains(QStringLiteral("id=\"number-count\">1<"))) << "and its count too";
}

// The fault: the demo account held $10000.00 while its deposit records added up to $850.00, with
// no withdrawal and no closed position: the records it opens with make its balance.
TEST_F(PeerOffersTest, TheDemoAccountsRecordsAddUpToItsBalance)
{
    const QString token = caller().logInDemo().value(u"tradeToken").toString();
    ASSERT_FALSE(token.isEmpty());
    caller().call(QStringLiteral("api/trade/positions/hold/list/v2"), {}, PeerAccount::kDemoUuid, token);
    const PeerTrading::Account* demo = peer.trading().accountOf(PeerAccount::kDemoUuid);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->balanceCents, PeerTrading::kStartBalanceCents) << "the demo's standing balance";
    EXPECT_TRUE(demo->history.isEmpty());
    const PeerLedger::Books& books = peer.ledger().books(PeerAccount::kDemoUuid);
    EXPECT_FALSE(books.deposits.isEmpty());
    EXPECT_TRUE(books.withdrawals.isEmpty());
    // What its pages list: the deposits, and the pending cash claimed into the account.
    qint64 listed = 0;
    for (const QJsonValue& r : caller().sitePage(QStringLiteral("vantropcstatic/pcfund/records.json"), PeerAccount::kDemoUuid, token)
                                   .value(u"records").toArray())
        listed += PeerTrading::centsOf(r.toObject().value(u"amount").toString().remove(u'$').remove(u'+')).value_or(0);
    const QJsonValue claimed = caller().data(QStringLiteral("api/welfare/regular/record"), {{"type", 1}, {"page", 1}}, PeerAccount::kDemoUuid, token);
    const QJsonArray claimedRows = claimed.isArray() ? claimed.toArray() : claimed.toObject().value(u"list").toArray();
    EXPECT_FALSE(claimedRows.isEmpty());
    for (const QJsonValue& r : claimedRows) listed += PeerTrading::centsOf(r.toObject().value(u"amount").toString()).value_or(0);
    EXPECT_EQ(listed, demo->balanceCents);
}

// The fault: the demo account, registered long ago and with deposits, met the new-user packages
// with a fresh 7-day countdown from its login. The window runs from the registration: a new
// account meets the packages until 7 days after it signed up, then none.
TEST_F(PeerOffersTest, TheNewUserWindowRunsFromTheRegistration)
{
    qint64 now = 1'798'000'000'000;   // 2026-12-23 UTC, weeks after the demo signed up
    peer.market().setClock([&now] { return now; });
    const QString demoToken = caller().logInDemo().value(u"tradeToken").toString();
    const QJsonArray demoPackages = caller().data(QStringLiteral("api/trade/main/new/package"), {}, PeerAccount::kDemoUuid, demoToken).toArray();
    EXPECT_TRUE(demoPackages.isEmpty()) << QJsonDocument(demoPackages).toJson().toStdString();
    EXPECT_LT(qint64(caller().data(QStringLiteral("api/user/task/taskNewTab"), {}, PeerAccount::kDemoUuid, demoToken).toArray().first()[u"expireDate"].toDouble()),
              now) << "its new-user tab ended";

    const qint64 registered = now;
    const QJsonObject user = caller().registerAccount(QStringLiteral("window@example.com"), QStringLiteral("window-pass-1"));
    const QString uuid = user.value(u"uuid").toVariant().toString();
    const QString token = user.value(u"tradeToken").toString();
    // A day later the packages count down to 7 days after the registration, not after this first look.
    now += 86'400'000;
    const QJsonArray packages = caller().data(QStringLiteral("api/trade/main/new/package"), {}, uuid, token).toArray();
    ASSERT_EQ(packages.size(), 3);
    for (const QJsonValue& p : packages)
        EXPECT_EQ(p[u"pcNewPackageExpireDate"].toString().toLongLong(), registered + PeerOffers::kNewUserWindowMs);
    now = registered + PeerOffers::kNewUserWindowMs;
    EXPECT_TRUE(caller().data(QStringLiteral("api/trade/main/new/package"), {}, uuid, token).toArray().isEmpty()) << "past the window";
}

// The fault: past its new-user window the demo account's credit window still listed the welcome
// voucher ("Ends 27/11", Trade now), and the voucher still paid an order weeks after its end.
TEST_F(PeerOffersTest, ANewUserVoucherEndsWithTheNewUserWindow)
{
    qint64 now = 1'798'000'000'000;   // 2026-12-23 UTC, weeks after the demo's window ended
    peer.market().setClock([&now] { return now; });
    const QString demoToken = caller().logInDemo().value(u"tradeToken").toString();
    ASSERT_TRUE(peer.trading().accountOf(PeerAccount::kDemoUuid)->newUserVouchers.contains(PeerOffers::welcomeVoucherId()));
    const QJsonArray listed = caller().data(QStringLiteral("api/user/voucher/wallet/v2"), {}, PeerAccount::kDemoUuid, demoToken)
                                  .toObject().value(u"regVouchers").toArray();
    for (const QJsonValue& v : listed)
        EXPECT_NE(v[u"voucherId"].toString(), PeerOffers::welcomeVoucherId()) << "an ended voucher is not offered";
    const QJsonObject order = caller().call(QStringLiteral("api/trade/positions/regvoucher/create"),
                                            {{"orderNumber", 1}, {"productId", peer.market().product(QStringLiteral("EURUSD"))->id}, {"type", 2},
                                             {"voucherIds", PeerOffers::welcomeVoucherId()}},
                                            PeerAccount::kDemoUuid, demoToken);
    EXPECT_FALSE(order.value(u"success").toBool()) << "an ended voucher pays no order";
    EXPECT_FALSE(order.value(u"errorInfo").toString().isEmpty()) << "the refusal says why";
}

// The fault: a brand-new account was shown $2.50 of card credit to claim, which no card of its own
// earned, and $35 of pending cash, which no reward of its own gave. Its figures are its records': none.
TEST_F(PeerOffersTest, ANewAccountHasNoCardCreditAndNoPendingCash)
{
    const QJsonObject user = caller().registerAccount(QStringLiteral("fresh@example.com"), QStringLiteral("fresh-pass-1"));
    const QString uuid = user.value(u"uuid").toVariant().toString();
    const QString token = user.value(u"tradeToken").toString();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(caller().data(QStringLiteral("api/user/task/unReceive/credit"), {}, uuid, token).toObject().value(u"collectCardAmount").toString(),
              QStringLiteral("0"));
    const QString cards = page(peer.staticSiteUrl() + QStringLiteral("activity/cards.html"), {}, {uuid, token});
    EXPECT_TRUE(cards.contains(QStringLiteral("id=\"card-credit\">$0.00<"))) << cards.toStdString();
    const QJsonObject summary = caller().data(QStringLiteral("api/welfare/select/regular/index"), {}, uuid, token).toObject();
    for (const char* key : {"pendingActiveAmount", "claimedAmount", "receivedAmount", "expiredAmount"})
        EXPECT_EQ(summary.value(QLatin1String(key)).toString(), QStringLiteral("0")) << key;
    EXPECT_TRUE(summary.value(u"itemList").toArray().isEmpty()) << "no goal releases cash it never had";

    // An older customer's figures stay what its records hold, each explained by its list.
    EXPECT_EQ(call(QStringLiteral("api/user/task/unReceive/credit")).toObject().value(u"collectCardAmount").toString(), peer.rewards().collectCardAmount);
    const QJsonObject older = call(QStringLiteral("api/welfare/select/regular/index")).toObject();
    qint64 goals = 0;
    for (const QJsonValue& g : older.value(u"itemList").toArray()) goals += PeerTrading::centsOf(g[u"nowGetAmount"].toString()).value_or(0);
    EXPECT_EQ(PeerTrading::centsOf(older.value(u"pendingActiveAmount").toString()).value_or(-1), goals);
}

// ---------------------------------------------------------------- links

// Every string of a reply that is an address of the web.
void addressesIn(const QJsonValue& v, QStringList& out)
{
    if (v.isString() && v.toString().contains(QRegularExpression(QStringLiteral("^[a-z]+://[^/]*\\.[a-z]")))) out << v.toString();
    if (v.isString() && v.toString().startsWith(u"http")) out << v.toString();
    if (v.isArray())
        for (const QJsonValue& e : v.toArray()) addressesIn(e, out);
    if (v.isObject())
        for (const QJsonValue& e : v.toObject()) addressesIn(e, out);
}

// The fault: the activity bar's pages, a sign-in result's offer and a task's link named
// "example.test", which no page of the broker answers.
TEST_F(PeerOffersTest, EveryPageTheRewardsRepliesLinkToIsTheBrokersOwnInTheClientsLook)
{
    peer.rewards().buttons = 1;
    QStringList links;
    addressesIn(call(QStringLiteral("api/startup/select/buttons")), links);
    addressesIn(call(QStringLiteral("api/user/sign/insert/v3"), {{"recordId", "rec-1"}, {"theme", "0"}}), links);
    for (const char* tab : {"0", "1", "2", "3", "4"}) addressesIn(list(QLatin1String(tab)), links);
    addressesIn(call(QStringLiteral("api/user/task/taskNewTab")), links);
    addressesIn(call(QStringLiteral("api/user/voucher/wallet/v2")), links);
    addressesIn(call(QStringLiteral("api/welfare/select/every/day/gift")), links);
    addressesIn(call(QStringLiteral("api/user/voucher/list/v3")), links);
    links.removeDuplicates();
    ASSERT_GE(links.size(), 5) << links.join(u' ').toStdString();
    for (const QString& link : links) {
        ASSERT_TRUE(link.startsWith(peer.staticSiteUrl()) || link.startsWith(peer.staticHostUrl())) << link.toStdString();
        for (const char* theme : {"0", "1"}) {
            const QString address = link.section(u'#', 0, 0) + (link.contains(u'?') ? u'&' : u'?') + QStringLiteral("theme=") + QLatin1String(theme);
            const PeerHttp::Result r = get(address);
            EXPECT_EQ(r.status, 200) << address.toStdString();
            EXPECT_TRUE(r.body.contains("/h5/page.css\">") || r.body.contains("../../page.css\">")) << address.toStdString();
            EXPECT_FALSE(r.body.contains("{{")) << "every place of the page is filled: " << address.toStdString();
        }
    }
}

// ---------------------------------------------------------------- money as the client writes it

TEST_F(PeerOffersTest, TheWithdrawalPageWritesMoneyAsTheClientDoes)
{
    call(QStringLiteral("api/trade/positions/hold/list/v2"));
    PeerTrading::Account* a = peer.trading().accountOf(kPeerOffersUser);
    ASSERT_NE(a, nullptr);
    a->balanceCents = 1'000'000;
    const QString shown = page(peer.staticSiteUrl() + QStringLiteral("vantropcstatic/withdraw.html"));
    EXPECT_TRUE(shown.contains(QStringLiteral("id=\"withdrawable\">$10000.00<"))) << shown.toStdString();
    const QString answer = page(peer.staticSiteUrl() + QStringLiteral("vantropcstatic/withdraw.json"), {{QStringLiteral("amount"), QStringLiteral("1500")}});
    const QJsonObject o = QJsonDocument::fromJson(answer.toUtf8()).object();
    EXPECT_EQ(o.value(u"withdrawable").toString(), QStringLiteral("$8500.00"));
    EXPECT_EQ(o.value(u"message").toString(), QStringLiteral("Your withdrawal of $1500.00 is on its way."));
}

} // namespace
