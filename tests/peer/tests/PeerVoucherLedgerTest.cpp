// The broker's vouchers over loopback: a voucher-paid position's loss is its voucher's and its profit
// the trader's, alike in the balance, the history, the trade message and the credit's books; the
// welcome voucher arrives with the qualifying first deposit, leaves the offers and pays its guided
// order; each credit received is named by what it came from and shows its real state.
#include "HandCaller.h"
#include "PeerHttp.h"

#include "Peer.h"
#include "PeerLedger.h"
#include "PeerMarket.h"
#include "PeerOffers.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <limits>
#include <memory>

namespace PeerVoucherLedgerTests {

const QString kUser = QStringLiteral("u-voucher-ledger-1");
const QString kToken = QStringLiteral("tok-voucher-ledger-1");

class VoucherLedger : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        peer.setAccountPushes(false);
        client = std::make_unique<HandCaller>(peer);
    }
    void TearDown() override { peer.market().setClock(nullptr); }
    QJsonObject call(const QString& path, const QJsonObject& params = {}, const QString& uuid = kUser, const QString& token = kToken)
    {
        return client->call(path, params, uuid, token);
    }
    QJsonValue data(const QString& path, const QJsonObject& params = {}, const QString& uuid = kUser, const QString& token = kToken)
    {
        return call(path, params, uuid, token).value(u"data");
    }
    QJsonObject lastClosed(const QString& uuid = kUser, const QString& token = kToken)
    {
        return data(QStringLiteral("api/trade/positions/history/list"), {{"page", 1}, {"pageSize", 20}}, uuid, token)
            .toObject().value(u"orders").toArray().first().toObject();
    }
    QJsonObject lastTradeMessage(const QString& uuid = kUser, const QString& token = kToken)
    {
        return data(QStringLiteral("api/mc/select/trade"), {{"page", 1}, {"pageSize", 20}}, uuid, token).toArray().first().toObject();
    }
    QJsonObject creditTotals(const QString& uuid = kUser, const QString& token = kToken)
    {
        return data(QStringLiteral("api/user/voucher/amounts"), {{"exchangeId", 7}}, uuid, token).toObject();
    }
    QJsonArray received(int kind = 0, const QString& uuid = kUser, const QString& token = kToken)
    {
        return data(QStringLiteral("api/user/voucher/receive/history"), {{"page", 1}, {"type", kind}, {"exchangeId", 7}, {"pageSize", 20}},
                    uuid, token).toArray();
    }
    const PeerMarket::Product& eurusd() { return *peer.market().product(QStringLiteral("EURUSD")); }
    // Runs the market's clock on from `clockMs` until the open position would close with a profit
    // (`wantProfit`) or a loss of at least a few cents.
    void runUntil(const std::shared_ptr<qint64>& clockMs, const PeerTrading::Position& held, bool wantProfit)
    {
        for (int i = 0; i < 86'400; ++i) {
            *clockMs += 1000;
            const qint64 pl = peer.trading().profitCents(held);
            if (wantProfit ? pl > 5 : pl < -5) return;
        }
        FAIL() << "the price never went the way the case wants";
    }

    Peer peer;
    std::unique_ptr<HandCaller> client;
};

// ---------------------------------------------------------------- a voucher-paid close

// The fault: a position paid with the credit ("Vouchers"), closed at a loss, took the loss from the
// balance while the credit stayed, the history showed $0.00 and the trade message the loss; a
// profit went to the balance as it should.
struct VoucherCloseCase {
    const char* name;
    bool profit;
};

class VoucherPaidClose : public VoucherLedger, public ::testing::WithParamInterface<VoucherCloseCase> {};

