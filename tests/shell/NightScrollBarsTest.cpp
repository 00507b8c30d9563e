// At night no scroll bar of the client draws Qt's light default bar: every tab of the main window
// and every secondary window with a scrolling view, opened from the composed main window against
// the broker, walked bar by bar on screen; and no bar anywhere that would draw as Qt's own.
#include "MainWindowFixture.h"

#include "support/ScrollBars.h"

#include "PeerTrading.h"
#include "PeerWallet.h"

#include "model/QuotationMO.h"
#include "net/LTHttpSession.h"
#include "shell/MainLeftBar.h"
#include "strategy/TacticsView.h"
#include "wallet/PaywayWindow.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>

namespace {

// Puts the client in its night theme, opens its tabs and secondary windows one after another, and
// checks the scroll bars of whatever is on screen. Both tests run the same cycle: open a view,
// wait for the broker's replies, walk the bars of the shown windows, save screenshots, close the
// windows again. The walks add up how many bars had something to scroll, so a run in which nothing
// scrolled fails instead of passing empty. A last search for plain bars needs no scrolling
// content. Theme, trade token and window list are shared by the whole process, so each test must
// put them back.
class NightScrollBars : public MainWindowPeerFixture {
protected:
    // The theme changes before make(), so the window is composed at night rather than switched to
    // it afterwards.
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
        DayNightThemeManager::sharedData().changeTheme(false);
        make(QSize(1600, 1000));
    }
    void TearDown() override
    {
        // The shared theme and token outlive the fixture; left as they are, the next test in this
        // process would start at night with this user's token.
        DayNightThemeManager::sharedData().changeTheme(true);
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    static QList<QWidget*> shownWindows()
    {
        QList<QWidget*> shown;
        // QTipLabel is a private class of Qt, so it is matched by name; a tooltip that happens to
        // be up must not count as a window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->inherits("QTipLabel")) shown << w;
        return shown;
    }
    // Walks the bars of every shown window; returns how many had something to scroll.
    static int walkShown(const char* where)
    {
        // A light bar is an EXPECT failure, so the remaining windows are still walked. Zero is a
        // valid result for one view; the callers judge the sum.
        int checked = 0;
        for (QWidget* w : shownWindows()) {
            const auto walk = TestSupport::walkScrollBars(w);
            checked += walk.checked;
            EXPECT_TRUE(walk.light.isEmpty()) << where << ", " << w->metaObject()->className() << ": "
                                              << walk.light.join(u'\n').toStdString();
        }
        return checked;
    }
    static QStringList plainBarsEverywhere()
    {
        QStringList plain;
        // Hidden windows are searched too, unlike in walkShown().
        for (QWidget* w : QApplication::topLevelWidgets()) plain << TestSupport::plainScrollBars(w);
        return plain;
    }
    static void closeWindows()
    {
        // Iterates over a copy, since hiding a window may change the shared list; the QPointer
        // check skips a window destroyed meanwhile.
        const QList<QPointer<BaseWindow>> windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        QCoreApplication::processEvents();
    }
};

TEST_F(NightScrollBars, EveryMainWindowTabDrawsTheThemesBars)
{
    struct Tab { const char* name; int leftIndex; int strategyTab; };
    // A strategyTab of -1 leaves the strategy view alone; "strategy: copy" taps left button 2,
    // then selects inner tab 1.
    const Tab tabs[] = {{"trading", 0, -1},    {"quick trading", 1, -1}, {"strategy: recommend", 2, 0},
                        {"strategy: copy", 2, 1}, {"strategy: analysis", 2, 2}, {"welfare", 3, -1},
                        {"pending cash", 4, -1}, {"deposit", 6, -1}};
    int checked = 0;
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.name);
        vc->leftBar->tapIdxBtnWithIdx(t.leftIndex);
        if (t.strategyTab >= 0) vc->tacticsView->setSelIdx(t.strategyTab);
        EXPECT_TRUE(TestSupport::waitUntil(repliesIn, 10000)) << unfinishedReplies();
        checked += walkShown(t.name);
        // Colons and spaces become underscores for the file name: "strategy: copy" gives
        // night_bars_tab_strategy__copy.
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("night_bars_tab_%1").arg(QString::fromLatin1(t.name).replace(u':', u'_').replace(u' ', u'_')));
        closeWindows();
    }
    EXPECT_GT(checked, 0) << "some list of the main window scrolls";
    EXPECT_TRUE(TestSupport::plainScrollBars(vc.get()).isEmpty()) << TestSupport::plainScrollBars(vc.get()).join(u'\n').toStdString();
}

