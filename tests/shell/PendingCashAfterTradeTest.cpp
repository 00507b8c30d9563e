// The pending-cash tab of the composed main window against the simulated broker, as drawn after a
// market trade from the order panel, opened and closed: each goal the trade reached shows its cash
// released once, that cash moves from the total still held to the claimable amount, and the total,
// the amounts and the claim button agree with each other.
#include "MainWindowFixture.h"

#include "PeerLedger.h"
#include "PeerTrading.h"

#include "support/ShownTexts.h"
#include "wallet/WaitAmountNorView.h"
#include "wallet/WaitAmoutView.h"

#include <QTest>

#include <algorithm>

namespace {

const QString kPendingCashAfterTradeUser = QStringLiteral("u-pending-trade");
const QString kPendingCashAfterTradeToken = QStringLiteral("tok-pending-trade");

class PendingCashAfterTrade : public MainWindowTraderFixture {
protected:
    PendingCashAfterTrade() : MainWindowTraderFixture(kPendingCashAfterTradeUser, kPendingCashAfterTradeToken) {}

    // The pending-cash tab chosen with a click on its left-bar button; the texts its overview draws,
    // once they hold `total` as the total pending cash.
    QStringList pendingCashShows(const QString& total)
    {
        QTest::mouseClick(vc->leftBar->item(4), Qt::LeftButton);
        settle();
        WaitAmountNorView* overview = vc->waitAmountView->norView;
        QStringList texts;
        TestSupport::waitUntil([&] {
            texts = ShownTexts::within(overview);
            return overview->isVisible() && texts.contains(total);
        }, 15000);
        return texts;
    }
};

TEST_F(PendingCashAfterTrade, TheTradeReleasesEachGoalOnceOutOfTheTotal)
{
    // A new account: $35 still held for the two goals ($10 and $25), $20 released to claim.
    QStringList shown = pendingCashShows(QStringLiteral("$35"));
    for (const char* text : {"$35", "$20", "$12", "$3", "Claim $20", "Trade $1000 to release $10", "Trade $5000 to release $25"})
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text << " before the trade in:\n" << shown.join(u'\n').toStdString();

    // A market buy from the trading tab's order panel, closed again.
    buyFromOrderPanel(account);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(peer.trading().close(*account, account->positions.first().orderId).ok());
    settle();
    ASSERT_GE(peer.ledger().tradedCents(kPendingCashAfterTradeUser), 500'000) << "the order panel's default order reaches both goals";

    // Both goals' cash ($10 and $25) left the total and joined the claimable cash, each once;
    // nothing else changed.
    shown = pendingCashShows(QStringLiteral("$0"));
    screenshot(QStringLiteral("pending_cash_after_trade"));
    for (const char* text : {"$0", "$55", "$12", "$3", "Claim $55", "Trade $1000 to release $10", "Trade $5000 to release $25"})
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text << " after the trade in:\n" << shown.join(u'\n').toStdString();
    for (const char* text : {"$35", "$70", "$20", "$90"})
        EXPECT_FALSE(shown.contains(QLatin1String(text))) << text << " after the trade in:\n" << shown.join(u'\n').toStdString();
    for (const char* released : {"released $10", "released $25"})
        EXPECT_EQ(shown.filter(QLatin1String(released)).size(), 1) << released << " in:\n" << shown.join(u'\n').toStdString();
}

// The total is the cash still held, the claimable cash is already released: the claimable
// column's caption must not call it pending, in any language, or a claimable figure above the
// total reads as more pending cash than there is.
TEST_F(PendingCashAfterTrade, TheClaimableCaptionDoesNotCallReleasedCashPending)
{
    for (const char* language : {"en-US", "de-DE", "es-ES", "fr-FR", "it-IT", "pt-PT"}) {
        WQLanguage::setLanguage(QLatin1String(language));
        post(NFCK_MeLanguageChange);
        const QStringList shown = pendingCashShows(QStringLiteral("$35"));
        const QString total = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_18_4"));
        const QString claimable = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_18_5"));
        EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), [&](const QString& t) { return t.startsWith(total); }))
            << language << ": the total's caption is drawn";
        EXPECT_TRUE(shown.contains(claimable)) << language << ": the claimable caption is drawn";
        // Word stems: "pending" in "Pending", "ausstehend" in "Ausstehendes", "pendient" in "Pendiente".
        for (const QString& word : claimable.toLower().split(u' ', Qt::SkipEmptyParts)) {
            const QString stem = word.left(std::max<qsizetype>(5, word.size() - 2));
            EXPECT_FALSE(stem.size() >= 5 && total.toLower().contains(stem))
                << language << ": \"" << claimable.toStdString() << "\" under released cash repeats the total's \"" << total.toStdString() << '"';
        }
    }
}

} // namespace
