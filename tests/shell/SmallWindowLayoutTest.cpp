// The composed main window at its least size, against the simulated broker, and at the usual size:
// the trading tab's one-click bar keeps off the price axis, the records' selected tab shows its
// title whole, and the copy feed's cards are never cut at both sides of their row.
#include "MainWindowFixture.h"

#include "foundation/Shorthands.h"
#include "support/PlacedTexts.h"

#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartView.h"
#include "copy/CopyCoItem.h"
#include "copy/CopyView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "shell/MainLeftBar.h"
#include "shell/MidMainView.h"
#include "strategy/TacticsView.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {


struct WindowSize {
    const char* name;
    QSize size;
};

void PrintTo(const WindowSize& c, std::ostream* os) { *os << c.name; }

const WindowSize kSizes[] = {
    {"least", QSize(ViewController::kMinWidth, ViewController::kMinHeight)},
    {"usual", QSize(1280, 800)},
};

class SmallWindowLayout : public MainWindowPeerFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void open()
    {
        tradeAsKnownUser();
        ASSERT_NO_FATAL_FAILURE(make(GetParam().size));
        settle();
    }
    QString shot(const char* what) const { return QStringLiteral("small-window-%1-%2").arg(QLatin1String(what), QLatin1String(GetParam().name)); }
};

// The fault: the bar was centred on the whole chart, price axis included, so in a narrow centre
// column its buy half lay over the axis's top price labels.
TEST_P(SmallWindowLayout, TheOneClickBarKeepsOffThePriceAxis)
{
    ASSERT_NO_FATAL_FAILURE(open());
    LTChartView* chart = vc->midView->chartBox()->cv();
    QWidget* bar = chart->bsView();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    screenshot(shot("trade"));
    const double plotRight = chart->width() - chart->priceW;
    EXPECT_GE(bar->x(), 0);
    EXPECT_LE(bar->geometry().right() + 1, plotRight) << "the bar reaches over the price axis";
    // Where the chart is wide enough, the bar stays centred on it.
    if (chart->width() - chart->priceW >= (chart->width() + bar->width()) / 2) {
        EXPECT_EQ(bar->x(), (chart->width() - bar->width()) / 2);
    }
}

// The fault: the selected tab's title kept its 16-pixel font in a tab too narrow for it and was
// cut to "Price a…".
TEST_P(SmallWindowLayout, TheSelectedRecordsTabShowsItsTitleWhole)
{
    ASSERT_NO_FATAL_FAILURE(open());
    RecordHead* head = vc->midView->records()->recordHead();
    for (int tab : {0, 4}) {
        head->configSelIdx(tab);
        QCoreApplication::processEvents();
        screenshot(shot(tab == 0 ? "records-positions" : "records-alerts"));
        PlacedTextDevice device(head->size());
        head->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        const QString name = lsk(tab == 0 ? "LSK_3_36" : "LSK_2_65");
        const QRectF frame = head->tabFrame(tab);
        bool found = false;
        for (const auto& placed : device.engine.placed) {
            if (!frame.contains(placed.box.center())) continue;
            if (placed.text.trimmed().isEmpty()) continue;
            found = true;
            EXPECT_EQ(placed.text.trimmed(), head->tabTitle(tab).trimmed()) << "tab " << tab << " drawn as " << placed.text.toStdString();
            EXPECT_TRUE(placed.text.contains(name)) << placed.text.toStdString();
            EXPECT_GE(placed.box.left(), frame.left() - 0.5);
            EXPECT_LE(placed.box.right(), frame.right() + 0.5) << "tab " << tab << " title runs out of its tab";
        }
        EXPECT_TRUE(found) << "no title drawn in tab " << tab;
    }
}

// The fault: two columns of cards were centred in a feed narrower than they are, with a negative
// margin and no horizontal scroller, so the first card lost its left edge and the last its right.
TEST_P(SmallWindowLayout, CopyCardsAreNeverCutAtBothSidesOfTheirRow)
{
    ASSERT_NO_FATAL_FAILURE(open());
    post(NFCK_ShowTacticsView);
    post(NFCK_ShowCopyView);
    CopyView* feed = vc->tacticsView->followView;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        int shown = 0;
        for (CopyCoItem* c : feed->cards()) shown += c->isVisible() && c->mo() ? 1 : 0;
        return shown >= 2;
    }, 15000)) << "the feed shows fewer than two cards";
    settle();
    screenshot(shot("copy"));
    QScrollArea* scroller = feed->scrollView();
    QWidget* grid = feed->coView();
    for (CopyCoItem* card : feed->cards()) {
        if (!card->isVisible()) continue;
        EXPECT_GE(card->x(), 0) << "a card starts left of the feed";
        EXPECT_LE(card->geometry().right() + 1, grid->width()) << "a card ends right of the feed";
    }
    // Whatever of the grid the view does not show, the scroller reaches.
    EXPECT_GE(scroller->horizontalScrollBar()->maximum(), grid->width() - scroller->viewport()->width());
    if (scroller->viewport()->width() >= 2 * (CopyView::kItemW + CopyView::kSpace) + CopyView::kSpace) {
        EXPECT_EQ(grid->width(), scroller->viewport()->width()) << "a feed wide enough for its cards scrolls sideways";
        EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
    } else {
        // The row scrolls; at its start the first card is whole in view, its text not cut at the left.
        scroller->horizontalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        CopyCoItem* first = feed->cardAt(0);
        ASSERT_NE(first, nullptr);
        const QRect inView(first->mapTo(scroller->viewport(), QPoint()), first->size());
        EXPECT_GE(inView.left(), 0);
        EXPECT_LE(inView.right(), scroller->viewport()->width());
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        screenshot(shot("copy-scrolled"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallWindowLayout, ::testing::ValuesIn(kSizes), [](const auto& info) { return std::string(info.param.name); });

} // namespace
