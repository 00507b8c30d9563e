// Smaller operations of the main window: the reconnect banner on demand, the mask button, the
// centre column's frame animation and the network pop-up's second anchor.
#include "MainWindowFixture.h"

#include "chart/view/LTChartBox.h"
#include "net/NetInfoManager.h"
#include "shell/BottomNetSateView.h"
#include "shell/MidMainView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

class MainWindowExtras : public MainWindowFixture {};

TEST_F(MainWindowExtras, WithoutNetworkTheReconnectBannerShowsAndOneAttemptStarts)
{
    make();
    vc->hideAnimate();
    vc->reloadConnectView();  // no reachability monitor yet: nothing
    EXPECT_FALSE(vc->netConnectView->isVisible());
    NetInfoManager net;
    LTPublicData::sharedData().netInfo = &net;
    struct Case { qint64 status; bool banner; };
    for (const Case& c : {Case{2, false}, Case{0, true}}) {
        SCOPED_TRACE(c.status);
        net.reportStatus(c.status);
        vc->reloadConnectView();
        EXPECT_EQ(vc->netConnectView->isVisible(), c.banner);
        EXPECT_EQ(LTPublicData::sharedData().showConnect, c.banner);
        EXPECT_EQ(vc->pendingReconnects(), c.banner ? 1 : 0);
        if (c.banner) {
            EXPECT_EQ(vc->loadLab->text(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_10")));
        }
    }
    vc->reloadConnectView();
    EXPECT_EQ(vc->pendingReconnects(), 1) << "at most one attempt waits";
    vc->hideAnimate();
    LTPublicData::sharedData().netInfo = nullptr;
}

TEST_F(MainWindowExtras, TheMaskButtonCoversTheWindowInTranslucentGreenAndHidesWhenClicked)
{
    make();
    QPushButton* mask = vc->createMaskBg();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->geometry(), vc->rect());
    const QImage shot = vc->grab().toImage();
    const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    EXPECT_GT(centre.green(), centre.red() + 30) << "the window shows through green";
    mask->click();
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(vc->createMaskBg(), mask) << "made once";
    EXPECT_TRUE(mask->isVisible());
    vc->maskBgAction();
    EXPECT_FALSE(mask->isVisible());
}

TEST_F(MainWindowExtras, TheColumnsAnimationEndsWithThePanesAtTheLastSplit)
{
    make(QSize(1280, 800));
    MidMainView* mid = vc->midView;
    QWidget* chart = mid->chartBox();
    const QRectF records = frame(mid->recordBox());
    mid->animation(chart, QRectF(6, 6, 200, 100));
    const double cw = mid->width() - 12;
    const QRectF expected(6, 6, cw, records.y() - 12);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return frame(chart) == expected; }, 5000)) << frame(chart).width() << "x" << frame(chart).height();
    EXPECT_EQ(frame(mid->recordBox()), QRectF(6, records.y(), cw, records.height()));
    mid->animation(nullptr, QRectF(0, 0, 1, 1));  // nothing to move
}

TEST_F(MainWindowExtras, TheNetworkPopUpHangsBelowAPointOrAboveIt)
{
    make();
    BottomNetSateView* pop = vc->netSateView();
    struct Case { QPointF point; bool below; QRectF box; };
    const Case cases[] = {{{500, 300}, true, {275, 312, 225, 102}}, {{500, 300}, false, {275, 198, 225, 102}},
                          {{225, 0}, true, {0, 12, 225, 102}}};
    for (const Case& c : cases) {
        if (c.below) pop->configViewPoint(c.point);
        else pop->configCVPoint(c.point);
        EXPECT_EQ(pop->boxRect(), c.box) << c.point.x() << "," << c.point.y() << (c.below ? " below" : " above");
    }
}

} // namespace
