// The arrow pop-over: target points, which guides may show, what sets the flag, closing by type,
// the width of a short guide, and how each arrow and kind looks.
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "newbie/MaskGuide.h"
#include "newbie/TaskMaskView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "support/TestSupport.h"
#include "ui/LTBaseIV.h"
#include "ui/LTLottieView.h"
#include "ui/LTPushButton.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Writes the user id to the defaults and then drops the id LTUser has cached; without the reset a
// login check could still answer for the previous user. Tests pass QString() to log out.
void taskMaskViewLogInAs(const QString& uuid)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

// The target spans x 200 to 300 and y 300 to 330, so its centre is (250, 315); the expected points
// are worked out from these edges. A shown mask is a child of host but is owned by a unique_ptr in
// the test body, so it has to be deleted before host, which the scopes ensure.
class TaskMask : public ::testing::Test {
protected:
    void SetUp() override
    {
        taskMaskViewLogInAs(QStringLiteral("1001"));
        host.resize(900, 700);
        target = new QWidget(&host);
        target->setGeometry(200, 300, 100, 30);
    }
    // Builds an ordinary guide rather than a task hint: isTaskMask has to be false before show(),
    // or the checks on login, tab and flag are skipped. The caller owns the returned mask.
    TaskMaskView* guide(quint64 type, uint arrow = 0)
    {
        TaskMaskView* m = TaskMaskView::showAMV(arrow, QStringLiteral("Your positions are listed here, with their profit"),
                                                QString(), target, &host);
        m->isTaskMask = false;
        m->typ = type;
        return m;
    }
    QWidget host;
    QWidget* target = nullptr;
};

TEST_F(TaskMask, TargetPointLiesOnTheTargetsEdgeFacingThePopOver)
{
    // With the arrow down the pop-over sits above the target, so the point is the middle of the
    // top edge: x is 200 + 100 / 2 = 250.
    std::unique_ptr<TaskMaskView> down(TaskMaskView::showAMV_arrowD(QStringLiteral("x"), target, &host));
    EXPECT_EQ(down->arrowPoint, QPointF(250, 300));
    std::unique_ptr<TaskMaskView> left(TaskMaskView::showAMV_arrowL(QStringLiteral("x"), QString(), target, &host));
    EXPECT_EQ(left->arrowPoint, QPointF(300, 315));
    // The left edge at 200 moved out by the gap of 10 gives 190; for the arrow up, the bottom edge
    // 300 + 30 plus its gap of 4 gives 334.
    std::unique_ptr<TaskMaskView> right(TaskMaskView::showAMV_arrowR(QStringLiteral("x"), QString(), 0, 10, target, &host));
    EXPECT_EQ(right->arrowPoint, QPointF(190, 315));
    std::unique_ptr<TaskMaskView> up(TaskMaskView::showAMV_arrowU(QStringLiteral("x"), QString(), 0, 4, target, &host));
    EXPECT_EQ(up->arrowPoint, QPointF(250, 334));
    // 7 is none of the four arrow directions, so the point stays at the origin.
    std::unique_ptr<TaskMaskView> none(TaskMaskView::showAMV(7, QStringLiteral("x"), QString(), target, &host));
    EXPECT_EQ(none->arrowPoint, QPointF(0, 0));
}

TEST_F(TaskMask, AGuideShowsOnlyWhileItMayAndTypeNineAlways)
{
    struct Case { quint64 type; bool flagSet; qint64 tab; bool loggedIn; bool shows; };
    // Type 5 needs a clear flag, tab 0 and a login: one row meets all three and the others each
    // break one. Type 9 shows in spite of a set flag, and type 27 shows on tab 2, where type 5
    // does not.
    const Case cases[] = {
        {9, true, 0, true, true},   {5, true, 0, true, false}, {5, false, 0, true, true},
        {5, false, 2, true, false}, {27, false, 2, true, true}, {5, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " flag " << c.flagSet << " tab " << c.tab << " login " << c.loggedIn);
        taskMaskViewLogInAs(QStringLiteral("1001"));
        // Flag and tab live outside the mask, so they are written on every pass; otherwise a value
        // from the case before would carry over.
        NSUserDefaults_LT::lt_setObj(c.flagSet, MaskGuide::keyWithType(c.type));
        LTPublicData::sharedData().curTabIdx = c.tab;
        if (!c.loggedIn) taskMaskViewLogInAs(QString());
        std::unique_ptr<TaskMaskView> m(guide(c.type));
        m->show();
        EXPECT_EQ(m->showing(), c.shows);
        EXPECT_EQ(m->parentWidget() == &host, c.shows);
        if (c.shows && c.type == 9) {
            EXPECT_TRUE(m->breathingImg()->isAnimationPlaying());
        }
    }
    // A task hint skips every check.
    taskMaskViewLogInAs(QString());
    std::unique_ptr<TaskMaskView> hint(TaskMaskView::showAMV_arrowL(QStringLiteral("x"), QString(), target, &host));
    hint->show();
    EXPECT_TRUE(hint->showing());
}

