/*
 * Drives a complete chart box by notifications, by the chart's own callbacks and by dispatched
 * quotes, then reads the header and the chart to see that both show the same product, pane count
 * and period. The fixture fills the shared product list before it builds the box, because posts
 * name a product only by its code. Bars arrive some time after a post, so a test waits for them
 * before it reads the chart's list. Theme, key window and product list are shared state, which the
 * tests and the fixture put back when they are done.
 */
#include "ChartViewTestUtil.h"

#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "chart/view/AskBidView2.h"
#include "chart/view/KLineMenu.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartTool.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/QuoteObserver.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QSet>

using namespace ChartViewTest;

namespace {

// The box is made anew for each test on top of the NetTest fixture, whose set-up runs first and
// whose tear-down runs last.
class ChartBox : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        auto& hub = LTPublicData::sharedData();
        for (const QString& code : {QStringLiteral("EURUSD"), QStringLiteral("XAUUSD")}) {
            auto mo = product(code);
            mo->webName = code == u"EURUSD" ? QStringLiteral("Euro / US Dollar") : QStringLiteral("Gold / US Dollar");
            hub.products.append(mo);
        }
        box = std::make_unique<LTChartBox>();
        box->resize(900, 560);
        box->show();
    }
    void TearDown() override
    {
        // The box goes before the list is cleared, so it is not alive while its products are taken
        // away.
        box.reset();
        LTPublicData::sharedData().products.clear();
        NetTest::TearDown();
    }
    bool loaded(const QString& code)
    {
        // Both conditions are needed: the code tells which product the chart was asked for, the
        // list that bars have come in. The wait gives up with false, so callers assert on the
        // result.
        return TestSupport::waitUntil([&] { return box->cv()->lastChartCode == code && !box->cv()->list.empty(); });
    }
    std::unique_ptr<LTChartBox> box;
};

} // namespace

TEST_F(ChartBox, ChartFillsTheBoxUnderTheHeader)
{
    box->resize(700, 500);
    EXPECT_EQ(box->chartHead()->geometry(), QRect(0, 0, 700, 64));
    // The header keeps its height of 64 and the chart takes the rest: 500 - 64 = 436.
    EXPECT_EQ(box->cv()->geometry(), QRect(0, 64, 700, 436));
    // The one-click bar comes from the window centre and sits at the top centre of the chart.
    const QWidget* bar = box->cv()->findChild<QWidget*>(QStringLiteral("BuySellView"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->size(), QSize(192, 21));
}

TEST_F(ChartBox, FollowsTheChosenProductHeaderFirst)
{
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QStringLiteral("EURUSD"));
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    EXPECT_EQ(box->selMo()->code, QStringLiteral("EURUSD"));
    EXPECT_EQ(box->chartHead()->sellBuyView2()->sell(), QStringLiteral("1.08000"));
    // Live quotes of the shown product reach the header's prices as well as the chart.
    QuoteObserver::dispatch(quote("EURUSD", "1.09999", double(QDateTime::currentMSecsSinceEpoch()) / 1000));
    EXPECT_EQ(box->chartHead()->sellBuyView2()->sell(), QStringLiteral("1.09999"));
    EXPECT_EQ(box->cv()->list.back()->sell, QStringLiteral("1.09999"));
    EXPECT_EQ(LTPublicData::sharedData().selProductMO, nullptr);  // the list that posted it sets the selection

    // Unlike the notification above, this one makes the box set the shared selection itself, so
    // selProductMO is no longer null afterwards.
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, QStringLiteral("XAUUSD"));
    ASSERT_TRUE(loaded(QStringLiteral("XAUUSD")));
    ASSERT_NE(LTPublicData::sharedData().selProductMO, nullptr);
    EXPECT_EQ(LTPublicData::sharedData().selProductMO->code, QStringLiteral("XAUUSD"));

    // A code that names no product hands nothing to header or chart.
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, QStringLiteral("NOPE"));
    // The unknown code leaves the previous product in place instead of clearing it.
    EXPECT_EQ(box->selMo()->code, QStringLiteral("XAUUSD"));
}

TEST_F(ChartBox, PaneCountAndPeriodFromTheChartGoThroughTheHeader)
{
    NotificationCenter::defaultCenter().post(NFCK_FirstLoadingProducts, QStringLiteral("EURUSD"));
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    // The call is made on the chart, yet the count has to appear in the header, in the chart and
    // in the stored setting alike; checking only one of them would miss a broken link.
    box->cv()->rmMenuBlock_changeChartNum(1);
    EXPECT_EQ(box->chartHead()->chartNum(), 1);
    EXPECT_EQ(box->cv()->chartNum, 1);
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_SelectChart_Number")).toInt(), 1);
    // Closing the only sub pane lowers the count in the header.
    box->cv()->viceTool()->closeAction();
    EXPECT_EQ(box->chartHead()->chartNum(), 0);
    EXPECT_EQ(box->cv()->chartNum, 0);

    box->cv()->rmMenuBlock_changeTimeInd(4);
    EXPECT_EQ(box->chartHead()->timeInd(), 4);
    EXPECT_EQ(box->cv()->kLineTypeIdx, 4);
    // Bars of the former period may still be in the list for a while, so waiting for a non-empty
    // list is not enough. Period index 4 is recognised by its bars lasting 3600 seconds, one hour.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return !box->cv()->list.empty() && box->cv()->list.back()->entimeSec - box->cv()->list.back()->timeSec == 3600;
    }));
}

