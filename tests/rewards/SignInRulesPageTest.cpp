// The info button of both sign-in panels against the broker: it opens the rules page (the client's
// own unless the calendar names one) in one window, and a language change while that page shows
// loads it again in the new language.
#include "rewards/SignInPanelHost.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "foundation/WQLanguage.h"
#include "model/CheckInListMO.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/CheckInListNewMO.h"
#include "rewards/CheckInNewView.h"
#include "rewards/CheckInView.h"
#include "ui/BaseWindow.h"
#include "ui/LTPushButton.h"
#include "web/WebWindow.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace {

// Runs one scenario over three panel cases. The fixture sets what the broker will answer and
// builds a single panel over the host's content view; the test shows it, waits for its calendar,
// presses the info button and looks the resulting window up by tag in the shared public data. The
// calendar has to arrive before the press, since it may carry the rules address. Language is
// static state that outlives a test, so it is set at the start and put back at the end.
const QString kSignInRulesPageUser = QStringLiteral("u-rules-1");
const QString kSignInRulesPageToken = QStringLiteral("tok-rules-1");
const QString kRulesTag = QStringLiteral("vantropcstatic/pc_rule/Check_rules");
const QString kOwnRules = QStringLiteral("https://example.test/rules/sign-in.html");

struct RulesCase {
    const char* name;
    bool older;    // the older seven-day panel; otherwise the daily one
    bool ownPage;  // the calendar names its own rules page
};

class SignInRules : public SignInTests::PanelHost, public ::testing::WithParamInterface<RulesCase> {
protected:
    // The broker's answers are set before the panel exists, so its first request already meets
    // them, and the content view must stand before either createView call takes it.
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        // Signed in today, so a showing signs nobody in.
        peer.rewards().olderStatus = 1;
        peer.rewards().signStatus = 3;
        if (GetParam().ownPage) peer.rewards().signRuleProtocol = kOwnRules;
        hostPanelFor(kSignInRulesPageUser, kSignInRulesPageToken);
        if (GetParam().older) older = CheckInView::createView(content.get());
        else daily = CheckInNewView::createView(content.get());
    }
    void TearDown() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        PanelHost::TearDown();
    }
    // A case fills just one of the two pointers, so the null one decides the choice; the cast
    // gives both branches one type.
    CheckInBaseView* panel() const { return older ? static_cast<CheckInBaseView*>(older.data()) : daily.data(); }
    bool loaded() const { return older ? older->listMO != nullptr : daily && daily->listMO != nullptr; }
    static WebWindow* rulesWindow() { return qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(kRulesTag)); }
    // The page the window should show in a language.
    bool showsRulesIn(const WebWindow* web, const QString& language) const
    {
        // The calendar's own address has no language in it, so the same page is expected before
        // and after the change.
        if (GetParam().ownPage) return web->pageUrl() == kOwnRules;
        const QString page = web->pageUrl();
        // The suffix includes language=, so the whole code has to match: an address ending in
        // language=de passes for de, one ending in language=de-DE does not.
        return (page.startsWith(peer.staticHostUrl()) || page.startsWith(peer.staticSiteUrl()))
               && page.endsWith(QStringLiteral("vantropcstatic/pc_rule/Check_rules.html?language=") + language);
    }

    QPointer<CheckInView> older;
    QPointer<CheckInNewView> daily;
};

TEST_P(SignInRules, TheInfoButtonOpensOneRulesWindowThatFollowsTheLanguage)
{
    panel()->show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded(); }, 15000));
    // Events from the loading are dropped, so the count below covers the first press alone.
    TrackManager::clearTrackedEvents();
    panel()->iBtn()->click();
    QPointer<WebWindow> web = rulesWindow();
    ASSERT_TRUE(web);
    EXPECT_TRUE(web->showing);
    EXPECT_TRUE(showsRulesIn(web, QStringLiteral("en-US"))) << web->pageUrl().toStdString();
    EXPECT_EQ(web->centerTitle, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_10")));
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("17_1_1")), 1);
    panel()->iBtn()->click();
    EXPECT_EQ(rulesWindow(), web.data()) << "a second press shows the same window";

    WQLanguage::setLanguage(QStringLiteral("de"));
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    // The address is read straight after the post, without a wait, and through the same guarded
    // pointer, so the open window has to be reloaded and not replaced.
    ASSERT_TRUE(web);
    EXPECT_TRUE(showsRulesIn(web, QStringLiteral("de"))) << web->pageUrl().toStdString();
    EXPECT_EQ(web->centerTitle, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_10")));
}

INSTANTIATE_TEST_SUITE_P(Panels, SignInRules,
                         ::testing::Values(RulesCase{"older", true, false}, RulesCase{"daily", false, false},
                                           RulesCase{"dailyOwnPage", false, true}),
                         [](const ::testing::TestParamInfo<RulesCase>& i) { return std::string(i.param.name); });

} // namespace
