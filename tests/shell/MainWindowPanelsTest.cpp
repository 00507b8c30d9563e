// Panel switching from the left bar, the deposit and activity panels, the gift flow, start-up
// requests, and the user area following login and logout.
#include "MainWindowFixture.h"
#include "support/Pictures.h"

#include "alerts/MsgMoMessage.h"
#include "alerts/MsgViews.h"
#include "copy/CopyHoldCell.h"
#include "copy/CopyHoldView.h"
#include "copy/OrderCopySuccessWindow.h"
#include "model/AccountInfoMO.h"
#include "model/CopyMo.h"
#include "records/ConfirmOrderWindow.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "order/panel/OrderSuccessMO.h"
#include "support/PaintWatch.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "rewards/WelfareMainView.h"
#include "model/HoldMO.h"
#include "newbie/NCGiftItem.h"
#include "newbie/NCGiftWinow.h"
#include "PeerTrading.h"
#include "ui/LTPushButton.h"
#include "platform/Scheduler.h"
#include "shell/LeftItemView.h"
#include "shell/LeftMainView.h"
#include "shell/MainLeftBar.h"
#include "shell/SchemeCenter.h"
#include "web/BaseWebView.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTSubBase.h"
#include "wallet/RechargeMainView.h"
#include "wallet/WaitAmoutView.h"
#include "wallet/WaitLoginAlertView.h"
#include "web/ZMWebTab.h"

#include "quick/QuickDealView.h"
#include "strategy/TacticsView.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {
// Drives the composed main window through bar taps, posted notifications and clicks, and reads the
// outcome from the panels, the bar's selection, LTPublicData, the tracked events and the list of
// opened windows. Tests that script the simulated broker do so before make(), because the window
// sends requests as it starts. Much of the state read here is shared and outlives a single step,
// so loops return to a known tab and clear or note the counters before the step they measure.
// Replies and repaints arrive through the event loop, hence the waits before the checks.
struct TabCase {
    int index;
    uint mainTabType;        // after choosing it, starting from the strategy tab (2)
    const char* panel;       // the visible panel, or "contentBox"; empty when nothing switches
    const char* window;      // the window it opens instead, if any
    int selectedIdx;         // the bar's selection afterwards
};
} // namespace

using MainWindowPanels = MainWindowFixture;
using MainWindowPanelsPeer = MainWindowPeerFixture;

namespace {
const QString kRegCouponsPath = QStringLiteral("api/user/voucher/list/v3");
} // namespace

TEST_F(MainWindowPanels, EveryLeftBarTabSwitchesAsTheTableSays)
{
    // Rows 3 to 7 expect mainTabType 2 because those tabs leave the value of the starting tab
    // alone; 0 and 1 write their own. Rows 5 and 7 open a window instead of a panel, so the bar's
    // selection stays at 2 as well.
    make();
    const TabCase cases[] = {
        {0, 0, "contentBox", "", 0},       {1, 1, "QuickDealView", "", 1},   {2, 2, "TacticsView", "", 2},
        {3, 2, "WelfareMainView", "", 3},  {4, 2, "WaitAmoutView", "", 4},  {5, 2, "", "MsgWindow", 2},
        {6, 2, "RechargeMainView", "", 6}, {7, 2, "", "WebWindow", 2},  // the withdrawal page
    };
    for (const auto& c : cases) {
        // Each row starts from the strategy tab, so a value of 2 afterwards means the tap left it
        // unchanged. The list of opened windows is cleared after this step, so it holds just what
        // the row's own tap opens.
        vc->leftBar->tapIdxBtnWithIdx(2);
        WindowCenter::clearOpened();
        vc->leftBar->tapIdxBtnWithIdx(c.index);
        SCOPED_TRACE(c.index);
        EXPECT_EQ(LTPublicData::sharedData().mainTabType, c.mainTabType);
        EXPECT_EQ(vc->leftBar->idx(), c.selectedIdx);
        EXPECT_EQ(vc->leftBar->curItem(), vc->leftBar->item(c.selectedIdx));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(vc->leftBar->item(i)->isSelect(), i == c.selectedIdx) << "item " << i;
        const QString panel = QLatin1String(c.panel);
        QWidget* panels[] = {vc->contentBox, vc->quickView, vc->tacticsView, vc->welfareView(), vc->waitAmountView, vc->rechargeView()};
        const char* names[] = {"contentBox", "QuickDealView", "TacticsView", "WelfareMainView", "WaitAmoutView", "RechargeMainView"};
        for (int p = 0; p < 6; ++p) {
            // An empty panel name means nothing was switched, so the strategy panel of the
            // starting tab must still be the one on show. For row 5, TacticsView is expected
            // visible and the other five hidden.
            const bool shown = panel.isEmpty() ? (QLatin1String(names[p]) == QLatin1String("TacticsView")) : (panel == QLatin1String(names[p]));
            EXPECT_EQ(panels[p]->isVisible(), shown) << names[p];
        }
        EXPECT_FALSE(vc->activityView()->isVisible());
        if (*c.window) EXPECT_EQ(WindowCenter::openedNames(), QStringList{QLatin1String(c.window)});
        else EXPECT_TRUE(WindowCenter::openedNames().isEmpty());
    }
    // Panels switched with their work on and off, and the columns stop theirs while hidden.
    vc->leftBar->tapIdxBtnWithIdx(1);
    // Visibility alone does not tell whether a panel is working, so the showing() flag is checked
    // too: it has to rise on the panel that comes up and fall on the one that leaves.
    EXPECT_TRUE(vc->quickView->showing());
    EXPECT_FALSE(vc->tacticsView->showing());
    vc->leftBar->tapIdxBtnWithIdx(0);
    EXPECT_FALSE(vc->quickView->showing());
}