TEST_P(VoucherPaidClose, BooksTheProfitToTheBalanceAndTheLossToTheCredit)
{
    const VoucherCloseCase& c = GetParam();
    auto clockMs = std::make_shared<qint64>(1'790'000'000'000);
    peer.market().setClock([clockMs] { return *clockMs; });
    const QJsonObject opened = call(QStringLiteral("api/trade/positions/create/V3"),
                                    {{"productId", eurusd().id}, {"type", "1"}, {"number", "0.01"}, {"lever", "100"}, {"isJuan", true}});
    ASSERT_TRUE(opened.value(u"success").toBool()) << opened.value(u"errorInfo").toString().toStdString();
    PeerTrading::Account* account = peer.trading().accountOf(kUser);
    const PeerTrading::Position held = account->positions.first();
    ASSERT_TRUE(held.isJuan);
    const qint64 balanceBefore = account->balanceCents;
    const qint64 creditBefore = PeerTrading::centsOf(creditTotals().value(u"active").toString()).value_or(-1);
    const qint64 usedBefore = PeerTrading::centsOf(creditTotals().value(u"used").toString()).value_or(-1);
    ASSERT_GT(creditBefore, 0);

    runUntil(clockMs, held, c.profit);
    const qint64 pl = peer.trading().profitCents(held);
    ASSERT_TRUE(call(QStringLiteral("api/trade/positions/close/V2"),
                     {{"orderId", held.orderId}, {"price", "0"}, {"requestTime", "0"}, {"methodVersion", 2}}).value(u"success").toBool());

    const QJsonObject closed = lastClosed();
    const QJsonObject message = lastTradeMessage();
    const qint64 credit = PeerTrading::centsOf(creditTotals().value(u"active").toString()).value_or(-1);
    const qint64 used = PeerTrading::centsOf(creditTotals().value(u"used").toString()).value_or(-1);
    EXPECT_EQ(closed.value(u"profitLoss").toString(), PeerTrading::money(pl)) << "the history keeps the trade's own result";
    if (c.profit) {
        EXPECT_EQ(account->balanceCents - balanceBefore, pl);
        EXPECT_EQ(credit, creditBefore);
        EXPECT_EQ(message.value(u"profitLoss").toString(), PeerTrading::money(pl));
    } else {
        // The row and the history show a voucher position's loss as $0.00: the balance agrees.
        EXPECT_EQ(account->balanceCents, balanceBefore);
        const qint64 covered = std::min(-pl, creditBefore);
        EXPECT_EQ(credit, creditBefore - covered);
        EXPECT_EQ(used, usedBefore + covered);
        EXPECT_EQ(message.value(u"profitLoss").toString(), QStringLiteral("0.00"));
        EXPECT_TRUE(message.value(u"content").toString().contains(QStringLiteral("Your voucher covered its loss of $") + PeerTrading::money(-pl)))
            << message.value(u"content").toString().toStdString();
        const QJsonObject use = data(QStringLiteral("api/user/voucher/used/history"), {{"page", 1}, {"exchangeId", 7}, {"pageSize", 20}})
                                    .toArray().first().toObject();
        EXPECT_EQ(use.value(u"contactCode").toString(), QStringLiteral("EURUSD"));
        EXPECT_EQ(use.value(u"buyType").toString(), QStringLiteral("Sell"));
        EXPECT_EQ(use.value(u"usedAmount").toString(), PeerTrading::money(covered));
    }
}

INSTANTIATE_TEST_SUITE_P(Closes, VoucherPaidClose,
                         ::testing::Values(VoucherCloseCase{"AtALoss", false}, VoucherCloseCase{"AtAProfit", true}),
                         TestSupport::CaseByName());

// ---------------------------------------------------------------- the welcome voucher

// The fault: the welcome voucher never arrived after the qualifying first deposit: the package still
// offered it, the wallet listed a voucher the broker did not know ("voucher not found" when used),
// and the guided order it paid was a hundred times the size its form showed.
TEST_F(VoucherLedger, TheWelcomeVoucherArrivesWithTheFirstDepositLeavesTheOffersAndPaysItsOrder)
{
    const QJsonObject fresh = client->registerAccount(QStringLiteral("welcome@example.test"), QStringLiteral("welcome-pass-1"));
    const QString uuid = fresh.value(u"uuid").toString(), token = fresh.value(u"tradeToken").toString();
    ASSERT_FALSE(token.isEmpty());
    auto packages = [&] {
        QStringList texts;
        for (const QJsonValue& v : data(QStringLiteral("api/trade/main/new/package"), {}, uuid, token).toArray())
            texts << v.toObject().value(u"content").toString();
        return texts;
    };
    auto walletVouchers = [&] { return data(QStringLiteral("api/user/voucher/wallet/v2"), {}, uuid, token).toObject().value(u"regVouchers").toArray(); };
    auto welcomeIn = [](const QJsonArray& vouchers) {
        for (const QJsonValue& v : vouchers)
            if (v.toObject().value(u"remark").toString() == PeerOffers::welcomeVoucherName()) return v.toObject();
        return QJsonObject();
    };
    EXPECT_TRUE(packages().contains(PeerOffers::welcomePackageText()));
    EXPECT_TRUE(welcomeIn(walletVouchers()).isEmpty()) << "offered, not received yet";
    const auto& p = eurusd();
    const QJsonObject early = call(QStringLiteral("api/trade/positions/regvoucher/create"),
                                   {{"orderNumber", 1}, {"productId", p.id}, {"type", 2}, {"voucherIds", PeerOffers::welcomeVoucherId()}}, uuid, token);
    EXPECT_FALSE(early.value(u"success").toBool()) << "no voucher before its condition is met";

    ASSERT_TRUE(peer.ledger().deposit(uuid, PeerOffers::kFirstDepositCents, QStringLiteral("Bank card")).isEmpty());
    EXPECT_FALSE(packages().contains(PeerOffers::welcomePackageText())) << "it left the offers";
    const QJsonObject welcome = welcomeIn(walletVouchers());
    ASSERT_FALSE(welcome.isEmpty()) << "it arrived";
    EXPECT_EQ(welcome.value(u"amount").toString(), PeerOffers::wholeDollars(PeerOffers::kWelcomeCreditCents));
    EXPECT_EQ(welcome.value(u"status").toInt(), 1) << "ready to use";

    // The guided order it pays: a lot is the lot type's contract, whose pip value the form shows.
    const QJsonObject order = call(QStringLiteral("api/trade/positions/regvoucher/create"),
                                   {{"orderNumber", 1}, {"productId", p.id}, {"type", 2}, {"stopLoss", "30"}, {"stopProfit", "80"},
                                    {"voucherIds", welcome.value(u"voucherId").toString()}, {"voucherType", 1}},
                                   uuid, token);
    ASSERT_TRUE(order.value(u"success").toBool()) << order.value(u"errorInfo").toString().toStdString();
    const PeerTrading::Position held = peer.trading().accountOf(uuid)->positions.last();
    const QJsonObject row = peer.trading().positionJson(held);
    EXPECT_EQ(row.value(u"regVoucher").toString(), QStringLiteral("1"));
    EXPECT_EQ(row.value(u"orderNumber").toString(), QStringLiteral("0.01"));
    const QJsonObject spec = peer.market().productInfo(p, p.defaultLever).value(u"specs").toArray().first().toObject();
    EXPECT_EQ(row.value(u"weight").toString(), spec.value(u"weight").toString()) << "one contract of the lot type";
    EXPECT_TRUE(welcomeIn(walletVouchers()).isEmpty()) << "used by its order";
}

