// The quick tab's pop-ups: the demo top-up window, the not-enough-credit warning, the closed-orders
// panel and the demo first-use guide, on their own and against the simulated broker.
#include "foundation/Shorthands.h"
#include "support/AppState.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/LTPublicData.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/AddSimBalanceWindow.h"
#include "quick/QPublicData.h"
#include "quick/QuickCreditNoEnoughWindow.h"
#include "quick/QuickDemoGuid.h"
#include "quick/QuickStopPushView.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/TipWindow.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace {


// Drives the quick tab's pop-ups through their own methods and checks three things: the window's
// state, the notifications recorded while it acts, and the requests that reach the simulated
// broker. QuickPopups logs one user in and resets the shared data around each test. QuickNotices
// builds on it by placing demo orders and moving the broker's clock until they end, so the notices
// carry ids the broker knows. Replies arrive asynchronously: a test waits for a condition before
// it checks a result, and spins for a moment where it has to show that nothing further happens.
const QString kQuickPopupsUser = QStringLiteral("u-quick-pop");
const QString kQuickPopupsToken = QStringLiteral("tok-quick-pop");
const QString kList = QStringLiteral("api/option/sim/balance/list");
const QString kAdd = QStringLiteral("api/option/add/sim/balance");
const QString kShow = QStringLiteral("api/option/notify/show");

// The broker's clock reads clockMs through a lambda that captures this fixture, so a test moves
// the broker's time by assigning to the member.
class QuickPopups : public NetTest {
protected:
    void SetUp() override
    {
        // The order matters. The user has to exist at the broker before logIn uses the token, and
        // recording starts last, so notifications posted during the login do not end up in the
        // record a test looks at.
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        QPublicData::sharedData().resetForTests();
        peer.market().setClock([this] { return clockMs; });
        peer.trading().addUser(kQuickPopupsUser, kQuickPopupsToken);
        logIn(kQuickPopupsUser, kQuickPopupsToken);
        NotificationCenter::defaultCenter().setRecording(true);
    }
    void TearDown() override
    {
        // Recording stops before the clean-up, which may itself post. The day theme is put back
        // because several tests finish on the night pass of their loop, and an ASSERT can leave a
        // test halfway through one.
        NotificationCenter::defaultCenter().setRecording(false);
        theme().changeTheme(true);
        QPublicData::sharedData().resetForTests();
        NetTest::TearDown();
    }
    // The number covers all requests to the path so far, not those since the last call. A test
    // that opens a window more than once therefore compares with a count taken beforehand, as
    // openTopUp does.
    int count(const QString& path) { return int(peer.api().requestsTo(path).size()); }

    // An open top-up window whose suggested amounts have arrived.
    AddSimBalanceWindow* openTopUp()
    {
        const int before = count(kList);
        AddSimBalanceWindow* w = AddSimBalanceWindow::showWindow();
        // Both conditions are needed: the broker counts the request before the window has handled
        // the reply, and the buttons show that the reply has been used. EXPECT is used because
        // gtest's ASSERT cannot stand in a function that returns a value, so after a timeout the
        // window is still returned and the caller carries on.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return count(kList) == before + 1 && !w->amountButtons().isEmpty(); }));
        return w;
    }

    // A fixed start keeps the broker's times the same from run to run. QuickNotices::closeOrders
    // moves it forward to let orders end.
    qint64 clockMs = 1'765'000'000'000;
};

// ---- demo top-up