// The tab the bar marks on screen: the item whose left edge carries the selection's stripe.
QList<int> markedTabs(ViewController& vc)
{
    // Works from the rendered picture and not from idx(), so a selection that changed without a
    // repaint is noticed. One pixel is read per visible item, at its left edge and half its
    // height, and it must match the stripe's colour exactly. A list is returned so that two marked
    // tabs, or none, show up as a failure.
    const QImage shown = TestSupport::flushedPixels(vc);
    const QColor stripe = DayNightThemeManager::sharedData().Blue_Title();
    QList<int> marked;
    for (int i = 0; i < 8; ++i) {
        LeftItemView* item = vc.leftBar->item(i);
        if (!item->isVisible()) continue;
        // The picture is in device pixels while widget positions are in logical ones, so the point
        // is scaled: at a ratio of 2, an item's point (0, 99) is read at (0, 198).
        const QPoint at = item->mapTo(&vc, QPoint(0, item->height() / 2)) * vc.devicePixelRatio();
        if (QColor(shown.pixel(at)) == stripe) marked.append(i);
    }
    return marked;
}

TEST_F(MainWindowPanels, APanelOpenedFromElsewhereMovesTheBarsMarkAndTheTabIndex)
{
    make(QSize(1400, 900));
    struct Case {
        const char* from;
        std::function<void()> open;
        int tab;
        std::function<QWidget*()> panel;
    };
    // Each entry reaches a panel by a route other than tapping its tab: two by a real mouse click
    // on a button, one through a message cell and one through a link. The panel is given as a
    // function, so it is looked up when the entry runs.
    const Case cases[] = {
        {"the copy success window's positions button",
         [] {
             auto* w = OrderCopySuccessWindow::showWindow(std::make_shared<OrderSuccessMO>());
             ASSERT_TRUE(w && w->holdBtn());
             QTest::mouseClick(w->holdBtn(), Qt::LeftButton);
         },
         0, [this] { return vc->contentBox; }},
        {"a quick-trade message",
         [] {
             MsgViewMessage messages(QRectF(0, 0, 400, 300));
             auto mo = std::make_shared<MsgMoMessage>();
             // Type 9 is the message kind whose click leads to the quick-trade panel, tab 1.
             mo->type = 9;
             messages.clickCell(mo, 0);
         },
         1, [this] { return static_cast<QWidget*>(vc->quickView); }},
        {"the pending-amount notice's look button",
         [this] {
             // The stored flag is removed first, so that a value left by an earlier run has no say
             // in whether the notice appears.
             NSUserDefaults_LT::lt_removeObjFoKey(WaitLoginAlertView::flagKey());
             auto* notice = WaitLoginAlertView::showWithMo(QVariantMap{{"amount", "5"}}, vc.get());
             ASSERT_TRUE(notice && notice->lookBtn);
             QTest::mouseClick(notice->lookBtn, Qt::LeftButton);
         },
         4, [this] { return static_cast<QWidget*>(vc->waitAmountView); }},
        {"a deposit-records link", [] { SchemeCenter::schemeWithStr(QStringLiteral("zelmar://rechargeRecord")); }, 6,
         [this] { return static_cast<QWidget*>(vc->rechargeView()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        vc->leftBar->tapIdxBtnWithIdx(2);
        // Gives the bar time to repaint, since the next check reads pixels. If the mark were not
        // on tab 2 here, the move checked further down would prove nothing.
        TestSupport::spin(50);
        ASSERT_EQ(markedTabs(*vc), QList<int>{2});
        c.open();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return c.panel()->isVisible(); }, 2000));
        TestSupport::spin(50);
        EXPECT_FALSE(vc->tacticsView->isVisible());
        // The mark on screen, the bar's own index and the shared curTabIdx are three separate
        // records of the current tab, and all of them must agree with the panel that was opened.
        EXPECT_EQ(markedTabs(*vc), QList<int>{c.tab});
        EXPECT_EQ(vc->leftBar->idx(), c.tab);
        EXPECT_EQ(LTPublicData::sharedData().curTabIdx, c.tab);
    }
    // Arrow keys step from the tab on screen.
    vc->leftBar->tapIdxBtnWithIdx(2);
    // The positions button brings the bar from 2 to 0. One key step with false must then land on
    // 1, the quick-trade panel, which shows that the keys count from the tab now on screen.
    OrderCopySuccessWindow::showWindow(std::make_shared<OrderSuccessMO>())->pushHold();
    vc->leftBar->key_changeIdx(false);
    EXPECT_TRUE(vc->quickView->isVisible());
}

