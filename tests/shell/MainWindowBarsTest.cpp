// The bars of the main window: reconnect banner, status bar, network pop-up, banner bar, top bar,
// theme menu, the left bar's own behaviour and switches, menus and full screen.
#include "MainWindowFixture.h"

#include "ui/NSView_SaveImg_Animation.h"
#include "model/TabsMo.h"
#include "records/RecordMenu.h"
#include "shell/BottomNetSateView.h"
#include "shell/LeftItemView.h"
#include "shell/BottomAdView.h"
#include "shell/MainBottomBar.h"
#include "shell/MainLeftBar.h"
#include "shell/MainTopBar.h"
#include "shell/TopContentBar.h"
#include "ui/LTBaseMenu.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"
#include "products/SearchResultView.h"
#include "rewards/CheckInNewView.h"
#include "rewards/TaskView.h"
#include "shell/TopUserAdminView.h"
#include "account/UserInfoView.h"
#include "model/UserVipExInfoMo.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "foundation/CALayer.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"
#include "ui/LTSubBase.h"
#include "order/panel/ONumMenu.h"
#include "order/panel/OrderPNMenu.h"
#include "shell/RightMainView.h"

#include "net/NetInfoManager.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeZone>

#include <QJsonObject>

namespace {
// The key is looked up at the moment of the call, so an expectation built with this is in the
// language that is set when it is evaluated, not the one that was set when the window was made.
QString text(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }
// The peer tests pass these paths both to route(), which scripts the reply, and to requestsTo() or
// waitForRequestsTo(), which count the asks, so one constant keeps the two on the same request.
const QString kBannerPath = QStringLiteral("api/user/get/profile/banner");
const QString kUnreadPath = QStringLiteral("api/mc/select/unread");
const QString kSwitchPath = QStringLiteral("api/startup/switch");
} // namespace

using MainWindowBars = MainWindowFixture;
using MainWindowBarsPeer = MainWindowPeerFixture;

// The banner is followed through one life: shown at start, asking for a click after a lost feed,
// retrying, connected, hidden two seconds later, and shown again by the next failure. Each stage
// depends on the state the previous one left, so the steps can't be reordered.
TEST_F(MainWindowBars, ReconnectBannerRunsThroughItsStates)
{
    // The manual clock goes in before make(), so the timers that the window starts are stepped by
    // Clock::advanceSeconds() and the second counts below are exact.
    Clock::useManualClock();
    make();
    QLabel* lab = vc->loadLab;
    EXPECT_TRUE(vc->netConnectView->isVisible()) << "shown from start until the feed's first success";
    EXPECT_EQ(lab->text(), text("LSK_5_9"));

    post(NFCK_SocketUpdateQuotationsFailure);
    EXPECT_TRUE(LTPublicData::sharedData().showConnect);
    EXPECT_EQ(vc->pendingReconnects(), 0) << "a lost feed waits for the user's click";

    // What was posted while the window was built is dropped here, so the login counts below start
    // from the first click.
    NotificationCenter::defaultCenter().clearRecorded();
    vc->reconectBtn->click();
    EXPECT_EQ(lab->text(), text("LSK_5_10"));
    EXPECT_EQ(posted(NFCK_Login), 1) << "a logged-in user's views refresh";
    // Timeline from the first click: the second click comes at 10 s. At 25 s a retry left from the
    // first click would have fired (due at 20 s), yet the count is still the two clicks. At 30 s
    // the second click's own retry makes it three.
    Clock::advanceSeconds(10);
    vc->reconectBtn->click();
    EXPECT_EQ(vc->pendingReconnects(), 1);
    Clock::advanceSeconds(15);
    EXPECT_EQ(posted(NFCK_Login), 2) << "the first click's retry was replaced by the second's";
    Clock::advanceSeconds(5);
    EXPECT_EQ(posted(NFCK_Login), 3) << "20 s after the second click";
    // The rotation may begin a little after the click in real time, which the manual clock doesn't
    // move, so it's accepted either at once or within 500 ms.
    EXPECT_TRUE(NSView_SaveImg::isRotating(vc->loadIcon) || TestSupport::waitUntil([&] { return NSView_SaveImg::isRotating(vc->loadIcon); }, 500));

    post(NFCK_SocketConnectSuccess);
    EXPECT_FALSE(LTPublicData::sharedData().showConnect);
    EXPECT_EQ(lab->text(), text("LSK_5_8"));
    EXPECT_TRUE(vc->netConnectView->isVisible());
    EXPECT_TRUE(vc->btmBar->hasNet());
    // The connected text stays readable for two seconds before the banner goes.
    Clock::advanceSeconds(2);
    EXPECT_FALSE(vc->netConnectView->isVisible());
    EXPECT_EQ(vc->pendingReconnects(), 0) << "the retries end with the hide";
    // Thirty seconds is longer than the 20 s retry interval, so a retry that outlived the hide
    // would show up here as a fourth login.
    Clock::advanceSeconds(30);
    EXPECT_EQ(posted(NFCK_Login), 3);

    // The hide after a success isn't final: a later failure brings the banner back with the text
    // it had at the start.
    post(NFCK_SocketUpdateQuotationsFailure);
    EXPECT_TRUE(vc->netConnectView->isVisible());
    EXPECT_EQ(lab->text(), text("LSK_5_9"));
}

// The counterpart of the click above: the same reconnect, called directly with no user logged in,
// must not make the views refresh as if for a login. The record is cleared after logOut(), so what
// the logout itself posts can't disturb the zero.
TEST_F(MainWindowBars, LoggedOutReconnectPostsNoLogin)
{
    Clock::useManualClock();
    make();
    logOut();
    NotificationCenter::defaultCenter().clearRecorded();
    vc->reConnectNet();
    EXPECT_EQ(posted(NFCK_Login), 0);
}

// The offset is in seconds east of UTC, so places to the west are negative.
struct ZoneCase {
    int offset;
    const char* text;
};

// The sign belongs to the whole offset, and hours and minutes are taken from its size. So -34200 s
// is 9 h 30 min behind and reads "UTC-9:30", not -10:30 and with no second sign on the minutes.
// 20700 s is 5 h plus 2700 s, hence "+5:45", while whole hours drop the minutes altogether.
TEST(MainBottomBarZone, ZoneTextIsSignedAndKeepsHalfHours)
{
    const ZoneCase cases[] = {{0, "UTC+0"},          {8 * 3600, "UTC+8"},     {-5 * 3600, "UTC-5"},
                              {19800, "UTC+5:30"},   {-34200, "UTC-9:30"},    {20700, "UTC+5:45"},
                              {-3600 * 12, "UTC-12"}, {14 * 3600, "UTC+14"}};
    for (const auto& c : cases) EXPECT_EQ(MainBottomBar::zoneText(c.offset), QString::fromLatin1(c.text)) << c.offset;
}

