// The goal cards of the pending-cash tab in the composed main window against the broker, in each
// language: the progress text stays clear of the goal amount beside it, the next-step lines of all
// cards are drawn in one size, and the page writes its amounts in one form.
#include "MainWindowFixture.h"

#include "PeerLedger.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include "foundation/WQLanguage.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "wallet/WaitAmountNorView.h"
#include "wallet/WaitAmountProssCardView.h"
#include "wallet/WaitAmoutView.h"

#include <QRegularExpression>
#include <QTest>

#include <set>

namespace {

const QString kPendingCashCardsLanguageUser = QStringLiteral("u-pending-language");
const QString kPendingCashCardsLanguageToken = QStringLiteral("tok-pending-language");

class PendingCashCardsLanguage : public MainWindowTraderFixture {
protected:
    PendingCashCardsLanguage() : MainWindowTraderFixture(kPendingCashCardsLanguageUser, kPendingCashCardsLanguageToken) {}
};

// What one card paints itself, each text with its box in the card.
std::vector<PlacedTextEngine::Placed> paintedTexts(WaitAmountProssCardView* card)
{
    PlacedTextDevice device(card->size());
    card->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.engine.placed;
}

TEST_F(PendingCashCardsLanguage, ProgressClearOfTheGoalAmountOneSizeForTheNextStepAndOneMoneyForm)
{
    // A small trade at the broker: the first goal reached, part of the second, so the cards show
    // their next steps and the second one names a four-figure amount.
    const auto* product = peer.market().product(QStringLiteral("EURUSD"));
    ASSERT_TRUE(product);
    const auto opened = peer.trading().open(*account, product->id, QStringLiteral("1"), QStringLiteral("0.02"), QString(), QString(), false,
                                            false, QStringLiteral("100"));
    ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    ASSERT_TRUE(peer.trading().close(*account, opened.orderId).ok());
    const qint64 traded = peer.ledger().tradedCents(kPendingCashCardsLanguageUser);
    ASSERT_TRUE(traded >= 100'000 && traded < 400'000) << traded;
    settle();

    QTest::mouseClick(vc->leftBar->item(4), Qt::LeftButton);
    settle();
    WaitAmountNorView* overview = vc->waitAmountView->norView;
    static const QRegularExpression grouped(QStringLiteral("\\$\\d{1,3}(,\\d{3})+"));
    for (const char* language : {"en-US", "de-DE", "fr-FR", "it-IT", "es-ES", "pt-PT", "vi-VN"}) {
        SCOPED_TRACE(language);
        WQLanguage::setLanguage(QLatin1String(language));
        post(NFCK_MeLanguageChange);
        settle();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return overview->isVisible() && overview->cards.size() == 2; }, 15000));
        QCoreApplication::processEvents();
        screenshot(QStringLiteral("pending_cash_cards_%1").arg(QLatin1String(language)));

        std::set<int> nextStepHeights;
        for (WaitAmountProssCardView* card : std::as_const(overview->cards)) {
            ASSERT_TRUE(card->mo);
            SCOPED_TRACE(card->title.toStdString());
            const auto placed = paintedTexts(card);
            bool amountDrawn = false;
            for (const auto& t : placed) amountDrawn |= t.text == card->amountText && t.box.left() >= card->amountRect.left() - 1 && t.box.right() <= card->amountRect.right() + 1;
            ASSERT_TRUE(amountDrawn) << "the goal amount " << card->amountText.toStdString() << " is drawn in its place";
            for (const auto& t : placed) {
                if (t.text == card->amountText) continue;
                const bool besideAmount = t.box.bottom() > card->amountRect.top() + 1 && t.box.top() < card->amountRect.bottom() - 1;
                if (besideAmount) {
                    EXPECT_LE(t.box.right(), card->amountRect.left() + 0.5)
                        << '"' << t.text.toStdString() << "\" runs into the goal amount " << card->amountText.toStdString();
                }
                if (t.box.top() >= card->tradeRect.top() - 1) nextStepHeights.insert(int(std::lround(t.box.height())));
            }
        }
        EXPECT_EQ(nextStepHeights.size(), 1u) << "the next-step lines of the cards are drawn in more than one size";

        for (const QString& t : ShownTexts::within(overview))
            EXPECT_FALSE(grouped.match(t).hasMatch()) << '"' << t.toStdString() << "\" writes an amount in another form than the page's";
    }
}

} // namespace
