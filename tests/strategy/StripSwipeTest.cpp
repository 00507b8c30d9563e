// The user's own scrolling of the hot-category strip and the AI type strip: touchpad gestures, the
// wheel with Shift and drags move the strip, and when the gesture ends the strip springs back to
// its page or turns one page, sending that arrow's event.
#include "support/TestSupport.h"

#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "strategy/recommend/AIHeadView.h"
#include "strategy/recommend/HotHeadItem.h"
#include "strategy/recommend/HotHeadView.h"
#include "strategy/recommend/StripSwipe.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/TolTipButton.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Both strips are laid out 396 wide: 36 for the arrows leaves a scroll width W of 360, whose
// quarter, 90, is a whole number of points.
constexpr double kW = 360;

HotMO::List sevenCategories()
{
    HotMO::List list;
    for (int i = 0; i < 7; ++i) {
        auto mo = std::make_shared<HotMO>();
        mo->categoryName = QStringLiteral("C%1").arg(i);
        mo->score = QStringLiteral("50");
        mo->productType = i + 1;
        mo->subType = 1;
        mo->isClosed = 1;
        list.append(mo);
    }
    return list;
}

// One strip under test, whichever of the two: its paging, its events and the button of a tile.
struct AnyStrip {
    virtual ~AnyStrip() = default;
    virtual LTSubBase* scView() = 0;
    virtual qint64 currentPage() = 0;
    virtual qint64 maxPage() = 0;
    virtual double offset() = 0;
    virtual void scrollToPage(qint64 page) = 0;
    virtual void pageRight() = 0;
    virtual StripSwipe* swipe() = 0;
    // The button covering tile or type i.
    virtual LTPushButton* button(qint64 i) = 0;
    virtual qint64 selected() = 0;
    virtual int reports() = 0;
    virtual QString leftEvent() = 0;
    virtual QString rightEvent() = 0;
};

// What both strips answer alike.
template <typename View>
struct StripOf : AnyStrip {
    template <typename... Args>
    explicit StripOf(Args&&... args) : view(std::forward<Args>(args)...) {}
    LTSubBase* scView() override { return view.scView; }
    qint64 currentPage() override { return view.currentPage(); }
    qint64 maxPage() override { return view.maxPage(); }
    double offset() override { return view.contentOffset(); }
    void scrollToPage(qint64 page) override { view.scrollToPage(page, false); }
    void pageRight() override { view.pageRightAction(); }
    StripSwipe* swipe() override { return view.swipe(); }
    qint64 selected() override { return view.idx(); }
    int reports() override { return count; }
    View view;
    int count = 0;
};

struct HotStrip final : StripOf<HotHeadView> {
    HotStrip()
    {
        view.resize(396, 102);
        view.show();
        view.selIdxBlock = [this](qint64, const HotMO::Ptr&) { ++count; };
        view.bindDatas(sevenCategories());
    }
    LTPushButton* button(qint64 i) override { return view.getItem(i) ? view.getItem(i)->bgBtn : nullptr; }
    QString leftEvent() override { return QStringLiteral("28_1_8"); }
    QString rightEvent() override { return QStringLiteral("28_1_9"); }
};

struct AiStrip final : StripOf<AIHeadView> {
    AiStrip() : StripOf(QRectF(0, 0, 396, 30))
    {
        view.show();
        view.selIdxBlock = [this](qint64) { ++count; };
        view.bindDatas({QStringLiteral("Moves"), QStringLiteral("Momentum"), QStringLiteral("Breakout"), QStringLiteral("Traded"),
                        QStringLiteral("Streaks")});
    }
    LTPushButton* button(qint64 i) override { return view.getItem(i); }
    QString leftEvent() override { return QStringLiteral("28_1_15"); }
    QString rightEvent() override { return QStringLiteral("28_1_16"); }
};

enum class Kind { Hot, Ai };

std::unique_ptr<AnyStrip> makeStrip(Kind kind)
{
    if (kind == Kind::Hot) return std::make_unique<HotStrip>();
    return std::make_unique<AiStrip>();
}

