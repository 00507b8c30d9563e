// The chart's lot list as a person sees it: LotListItem rows with the lot and its volume, the
// rebate pill with its picture after the lot, the chosen row shaded, a click anywhere on a row
// choosing it, hovering shading, the wheel reaching rows below the first five, and the chart's
// buy/sell bar taking the lot of the row clicked.
#include "support/TestSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/ProductInfoMO.h"
#include "order/components/RebateMo.h"
#include "order/panel/BuySellView.h"
#include "order/panel/LotListItem.h"
#include "order/panel/LotListView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives a real LotListView inside a small host window and reads the outcome back from the row
// widgets, from grabbed pixels and from the chosen and shaded indexes. The LotList fixture builds
// the same seven rows before each of its tests, with the language and day theme set first because
// texts and colours are compared. Clicks go to the host's window handle, so Qt's own hit testing
// decides which widget receives them, while shading is judged by the colour of one sampled pixel
// per row. The last test leaves the fixture and lets BuySellView own the list, following a click
// from the row to the bar's lot and height.
QVariantMap lotRow(const char* left, const char* right)
{
    return {{QStringLiteral("DKStr_Left"), QString::fromLatin1(left)}, {QStringLiteral("DKStr_Right"), QString::fromLatin1(right)}};
}

std::shared_ptr<RebateMo> rebate(const char* text)
{
    auto r = std::make_shared<RebateMo>();
    r->text = QString::fromLatin1(text);
    return r;
}

class LotList : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        DayNightThemeManager::sharedData().setIsDay(true);
        host.resize(240, 240);
        // Five rows of height hold seven rows of data, so the last two start out of view. The list
        // is a child of host, which deletes it, so the raw pointer is never deleted here.
        list = new LotListView(QRectF(12, 10, 216, 5 * LotListView::cellH), &host);
        list->setList({lotRow("0.01", "1000 EUR"), lotRow("0.1", "10000 EUR"), lotRow("1", "100000 EUR"), lotRow("2", ""),
                       lotRow("5", "500000 EUR"), lotRow("10", "1000000 EUR"), lotRow("20", "2000000 EUR")});
        // Rebates match rows by position: none for row 0, a text for row 1, an empty text for row
        // 2. Rows 3 to 6 have no entry, so the array may be shorter than the list.
        list->setRebateArr({nullptr, rebate("-20%"), rebate("")});
        list->chooseAction = [this] { ++chosen; };
        host.show();
        TestSupport::spin(20);
    }
    // A click through the window where the widget is drawn.
    void click(QWidget* w, QPoint local)
    {
        // The window handle exists once the host has been shown, which is why SetUp shows it
        // first. Sending the click straight to w would reach it even if another widget covered it.
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(&host, local));
        QCoreApplication::processEvents();
    }
    // Samples near the right edge, away from the lot text, 24 below the row's top: for row 2 at a
    // height of 44 that is y = 2 * 44 + 24 = 112. The place comes from the index alone, so it
    // holds while the list is not scrolled.
    QColor pixelOf(qint64 row) const
    {
        const QImage img = list->grab().toImage();
        return img.pixelColor(list->width() - 12, int(LotListView::cellH * double(row) + 24));
    }

    QWidget host;
    LotListView* list = nullptr;
    int chosen = 0;
};

TEST_F(LotList, RowsShowTheLotItsVolumeAndTheRebatePillWithItsPicture)
{
    LotListItem* first = list->rowView(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->leftLab->text(), "0.01");
    EXPECT_EQ(first->rightLab->text(), "1000 EUR");
    EXPECT_TRUE(first->rightLab->isVisible());
    EXPECT_FALSE(first->rebateView->isVisible()) << "a row without a rebate has no pill";
    EXPECT_EQ(first->height(), 44);

    LotListItem* second = list->rowView(1);
    ASSERT_TRUE(second && second->rebateView->isVisible());
    EXPECT_EQ(second->rebateView->title(), "-20%");
    EXPECT_FALSE(second->rebateView->image().isNull()) << "the pill carries the rebate picture";
    EXPECT_GT(second->rebateView->x(), second->leftLab->x()) << "after the lot";
    EXPECT_EQ(second->rebateView->y(), second->leftLab->y());
    EXPECT_FALSE(list->rowView(2)->rebateView->isVisible()) << "an empty rebate text shows no pill";

    // Without a second line the lot is centred, 3 points low.
    LotListItem* single = list->rowView(3);
    EXPECT_FALSE(single->rightLab->isVisible());
    // (44 - 15) / 2.0 + 3 is 17.5, which the cast cuts to 17.
    EXPECT_EQ(single->leftLab->y(), int((44 - 15) / 2.0 + 3));
    EXPECT_FALSE(TestSupport::saveScreenshot(&host, QStringLiteral("chart_lot_list")).isEmpty());
}

