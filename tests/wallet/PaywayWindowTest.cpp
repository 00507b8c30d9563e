// The payment-method window against the broker: the pre-check gate, the method rows, one pay per
// press, every reply code, replies of an earlier login, and the provider page that gets no identity
// and closes at its callback.
#include "support/Hub.h"
#include "wallet/PaywayItem.h"
#include "wallet/PaywayWindow.h"

#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/PlacedTexts.h"
#include "support/TestSupport.h"

#include "NssTrust.h"
#include "PeerTrading.h"
#include "PeerWallet.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/AYStatusMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/PaywayMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/AlertWindow.h"
#include "ui/LTPushButton.h"
#include "ui/LTTipView.h"
#include "web/WebWindow.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>

namespace {

using TestSupport::tipText;

// Runs the payment window against a local peer whose answers are set per user. The fixture logs
// the user in and puts a profile in the hub, and its opening helper brings the window to the point
// where its methods are listed. Tests then press rows and buttons and read the requests the peer
// received, the windows recorded as opened and the tip shown. Replies arrive through the event
// loop, so tests wait on a condition before checking, and a path held at the peer keeps a reply in
// flight meanwhile. The window is reached through one shared pointer, so one case must close it
// before the next opens it.
const QString kPaywayWindowUser = QStringLiteral("u-pay-1");
const QString kPaywayWindowToken = QStringLiteral("tok-pay-1");
const QString kCheck = QStringLiteral("api/recharge/type/before/check");
const QString kList = QStringLiteral("api/recharge/type/list");
const QString kPay = QStringLiteral("api/recharge/pay");

class Payway : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The peer has to know the user and token before the login that uses them.
        peer.trading().addUser(kPaywayWindowUser, kPaywayWindowToken);
        logIn(kPaywayWindowUser, kPaywayWindowToken);
        // The openings in these tests pass no currency, and the method list request is still
        // expected to carry the USD set here.
        auto ay = std::make_shared<AYStatusMO>();
        ay->countryId = QStringLiteral("DE");
        ay->currency = QStringLiteral("USD");
        ay->aboutYouStatus = 1;
        hub().ayStatusMO = ay;
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        PaywayWindow::shutWindow();
        for (const auto& w : hub().winArr)
            if (w) w->hideAction();
        // Gives the closing windows time in the event loop while the profile and the peer still
        // exist.
        TestSupport::spin(50);
        hub().ayStatusMO.reset();
        NetTest::TearDown();
    }
    // Returned by reference, so assigning a field changes how the peer answers this user from then
    // on.
    PeerWallet::Switches& user() { return peer.wallet().user(kPaywayWindowUser); }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Opens the window for an amount and waits until it shows its methods.
    PaywayWindow* open(int methods = 3)
    {
        // Set before the window opens, because the list is requested as part of the opening.
        user().methods = methods;
        PaywayWindow::showWindow(QStringLiteral("100"), QStringLiteral("wallet"), QStringLiteral("pk-1"));
        // Opening takes two replies, the pre-check and the list, so the wait asks for a window
        // that is showing and has its full list. With 0 methods the size matches from the start,
        // and the showing flag decides. After a timeout the result may be null, which is why
        // callers assert on it.
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            PaywayWindow* w = PaywayWindow::current();
            return w && w->showing && w->allList.size() == methods;
        }));
        return PaywayWindow::current();
    }
    // The rows a user sees, from top to bottom. Hidden rows are left out, and sorting by y makes
    // the index match the position on screen, which the order of child widgets does not promise.
    QList<PaywayItem*> rows(PaywayWindow* w)
    {
        QList<PaywayItem*> out;
        for (PaywayItem* r : w->docView->findChildren<PaywayItem*>(Qt::FindDirectChildrenOnly))
            if (!r->isHidden()) out.append(r);
        std::sort(out.begin(), out.end(), [](PaywayItem* a, PaywayItem* b) { return a->y() < b->y(); });
        return out;
    }
};

