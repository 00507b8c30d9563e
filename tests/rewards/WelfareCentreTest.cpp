// The welfare centre's daily gift against the broker: when the pop-up shows, its two layouts,
// one claim per press, an unreadable claim answer and replies that come too late.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/WebTabsMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/DayWelfareCouponView.h"
#include "rewards/DayWelfareView.h"
#include "rewards/WelfareDayMo.h"
#include "rewards/WelfareMainView.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "web/WebTabsView.h"

#include <QPointer>

#include <memory>

using namespace NSView_SaveImg;

namespace {

// Drives WelfareMainView and its daily gift pop-up through a simulated broker whose answers each
// test chooses before the page asks. The usual path is make(), which creates the page and its
// first request for gifts, then shown(), which causes another, then a wait for the pop-up. The
// page keeps the offers in rewardList(), and the tests compare that list and the pop-up with the
// number of requests the broker received. Holding a path at the broker keeps a reply back, which
// lets a test press twice during a claim or reverse the order of two answers. The last test needs
// no broker and checks a single card.
const QString kWelfareCentreUser = QStringLiteral("u-welfare-1");
const QString kWelfareCentreToken = QStringLiteral("tok-welfare-1");
const QString kGift = QStringLiteral("api/welfare/select/every/day/gift");
const QString kWelfareCentreClaim = QStringLiteral("api/welfare/receive/every/day/reward");

class WelfareCentre : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kWelfareCentreUser, kWelfareCentreToken);
        logIn(kWelfareCentreUser, kWelfareCentreToken);
        // Three tabs is the smallest number with which the pop-up shows. A test that wants another
        // number calls setTabs() again before make().
        setTabs(3);
    }
    void TearDown() override
    {
        // The page has no parent, so the fixture owns it. The QPointer is null when no page was
        // made or it is already gone, and deleting null does nothing.
        delete page;
        DayNightThemeManager::sharedData().changeTheme(true);
        NetTest::TearDown();
    }
    // Fills the shared tab list with n entries, each linking to the broker's own static page with
    // its index as the tab parameter.
    void setTabs(int n)
    {
        auto& list = LTPublicData::sharedData().welfareTitleList;
        // The list outlives a test, so without this the tabs would add up from one test to the
        // next.
        list.clear();
        for (int i = 0; i < n; ++i) {
            auto mo = std::make_shared<WebTabsMo>();
            mo->jumpLink = peer.staticSiteUrl() + QStringLiteral("activity/welfare.html?tab=%1").arg(i);
            mo->title = QStringLiteral("Tab %1").arg(i);
            list << mo;
        }
    }
    void make()
    {
        page = new WelfareMainView(QRectF(0, 0, 1000, 640));
        page->show();
        // Stands for the request the page sends on its own when it is created.
        asked = 1;
    }
    // Counts since the broker started, not since the last check, so tests that look for a new
    // request take the count beforehand and compare.
    int gifts() { return int(peer.api().requestsTo(kGift).size()); }
    int claims() { return int(peer.api().requestsTo(kWelfareCentreClaim).size()); }
    // Null until the page has made its pop-up. alertShown() allows for that, while code that uses
    // the pointer directly must wait for alertShown() first.
    DayWelfareView* alert() const { return page->welAlertViewIfMade(); }
    bool alertShown() const { return alert() && alert()->isVisible(); }
    // Shows the page and waits for the answers of its creation and of the showing.
    // Shows the page and waits until the offers asked for so far (creation, earlier showings) have come.
    bool shown()
    {
        // Each showing asks once more: after make() the first call raises this from 1 to 2 and so
        // waits for two requests.
        ++asked;
        page->showView();
        // The count rises when a request reaches the broker, before its answer is handled, and the
        // list may already be filled by the earlier answer. The short spin afterwards lets the
        // last answer arrive. With no offers the list stays empty and this returns false after 15
        // seconds.
        const bool ok = TestSupport::waitUntil([&] { return gifts() >= asked && !page->rewardList().isEmpty(); }, 15000);
        TestSupport::spin(300);
        return ok;
    }
    // Picks out the claim buttons of single gifts by their string tag, since a button without one
    // has a null string. The pop-up must exist.
    QList<LTPushButton*> giftButtons() const
    {
        QList<LTPushButton*> out;
        for (auto* b : alert()->giftView()->findChildren<LTPushButton*>())
            if (!stringTag(b).isNull()) out << b;
        return out;
    }
    // Saves the page in both themes and always ends in the day theme, so callers need not restore
    // it.
    void shoot(const QString& name)
    {
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().changeTheme(day);
            TestSupport::saveScreenshot(page, name + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
        }
        DayNightThemeManager::sharedData().changeTheme(true);
    }

    QPointer<WelfareMainView> page;
    int asked = 0;
};

