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

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace {

const QString kUser = QStringLiteral("u-offers-1");
const QString kToken = QStringLiteral("tok-offers-1");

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
        ASSERT_NE(peer.trading().accountOf(kUser), nullptr);
    }

    // The whole reply of a request the user sends.
    QJsonObject envelope(const QString& path, const QJsonObject& extra = {}) { return m_caller->call(path, extra, kUser, kToken); }
    QJsonValue call(const QString& path, const QJsonObject& extra = {}) { return envelope(path, extra).value(u"data"); }

    // A page of the web site or the static host, as the client opens it for the user (another
    // user's with `who`, {uuid, token}).
    QString page(const QString& url, const QList<std::pair<QString, QString>>& extra = {}, const std::pair<QString, QString>& who = {kUser, kToken})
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

    // The first-deposit offer the deposit page is told for the user.
    QJsonValue depositPageOffer()
    {
        return QJsonDocument::fromJson(page(peer.staticSiteUrl() + QStringLiteral("vantropcstatic/pcfund/offer.json")).toUtf8()).object().value(u"offer");
    }

    Peer peer;

private:
    std::unique_ptr<HandCaller> m_caller;
    std::unique_ptr<PeerHttp> m_http;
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
    peer.ledger().books(kUser).profileComplete = c.profileComplete;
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
    peer.ledger().books(kUser).profileComplete = true;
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
    peer.ledger().books(kUser).profileComplete = true;
    EXPECT_EQ(row(QStringLiteral("0"), QStringLiteral("t0-0-profile")).value(u"taskStatus").toInt(), 0);
}

// The fault: the claims were held apart from the account's books, so a broker started again with
// its state file forgot them, and a claimed reward could be claimed and credited again. The
// profile's state and the dream numbers are kept with them.
TEST(PeerKeptClaims, ABrokerStartedAgainWithItsStateFileKeepsTheClaimsAndTheirCredit)
{
    const QString dir = TestSupport::testRoot() + QStringLiteral("/kept-claims");
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    PeerOptions options;
    options.stateFile = dir + QStringLiteral("/broker-state.json");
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

// ---------------------------------------------------------------- the first-deposit bonus

struct DepositCase {
    const char* name;
    friend void PrintTo(const DepositCase& c, std::ostream* os) { *os << c.name; }
    std::vector<const char*> deposits;
    qint64 bonusCents;
};

class FirstDeposit : public PeerOffersTest, public ::testing::WithParamInterface<DepositCase> {};

// The fault: the deposit page and every offer promised $20 credit for a first deposit of $100, but
// a deposit moved the balance alone; the deposit task and the package stayed on offer.
TEST_P(FirstDeposit, BringsItsBonusOnceAndEndsTheOffer)
{
    const DepositCase& c = GetParam();
    const qint64 credit = creditCents();
    const qint64 balance = peer.ledger().balanceCents(kUser).value_or(-1);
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
    EXPECT_EQ(peer.ledger().balanceCents(kUser).value_or(-1), balance + deposited) << "the bonus is credit, not balance";

    // The deposit task is done whatever the amount, and claimable.
    EXPECT_EQ(row(QStringLiteral("0"), QStringLiteral("t0-1-first-deposit")).value(u"taskStatus").toInt(), 0);
    // The first-deposit package is no longer offered.
    const QString offered = PeerOffers::firstDepositPackageText();
    for (const QJsonValue& p : call(QStringLiteral("api/trade/main/new/package")).toArray())
        EXPECT_NE(p.toObject().value(u"content").toString(), offered);
    // Nor the wallet's deposit bonus, nor today's gift.
    EXPECT_TRUE(call(QStringLiteral("api/user/voucher/wallet/v2")).toObject().value(u"activityCredits").toArray().isEmpty());
    for (const QJsonValue& g : call(QStringLiteral("api/welfare/select/every/day/gift")).toObject().value(u"rewardList").toArray())
        EXPECT_NE(g[u"type"].toInt(), 0) << "a deposit bonus in today's gift";
    // Nor the deposit page, whose deposit answer says so at once, nor today's offer page, which says it ended.
    EXPECT_EQ(lastDeposit.value(u"offer"), QJsonValue(QString()));
    EXPECT_EQ(depositPageOffer(), QJsonValue(QString()));
    const QString today = page(peer.staticSiteUrl() + QStringLiteral("activity/offer.html"));
    EXPECT_FALSE(today.contains(PeerOffers::firstDepositText()));
    EXPECT_TRUE(today.contains(PeerOffers::firstDepositEndedText()));
}

INSTANTIATE_TEST_SUITE_P(Deposits, FirstDeposit, ::testing::Values(
    DepositCase{"OfTheOffersAmount", {"100"}, PeerOffers::kFirstDepositBonusCents},
    DepositCase{"AboveTheOffersAmount", {"250.50"}, PeerOffers::kFirstDepositBonusCents},
    DepositCase{"BelowTheOffersAmount", {"50"}, 0},
    DepositCase{"ASecondDepositBringsNoMore", {"100", "100"}, PeerOffers::kFirstDepositBonusCents},
    DepositCase{"ASmallFirstThenTheOffersAmount", {"50", "100"}, 0}),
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
    QString uuid = kUser, token = kToken;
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
    peer.ledger().books(kUser).profileComplete = true;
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
    EXPECT_FALSE(caller().call(kPopUp, {}, kUser, QStringLiteral("tok-offers-next-login")).value(u"data").toObject().contains(QStringLiteral("planPrizeModel")))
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
    PeerTrading::Account* a = peer.trading().accountOf(kUser);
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
