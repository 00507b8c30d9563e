/*
 * Exercises the tags an LTChartView lays over its bars for open positions and price alerts. Tests
 * fill the shared LTPublicData lists, let the chart read them through a czx_show call or a posted
 * notification, then look at holdLineIds, remindLineIds and the tags returned by lineTip. A tag is
 * found by its record's id behind "Hold_" or "Remind_". Closing runs the other way: closeAction on
 * a tag posts a request and leaves the removal to a later notification. The lists, settings and
 * notification center are shared by the whole process, so a test has to set what it depends on.
 */
#include "ChartViewTestUtil.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/LTLineTip.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/NSView_SaveImg.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/RemindMO.h"
#include "model/UserSetManger.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "settings/SettingWindow.h"
#include "support/PaintWatch.h"
#include "shell/WindowCenter.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// The pid ends up in the tag's id, so pid "5" is looked up as "Remind_5". The default code matches
// the fixture's chart; pass another one for an alert that must stay off it.
std::shared_ptr<RemindMO> remind(const QString& pid, const QString& price, const QString& code = QStringLiteral("EURUSD"))
{
    auto r = std::make_shared<RemindMO>();
    r->pid = pid;
    r->productCode = code;
    r->customizedProfit = price;
    r->buyType = 2;
    return r;
}

// Middle of the price range now drawn, so a tag at this price falls inside it and shows: a range
// of 1.08 to 1.10 gives "1.09000". The range comes from the installed bars, so call it after
// install.
QString mid(const LTChartView& cv)
{
    return QString::number((cv.drawMO()->highest + cv.drawMO()->lowest) / 2, 'f', 5);
}

class ChartLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // User and line switches are set before the chart is built, so whatever it reads on
        // construction already has this test's values.
        LTUser::setUserId(QStringLiteral("u1"));
        UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowHoldLine"), true);
        UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowRemindLine"), true);
        cv = std::make_unique<LTChartView>(0);
        cv->configFrame(QRectF(0, 0, 800, 500));
        install(*cv, bars(300));
        // Bars are needed as well as a frame for this to hold. A fatal failure in SetUp makes
        // gtest skip the test body, so no test runs on a chart that can't place lines.
        ASSERT_TRUE(cv->canDrawSetLines());
    }
    std::unique_ptr<LTChartView> cv;
};

} // namespace

TEST_F(ChartLines, EachPositionOfTheProductGetsATagAtItsPrice)
{
    const QString price = mid(*cv);
    auto& hub = LTPublicData::sharedData();
    // Positions 3 and 4 each differ from the first two in a single field, the exchange code or the
    // product code, so a match on only one of the two would let one of them through.
    hub.holds = {hold("1", price), hold("2", price), hold("3", price, QStringLiteral("OTHER")), hold("4", price, QStringLiteral("QORVEX"), QStringLiteral("GBPUSD"))};
    cv->czx_showHoldLines();
    EXPECT_EQ(cv->holdLineIds, (QStringList{QStringLiteral("Hold_1"), QStringLiteral("Hold_2")}));
    LTLineTip* tag = cv->lineTip(QStringLiteral("Hold_1"));
    ASSERT_NE(tag, nullptr);
    // Widget positions are whole pixels, hence the cast that cuts off the fraction.
    EXPECT_EQ(tag->y(), int(cv->lineTipYFormPrice(price)));
    EXPECT_EQ(tag->width(), int(cv->drawMO()->realw() - cv->priceW));
    // Two positions at one price lie exactly on top of each other; they are neither merged nor
    // moved apart.
    EXPECT_EQ(tag->geometry(), cv->lineTip(QStringLiteral("Hold_2"))->geometry());
    // The chart was never shown, so isVisible would be false whatever the tag's state. isHidden
    // looks at the tag's own flag.
    EXPECT_FALSE(tag->isHidden());
    EXPECT_EQ(cv->lineTip(QStringLiteral("Hold_3")), nullptr);
    // Redrawn, the same tag is moved, never made again.
    cv->reloadKLine();
    EXPECT_EQ(cv->lineTip(QStringLiteral("Hold_1")), tag);

    hub.holds.clear();
    cv->czx_showHoldLines();
    QApplication::processEvents();
    EXPECT_TRUE(cv->holdLineIds.isEmpty());
    EXPECT_EQ(cv->lineTip(QStringLiteral("Hold_1")), nullptr);
}