TEST_F(QuickPopups, TopUpChecksTheBalanceAfterTheTopUp)
{
    // The limits apply to the balance plus the entered amount, and both ends are allowed: 9500 +
    // 600 = 10100 is over 10000 and gives the error, while 9500 + 500 = 10000 passes. Zero and an
    // empty field show no error but still keep the button disabled. The 9999.99 rows need the
    // cents to add up exactly, as 0.01 reaches the maximum and 0.02 passes it.
    struct Case { const char* balance; qint64 min, max; const char* entered; QString error; bool sure; };
    const Case cases[] = {
        {"9500", 0, 10000, "600", WQLanguage::localizedStr("LSK_13_45", {"10000"}), false},
        {"9500", 0, 10000, "500", "", true},
        {"0", 1000, 10000, "500", WQLanguage::localizedStr("LSK_13_44", {"1000"}), false},
        {"0", 0, 10000, "0", "", false},
        {"0", 0, 10000, "", "", false},
        {"9999.99", 0, 10000, "0.01", "", true},
        {"9999.99", 0, 10000, "0.02", WQLanguage::localizedStr("LSK_13_45", {"10000"}), false},
    };
    AddSimBalanceWindow* w = openTopUp();
    for (const Case& c : cases) {
        QPublicData::sharedData().simulation_balance = QString::fromLatin1(c.balance);
        w->minAmount = c.min;
        w->maxAmount = c.max;
        // Two neighbouring rows both enter 500 under different balances and limits. Going through
        // the empty text makes the second one a real change of the field, so it is judged by the
        // new values and not left with the earlier verdict.
        w->amountField()->setText(QString());
        w->amountField()->setText(QString::fromLatin1(c.entered));
        EXPECT_EQ(w->errorText(), c.error) << c.balance << " + " << c.entered;
        EXPECT_EQ(w->fieldHasErrorBorder(), !c.error.isEmpty()) << c.entered;
        EXPECT_EQ(w->sureBtn()->isEnabled(), c.sure) << c.balance << " + " << c.entered;
    }
    // Emptying the field after an error clears it.
    w->amountField()->setText("600000");
    // The last row of the table left the balance at 9999.99 and the maximum at 10000, so 600000 is
    // certain to be refused. Without an error here the clearing below would prove nothing.
    ASSERT_FALSE(w->errorText().isEmpty());
    w->clearBtnActon();
    EXPECT_TRUE(w->errorText().isEmpty());
    EXPECT_FALSE(w->fieldHasErrorBorder());
    w->hideAction();
}

TEST_F(QuickPopups, SuggestedAmountsThatFitTheRowBecomeButtons)
{
    // Buttons start at x 12 and follow at steps of 84, so button i stands at 12 + 84 * i. Of six
    // amounts four fit, the last at 264; the fifth would start at 348 and is left out, not wrapped
    // or squeezed in.
    struct Case { QList<qint64> amounts; QList<int> xs; };
    const Case cases[] = {
        {{100, 500, 1000}, {12, 96, 180}},
        {{1, 2, 3, 4, 5, 6}, {12, 96, 180, 264}},
    };
    for (const Case& c : cases) {
        peer.trading().quick.amountList = c.amounts;
        AddSimBalanceWindow* w = openTopUp();
        ASSERT_EQ(w->amountButtons().size(), c.xs.size());
        for (int i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(w->amountButtons().at(i)->x(), c.xs.at(i));
            EXPECT_EQ(w->amountButtons().at(i)->title(), u'$' + QString::number(c.amounts.at(i)));
        }
        // The title carries a dollar sign but the field receives the bare digits, which is the
        // form the amount check works on.
        w->amountButtons().at(1)->click();
        EXPECT_EQ(w->amountField()->text(), QString::number(c.amounts.at(1)));
        w->hideAction();
        // The old window has to be gone before the next row. While one is open, showWindow returns
        // it and sends no new list request, so openTopUp would wait in vain and the new amounts
        // would not be seen.
        TestSupport::waitUntil([] { return !LTPublicData::sharedData().windowWithClass("AddSimBalanceWindow"); });
    }
}

TEST_F(QuickPopups, OpeningTheOpenWindowAsksForNothingMore)
{
    AddSimBalanceWindow* w = openTopUp();
    const int lists = count(kList);
    EXPECT_EQ(AddSimBalanceWindow::showWindow(), w);
    // The pause gives a second request, if one was sent, time to reach the broker; comparing the
    // counts at once could pass too early.
    TestSupport::spin(50);
    EXPECT_EQ(count(kList), lists);
    w->hideAction();
}

TEST_F(QuickPopups, ADoublePressSendsOneTopUp)
{
    QPublicData::sharedData().simulation_balance = "0";
    AddSimBalanceWindow* w = openTopUp();
    // The window may be deleted once the top-up succeeds, so the wait further down goes through a
    // guarded pointer and accepts either a deleted window or one that is no longer showing.
    QPointer<AddSimBalanceWindow> alive(w);
    w->amountField()->setText("500");
    ASSERT_TRUE(w->sureBtn()->isEnabled());
    // Holding the reply keeps the first top-up under way for as long as the test needs. Two
    // presses come before the request has reached the broker and a third while its reply is
    // outstanding, so both moments are covered.
    peer.api().holdPath(kAdd, true);
    w->sureAction();
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return peer.api().heldCount() == 1; }));
    w->sureAction();
    TestSupport::spin(50);
    EXPECT_EQ(count(kAdd), 1);
    EXPECT_TRUE(w->busy());
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&alive] { return !alive || !alive->showing; }));
    EXPECT_EQ(lastParams(peer, kAdd).value("amount").toString(), "500");
    peer.api().holdPath(kAdd, false);
}