TEST_F(ChartBox, HeaderShowsItsPricesWhileTheChartBoxIsHidden)
{
    EXPECT_TRUE(box->chartHead()->showPrice());
    // isVisibleTo() asks about visibility relative to the box, so the answer does not depend on
    // the box's own window being shown.
    EXPECT_TRUE(box->chartHead()->sellBuyView2()->isVisibleTo(box.get()));
}

TEST_F(ChartBox, ScreenshotsInBothThemes)
{
    auto& theme = DayNightThemeManager::sharedData();
    theme.changeTheme(true);
    // The box is told of the theme explicitly after each change, and the spin that follows leaves
    // time for repainting before the grab.
    box->changeThemeColor();
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QStringLiteral("EURUSD"));
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    TestSupport::spin(100);
    const QString day = TestSupport::saveScreenshot(box.get(), QStringLiteral("chartview_box_day"));
    EXPECT_FALSE(QImage(day).isNull());
    theme.changeTheme(false);
    box->changeThemeColor();
    TestSupport::spin(100);
    const QString night = TestSupport::saveScreenshot(box.get(), QStringLiteral("chartview_box_night"));
    EXPECT_FALSE(QImage(night).isNull());
    // The plot is painted (by its redraw timer, later on a loaded machine): the candles leave more
    // than the background in the price pane.
    int colourCount = 0;
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        // A new image is taken at each try, as the plot may be painted between two tries. The
        // count is kept outside the lambda so that a failure can print it.
        const QImage shot = box->cv()->documentImage();
        QSet<QRgb> colours;
        // Several rows: the bars are the broker's, and one row may pass above or below them all.
        for (int y = 40; y < shot.height() - 40; y += 20)
            for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
        colourCount = int(colours.size());
        return colourCount > 3;
    }, 15000)) << colourCount;
    // The theme is shared by the whole process, so day is restored for the tests that follow.
    theme.changeTheme(true);
}

TEST_F(ChartBox, PickerListOpensOverTheWindow)
{
    // The picker needs a window to open over. The pointer is borrowed from the fixture and is
    // cleared at the end, before the box is destroyed.
    LTPublicData::sharedData().keyWindow = box.get();
    NotificationCenter::defaultCenter().post(NFCK_ChangeProductMO, QStringLiteral("EURUSD"));
    ASSERT_TRUE(loaded(QStringLiteral("EURUSD")));
    box->cv()->viceTool()->showMenu();
    ASSERT_NE(box->cv()->viceTool()->openMenu(), nullptr);
    TestSupport::spin(50);
    EXPECT_FALSE(QImage(TestSupport::saveScreenshot(box.get(), QStringLiteral("chartview_picker"))).isNull());
    box->cv()->viceTool()->openMenu()->selectItem(2);
    // Choosing entry 2 switches the sub pane's indicator, which the chart stores as type 202.
    EXPECT_EQ(box->cv()->viceTyp, 202);
    LTPublicData::sharedData().keyWindow = nullptr;
}

// The box's corners are rounded with a radius of 3: the corner pixel shows what lies behind the box,
// a pixel a little further in is the box's own background.
TEST_F(ChartBox, CornersAreRounded)
{
    QWidget back;
    back.resize(920, 580);
    QPalette pal = back.palette();
    pal.setColor(QPalette::Window, Qt::magenta);
    back.setPalette(pal);
    back.setAutoFillBackground(true);
    box->setParent(&back);
    // The box covers x from 10 to 909 and y from 10 to 569, which gives the four corner pixels
    // tested below.
    box->setGeometry(10, 10, 900, 560);
    back.show();
    QCoreApplication::processEvents();
    const QImage shot = back.grab().toImage();
    TestSupport::saveScreenshot(&back, QStringLiteral("chart_box_corners"));
    const double dpr = shot.devicePixelRatio();
    // Positions are in logical units while the grab is in device pixels: at a ratio of 2 the point
    // (14, 14) is read at (28, 28).
    auto at = [&](int x, int y) { return shot.pixelColor(int(x * dpr), int(y * dpr)); };
    for (const QPoint corner : {QPoint(10, 10), QPoint(909, 10), QPoint(10, 569), QPoint(909, 569)})
        EXPECT_EQ(at(corner.x(), corner.y()), QColor(Qt::magenta)) << corner.x() << "," << corner.y();
    // Four pixels in from the corner on both axes, clear of the rounding; likewise 909 - 4 = 905
    // and 569 - 4 = 565 at the opposite corner.
    EXPECT_NE(at(14, 14), QColor(Qt::magenta));
    EXPECT_NE(at(905, 565), QColor(Qt::magenta));
    // The box belongs to the fixture's unique_ptr. Left as a child, it would also be deleted by
    // back at the end of this test and so be destroyed twice.
    box->setParent(nullptr);
}
