// Reward credits, welfare tabs, the questionnaire reminder and the prize-draw prompts.
#include "support/CaseNames.h"
#include "support/HubFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/CheckInListMO.h"
#include "model/DreamPlanMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/PlanPrizeMO.h"
#include "model/WebTabsMo.h"
#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"

#include "PeerRewards.h"
#include "support/TestSupport.h"

namespace {

class HubRewards : public HubTest {
protected:
    void TearDown() override
    {
        // Calls the hub still has scheduled, such as the next questionnaire request, are cancelled
        // before the base fixture takes its parts down, so that none of them fires there or in a
        // later test.
        Scheduler::shared().cancelAll(&hub());
        HubTest::TearDown();
    }
};

TEST_F(HubRewards, CreditsSetTheRedPointsAndPostInOrder)
{
    peer.rewards().signRewradType = 2;  // a reward that is not money
    logInDemo();
    hub().reqTaskUnReceiveCredit();
    // The card notification is the last of the three, so once it is in, the red points are set and
    // the other two are recorded. Waiting for an earlier one could read the flags too soon.
    ASSERT_TRUE(TestSupport::waitUntil([] { return HubTest::posted({NFCK_CollectCard_Update}).size() == 1; }));
    EXPECT_TRUE(hub().showRedPoint_Sign);
    // The amounts come as text, so the flag has to follow the number: "0" is not an empty text and
    // still gives no red point, while "2.5" gives one.
    EXPECT_FALSE(hub().showRedPoint_Task) << "task amount \"0\"";
    EXPECT_TRUE(hub().showRedPoint_collectCard) << "card amount \"2.5\"";
    EXPECT_EQ(hub().signRewradType, 2);
    EXPECT_EQ(posted({NFCK_Sign_Update, NFCK_Task_Update, NFCK_CollectCard_Update}),
              (QStringList{NFCK_Sign_Update, NFCK_Task_Update, NFCK_CollectCard_Update}));

    // The same amounts handed in directly, now with todaySign 1, which turns the sign-in red point
    // off again.
    hub().configUnReceiveCredit({{"todaySign", 1}, {"taskAmount", "0"}, {"collectCardAmount", "2.5"}});
    EXPECT_FALSE(hub().showRedPoint_Sign);

    completion([this](LTResponseBlock d) { hub().reqSignSelect(d); });
    ASSERT_TRUE(hub().checkInListMO);
    EXPECT_EQ(hub().checkInListMO->signStatus, 2) << "the broker's calendar is open for sign-in";
}

TEST_F(HubRewards, WelfareTabsAreReplacedByLinkAndNeverAdded)
{
    auto tab = [](const char* link, const char* title) {
        auto t = std::make_shared<WebTabsMo>();
        t->jumpLink = QLatin1String(link);
        t->title = QLatin1String(title);
        return t;
    };
    // The first list fills the tabs. In the second, link "b" is known and its tab is replaced
    // where it stands, while "c" is unknown and dropped. Appending would give three tabs, and
    // taking over the new list would put "C" at index 1.
    hub().updateWelfareTitleList({tab("a", "A"), tab("b", "B")});
    hub().updateWelfareTitleList({tab("b", "B2"), tab("c", "C")});
    ASSERT_EQ(hub().welfareTitleList.size(), 2);
    EXPECT_EQ(hub().welfareTitleList.at(1)->title, QStringLiteral("B2"));
}

TEST_F(HubRewards, NoWelfareFlagIsKeptPerUser)
{
    // The id is fixed because it ends the defaults key compared below.
    NetTest::logIn(QStringLiteral("42"));
    hub().saveIsNoWelfareFlag(QStringLiteral("1"));
    EXPECT_TRUE(hub().isNoWelfare);
    hub().saveIsNoWelfareFlag(QString());
    EXPECT_TRUE(hub().isNoWelfare) << "an empty flag keeps the stored one";
    // Both calls post the refresh, including the one whose empty flag changes nothing.
    EXPECT_EQ(posted({NFCK_NoWelfareRefresh}).size(), 2);
    EXPECT_EQ(LTPublicData::locIsNoWelfareKey(), QStringLiteral("locIsNoWelfareKey_42"));
}

TEST_F(HubRewards, QuestionnaireReminderAsksAgainAtTheServersPaceAndShowsOneNotice)
{
    Clock::useManualClock(1900000000000);
    logInDemo();
    hub().startAYUpdate();
    ASSERT_TRUE(waitForPath(QStringLiteral("api/user/get/update/info"), 1));
    // The reply must be handled before the clock moves, since the next request is scheduled from
    // it. Real time is spent here, as the manual clock stands still meanwhile.
    TestSupport::spin(50);
    Clock::advance(600000);
    TestSupport::spin(50);
    EXPECT_EQ(requestsTo(QStringLiteral("api/user/get/update/info")), 1) << "delaySec 600: the next request comes at 601 s";
    // The route is changed before the second request goes out, so the second reply is the one that
    // asks for the notice and sets the delay to 60 s.
    peer.api().route(QStringLiteral("api/user/get/update/info"), [](const ApiCall&) {
        return ApiReply::ok(QJsonObject{{"ifShowAyUpdate", true}, {"delaySec", 60}, {"url", "https://example.invalid/ay"}});
    });
    // 600000 + 1000 ms make up the 601 s at which the second request is due.
    Clock::advance(1000);
    ASSERT_TRUE(waitForPath(QStringLiteral("api/user/get/update/info"), 2));
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("AppDelegate.localPushNotice")); }));
    const QVariantMap notice = WindowCenter::opened().last().args;
    EXPECT_EQ(notice.value("accessUrl").toString(), QStringLiteral("https://example.invalid/ay"));
    EXPECT_EQ(notice.value("body").toString(), notice.value("data").toMap().value("title").toString()) << "swapped texts";
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("10_8_1")));
    EXPECT_FALSE(hub().canShowAYUpdate()) << "suppressed for the delay";
    // 61000 ms is one second more than the delaySec of 60, so the suppression has run out.
    Clock::advance(61000);
    EXPECT_TRUE(hub().canShowAYUpdate());
    Clock::useSystemClock();
}