// A window released on closing is deleted by the reset before the next test: kept alive, hidden,
// it would still answer notifications and replies there.
TEST(QuickPopupsReset, ATopUpWindowLeftOpenIsGoneBeforeTheNextTest)
{
    QPointer<AddSimBalanceWindow> w(AddSimBalanceWindow::showWindow());
    ASSERT_TRUE(w);
    // Counted while the window is open, so that it includes the window's own observer. The check
    // after the reset asks for fewer and not for an exact number, since the reset may remove
    // observers of other objects as well.
    const int themeObservers = NotificationCenter::defaultCenter().observerCount(NFCK_ThemeChage);
    TestSupport::resetAppState();
    EXPECT_TRUE(w.isNull());
    EXPECT_LT(NotificationCenter::defaultCenter().observerCount(NFCK_ThemeChage), themeObservers);
}

TEST_F(QuickPopups, AFailedTopUpShowsTheServersMessage)
{
    QPublicData::sharedData().simulation_balance = "0";
    AddSimBalanceWindow* w = openTopUp();
    // The broker takes at least 100.
    w->amountField()->setText("50");
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().windowWithClass("TipWindow") != nullptr; }));
    auto* tip = qobject_cast<TipWindow*>(LTPublicData::sharedData().windowWithClass("TipWindow"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->msg, "top-up must be 100 to 100000");
    // There is no wait here on purpose: by the time the tip appears the top-up window must already
    // be closed, so the two are not on screen together.
    EXPECT_FALSE(LTPublicData::sharedData().windowWithClass("AddSimBalanceWindow"));
    tip->hideAction();
}

TEST_F(QuickPopups, Pictures_TopUpScreenshots)
{
    for (bool day : {true, false}) {
        theme().changeTheme(day);
        QPublicData::sharedData().simulation_balance = "9500";
        AddSimBalanceWindow* w = openTopUp();
        w->amountField()->setText("600");
        TestSupport::saveScreenshot(w, day ? "quick_topup_error_day" : "quick_topup_error_night");
        w->hideAction();
        TestSupport::waitUntil([] { return !LTPublicData::sharedData().windowWithClass("AddSimBalanceWindow"); });
    }
}

// ---- not enough credit

TEST_F(QuickPopups, RefusalCodesPickTheWarningAndItsButton)
{
    // The flag shown says whether the code opens this warning at all. Code 20200 is the one row
    // whose button leads to the task view; the other shown codes share a button that merely closes
    // the window. An empty server message, as with 80211, does not keep the warning away.
    struct Case { const char* code; const char* message; bool shown; const char* button; bool task; };
    const Case cases[] = {
        {"20200", "Not enough credit", true, "LSK_3_256", true},
        {"80211", "", true, "LSK_3_257", false},
        {"80210", "Balance too low", true, "LSK_3_257", false},
        {"20000", "x", true, "LSK_3_257", false},
        {"30026", "insufficient balance", false, "", false},
    };
    for (const Case& c : cases) {
        // The simulated broker is told to refuse the order, so the result under test has come
        // through the real request and its parsing and is not put together by hand.
        peer.trading().quick.createErrorCode = QString::fromLatin1(c.code);
        peer.trading().quick.createErrorMessage = QString::fromLatin1(c.message);
        const LTResponse r = completion([](LTResponseBlock f) {
            RequestCenter::reqOptionCreateOrder({{"contract", "EURUSD"}, {"type", "2"}, {"simulation", "0"}, {"amount", "10"}}, f);
        });
        ASSERT_EQ(r.code(), QString::fromLatin1(c.code));
        EXPECT_EQ(QuickCreditNoEnoughWindow::canShowWithResult(r), c.shown) << c.code;
        if (!c.shown) continue;
        NotificationCenter::defaultCenter().clearRecorded();
        QPointer<QuickCreditNoEnoughWindow> w = QuickCreditNoEnoughWindow::showWinWithResult(r);
        EXPECT_EQ(w->headline(), lsk("LSK_3_86"));
        EXPECT_EQ(w->winTitle, lsk("LSK_3_86"));
        EXPECT_EQ(w->message(), QString::fromLatin1(c.message));
        EXPECT_EQ(w->confirmBtn()->title(), lsk(c.button)) << c.code;
        w->confirmBtn()->click();
        EXPECT_EQ(NotificationCenter::defaultCenter().recordedNames().count(NFCK_ShowView_Task), c.task ? 1 : 0) << c.code;
        // deleteLater takes effect when control returns to the event loop, which does not happen
        // inside this loop body. Sending the deferred deletions by hand carries them out now, and
        // the guarded pointer turns null if the button closed the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w) << "the button closes the window";
    }
}