// One tick a second drives both halves of the status side: the time text, and the connection text
// with its icon. State written to the shared data is therefore checked after the next tick, not
// straight after the write.
TEST_F(MainWindowBars, StatusBarClockTicksEverySecondAndFollowsTheFeed)
{
    Clock::useManualClock();
    make();
    const QString first = vc->btmBar->timeText();
    EXPECT_TRUE(first.contains(QStringLiteral("  UTC"))) << first.toStdString();
    Clock::advanceSeconds(1);
    EXPECT_NE(vc->btmBar->timeText(), first);
    EXPECT_EQ(vc->btmBar->timeText(), MainBottomBar::clockText(Clock::nowMs()));

    // States 1 and 2 share one look, and state 0 is the connected one. The loop ends on state 1,
    // so the bar shows wifi2 when the network report below takes over.
    struct { uint socket; const char* text; const char* icon; } states[] = {
        {0, "LSK_5_8", "wifi1"}, {2, "LSK_5_10", "wifi2"}, {1, "LSK_5_10", "wifi2"}};
    for (const auto& s : states) {
        LTPublicData::sharedData().socketNetState = s.socket;
        Clock::advanceSeconds(1);
        EXPECT_EQ(vc->btmBar->statusText(), text(s.text)) << s.socket;
        EXPECT_EQ(vc->btmBar->statusIcon(), QLatin1String(s.icon));
    }
    // This manager lives on the test's stack while the shared data holds a bare pointer to it, so
    // the pointer has to be cleared before the test returns.
    NetInfoManager net;
    LTPublicData::sharedData().netInfo = &net;
    int refreshes = 0;
    // The bar's callback is replaced by a counter. It must run once when the reported status
    // changes and not again on the next tick, where the status is the same.
    vc->btmBar->refreshNetBlock = [&refreshes] { ++refreshes; };
    // A reported status of 0 wins over the socket state, which is still 1 from the loop: the icon
    // becomes wifi0 rather than staying wifi2.
    net.reportStatus(0);
    Clock::advanceSeconds(1);
    EXPECT_EQ(vc->btmBar->statusText(), text("LSK_5_9"));
    EXPECT_EQ(vc->btmBar->statusIcon(), QString("wifi0"));
    EXPECT_EQ(refreshes, 1);
    Clock::advanceSeconds(1);
    EXPECT_EQ(refreshes, 1);
    LTPublicData::sharedData().netInfo = nullptr;
}