// "More" is its title followed by the down arrow image, both whole in the button, in either theme.
TEST_F(Payway, MoreShowsItsTitleAndTheDownArrowImage)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        theme.changeTheme(day);
        PaywayWindow* w = open(3);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->moreBtn->isVisibleTo(w));
        TestSupport::saveScreenshot(w, day ? QStringLiteral("payway-more-day") : QStringLiteral("payway-more-night"));
        // Records each text and picture with its place instead of pixels, so title and arrow can
        // be told apart and measured.
        PlacedTextDevice device(w->moreBtn->size());
        // Empty flags leave out the window background and child widgets that a default render
        // adds, so only what the button itself paints is recorded.
        w->moreBtn->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        QString drawnText;
        QRectF textBox;
        for (const auto& t : device.engine.placed) {
            // A title may be drawn in several pieces; their texts are joined and their boxes
            // united before comparing.
            drawnText += t.text;
            textBox |= t.box;
        }
        EXPECT_EQ(drawnText.trimmed(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_11")));
        // U+25BE is a small down triangle. The arrow must be a picture and not a character in the
        // title.
        EXPECT_FALSE(drawnText.contains(QChar(0x25BE)));
        // An assert and not an expectation, because the next line reads the first picture.
        ASSERT_EQ(device.engine.pictures.size(), 1u) << "the arrow image";
        const QRectF arrow = device.engine.pictures.front();
        EXPECT_NEAR(arrow.width(), 12, 0.5);
        EXPECT_GE(arrow.left(), textBox.right() - 0.5) << "after the title";
        EXPECT_TRUE(QRectF(w->moreBtn->rect()).contains(arrow));
        EXPECT_TRUE(QRectF(w->moreBtn->rect()).contains(textBox));
        PaywayWindow::shutWindow();
        // The next pass opens the window again and would otherwise meet the one still closing.
        ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() == nullptr; }));
    }
    // The theme is shared by the process, so the day theme is put back for later tests.
    theme.changeTheme(true);
}

TEST_F(Payway, ShortListsShowEveryMethodLongOnesTwoAndMore)
{
    struct Case {
        int methods;
        int rows;
        bool more;
    };
    // Up to two methods are all shown. With three, two rows and the button appear, and pressing it
    // reveals the third and hides the button.
    for (const Case& c : {Case{0, 0, false}, Case{1, 1, false}, Case{2, 2, false}, Case{3, 2, true}}) {
        SCOPED_TRACE(c.methods);
        PaywayWindow* w = open(c.methods);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(rows(w).size(), c.rows);
        EXPECT_EQ(w->moreBtn->isVisibleTo(w), c.more);
        if (c.rows > 0) { EXPECT_TRUE(rows(w).first()->curSel()) << "the first row is chosen"; }
        if (c.more) {
            w->moreAction();
            EXPECT_EQ(rows(w).size(), c.methods);
            EXPECT_FALSE(w->moreBtn->isVisibleTo(w));
        }
        PaywayWindow::shutWindow();
        ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() == nullptr; }));
    }
    // The last list request belongs to the case with three methods; its amount is the one given to
    // the opening, and the currency comes from the profile.
    EXPECT_EQ(lastParams(peer, kList).value(u"amount").toString(), "100");
    EXPECT_EQ(lastParams(peer, kList).value(u"currency").toString(), "USD");
    EXPECT_EQ(lastParams(peer, kList).value(u"uuid").toString(), kPaywayWindowUser);
}

TEST_F(Payway, TwoQuickOpeningsMakeOnePreCheckAndOneWindow)
{
    // Holding the pre-check keeps the first opening unfinished, so the second one is sure to
    // arrive in between.
    peer.api().holdPath(kCheck, true);
    PaywayWindow::showWindow(QStringLiteral("100"));
    PaywayWindow* pending = PaywayWindow::current();
    ASSERT_NE(pending, nullptr);
    PaywayWindow::showWindow(QStringLiteral("250"));
    EXPECT_EQ(PaywayWindow::current(), pending);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // A second pre-check would need a moment to reach the peer; counting at once could miss it.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kCheck), 1);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // Releasing lets the waiting request go, and this ends the holding for later ones.
    peer.api().holdPath(kCheck, false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return pending->showing && !pending->allList.isEmpty(); }));
    // The second opening returns the same window but replaces its amount, and the list is asked
    // for only after the pre-check, so it carries 250.
    EXPECT_EQ(lastParams(peer, kList).value(u"amount").toString(), "250") << "the later opening's amount";
    // Counts in the hub's own list, since the shared pointer could never show a second window.
    int windows = 0;
    for (const auto& w : hub().winArr)
        if (qobject_cast<PaywayWindow*>(w.data())) ++windows;
    EXPECT_EQ(windows, 1);
}