TEST_F(MainWindowPanels, ChooseLeftTabOutsideTheRangeOnlyResetsTheDepositFlag)
{
    make();
    // Tab 6 raises the deposit flag, so there is something to reset, and gives the bar a selection
    // that must survive the bad indexes.
    vc->leftBar->tapIdxBtnWithIdx(6);
    EXPECT_TRUE(LTPublicData::sharedData().selRechargeTab);
    // The bar's items run from 0 to 7, so 8 and -1 are the nearest values outside on either side.
    for (int bad : {8, -1}) {
        post(NFCK_ChooseLeftTab, bad);
        EXPECT_FALSE(LTPublicData::sharedData().selRechargeTab);
        EXPECT_EQ(vc->leftBar->idx(), 6);
    }
    // A post without any index must not be read as tab 0: the selection stays at 6.
    post(NFCK_ChooseLeftTab);
    EXPECT_EQ(vc->leftBar->idx(), 6);
}

TEST_F(MainWindowPanels, DepositPanelTakesItsSourceAndTabOnce)
{
    make();
    post(NFCK_ShowRechargeView);
    EXPECT_TRUE(vc->rechargeView()->isVisible());
    EXPECT_EQ(vc->rechargeView()->rechargeSource(), QString("pc_tab")) << "a page not yet ready reloads with the default tag";
    EXPECT_EQ(vc->rechargeView()->typ(), 0u);

    // Both values travel in the notification: typ 2 selects the third tab, so typ() and selIdx()
    // must agree on 2, and the source replaces the default tag.
    post(NFCK_SelTab_Recharge, QVariantMap{{"typ", 2}, {"rechargeSource", "alert"}});
    EXPECT_EQ(vc->rechargeView()->rechargeSource(), QString("alert"));
    EXPECT_EQ(vc->rechargeView()->typ(), 2u);
    EXPECT_EQ(vc->rechargeView()->selIdx(), 2);
    // A tap on the bar brings the default source back but leaves the chosen tab. The source
    // "alert" therefore belonged to the one opening that named it, while typ stays 2.
    vc->leftBar->tapIdxBtnWithIdx(6);
    EXPECT_EQ(vc->rechargeView()->rechargeSource(), QString("pc_tab"));
    EXPECT_EQ(vc->rechargeView()->typ(), 2u) << "100 keeps the tab";
    EXPECT_EQ(vc->rechargeView()->selIdx(), 2);
    // The panel was asked for three times in this test, yet the event is tracked twice.
    EXPECT_EQ(events().count("7_1_1"), 2);
}

namespace {
// The columns of dark ink a title draws in the tab row's picture: its drawn width in pixels.
int titleInkWidth(const QImage& row, const QRect& title)
{
    // Scans the title's rectangle column by column and stops at the first pixel darker than grey
    // 150 in each. The width runs from the first inked column to the last, gaps between letters
    // included: ink from column 12 to column 71 gives 71 - 12 + 1 = 60. A title with no ink gives
    // 0. The rectangle must lie inside the picture, as pixels are read without a bounds check; the
    // caller clips it to the row.
    int left = -1, right = -1;
    for (int x = title.left(); x <= title.right(); ++x)
        for (int y = title.top(); y <= title.bottom(); ++y)
            if (qGray(row.pixel(x, y)) < 150) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return left < 0 ? 0 : right - left + 1;
}
} // namespace

TEST_F(MainWindowPanels, DepositPageTabsShowTheirTitlesWholeAtAReadableSize)
{
    make(QSize(1600, 1000));
    post(NFCK_ShowRechargeView);
    RechargeMainView* panel = vc->rechargeView();
    ASSERT_TRUE(panel->isVisible());
    // The deposit page has three tabs. Without this check, an empty list would let the loop below
    // pass with nothing tested.
    ASSERT_EQ(panel->tabItemList.size(), 3);
    TestSupport::spin(50);
    const QImage row = panel->topView->grab().toImage();
    TestSupport::savePng(row, QStringLiteral("/tmp/qv-deposit-tab-row.png"));
    const QStringList shown = ShownTexts::within(panel->topView);
    for (ZMWebTab* tab : std::as_const(panel->tabItemList)) {
        const QString title = tab->tit();
        // The text list shows whether the whole title was drawn, and the ink width shows whether
        // it was drawn large enough; a title shrunk to a sliver would pass the first check alone.
        EXPECT_TRUE(shown.contains(title)) << title.toStdString() << " drawn: " << shown.join(" | ").toStdString();
        // A title may step its font down a little to fit, not shrink to a fraction of the tabs' size.
        const double full = QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(title);
        // The button's geometry is relative to its tab, so the tab's position is added to reach
        // the row's coordinates, and the intersection keeps the scan inside the picture.
        const int ink = titleInkWidth(row, tab->btn->geometry().translated(tab->pos()) & row.rect());
        // Ink may fall to 80 percent of the title's advance at size 16. With an advance of 100, a
        // drawn width of 80 passes and 79 fails.
        EXPECT_GE(ink, 0.8 * full) << title.toStdString() << " at " << tab->btn->font().pixelSize() << " px: " << ink
                                   << " px wide against " << full << " at the tabs' size";
    }
}