// The region the status bar paints, collected over paint events.
struct PaintedRegion : QObject {
    // Regions are joined across events and nothing here empties them, so a test resets this to an
    // empty region just before the step it wants to measure.
    QRegion region;
    // A filter sees the events of the object it is installed on, so painting done by the bar's
    // child widgets isn't collected. Returning false lets the bar handle its paint event as usual.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The clock's repaint must stay within the status area, as a wider one would redraw the ticker's
// side once a second. While minimised the tick keeps the time up to date without asking for a
// paint there.
TEST_F(MainWindowBars, StatusBarClockRepaintsOnlyItselfAndNothingWhileMinimised)
{
    Clock::useManualClock();
    make();
    // A window that isn't exposed gets no paint events, and the first check below would then fail
    // for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vc.get()));
    PaintedRegion painted;
    vc->btmBar->installEventFilter(&painted);
    // The paints still due from showing the window are delivered and thrown away, so what follows
    // belongs to the tick alone.
    QCoreApplication::processEvents();
    painted.region = QRegion();
    Clock::advanceSeconds(1);
    QCoreApplication::processEvents();
    // An empty region would pass both checks that follow, so it's ruled out first.
    ASSERT_FALSE(painted.region.isEmpty()) << "the clock moved on";
    EXPECT_TRUE(QRegion(vc->btmBar->statusAreaRect()).contains(painted.region.boundingRect()))
        << "the ticker's side of the bar is not drawn again";
    EXPECT_FALSE(painted.region.intersects(vc->btmBar->noticeView()->geometry()));

    vc->showMinimized();
    QCoreApplication::processEvents();
    // Minimising may itself cause paints, so the region is emptied again after those events are
    // in.
    painted.region = QRegion();
    for (int i = 0; i < 3; ++i) {
        Clock::advanceSeconds(1);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(painted.region.intersects(vc->btmBar->statusAreaRect())) << "no clock frames while minimised";
    EXPECT_EQ(vc->btmBar->timeText(), MainBottomBar::clockText(Clock::nowMs())) << "yet the time is current when shown";
    vc->showNormal();
}

// The pop-up's place is fixed for a 1200 by 800 window: 963 + 225 = 1188 leaves 12 points at the
// right, and 674 + 102 = 776 leaves the 24 below it to the status bar.
TEST_F(MainWindowBars, NetworkPopUpSitsAboveTheStatusBarAndOffersAReconnect)
{
    make(QSize(1200, 800));
    LTPublicData::sharedData().socketNetState = 0;
    // The callback takes the widget that was clicked. Passing the bar itself stands in for a click
    // and places the pop-up without going through the icon.
    vc->btmBar->clickWifiBlock(vc->btmBar);
    BottomNetSateView* pop = vc->netSateView();
    ASSERT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->boxRect(), QRectF(963, 674, 225, 102));
    EXPECT_FALSE(pop->reConnectShown());
    EXPECT_EQ(BottomNetSateView::dotImage(0), QString("BB_CType0"));
    EXPECT_EQ(BottomNetSateView::dotImage(2), QString("BB_CType2"));
    EXPECT_EQ(BottomNetSateView::dotTipKey(2), QString("LSK_5_10"));
    // The pop-up is already open here: whether it offers the reconnect is read from the current
    // state, with no need to open it again.
    LTPublicData::sharedData().socketNetState = 2;
    EXPECT_TRUE(pop->reConnectShown());
    // Asking for a reconnect reports its event and leaves the pop-up open, so the user can watch
    // the state change.
    pop->reConnectAction();
    EXPECT_TRUE(pop->isVisible());
    EXPECT_TRUE(events().contains("5_23_1"));
}

// The connection state is told by the icon's own hover bubble, up and to the left of the pointer,
// with the icon's hover look; the bar itself has no platform tooltip, and a click on the icon opens
// the pop-up right above it.
TEST_F(MainWindowBars, TheConnectionIconTellsItsStateInTheHoverBubbleAndOpensThePopUp)
{
    make(QSize(1200, 800));
    // The shared data outlives the window, so this pointer is set back to null at the end of the
    // test.
    LTPublicData::sharedData().keyWindow = vc.get();
    LTPublicData::sharedData().socketNetState = 0;
    vc->btmBar->reloadView();
    EXPECT_TRUE(vc->btmBar->toolTip().isEmpty()) << "no platform tooltip over the whole bar";
    TolTipButton* icon = vc->btmBar->statusBtn();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(QRectF(icon->geometry()), vc->btmBar->statusIconRect());
    EXPECT_EQ(icon->tolTip, text("LSK_3_229"));
    EXPECT_EQ(icon->offectX, -60);
    EXPECT_EQ(icon->offectY, -60);

    const QPointF at(6, 6);
    // The event needs the same point three ways: in the icon's coordinates, in its window's and on
    // the screen. The middle one is reached by going out to the screen and back into the window.
    QEnterEvent enter(at, icon->window()->mapFromGlobal(icon->mapToGlobal(at.toPoint())), QPointF(icon->mapToGlobal(at.toPoint())));
    QApplication::sendEvent(icon, &enter);
    EXPECT_TRUE(icon->isHovered());
    EXPECT_TRUE(icon->bgLayer()->superlayer() && !icon->bgLayer()->isHidden()) << "the hover look";
    WQLabel* bubble = NSView_SaveImg::getCurMouseLab();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->text(), text("LSK_3_229"));
    // Bubble, icon and bar have different parents, so each is mapped into the main window's
    // coordinates before they are compared.
    const QRect bubbleBox(bubble->mapTo(vc.get(), QPoint(0, 0)), bubble->size());
    const QRect iconBox(icon->mapTo(vc.get(), QPoint(0, 0)), icon->size());
    // QRect::bottom() is the last row inside the rectangle, so being less than the bar's top means
    // the bubble ends before the bar begins.
    EXPECT_LT(bubbleBox.bottom(), vc->btmBar->mapTo(vc.get(), QPoint(0, 0)).y()) << "above the bar";
    EXPECT_FALSE(bubbleBox.intersects(iconBox));
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("status_icon_bubble"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(icon, &leave);
    EXPECT_EQ(NSView_SaveImg::getCurMouseLab(), nullptr);

    QWidget* sender = nullptr;
    // The window's own callback is copied before it is replaced, and the replacement calls the
    // copy. The click can so be observed and still open the pop-up.
    const auto open = vc->btmBar->clickWifiBlock;
    vc->btmBar->clickWifiBlock = [&](QWidget* s) {
        sender = s;
        open(s);
    };
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(sender, icon);
    BottomNetSateView* pop = vc->netSateView();
    ASSERT_TRUE(pop->isVisible());
    // The pop-up's box is a QRectF, whose right edge is x + width, while QRect::right() gives one
    // less. The icon's edge is therefore added up by hand.
    EXPECT_EQ(pop->boxRect().right(), iconBox.x() + iconBox.width()) << "its right edge on the icon's";
    EXPECT_EQ(pop->boxRect().bottom(), vc->btmBar->mapTo(vc.get(), QPoint(0, 0)).y()) << "right above the bar";
    LTPublicData::sharedData().keyWindow = nullptr;
}

// Type picks the colour and icon, while status picks the first half of the title and whether a
// click counts. Status 4 reports its event and opens the page, and status 2 has another title and
// reports nothing. Five spaces join the two halves of the title.
TEST_F(MainWindowBars, BannerBarColourTitleAndClick)
{
    make();
    WindowCenter::clearOpened();  // the chart's stand-in bar was recorded while the window was built
    vc->configTopBanner({{"type", 2}, {"status", 4}, {"url", "https://h5.qorvexvantro.com/p?x=1"}});
    TopContentBar* bar = vc->topContentBar();
    EXPECT_EQ(TopContentBar::bgColorForType(2), QColor(0x89, 0x4A, 0xFF));
    EXPECT_EQ(bar->startIconName(), QString("TCB_Icon2"));
    EXPECT_EQ(bar->titleText(), text("LSK_16_2") + "     " + text("LSK_16_5"));
    TrackManager::clearTrackedEvents();  // the pages built with the window report their own showing
    bar->btnAction();
    EXPECT_EQ(events(), QStringList{"10_9_3"});
    ASSERT_EQ(WindowCenter::opened().size(), 1);
    EXPECT_EQ(WindowCenter::opened().at(0).args.value("url"), QString("https://h5.qorvexvantro.com/p?x=1"));

    // The first click's event would otherwise still be in the list and hide that the second click
    // sends none.
    TrackManager::clearTrackedEvents();
    vc->configTopBanner({{"type", 2}, {"status", 2}, {"url", "https://h5.qorvexvantro.com/p"}});
    EXPECT_EQ(bar->titleText(), text("LSK_16_10") + "     " + text("LSK_16_5"));
    bar->btnAction();
    EXPECT_TRUE(events().isEmpty());
}

struct UrlCase {
    const char* url;
    // Copied to the shared isNoWelfare before the banner is clicked; when set, the opened address
    // also carries noWelfareFlag=1.
    bool noWelfare;
    const char* opened;   // empty: nothing opens
};

// The parameters have to extend whatever query the address has: "t?a=1" already holds a question
// mark, so they follow with "&", while plain "t" gets "?dialogtype=6". Addresses with the
// javascript and file schemes open no window at all.
TEST_F(MainWindowBars, BannerPagesGetTheDialogTypeAndOnlyWebPagesOpen)
{
    make();
    const UrlCase cases[] = {
        {"https://h5.qorvexvantro.com/t?a=1", true, "https://h5.qorvexvantro.com/t?a=1&dialogtype=6&noWelfareFlag=1"},
        {"https://h5.qorvexvantro.com/t", false, "https://h5.qorvexvantro.com/t?dialogtype=6"},
        {"javascript:alert(1)", false, ""},
        {"file:///etc/passwd", false, ""},
    };
    for (const auto& c : cases) {
        WindowCenter::clearOpened();
        LTPublicData::sharedData().isNoWelfare = c.noWelfare;
        vc->configTopBanner({{"type", 1}, {"status", 1}, {"url", QString::fromLatin1(c.url)}});
        vc->topContentBar()->btnAction();
        // An expected address whose first character is the terminator means nothing may open. The
        // loop moves on here because there is no opened window to look at.
        if (!*c.opened) {
            EXPECT_TRUE(WindowCenter::opened().isEmpty()) << c.url;
            continue;
        }
        ASSERT_EQ(WindowCenter::opened().size(), 1) << c.url;
        EXPECT_EQ(WindowCenter::opened().at(0).args.value("url"), QString::fromLatin1(c.opened));
    }
}

// With two requests on their way, the reply to the newest decides, whatever order the replies come
// in. Held requests are numbered from 0 in order of arrival: if two were held at start, the two
// posts below become numbers 2 and 3, which are atStart and atStart + 1.
TEST_F(MainWindowBarsPeer, StaleBannerReplyIsDropped)
{
    // The broker holds every banner request; the test answers them in the order it chooses.
    peer.api().route(kBannerPath, [](const ApiCall&) { return ApiReply::held(); });
    make();
    // The start-up requests (and those their replies lead to) are held too.
    ASSERT_TRUE(waitForRequestsTo(kBannerPath, 1));
    // Start-up replies can lead to further banner requests, so these are given time to arrive
    // before they are counted; the indexes below all build on that count.
    TestSupport::spin(500);
    const int atStart = requestsTo(kBannerPath);
    const QJsonObject shown{{"type", 3}, {"status", 1}};
    post(NFCK_ReqTopBanner);
    ASSERT_TRUE(waitForRequestsTo(kBannerPath, atStart + 1));
    post(NFCK_ReqTopBanner);
    ASSERT_TRUE(waitForRequestsTo(kBannerPath, atStart + 2));
    // The newest request is answered first, with type 0, which shows no bar. All the older ones
    // then get a reply that would show it if it were taken.
    ASSERT_TRUE(peer.api().answerHeld(atStart + 1, ApiReply::ok(QJsonObject{{"type", 0}})));
    ASSERT_TRUE(peer.api().answerHeld(atStart, ApiReply::ok(shown)));
    for (int i = 0; i < atStart; ++i) ASSERT_TRUE(peer.api().answerHeld(i, ApiReply::ok(shown)));
    // The bar is expected to stay away, so the late replies need time to be handled before that
    // means anything.
    TestSupport::spin(300);
    EXPECT_FALSE(vc->showTCB) << "the older replies arrived last and were ignored";

    post(NFCK_ReqTopBanner);
    ASSERT_TRUE(waitForRequestsTo(kBannerPath, atStart + 3));
    // Start-up replies may still ask for the banner, later on a loaded machine; the newest request
    // is the one that counts, so every request that comes is answered until the bar shows.
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        // The loop starts at the request posted just above and runs over the whole range on each
        // poll. It may meet numbers already answered, which is why the result of answerHeld()
        // isn't checked here.
        for (int i = atStart + 2; i < requestsTo(kBannerPath); ++i) peer.api().answerHeld(i, ApiReply::ok(shown));
        return vc->showTCB;
    }, 30000)) << "the same reply to the newest request shows the bar";
}