TEST_F(WelfareCentre, WithFewerThanThreeTabsThePopUpNeverShows)
{
    // Replaces the three tabs from SetUp before the page is created.
    setTabs(2);
    make();
    ASSERT_TRUE(shown());
    // Something that must not happen cannot be waited for, so a late pop-up is given time to
    // appear.
    TestSupport::spin(200);
    // Tab 0 is the one that brings the pop-up, so its absence is not due to another tab being
    // open.
    EXPECT_EQ(page->webTabsView()->curIdx(), 0);
    EXPECT_FALSE(alertShown());
}

TEST_F(WelfareCentre, OneByOneLaysOutACardAndAButtonPerGiftAndFollowsTheTabs)
{
    // Tracked events pile up across tests, so they are cleared for the check on the event below to
    // mean this page.
    TrackManager::clearTrackedEvents();
    make();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return alertShown(); }, 15000));
    DayWelfareView* a = alert();
    EXPECT_FALSE(a->isAll);
    const auto cards = a->giftView()->findChildren<DayWelfareCouponView*>();
    ASSERT_EQ(cards.size(), 3);
    // Cards are 84 high with gaps of 18, so each starts 102 below the last: 18, 120, 222. The last
    // one ends at 222 + 84 = 306, the height expected of the gift view.
    const double ys[] = {18, 120, 222};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frame(cards[i]), QRectF(18, ys[i], 210, 84)) << i;
    }
    const auto buttons = giftButtons();
    ASSERT_EQ(buttons.size(), 3);
    // The card ends at 18 + 210 = 228, and another gap of 18 puts the button at 246.
    for (auto* b : buttons) EXPECT_DOUBLE_EQ(lt_x(b), 246);
    EXPECT_EQ(aTag(buttons[0]), 1) << "a deposit bonus";
    EXPECT_EQ(aTag(buttons[1]), 2) << "a voucher";
    EXPECT_DOUBLE_EQ(lt_h(a->giftView()), 306);
    EXPECT_TRUE(a->receiveAllBtn()->isHidden());
    EXPECT_DOUBLE_EQ(lt_y(a), 60);
    EXPECT_DOUBLE_EQ(lt_h(a), lt_yh(a->contentView()));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("24_6_15")));
    EXPECT_EQ(cards[1]->topLab()->title(), QStringLiteral("$5"));
    EXPECT_EQ(cards[1]->bottomLab()->text(), QStringLiteral("Trading voucher 1"));
    shoot(QStringLiteral("rewards_welfare_one_by_one"));

    page->webTabsView()->chooseTab(1);
    EXPECT_FALSE(alertShown()) << "another tab hides the pop-up";
    // Taken after the change to tab 1, so only the return to tab 0 can raise it.
    const int before = gifts();
    page->webTabsView()->chooseTab(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return gifts() > before && alertShown(); }, 15000)) << "tab 0 asks for the gifts again";
}