namespace {

// The deposit page, open in the composed window: its tab row drawn in each language (the page's
// own language put back after): `check` reads the titles as drawn, and the row is saved as
// /tmp/qv-deposit-<shot>-<language>.png.
void drawDepositTabsInEveryLanguage(RechargeMainView* panel, const char* shot,
                                    const std::function<void(RechargeMainView*, const PlacedTextDevice&)>& check)
{
    ASSERT_TRUE(panel->isVisible());
    // The language is global to the program, so the one in force is kept and put back after the
    // loop for whatever runs next.
    const QString before = WQLanguage::curLanguage();
    for (const char* code : {"en-US", "de-DE", "fr-FR", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "vi-VN"}) {
        SCOPED_TRACE(code);
        WQLanguage::setLanguage(QLatin1String(code));
        // The panel is told directly, without the language notification, before its tabs are
        // counted and drawn again.
        panel->changeLanguage();
        ASSERT_EQ(panel->tabItemList.size(), 3);
        // Rendering onto this device records each piece of text with the box it was placed in, so
        // `check` can measure titles exactly instead of searching pixels. A new device for each
        // language keeps the earlier language's texts out.
        PlacedTextDevice device(panel->topView->size());
        panel->topView->render(&device);
        check(panel, device);
        TestSupport::savePng(panel->topView->grab().toImage(), QStringLiteral("/tmp/qv-deposit-%1-%2.png").arg(QLatin1String(shot), QLatin1String(code)));
    }
    WQLanguage::setLanguage(before);
    panel->changeLanguage();
}

} // namespace

// The deposit page's tab titles, drawn in every language: each in the same font size as its
// siblings, a longer title not in a smaller one of its own.
TEST_F(MainWindowPanels, DepositPageTabTitlesAreDrawnInOneSizeInEveryLanguage)
{
    make(QSize(1600, 1000));
    post(NFCK_ShowRechargeView);
    drawDepositTabsInEveryLanguage(vc->rechargeView(), "tab-row", [](RechargeMainView* panel, const PlacedTextDevice& device) {
        QStringList heights;
        QSet<int> sizes;
        for (ZMWebTab* tab : std::as_const(panel->tabItemList)) {
            // Brings the button's rectangle into the tab row's coordinates, the ones the recorded
            // text boxes use. A text belongs to this title when the centre of its box falls
            // inside.
            const QRectF room = QRectF(tab->btn->geometry()).translated(tab->pos());
            // Starts below any real height, so a title for which no text was recorded stays at -1
            // and fails the check after the loop. With several pieces, the tallest one counts.
            double height = -1;
            for (const PlacedTextEngine::Placed& t : device.engine.placed)
                if (room.contains(t.box.center())) height = std::max(height, t.box.height());
            ASSERT_GT(height, 0) << tab->tit().toStdString() << " is not drawn";
            heights << QStringLiteral("%1: %2").arg(tab->tit()).arg(height);
            // Box heights stand in for font sizes and are compared in quarter pixels, so rounding
            // noise does not split them: 18.0 and 18.1 both become 72, while 18.5 becomes 74 and
            // counts as a second size.
            sizes.insert(int(std::lround(height * 4)));
        }
        EXPECT_EQ(sizes.size(), 1) << heights.join(QStringLiteral(", ")).toStdString();
    });
}

