// The canvas hosted by a stand-in chart: placing each kind of drawing click by click, the figures'
// geometry, hit tests, drags, selection, hiding and the reload rules, and what a person sees.
#include "DrawHost.h"

#include "chart/drawing/DrawLineManager.h"
#include "chart/drawing/DrawLineSubView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "support/TestSupport.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

class DrawCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        NSUserDefaults_LT::lt_setObj(QStringLiteral("7"), QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        host = std::make_unique<DrawHost>();
        ends = 0;
        canvas()->setEndDraw([this] { ++ends; });
    }
    DrawLineView* canvas() { return host->canvas; }
    DrawLineMoList stored() { return DrawLineManager::sharedData().drawInfosForCode(QStringLiteral("XAUUSD"), QStringLiteral("min15")); }
    DrawLineSubView* viewOf(const DrawLineMoPtr& mo) { return canvas()->subViewForID(mo->ID); }
    // Places a drawing of a type with the given clicks, leaving draw mode as the chart does.
    DrawLineMoPtr place(uint type, std::initializer_list<std::pair<int, double>> clicks)
    {
        canvas()->setCurrentType(type);
        for (const auto& [bar, price] : clicks) host->click(bar, price);
        canvas()->setCurrentType(0);
        canvas()->setIsNewDraw(true);
        host->layout();
        return canvas()->drawInfos().last();
    }

    std::unique_ptr<DrawHost> host;
    int ends = 0;
};

TEST_F(DrawCanvas, EachTypeTakesItsClicksAndIsStoredOnTheLast)
{
    struct Case { uint type; int clicks; };
    for (const Case c : {Case{10, 2}, Case{12, 3}, Case{31, 2}, Case{35, 2}, Case{36, 2}, Case{60, 4}, Case{61, 6},
                         Case{62, 9}, Case{64, 7}, Case{65, 5}, Case{67, 2}, Case{100, 1}, Case{101, 1}}) {
        SCOPED_TRACE(c.type);
        const int before = int(stored().size());
        canvas()->setCurrentType(c.type);
        for (int i = 0; i < c.clicks; ++i) {
            EXPECT_EQ(int(stored().size()), before) << "not stored before its last click";
            host->click(10 + 5 * i, 1.25 - 0.01 * (i % 2));
        }
        EXPECT_TRUE(canvas()->isNewDraw());
        ASSERT_EQ(int(stored().size()), before + 1);
        const DrawLineMoPtr saved = stored().last();
        EXPECT_EQ(saved->drawType, c.type);
        if (saved->isNewDrawType()) {
            EXPECT_EQ(saved->tpDatas.size(), c.clicks);
        }
    }
    EXPECT_EQ(ends, 13);
}

TEST_F(DrawCanvas, ANineClickWaveIsDrawnThroughItsAnchorsAndThePointerWhilePlaced)
{
    canvas()->setCurrentType(62);
    for (int i = 0; i < 4; ++i) host->click(10 + 5 * i, 1.2 + 0.01 * (i % 2));
    canvas()->drawWithMovedPoint(QPointF(300, 100));
    host->layout();
    const DrawLineMoPtr wave = canvas()->drawInfos().last();
    ASSERT_EQ(wave->tpPoints.size(), 5);
    EXPECT_EQ(wave->tpPoints.last(), QPointF(300, 100));
    EXPECT_TRUE(viewOf(wave)->showEditBtn) << "the drawing being placed shows its handles";
    for (int i = 4; i < 9; ++i) host->click(10 + 5 * i, 1.2);
    ASSERT_EQ(stored().last()->tpDatas.size(), 9);
}

TEST_F(DrawCanvas, PlacingFollowsThePointerAndAChannelTakesItsMiddleOnTheSecondClick)
{
    canvas()->setCurrentType(31);
    host->click(10, 1.25);
    host->layout();
    const DrawLineMoPtr seg = canvas()->drawInfos().last();
    EXPECT_EQ(seg->lastPoint, seg->startPoint) << "before the first move";
    canvas()->drawWithMovedPoint(QPointF(200, 150));
    host->layout();
    EXPECT_EQ(seg->lastPoint, QPointF(200, 150));
    canvas()->cancel();
    EXPECT_TRUE(canvas()->drawInfos().isEmpty());
    EXPECT_TRUE(stored().isEmpty()) << "a cancelled drawing never reaches the store";

    const auto channel = place(12, {{10, 1.25}, {20, 1.20}, {15, 1.15}});
    EXPECT_DOUBLE_EQ(channel->midPrice, 1.20);
    EXPECT_EQ(channel->midTime, double(DrawHost::kFirstBar + 20 * 900));
    EXPECT_DOUBLE_EQ(channel->endPrice, 1.15);
}