TEST_F(Payway, ThePreCheckDecidesWhetherTheWindowShows)
{
    struct Case {
        PeerWallet::PreCheck check;
        const char* what;
        const char* opened;   // what the refusal opens instead
    };
    const Case cases[] = {{PeerWallet::PreCheck::Status1, "status 1 follows the address", "WebWindow"},
                          {PeerWallet::PreCheck::Status2, "another status asks the user", nullptr},
                          {PeerWallet::PreCheck::Failure, "a failed check shows the error", "ErrorReqWindow"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowCenter::clearOpened();
        user().preCheck = c.check;
        PaywayWindow::showWindow(QStringLiteral("100"));
        const int before = requestsTo(kCheck);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return PaywayWindow::current() == nullptr && requestsTo(kCheck) >= before; }));
        TestSupport::spin(50);
        // The peer counts over the whole test, so 0 here covers this case and those before it.
        EXPECT_EQ(requestsTo(kList), 0) << "no methods are asked for";
        if (c.opened) { EXPECT_TRUE(WindowCenter::openedNames().contains(QLatin1String(c.opened))) << WindowCenter::openedNames().join(',').toStdString(); }
        else EXPECT_NE(qobject_cast<AlertWindow*>(hub().windowWithClass(QStringLiteral("AlertWindow"))), nullptr);
        // Hides what this refusal opened, so that a window from one case cannot satisfy the check
        // of the next.
        for (const auto& w : hub().winArr)
            if (w) w->hideAction();
        TestSupport::spin(20);
    }
}

// One pay reply and what must follow from it. A null window name only asks that no web page was
// opened, not that nothing was.
struct PayCase {
    const char* what;
    PeerWallet::Pay pay;
    bool closes;
    const char* opened;      // a window the reply leads to, by its recorded name
    const char* tip;         // the tip's text, "" for none checked
};
class PayReply : public Payway, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayReply, EveryCodeLeadsWhereItShould)
{
    // Two methods show as two rows, so the second can be picked without expanding the list.
    PaywayWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    // The first row is chosen by default. Picking the second makes both the M2 in the request and
    // the kept index 1 proof of the user's choice.
    rows(w).at(1)->bgAction();
    user().pay = GetParam().pay;
    // Cleared just before the press, so the names checked below come from the reply.
    WindowCenter::clearOpened();
    w->sureAction();
    // The reply has been handled once the window is gone or no longer busy. The request count
    // alone would be too early, as it rises before the answer is back.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kPay) == 1 && (PaywayWindow::current() == nullptr || !PaywayWindow::current()->payBusy()); }));
    TestSupport::spin(50);
    const QJsonObject sent = lastParams(peer, kPay);
    EXPECT_EQ(sent.value(u"methodId").toString(), "M2") << "the chosen row pays";
    EXPECT_EQ(sent.value(u"amount").toString(), "100");
    EXPECT_EQ(sent.value(u"packageId").toString(), "pk-1");
    EXPECT_EQ(sent.value(u"rechargeSource").toString(), "wallet");
    EXPECT_EQ(PaywayWindow::current() == nullptr, GetParam().closes) << GetParam().what;
    if (GetParam().opened) {
        EXPECT_TRUE(WindowCenter::openedNames().contains(QLatin1String(GetParam().opened)))
            << GetParam().what << ": " << WindowCenter::openedNames().join(',').toStdString();
    } else {
        EXPECT_FALSE(WindowCenter::openedNames().contains(QStringLiteral("WebWindow"))) << GetParam().what << ": no page opens";
    }
    if (*GetParam().tip) { EXPECT_EQ(tipText(), QString::fromUtf8(GetParam().tip)) << GetParam().what; }
    if (!GetParam().closes) {
        EXPECT_EQ(PaywayWindow::current()->selIdx, 1) << "the window keeps its choice";
        EXPECT_TRUE(PaywayWindow::current()->sureBtn->isEnabled());
    }
}
// A reply without a code, one whose code is no number and a code 0 without a page all end in the
// same fallback tip and keep the window open. The code 80043 appears twice, once inside an
// accepted reply and once as a failed request.
INSTANTIATE_TEST_SUITE_P(
    Codes, PayReply,
    ::testing::Values(PayCase{"0 with a page", PeerWallet::Pay::Page, true, "WebWindow.callBack", ""},
                      PayCase{"80007", PeerWallet::Pay::Code80007, true, "ReqFailedWindow", ""},
                      PayCase{"80004", PeerWallet::Pay::Code80004, true, nullptr, ""},
                      PayCase{"80012", PeerWallet::Pay::Code80012, true, nullptr, ""},
                      PayCase{"80043 in the reply", PeerWallet::Pay::Code80043, false, nullptr, "The offer has ended."},
                      PayCase{"80099 with an in-app link", PeerWallet::Pay::Code80099, false, "WalletDetailsWindow", "Deposit limit reached."},
                      PayCase{"missing code", PeerWallet::Pay::MissingCode, false, nullptr, "payment unavailable, try again"},
                      PayCase{"code abc", PeerWallet::Pay::NotANumber, false, nullptr, "payment unavailable, try again"},
                      PayCase{"0 without a page", PeerWallet::Pay::ZeroWithoutUrl, false, nullptr, "payment unavailable, try again"},
                      PayCase{"failed with 80043", PeerWallet::Pay::Refused, false, nullptr, ""}), TestSupport::CaseBy<&PayCase::what>());