// Each deposit tab's title keeps the padding it has on the left, 15 points, before the tab's right
// border too, in every language, while the row's titles still share one size.
TEST_F(MainWindowPanels, DepositPageTabTitlesKeepTheirPaddingInsideTheirTabsInEveryLanguage)
{
    // Both sides are checked with half a pixel of slack, so 14.5 is the smallest gap that passes.
    constexpr double kPadding = 15;
    make(QSize(1600, 1000));
    post(NFCK_ShowRechargeView);
    drawDepositTabsInEveryLanguage(vc->rechargeView(), "tab-padding", [](RechargeMainView* panel, const PlacedTextDevice& device) {
        for (ZMWebTab* tab : std::as_const(panel->tabItemList)) {
            const QRectF border = QRectF(tab->geometry());
            QRectF drawn;
            // Joins the boxes of every text centred in this tab, so a title placed in several
            // pieces is measured from its first edge to its last.
            for (const PlacedTextEngine::Placed& t : device.engine.placed)
                if (border.contains(t.box.center())) drawn |= t.box;
            ASSERT_FALSE(drawn.isEmpty()) << tab->tit().toStdString() << " is not drawn";
            EXPECT_GE(drawn.left() - border.left(), kPadding - 0.5) << tab->tit().toStdString();
            EXPECT_GE(border.right() - drawn.right(), kPadding - 0.5)
                << tab->tit().toStdString() << " at " << tab->btn->font().pixelSize() << " px ends " << border.right() - drawn.right()
                << " px before its tab's right border";
        }
    });
}

TEST_F(MainWindowPanels, ActivityTabsReuseTheirWebViewAndDropWhatIsNotAPage)
{
    make();
    // The received links are cleared here because a later check compares the whole list with a
    // single link.
    SchemeCenter::clearReceived();
    const QString a = QStringLiteral("https://h5.qorvexvantro.com/act/a");
    const QString b = QStringLiteral("https://promo.example.com/b");
    // Looks only at the direct children of the activity view, so web views nested deeper do not
    // distort the count.
    auto webViews = [this] { return vc->activityView()->findChildren<BaseWebView*>(QString(), Qt::FindDirectChildrenOnly); };

    post(NFCK_Tabs_Activity, QVariantMap{{"link", a}});
    ASSERT_EQ(webViews().size(), 1);
    // The loaded address is kept for comparison. The second post of the same link must leave one
    // web view but give it a different address, since the load time is part of it.
    const QString firstLoad = webViews().at(0)->realURL();
    // Each load carries its time in milliseconds: let the clock move on.
    Clock::advance(5);
    TestSupport::spin(5);
    post(NFCK_Tabs_Activity, QVariantMap{{"link", a}});
    ASSERT_EQ(webViews().size(), 1);
    EXPECT_NE(webViews().at(0)->realURL(), firstLoad) << "choosing the tab again reloads its page";
    // The page's own address comes first and the added parameters follow the question mark. The
    // identity is looked for with a leading ampersand, so it comes after at least one other
    // parameter.
    EXPECT_TRUE(webViews().at(0)->realURL().startsWith(a + u'?'));
    EXPECT_TRUE(webViews().at(0)->realURL().contains("&uuid=")) << "a trusted page gets the user's identity";
    EXPECT_TRUE(vc->activityView()->isVisible());
    EXPECT_FALSE(vc->contentBox->isVisible());

    // A second link gets a web view of its own, and the first is kept but hidden. The views are
    // told apart by url(), the plain link, because realURL() changes with each load.
    post(NFCK_Tabs_Activity, QVariantMap{{"link", b}});
    ASSERT_EQ(webViews().size(), 2);
    for (auto* w : webViews()) EXPECT_EQ(w->isVisible(), w->url() == b);
    EXPECT_FALSE(webViews().at(1)->realURL().contains("&uuid=")) << "a page off the trusted hosts gets no identity";
    EXPECT_FALSE(webViews().at(1)->realURL().contains("tradeToken"));

    // A script address, a local file and an empty link must not create a web view, so the count
    // stays at the two pages opened before.
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", ""}) {
        post(NFCK_Tabs_Activity, QVariantMap{{"link", QString::fromLatin1(bad)}});
        EXPECT_EQ(webViews().size(), 2) << bad;
    }
    // An application link is handed to SchemeCenter in place of being loaded, and the activity
    // view gives way.
    post(NFCK_Tabs_Activity, QVariantMap{{"link", "qorvexvantro://deposit"}});
    EXPECT_EQ(SchemeCenter::receivedLinks(), QStringList{"qorvexvantro://deposit"});
    EXPECT_FALSE(vc->activityView()->isVisible());

    // Another panel is put on show first, so the post without a link can be seen to leave it
    // alone.
    post(NFCK_ShowQuickView);
    post(NFCK_Tabs_Activity);
    EXPECT_TRUE(vc->quickView->isVisible()) << "without a tab only the activity host hides";
    EXPECT_FALSE(vc->activityView()->isVisible());
}

// Pairs the number of gifts in the broker's reply with the event the gift window tracks: two gifts
// give 8_9_1, three give 8_6_1, and an empty list opens no window and tracks neither.
struct GiftCase {
    int gifts;
    const char* event;
};