TEST_F(DrawCanvas, ArrowMarksTakeTheRiseAndFallColoursAndATextIsNotStoredUntilTyped)
{
    const auto up = place(100, {{10, 1.2}});
    const auto down = place(101, {{20, 1.2}});
    EXPECT_EQ(up->lineColor, DayNightThemeManager::sharedData().Green_Title());
    EXPECT_EQ(down->lineColor, DayNightThemeManager::sharedData().Red_Title());
    EXPECT_EQ(stored().size(), 2);

    const auto text = place(23, {{30, 1.2}});
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(canvas()->curFontLayerId(), text->ID);
    ASSERT_TRUE(viewOf(text));
    // Another drawing becomes current: the empty text goes.
    place(31, {{40, 1.25}, {50, 1.2}});
    EXPECT_FALSE(viewOf(text));
}

TEST_F(DrawCanvas, TypingIntoATextSavesEachChangeAndReturnKeepsEditing)
{
    host->show();
    const auto text = place(23, {{30, 1.2}});
    QPlainTextEdit* field = viewOf(text)->txf();
    ASSERT_TRUE(field);
    field->insertPlainText(QStringLiteral("Hi"));
    field->insertPlainText(QStringLiteral("\nthere"));
    EXPECT_EQ(text->text, QStringLiteral("Hi\nthere"));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored().first()->text, QStringLiteral("Hi\nthere"));
    EXPECT_GE(ends, 3) << "the end-of-drawing callback follows each change";
    EXPECT_TRUE(viewOf(text)->fontEditing);
    EXPECT_GT(viewOf(text)->txfFrame().height(), 30) << "two lines";
}

TEST_F(DrawCanvas, FiguresOfLinesAndChannels)
{
    // A line through (10, 10) and (110, 60), as view points handed to a drawing's geometry.
    DrawLineSubView view(QRectF(0, 0, 800, 400));
    view.setDrawMO(&host->viewport);
    auto mo = std::make_shared<DrawLineMo>();
    mo->drawType = 35;
    mo->startPoint = {10, 10};
    mo->lastPoint = {110, 60};
    view.setMo(mo);
    const double X = host->viewport.realw() + host->viewport.stockW();
    ASSERT_EQ(view.strokes().size(), 1);
    EXPECT_EQ(view.strokes()[0].line, QLineF(QPointF(0, 5), QPointF(X, 5 + 0.5 * X)));

    struct Case { QPointF s, e, from, to; };
    for (const Case c : {Case{{40, 10}, {40, 90}, {40, 0}, {40, 400}}, Case{{10, 50}, {90, 50}, {0, 50}, {X, 50}}}) {
        mo->startPoint = c.s;
        mo->lastPoint = c.e;
        view.setMo(mo);
        EXPECT_EQ(view.strokes()[0].line, QLineF(c.from, c.to));
    }

    mo->drawType = 12;   // a channel whose first two points share an x: two vertical lines
    mo->startPoint = {40, 10};
    mo->midPoint = {40, 90};
    mo->lastPoint = {100, 50};
    view.setMo(mo);
    ASSERT_EQ(view.strokes().size(), 2);
    EXPECT_EQ(view.strokes()[0].line, QLineF(QPointF(40, 0), QPointF(40, 400)));
    EXPECT_EQ(view.strokes()[1].line, QLineF(QPointF(100, 0), QPointF(100, 400)));

    mo->drawType = 31;
    mo->midPoint = {};
    mo->lineType = 3;
    view.setMo(mo);
    ASSERT_EQ(view.strokes().size(), 1);
    EXPECT_TRUE(view.strokes()[0].arrowHead) << "line kind 3 gives a segment an arrow head";
}