TEST_F(QuickPopups, EveryRefusalOpensItsOwnWarning)
{
    const LTResponse r = LTResponse::responseWithDict(QVariantMap{{"errorCode", "80211"}, {"errorInfo", "low"}});
    QPointer<QuickCreditNoEnoughWindow> a = QuickCreditNoEnoughWindow::showWinWithResult(r);
    QPointer<QuickCreditNoEnoughWindow> b = QuickCreditNoEnoughWindow::showWinWithResult(r);
    // Unlike the top-up window, which is returned again while it is open, each refusal gets a
    // window of its own, so a second warning does not replace the text of the first.
    EXPECT_NE(a.data(), b.data());
    for (bool day : {true, false}) {
        theme().changeTheme(day);
        // The window was opened with code 80211. Giving it a 20200 result while it is open has to
        // change both the message and the kind of button, which is what isTask() reports.
        a->setRes(LTResponse::responseWithDict(QVariantMap{{"errorCode", "20200"}, {"errorInfo", "Your voucher credit does not cover this order"}}));
        EXPECT_TRUE(a->isTask());
        EXPECT_EQ(a->message(), "Your voucher credit does not cover this order");
        TestSupport::saveScreenshot(a, day ? "quick_credit_day" : "quick_credit_night");
    }
    a->hideAction();
    b->hideAction();
}

// ---- closed-orders panel

std::shared_ptr<HoldHisMO> notice(const char* id, const char* pl, bool demo, bool voucher)
{
    auto h = std::make_shared<HoldHisMO>();
    h->ID = QString::fromLatin1(id);
    h->contract = QStringLiteral("EURUSD");
    h->profitLoss = QString::fromLatin1(pl);
    h->isTest = demo ? 1 : 0;
    // The closed-order model keeps this flag as the text "1" or "0", whereas isTest next to it is
    // a number.
    h->isJuan = voucher ? QStringLiteral("1") : QStringLiteral("0");
    h->amount = QStringLiteral("10");
    // The open and the close price differ on purpose, so a test can tell which of the two the card
    // displays.
    h->createPrice = QStringLiteral("1.08512");
    h->closePrice = QStringLiteral("1.08577");
    h->fee = QStringLiteral("0.10");
    return h;
}

// The panel is a child of host, which deletes it, so the raw pointer is valid as long as this
// struct lives. It starts hidden at y 600, just below the bottom edge of the 600 high host, with
// 900 - 489 + 480 = 891 leaving 9 pixels free on the right.
struct PanelHost {
    PanelHost()
    {
        host.resize(900, 600);
        panel = new QuickStopPushView(QRectF(900 - 489, 600, 480, 132), &host);
        panel->hide();
    }
    QWidget host;
    QuickStopPushView* panel;
};

TEST_F(QuickPopups, PagerArrowsFollowThePage)
{
    PanelHost h;
    QuickStopPushView& p = *h.panel;
    p.setList({notice("1", "5", false, false)});
    EXPECT_EQ(p.pageText(), "1/1");
    EXPECT_FALSE(p.leftBtn()->isEnabled());
    EXPECT_FALSE(p.rightBtn()->isEnabled());

    // Pages count from 1, with one notice to a page. Page 2 of 3 is the position where both arrows
    // are enabled; at either end addPage and subPage stay put, so four steps back from page 3 go
    // 2, 1, 1, 1.
    p.setList({notice("1", "5", false, false), notice("2", "-5", false, false), notice("3", "1", true, false)});
    p.setCurPage(2);
    EXPECT_TRUE(p.leftBtn()->isEnabled());
    EXPECT_TRUE(p.rightBtn()->isEnabled());
    p.addPage();
    EXPECT_EQ(p.curPage(), 3);
    EXPECT_FALSE(p.rightBtn()->isEnabled());
    p.addPage();
    EXPECT_EQ(p.curPage(), 3);
    for (int i = 0; i < 4; ++i) p.subPage();
    EXPECT_EQ(p.curPage(), 1);

    // A shorter list while page 3 shows moves to its last page.
    p.setCurPage(3);
    p.setList({notice("1", "5", false, false), notice("2", "-5", false, false)});
    EXPECT_EQ(p.curPage(), 2);
    EXPECT_EQ(p.pageText(), "2/2");
    EXPECT_EQ(p.plText(), "-$5.00");
}