TEST_F(MainWindowPanelsPeer, RegistrationGiftShowsItsWindowOverADimmingLayer)
{
    QJsonArray list;
    // The handler holds the list by reference, so each round changes the reply by filling the list
    // again, without a new route.
    peer.api().route(kRegCouponsPath, [&list](const ApiCall&) { return ApiReply::ok(list); });
    make();
    for (const GiftCase& c : {GiftCase{2, "8_9_1"}, GiftCase{3, "8_6_1"}, GiftCase{0, ""}}) {
        TrackManager::clearTrackedEvents();
        list = QJsonArray();
        for (int i = 0; i < c.gifts; ++i) list.append(QJsonObject{{"amount", QString::number(10 * (i + 1))}});
        // Counting the requests before the post lets the wait below recognise this round's own
        // request among those of earlier rounds.
        const int before = requestsTo(kRegCouponsPath);
        post(NFCK_ShowRegGiftWin);
        SCOPED_TRACE(c.gifts);
        ASSERT_TRUE(waitForRequestsTo(kRegCouponsPath, before + 1));
        if (c.gifts == 0) {
            // Nothing signals that a window was not opened, so the test gives the reply 200 ms to
            // take effect before looking.
            TestSupport::spin(200);
            EXPECT_EQ(vc->giftWindowBg(), nullptr);
            EXPECT_FALSE(events().contains("8_9_1") || events().contains("8_6_1"));
            continue;
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->giftWindowBg() != nullptr; }));
        EXPECT_TRUE(vc->giftWindowBg()->isVisible());
        // The layer has to cover the whole main view, whose rect starts at (0, 0), so equal
        // geometry also means that the layer is not shifted.
        EXPECT_EQ(vc->giftWindowBg()->geometry(), vc->mainView->rect());
        ASSERT_TRUE(vc->giftWindow() && vc->giftWindow()->isVisible());
        EXPECT_TRUE(events().contains(QLatin1String(c.event)));
        vc->giftWindow()->hideAction();
        EXPECT_EQ(vc->giftWindowBg(), nullptr) << "closing the gift window removes the layer";
    }
}

// The broker's own gift list (types 1 to 7) and its profile banner of type 2: the grid shows over
// the dimmed main view, and each tile's button closes it and starts what the gift is for.
TEST_F(MainWindowPanelsPeer, RegistrationGiftsFromTheBrokerRunEachTilesAction)
{
    // The account and its gifts exist before the window is built, so the start-up requests already
    // see them. Seven gifts fill the grid with types 1 to 7.
    peer.trading().addUser(QStringLiteral("10086"), QStringLiteral("tok-10086"));
    peer.trading().accountOf(QStringLiteral("10086"))->regGiftCount = 7;
    peer.trading().accountOf(QStringLiteral("10086"))->profileBannerType = 2;
    make();
    // The tiles are tried only once the banner has arrived and is stored in the shared data.
    // Waiting for the request alone would not be enough, as its reply is handled later.
    ASSERT_TRUE(waitForRequestsTo(QStringLiteral("api/user/get/profile/banner"), 1));
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().topBannerMO != nullptr; }));
    struct TileCase {
        int tile;             // type = tile + 1
        const char* opened;   // the window it opens, or ""
        bool deposit;         // it switches to the deposit panel
    };
    // Tiles that open a web page (the profile-page action) are left to the grid's own tests.
    const TileCase cases[] = {{0, "AllProductWinView.showWindow", false}, {2, "", true}, {5, "AllProductWinView.showCreditWindow", false}};
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.tile);
        // Going back to the first tab hides the deposit panel, so finding it visible later is the
        // work of this round's tile.
        vc->leftBar->tapIdxBtnWithIdx(0);
        const int before = requestsTo(kRegCouponsPath);
        post(NFCK_ShowRegGiftWin);
        ASSERT_TRUE(waitForRequestsTo(kRegCouponsPath, before + 1));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->giftWindow() && vc->giftWindow()->isVisible(); }));
        ASSERT_EQ(vc->giftWindow()->items().size(), 7);
        ASSERT_TRUE(vc->giftWindowBg());
        EXPECT_EQ(vc->giftWindowBg()->geometry(), vc->mainView->rect());
        EXPECT_TRUE(events().contains(QStringLiteral("8_6_1")));
        WindowCenter::clearOpened();
        // Fires the button's action directly. The layer must be gone as soon as the call returns,
        // with no wait in between.
        vc->giftWindow()->items().at(c.tile)->btn()->sendAction();
        EXPECT_EQ(vc->giftWindowBg(), nullptr) << "the action closed the grid and its layer";
        if (*c.opened) {
            EXPECT_TRUE(WindowCenter::openedNames().contains(QLatin1String(c.opened))) << WindowCenter::openedNames().join(',').toStdString();
        }
        if (c.deposit) {
            EXPECT_TRUE(vc->rechargeView()->isVisible());
            EXPECT_EQ(vc->rechargeView()->rechargeSource(), QStringLiteral("reg_gift_3"));
        }
    }
    // Closes the windows that the tiles opened and that are still registered in the shared list,
    // so they do not stay open for later tests. Entries may be null, hence the check.
    for (const auto& w : LTPublicData::sharedData().winArr)
        if (w) w->hideAction();
}

