/*
 * Drives the product details window against a fake broker that can hold replies back. Opening the
 * window or changing its product sends two separate requests, one for the statistics grid and one
 * for the profile, and the tests wait for either by watching the window's own state. Quotes and
 * product changes arrive through the shared hub and the notification centre instead. The theme,
 * the subscription and the list of open windows are shared by the whole process, so tests that
 * change the theme set it back to day.
 */
#include "chart/windows/ItemPK.h"
#include "chart/windows/StockDetailsWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/WQLabel.h"

#include "support/ScrollBars.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The two requests have paths of their own, so they can be held and counted independently.
const QString kPk = QStringLiteral("api/product/des/stockpk");
const QString kInfo = QStringLiteral("api/product/des/info");

std::shared_ptr<QuotationMO> stockDetailsWindowProduct(const char* code, const char* sell = "189.45")
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QString::fromLatin1(code);
    mo->excode = QStringLiteral("QORVEX");
    mo->name = mo->code;
    mo->sell = QString::fromLatin1(sell);
    mo->buy = mo->sell;
    // A rising price to start with. The quote test later sends a falling one, so the head text has
    // to change.
    mo->margin = QStringLiteral("1.20");
    mo->mp = QStringLiteral("0.64%");
    return mo;
}

class StockDetailsWindowTest : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // Logged in by default, because the window runs its refresh timer only for a logged-in
        // user.
        logIn(QStringLiteral("u42"), QStringLiteral("tok42"));
    }
    void TearDown() override
    {
        // A test may already have closed the window. The QPointer is null then, so hiding is
        // skipped and deleting null does nothing.
        if (window) window->hideAction();
        delete window.data();
        NetTest::TearDown();
    }
    int requests(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on and reports
    // its own failures too.
    void waitForGrid(int cells)
    {
        ASSERT_TRUE(TestSupport::waitUntil([&] { return window && window->pkList().size() == cells; }));
    }

    QPointer<StockDetailsWindow> window;
};

TEST_F(StockDetailsWindowTest, SevenStatisticsMakeThreeRowsAndMoveTheProfileDown)
{
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    waitForGrid(7);
    // Seven cells at three to a row need three rows: 3 * 65 + 18 = 213. The single row further
    // down gives 65 + 18 = 83.
    EXPECT_EQ(window->pkPanel()->height(), 213);
    EXPECT_EQ(window->infoView()->y(), 213 + 10);
    const auto& cells = window->pkItems();
    ASSERT_EQ(cells.size(), 7);
    // The last cell of a full row has no divider. Cell 6 stands alone in the third row but is
    // first in it, so it keeps its divider.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(cells[i]->showVLine(), i % 3 != 2) << i;
    EXPECT_EQ(cells[0]->conLab()->text(), window->pkList()[0]->value);
    EXPECT_EQ(cells[0]->tipLab()->text(), QStringLiteral("Open"));
    // The profile comes with its own reply and may still be under way when the grid is complete.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->infomo() != nullptr; }));
    EXPECT_EQ(window->infoValue(0)->text(), QStringLiteral("Apple Inc."));
    EXPECT_EQ(window->infoValue(1)->text(), QStringLiteral("NASDAQ"));
    EXPECT_GE(window->docView()->height(), window->infoView()->y() + window->infoView()->height());

    // Fewer statistics hide the surplus cells, which keep their frames.
    window->setMo(stockDetailsWindowProduct("EURUSD", "1.08512"));
    waitForGrid(3);
    // The cells are kept for reuse, so the count stays at seven and only visibility tells how many
    // are in use.
    EXPECT_EQ(window->pkItems().size(), 7);
    for (int i = 3; i < 7; ++i) EXPECT_FALSE(window->pkItems()[i]->isVisible()) << i;
    EXPECT_FALSE(window->pkItems()[2]->showVLine());
    EXPECT_EQ(window->pkPanel()->height(), 65 + 18);
}

// Replies for a product the window no longer shows are dropped, both the statistics and the profile.
TEST_F(StockDetailsWindowTest, RepliesForTheEarlierProductAreDropped)
{
    peer.api().holdPath(kPk, true);
    peer.api().holdPath(kInfo, true);
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    // Both AAPL requests must be held before the product changes. Replies 0 and 1 are then AAPL's,
    // and 2 and 3 are EURUSD's.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    window->setMo(stockDetailsWindowProduct("EURUSD", "1.08512"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 4; }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(peer.api().releaseHeld(1));
    TestSupport::spin(300);
    EXPECT_TRUE(window->pkList().isEmpty()) << "AAPL's statistics reached the EURUSD window";
    EXPECT_EQ(window->infomo(), nullptr);
    ASSERT_TRUE(peer.api().releaseHeld(2));
    ASSERT_TRUE(peer.api().releaseHeld(3));
    waitForGrid(3);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->infomo() != nullptr; }));
    EXPECT_EQ(window->infomo()->companyName, QStringLiteral("Euro / US Dollar"));
}

TEST_F(StockDetailsWindowTest, TheTimerKeepsOneStatisticsRequestInFlight)
{
    peer.api().holdPath(kPk, true);
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    EXPECT_TRUE(window->timerRunning());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kPk) == 1; }));
    // Calling the request by hand plays the part of timer ticks that fall due while the first
    // reply is still outstanding.
    for (int i = 0; i < 3; ++i) window->reqDesStockpk();
    TestSupport::spin(200);
    EXPECT_EQ(requests(kPk), 1) << "a slow server is sent no second statistics request";
    ASSERT_TRUE(peer.api().releaseHeld(0));
    waitForGrid(7);
    // The reply has arrived, so the next call must go out again. Without this step a window that
    // never asked twice would pass.
    window->reqDesStockpk();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kPk) == 2; }));
    // The path is still held, so the second request would otherwise stay unanswered into the
    // teardown.
    peer.api().dropHeld();
}