// One prize plan and what it should bring up: the window by name, its tag, which is empty for an
// open plan, and the events tracked by the time the window is up, before a button is pressed.
struct PrizeCase {
    const char* name;
    bool limitCountry;
    int sendStatus;
    const char* ayAmount;
    const char* window;
    const char* tag;
    QStringList eventsAtOnce;
};

class PrizeDraw : public HubTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeDraw, ShowsThePromptOfTheCase)
{
    const PrizeCase& c = GetParam();
    // The events are compared as a whole list below, so those tracked before have to go first.
    TrackManager::clearTrackedEvents();
    NetTest::logIn(QStringLiteral("42"));
    hub().configDreamNumPop({{"planPrizeModel", QVariantMap{{"limitCountry", c.limitCountry ? 1 : 0}, {"sendStatus", c.sendStatus},
                                                            {"ayAmount", QLatin1String(c.ayAmount)}}}});
    ASSERT_EQ(WindowCenter::openedNames(), QStringList{QLatin1String(c.window)}) << c.name;
    EXPECT_EQ(WindowCenter::opened().first().args.value("stringTag").toString(), QLatin1String(c.tag));
    // An open plan has no tag, so the hub's own copy is compared only for the limited ones.
    if (*c.tag) {
        EXPECT_EQ(hub().AYPreWin_StringTag, QLatin1String(c.tag));
    }
    EXPECT_EQ(TrackManager::trackedEvents(), c.eventsAtOnce) << c.name;
    // The mark that the prompt was shown is kept under the user's id, which is why the case logs
    // in with a fixed one.
    EXPECT_TRUE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_ReceiveDreamNumShowed_42")).toBool());
    EXPECT_TRUE(hub().planPrizeMO);
    // The tag is emptied by hand so that the next case does not start with the one of this case.
    hub().AYPreWin_StringTag.clear();
}

// Two flags give four cases: limitCountry decides whether the window carries a tag, and only the
// open plan already sent gets ReceiveDreamNumAlert instead of DPNAlertView.
INSTANTIATE_TEST_SUITE_P(
    Plans, PrizeDraw,
    ::testing::Values(PrizeCase{"limited, sent", true, 1, "$5", "DPNAlertView", "tag_limit_country_ay", {}},
                      PrizeCase{"limited, over a day", true, 0, "", "DPNAlertView", "tag_limit_country_24h_ay", {"9_9_9"}},
                      PrizeCase{"open, over a day", false, 0, "$5", "DPNAlertView", "", {"9_9_4", "9_9_6"}},
                      PrizeCase{"open, sent", false, 1, "$5", "ReceiveDreamNumAlert", "", {"9_9_1"}}), TestSupport::CaseByName());