TEST_F(Payway, ADoublePressSendsOnePay)
{
    PaywayWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    // This reply leaves the window open, so its button can still be examined afterwards.
    user().pay = PeerWallet::Pay::Code80043;
    peer.api().holdPath(kPay, true);
    w->sureAction();
    EXPECT_FALSE(w->sureBtn->isEnabled()) << "busy until the reply";
    // Calls the action directly, past the disabled button, so the window itself has to refuse
    // while a pay is running.
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Leaves time for a wrong second request to arrive before the count is read.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kPay), 1);
    peer.api().releaseHeld(0);
    peer.api().holdPath(kPay, false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->payBusy(); }));
    EXPECT_TRUE(w->sureBtn->isEnabled());
}

TEST_F(Payway, AHeldPayReplyReleasedAfterLogoutOpensNothing)
{
    PaywayWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    // The reply would open a page if it were accepted, which makes the missing page at the end
    // meaningful.
    user().pay = PeerWallet::Pay::Page;
    peer.api().holdPath(kPay, true);
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    LTUser::logout();
    // Posted by hand, so that listeners react to the logout as well.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    // Cleared after the logout and before the release, so the record holds only what follows the
    // late reply.
    WindowCenter::clearOpened();
    peer.api().releaseHeld(0);
    peer.api().holdPath(kPay, false);
    ASSERT_TRUE(TestSupport::waitUntil([] { return PaywayWindow::current() == nullptr; }));
    // The window may close before the released reply has been dealt with; the extra time lets a
    // wrong page show up.
    TestSupport::spin(300);
    EXPECT_FALSE(WindowCenter::openedNames().contains(QStringLiteral("WebWindow"))) << WindowCenter::openedNames().join(',').toStdString();
}

TEST_F(Payway, WithoutAMethodThePaySendsNoMethodAndASuccessfulPayClearsTheSource)
{
    PaywayWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    // This reply keeps the window open, so the same window can pay twice: the first reply empties
    // the source, and the second request must lack the key altogether.
    user().pay = PeerWallet::Pay::Code80099;
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kPay) == 1 && !w->payBusy(); }));
    EXPECT_FALSE(lastParams(peer, kPay).contains(u"methodId"));
    EXPECT_TRUE(w->rechargeSource.isEmpty());
    w->sureAction();
    // The peer counts over the whole test, so the second press is done when the count reaches 2.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kPay) == 2 && !w->payBusy(); }));
    EXPECT_FALSE(lastParams(peer, kPay).contains(u"rechargeSource"));
}

