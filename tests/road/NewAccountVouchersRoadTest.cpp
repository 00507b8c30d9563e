// The vouchers of two accounts of the same broker, as each trader sees them after logging in through
// the login window: the demo account with its history of trading vouchers, and an account signed up
// a moment before, which holds only what a new account is given. The account panel's credit, the
// wallet's usable credit and its list of received vouchers agree with the account's own books.
#include "road/RoadFixture.h"

#include "PeerAccount.h"
#include "PeerLedger.h"

#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "shell/LeftItemView.h"
#include "support/ShownTexts.h"
#include "wallet/WalletDetailsWindow.h"
#include "wallet/WalletHisView.h"
#include "wallet/WalletListView.h"

#include <QApplication>
#include <QTest>

namespace {

struct VoucherCase {
    const char* name;
    bool signUpFirst;             // a new account signed up through the client, else the demo account
    qint64 creditCents;           // what the panel and the wallet show as usable credit
    QStringList receivedVouchers; // the trading vouchers the wallet lists as received
};

class NewAccountVouchers : public WindowLoginRoad, public ::testing::WithParamInterface<VoucherCase> {
protected:
    // Signs up at the broker as the registration window does, over loopback; the session it opens
    // is left for the login that follows.
    void signUp(const QString& email, const QString& password)
    {
        bool answered = false, ok = false;
        RequestCenter::reqRegisterWithUserName(email, password, QString(), QString(), [&](const LTResponse& r) {
            answered = true;
            ok = r.success();
        });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return answered; }));
        ASSERT_TRUE(ok) << "the broker signs the account up";
    }

    static QWidget* walletWindow()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->findChild<WalletListView*>()) return top;
        return nullptr;
    }
};

} // namespace

TEST_P(NewAccountVouchers, EachAccountSeesItsOwnVouchers)
{
    const VoucherCase& c = GetParam();
    QString email = PeerAccount::kDemoUser, password = PeerAccount::kDemoPassword;
    if (c.signUpFirst) {
        email = QStringLiteral("newcomer@qorvexvantro.test");
        password = QStringLiteral("newcomer-2026");
        ASSERT_NO_FATAL_FAILURE(signUp(email, password));
    }
    ASSERT_NO_FATAL_FAILURE(logInThroughTheWindow(email, password));
    ASSERT_EQ(peer.account()->isRegistered(user), c.signUpFirst);
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    settle();

    const QString credit = u'$' + PeerTrading::money(c.creditCents);
    EXPECT_EQ(peer.ledger().activeCreditCents(user), c.creditCents) << "the account's own books";
    EXPECT_TRUE(TestSupport::waitUntil([&] { return accountView->valueText(7) == credit; }, 15000))
        << "the account panel's credit: " << accountView->valueText(7).toStdString();
    TestSupport::saveScreenshot(accountView, QStringLiteral("vouchers_%1_panel").arg(QLatin1String(c.name)));

    accountView->showWalletWindow();
    QWidget* window = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        window = walletWindow();
        return window && !window->findChild<WalletListView*>()->useAmountLab->text().isEmpty();
    }, 15000)) << "the wallet shows its usable credit";
    settle();
    TestSupport::saveScreenshot(window, QStringLiteral("vouchers_%1_wallet").arg(QLatin1String(c.name)));
    EXPECT_EQ(window->findChild<WalletListView*>()->useAmountLab->text().toStdString(), credit.toStdString());
    EXPECT_TRUE(ShownTexts::within(window).contains(credit)) << ShownTexts::within(window).join(u'|').toStdString();

    // The history tab, as a person clicks it: what came in, with the totals over it.
    auto* details = window->findChild<WalletDetailsWindow*>();
    if (!details) details = qobject_cast<WalletDetailsWindow*>(window);
    ASSERT_NE(details, nullptr);
    QTest::mouseClick(details->items.at(1), Qt::LeftButton, Qt::NoModifier, details->items.at(1)->rect().center());
    WalletHisView* history = details->hisView;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return history->isVisible() && history->mo; }, 15000)) << "the history tab shows its totals";
    settle();
    TestSupport::saveScreenshot(window, QStringLiteral("vouchers_%1_received").arg(QLatin1String(c.name)));
    const QStringList shown = ShownTexts::within(window);
    EXPECT_TRUE(shown.contains(credit)) << "the usable total: " << shown.join(u'|').toStdString();
    QStringList listed;
    for (const QString& t : shown)
        if (t.startsWith(QStringLiteral("Trading voucher"))) listed << t;
    EXPECT_EQ(listed.join(u'|').toStdString(), c.receivedVouchers.join(u'|').toStdString()) << shown.join(u'|').toStdString();
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(Accounts, NewAccountVouchers,
                         ::testing::Values(VoucherCase{"Demo", false, 1250, {QStringLiteral("Trading voucher 2"), QStringLiteral("Trading voucher 1")}},
                                           VoucherCase{"NewAccount", true, 0, {}}),
                         [](const ::testing::TestParamInfo<VoucherCase>& info) { return std::string(info.param.name); });