// Hiding the menu and changing the theme are two steps, 0.3 s apart on the manual clock. The
// entries' order matters, since selectItem() goes by position: 0 is the night theme and 1 the day
// theme.
TEST_F(MainWindowBars, ThemeMenuAppliesTheChoiceAfterItHides)
{
    Clock::useManualClock();
    make();
    vc->adminView->changeThemeAction();
    LTBaseMenu* menu = vc->adminView->themeMenu();
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(menu->datas, (QVariantList{text("LSK_10_7"), text("LSK_10_6")}));
    EXPECT_GE(menu->listFrame().width(), 90);
    // The button's rectangle is in the admin view's coordinates and the menu's list in the main
    // view's, so the corner is mapped before the edges are compared.
    const QPoint corner = vc->adminView->themeRect().bottomRight().toPoint();
    EXPECT_EQ(menu->listFrame().right(), vc->adminView->mapTo(vc->mainView, corner).x())
        << "the menu hangs from the theme button's right edge";
    menu->selectItem(0);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(DayNightThemeManager::sharedData().isDay()) << "the theme changes 0.3 s after the menu hides";
    Clock::advanceSeconds(0.3);
    EXPECT_FALSE(DayNightThemeManager::sharedData().isDay());
    EXPECT_EQ(vc->adminView->themeImageName(), QString("b_top_theme1_h"));

    // The change to night is left out of the count. The two announcements expected at the end are
    // night to day, and then day chosen while it is already day.
    NotificationCenter::defaultCenter().clearRecorded();
    // The menu found at the first opening is expected to serve again, as the pointer to it is kept
    // for both later choices.
    vc->adminView->changeThemeAction();
    menu->selectItem(1);
    Clock::advanceSeconds(0.3);
    EXPECT_TRUE(DayNightThemeManager::sharedData().isDay());
    vc->adminView->changeThemeAction();
    menu->selectItem(1);
    Clock::advanceSeconds(0.3);
    EXPECT_EQ(posted(NFCK_ThemeChage), 2) << "choosing the active theme still announces it";
}

// One call both opens and closes the menu, depending on whether it is showing. Each of the two
// calls posts the notification and reports the event, hence two of each.
TEST_F(MainWindowBars, UserMenuTogglesFromTheAvatarAndTheBackdrop)
{
    make();
    vc->adminView->showInfoView();
    ASSERT_TRUE(vc->adminView->infoView()->isVisible());
    EXPECT_TRUE(LTPublicData::sharedData().showUserInfo);
    vc->adminView->showInfoView();
    EXPECT_FALSE(vc->adminView->infoView()->isVisible());
    EXPECT_EQ(posted(NFCK_showUserInfo), 2);
    EXPECT_EQ(events().count("25_1_1"), 2);
}

// The address is judged by what is drawn, not by the label's text, since a label can hold the
// whole string and still show it cut. Both outcomes are covered: drawn whole without a tool tip,
// or cut with the full address as tool tip.
TEST_F(MainWindowBars, UserMenuShowsAVerifiedAddressWholeWhereTheRowHoldsIt)
{
    make(QSize(1600, 1000));
    // The shared data and the test own the same object, so changing its email later in the loop is
    // enough for the menu to show the new one when it next opens.
    auto vip = std::make_shared<UserVipExInfoMo>();
    vip->emailActive = true;
    LTPublicData::sharedData().vipInfoMo = vip;
    struct AddressCase { const char* email; bool whole; };
    const AddressCase cases[] = {
        {"demo@qorvexvantro.test", true},           // longer than the value's least width, shorter than the row
        {"a.rather.long.mailbox.name@qorvexvantro.test", false},
    };
    for (const AddressCase& c : cases) {
        vip->email = QLatin1String(c.email);
        vc->adminView->showInfoView();
        UserInfoView* menu = vc->adminView->infoView();
        ASSERT_TRUE(menu->isVisible());
        TestSupport::saveScreenshot(menu, QStringLiteral("user_menu_%1").arg(c.whole ? "whole" : "cut"));
        // Exactly one drawn text must belong to the address label. None would mean it isn't on
        // screen, and several would leave it open which one to judge.
        QStringList shown;
        for (const ShownTexts::WidgetTexts& w : ShownTexts::ofOpenWindows())
            if (w.widget == menu->emailLab()) shown << w.drawn;
        ASSERT_EQ(shown.size(), 1) << c.email << " drawn: " << shown.join(" | ").toStdString();
        const QString drawn = shown.first();
        if (c.whole) {
            EXPECT_EQ(drawn.toStdString(), std::string(c.email));
            EXPECT_TRUE(menu->emailLab()->tolTip.isEmpty());
        } else {
            // U+2026 is the ellipsis. With that last character chopped off, what remains must be
            // the beginning of the address, so the cut is at the end and not in the middle.
            EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
            EXPECT_TRUE(QLatin1String(c.email).startsWith(drawn.chopped(1))) << drawn.toStdString();
            EXPECT_EQ(menu->emailLab()->tolTip, QLatin1String(c.email)) << "a cut address has itself as tool tip";
        }
        // The value stays clear of its caption.
        const QRect caption = menu->emailTipLab()->geometry();
        // The caption's label can be wider than its words, so the width of the words is measured.
        // The value is right-aligned: its left end is the label's right edge less the width of the
        // drawn text.
        const double captionText = QFontMetricsF(menu->emailTipLab()->font()).horizontalAdvance(menu->emailTipLab()->text());
        const double valueLeft = menu->emailLab()->x() + menu->emailLab()->width()
                                 - QFontMetricsF(menu->emailLab()->font()).horizontalAdvance(drawn);
        EXPECT_GT(valueLeft, caption.x() + captionText) << c.email;
        // This second call closes the menu again. Without it the next round's call would close the
        // menu instead of opening it.
        vc->adminView->showInfoView();
        ASSERT_FALSE(menu->isVisible());
    }
    LTPublicData::sharedData().vipInfoMo = nullptr;
}

