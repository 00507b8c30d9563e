// A chart painted from its layers, saved for a person to look at.
#include "LayerTestUtil.h"

#include "chart/kline/LTBOLLLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTMACDLayer.h"
#include "chart/kline/LTRSILayer.h"
#include "chart/kline/LTSARLayer.h"
#include "foundation/DayNightThemeManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// Paints a few panes of layers, the document scrolled so that bar `idx` is at the left edge.
class PaneWidget : public QWidget {
public:
    // The top and height are in widget pixels, while the layer paints in its own coordinates, with
    // y = 0 at the top of its pane.
    struct Pane {
        std::shared_ptr<CALayer> layer;
        double top;
        double height;
    };
    std::vector<Pane> panes;
    double scrollX = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
        painter.fillRect(rect(), theme.White_MainBG());
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Pane& pane : panes) {
            painter.fillRect(QRectF(0, pane.top + pane.height, width(), 0.5), theme.Line_BG());
            painter.save();
            // The clip is set before the translation, so its rectangle is still in widget
            // coordinates; set afterwards, it would slide left by scrollX and cut off the bars in
            // view. The save and restore pair drops both before the next pane.
            painter.setClipRect(QRectF(0, pane.top, width(), pane.height));
            painter.translate(-scrollX, pane.top);
            pane.layer->render(painter);
            painter.restore();
        }
    }
};

TEST(ChartPicture, CandlesBollSarMacdAndRsiInTheDayAndNightThemes)
{
    for (const bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        LayerTest::Chart chart(300, 21);
        const int idx = 190, count = 100;
        auto& mo = *chart.drawMO;
        mo.setViewHeight(300);
        mo.viceH = 110;
        PaneWidget widget;
        // This gives 800 by 560 pixels: the panes span 0 to 300, 320 to 430 and 450 to 560, with a
        // gap of 20 under the first two.
        widget.resize(count * 8, 300 + 2 * 130);
        widget.scrollX = idx * mo.stockW();

        chart.view(idx, count, 102, 200);
        mo.viceType2 = 202;
        // The extremes are taken over bars 190 to 289, the ones in view. subspan needs idx +
        // count, here 290, to stay within the 300 bars.
        mo.calculateMaxAndMin(LTStockMOSpan(chart.bars).subspan(size_t(idx), size_t(count)));
        auto candles = chart.draw<LTKLineLayer>(chart.document(300));
        candles->addSublayer(chart.draw<LTBOLLLayer>(chart.document(300)));
        candles->addSublayer(chart.draw<LTSARLayer>(chart.document(300)));
        widget.panes.push_back({candles, 0, 300});
        widget.panes.push_back({chart.draw<LTMACDLayer>(chart.document(110)), 320, 110});
        widget.panes.push_back({chart.draw<LTRSILayer>(chart.document(110)), 450, 110});

        const QString path = TestSupport::saveScreenshot(&widget, day ? "kline_layers_day" : "kline_layers_night");
        EXPECT_TRUE(QFileInfo::exists(path));
        const QImage shot(path);
        // A failed load ends the test here, since a null image has no pixels to compare.
        ASSERT_FALSE(shot.isNull());
        // Something other than the background was painted in every pane.
        for (const int y : {150, 375, 505}) {
            int painted = 0;
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) != DayNightThemeManager::sharedData().White_MainBG()) ++painted;
            EXPECT_GT(painted, 0) << "row " << y;
        }
    }
}

} // namespace