TEST_F(MainWindowPanelsPeer, GiftReplyAfterLogoutShowsNothing)
{
    peer.api().route(kRegCouponsPath, [](const ApiCall&) { return ApiReply::held(); });
    make();
    post(NFCK_ShowRegGiftWin);
    // The logout must come after the request has reached the broker and before its reply; the held
    // call fixes that order.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    logOut();
    // Two gifts would open the window for a logged-in user, as the test with two and three gifts
    // shows. The absence of the layer is therefore due to the logout and not to an empty reply.
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::ok(QJsonArray{QJsonObject{}, QJsonObject{}})));
    TestSupport::spin(300);
    EXPECT_EQ(vc->giftWindowBg(), nullptr);
}

TEST_F(MainWindowPanelsPeer, StartUpSendsItsRequestsAndAnnouncesTheAlertSettings)
{
    // The broker's own start-up alert has no type and opens nothing, so a reply with type 2 is put
    // in its place before the window starts.
    peer.api().route(QStringLiteral("api/startup/home/frame"),
                     [](const ApiCall&) { return ApiReply::ok(QJsonObject{{"type", "2"}}); });
    NSUserDefaults_LT::lt_removeObjFoKey(WaitLoginAlertView::flagKey());
    make();
    // Trading times, start-up, alert settings, the deposit offer, the banner, all products' trading
    // parameters (empty code) and the start-up alert (replies may ask for some again).
    const QStringList paths{"api/trade/product/tradetime", "api/startup/init",
                            "api/quotation/reminder/product/setting/list", "api/startup/select/recharge/v2",
                            "api/user/get/profile/banner", "api/trade/product/list", "api/startup/home/frame"};
    for (const QString& path : paths) {
        EXPECT_TRUE(waitForRequestsTo(path, 1)) << path.toStdString();
    }
    // An empty string and a missing parameter read the same through value(), so the presence of
    // the key is checked separately.
    const auto productParams = peer.api().requestsTo("api/trade/product/list").value(0).params;
    EXPECT_TRUE(productParams.contains("code")) << "all products are asked for with an empty code, not without one";
    EXPECT_EQ(productParams.value("code").toString(), QString());
    // The announcement must come exactly once, even though some start-up requests may be repeated.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_FirstLoadRemindSets) == 1; }));
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains("WaitLoginAlertView"); }));
    EXPECT_TRUE(WaitLoginAlertView::current() && WaitLoginAlertView::current()->isVisible()) << "the start-up alert shows its notice";
    EXPECT_EQ(LTPublicData::sharedData().mainTabType, 0u);
    EXPECT_TRUE(vc->contentBox->isVisible());
}

TEST_F(MainWindowPanelsPeer, ClosingACopiedPositionTakesItOutOfTheAccountEverywhere)
{
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("10086"));
    ASSERT_NE(account, nullptr);
    // Opens a small position straight at the broker, before the window exists, so the client
    // learns of it by loading the account.
    const auto opened = peer.trading().open(*account, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("0.01"), QString(),
                                            QString(), false, false, QString());
    ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    // The copy id links the position to copy order 8801, the one the pop-over is given below; that
    // is how the pop-over finds its single row.
    account->positions.last().copyId = QStringLiteral("8801");
    // The id is read through the client's own parsing of the broker's JSON, so it has the form in
    // which the client's lists hold it.
    const QString orderId = HoldMO::objWithDict(peer.trading().positionJson(account->positions.last()).toVariantMap())->orderId;
    auto& hub = LTPublicData::sharedData();
    // The client keeps positions in two places: the account's own list of maps and the shared list
    // of HoldMO objects. Each has its own check, because a closed position could leave one and
    // linger in the other.
    const auto accountHolds = [&] {
        if (!hub.accountInfo) return false;
        for (const QVariant& h : hub.accountInfo->holdList())
            if (h.toMap().value(QStringLiteral("orderId")).toString() == orderId) return true;
        return false;
    };
    const auto hubHolds = [&] {
        return std::any_of(hub.holds.cbegin(), hub.holds.cend(), [&](const auto& h) { return h && h->orderId == orderId; });
    };
    make();
    // Both lists must hold the position first, or its absence at the end would say nothing about
    // the close.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return accountHolds() && hubHolds(); }, 10000));

    // The holdings pop-over of the copy card, over the window as the copy feed shows it.
    CopyHoldView pop(false, vc.get());
    pop.setMo(CopyMo::objWithDict(QVariantMap{{"orderId", "8801"}, {"code", "EURUSD"}}));
    pop.show();
    ASSERT_EQ(pop.list().size(), 1);
    // Noted just before the close, so the later comparison counts only reloads posted from here
    // on.
    const int reloads = posted(NFCK_ReloadAccount);
    pop.rowAt(0)->closeBtnAction();
    ConfirmOrderWindow* confirm = nullptr;
    // The close button asks for confirmation in a top-level window. It is searched for by type,
    // and `showing` leaves out a confirmation window that is not in use.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<ConfirmOrderWindow*>(top); w && w->showing) confirm = w;
        return confirm != nullptr;
    }));
    confirm->sureBlock();
    // Waits for both ends: the broker has dropped the position and the pop-over has emptied its
    // list. The two client lists are then checked at once, before any further wait could let a
    // fresh load tidy them.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.isEmpty() && pop.list().isEmpty(); }, 10000));
    EXPECT_FALSE(hubHolds());
    EXPECT_FALSE(accountHolds()) << "the account's figures still count the closed position";
    EXPECT_GT(posted(NFCK_ReloadAccount), reloads);
    // The account fetched again agrees.
    TestSupport::spin(500);
    EXPECT_FALSE(hubHolds());
    EXPECT_FALSE(accountHolds());
}