TEST_F(QuickPopups, CardShowsTheResultOfTheOrder)
{
    const auto& t = theme();
    // The title follows demo or real and gain or loss, with zero taken as a gain. A voucher order
    // that did not gain is the special case: its colour is dark instead of red or green and the
    // help mark appears. A voucher gain looks like any other gain.
    struct Case { const char* name; const char* pl; bool demo, voucher; const char* title; const char* caption; QColor colour; bool help; };
    const Case cases[] = {
        {"real gain", "8.5", false, false, "LSK_13_28", "LSK_3_15", t.Green_Title(), false},
        {"real loss", "-10", false, false, "LSK_13_27", "LSK_3_16", t.Red_Title(), false},
        {"demo loss", "-10", true, false, "LSK_13_29", "LSK_3_16", t.Red_Title(), false},
        {"demo gain", "3", true, false, "LSK_13_30", "LSK_3_15", t.Green_Title(), false},
        {"voucher loss", "-10", false, true, "LSK_13_27", "LSK_3_16", t.Dark_Title(), true},
        {"voucher gain", "4", false, true, "LSK_13_28", "LSK_3_15", t.Green_Title(), false},
        {"voucher zero", "0", false, true, "LSK_13_28", "LSK_3_15", t.Dark_Title(), true},
    };
    PanelHost h;
    for (const Case& c : cases) {
        // The one panel is reused for all rows, so a row also checks that what the previous one
        // showed is taken back. The voucher gain comes right after the voucher loss and must lose
        // its help mark.
        h.panel->setList({notice("1", c.pl, c.demo, c.voucher)});
        EXPECT_EQ(h.panel->titleText(), WQLanguage::localizedStr(QString::fromLatin1(c.title), {"EURUSD"})) << c.name;
        EXPECT_EQ(h.panel->plCaption(), lsk(c.caption)) << c.name;
        EXPECT_EQ(h.panel->plColor(), c.colour) << c.name;
        EXPECT_EQ(h.panel->plHelpShown(), c.help) << c.name;
        EXPECT_EQ(h.panel->voucherIconShown(), c.voucher) << c.name;
        EXPECT_EQ(h.panel->amountText(), "$10.00 ") << c.name;
        EXPECT_EQ(h.panel->closePriceCaption(), lsk("LSK_3_76")) << c.name;
        EXPECT_EQ(h.panel->closePriceText(), "1.08577") << c.name << ": the close price under its caption, not the open";
        // The colour rule survives a theme change.
        h.panel->changeThemeColor();
        // The theme itself has not been switched, so the expected colour is the same as before. A
        // refresh that went by the sign alone would turn the voucher loss red here.
        EXPECT_EQ(h.panel->plColor(), c.colour) << c.name;
    }
    auto noClose = notice("1", "5", false, false);
    noClose->closePrice.clear();
    h.panel->setList({noClose});
    EXPECT_EQ(h.panel->closePriceText(), "-");
}

TEST_F(QuickPopups, DraggingStopsAtTheContainersEdges)
{
    PanelHost h;
    h.panel->move(100, 100);
    struct Case { QPointF to; QPoint at; };
    // Each drag starts where the previous one ended. From 100,100 a move of 50,20 gives 150,120;
    // the next would go negative and stops at 0,0; the last stops at 420,468, the host's size less
    // the panel's, so the panel remains wholly inside.
    const Case cases[] = {{{50, 20}, {150, 120}}, {{-500, -500}, {0, 0}}, {{5000, 5000}, {900 - 480, 600 - 132}}};
    for (const Case& c : cases) {
        h.panel->moveGesture(QPointF(0, 0), true);
        h.panel->moveGesture(c.to, false);
        EXPECT_EQ(h.panel->pos(), c.at) << c.to.x();
    }
}

