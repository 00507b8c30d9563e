// A trader presses an order button (market or limit, in the order panel or the order window)
// while the broker is stopped: the quote feed is lost, the window says "Disconnected", and the
// press reaches no server. The trader is told so with a tip,
// once per press, and no order comes later. The "placing order" card of the press goes with the
// refusal, also when another window came to the front while the press was on its way.
#include "MainWindowFixture.h"

#include "PeerTrading.h"
#include "model/ProductInfoMO.h"
#include "order/components/MarketConfirmView.h"
#include "order/panel/LimitFormView.h"
#include "order/window/CopyOrderPanel.h"
#include "order/window/OrderWindow.h"
#include "ui/LTLoadingView.h"
#include "ui/LTPushButton.h"
#include "ui/LTTipView.h"
#include "ui/ReqFailedWindow.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QLabel>
#include <QTest>

namespace {

struct PressCase {
    const char* name;
    bool inOrderWindow;   // the order window's tab, else the order panel's form
    bool limit;           // the limit (pending-order) tab, else the market one
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class BrokerStoppedPress : public MainWindowPeerFixture, public ::testing::WithParamInterface<PressCase> {
protected:
    void TearDown() override
    {
        NSView_SaveImg::lt_hideTips();
        MainWindowPeerFixture::TearDown();
    }
    // The shown tip banner's text, empty while none shows.
    static QString shownTip()
    {
        LTTipView* tip = LTTipView::sharedInstance();
        if (!tip || !tip->isVisible() || !tip->msgLable) return QString();
        return tip->msgLable->text();
    }
    // The shown "placing order" cards, wherever they are hosted.
    static QList<LTLoadingView*> shownLoadingCards()
    {
        QList<LTLoadingView*> shown;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* card = qobject_cast<LTLoadingView*>(w); card && card->isVisible()) shown.append(card);
        return shown;
    }
    // Whether the tip banner is the topmost thing at its own centre (no card or mask over it).
    static bool tipOnTop()
    {
        LTTipView* tip = LTTipView::sharedInstance();
        if (!tip || !tip->isVisible()) return false;
        QWidget* top = tip->window();
        QWidget* at = top->childAt(tip->mapTo(top, tip->rect().center()));
        return at == tip || (at && tip->isAncestorOf(at)) || top == tip;
    }
    static OrderWindow* shownOrderWindow()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<OrderWindow*>(top); w && w->showing) return w;
        return nullptr;
    }
};

TEST_P(BrokerStoppedPress, EachPressShowsOneTipAndNoOrderFollows)
{
    const PressCase& c = GetParam();
    LTPublicData::sharedData().isNewTradeMode = true;
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("10086"));
    ASSERT_NE(account, nullptr);
    make(QSize(1600, 1000));
    MarketOrderNewView* market = readyMarketFormNew();
    ASSERT_NE(market, nullptr) << "the order form is not ready";
    LTPushButton* button = market->sureBtn;
    QWidget* shot = vc.get();
    if (c.inOrderWindow) {
        WindowCenter::showCreateOrderWindow(market->pmo()->code);
        OrderWindow* w = shownOrderWindow();
        ASSERT_NE(w, nullptr);
        if (c.limit) w->limitAction();
        CopyOrderPanel* panel = c.limit ? w->limitPanel() : w->marketPanel();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return panel->curSpecs() != nullptr; }, 15000));
        button = (c.limit ? w->gdconfirmView() : w->confirmView())->confirmBtn;
        shot = w;
    } else if (c.limit) {
        OrderingView* panel = vc->rightView->orderingView();
        panel->limitAction();
        auto* form = qobject_cast<LimitFormView*>(panel->shownForm());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->canConfirm(); }, 15000)) << "the limit form is not ready";
        button = form->sureBtn;
    }
    settle();
    ASSERT_TRUE(button->isEnabled());
    ASSERT_TRUE(button->isVisible());

    peer.stop();
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().showConnect; }, 15000)) << "the feed was not lost";
    const QString disconnected = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_9"));
    EXPECT_EQ(vc->findChild<QLabel*>(QStringLiteral("loadLab"))->text(), disconnected);
    NSView_SaveImg::lt_hideTips();

    const qsizetype positions = account->positions.size(), pending = account->pending.size();
    const QString offline = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_23"));
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // In the order window, another request's failure comes to the front while the press is on
        // its way (as when the broker stops): the press's card still goes with its refusal.
        if (c.inOrderWindow) WindowCenter::errorWindow(QStringLiteral("Request failed"), QStringLiteral("5001"));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !shownTip().isEmpty(); }, 15000)) << "the press shows nothing";
        EXPECT_EQ(shownTip(), offline);
        EXPECT_TRUE(tipOnTop()) << "the tip is covered";
        settle();
        EXPECT_TRUE(shownLoadingCards().isEmpty()) << "the placing-order card stays after the refusal";
        if (c.inOrderWindow) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* failed = qobject_cast<ReqFailedWindow*>(top); failed && failed->showing) failed->hideAction();
            settle();
            EXPECT_TRUE(shownLoadingCards().isEmpty()) << "the placing-order card stays in the order window";
        }
        if (press == 1) TestSupport::saveScreenshot(shot, QStringLiteral("broker_stopped_press_%1").arg(QLatin1String(c.name)));
        // The chain has ended; nothing of this press shows again.
        settle();
        NSView_SaveImg::lt_hideTips();
        TestSupport::spin(300);
        EXPECT_TRUE(shownTip().isEmpty()) << "a second tip for the one press: " << shownTip().toStdString();
    }
    EXPECT_EQ(account->positions.size(), positions);
    EXPECT_EQ(account->pending.size(), pending);
}

INSTANTIATE_TEST_SUITE_P(Places, BrokerStoppedPress,
                         ::testing::Values(PressCase{"order_panel_market", false, false}, PressCase{"order_panel_limit", false, true},
                                           PressCase{"order_window_market", true, false}, PressCase{"order_window_limit", true, true}),
                         [](const ::testing::TestParamInfo<PressCase>& i) { return std::string(i.param.name); });

} // namespace