TEST_F(StockDetailsWindowTest, LoggedOutItFetchesOnceAndRunsNoTimer)
{
    logOut();
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    EXPECT_FALSE(window->timerRunning());
    waitForGrid(7);
    EXPECT_EQ(requests(kPk), 1);
}

TEST_F(StockDetailsWindowTest, ClosingDeletesTheWindowAndItsTimerAndTheNextOpeningBuildsANewOne)
{
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    // A plain pointer, kept to compare identity: the second opening must return this same window
    // with its product replaced.
    StockDetailsWindow* first = window.data();
    EXPECT_EQ(StockDetailsWindow::showWindow(stockDetailsWindowProduct("TSLA")), first) << "an open window is reused";
    EXPECT_EQ(first->code(), QStringLiteral("TSLA"));
    EXPECT_TRUE(OnlykeyManager::windowOnlykeys.contains(QStringLiteral("StockDetailsWindow")));
    waitForGrid(7);
    // Both products' requests have reached the broker before the window closes, so a later count
    // can only come from a timer.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requests(kPk) == 2; }));
    first->closeAction();
    // closeAction only schedules the deletion. Sending the deferred delete events carries it out
    // now, which lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull()) << "the closed window stays alive";
    EXPECT_FALSE(OnlykeyManager::windowOnlykeys.contains(QStringLiteral("StockDetailsWindow")));
    const int before = requests(kPk);
    // The event loop keeps running during the wait, so a timer that survived the window would get
    // the chance to send a request.
    TestSupport::spin(2300);
    EXPECT_EQ(requests(kPk), before) << "no timer outlives the window";
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    EXPECT_TRUE(window->isVisible());
}

// The window's product stays in the quote subscription when another screen rebuilds it.
TEST_F(StockDetailsWindowTest, ARebuildOfTheSubscriptionKeepsTheWindowsProduct)
{
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    // The rebuild collects the keys afresh, so the product stays only if the open window
    // contributes it. After hiding, a second rebuild is needed before the key disappears.
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_TRUE(OnlykeyManager::sharedData().containsOnlykey(u"QORVEX|AAPL"));
    window->hideAction();
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_FALSE(OnlykeyManager::sharedData().containsOnlykey(u"QORVEX|AAPL"));
}

TEST_F(StockDetailsWindowTest, QuotesOfItsCodeRefreshTheHeadAndASelectedShareIsFollowed)
{
    auto aapl = stockDetailsWindowProduct("AAPL");
    window = StockDetailsWindow::showWindow(aapl);
    const QString head = window->mpLab()->text();
    auto& hub = LTPublicData::sharedData();
    auto other = stockDetailsWindowProduct("TSLA", "244.12");
    // Another product's quote goes first and must leave the head as it was. Only then does a quote
    // for the window's own code change it.
    hub.deliverQuote(other);
    EXPECT_EQ(window->mpLab()->text(), head);
    auto quote = stockDetailsWindowProduct("AAPL", "190.01");
    quote->margin = QStringLiteral("-0.50");
    quote->mp = QStringLiteral("-0.26%");
    hub.deliverQuote(quote);
    EXPECT_NE(window->mpLab()->text(), head);
    EXPECT_TRUE(window->mpLab()->text().startsWith(QStringLiteral("190.01")));

    // The comma-separated keys that count as shares. A newly selected product is followed only
    // when its key is listed here, which EURUSD's is not.
    hub.stockOnlykeys = QStringLiteral("QORVEX|AAPL,QORVEX|TSLA");
    hub.selProductMO = stockDetailsWindowProduct("EURUSD", "1.08512");
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO);
    EXPECT_EQ(window->code(), QStringLiteral("AAPL")) << "a product that is no share is not followed";
    // The notification carries no product, so the selection has to be stored in the hub before it
    // is posted.
    hub.selProductMO = other;
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO);
    EXPECT_EQ(window->code(), QStringLiteral("TSLA"));
}

TEST_F(StockDetailsWindowTest, ScreenshotsInBothThemes)
{
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    // The grid and the profile are both awaited, so that the pictures show a filled window.
    waitForGrid(7);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->infomo() != nullptr; }));
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        window->changeThemeColor();
        TestSupport::spin(30);
        TestSupport::saveScreenshot(window.data(), QStringLiteral("stock-details-%1").arg(QLatin1String(day ? "day" : "night")));
    }
    // The theme object is shared, and leaving it on night would change how later tests look.
    theme.changeTheme(true);
}

TEST_F(StockDetailsWindowTest, NightScrollBarIsInTheThemesColours)
{
    window = StockDetailsWindow::showWindow(stockDetailsWindowProduct("AAPL"));
    waitForGrid(7);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return window->infomo() != nullptr; }));
    DayNightThemeManager::sharedData().changeTheme(false);
    window->changeThemeColor();
    QCoreApplication::processEvents();
    const auto walk = TestSupport::walkScrollBars(window.data());
    // Without this check the next one would also pass if the walk had found no scroll bar to look
    // at.
    EXPECT_GT(walk.checked, 0) << "the details scroll";
    EXPECT_TRUE(walk.light.isEmpty()) << walk.light.join(u'\n').toStdString();
    DayNightThemeManager::sharedData().changeTheme(true);
}

} // namespace
