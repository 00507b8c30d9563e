// The web panels of the main window against the simulated broker (the deposit page, an activity
// page, the rewards page): a shown panel's page follows each
// theme change, also where only the part of its address after the "#" changes, and a panel hidden
// while the theme changes shows no picture of the old theme when it comes back.
#include "MainWindowFixture.h"
#include "support/Pictures.h"

#include "NssTrust.h"
#include "PeerRewards.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "rewards/WelfareMainView.h"
#include "shell/MainLeftBar.h"
#include "support/TestSupport.h"
#include "web/BaseWebView.h"
#include "web/WebTabsView.h"

#include <QImage>
#include <QJsonObject>

namespace {

class WebPanelsFollowTheme : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.rewards().welfareTitles = {QJsonObject{{QStringLiteral("title"), QStringLiteral("Daily rewards")},
                                                    {QStringLiteral("canClose"), false},
                                                    {QStringLiteral("jumpLink"), peer.staticSiteUrl() + QStringLiteral("activity/welfare/daily.html")}}};
        openAtNightWithBrokerPages();
    }
    void TearDown() override
    {
        DayNightThemeManager::sharedData().changeTheme(true);
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    // The page shown in the main window, as drawn: the lightness of its lower right corner, -1
    // while no page shows.
    int pageLightness() const
    {
        for (BaseWebView* web : vc->findChildren<BaseWebView*>()) {
            if (!web->isVisible() || web->width() < 200) continue;
            const QImage shot = web->grab().toImage();
            if (!shot.isNull()) return shot.pixelColor(shot.width() - 24, shot.height() - 8).lightness();
        }
        return -1;
    }
    static bool themed(int lightness, bool day) { return day ? lightness > 200 : lightness >= 0 && lightness < 80; }

    // Waits until the shown page is drawn in the theme; true when it is.
    bool waitForTheme(bool day, int* seen)
    {
        return TestSupport::waitUntil([&] { return themed(*seen = pageLightness(), day); }, 20000);
    }
};

struct Panel {
    const char* name;
    int leftTab;   // the left bar's tab, or -1 for the first activity tab (the broker's contest page)
};
const Panel kPanels[] = {{"deposit", 6}, {"contest", -1}};

TEST_F(WebPanelsFollowTheme, AShownPanelsPageTakesEachNewTheme)
{
    for (const Panel& p : kPanels) {
        SCOPED_TRACE(p.name);
        if (p.leftTab >= 0) {
            vc->leftBar->tapIdxBtnWithIdx(p.leftTab);
        } else {
            vc->leftBar->tapIdxBtnWithIdx(0);
            settle();
            ASSERT_NE(vc->leftBar->activityItem(0), nullptr) << "the broker offers no activity tab";
            vc->leftBar->tapActivityAction(MainLeftBar::kActivityTagBase);
        }
        settle();
        int seen = -1;
        EXPECT_TRUE(waitForTheme(false, &seen)) << "night: " << seen;
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().changeTheme(day);
            settle();
            const bool follows = waitForTheme(day, &seen);
            TestSupport::saveScreenshot(vc.get(), QStringLiteral("web-panel-%1-%2").arg(QLatin1String(p.name), day ? QStringLiteral("day") : QStringLiteral("night")));
            EXPECT_TRUE(follows) << (day ? "day: " : "night: ") << seen;
        }
    }
}

// The broker's pages' background in a theme, as drawn at points across a page.
bool showsBackground(const QImage& shot, bool day)
{
    if (shot.isNull()) return false;
    const QColor background = day ? QColor(Qt::white) : QColor(0x1E, 0x1F, 0x23);
    for (const QPoint p : {QPoint(shot.width() - 24, shot.height() - 8), QPoint(shot.width() / 2, shot.height() - 40), QPoint(8, shot.height() / 2)})
        if (QColor(shot.pixel(p)) == background) return true;
    return false;
}

// The page itself is drawn in the theme: its background and, on it, the panel of its figures.
bool drawnIn(const QImage& shot, bool day)
{
    if (!showsBackground(shot, day)) return false;
    const QRgb panel = day ? qRgb(0xF3, 0xF4, 0xF9) : qRgb(0x23, 0x26, 0x2C);
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            if ((shot.pixel(x, y) & 0xFFFFFF) == (panel & 0xFFFFFF)) return true;
    return false;
}

TEST_F(WebPanelsFollowTheme, APanelHiddenWhileTheThemeChangesComesBackInTheNewTheme)
{
    struct Case {
        const char* name;
        int awayTab;  // the left-bar tab shown while the theme changes
        bool day;     // the theme it changes to
    };
    const Case cases[] = {{"products-day", 0, true}, {"deposit-day", 6, true}, {"products-night", 0, false}, {"deposit-night", 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayNightThemeManager::sharedData().changeTheme(!c.day);
        settle();
        vc->leftBar->tapIdxBtnWithIdx(3);
        settle();
        WebTabsView* tabs = vc->welfareView()->webTabsView();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return tabs->pageOfTag(0) != nullptr; }));
        BaseWebView* rewards = tabs->pageOfTag(0);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return drawnIn(rewards->grab().toImage(), !c.day); }, 20000))
            << TestSupport::saveScreenshot(vc.get(), QStringLiteral("web-hidden-theme-before-%1").arg(QLatin1String(c.name))).toStdString();

        vc->leftBar->tapIdxBtnWithIdx(c.awayTab);
        settle();
        ASSERT_FALSE(rewards->isVisible());
        DayNightThemeManager::sharedData().changeTheme(c.day);
        settle();
        rewards = tabs->pageOfTag(0);
        ASSERT_NE(rewards, nullptr);
        // The page of the new theme has come while the panel is away.
        const QString theme = c.day ? QStringLiteral("theme=0") : QStringLiteral("theme=1");
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !rewards->page()->isLoading() && rewards->page()->url().toString().contains(theme); }, 20000));
        TestSupport::spin(300);

        vc->leftBar->tapIdxBtnWithIdx(3);
        ASSERT_TRUE(rewards->isVisible());
        // From the first picture after the page shows until it is drawn in the new theme.
        int pictures = 0;
        bool old = false;
        const bool drawnInNewTheme = TestSupport::waitUntil([&] {
            const QImage shot = rewards->grab().toImage();
            ++pictures;
            if (showsBackground(shot, !c.day)) {
                if (!old) TestSupport::savePicture(shot, QStringLiteral("web-hidden-theme-stale-%1").arg(QLatin1String(c.name)));
                old = true;
            }
            return drawnIn(shot, c.day);
        }, 20000);
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("web-hidden-theme-after-%1").arg(QLatin1String(c.name)));
        EXPECT_TRUE(drawnInNewTheme);
        EXPECT_FALSE(old) << "a picture of the page in the old theme showed among " << pictures;
    }
}

} // namespace