// A key typed in the main window starts a search if it can begin a product name, no field has the
// keyboard and the current tab allows it. keyDown() returns whether it took the key, and each
// condition is tried in turn.
TEST_F(MainWindowBars, TypingStartsAProductSearchOnlyWhereItShould)
{
    make();
    vc->activateWindow();
    LTPublicData::sharedData().makeKeyWindow(vc.get());
    auto press = [this](const QString& chars) {
        // The key code is the same for all presses and only the text differs, so the answers below
        // depend on the characters typed.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, chars);
        return vc->adminView->keyDown(e);
    };
    if (!vc->isActiveWindow()) GTEST_SKIP() << "the offscreen platform did not activate the window";
    EXPECT_FALSE(press("+"));
    EXPECT_FALSE(press(" "));
    EXPECT_TRUE(press("e"));
    EXPECT_EQ(vc->adminView->searchField()->text, QString("e"));
    EXPECT_TRUE(vc->adminView->searchResultView()->isVisible());
    EXPECT_FALSE(press("u")) << "the search field itself now has the keyboard";
    // With the keyboard taken away from the search field again, the tab is the one thing left that
    // can refuse the next key.
    vc->adminView->searchField()->txf->clearFocus();
    LTPublicData::sharedData().curTabIdx = 2;
    EXPECT_FALSE(press("u"));
}

TEST_F(MainWindowBars, DoubleClickOnTheTopBarZoomsWithoutFullScreen)
{
    make();
    vc->topBar->fullScreenAction();
    EXPECT_FALSE(vc->isFullScreen());
    EXPECT_EQ(posted(NFCK_AppDidEnterFullScreen), 0);
}

// Entering goes through the window and leaving through WindowCenter, and both must end in the same
// state changes: one notification each, corners 0 while full screen and 6 otherwise. The window
// system applies the change in its own time, so it is waited for.
TEST_F(MainWindowBars, FullScreenSquaresTheCornersAndAnnouncesItself)
{
    make();
    EXPECT_EQ(vc->cornerRadius(), 6);
    vc->toggleFullScreen();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return vc->isFullScreen(); }, 2000));
    EXPECT_EQ(posted(NFCK_AppDidEnterFullScreen), 1);
    EXPECT_EQ(vc->cornerRadius(), 0);
    WindowCenter::toggleMainFullScreen();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return !vc->isFullScreen(); }, 2000));
    EXPECT_EQ(posted(NFCK_AppDidExitFullScreen), 1);
    EXPECT_EQ(vc->cornerRadius(), 6);
}

// The menu's x is 326 plus the given offset: 0 gives 326 and 10 gives 336. Its y starts 102 below
// the shared mainMidBtmY, and the product menu adds the given 4 and another 35. Four visible rows
// in 144 points are 36 each.
TEST_F(MainWindowBars, RecordFilterMenuSitsUnderTheRecordsHeader)
{
    make();
    const double btm = LTPublicData::sharedData().mainMidBtmY;
    post(NFCK_ShowMenu_State, QVariantMap{{"kShowPopX", 0.0}, {"kShowPopY", 0.0}});
    EXPECT_EQ(vc->recordMenu()->typ(), 3u);
    // Six state entries: four show, 144 high.
    EXPECT_EQ(vc->recordMenu()->contentRect(), QRectF(326, btm + 102, 140, 144));
    // A banner can move the middle area, so the last expectation reads mainMidBtmY afresh instead
    // of using the value kept from before.
    vc->configTopBanner({{"type", 1}});
    post(NFCK_ShowMenu_Proudct, QVariantMap{{"kShowPopX", 10.0}, {"kShowPopY", 4.0}});
    EXPECT_EQ(vc->recordMenu()->contentRect().topLeft(),
              QPointF(336, LTPublicData::sharedData().mainMidBtmY + 102 + 4 + 35));
}