TEST_F(MainWindowPanelsPeer, ThePendingCashNoticeGoesWithTheUserAtLogout)
{
    peer.api().route(QStringLiteral("api/startup/home/frame"),
                     [](const ApiCall&) { return ApiReply::ok(QJsonObject{{"type", "2"}, {"sendAmount", "75.5"}}); });
    NSUserDefaults_LT::lt_removeObjFoKey(WaitLoginAlertView::flagKey());
    make();
    ASSERT_TRUE(TestSupport::waitUntil([] { return WaitLoginAlertView::current() && WaitLoginAlertView::current()->isVisible(); }));
    // A guarded pointer, because the logout may delete the notice. It then reads as null, and the
    // check below accepts either a deleted notice or a hidden one.
    const QPointer<WaitLoginAlertView> notice(WaitLoginAlertView::current());
    logOut();
    post(NFCK_Logout);
    TestSupport::spin(100);
    EXPECT_EQ(WaitLoginAlertView::current(), nullptr);
    EXPECT_TRUE(!notice || !notice->isVisible());
    // Looks through the window's children as well, since a notice could remain there although
    // current() no longer points to it.
    for (const auto* left : vc->findChildren<WaitLoginAlertView*>()) EXPECT_FALSE(left->isVisible());
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("mainwindow-after-logout-pending-cash"));
}

TEST_F(MainWindowPanelsPeer, StartUpAlertWithoutATypeOpensNothing)
{
    // The broker's own start-up alert has an empty type.
    make();
    ASSERT_TRUE(waitForRequestsTo("api/startup/home/frame", 1));
    // The request has been seen, but its reply may still be on the way; the pause lets it be
    // handled before the test concludes that nothing opened.
    TestSupport::spin(300);
    EXPECT_FALSE(WindowCenter::openedNames().contains("WaitLoginAlertView"));
}

TEST_F(MainWindowPanels, ClickOnTheWindowBackgroundClosesChoosers)
{
    make();
    // The press is sent straight to the main view, so the result does not depend on which child
    // lies under the point.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(500, 300), QPointF(500, 300), QPointF(500, 300), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vc->mainView, &press);
    // 99 is the value that a click on the background leaves as the last click; the product column
    // leaves values above 100.
    EXPECT_EQ(LTPublicData::sharedData().mouseLastClick, 99);
    EXPECT_EQ(posted(NFCK_HideChooseAction), 1);
}

TEST_F(MainWindowPanels, ProductColumnClickNamesTheListAndTracksHeldProductsOnlyWithPositions)
{
    struct Case { int showProductIdx; bool positions; int lastClick; bool tracked; };
    // List 2 gives 102, list 1 gives 118, and 0 and 5 both give 101, so an index without a value
    // of its own falls back to that of list 0. The event is tracked for list 1 alone, and there
    // only while a position is held, which the two rows with index 1 show.
    const Case cases[] = {{2, true, 102, false}, {1, true, 118, true}, {1, false, 118, false},
                          {0, true, 101, false}, {5, false, 101, false}};
    make();
    auto& hub = LTPublicData::sharedData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showProductIdx);
        hub.showProductIdx = c.showProductIdx;
        hub.holds.clear();
        // An empty HoldMO is enough, as what matters here is whether the list has an entry, not
        // what the entry says.
        if (c.positions) hub.holds << std::make_shared<HoldMO>();
        TrackManager::clearTrackedEvents();
        // Without clearing, the notifications of earlier rounds would add up and the count of one
        // would fail from the second row on.
        NotificationCenter::defaultCenter().clearRecorded();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(vc->leftView, &press);
        EXPECT_EQ(hub.mouseLastClick, c.lastClick);
        EXPECT_EQ(events().contains("1_54_5"), c.tracked);
        EXPECT_EQ(posted(NFCK_HideChooseAction), 1);
    }
    // The shared data outlives this window, so the list and the index are put back to their plain
    // state for the tests that follow.
    hub.holds.clear();
    hub.showProductIdx = 0;
}
