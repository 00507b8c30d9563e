// The broker's rewards over loopback: a task claim the broker accepts moves the credit by its reward
// and leaves the task claimed, any other is refused with a message; a first deposit of the offer's
// amount brings its bonus and completes the deposit task; every reply and page names each offer
// alike; and every page the replies link to is the broker's own.
#include "HandCaller.h"
#include "PeerHttp.h"

#include "Peer.h"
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

    // A page of the web site or the static host, as the client opens it for the user.
    QString page(const QString& url, const QList<std::pair<QString, QString>>& extra = {})
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("language"), QStringLiteral("en-US"));
        q.addQueryItem(QStringLiteral("uuid"), kUser);
        q.addQueryItem(QStringLiteral("tradeToken"), kToken);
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
    ClaimCase{"CompleteYourProfile", "0", "t0-0", false, true, 100},
    ClaimCase{"ADoneRowOfAnotherTab", "4", "t4-0", false, true, 100},
    ClaimCase{"FirstDepositAfterTheDeposit", "0", "t0-1-first-deposit", true, true, 0},   // paid in dream numbers
    ClaimCase{"FirstDepositBeforeAnyDeposit", "0", "t0-1-first-deposit", false, false, 0},
    ClaimCase{"ATaskInProgress", "0", "t0-4-trade-lots", false, false, 0},
    ClaimCase{"ATaskClaimedAlready", "1", "t1-2", false, false, 0},
    ClaimCase{"AStopLossNotYetSet", "0", "t0-3-stop-loss", false, false, 0},
    ClaimCase{"NoSuchTask", "0", "t0-99", false, false, 0},
    ClaimCase{"AnUnreadableId", "0", "profile", false, false, 0}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

// The fault: the claims were held apart from the account's books, so a broker started again with
// its state file forgot them, and a claimed reward could be claimed and credited again.
TEST(PeerKeptClaims, ABrokerStartedAgainWithItsStateFileKeepsTheClaimsAndTheirCredit)
{
    const QString dir = TestSupport::testRoot() + QStringLiteral("/kept-claims");
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    PeerOptions options;
    options.stateFile = dir + QStringLiteral("/broker-state.json");
    QString uuid, token;
    QString credit;
    {
        Peer peer;
        ASSERT_TRUE(peer.start(options)) << peer.errorString().toStdString();
        HandCaller client(peer);
        const QJsonObject user = client.registerAccount(QStringLiteral("claims@example.com"), QStringLiteral("claims-pass-1"));
        uuid = user.value(u"uuid").toVariant().toString();
        token = user.value(u"tradeToken").toString();
        ASSERT_FALSE(uuid.isEmpty());
        ASSERT_TRUE(client.call(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", "t0-0"}, {"receiveType", 0}}, uuid, token)
                        .value(u"success").toBool());
        credit = client.data(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}, uuid, token).toObject().value(u"active").toString();
        ASSERT_FALSE(credit.isEmpty());
    }
    Peer again;
    ASSERT_TRUE(again.start(options)) << again.errorString().toStdString();
    HandCaller client(again);
    const QJsonObject list = client.data(QStringLiteral("api/user/task/taskNewList"), {{"type", "0"}}, uuid, token).toObject();
    EXPECT_EQ(PeerRewards::rowOf(list, QStringLiteral("t0-0")).value(u"taskStatus").toInt(), 2);
    EXPECT_FALSE(client.call(QStringLiteral("api/user/task/task/receive/reward"), {{"taskId", "t0-0"}, {"receiveType", 0}}, uuid, token)
                     .value(u"success").toBool());
    EXPECT_EQ(client.data(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}, uuid, token).toObject().value(u"active").toString(), credit);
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
    ASSERT_TRUE(claim(QStringLiteral("t0-0")).value(u"success").toBool());
    EXPECT_EQ(list(QStringLiteral("0")).value(u"creditAmount").toString(), u'$' + QString::number(before - 1));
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