// Escape closes an open records filter menu, whatever has the keyboard, and chooses nothing.
TEST_F(MainWindowBars, RecordFilterMenuClosesOnEscapeChoosingNothing)
{
    make();
    for (const QString& menu : {NFCK_ShowMenu_State, NFCK_ShowMenu_Proudct}) {
        SCOPED_TRACE(menu.toStdString());
        const int chosen = posted(NFCK_ChangeRecord_Sel);
        post(menu, QVariantMap{{"kShowPopX", 0.0}, {"kShowPopY", 0.0}});
        ASSERT_TRUE(vc->recordMenu()->isVisible());
        // The key goes to the window and not to the menu, so it takes the path a real key press
        // does.
        QTest::keyClick(vc->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(vc->recordMenu()->isVisible());
        EXPECT_EQ(posted(NFCK_ChangeRecord_Sel), chosen);
    }
    EXPECT_TRUE(vc->isVisible()) << "the window keeps still";
}

// Each open menu has an invisible button over the area beside it, and a click there closes the
// menu. The notification the menu sends as it closes hides the button.
TEST_F(MainWindowBars, MenuCatchersCloseTheirMenusAndAResizeClosesAll)
{
    make();
    post(NFCK_ShowMenu_OType);
    QPushButton* catcher = vc->OTypeMenuBg();
    ASSERT_TRUE(catcher->isVisible());
    // The first catcher ends at 760, while the second runs from 320 to 1000, the right edge of the
    // default window, so the two leave different columns free.
    EXPECT_EQ(catcher->geometry(), QRect(0, 0, 760, 700));
    catcher->click();
    EXPECT_EQ(posted(NFCK_HideMenu_OType), 1);
    // The lot-type menu closes at once and reports it, which hides the catcher.
    EXPECT_FALSE(catcher->isVisible());

    post(NFCK_ShowMenu_PCell);
    EXPECT_EQ(vc->productCellMenuBg()->geometry(), QRect(320, 0, 680, 700));
    // Clearing here makes the counts below the work of the resize alone, without the click on the
    // first catcher.
    NotificationCenter::defaultCenter().clearRecorded();
    vc->resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_FALSE(vc->productCellMenuBg()->isVisible());
    EXPECT_EQ(posted(NFCK_HideMenu_PCell), 1);
    EXPECT_EQ(posted(NFCK_HideChooseAction), 1);
}

// Both menus cover the whole column and place their list inside it. The anchor's y counts up from
// the bottom: the list's top is H - 300 + 52, which in a column 600 high would be 352.
TEST_F(MainWindowBars, RightColumnOpensFillsAndClosesTheLotAndProductMenus)
{
    make();
    RightMainView* column = vc->rightView;
    ASSERT_NE(column, nullptr);
    ONumMenu* num = column->numMenu();
    OrderPNMenu* codes = column->codeMenu();
    const double H = column->height();
    const QVariantMap anchor{{"kShowPopX", 12.0}, {"kShowPopY", 300.0}, {"kShowPopW", 216.0}};
    // The list is filled before it is shown, and the chosen row is kept from then on. Two rows
    // don't shrink the box, which stays 144 high.
    post(NFCK_OrderMenu_ConfigNums, QVariantMap{{"list", QVariantList{QVariantMap{{"DKStr_Left", "1"}}, QVariantMap{{"DKStr_Left", "2"}}}}, {"idx", 1}});
    EXPECT_EQ(num->idx(), 1);
    post(NFCK_ShowMenu_ONum, anchor);
    EXPECT_TRUE(num->isVisible());
    EXPECT_EQ(num->geometry(), column->rect());
    EXPECT_EQ(num->contentRect(), QRectF(12, H - 300 + 52, 216, 144));
    EXPECT_EQ(num->rowCount(), 2);
    ASSERT_TRUE(vc->ONumMenuBg()->isVisible());
    vc->ONumMenuBg()->click();
    EXPECT_FALSE(num->isVisible());
    EXPECT_FALSE(vc->ONumMenuBg()->isVisible());

    struct Case { QString name; uint typ; };
    // The market and limit notifications open the same menu object and differ in its type, 0 and
    // 1. Its list is taller than the lots', 216 against 144.
    for (const Case& c : {Case{NFCK_ShowMenu_Market, 0}, Case{NFCK_ShowMenu_Limit, 1}}) {
        post(c.name, anchor);
        EXPECT_TRUE(codes->isVisible()) << c.name.toStdString();
        EXPECT_EQ(codes->typ(), c.typ);
        EXPECT_EQ(codes->contentRect(), QRectF(12, H - 300 + 52, 216, 216));
        ASSERT_TRUE(vc->OPNMenuBg()->isVisible());
        vc->OPNMenuBg()->click();
        EXPECT_FALSE(codes->isVisible());
        EXPECT_FALSE(vc->OPNMenuBg()->isVisible());
    }
    // A new code list reaches the product menu; a scroll of the column closes both menus.
    post(NFCK_OrderMenu_ConfigCodes);
    EXPECT_EQ(codes->codes(), LTPublicData::sharedData().orderCodes());
    post(NFCK_ShowMenu_ONum, anchor);
    // The content is made 400 points taller than the column so that there is something to scroll.
    // Without a range the scroll bar would clamp 40 back to 0 and no scroll would happen.
    column->docView()->resize(240, int(H) + 400);
    column->rightContentView()->verticalScrollBar()->setValue(40);
    EXPECT_FALSE(num->isVisible());
    EXPECT_FALSE(vc->ONumMenuBg()->isVisible());
}

// The argument is true for up and false for down. Down goes 0, 1, 2 and stops there. Up from 6
// meets the messages entry, which opens a window, so the index stays 6; up from 4 goes to 3.
TEST_F(MainWindowBars, LeftBarArrowKeysStepBetweenTheFirstTabs)
{
    make();
    MainLeftBar* bar = vc->leftBar;
    bar->tapIdxBtnWithIdx(0);
    bar->key_changeIdx(false);
    EXPECT_EQ(bar->idx(), 1);
    bar->key_changeIdx(false);
    EXPECT_EQ(bar->idx(), 2);
    bar->key_changeIdx(false);
    EXPECT_EQ(bar->idx(), 2) << "down does nothing from the strategy tab";
    bar->tapIdxBtnWithIdx(6);
    WindowCenter::clearOpened();
    bar->key_changeIdx(true);
    EXPECT_EQ(WindowCenter::openedNames(), QStringList{"MsgWindow"});
    EXPECT_EQ(bar->idx(), 6);
    bar->tapIdxBtnWithIdx(4);
    bar->key_changeIdx(true);
    EXPECT_EQ(bar->idx(), 3);
}

// The bar grows from 42 to 60 over the content, which doesn't move, so 18 points of it are covered
// while the pointer is there. The titles appear with the wide form and go with it.
TEST_F(MainWindowBars, LeftBarWidensUnderThePointer)
{
    make();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(vc->leftBar, &enter);
    EXPECT_EQ(vc->leftBar->width(), 60);
    EXPECT_TRUE(vc->leftBar->item(0)->showLab());
    EXPECT_EQ(frame(vc->contentBox).x(), 42) << "the content keeps its 42-point inset";
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(vc->leftBar, &leave);
    EXPECT_EQ(vc->leftBar->width(), 42);
    EXPECT_FALSE(vc->leftBar->item(0)->showLab());
}

// One request is due for each ten seconds of the manual clock. The dot follows the reply's total,
// a down network skips the request, and a logout stops the timer.
TEST_F(MainWindowBarsPeer, UnreadDotFollowsTheTenSecondPoll)
{
    Clock::useManualClock();
    int answered = 0;
    QString total = "0";
    // Count and total are captured by reference, so changing the total below changes what the next
    // poll is told without a new route.
    peer.api().route(kUnreadPath, [&](const ApiCall&) {
        ++answered;
        return ApiReply::ok(QJsonObject{{"totalCount", total}});
    });
    make();
    ASSERT_TRUE(waitForRequestsTo(kUnreadPath, 1));
    TestSupport::spin(200);
    // Requests made while starting up are counted as the base, and the checks below look for
    // exactly one more.
    const int atStart = requestsTo(kUnreadPath);
    EXPECT_FALSE(vc->leftBar->item(5)->redPointShown());
    total = "3";
    Clock::advanceSeconds(10);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return vc->leftBar->item(5)->redPointShown(); }));
    EXPECT_EQ(requestsTo(kUnreadPath), atStart + 1);

    // As this manager is a local that the shared data points to, the pointer is cleared before the
    // test ends.
    NetInfoManager net;
    LTPublicData::sharedData().netInfo = &net;
    net.reportStatus(0);
    Clock::advanceSeconds(10);
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(kUnreadPath), atStart + 1) << "no request while the network is known to be down";
    EXPECT_EQ(answered, atStart + 1);
    net.reportStatus(2);
    LTPublicData::sharedData().netInfo = nullptr;

    logOut();
    // The dot was turned on by the total of 3, and the logout ends the polling without touching
    // it.
    post(NFCK_Logout);
    EXPECT_FALSE(vc->leftBar->timerActive());
    EXPECT_TRUE(vc->leftBar->item(5)->redPointShown()) << "logout leaves the messages dot as it was";
}

// The count arrives as a loose value: text that isn't a number, empty text and an invalid variant
// all count as nothing. The first case turns the dot on, so the next one shows that it also goes
// off, and the "$" stays set either way.
TEST_F(MainWindowBars, PendingAmountDotShowsForAPositiveCount)
{
    make();
    struct { QVariant count; bool shown; } cases[] = {{"2", true}, {"0", false}, {"", false}, {QVariant(), false}, {"x", false}};
    for (const auto& c : cases) {
        post(NFCK_WaitAmountRed, c.count);
        EXPECT_EQ(vc->leftBar->item(4)->redPointShown(), c.shown) << c.count.toString().toStdString();
        EXPECT_EQ(vc->leftBar->item(4)->redPointText(), QString("$"));
    }
}