TEST_F(DrawCanvas, FibonacciLevelsAndLabels)
{
    const auto gold = place(36, {{10, 1.2000}, {30, 1.1000}});
    const DrawLineSubView* view = viewOf(gold);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->levels().size(), 6);
    const double prices[] = {1.2000, 1.1809, 1.1618, 1.1500, 1.1382, 1.1000};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(host->viewport.priceFormYCoord(view->levels()[i].y), prices[i], 1e-9) << i;
    EXPECT_EQ(view->levels()[2].label, QStringLiteral("0.382  1.16180"));
    EXPECT_EQ(view->levels()[2].labelFrame.bottom(), view->levels()[2].y);

    const auto mirrored = place(36, {{10, 1.2000}, {30, 1.3000}});
    EXPECT_NEAR(host->viewport.priceFormYCoord(viewOf(mirrored)->levels()[5].y), 1.1000, 1e-9);

    host->viewport.onePxPerPrice = 0;   // no price scale: no levels, no division by zero
    host->layout();
    EXPECT_TRUE(viewOf(gold)->levels().isEmpty());
}

TEST_F(DrawCanvas, HandlesGrabWithinFourPointsAndFigureTestsFollow)
{
    const auto seg = place(31, {{10, 1.25}, {60, 1.20}});
    DrawLineSubView* view = viewOf(seg);
    const QPointF a = view->pointsArr.first();
    EXPECT_TRUE(view->checkSelectWithPoint(a + QPointF(4, 4)));
    EXPECT_EQ(view->selectType, 1u);
    EXPECT_EQ(view->curEditPointIdx, 0);
    view->checkSelectWithPoint(a + QPointF(5, 0));
    EXPECT_NE(view->selectType, 1u) << "5 points away falls through to the figure";

    // A vertical segment answers along its whole line.
    const auto vertical = place(31, {{70, 1.25}, {70, 1.20}});
    const QPointF top = viewOf(vertical)->pointsArr.first();
    EXPECT_TRUE(viewOf(vertical)->checkSelectWithPoint(top - QPointF(0, 50)));

    const auto gold = place(36, {{10, 1.2000}, {30, 1.1000}});
    const double bottom = viewOf(gold)->levels()[1].labelFrame.bottom();
    EXPECT_TRUE(viewOf(gold)->checkSelectWithPoint(QPointF(600, bottom + 3)));
    EXPECT_FALSE(viewOf(gold)->checkSelectWithPoint(QPointF(600, bottom + 4)));

    DrawLineSubView wave(QRectF(0, 0, 800, 400));
    auto w = std::make_shared<DrawLineMo>();
    w->drawType = 60;
    w->tpPoints = {{0, 0}, {100, 100}};
    wave.setMo(w);
    EXPECT_FALSE(wave.checkSelectWithPoint({150, 150})) << "on the line but outside the piece";
    EXPECT_TRUE(wave.checkSelectWithPoint({50, 50}));
}

TEST_F(DrawCanvas, HiddenDrawingsAndSwitchedOffDrawingsAreNotHit)
{
    const auto seg = place(31, {{10, 1.25}, {60, 1.20}});
    const QPointF a = viewOf(seg)->pointsArr.first();
    LTPublicData::sharedData().canShowDrawLine = false;
    EXPECT_FALSE(viewOf(seg)->checkSelectWithPoint(a));
    LTPublicData::sharedData().canShowDrawLine = true;
    seg->isHide = true;
    EXPECT_FALSE(viewOf(seg)->checkSelectWithPoint(a));
    host->layout();
    EXPECT_FALSE(viewOf(seg)) << "a hidden drawing has no view";
    EXPECT_FALSE(canvas()->isEditLayerWithPoint(a));
}