// ---------------------------------------------------------------- the credit history

// The fault: every credit received was named "Trading voucher N", so a trader could not tell the
// sign-in credit from the deposit bonus or a gift, and one the orders took whole still read "In use".
TEST_F(VoucherLedger, EachCreditIsNamedByWhereItCameFromAndShowsItsState)
{
    const QJsonObject fresh = client->registerAccount(QStringLiteral("credits@example.test"), QStringLiteral("credits-pass-1"));
    const QString uuid = fresh.value(u"uuid").toString(), token = fresh.value(u"tradeToken").toString();
    ASSERT_FALSE(token.isEmpty());
    ASSERT_TRUE(peer.rewards().signInCredited);
    peer.rewards().signInCredited(uuid, QStringLiteral("0.50"));
    peer.rewards().dayVoucherClaimed(uuid, QStringLiteral("10"));
    peer.rewards().taskCredited(uuid, QStringLiteral("5"));
    ASSERT_TRUE(peer.ledger().deposit(uuid, PeerOffers::kFirstDepositCents, QStringLiteral("Bank card")).isEmpty());
    // An order's loss took the sign-in credit whole and part of the gift.
    peer.ledger().takeCreditLoss(uuid, QStringLiteral("EURUSD"), true, QStringLiteral("1.08000"), 150);

    struct Expected { const char* name; const char* amount; int status; };
    const Expected expected[] = {{"Deposit bonus", "20.00", 2}, {"Task centre reward", "5.00", 2}, {"Today's gift", "10.00", 2},
                                 {"Daily sign-in credit", "0.50", 3}};
    const QJsonArray all = received(0, uuid, token);
    ASSERT_EQ(all.size(), int(std::size(expected)));
    QStringList names;
    for (const QJsonValue& v : all) names << v.toObject().value(u"type").toString();
    for (const Expected& e : expected) {
        const qsizetype at = names.indexOf(QLatin1String(e.name));
        ASSERT_GE(at, 0) << e.name << " not among " << names.join(u", ").toStdString();
        const QJsonObject r = all.at(at).toObject();
        EXPECT_EQ(r.value(u"amount").toString(), QLatin1String(e.amount)) << e.name;
        EXPECT_EQ(r.value(u"status").toInt(), e.status) << e.name;
    }
    EXPECT_EQ(creditTotals(uuid, token).value(u"used").toString(), QStringLiteral("1.50"));
    // The kinds the history asks for: the deposit bonus is the new user's, the task's the task centre's.
    EXPECT_EQ(received(PeerLedger::NewUser, uuid, token).first().toObject().value(u"type").toString(), QStringLiteral("Deposit bonus"));
    EXPECT_EQ(received(PeerLedger::TaskCentre, uuid, token).first().toObject().value(u"type").toString(), QStringLiteral("Task centre reward"));
    // In the request's language.
    const QJsonArray german = client->call(QStringLiteral("api/user/voucher/receive/history"),
                                           {{"page", 1}, {"type", PeerLedger::Activity}, {"exchangeId", 7}, {"pageSize", 20}}, uuid, token,
                                           QStringLiteral("de-DE")).value(u"data").toArray();
    QStringList germanNames;
    for (const QJsonValue& v : german) germanNames << v.toObject().value(u"type").toString();
    EXPECT_TRUE(germanNames.contains(QStringLiteral("Geschenk des Tages"))) << germanNames.join(u", ").toStdString();
}

} // namespace PeerVoucherLedgerTests