class QuickNotices : public QuickPopups {
protected:
    // Places n demo orders one after the other, then moves the broker's clock past their end and
    // asks for the notices. The clock has to move before the list is requested, as the orders
    // would otherwise still be open and the list empty.
    QList<std::shared_ptr<HoldHisMO>> closeOrders(int n)
    {
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(completion([](LTResponseBlock f) {
                RequestCenter::reqOptionCreateOrder({{"contract", "EURUSD"}, {"type", "2"}, {"simulation", "1"}, {"amount", "10"}}, f);
            }).success());
        clockMs = quickOrdersEndedMs(peer, kQuickPopupsUser);
        return HoldHisMO::objsWithList(completion([](LTResponseBlock f) { RequestCenter::reqOptionNotifyList(f); }).resArr());
    }
    // Asks the broker afresh on each call, so the number tells which notices the broker still
    // regards as not shown, whatever the panel believes.
    int listed() { return int(completion([](LTResponseBlock f) { RequestCenter::reqOptionNotifyList(f); }).resArr().size()); }
};

TEST_F(QuickNotices, ClosingReportsEachNoticeInTurn)
{
    PanelHost h;
    const auto notices = closeOrders(3);
    ASSERT_EQ(notices.size(), 3);
    h.panel->setList(notices);
    h.panel->showView();
    // Page 2 is chosen so that the return to page 1 on hiding can be seen. The reports must
    // nevertheless start with the first notice and not with the page in view.
    h.panel->setCurPage(2);
    peer.api().holdPath(kShow, true);
    h.panel->hideView();
    EXPECT_TRUE(h.panel->isHidden());
    EXPECT_EQ(h.panel->curPage(), 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TestSupport::waitUntil([this, i] { return count(kShow) == i + 1; }));
        TestSupport::spin(30);
        EXPECT_EQ(count(kShow), i + 1) << "one request at a time";
        EXPECT_EQ(lastParams(peer, kShow).value("orderId").toString(), notices.at(i)->ID);
        // Held requests are numbered in order of arrival and keep their number after others are
        // released, so the i-th report is released by i and not by 0.
        ASSERT_TRUE(peer.api().releaseHeld(i));
    }
    ASSERT_TRUE(TestSupport::waitUntil([&h] { return h.panel->orderIdList().isEmpty(); }));
    peer.api().holdPath(kShow, false);
    EXPECT_EQ(listed(), 0);
}

TEST_F(QuickNotices, ANoticeWithoutIdDoesNotStopTheOthers)
{
    PanelHost h;
    peer.trading().quick.noticeWithoutId = true;
    const auto notices = closeOrders(3);
    ASSERT_EQ(notices.size(), 3);
    // The notice without an id comes first in the list, which is the hardest place: a report loop
    // that stopped there would send nothing for the other two.
    ASSERT_TRUE(notices.first()->ID.isEmpty());
    h.panel->setList(notices);
    h.panel->hideView();
    ASSERT_TRUE(TestSupport::waitUntil([&h] { return h.panel->orderIdList().isEmpty(); }));
    EXPECT_EQ(count(kShow), 2);
    EXPECT_EQ(listed(), 1) << "the one without an id is listed again";
}

TEST_F(QuickNotices, AFailedReportKeepsTheRestForTheNextClose)
{
    PanelHost h;
    const auto notices = closeOrders(2);
    h.panel->setList(notices);
    peer.trading().quick.notifyShowFails = true;
    h.panel->hideView();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return count(kShow) == 1; }));
    TestSupport::spin(50);
    EXPECT_EQ(count(kShow), 1);
    // The failed report keeps its own id too, so both are still there. The second hideView starts
    // again from the first one without a new setList.
    EXPECT_EQ(h.panel->orderIdList().size(), 2);
    peer.trading().quick.notifyShowFails = false;
    h.panel->hideView();
    ASSERT_TRUE(TestSupport::waitUntil([&h] { return h.panel->orderIdList().isEmpty(); }));
    EXPECT_EQ(listed(), 0);
}

TEST_F(QuickNotices, LogoutHidesWithoutReporting)
{
    PanelHost h;
    h.panel->setList(closeOrders(2));
    h.panel->showView();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_TRUE(h.panel->isHidden());
    TestSupport::spin(50);
    EXPECT_EQ(count(kShow), 0);
}