TEST_F(Payway, ErrorLinksSkipTheCodesHandledElsewhere)
{
    // Both calls carry the same link, so the code alone explains why the first opens nothing and
    // the second opens the wallet details.
    PaywayWindow::configRechargeErrorRes({{"code", "80007"}, {"url", "qorvexvantro://myWallet"}});
    EXPECT_FALSE(WindowCenter::openedNames().contains(QStringLiteral("WalletDetailsWindow")));
    PaywayWindow::configRechargeErrorRes({{"code", "80030"}, {"url", "qorvexvantro://myWallet"}});
    EXPECT_TRUE(WindowCenter::openedNames().contains(QStringLiteral("WalletDetailsWindow")));
}

TEST_F(Payway, ThePayOutcomeNeedsAWholeCodeAndAWebPage)
{
    using O = PaywayWindow::PayOutcome;
    struct Case {
        QVariantMap res;
        O outcome;
    };
    // A page opens for a whole code of 0 or below, as text or number, with an http or https
    // address. Another scheme, a missing code or a fraction such as 1.5 falls back to the tip,
    // even when the address is good. The codes with their own handling need no address.
    const Case cases[] = {{{{"code", "0"}, {"url", "https://pay.example/x"}}, O::OpenPage},
                          {{{"code", -3}, {"url", "http://pay.example/x"}}, O::OpenPage},
                          {{{"code", "0"}, {"url", "javascript:alert(1)"}}, O::Tip},
                          {{{"code", "0"}, {"url", "qorvexvantro://myWallet"}}, O::Tip},
                          {{{"url", "https://pay.example/x"}}, O::Tip},
                          {{{"code", "1.5"}, {"url", "https://pay.example/x"}}, O::Tip},
                          {{{"code", "80007"}}, O::ErrorWindow},
                          {{{"code", "80004"}}, O::ProfileOrPage},
                          {{{"code", "80012"}}, O::ProfileOnly},
                          {{{"code", "80043"}}, O::Tip}};
    for (const Case& c : cases) EXPECT_EQ(int(PaywayWindow::payOutcome(c.res)), int(c.outcome)) << c.res.value("code").toString().toStdString();
    EXPECT_EQ(PaywayWindow::payTipText({{"message", "no"}}), "no");
}

TEST_F(Payway, ThePaymentPageGetsNoIdentityNorBridgeAndClosesAtItsCallback)
{
    // Qt WebEngine checks the broker's certificate against its own store.
    QString error;
    ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
    PaywayWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    user().pay = PeerWallet::Pay::Page;
    w->sureAction();
    // The limit is a minute, since a web page window takes far longer to come up than the other
    // windows.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return WindowCenter::openedNames().contains(QStringLiteral("WebWindow.callBack")); }, 60000));
    QString pageUrl;
    // The peer chooses the page's address, so it is read from the recorded opening and then used
    // as the tag to find the live window.
    for (const auto& o : WindowCenter::opened())
        if (o.name == QStringLiteral("WebWindow.callBack")) pageUrl = o.args.value("url").toString();
    ASSERT_TRUE(pageUrl.contains("untrusted.localhost")) << pageUrl.toStdString();
    auto* page = qobject_cast<WebWindow*>(hub().windowWithStringTag(pageUrl));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isTrusted());
    EXPECT_FALSE(page->hasBridge());
    // Neither the user id nor the trade token may appear in the address the page was really loaded
    // with.
    EXPECT_FALSE(page->realUrl().contains("uuid")) << page->realUrl().toStdString();
    EXPECT_FALSE(page->realUrl().contains("tradeToken")) << page->realUrl().toStdString();
    EXPECT_EQ(page->callBack(), peer.wallet().callbackUrl());
    // The provider page goes to the percent-encoded callback; the window closes there.
    QPointer<WebWindow> watched(page);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !watched || !watched->showing; }, 120000));
}

TEST_F(Payway, Screenshots)
{
    PaywayWindow* w = open(3);
    ASSERT_NE(w, nullptr);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        // The theme is set directly here, so the window is told by hand to take on the new colours
        // before each picture.
        w->changeThemeColor();
        TestSupport::saveScreenshot(w, day ? QStringLiteral("wallet-payway-day") : QStringLiteral("wallet-payway-night"));
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
