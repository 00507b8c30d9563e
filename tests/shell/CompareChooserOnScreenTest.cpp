// The product chooser of a compare pane, opened as a person opens it (the chart header's compare
// button, then the pane's product button): its favourites fill the room the info column gives it
// with whole rows, none cut through its text.
#include "MainWindowFixture.h"

#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartHead.h"
#include "chart/windows/LTChartVSLeftView.h"
#include "chart/windows/LTChartVSView.h"
#include "chart/windows/LTChartVSWindow.h"
#include "model/ProductCodeMO.h"
#include "products/ChooseCodeView1.h"
#include "products/SearchResultView.h"
#include "shell/MidMainView.h"
#include "support/PlacedTexts.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/TolTipButton.h"

#include <QPointer>
#include <QTest>

#include <cmath>
#include <string>

namespace {

class CompareChooser : public MainWindowPeerFixture, public ::testing::WithParamInterface<QSize> {
protected:
    void TearDown() override
    {
        if (window) window->hideAction();
        LTPublicData::sharedData().favoriteMos.clear();
        MainWindowPeerFixture::TearDown();
    }
    QPointer<LTChartVSWindow> window;
};

TEST_P(CompareChooser, FavouritesFillTheColumnWithWholeRows)
{
    const QSize size = GetParam();
    const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height());
    tradeAsKnownUser();
    make(size);
    settle();
    auto& hub = LTPublicData::sharedData();
    ASSERT_GE(hub.codeSortSysbols.size(), 8) << where;
    hub.favoriteMos = hub.codeSortSysbols.mid(0, 8);

    QTest::mouseClick(vc->midView->chartBox()->chartHead()->vsBtn(), Qt::LeftButton);
    window = qobject_cast<LTChartVSWindow*>(hub.windowWithClass(QStringLiteral("LTChartVSWindow")));
    ASSERT_TRUE(window && window->isVisible()) << where << ": the compare window opened";
    LTChartVSLeftView* column = window->view(1)->leftView();
    QTest::mouseClick(column->menuBtn(), Qt::LeftButton);
    ChooseCodeView1* chooser = column->codeView();
    ASSERT_TRUE(chooser && chooser->isVisible()) << where;
    SearchResultView* list = chooser->searchResultView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return list->headShown() && list->resultList.size() == 8; })) << where;
    TestSupport::spin(50);
    TestSupport::saveScreenshot(window.data(), QStringLiteral("chart-vs-chooser-rows-%1").arg(size.width()));

    // The texts the list's rows draw, and the part of the list a person sees rows in. (The chooser
    // and the list draw through their shadow, as a picture.)
    QWidget* viewport = list->table()->viewport();
    PlacedTextDevice device(viewport->size());
    viewport->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRectF seen = QRectF(viewport->rect());
    int whole = 0, cut = 0;
    for (const auto& product : hub.favoriteMos) {
        int inside = 0, partly = 0;
        for (const auto& t : device.engine.placed) {
            if (t.text.trimmed() != product->name && t.text.trimmed() != product->webName) continue;
            const QRectF box = t.box.adjusted(0.5, 0.5, -0.5, -0.5);
            if (seen.contains(box)) ++inside;
            else if (seen.intersects(box)) ++partly;
        }
        if (partly) {
            ++cut;
            ADD_FAILURE() << where << ": the row of " << product->name.toStdString() << " is cut at the list's edge";
        } else if (inside == 2) {
            ++whole;
        }
    }
    // Below the chooser's top (32) the column keeps 6 points; the search field, the heading and the
    // list's bottom margin take 66 of it, each row 54.
    const int room = int(std::floor((column->height() - 32 - 6 - 66) / 54.0));
    EXPECT_GE(room, 2) << where;
    EXPECT_EQ(whole, std::min(room, 8)) << where << ": as many whole rows as the column holds";
    EXPECT_EQ(cut, 0) << where;
    EXPECT_LE(chooser->geometry().bottom() + 1, column->height() - 6) << where << ": the chooser stays inside its column";
}

INSTANTIATE_TEST_SUITE_P(Composed, CompareChooser, ::testing::Values(QSize(1600, 1000), QSize(1280, 800)),
                         [](const auto& info) { return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height()); });

} // namespace