TEST_F(WelfareCentre, TheDailyGiftPopUpIsDarkAtNightAndItsCloseShowsOnTheHeader)
{
    peer.rewards().dayGifts = 1;
    make();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return alertShown(); }, 15000));
    struct Case { bool day; bool lightBody; };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        DayNightThemeManager::sharedData().changeTheme(c.day);
        // grab() paints the pop-up alone, so its children's geometry can be used as pixel
        // positions, given a device pixel ratio of 1.
        const QImage shot = alert()->grab().toImage();
        const QRect body = alert()->contentView()->geometry();
        // A point of the body below the cards and the tip, left of the claim button.
        const QColor bodyColour = shot.pixelColor(body.left() + 10, body.bottom() - 10);
        // Lightness runs from 0 to 255. Comparing the two truth values checks both ways: above 200
        // by day, not above it at night.
        EXPECT_EQ(bodyColour.lightness() > 200, c.lightBody) << (c.day ? "day " : "night ") << bodyColour.name().toStdString();
        // The cross is drawn in white over the header's red.
        const QRect cross = alert()->closeBtn()->geometry();
        // Each pixel above 230 adds one. A pure red has a lightness of only 127, so the header
        // does not count, and at least five pixels of the cross must.
        int white = 0;
        for (int y = cross.top(); y <= cross.bottom(); ++y)
            for (int x = cross.left(); x <= cross.right(); ++x) white += shot.pixelColor(x, y).lightness() > 230;
        EXPECT_GT(white, 4) << (c.day ? "day" : "night");
    }
    DayNightThemeManager::sharedData().changeTheme(true);
    shoot(QStringLiteral("rewards_welfare_popup_themes"));
}

TEST_F(WelfareCentre, AllAtOnceCentresOneGiftAndAClaimSendsAnEmptyIdOnce)
{
    peer.rewards().dayGifts = 1;
    peer.rewards().dayGiftSelectAll = true;
    TrackManager::clearTrackedEvents();
    make();
    ASSERT_TRUE(shown());
    // isAll is part of the wait because the layout is chosen from the broker's answer.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return alertShown() && alert()->isAll; }, 15000));
    DayWelfareView* a = alert();
    const auto cards = a->giftView()->findChildren<DayWelfareCouponView*>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_DOUBLE_EQ(lt_x(cards[0]), 60);
    EXPECT_TRUE(cards[0]->isRecharge());
    EXPECT_EQ(cards[0]->topLab()->title(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_44")) + QStringLiteral(" $100"));
    // In this layout the one button for everything replaces the buttons per gift.
    EXPECT_TRUE(giftButtons().isEmpty());
    EXPECT_FALSE(a->receiveAllBtn()->isHidden());
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("24_6_12")));
    shoot(QStringLiteral("rewards_welfare_all_at_once"));

    // With the reply held back the claim is still running at the second click, which is the case
    // under test.
    peer.api().holdPath(kWelfareCentreClaim, true);
    a->receiveAllBtn()->click();
    a->receiveAllBtn()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    // Gives a wrongly sent second claim time to reach the broker before the count is checked.
    TestSupport::spin(200);
    EXPECT_EQ(claims(), 1) << "a second press while the claim runs sends nothing";
    EXPECT_EQ(lastParams(peer, kWelfareCentreClaim).value(QStringLiteral("id")).toString(), QString());
    // The key is made per user, here day-u-welfare-1.
    EXPECT_EQ(lastParams(peer, kWelfareCentreClaim).value(QStringLiteral("welfareKey")).toString(), QStringLiteral("day-") + kWelfareCentreUser);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("24_6_14")));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // The pop-up is hidden after a claim, not destroyed, so the pointer taken earlier can still be
    // read.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !a->claiming(); }, 15000));
    EXPECT_FALSE(alertShown());
    EXPECT_TRUE(page->rewardList().isEmpty());
}

TEST_F(WelfareCentre, AnUnreadableClaimAnswerAsksForTheOfferAgainAndKeepsThePopUp)
{
    peer.rewards().dayClaim = PeerRewards::DayClaim::Unreadable;
    make();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return alertShown(); }, 15000));
    // Forgets windows opened earlier, so an ErrorReqWindow found below comes from this claim.
    WindowCenter::clearOpened();
    const int before = gifts();
    giftButtons().at(1)->click();
    // Both parts are needed: the count shows that the claim reached the broker, and claiming()
    // turns false only once its answer has been dealt with.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return claims() == 1 && !alert()->claiming(); }, 15000));
    EXPECT_EQ(lastParams(peer, kWelfareCentreClaim).value(QStringLiteral("id")).toString(), QStringLiteral("61"));
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("ErrorReqWindow")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return gifts() > before; }, 15000)) << "the offer is asked for again";
    // The wait above ends when the new request arrives at the broker, so its answer still needs a
    // moment to reach the page.
    TestSupport::spin(300);
    EXPECT_EQ(page->rewardList().size(), 3) << "nothing is taken as received";
    EXPECT_TRUE(alertShown());

    // The server has granted nothing; once it says so the offer is gone and so is the pop-up.
    peer.rewards().dayGiftTaken = true;
    page->reqDayWelfareInfo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->rewardList().isEmpty(); }, 15000));
    EXPECT_FALSE(alertShown());
}

