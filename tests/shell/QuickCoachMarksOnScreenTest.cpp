// The quick tab's coach marks in the composed main window, as a trader first meets them: each
// bubble's arrow points at its target and the bubble lies inside the window.
#include "MainWindowFixture.h"

#include "support/CoachMarkCheck.h"

#include "newbie/MaskGuide.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/QPublicData.h"
#include "quick/QuickCreditMO.h"
#include "quick/QuickDealView.h"
#include "shell/MainLeftBar.h"
#include "ui/LTBaseIV.h"

#include <memory>

namespace {

// Each value is the argument of the show and hide posts, the source of the stored key and the
// lookup for mask and target, so a type added here has to work in all of these.
const qint64 kTypes[] = {22, 23, 24, 25, 30};

// Whether the arrow of the bubble faces the target: the target lies on the side the arrow points
// to, and the line through the arrow's tip in that direction meets the target.
::testing::AssertionResult arrowPointsAt(const TaskMaskView* mask, const QWidget* target)
{
    const QWidget* win = target->window();
    // The three rectangles are mapped into the target's window so they can be compared; mapTo
    // needs an ancestor, so the mask has to sit in that same window.
    const QRect t(target->mapTo(win, QPoint(0, 0)), target->size());
    const QWidget* arrow = mask->arrowIV();
    const QRect a(arrow->mapTo(win, QPoint(0, 0)), arrow->size());
    const QRect b(mask->bubble()->mapTo(win, QPoint(0, 0)), mask->bubble()->size());
    bool ok = false;
    switch (mask->arrowTyp()) {
    // QRect::right() is the last column inside, left + width - 1. A target at x 100, 50 wide, ends
    // at 149, so a bubble starting at 148 or later passes and one at 147 fails. How far apart the
    // two lie is not limited.
    case 0: ok = a.center().y() >= t.top() && a.center().y() <= t.bottom() && t.right() <= b.left() + 1; break;    // left
    case 1: ok = a.center().y() >= t.top() && a.center().y() <= t.bottom() && t.left() >= b.right() - 1; break;    // right
    case 2: ok = a.center().x() >= t.left() && a.center().x() <= t.right() && t.bottom() <= b.top() + 1; break;    // up
    // Any arrow type other than 0, 1 or 2 is judged as pointing down.
    default: ok = a.center().x() >= t.left() && a.center().x() <= t.right() && t.top() >= b.bottom() - 1; break;   // down
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "arrow " << mask->arrowTyp() << " at " << a.x() << "," << a.y() << " " << a.width() << "x"
                                         << a.height() << ", bubble " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height()
                                         << ", target " << t.x() << "," << t.y() << " " << t.width() << "x" << t.height();
}

class QuickCoachMarksOnScreen : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
        // Stored values outlive a window, so they are removed here in case an earlier test left
        // some.
        for (qint64 t : kTypes) NSUserDefaults_LT::lt_removeObjFoKey(MaskGuide::keyWithType(quint64(t)));
    }
    void TearDown() override
    {
        for (qint64 t : kTypes) NSUserDefaults_LT::lt_removeObjFoKey(MaskGuide::keyWithType(quint64(t)));
        // The config sits in a shared object that outlives the fixture, so the one set by the test
        // is dropped before the next test runs.
        QPublicData::sharedData().creditConfigMo.reset();
        MainWindowPeerFixture::TearDown();
    }
};

} // namespace

TEST_F(QuickCoachMarksOnScreen, EveryBubblePointsAtItsTargetInsideTheWindow)
{
    for (const QSize size : {QSize(1600, 1000), QSize(1280, 800)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        make(size);
        vc->leftBar->tapIdxBtnWithIdx(1);
        QuickDealView* tab = vc->quickView;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return QPublicData::sharedData().selProductMO_Q && repliesIn(); }, 15000))
            << unfinishedReplies();
        auto credit = std::make_shared<QuickCreditMO>();
        credit->creditShowStatus = true;
        QPublicData::sharedData().creditConfigMo = credit;
        for (qint64 type : kTypes) {
            SCOPED_TRACE(type);
            // The post names the type to show; the event loop then runs briefly before the mask is
            // looked up.
            NotificationCenter::defaultCenter().post(NFCK_ShowQuickMaskView, type);
            TestSupport::spin(30);
            TaskMaskView* mask = tab->existingMask(type);
            QWidget* target = tab->maskTarget(type);
            // Both pointers are used below, so a missing one ends the test here; TearDown still
            // runs.
            ASSERT_TRUE(mask && target);
            EXPECT_TRUE(coachMarkPointsAt(mask, target, mask->labText));
            EXPECT_TRUE(arrowPointsAt(mask, target));
            TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_coach_mark_%1_%2").arg(type).arg(size.width()));
            NotificationCenter::defaultCenter().post(NFCK_ShowHideMaskView, type);
            // Clears all the types, not just the current one, so each pass starts from the state
            // SetUp made.
            for (qint64 t : kTypes) NSUserDefaults_LT::lt_removeObjFoKey(MaskGuide::keyWithType(quint64(t)));
        }
        // The window goes before the next size builds its own.
        vc.reset();
    }
}