TEST_F(HubRewards, LimitedPlanButtonsLeadToTheQuestionnaireOrTheRetentionPrompt)
{
    hub().configDreamNumPop({{"planPrizeModel", QVariantMap{{"limitCountry", 1}, {"sendStatus", 1}, {"ayAmount", ""}}}});
    ASSERT_TRUE(WindowCenter::runShutAction(QStringLiteral("DPNAlertView")));
    // The prompt follows once the notice has gone, as its close button hides it after the action.
    BaseWindow* notice = hub().windowWithStringTag(QStringLiteral("tag_limit_country_ay"));
    ASSERT_TRUE(notice);
    notice->hideAction();
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().last() == QStringLiteral("OverImgAlert"); }));
    EXPECT_TRUE(WindowCenter::opened().last().args.value("title").toString().contains(QStringLiteral("$2")))
        << "an empty reward amount reads $2";
    // The button of the retention prompt leads to a further notice with a source of its own, and
    // the button of that notice opens the questionnaire page.
    ASSERT_TRUE(WindowCenter::runButtonAction(QStringLiteral("OverImgAlert")));
    EXPECT_EQ(WindowCenter::opened().last().args.value("source").toString(), QStringLiteral("limit_country_retain_ay"));
    ASSERT_TRUE(WindowCenter::runButtonAction(QStringLiteral("DPNAlertView")));
    EXPECT_EQ(WindowCenter::opened().last().name, QStringLiteral("CompleteWeb"));
    EXPECT_EQ(WindowCenter::opened().last().args.value("dialogType").toLongLong(), 4);
    EXPECT_EQ(posted({NFCK_ShowDreamPlanMask}).size(), 2);

    // No new prize data is handed in here: the notification alone brings the limited-country
    // notice up again.
    NotificationCenter::defaultCenter().post(NFCK_ShutAY_PreWin);
    EXPECT_EQ(WindowCenter::opened().last().args.value("stringTag").toString(), QStringLiteral("tag_limit_country_ay"));
}

TEST_F(HubRewards, APlanlessReplyShowsNothing)
{
    NetTest::logIn(QStringLiteral("42"));
    hub().configDreamNumPop({{"other", 1}});
    EXPECT_TRUE(WindowCenter::openedNames().isEmpty());
    // The mark stays unset as well, so a reply without planPrizeModel does not count as a prompt
    // the user has seen.
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_ReceiveDreamNumShowed_42")).isValid());
}

TEST_F(HubRewards, LoginPopUpOfTheBrokerIsShown)
{
    logInDemo();
    // The login opens windows of its own, such as the notice pop-up, so the list is emptied to
    // leave only what reqLoginAfterPop brings.
    WindowCenter::clearOpened();
    hub().reqLoginAfterPop();
    EXPECT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("ReceiveDreamNumAlert")); }));
}

TEST_F(HubRewards, TheLoginPrizesPlanReachesTheAlert)
{
    // The broker must hold the plan before the hub asks for it, so it is set ahead of the login.
    peer.rewards().loginDreamPlan = {{"tickerNo", "2026121805"}, {"periodId", "P-7"}, {"prizeName", "Gold"}};
    logInDemo();
    WindowCenter::clearOpened();
    hub().reqLoginAfterPop();
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("ReceiveDreamNumAlert")); }));
    ASSERT_TRUE(hub().planPrizeMO && hub().planPrizeMO->dreamPlanMO);
    // The ten digits are grouped by four, four and two for display.
    EXPECT_EQ(hub().planPrizeMO->dreamPlanMO->tickerNo_fmt(), QStringLiteral("2026 1218 05"));
    // The periodId of the reply comes out as the pid of the cell record.
    EXPECT_EQ(hub().planPrizeMO->dreamPlanMO->toRDNCellMO()->pid, QStringLiteral("P-7"));
}

} // namespace