TEST_F(TaskMask, OnlyTheCloseButtonSetsTheFlag)
{
    std::unique_ptr<TaskMaskView> link(guide(20));
    link->amv_style = 2;
    link->btnText = QStringLiteral("Open");
    int ran = 0;
    link->btnBlock = [&] { ++ran; };
    link->show();
    // The link button runs btnBlock, closes the mask and takes it off its parent, but leaves the
    // flag clear. notShow(20) is true while the flag is clear, which is why the same mask can be
    // shown again below.
    link->rbtn()->sendAction();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(link->showing());
    EXPECT_EQ(link->parentWidget(), nullptr);
    EXPECT_TRUE(MaskGuide::notShow(20));

    link->show();
    ASSERT_TRUE(link->showing());
    link->btn()->sendAction();
    EXPECT_FALSE(link->showing());
    EXPECT_FALSE(MaskGuide::notShow(20));
}

TEST_F(TaskMask, HideNoticeWithATypeClosesOnlyThatType)
{
    std::unique_ptr<TaskMaskView> order(guide(6)), alert(guide(20));
    order->show();
    alert->show();
    // The notice's object picks the type to close; without an object both guides close. Closing by
    // notice leaves the flag clear, so order can be shown again for the second half.
    NotificationCenter::defaultCenter().post(NFCK_MG_Hide, 6);
    EXPECT_FALSE(order->showing());
    EXPECT_TRUE(alert->showing());
    order->show();
    NotificationCenter::defaultCenter().post(NFCK_MG_Hide);
    EXPECT_FALSE(order->showing());
    EXPECT_FALSE(alert->showing());
    alert->show();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(alert->showing());
}

TEST_F(TaskMask, AShortGuideTextNarrowsTheBubble)
{
    std::unique_ptr<TaskMaskView> m(TaskMaskView::showAMV_arrowL(QStringLiteral("Here"), QString(), target, &host));
    m->isTaskMask = false;
    m->typ = 20;
    m->show();
    EXPECT_EQ(m->maskW, 180);
    // 195 - 12 - 23 = 160 is the label's width in a full-width mask, so a narrowed one must stay
    // below that.
    EXPECT_LT(m->lab()->width(), 195 - 12 - 23);
    // A long text keeps the width.
    std::unique_ptr<TaskMaskView> wide(guide(21));
    wide->show();
    EXPECT_EQ(wide->maskW, 195);
}

TEST_F(TaskMask, StepsOneAndTwoAskForTheNextStepWhenShut)
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    for (quint64 step = 1; step <= 4; ++step) {
        std::unique_ptr<TaskMaskView> m(guide(step));
        m->show();
        // Cleared after show(), so that only notices posted by closing are compared. Step 2 must
        // yield a list holding "2", step 3 an empty list.
        nc.clearRecorded();
        m->btn()->sendAction();
        QStringList objects;
        for (const Notification& n : nc.recorded())
            if (n.name == NFCK_ShowMaskNext) objects << n.object.toString();
        EXPECT_EQ(objects, step <= 2 ? QStringList{QString::number(step)} : QStringList{}) << step;
    }
}

TEST_F(TaskMask, CalculateMaskMovesTheOriginOnly)
{
    std::unique_ptr<TaskMaskView> m(guide(20, 0));
    m->show();
    const QSize size = m->size();
    target->move(400, 100);
    TaskMaskView::calucateMask(m.get(), target);
    // The target now spans x 400 to 500, and the mask starts 12 before its right edge, at 488.
    // Vertically it is centred on 115; half of an odd height is not whole, hence the tolerance of
    // 1.
    EXPECT_EQ(m->x(), 400 + 100 - 12);
    EXPECT_NEAR(m->y(), 100 + 15 - size.height() / 2.0, 1);
    EXPECT_EQ(m->size(), size);
}

