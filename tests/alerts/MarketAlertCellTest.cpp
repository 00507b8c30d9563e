// The alert row: the side's word and picture both in the side's colour, in either theme; the
// tolerance and the expiry apart in every language.
#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include "alerts/MarketAlertCell.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/RemindMO.h"
#include "support/PlacedTexts.h"

#include <QFontMetricsF>
#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
                                           SideCase{1, false, true}, SideCase{2, false, false}), TestSupport::CaseByFields());

// At the alert window's row width the tolerance ends at least the expiry's 9 points of lead before
// the expiry's text, in every language; a tolerance cut for room ends with "…".
TEST(AlertRowTexts, ToleranceKeepsItsGapBeforeTheExpiryInEveryLanguage)
{
    for (const char* code : {"en-US", "de-DE", "fr-FR", "it-IT", "es-ES", "pt-PT", "vi-VN", "zh-CN", "zh-TW"}) {
        SCOPED_TRACE(code);
        WQLanguage::setLanguage(QLatin1String(code));
        auto mo = std::make_shared<RemindMO>();
        mo->buyType = 2;
        mo->customizedProfit = QStringLiteral("1.09000");
        mo->floatUpProfit = QStringLiteral("10");
        mo->expirationTime = QDateTime(QDate(2027, 1, 4), QTime(16, 32)).toMSecsSinceEpoch();
        MarketAlertCell cell(QRectF(0, 0, 334, MarketAlertCell::kCellH));
        cell.bindData(mo, 0);
        PlacedTextDevice device(cell.size());
        cell.render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // The second line's texts, left to right (a line in two scripts comes in several pieces):
        // the last pieces that make up the expiry, and the tolerance before them.
        std::vector<PlacedTextEngine::Placed> line;
        for (const auto& item : device.engine.placed)
            if (item.box.center().y() > 28) line.push_back(item);
        std::ranges::sort(line, [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
        qsizetype first = qsizetype(line.size());
        QString expiry;
        while (first > 0 && expiry.size() < cell.expiryText().size()) expiry.prepend(line[--first].text);
        ASSERT_EQ(expiry.toStdString(), cell.expiryText().toStdString()) << "the expiry is not drawn whole";
        ASSERT_GT(first, 0) << "no tolerance drawn";
        QString tolerance;
        double toleranceRight = 0;
        for (qsizetype i = 0; i < first; ++i) {
            tolerance += line[i].text;
            toleranceRight = std::max(toleranceRight, line[i].box.right());
        }
        EXPECT_LE(toleranceRight + 9, line[first].box.left() + 0.5) << tolerance.toStdString() << " runs up to " << expiry.toStdString();
        EXPECT_LE(line.back().box.right(), cell.width() - MarketAlertCell::kLrMar + 0.5);
        EXPECT_TRUE(tolerance == cell.toleranceText() || tolerance.endsWith(QChar(0x2026))) << tolerance.toStdString();
        TestSupport::saveScreenshot(&cell, QStringLiteral("alert_row_texts_%1").arg(QLatin1String(code)));
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

} // namespace