// A wheel event as the platform delivers it to the widget under the pointer.
bool sendWheel(QWidget* target, QPoint pixelDelta, QPoint angleDelta, Qt::ScrollPhase phase,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF local(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(local, target->mapToGlobal(local), pixelDelta, angleDelta, Qt::NoButton, modifiers, phase, false);
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// A touchpad swipe: begin, two steps, end. Moving the content left (towards later pages) is a
// negative delta, as the platform reports a swipe to the left.
void touchpadSwipe(QWidget* target, int towardsLater)
{
    sendWheel(target, {}, {}, Qt::ScrollBegin);
    const int first = towardsLater / 2;
    sendWheel(target, {-first, 0}, {-first, 0}, Qt::ScrollUpdate);
    sendWheel(target, {-(towardsLater - first), 0}, {-(towardsLater - first), 0}, Qt::ScrollUpdate);
    sendWheel(target, {}, {}, Qt::ScrollEnd);
}

// The pointer stays where the user holds it while the strip, and the button with it, move under it.
void sendMouse(QWidget* target, QEvent::Type type, QPointF global, Qt::MouseButtons held)
{
    QMouseEvent event(type, target->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A drag with the left button from the middle of a button, in steps, ending with the release.
void drag(QWidget* target, double towardsLater)
{
    const QPointF start = target->mapToGlobal(QPointF(target->width() / 2.0, target->height() / 2.0));
    sendMouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        sendMouse(target, QEvent::MouseMove, start - QPointF(towardsLater * step / 4, 0), Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, start - QPointF(towardsLater, 0), Qt::NoButton);
}

bool settlesOn(AnyStrip& s, qint64 page)
{
    return TestSupport::waitUntil([&] { return std::abs(s.offset() - page * kW) < 0.5; }, 15000);
}

struct SwipeCase {
    const char* name;
    Kind kind;
    qint64 fromPage;
    int towardsLater;  // points the content is moved towards later pages; negative towards earlier ones
    qint64 toPage;
    int event;         // 0 none, 1 the right arrow's, -1 the left arrow's
};

class SwipeTable : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTable, AQuarterOfTheWidthOrLessSpringsBackAndMoreTurnsOnePage)
{
    const SwipeCase& c = GetParam();
    auto s = makeStrip(c.kind);
    ASSERT_DOUBLE_EQ(s->scView()->width(), kW);
    s->scrollToPage(c.fromPage);
    ASSERT_EQ(s->currentPage(), c.fromPage);
    TrackManager::clearTrackedEvents();

    // The gesture goes to the tile under the pointer, not to the strip.
    touchpadSwipe(s->button(c.fromPage * 3), c.towardsLater);

    EXPECT_FALSE(s->swipe()->isScrolling());
    EXPECT_EQ(s->currentPage(), c.toPage);
    const QStringList expected = c.event > 0 ? QStringList{s->rightEvent()} : c.event < 0 ? QStringList{s->leftEvent()} : QStringList{};
    EXPECT_EQ(TrackManager::trackedEvents(), expected);
    EXPECT_TRUE(settlesOn(*s, c.toPage)) << "offset " << s->offset();
    EXPECT_EQ(s->reports(), 1) << "a swipe chooses no tile";
}

INSTANTIATE_TEST_SUITE_P(Strips, SwipeTable, ::testing::Values(
    // The AI strip: five types, pages 0 and 1.
    SwipeCase{"AiFirstJustUnderAQuarter", Kind::Ai, 0, 89, 0, 0},
    SwipeCase{"AiFirstExactlyAQuarter", Kind::Ai, 0, 90, 0, 0},
    SwipeCase{"AiFirstJustOverAQuarter", Kind::Ai, 0, 91, 1, 1},
    SwipeCase{"AiFirstTowardsEarlierStopsAtTheStart", Kind::Ai, 0, -91, 0, 0},
    SwipeCase{"AiLastJustUnderAQuarterBack", Kind::Ai, 1, -89, 1, 0},
    SwipeCase{"AiLastJustOverAQuarterBack", Kind::Ai, 1, -91, 0, -1},
    SwipeCase{"AiLastTowardsLaterStopsAtTheLastPage", Kind::Ai, 1, 91, 1, 0},
    // The hot strip: seven categories, pages 0 to 2.
    SwipeCase{"HotFirstJustUnderAQuarter", Kind::Hot, 0, 89, 0, 0},
    SwipeCase{"HotFirstJustOverAQuarter", Kind::Hot, 0, 91, 1, 1},
    SwipeCase{"HotFirstTowardsEarlierStopsAtTheStart", Kind::Hot, 0, -200, 0, 0},
    SwipeCase{"HotMiddleOverAQuarterOn", Kind::Hot, 1, 91, 2, 1},
    SwipeCase{"HotMiddleOverAQuarterBack", Kind::Hot, 1, -91, 0, -1},
    SwipeCase{"HotFirstAlmostTwoPagesTurnsOnlyOne", Kind::Hot, 0, 700, 1, 1},
    SwipeCase{"HotLastJustUnderAQuarterBack", Kind::Hot, 2, -89, 2, 0},
    SwipeCase{"HotLastJustOverAQuarterBack", Kind::Hot, 2, -91, 1, -1},
    SwipeCase{"HotLastTowardsLaterStopsAtTheLastPage", Kind::Hot, 2, 91, 2, 0}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

class EachStrip : public ::testing::TestWithParam<Kind> {};

TEST_P(EachStrip, AShiftedWheelScrollsSidewaysAndEndsAfterAPause)
{
    Clock::useManualClock();
    auto s = makeStrip(GetParam());
    TrackManager::clearTrackedEvents();
    QWidget* tile = s->button(1);

    // A notch moves the strip by a tile, a third of the width; the wheel reports no phases.
    EXPECT_TRUE(sendWheel(tile, {}, {0, -120}, Qt::NoScrollPhase, Qt::ShiftModifier));
    EXPECT_NEAR(s->offset(), kW / 3, 0.5);
    EXPECT_TRUE(s->swipe()->isScrolling());
    Clock::advance(qint64(StripSwipe::kWheelPauseSeconds * 1000) - 50);
    // A second notch within the pause adds to the scroll and starts the pause again.
    EXPECT_TRUE(sendWheel(tile, {}, {0, -60}, Qt::NoScrollPhase, Qt::ShiftModifier));
    EXPECT_NEAR(s->offset(), kW / 2, 0.5);
    Clock::advance(qint64(StripSwipe::kWheelPauseSeconds * 1000) - 50);
    EXPECT_EQ(s->currentPage(), 0);
    EXPECT_TRUE(TrackManager::trackedEvents().isEmpty());

    Clock::advance(60);
    EXPECT_FALSE(s->swipe()->isScrolling());
    EXPECT_EQ(s->currentPage(), 1);
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{s->rightEvent()});
    Clock::advance(400);
    EXPECT_NEAR(s->offset(), kW, 0.5);

    // Wheel forward with Shift goes back towards the start.
    EXPECT_TRUE(sendWheel(tile, {}, {0, 120}, Qt::NoScrollPhase, Qt::ShiftModifier));
    EXPECT_NEAR(s->offset(), kW - kW / 3, 0.5);
    Clock::advance(qint64(StripSwipe::kWheelPauseSeconds * 1000) + 10);
    EXPECT_EQ(s->currentPage(), 0);
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{s->rightEvent(), s->leftEvent()}));
}

TEST_P(EachStrip, AVerticalWheelIsLeftToTheViewsAround)
{
    Clock::useManualClock();
    auto s = makeStrip(GetParam());
    TrackManager::clearTrackedEvents();
    EXPECT_FALSE(sendWheel(s->button(1), {}, {0, -120}, Qt::NoScrollPhase));
    EXPECT_FALSE(sendWheel(s->button(1), {0, -40}, {0, -40}, Qt::ScrollUpdate));
    EXPECT_FALSE(s->swipe()->isScrolling());
    Clock::advance(2000);
    EXPECT_EQ(s->offset(), 0);
    EXPECT_EQ(s->currentPage(), 0);
    EXPECT_TRUE(TrackManager::trackedEvents().isEmpty());
}

TEST_P(EachStrip, ADragTurnsOrSpringsBackWithoutClickingTheTileAndAClickStillChooses)
{
    auto s = makeStrip(GetParam());
    TrackManager::clearTrackedEvents();
    const int reportsBefore = s->reports();

    // A short drag from tile 1 springs back and does not choose it.
    drag(s->button(1), 80);
    EXPECT_EQ(s->currentPage(), 0);
    EXPECT_TRUE(settlesOn(*s, 0));
    // A long one turns the page; the tile it started on is not chosen either.
    drag(s->button(1), 120);
    EXPECT_EQ(s->currentPage(), 1);
    EXPECT_TRUE(settlesOn(*s, 1));
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{s->rightEvent()});
    EXPECT_EQ(s->reports(), reportsBefore);
    EXPECT_EQ(s->selected(), 0);
    EXPECT_FALSE(s->button(1)->isDown());

    // A press and release without moving is a click.
    drag(s->button(3), 0);
    EXPECT_EQ(s->reports(), reportsBefore + 1);
    EXPECT_EQ(s->selected(), 3);
    EXPECT_EQ(s->currentPage(), 1);
}

TEST_P(EachStrip, AScrollTakesTheStripWhereItIsInTheMiddleOfASlide)
{
    Clock::useManualClock();
    auto s = makeStrip(GetParam());
    // The right arrow starts a slide to page 1; a touchpad gesture a tenth of a second in takes
    // the strip from where it is.
    s->pageRight();
    Clock::advance(100);
    const double midSlide = s->offset();
    ASSERT_GT(midSlide, 0);
    ASSERT_LT(midSlide, kW);
    // The gesture brings the strip to 20 points short of page 1.
    const int step = int(std::lround(kW - 20 - midSlide));
    sendWheel(s->button(3), {}, {}, Qt::ScrollBegin);
    sendWheel(s->button(3), {-step, 0}, {-step, 0}, Qt::ScrollUpdate);
    Clock::advance(300);
    EXPECT_NEAR(s->offset(), midSlide + step, 0.5) << "the slide stopped when the user took the strip";
    sendWheel(s->button(3), {}, {}, Qt::ScrollEnd);
    EXPECT_EQ(s->currentPage(), 1);
    Clock::advance(400);
    EXPECT_NEAR(s->offset(), kW, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Strips, EachStrip, ::testing::Values(Kind::Hot, Kind::Ai),
                         [](const ::testing::TestParamInfo<Kind>& info) { return info.param == Kind::Hot ? "Hot" : "Ai"; });

TEST(HotStripSwipe, ARefreshDuringTheGestureLeavesTheStripWhereTheUserHoldsIt)
{
    HotStrip s;
    TrackManager::clearTrackedEvents();
    sendWheel(s.button(0), {}, {}, Qt::ScrollBegin);
    sendWheel(s.button(0), {-150, 0}, {-150, 0}, Qt::ScrollUpdate);
    ASSERT_NEAR(s.offset(), 150, 0.5);
    // The column's ten-second refresh binds the list again under the user's fingers.
    s.view.bindDatas(sevenCategories());
    EXPECT_NEAR(s.offset(), 150, 0.5);
    sendWheel(s.button(0), {}, {}, Qt::ScrollEnd);
    EXPECT_EQ(s.currentPage(), 1);
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{QStringLiteral("28_1_9")});
    EXPECT_TRUE(settlesOn(s, 1));
}

TEST(StripSwipePageTurn, DecidesByAQuarterOfTheWidthFromTheCurrentPage)
{
    struct TurnCase { double offset; qint64 page; double width; int turn; };
    const TurnCase cases[] = {{0, 0, 360, 0},     {90, 0, 360, 0},   {90.5, 0, 360, 1},  {-90.5, 0, 360, -1},
                              {360 + 90, 1, 360, 0}, {270, 1, 360, 0}, {269, 1, 360, -1}, {0, 0, 0, 0}};
    for (const TurnCase& c : cases)
        EXPECT_EQ(StripSwipe::pageTurn(c.offset, c.page, c.width), c.turn) << c.offset << " on page " << c.page;
}

} // namespace