TEST_F(LotList, AClickAnywhereOnARowChoosesItShadesItAndClosesTheList)
{
    // Row 2 is neither chosen at the start nor clicked below, so its colour serves as the unshaded
    // one that row 0 must return to.
    const QColor clear = pixelOf(2);
    EXPECT_EQ(pixelOf(0), DayNightThemeManager::sharedData().Lighter_BG()) << "the first row starts chosen";
    struct Place {
        qint64 row;
        bool onPill;
    };
    // One click lands on the pill of row 1, the other on the bare right side of row 4, so a child
    // widget may not swallow the choice.
    for (const Place& p : {Place{1, true}, Place{4, false}}) {
        // A choice hides the list, so it has to be shown again before the next click can land.
        list->show();
        LotListItem* row = list->rowView(p.row);
        ASSERT_NE(row, nullptr);
        QWidget* at = p.onPill ? static_cast<QWidget*>(row->rebateView) : row;
        click(at, p.onPill ? at->rect().center() : QPoint(row->width() - 20, 30));
        EXPECT_EQ(list->selectIdx(), p.row);
        EXPECT_EQ(list->shadedIdx(), p.row);
        EXPECT_FALSE(list->isVisible());
        list->show();
        EXPECT_EQ(pixelOf(p.row), DayNightThemeManager::sharedData().Lighter_BG());
    }
    // One callback for each of the two clicks, with none for building or showing the list.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(pixelOf(0), clear);
}

TEST_F(LotList, TheSelectedIndexAloneMovesNoShading)
{
    list->setSelectIdx(3);
    EXPECT_EQ(list->shadedIdx(), 0);
    // Setting the rebates, even to an empty array, brings the shading into line with the selected
    // index; until then the two indexes may differ.
    list->setRebateArr({});
    EXPECT_EQ(list->shadedIdx(), 3);
    EXPECT_TRUE(list->rowView(3)->isSelect());
    EXPECT_FALSE(list->rowView(0)->isSelect());
}

TEST_F(LotList, HoveringShadesARowAndLeavingKeepsOnlyTheChosenOne)
{
    const QColor shade = DayNightThemeManager::sharedData().Lighter_BG();
    LotListItem* row = list->rowView(2);
    // The pointer comes into the window onto the row, as a mouse does, and moves off the list.
    QTest::mouseMove(&host, row->mapTo(&host, QPoint(100, 22)));
    TestSupport::spin(20);
    EXPECT_EQ(pixelOf(2), shade);
    // The list begins at (12, 10), so (2, 2) is inside the host but off every row.
    QTest::mouseMove(&host, QPoint(2, 2));
    TestSupport::spin(20);
    EXPECT_NE(pixelOf(2), shade);
    EXPECT_EQ(pixelOf(0), shade);
}

TEST_F(LotList, TheWheelReachesTheRowsBelowTheFirstFive)
{
    // A row out of view has no widget, so a non-null result after the wheel proves that the list
    // scrolled.
    EXPECT_EQ(list->rowView(6), nullptr);
    const QPointF at(100, 100);
    // A wheel notch is 120, so -240 is two notches towards the end, enough for the two hidden
    // rows.
    QWheelEvent down(at, list->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A sent wheel event goes to its receiver only; the rows leave a real one to the list.
    QCoreApplication::sendEvent(list, &down);
    LotListItem* last = list->rowView(6);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->leftLab->text(), "20");
    // QRect::bottom() is top + height - 1, hence the + 1. Equality also rules out scrolling past
    // the end.
    EXPECT_EQ(last->geometry().bottom() + 1, list->height()) << "the last row ends at the list's bottom";
    click(last, QPoint(30, 22));
    EXPECT_EQ(list->selectIdx(), 6);
}

TEST(ChartBarLotList, ARowClickedThroughTheWindowGivesTheBarItsLotAndFoldsTheList)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    // Declared before the bar so that it is destroyed after it; a parent going first would delete
    // a child that lives on the stack.
    QWidget host;
    host.resize(240, 320);
    BuySellView bar(QRectF(20, 10, 192, 21), &host);
    auto pmo = std::make_shared<ProductInfoMO>();
    pmo->code = QStringLiteral("EURUSD");
    pmo->minNumbers = {QStringLiteral("0.01"), QStringLiteral("0.1"), QStringLiteral("1"), QStringLiteral("5")};
    bar.setPmo(pmo);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    bar.showList();
    LotListView* list = bar.lotListView();
    ASSERT_TRUE(list->isVisible());
    // Qt clips a child to its parent and delivers no click outside it, so rows below the bar's
    // edge could not be chosen.
    EXPECT_GE(bar.height(), list->geometry().bottom() + 1) << "the bar grows to hold its list";
    LotListItem* row = list->rowView(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->leftLab->text(), "1");
    const QPoint at = row->mapTo(&host, QPoint(row->width() - 20, 30));
    // The widget under the point may be the row or something inside it. Checking first tells a
    // covered row apart from a click that was handled wrongly.
    ASSERT_TRUE(row->isAncestorOf(host.childAt(at)) || host.childAt(at) == row);
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.lot(), "1");
    EXPECT_FALSE(list->isVisible());
    EXPECT_LT(bar.height(), list->y()) << "the bar folds back over its list";
}

} // namespace