TEST_F(ChartLines, PriceAtTheTopOfTheRangeShowsAndAHairAboveHides)
{
    // Seventeen significant digits bring a double back unchanged. Five decimals could round the
    // price out of the range: a top of 1.100006 would become 1.10001 and the tag would hide.
    const QString top = QString::number(cv->drawMO()->highest, 'g', 17);
    const QString above = QString::number(cv->drawMO()->highest + 0.00001, 'g', 17);
    LTPublicData::sharedData().holds = {hold("1", top), hold("2", above)};
    cv->czx_showHoldLines();
    ASSERT_NE(cv->lineTip(QStringLiteral("Hold_1")), nullptr);
    // A price outside the range still gets its tag; the range only decides whether the tag is
    // hidden.
    ASSERT_NE(cv->lineTip(QStringLiteral("Hold_2")), nullptr);
    EXPECT_FALSE(cv->lineTip(QStringLiteral("Hold_1"))->isHidden());
    EXPECT_TRUE(cv->lineTip(QStringLiteral("Hold_2"))->isHidden());
}

TEST_F(ChartLines, NothingIsPlacedLoggedOutInTheNewbieStyleOrBeforeBars)
{
    // This position would show on the fixture's chart, so an empty list below comes from the one
    // condition each block changes.
    LTPublicData::sharedData().holds = {hold("1", mid(*cv))};
    // The user id is still "u1" here; this flag alone has to stop the lines.
    cv->userLogOutCanShowDotLine = false;
    cv->czx_showHoldLines();
    EXPECT_TRUE(cv->holdLineIds.isEmpty());

    // Same frame and bars as the fixture, so only the constructor argument differs.
    LTChartView newbie(2);
    newbie.configFrame(QRectF(0, 0, 800, 500));
    install(newbie, bars(300));
    newbie.czx_showHoldLines();
    EXPECT_TRUE(newbie.holdLineIds.isEmpty());

    LTChartView empty(0);
    empty.configFrame(QRectF(0, 0, 800, 500));
    EXPECT_FALSE(empty.canDrawSetLines());
    empty.czx_showHoldLines();
    EXPECT_TRUE(empty.holdLineIds.isEmpty());
}

TEST_F(ChartLines, AClosedPositionsLineGoesAtOnceAndLeavesTheCache)
{
    const QString price = mid(*cv);
    auto& hub = LTPublicData::sharedData();
    hub.holds = {hold("1", price), hold("2", price)};
    cv->czx_showHoldLines();
    // No events are run between this post and the checks, so the tag has to be gone by the time
    // post returns. The payload is the bare order id, without the "Hold_" prefix.
    NotificationCenter::defaultCenter().post(NFCK_DeleteSuccess_CZ, QStringLiteral("1"));
    EXPECT_EQ(cv->lineTip(QStringLiteral("Hold_1")), nullptr);
    // The test itself removes nothing from the list: handling the notification takes the position
    // out of the shared cache too, or the next redraw would bring its line back.
    ASSERT_EQ(hub.holds.size(), 1);
    EXPECT_EQ(hub.holds.front()->orderId, QStringLiteral("2"));
    EXPECT_EQ(cv->holdLineIds, QStringList{QStringLiteral("Hold_2")});
}