TEST_F(NightScrollBars, EverySecondaryWindowWithAScrollingViewDrawsTheThemesBars)
{
    // Looked up afresh at each call, so no pointer is held while quotes are still arriving.
    auto product = [] { return LTPublicData::sharedData().productFromCode(QStringLiteral("EURUSD")); };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return product() != nullptr; }));
    // Enough payment methods that their list scrolls.
    peer.wallet().user(QStringLiteral("10086")).methods = 12;
    // 40 characters repeated 60 times make 2400, long enough to overflow the notes' view.
    const QString notes = QStringLiteral("What is new in this version, at length. ").repeated(60);
    // Shows every payment method, so that their list scrolls.
    auto allMethods = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* payway = qobject_cast<PaywayWindow*>(w); payway && payway->isVisible()) payway->moreAction();
    };
    // An entry without fill holds an empty function, which tests false in the loop below.
    struct Window { const char* name; std::function<void()> open; std::function<void()> fill = {}; };
    const Window windows[] = {
        {"message centre", [] { WindowCenter::MsgWindow_showWindow(); }},
        {"wallet", [] { WindowCenter::showWalletInfoWindow(); }},
        {"payment methods", [] { WindowCenter::PaywayWindow_showWindow(QStringLiteral("100"), QStringLiteral("test"), QString()); }, allMethods},
        {"order window", [] { WindowCenter::showCreateOrderWindow(QStringLiteral("EURUSD")); }},
        {"price alerts", [] { WindowCenter::showMarketAlertWindow(QStringLiteral("EURUSD")); }},
        {"product details", [&] { WindowCenter::showStockDetailsWindow(product()); }},
        {"compare chart", [&] { WindowCenter::showChartVSWindow(product()); }},
        {"settings", [] { WindowCenter::SettingWindow_showView(); }},
        {"about", [] { WindowCenter::AboutAppWindow_showView(); }},
        {"update offer", [&] { WindowCenter::showUpdateWindow({{"v", "9.9.9"}, {"message", notes}, {"isForcibly", false}, {"url", "https://127.0.0.1/get"}}); }},
        {"new-user gift", [] { WindowCenter::showNewbieGiftWindow(); }},
    };
    int checked = 0;
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        w.open();
        // The main window is itself one of the shown windows, so a second one means the new window
        // is up. This relies on closeWindows() having cleared the previous one.
        EXPECT_TRUE(TestSupport::waitUntil([] { return shownWindows().size() > 1; }, 5000)) << "the window shows";
        EXPECT_TRUE(TestSupport::waitUntil(repliesIn, 10000)) << unfinishedReplies();
        if (w.fill) {
            w.fill();
            // Filling may send requests of its own, so the replies are awaited again before the
            // walk.
            EXPECT_TRUE(TestSupport::waitUntil(repliesIn, 10000)) << unfinishedReplies();
        }
        for (QWidget* tw : shownWindows())
            if (tw != vc.get()) TestSupport::saveScreenshot(tw, QStringLiteral("night_bars_%1").arg(QLatin1String(tw->metaObject()->className())));
        checked += walkShown(w.name);
        closeWindows();
    }
    EXPECT_GT(checked, 0) << "some window's view scrolls";
    const QStringList plain = plainBarsEverywhere();
    EXPECT_TRUE(plain.isEmpty()) << plain.join(u'\n').toStdString();
}

} // namespace