// At the window's smallest size, in German, the tabs share the short bar: none overlaps another or
// leaves the bar, narrow or widened under the pointer, and the widened bar's titles stay clear of
// each other inside their own tabs.
TEST_F(MainWindowBars, LeftBarTabsStayApartAtTheSmallestWindow)
{
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    make(QSize(ViewController::kMinWidth, ViewController::kMinHeight));
    // Setting the language alone doesn't redraw what is already built; views take the new texts
    // when this is posted.
    post(NFCK_MeLanguageChange);
    MainLeftBar* bar = vc->leftBar;
    for (const bool widened : {false, true}) {
        if (widened) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(bar, &enter);
        }
        QCoreApplication::processEvents();
        const std::string how = widened ? "widened" : "narrow";
        std::vector<std::pair<int, QRectF>> tabs;
        // Hidden tabs are left out, as their old frames would be reported as overlaps, but the
        // tab's own index is kept for the messages and the hit test.
        for (int i = 0; i < 8; ++i)
            if (bar->item(i)->isVisible()) tabs.push_back({i, frame(bar->item(i))});
        for (size_t a = 0; a < tabs.size(); ++a) {
            EXPECT_TRUE(QRectF(bar->rect()).contains(tabs[a].second)) << how << ": tab " << tabs[a].first << " leaves the bar";
            EXPECT_GE(tabs[a].second.height(), 36) << how << ": tab " << tabs[a].first << " too short for its icon and title";
            for (size_t b = a + 1; b < tabs.size(); ++b)
                EXPECT_FALSE(tabs[a].second.intersects(tabs[b].second)) << how << ": tab " << tabs[a].first << " overlaps tab " << tabs[b].first;
        }
        // A click in the middle of each tab reaches that tab.
        for (const auto& [i, r] : tabs) EXPECT_EQ(bar->childAt(r.center().toPoint()), bar->item(i)) << how << ": tab " << i;
        // Titles are shown in the wide form, so the texts are measured in that round alone.
        if (!widened) continue;
        // The device records where each text is placed instead of drawing pixels. Only the bar's
        // children are rendered into it, and at least one text for each visible tab is expected.
        PlacedTextDevice device(bar->size());
        bar->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        const auto& drawn = device.engine.placed;
        EXPECT_GE(drawn.size(), tabs.size());
        for (size_t a = 0; a < drawn.size(); ++a) {
            // Half a point is taken off each side before asking whether the text is inside, so
            // rounding at a tab's edge isn't taken for text that leaves it.
            const bool inATab = std::any_of(tabs.begin(), tabs.end(), [&](const auto& t) { return t.second.contains(drawn[a].box.adjusted(0.5, 0.5, -0.5, -0.5)); });
            EXPECT_TRUE(inATab) << '"' << drawn[a].text.toStdString() << "\" is not inside its tab";
            for (size_t b = a + 1; b < drawn.size(); ++b)
                EXPECT_FALSE(drawn[a].box.intersects(drawn[b].box)) << '"' << drawn[a].text.toStdString() << "\" runs into \"" << drawn[b].text.toStdString() << '"';
        }
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("left_bar_de_smallest"));
    }
    // The language belongs to the whole program, so English is put back for the tests that follow.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    post(NFCK_MeLanguageChange);
}

// Each round changes the scripted reply, asks again and checks which tabs are there and where the
// activity tabs sit. The rounds build on one another, and the first reply is empty, so it shows
// the defaults: the pending tab is there and options are off.
TEST_F(MainWindowBarsPeer, ServerSwitchesShapeTheBarAndItsActivityTabs)
{
    QVariantMap reply;
    peer.api().route(kSwitchPath, [&reply](const ApiCall&) { return ApiReply::ok(QJsonObject::fromVariantMap(reply)); });
    // Each ask of the bar waits until its reply is applied (which always announces the option switch).
    const auto askAndWait = [](MainLeftBar* bar) {
        // The count is taken before the request so that only a new announcement ends the wait. A
        // failed ASSERT in this lambda leaves the lambda, not the test.
        const int before = posted(NFCK_Option_TypeRefresh);
        bar->reqActivityTabs();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_Option_TypeRefresh) == before + 1; }));
    };
    make(QSize(1000, 800)); // tall enough for every tab at its full 66 points
    ASSERT_TRUE(TestSupport::waitUntil([] { return posted(NFCK_Option_TypeRefresh) >= 1; }));
    TestSupport::spin(100);
    MainLeftBar* bar = vc->leftBar;
    EXPECT_TRUE(MainLeftBar::locShowWait());
    EXPECT_FALSE(MainLeftBar::locShowOpion());
    EXPECT_TRUE(bar->item(4)->isVisible());

    // The three entries differ on purpose: A has no selected icon, B has one and links into the
    // app, and C makes one more than the container has room for.
    const QVariantList three = {QVariantMap{{"title", "A"}, {"icon", "LB_Quick"}, {"link", "https://h5.qorvexvantro.com/a"}},
                                QVariantMap{{"title", "B"}, {"icon", "LB_Msg"}, {"iconSelect", "LB_Msg1"}, {"link", "zelmar://x"}},
                                QVariantMap{{"title", "C"}, {"icon", "LB_Trade"}, {"link", "https://h5.qorvexvantro.com/c"}}};
    reply = {{"regularFlag", "0"}, {"option", "1"}, {"welfareArea", "1"}, {"tabs", three}};
    NotificationCenter::defaultCenter().clearRecorded();
    askAndWait(bar);
    EXPECT_FALSE(bar->item(4)->isVisible());
    EXPECT_TRUE(MainLeftBar::locShowOpion());
    EXPECT_EQ(posted(NFCK_Option_TypeRefresh), 1);
    ASSERT_TRUE(bar->activityView()->isVisible());
    // Tabs are 66 high after an 8-point margin. With tab 4 hidden, four tabs stand above, so the
    // container starts at 8 + 264 = 272, and 132 is room for two items. The third begins at
    // exactly 132, just past its end.
    EXPECT_EQ(frame(bar->activityView()), QRectF(0, 8 + 66 * 4, 42, 132));
    ASSERT_NE(bar->activityItem(2), nullptr);
    EXPECT_EQ(frame(bar->activityItem(2)).y(), 132) << "the third item lies below the container";
    EXPECT_EQ(bar->activityItem(0)->imgSel(), QString("LB_Quick")) << "an empty selected icon uses the icon";

    // The number passed is 40 plus the item's place, so 40 is A and 41 is B.
    bar->tapActivityAction(40);
    EXPECT_EQ(bar->curItem(), bar->activityItem(0));
    EXPECT_EQ(bar->idx(), 0) << "activity tabs leave the index alone";
    EXPECT_TRUE(vc->activityView()->isVisible());
    bar->tapActivityAction(41);
    EXPECT_EQ(bar->curItem(), bar->activityItem(0)) << "an in-app link does not take the selection";

    // Without the welfare tab three tabs remain above, and the container moves up to 8 + 198 =
    // 206.
    reply = {{"welfareArea", "0"}, {"tabs", three}};
    askAndWait(bar);
    EXPECT_FALSE(bar->item(3)->isVisible());
    EXPECT_EQ(frame(bar->activityView()).y(), 8 + 66 * 3) << "under the strategy tab";

    // A reply that has no tabs clears the ones from the reply before, rather than keeping them.
    reply = {{"welfareArea", "1"}};
    askAndWait(bar);
    EXPECT_FALSE(bar->activityView()->isVisible());
    EXPECT_TRUE(bar->activityTabs().isEmpty());

    // Logging out brings back the defaults seen at the start, although the last user's replies had
    // changed them.
    logOut();
    post(NFCK_Logout);
    EXPECT_FALSE(MainLeftBar::locShowOpion());
    EXPECT_TRUE(MainLeftBar::locShowWait());
}

