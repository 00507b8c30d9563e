// The value legends of the chart's pane headers as a trader sees them: whole where the header has
// room, in the composed main window after the language changes to German or English, by day and by
// night; in a header too narrow for them, cut before the close button with an ellipsis and shown
// whole as the tooltip.
#include "shell/MainWindowFixture.h"

#include "chart/view/ChartViewTestUtil.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/LTChartView.h"
#include "foundation/NSFont_LT.h"
#include "model/UserSetManger.h"
#include "shell/MidMainView.h"
#include "support/TextFit.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

namespace {

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance;
}

// What a header shows, in its own points.
QImage picture(QWidget* w) { return w->grab().toImage().scaled(w->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation); }

// The first and last column between x0 and x1 where the header draws anything but its background.
std::pair<int, int> inkColumns(const QImage& image, int x0, int x1)
{
    const QColor bg = DayNightThemeManager::sharedData().Light1_BG();
    int left = -1, right = -1;
    for (int x = std::max(0, x0); x < std::min(x1, image.width()); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (!near(image.pixelColor(x, y), bg, 40)) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return {left, right};
}

// The legend of the header is drawn whole, on screen: its ink runs as far as the whole text is wide
// and stops before the close button, and the picker's title stays clear of it.
void expectWholeLegend(LTChartTool* tool)
{
    const QString full = tool->tipString();
    ASSERT_FALSE(full.isEmpty());
    EXPECT_FALSE(tool->tipElided());
    EXPECT_EQ(tool->tipShownText(), full);
    const QRectF tip = tool->tipTextRect();
    const double whole = QFontMetricsF(NSFont_LT::lt_autoFont(12), tool).horizontalAdvance(full.trimmed());
    ASSERT_LE(whole, tip.width()) << "the header has no room for " << full.toStdString();
    const QImage shot = picture(tool);
    const auto [left, right] = inkColumns(shot, int(tip.left()), int(tip.right()));
    ASSERT_GE(left, 0) << "no legend on screen";
    EXPECT_LE(left, tip.left() + 2);
    EXPECT_GE(right, tip.left() + whole - 4) << full.toStdString();
    EXPECT_LT(right, tip.right());
    // Nothing of the picker runs into the space before the legend.
    const auto gap = inkColumns(shot, int(tool->menuBtnFrame().right()) + 1, int(tip.left()) - 1);
    EXPECT_EQ(gap.first, -1) << "picker title \"" << tool->curKey.toStdString() << "\" runs into the legend";
}

struct LookCase {
    const char* from;   // the language the window starts in
    const char* to;     // the language it changes to
    bool day;
};

class ChartLegendFit : public MainWindowFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        UserSetManger::fristSettingLines();
        WQLanguage::setLanguage(QLatin1String(GetParam().from));
        DayNightThemeManager::sharedData().setIsDay(GetParam().day);
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        DayNightThemeManager::sharedData().setIsDay(true);
    }
};

TEST_P(ChartLegendFit, EveryOverlayAndSubChartLegendShowsWholeAfterTheLanguageChanges)
{
    make(QSize(1600, 1000));
    LTChartView* cv = vc->midView->chartBox()->cv();
    ChartViewTest::install(*cv, ChartViewTest::bars(300));
    WQLanguage::setLanguage(QLatin1String(GetParam().to));
    post(NFCK_MeLanguageChange);
    QCoreApplication::processEvents();
    ASSERT_TRUE(cv->mainTool()->isVisible() && cv->viceTool()->isVisible() && cv->viceTool2()->isVisible());

    for (int i = 0; i < 8; ++i) {
        cv->mainTool()->configMenu(i);
        QCoreApplication::processEvents();
        SCOPED_TRACE(QStringLiteral("overlay %1").arg(100 + i).toStdString());
        ASSERT_EQ(cv->mainTool()->curType, 100 + i);
        expectWholeLegend(cv->mainTool());
    }
    for (LTChartTool* tool : {cv->viceTool(), cv->viceTool2()}) {
        for (int i = 0; i < 10; ++i) {
            tool->configMenu(i);
            QCoreApplication::processEvents();
            SCOPED_TRACE(QStringLiteral("sub pane %1, indicator %2").arg(tool->toolType).arg(200 + i).toStdString());
            ASSERT_EQ(tool->curType, 200 + i);
            expectWholeLegend(tool);
        }
    }
    // The longest legends of each pane, for a person to look at.
    cv->mainTool()->configMenu(6);
    cv->viceTool()->configMenu(1);
    cv->viceTool2()->configMenu(2);
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("chart_legends_%1_%2").arg(QLatin1String(GetParam().to), GetParam().day ? "day" : "night"));
}

INSTANTIATE_TEST_SUITE_P(Looks, ChartLegendFit,
                         ::testing::Values(LookCase{"en-US", "de-DE", true}, LookCase{"en-US", "de-DE", false},
                                           LookCase{"de-DE", "en-US", true}, LookCase{"de-DE", "en-US", false}),
                         [](const auto& info) {
                             return std::string(info.param.to[0] == 'd' ? "ToGerman" : "ToEnglish") + (info.param.day ? "Day" : "Night");
                         });

// A sub-pane header on its own, as narrow as the order windows' chart makes it, with its close button.
TEST(ChartLegendNarrow, ALegendWiderThanItsHeaderEndsInAnEllipsisBeforeTheCloseButtonAndShowsWholeAsTheTooltip)
{
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    DayNightThemeManager::sharedData().setIsDay(true);
    const auto bar = ChartViewTest::bars(300).back();
    struct WidthCase {
        double width;
        bool whole;
    };
    for (const WidthCase c : {WidthCase{260, false}, WidthCase{150, false}, WidthCase{900, true}}) {
        SCOPED_TRACE(c.width);
        LTChartTool tool;
        tool.configToolType(1);
        tool.setCloseViceAction([](int) {});
        tool.configMenu(2);
        tool.configFrame(QRectF(0, 0, c.width, LTChartTool::kHeight));
        tool.configIndicatorsAbsWithMo(bar, 202);
        tool.show();
        QCoreApplication::processEvents();
        const QString full = bar->viceTipText(202)->string();
        ASSERT_EQ(tool.tipString(), full);
        const QRectF tip = tool.tipTextRect();
        EXPECT_LE(tip.right(), tool.closeBtnFrame().left());

        QHelpEvent help(QEvent::ToolTip, tip.center().toPoint(), tool.mapToGlobal(tip.center().toPoint()));
        QCoreApplication::sendEvent(&tool, &help);
        const QString toolTip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        EXPECT_EQ(TextFit::wholeOrCutWithTip(full, tool.tipShownText(), toolTip, NSFont_LT::lt_autoFont(12), tip.width()), QString());
        EXPECT_EQ(tool.tipElided(), !c.whole);
        EXPECT_EQ(tool.tipShownText() == full, c.whole);

        // On screen the legend ends where the text it shows ends, never under the close button.
        const auto [left, right] = inkColumns(picture(&tool), int(tip.left()), int(tool.closeBtnFrame().left()));
        ASSERT_GE(left, 0);
        EXPECT_LT(right, tip.right());
        EXPECT_LE(right, tip.left() + QFontMetricsF(NSFont_LT::lt_autoFont(12), &tool).horizontalAdvance(tool.tipShownText()) + 1);
        if (!c.whole) TestSupport::saveScreenshot(&tool, QStringLiteral("chart_legend_narrow_%1").arg(int(c.width)));
    }
}

} // namespace