TEST_F(DrawCanvas, DraggingMovesFromThePressAndAPressWithoutMovingLeavesAText)
{
    const auto seg = place(31, {{10, 1.25}, {60, 1.20}});
    const QPointF mid = (viewOf(seg)->pointsArr.first() + viewOf(seg)->pointsArr.last()) / 2;
    const QList<QPointF> before = viewOf(seg)->pointsArr;
    ASSERT_TRUE(canvas()->isEditLayerWithPoint(mid));
    canvas()->drawWithEditPoint(mid + QPointF(10, 0));
    canvas()->drawWithEditPoint(mid + QPointF(20, 0));
    for (int i = 0; i < before.size(); ++i) EXPECT_EQ(viewOf(seg)->pointsArr[i], before[i] + QPointF(20, 0));
    EXPECT_EQ(seg->startTime, double(DrawHost::kFirstBar + 12 * 900)) << "20 points is two and a half bars: bar 12";
    canvas()->drawWithEditEnd();
    EXPECT_EQ(stored().last()->startTime, seg->startTime);

    const auto text = place(23, {{30, 1.2}});
    text->text = QStringLiteral("note");
    host->layout();
    const double startTime = text->startTime, startPrice = text->startPrice;
    ASSERT_TRUE(canvas()->isEditLayerWithPoint(viewOf(text)->txfFrame().center()));
    canvas()->drawWithEditPoint(viewOf(text)->txfFrame().center());
    EXPECT_EQ(text->startTime, startTime);
    EXPECT_EQ(text->startPrice, startPrice);
}

TEST_F(DrawCanvas, AnAnchorDraggedWhereNoBarLiesKeepsItsBar)
{
    const auto seg = place(31, {{90, 1.25}, {95, 1.20}});
    const double end = seg->endTime;
    ASSERT_TRUE(canvas()->isEditLayerWithPoint(viewOf(seg)->pointsArr.last()));
    canvas()->drawWithEditPoint(QPointF(850, 300));   // past the last bar
    EXPECT_EQ(seg->endTime, end);
    EXPECT_GT(seg->endTime, 0);
}

TEST_F(DrawCanvas, ALockedDrawingIsSelectedButNotMoved)
{
    const auto seg = place(31, {{10, 1.25}, {60, 1.20}});
    seg->isLock = true;
    const QPointF a = viewOf(seg)->pointsArr.first();
    ASSERT_TRUE(canvas()->isEditLayerWithPoint(a));
    canvas()->drawWithEditPoint(a + QPointF(30, 30));
    EXPECT_EQ(viewOf(seg)->pointsArr.first(), a);
}

TEST_F(DrawCanvas, OverlappingDrawingsSelectTheEarlierOne)
{
    const auto first = place(31, {{10, 1.25}, {60, 1.20}});
    const auto second = place(31, {{10, 1.25}, {60, 1.20}});
    ASSERT_TRUE(canvas()->isEditLayerWithPoint(viewOf(first)->pointsArr.first()));
    EXPECT_EQ(canvas()->curEditlayer()->mo, first);
    EXPECT_FALSE(viewOf(second)->showEditBtn);
}

TEST_F(DrawCanvas, AStartScrolledOutOnTheLeftHidesTheDrawingButFibonacciStays)
{
    const auto seg = place(31, {{2, 1.25}, {60, 1.20}});
    const auto gold = place(36, {{2, 1.2}, {30, 1.1}});
    host->viewport.currentDisplayList.assign(host->bars.begin() + 5, host->bars.end());
    host->layout();
    EXPECT_FALSE(viewOf(seg));
    EXPECT_TRUE(viewOf(gold));
}

TEST_F(DrawCanvas, ReloadingEndsAPlacementAndShowsAHiddenDrawingAgain)
{
    const auto hidden = place(31, {{10, 1.25}, {60, 1.20}});
    hidden->isHide = true;
    DrawLineManager::sharedData().saveCurDraw(*hidden);
    canvas()->setCurrentType(31);
    host->click(20, 1.22);   // a placement in progress
    // A page of older bars: the chart reads the drawings again.
    canvas()->setDrawInfos(stored());
    EXPECT_TRUE(canvas()->isNewDraw());
    EXPECT_EQ(canvas()->drawInfos().size(), 1);
    host->click(30, 1.21);
    EXPECT_EQ(stored().size(), 1) << "the next click starts a new drawing, it does not complete a stored one";
    canvas()->cancel();
    host->layout();
    ASSERT_EQ(canvas()->drawInfos().size(), 1);
    EXPECT_FALSE(canvas()->drawInfos().first()->isHide);
    EXPECT_TRUE(viewOf(canvas()->drawInfos().first()));
}