// The title list alone isn't enough: with an empty welfareArea neither key is stored and no reload
// is announced. Waiting for the option announcement first proves the reply was handled, as
// otherwise these checks would pass before it arrived.
TEST_F(MainWindowBarsPeer, ReplyWithoutAWelfareAreaStoresNoWelfareTabs)
{
    const QVariantMap reply{{"welfareArea", ""}, {"welfareTitleList", QVariantList{QVariantMap{{"title", "x"}}}}};
    peer.api().route(kSwitchPath, [&reply](const ApiCall&) { return ApiReply::ok(QJsonObject::fromVariantMap(reply)); });
    make();
    ASSERT_TRUE(TestSupport::waitUntil([] { return posted(NFCK_Option_TypeRefresh) == 1; })) << "the reply was applied";
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey("welfareTitleList").isValid());
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey("welfareArea").isValid());
    EXPECT_EQ(posted(NFCK_WelfareViewReload), 0);
}

// The item is tried alone, without a window. An icon of 18 in a width of 42 leaves (42 - 18) / 2 =
// 12 on each side, which is the x of its rectangle.
TEST(LeftItemViewLook, IconSizeDotAndHover)
{
    LeftItemView item(QRectF(0, 0, 42, 66));
    EXPECT_EQ(item.iconSide(), 18);
    item.setImgSel("https://cdn.example.com/i.png");
    EXPECT_EQ(item.iconSide(), 30) << "a web icon is drawn large";
    // Going back to named icons also brings the size back from 30 to 18, which the rectangle below
    // relies on.
    item.setImg("LB_Msg");
    item.setImgSel("LB_Msg1");
    EXPECT_EQ(item.iconRect(), QRectF(12, 16, 18, 18));
    item.setShowRedPoint(true);
    // Both setters write the same state, so turning on through one and off through the other
    // leaves the dot off.
    item.setShowRedPoint_doll(false);
    EXPECT_FALSE(item.redPointShown()) << "the later call decides";
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&item, &enter);
    EXPECT_EQ(item.shownIcon(), QString("LB_Msg1"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&item, &leave);
    EXPECT_EQ(item.shownIcon(), QString("LB_Msg"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &press);  // no callback: nothing happens
}

// The same notification opens and closes the sign-in panel, while the task centre's leaves an open
// one open and needs NFCK_HideTaskView to close.
TEST_F(MainWindowBars, SignInPanelTogglesAndTheTaskCentreOnlyOpens)
{
    make();
    post(NFCK_ShowView_CheckIn, QStringLiteral("e1"));
    ASSERT_TRUE(vc->adminView->checkInView() && vc->adminView->checkInView()->isVisible());
    EXPECT_EQ(vc->adminView->checkInView()->emit_Id, QStringLiteral("e1"));
    // This post carries no value and finds the panel open, so it closes it; the marker "e1" from
    // the first post is kept.
    post(NFCK_ShowView_CheckIn);
    EXPECT_FALSE(vc->adminView->checkInView()->isVisible());
    EXPECT_EQ(vc->adminView->checkInView()->emit_Id, QStringLiteral("e1")) << "an open without a page keeps the marker";
    post(NFCK_ShowView_Task, QStringLiteral("daily"));
    post(NFCK_ShowView_Task, QStringLiteral("daily"));
    ASSERT_TRUE(vc->adminView->taskView()->isVisible());
    EXPECT_EQ(vc->adminView->taskView()->curSegmentIdx, -1) << "no known tab has that value, so none is selected";
    post(NFCK_HideTaskView);
    EXPECT_FALSE(vc->adminView->taskView()->isVisible());
}

// The two dot flags stay true throughout, so the dots disappear because of isNoWelfare and not
// because there is nothing to announce.
TEST_F(MainWindowBars, UserWithoutWelfareOffersSeesNoSignInOrTaskDots)
{
    make();
    auto& hub = LTPublicData::sharedData();
    hub.showRedPoint_Sign = hub.showRedPoint_Task = true;
    post(NFCK_Sign_Update);
    post(NFCK_Task_Update);
    EXPECT_TRUE(vc->adminView->checkInDotShown());
    EXPECT_TRUE(vc->adminView->taskDotShown());
    hub.isNoWelfare = true;
    TrackManager::clearTrackedEvents();
    post(NFCK_NoWelfareRefresh);
    EXPECT_FALSE(vc->adminView->welfareButtonsShown());
    EXPECT_FALSE(vc->adminView->checkInDotShown());
    EXPECT_FALSE(vc->adminView->taskDotShown());
    EXPECT_TRUE(events().contains("17_0_2") && events().contains("16_0_2")) << "the events are still sent";
    // The flags live in the shared data and would otherwise show dots in later tests.
    hub.showRedPoint_Sign = hub.showRedPoint_Task = false;
}

// The notice ticker takes the bar's room up to the clock after every resize, the new size's and not
// the one before: grown it uses the room it gains, shrunk to the smallest window it stays clear of the clock.
TEST_F(MainWindowBars, TickerFollowsTheWindowWidthAtOnce)
{
    const QSize smallest(ViewController::kMinWidth, ViewController::kMinHeight);
    make(smallest);
    // The sizes alternate between wide and smallest, so a width left over from the step before
    // would be wrong at each step, too narrow after growing and too wide after shrinking.
    for (const QSize to : {QSize(1400, 800), smallest, QSize(1000, 700), smallest}) {
        resizeTo(to);
        QCoreApplication::processEvents();
        const BottomAdView* ticker = vc->btmBar->noticeView();
        const std::string where = std::to_string(to.width()) + 'x' + std::to_string(to.height());
        // The ticker gets what is left of the status area, less the gap and 6 points, and its
        // label another 6 less: with room for 500 the label would be 494. One point either way
        // allows for rounding.
        const int room = int(vc->btmBar->statusAreaRect().left() - MainBottomBar::kNoticeGap) - 6;
        EXPECT_NEAR(ticker->width(), room, 1) << where;
        EXPECT_NEAR(ticker->curLab->width(), room - 6, 1) << where << ": the shown notice's label";
        EXPECT_LT(ticker->geometry().right(), vc->btmBar->width() - 150) << where << ": the ticker runs under the clock";
    }
}
