// The web panels of the main window against the simulated broker: a shown panel's page follows each
// theme change, also where only the part of its address after the "#" changes.
#include "MainWindowFixture.h"

#include "NssTrust.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "shell/MainLeftBar.h"
#include "support/TestSupport.h"
#include "web/BaseWebView.h"

#include <QImage>

namespace {

class WebPanelsFollowTheme : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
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
    int leftTab;
};
const Panel kPanels[] = {{"deposit", 6}};

TEST_F(WebPanelsFollowTheme, AShownPanelsPageTakesEachNewTheme)
{
    for (const Panel& p : kPanels) {
        SCOPED_TRACE(p.name);
        vc->leftBar->tapIdxBtnWithIdx(p.leftTab);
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

} // namespace