TEST_F(DrawCanvas, ShowingAllClearsTheHiddenFlagsInOneWrite)
{
    const auto a = place(31, {{10, 1.25}, {60, 1.20}});
    const auto b = place(10, {{20, 1.25}, {40, 1.20}});
    a->isHide = b->isHide = true;
    DrawLineManager::sharedData().saveCurDraws({a, b});
    const QString key = DrawLineManager::drawKey(*a);
    const QString ver = DrawLineManager::sharedData().drawDataWithKey(key).value("ver").toString();
    canvas()->showHideAllLayer(false);
    EXPECT_TRUE(a->isHide) << "hiding all sets no flag";
    canvas()->showHideAllLayer(true);
    EXPECT_FALSE(a->isHide);
    EXPECT_FALSE(b->isHide);
    for (const auto& d : stored()) EXPECT_FALSE(d->isHide);
    EXPECT_EQ(DrawLineManager::sharedData().drawDataWithKey(key).value("ver").toString().toInt(), ver.toInt() + 2);
}

TEST_F(DrawCanvas, RemovingAndClearing)
{
    const auto a = place(31, {{10, 1.25}, {60, 1.20}});
    const auto b = place(10, {{20, 1.25}, {40, 1.20}});
    ASSERT_TRUE(canvas()->isEditLayerWithPoint(viewOf(a)->pointsArr.first()));
    canvas()->removeForDrawInfo(a);
    EXPECT_EQ(canvas()->drawInfos().size(), 1);
    EXPECT_FALSE(canvas()->curEditlayer()) << "a removed drawing can no longer be dragged and stored again";
    canvas()->clear();
    EXPECT_TRUE(canvas()->drawInfos().isEmpty());
    EXPECT_EQ(canvas()->subViewCount(), 0);
    (void)b;
}

// ---------------------------------------------------------------- what a person sees

TEST_F(DrawCanvas, ScreenshotsOfEveryFigureInBothThemes)
{
    place(10, {{5, 1.28}, {20, 1.24}});
    place(12, {{25, 1.28}, {40, 1.25}, {32, 1.22}});
    place(31, {{45, 1.28}, {60, 1.24}});
    auto arrowSeg = place(31, {{62, 1.28}, {75, 1.25}});
    arrowSeg->lineType = 3;
    auto dashed = place(35, {{5, 1.20}, {30, 1.18}});
    dashed->lineType = 1;
    place(36, {{40, 1.22}, {55, 1.16}});
    place(60, {{60, 1.20}, {64, 1.17}, {68, 1.21}, {72, 1.16}});
    place(65, {{76, 1.20}, {79, 1.17}, {82, 1.21}, {85, 1.16}, {88, 1.22}});
    place(62, {{5, 1.14}, {8, 1.12}, {11, 1.15}, {14, 1.12}, {17, 1.16}, {20, 1.13}, {23, 1.17}, {26, 1.12}, {29, 1.15}});
    auto arrow = place(67, {{32, 1.12}, {45, 1.15}});
    arrow->lineType = 2;
    arrow->lineWidth = 2;
    place(100, {{50, 1.12}});
    place(101, {{55, 1.15}});
    auto text = place(23, {{62, 1.13}});
    text->text = QStringLiteral("Support zone\nwatch 1.1300");
    canvas()->setCurFontLayerId(QString());
    host->layout();
    // A selection with handles: the channel.
    const auto channel = canvas()->drawInfos()[1];
    ASSERT_TRUE(canvas()->isEditLayerWithPoint(viewOf(channel)->pointsArr.first()));

    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        const QImage image = host->render(day ? QColor(0xf7, 0xf8, 0xfa) : QColor(0x16, 0x1a, 0x23));
        QWidget frame;
        frame.resize(host->size());
        frame.setAutoFillBackground(true);
        QPalette pal = frame.palette();
        pal.setBrush(QPalette::Window, QBrush(image));
        frame.setPalette(pal);
        EXPECT_FALSE(TestSupport::saveScreenshot(&frame, day ? QStringLiteral("drawing-canvas-day") : QStringLiteral("drawing-canvas-night")).isEmpty());
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