TEST_F(ChartLines, AlertsMatchOnTheProductCodeAndGoWithTheirDeletion)
{
    const QString price = mid(*cv);
    auto& hub = LTPublicData::sharedData();
    hub.reminds = {remind("5", price), remind("6", price, QStringLiteral("GBPUSD"))};
    // The notification carries no records; the chart reads them from the shared list, which must
    // therefore be filled before the post.
    NotificationCenter::defaultCenter().post(NFCK_LoadRemindListSuccess);
    EXPECT_EQ(cv->remindLineIds, QStringList{QStringLiteral("Remind_5")});
    // A deletion arrives under both names; the second changes nothing more.
    hub.reminds.clear();
    // The list is already empty at this point, so a redraw set off by either post can't place the
    // tag again.
    NotificationCenter::defaultCenter().post(NFCK_DeleteRemindSuccess, QStringLiteral("5"));
    NotificationCenter::defaultCenter().post(NFCK_DeleteRemindSuccessToWindow, QStringLiteral("5"));
    EXPECT_EQ(cv->lineTip(QStringLiteral("Remind_5")), nullptr);
    EXPECT_TRUE(cv->remindLineIds.isEmpty());
}

TEST_F(ChartLines, ClosingFromATagChecksTheNoticeThenAsksTheRecordsPanelOnce)
{
    auto& hub = LTPublicData::sharedData();
    auto h = hold("1", mid(*cv));
    h->showInWindow = true;
    hub.holds = {h};
    cv->czx_showHoldLines();
    LTLineTip* tag = cv->lineTip(QStringLiteral("Hold_1"));
    ASSERT_NE(tag, nullptr);
    auto& nc = NotificationCenter::defaultCenter();
    // Recording starts once the tag is up, so what is recorded comes from the closes below.
    nc.setRecording(true);

    // The first close ever shows the one-click notice and closes nothing.
    SettingWindow::setShowed_yjjy_jd(false);
    // Resets the flag so that this close counts as the first, whatever ran before in the process.
    tag->closeAction();
    EXPECT_FALSE(nc.recordedNames().contains(NFCK_SW_Close_CZ));
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("SettingConfirmView")));

    tag->closeAction();
    int posted = 0;
    for (const auto& n : nc.recorded()) {
        if (n.name != NFCK_SW_Close_CZ) continue;
        ++posted;
        // Compares pointers: the receiver gets the very record held in the cache, not an equal
        // copy.
        EXPECT_EQ(n.object.value<std::shared_ptr<HoldMO>>(), h);
    }
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(h->showInWindow);
    // The chart itself keeps the line until the close succeeds.
    EXPECT_EQ(cv->lineTip(QStringLiteral("Hold_1")), tag);

    // A position that left the cache meanwhile is not closed again.
    nc.clearRecorded();
    // No redraw follows, so the tag outlives its position. closeAction then has to consult the
    // cache instead of relying on the tag's existence.
    hub.holds.clear();
    tag->closeAction();
    EXPECT_FALSE(nc.recordedNames().contains(NFCK_SW_Close_CZ));
}

TEST_F(ChartLines, ClosingAnAlertTagPostsItsRecord)
{
    auto r = remind("5", mid(*cv));
    LTPublicData::sharedData().reminds = {r};
    cv->czx_showRemindLines();
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    // The same closeAction serves both kinds of tag, but an alert's close goes out under its own
    // notification name.
    cv->lineTip(QStringLiteral("Remind_5"))->closeAction();
    ASSERT_TRUE(nc.recordedNames().contains(NFCK_SW_Close_HQTX));
}

TEST_F(ChartLines, ProductChangeAndLogoutRemoveEveryTag)
{
    auto& hub = LTPublicData::sharedData();
    hub.holds = {hold("1", mid(*cv))};
    hub.reminds = {remind("5", mid(*cv))};
    cv->czx_showHoldLines();
    cv->czx_showRemindLines();
    // A tag of a position no longer in the cache goes too.
    hub.holds.clear();
    // Positions are gone from the cache while the alert is still in it, so the two calls cover
    // removal with and without a matching record.
    cv->czx_removeHoldLines();
    cv->czx_removeRemindLines();
    EXPECT_EQ(cv->lineTip(QStringLiteral("Hold_1")), nullptr);
    EXPECT_EQ(cv->lineTip(QStringLiteral("Remind_5")), nullptr);
    EXPECT_TRUE(cv->holdLineIds.isEmpty());
    EXPECT_TRUE(cv->remindLineIds.isEmpty());
}

