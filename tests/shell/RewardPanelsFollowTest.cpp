// The task centre and the sign-in panel, opened from the top bar or the activity bar of the main
// window, hang from their top-bar buttons and cover the window behind their cards while the window
// changes its size and goes to full screen and back, against the broker.
#include "MainWindowFixture.h"

#include "PeerRewards.h"
#include "PeerTrading.h"

#include "products/ProductView.h"
#include "rewards/CheckInNewView.h"
#include "rewards/QuickItem.h"
#include "rewards/QuickView.h"
#include "rewards/TaskView.h"
#include "shell/LeftMainView.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTSubBase.h"

#include <QTest>

#include <functional>

namespace {

class RewardPanelsFollow : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
        // Signed in already today, so the panel stays open instead of signing in and closing.
        peer.rewards().signStatus = 3;
    }
    void TearDown() override
    {
        if (vc && vc->isFullScreen()) vc->showNormal();
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }
    // A click where a person sees `target`: on whatever the window shows at its centre.
    void clickOn(QWidget* target, QPointF at)
    {
        const QPoint inWindow = target->mapTo(vc.get(), at.toPoint());
        QWidget* shown = vc->childAt(inWindow);
        ASSERT_NE(shown, nullptr);
        QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, shown->mapFrom(vc.get(), inWindow));
        QCoreApplication::processEvents();
    }
    QuickView* activityBar() const { return vc->leftView->productView()->quickView; }
    // The bottom-right corner of a top-bar button, in the window.
    QPoint buttonCorner(const QRectF& button) const { return vc->adminView->mapTo(vc.get(), button.bottomRight().toPoint()); }

    struct Panel {
        QWidget* panel = nullptr;
        QWidget* card = nullptr;
        QRectF button;
    };

    // The card's top-right corner 12 points under its button's bottom-right corner, the card in the
    // window and the panel over the whole window.
    void expectAtItsButton(const Panel& p)
    {
        ASSERT_TRUE(p.panel && p.card);
        EXPECT_TRUE(p.panel->isVisible());
        const QRect card(p.card->mapTo(vc.get(), QPoint(0, 0)), p.card->size());
        const QPoint corner = buttonCorner(p.button);
        EXPECT_NEAR(card.x() + card.width(), corner.x(), 1) << "the card's right edge is off its button";
        EXPECT_NEAR(card.top(), corner.y() + 12, 1) << "the card's top is off its button";
        EXPECT_TRUE(vc->rect().contains(card)) << "the card leaves the window";
        EXPECT_EQ(QRect(p.panel->mapTo(vc.get(), QPoint(0, 0)), p.panel->size()), p.panel->parentWidget()->rect().translated(p.panel->parentWidget()->mapTo(vc.get(), QPoint(0, 0))))
            << "the panel does not cover the window behind its card";
    }

    void followThroughChanges(const std::function<Panel()>& open, const QString& shotName)
    {
        make(QSize(1600, 1000));
        const Panel p = open();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return p.panel && p.panel->isVisible(); }, 5000));
        expectAtItsButton(p);
        struct Step { const char* name; std::function<void()> run; };
        const Step steps[] = {
            {"smaller window", [&] { resizeTo(QSize(1280, 800)); }},
            {"shorter window", [&] { resizeTo(QSize(1280, 640)); }},
            {"full screen", [&] { fullScreen(true); }},
            {"back from full screen", [&] { fullScreen(false); }},
            {"larger window", [&] { resizeTo(QSize(1700, 1050)); }},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            s.run();
            QCoreApplication::processEvents();
            expectAtItsButton(p);
            if (std::string_view(s.name) == "full screen") TestSupport::saveScreenshot(vc.get(), shotName + QStringLiteral("_full_screen"));
        }
        TestSupport::saveScreenshot(vc.get(), shotName + QStringLiteral("_after_changes"));
    }

    Panel taskCentre() const { return {vc->adminView->taskView(), vc->adminView->taskView() ? vc->adminView->taskView()->contentView() : nullptr, vc->adminView->taskRect()}; }
    Panel signIn() const
    {
        CheckInNewView* v = vc->adminView->checkInView();
        return {v, v ? v->contentView() : nullptr, vc->adminView->checkInRect()};
    }
};

TEST_F(RewardPanelsFollow, TaskCentreFromTheTopBarStaysAtItsButton)
{
    followThroughChanges([this] {
        clickOn(vc->adminView, vc->adminView->taskRect().center());
        return taskCentre();
    }, QStringLiteral("reward_task_centre_follows"));
}

TEST_F(RewardPanelsFollow, SignInFromTheTopBarStaysAtItsButton)
{
    followThroughChanges([this] {
        clickOn(vc->adminView, vc->adminView->checkInRect().center());
        return signIn();
    }, QStringLiteral("reward_sign_in_follows"));
}

TEST_F(RewardPanelsFollow, PanelsFromTheActivityBarStayAtTheirTopBarButtons)
{
    struct Case { const char* name; std::function<QuickItem*(QuickView*)> item; std::function<Panel()> panel; };
    const Case cases[] = {
        {"sign-in", [](QuickView* bar) { return bar->quickItem_Sign(); }, [this] { return signIn(); }},
        {"task centre", [](QuickView* bar) { return bar->quickItem_Task(); }, [this] { return taskCentre(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        followThroughChanges([&] {
            QuickItem* item = nullptr;
            EXPECT_TRUE(TestSupport::waitUntil([&] { return (item = c.item(activityBar())) && item->isVisible(); }, 10000));
            if (item) clickOn(item, item->rect().center());
            return c.panel();
        }, QStringLiteral("reward_%1_from_activity_bar").arg(QString::fromLatin1(c.name).replace(u' ', u'_')));
        if (vc->isFullScreen()) vc->showNormal();
        vc.reset();
    }
}

} // namespace
