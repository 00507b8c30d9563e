// The alert row: the side's word and picture both in the side's colour, in either theme.
#include "support/TestSupport.h"

#include "alerts/MarketAlertCell.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/RemindMO.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct SideCase {
    qint64 buyType;
    bool day;
    bool red;
};

class AlertRowSide : public ::testing::TestWithParam<SideCase> {
protected:
    void TearDown() override { DayNightThemeManager::sharedData().setIsDay(true); }
};

// How many opaque pixels of the side's picture are near the colour.
int pixelsNear(const QImage& image, const QRect& area, const QColor& color)
{
    int near = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) + std::abs(c.blue() - color.blue()) < 60) ++near;
        }
    return near;
}

TEST_P(AlertRowSide, PictureTakesTheSidesColour)
{
    const SideCase c = GetParam();
    DayNightThemeManager::sharedData().setIsDay(c.day);
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    auto mo = std::make_shared<RemindMO>();
    mo->buyType = c.buyType;
    mo->customizedProfit = QStringLiteral("1.0850");
    mo->floatUpProfit = QStringLiteral("5");
    MarketAlertCell cell(QRectF(0, 0, 380, MarketAlertCell::kCellH));
    cell.bindData(mo, 0);
    const QImage shot = cell.grab().toImage();
    const double textW = QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(cell.sideText());
    const QRect mark = QRectF(MarketAlertCell::kLrMar + textW + 2, 12, 12, 12).toRect();
    const auto& theme = DayNightThemeManager::sharedData();
    const QColor own = c.red ? theme.Red_Title() : theme.Green_Title();
    const QColor other = c.red ? theme.Green_Title() : theme.Red_Title();
    EXPECT_GT(pixelsNear(shot, mark, own), 10) << "the picture is drawn in the side's colour";
    EXPECT_EQ(pixelsNear(shot, mark, other), 0);
    TestSupport::saveScreenshot(&cell, QStringLiteral("alert_row_%1_%2").arg(c.buyType).arg(c.day ? "day" : "night"));
}

INSTANTIATE_TEST_SUITE_P(Sides, AlertRowSide,
                         ::testing::Values(SideCase{1, true, true}, SideCase{2, true, false}, SideCase{0, true, false},
                                           SideCase{1, false, true}, SideCase{2, false, false}));

} // namespace