TEST_F(WelfareCentre, ARefusedClaimLeavesThePopUpClaimable)
{
    peer.rewards().dayClaim = PeerRewards::DayClaim::Refuse;
    make();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return alertShown(); }, 15000));
    WindowCenter::clearOpened();
    // Unlike an unreadable answer, a refusal is definite: the offers still stand, and this count
    // must not change.
    const int before = gifts();
    giftButtons().at(0)->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return claims() == 1 && !alert()->claiming(); }, 15000));
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("ErrorReqWindow")));
    TestSupport::spin(300);
    EXPECT_EQ(gifts(), before);
    EXPECT_TRUE(alertShown());
}

TEST_F(WelfareCentre, AGiftReportedByAPageHidesThePopUp)
{
    make();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return alertShown(); }, 15000));
    // Observers run inside post(), so the pop-up and the list can be checked straight away.
    NotificationCenter::defaultCenter().post(NFCK_WelfareDayReviced);
    EXPECT_FALSE(alertShown());
    EXPECT_TRUE(page->rewardList().isEmpty());
}

TEST_F(WelfareCentre, OffersSupersededOrAskedBeforeALogoutAreDropped)
{
    make();
    // The page is never shown here, so the single request is the one from its creation.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return gifts() == 1 && !page->rewardList().isEmpty(); }, 15000));
    // Empties the list, so that anything found in it later must come from the reply released
    // below.
    NotificationCenter::defaultCenter().post(NFCK_WelfareDayReviced);
    ASSERT_TRUE(page->rewardList().isEmpty());

    peer.api().holdPath(kGift, true);
    page->reqDayWelfareInfo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(400);
    EXPECT_TRUE(page->rewardList().isEmpty()) << "an offer asked for before a logout is dropped";

    page->reqDayWelfareInfo();
    // The third request is the one held now. heldCount() leaves out the reply already released.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1 && gifts() == 3; }, 15000));
    // Only later requests pass freely from here; the one already held stays held until it is
    // released.
    peer.api().holdPath(kGift, false);
    // The held answer carries three gifts and the next one carries one, so the size of the list
    // tells which answer the page kept.
    peer.rewards().dayGifts = 1;
    page->reqDayWelfareInfo();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return page->rewardList().size() == 1; }, 15000));
    // The index counts replies in the order they were held and does not shift after a release, so
    // the second one is 1 although it is the only one left.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    TestSupport::spin(400);
    EXPECT_EQ(page->rewardList().size(), 1) << "the older offer of three gifts came last and was dropped";
}

TEST(WelfareCoupon, ADepositBonusWithoutAnAmountPutsAnEmptyValueIn)
{
    // The expected text is looked up in the current language, which an earlier test may have
    // changed.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    DayWelfareCouponView card(QRectF(0, 0, 210, 84));
    auto mo = std::make_shared<WelfareDayMo>();
    // Type 0 is the deposit bonus. Its giveAmount is left unset, and the text must then have an
    // empty value in that place.
    mo->type = 0;
    mo->currency = QStringLiteral("$");
    mo->rechargeAmount = QStringLiteral("50");
    card.setMo(mo);
    ASSERT_TRUE(card.bottomLab()->attributedStringValue().has_value());
    EXPECT_EQ(card.bottomLab()->attributedStringValue()->string(), WQLanguage::localizedStr(QStringLiteral("LSK_14_15"), {QString()}));
    EXPECT_EQ(card.titleCor(), QColor(0xEA, 0x59, 0x92));
    // The same object is changed and set again, so setMo() has to read it afresh. As a voucher the
    // card shows currency and giveAmount, $8, ignores the 50 still in rechargeAmount, and takes
    // the other title colour.
    mo->type = 1;
    mo->giveAmount = QStringLiteral("8");
    card.setMo(mo);
    EXPECT_EQ(card.topLab()->title(), QStringLiteral("$8"));
    EXPECT_EQ(card.titleCor(), QColor(0xF1, 0x81, 0x00));
}

} // namespace