TEST_F(ChartLines, ScreenshotWithAPositionLineAndTheCrosshair)
{
    UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLine"), 1);
    // The chart was built in SetUp, before the crosshair setting changed, so it has to read its
    // settings again.
    cv->getLinesSeting();
    cv->changeNumberType(2);
    auto h = hold("1", mid(*cv));
    h->type = QStringLiteral("1");
    LTPublicData::sharedData().holds = {h};
    // Just above the bottom of the range, which keeps the alert's tag inside the range and away
    // from the position's tag in the middle.
    LTPublicData::sharedData().reminds = {remind("5", QString::number(cv->drawMO()->lowest + 0.0004, 'f', 5))};
    cv->czx_showHoldLines();
    cv->czx_showRemindLines();
    cv->show();
    cv->lineTip(QStringLiteral("Hold_1"))->clickBg();
    cv->configMouseUp_CrossLine(QPointF(300, 150));
    QApplication::processEvents();
    const QImage shot = cv->grab().toImage();
    shot.save(QStringLiteral("/tmp/chart2_lines.png"));
    // isVisible also needs the parent on screen, which is why the chart is shown first in this
    // test.
    EXPECT_TRUE(cv->lineTip(QStringLiteral("Hold_1"))->isVisible());
    EXPECT_TRUE(cv->lineTip(QStringLiteral("Remind_5"))->isVisible());
}

// A live pass over the positions sets every tag again, at a quote of any product: a tag whose
// text and place are the same repaints nothing, nor the chart under it; a new profit repaints the
// tag, and the window then shows what a whole repaint shows.
TEST_F(ChartLines, ATagSetAgainTheSameRepaintsNothingAndANewProfitRepaintsItAsAWholeRepaintWould)
{
    auto h = hold("1", mid(*cv));
    // Both fields get the same amount, so the title reads the same whichever of them it is taken
    // from.
    h->realTimeProfitLoss = h->plFeeAmount = QStringLiteral("12.50");
    LTPublicData::sharedData().holds = {h};
    cv->czx_showHoldLines();
    cv->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(cv.get()));
    LTLineTip* tag = cv->lineTip(QStringLiteral("Hold_1"));
    ASSERT_NE(tag, nullptr);
    tag->clickBg();  // the tag shows the profit
    // Paints still queued from showing the window and from the click are worked off before the
    // filters go in, or they would be counted as repaints.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_TRUE(tag->title().contains(QStringLiteral("+$12.50")));

    TestSupport::PaintRegions tagPaints, chartPaints;
    tag->installEventFilter(&tagPaints);
    tag->parentWidget()->installEventFilter(&chartPaints);
    // The passes only ask for repaints; the event rounds after them deliver any that were asked
    // for, so the zero counts mean something.
    for (int pass = 0; pass < 3; ++pass) cv->czx_showHoldLines();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(tagPaints.paints, 0) << "nothing it shows changed";
    EXPECT_EQ(chartPaints.paints, 0);

    h->realTimeProfitLoss = h->plFeeAmount = QStringLiteral("-3.20");
    cv->czx_showHoldLines();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_TRUE(tag->title().contains(QStringLiteral("-$3.20")));
    EXPECT_GT(tagPaints.paints, 0);
    // One image holds what the partial repaints left in the window, the other is drawn afresh. An
    // area the tag failed to invalidate would differ between them.
    const QImage shown = TestSupport::flushedPixels(*cv);
    // QImage comparison also looks at the pixel format, so the grab is converted before it is
    // compared.
    const QImage whole = cv->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.save(QStringLiteral("/tmp/chart_line_profit.png"));
    EXPECT_EQ(shown, whole);
    // The filters are locals while the chart lives on until the fixture is destroyed, so they are
    // detached before they go out of scope.
    tag->removeEventFilter(&tagPaints);
    tag->parentWidget()->removeEventFilter(&chartPaints);
}