// A target near an edge of the super view: the bubble slides along its arrow's side to stay inside,
// the dot stays on the target; back in the middle the bubble is centred on its arrow again.
TEST_F(TaskMask, ABubbleNearAnEdgeSlidesInsideWithItsDotOnTheTarget)
{
    struct Case {
        const char* name;
        uint arrow;
        QRect target;
    };
    const Case cases[] = {
        {"up, at the right edge", 2, QRect(860, 100, 30, 20)},   {"up, at the left edge", 2, QRect(5, 100, 30, 20)},
        {"down, at the right edge", 3, QRect(860, 400, 30, 20)}, {"right, at the bottom", 1, QRect(600, 668, 40, 16)},
    };
    // A part's position is relative to the mask and the mask's to the host, so the sum is valid
    // only for direct children of the mask.
    const auto inHost = [](const TaskMaskView* m, const QWidget* part) { return QRect(m->pos() + part->pos(), part->size()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->setGeometry(c.target);
        std::unique_ptr<TaskMaskView> m(guide(20, c.arrow));
        m->show();
        const QRect bubble = inHost(m.get(), m->bubble());
        // At the right edge the target's centre is near x 875; a bubble 195 wide centred there
        // would reach about 972, beyond the host's 900, so it has to slide left.
        EXPECT_TRUE(host.rect().contains(bubble)) << bubble.x() << "," << bubble.y() << " " << bubble.width() << "x" << bubble.height();
        const QPoint dot = inHost(m.get(), m->breathingImg()).center();
        EXPECT_TRUE(c.target.adjusted(-14, -14, 14, 14).contains(dot)) << dot.x() << "," << dot.y();
        const QRect arrow = inHost(m.get(), m->arrowIV());
        // Arrows 2 and 3 point up and down, where the bubble slides sideways; the arrow must still
        // lie within the bubble's width.
        if (c.arrow >= 2) {
            EXPECT_GE(arrow.left(), bubble.left());
            EXPECT_LE(arrow.right(), bubble.right());
        }
        // Followed into the middle, the bubble is centred on the arrow once more.
        target->setGeometry(QRect(QPoint(400, 300), c.target.size()));
        // There is no new show() here: calucateMask alone must undo the earlier slide.
        TaskMaskView::calucateMask(m.get(), target);
        const QRect centred = inHost(m.get(), m->bubble());
        const QRect arrowNow = inHost(m.get(), m->arrowIV());
        if (c.arrow >= 2) EXPECT_NEAR(arrowNow.center().x(), centred.center().x(), 1);
        else EXPECT_NEAR(arrowNow.center().y(), centred.center().y(), 1);
        EXPECT_TRUE(target->geometry().adjusted(-14, -14, 14, 14).contains(inHost(m.get(), m->breathingImg()).center()));
    }
}

TEST_F(TaskMask, PopOverScreenshots)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        QWidget canvas;
        canvas.resize(1000, 560);
        canvas.setStyleSheet(day ? QStringLiteral("background: #FFFFFF;") : QStringLiteral("background: #1B1D22;"));
        struct Spot { int x, y; uint arrow; bool task; uint style; };
        const Spot spots[] = {{60, 80, 0, false, 0}, {900, 80, 1, true, 0}, {560, 40, 2, false, 2},
                              {200, 500, 3, true, 0}, {760, 500, 3, false, 0}};
        std::vector<std::unique_ptr<TaskMaskView>> masks;
        for (const Spot& s : spots) {
            auto* t = new QWidget(&canvas);
            t->setGeometry(s.x, s.y, 60, 24);
            t->setStyleSheet(QStringLiteral("background: #8A93A6;"));
            TaskMaskView* m = TaskMaskView::showAMV(s.arrow, QStringLiteral("Choose the product you want to trade, then the direction"),
                                                    QStringLiteral("Go to deposit"), t, &canvas);
            m->isTaskMask = s.task;
            m->amv_style = s.style;
            m->typ = 20;
            m->show();
            masks.emplace_back(m);
        }
        canvas.show();
        for (auto& m : masks) m->breathingImg()->update();
        EXPECT_FALSE(TestSupport::saveScreenshot(&canvas, day ? QStringLiteral("newbie_popovers_day")
                                                              : QStringLiteral("newbie_popovers_night"))
                         .isEmpty());
        // The vector owns the masks although the canvas is their parent, so they must go before
        // the canvas does.
        masks.clear();
    }
}

} // namespace