TEST_F(QuickNotices, Pictures_PanelScreenshots)
{
    PanelHost h;
    // PanelHost puts the panel below the host's bottom edge, out of the picture. Shrinking the
    // host to the panel's 480 by 132 and moving the panel to the origin makes the picture show the
    // card alone.
    h.host.resize(480, 132);
    h.panel->move(0, 0);
    h.panel->show();
    h.host.show();
    for (bool day : {true, false}) {
        theme().changeTheme(day);
        h.panel->setList({notice("1", "-10", false, true), notice("2", "8.5", true, false)});
        TestSupport::saveScreenshot(&h.host, day ? "quick_closed_panel_day" : "quick_closed_panel_night");
    }
}

// ---- demo guide

TEST_F(QuickPopups, GuideShowsOncePerUser)
{
    QWidget host;
    host.resize(800, 600);
    auto* guide = new QuickDemoGuid(&host);
    NSUserDefaults_LT::lt_removeObjFoKey(QuickDemoGuid::flagKey());
    // The flag is kept in the user defaults and would make showView do nothing, so the test has to
    // start without it.
    ASSERT_FALSE(QuickDemoGuid::maskShowed());
    guide->showView();
    EXPECT_FALSE(guide->isHidden());
    // The 318 by 336 guide is centred in its parent: (800 - 318) / 2 = 241 and (600 - 336) / 2 =
    // 132.
    EXPECT_EQ(guide->geometry(), QRect(241, 132, 318, 336));
    EXPECT_TRUE(QPublicData::sharedData().simulationTradeMask);
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QuickDemoGuid::flagKey()).toString(), "1");
    EXPECT_TRUE(QuickDemoGuid::maskShowed());

    guide->hideView();
    guide->showView();
    EXPECT_TRUE(guide->isHidden()) << "the flag keeps it away";
    logOut();
    EXPECT_TRUE(QuickDemoGuid::maskShowed()) << "nobody logged in sees it";
}

TEST_F(QuickPopups, GuideButtonsPostTheNextCoachMarks)
{
    struct Case { const char* name; std::function<void(QuickDemoGuid*)> act; QList<uint> posted; };
    const Case cases[] = {
        {"close", [](QuickDemoGuid* g) { g->closeBtn()->click(); }, {22, 25}},
        {"trade", [](QuickDemoGuid* g) { g->tradeBtn()->click(); }, {25}},
        {"logout", [](QuickDemoGuid*) { NotificationCenter::defaultCenter().post(NFCK_Logout); }, {22, 25}},
    };
    for (const Case& c : cases) {
        // The login comes first because maskShowed() is true with nobody logged in, and the flag
        // is removed again because the previous pass set it. Either one would keep the guide
        // hidden.
        logIn(kQuickPopupsUser, kQuickPopupsToken);
        NSUserDefaults_LT::lt_removeObjFoKey(QuickDemoGuid::flagKey());
        // The host lives for a single pass and takes its guide with it, so in the logout row no
        // guide from an earlier pass can answer the notification.
        QWidget host;
        host.resize(800, 600);
        auto* guide = new QuickDemoGuid(&host);
        guide->showView();
        ASSERT_FALSE(guide->isHidden()) << c.name;
        // Cleared after the guide is shown, so that only what the action itself posts is compared.
        // The comparison includes the order: closing and logging out post 22 before 25.
        NotificationCenter::defaultCenter().clearRecorded();
        c.act(guide);
        QList<uint> posted;
        for (const Notification& n : NotificationCenter::defaultCenter().recorded())
            if (n.name == NFCK_ShowQuickMaskView) posted << n.object.toUInt();
        EXPECT_EQ(posted, c.posted) << c.name;
        EXPECT_TRUE(guide->isHidden()) << c.name;
        EXPECT_FALSE(QPublicData::sharedData().simulationTradeMask) << c.name;
    }
}

TEST_F(QuickPopups, Pictures_GuideScreenshots)
{
    for (bool day : {true, false}) {
        theme().changeTheme(day);
        NSUserDefaults_LT::lt_removeObjFoKey(QuickDemoGuid::flagKey());
        QWidget host;
        host.resize(360, 380);
        // The host paints the theme's page colour behind the guide; without it the night picture
        // would show the guide on the default window colour.
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, theme().White_MainBG());
        host.setPalette(pal);
        auto* guide = new QuickDemoGuid(&host);
        guide->showView();
        host.show();
        TestSupport::saveScreenshot(&host, day ? "quick_demo_guide_day" : "quick_demo_guide_night");
    }
}

} // namespace
