// The wallet window against the broker: its four tabs, the list tab's summary and cards, the
// history's pages and kinds, and the redeem tab with its result panel.
#include "support/Hub.h"
#include "wallet/ExchangeCreditTipView.h"
#include "wallet/WalletDetailsWindow.h"
#include "wallet/WalletExchangeField.h"
#include "wallet/WalletExchangeView.h"
#include "wallet/WalletHisView.h"
#include "wallet/WalletListSubView.h"
#include "wallet/WalletListView.h"

#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "PeerLedger.h"
#include "PeerTrading.h"
#include "PeerWallet.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/WalletHisMo.h"
#include "model/WalletMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Wallet.h"
#include "shell/LeftItemView.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

const QString kWalletWindowUser = QStringLiteral("u-walletwin-1");
const QString kWalletWindowToken = QStringLiteral("tok-walletwin-1");
// These paths are used to hold replies and to count requests. They must match what the client asks
// for: with a wrong path a count of 0 would pass without proving anything.
const QString kReceived = QStringLiteral("api/user/voucher/receive/history");
const QString kUsed = QStringLiteral("api/user/voucher/used/history");
const QString kRedeem = QStringLiteral("api/activity/redeem/code/set");

// Runs the real wallet window against a peer that plays the server. Each test sets the peer's
// switches for its user, opens the window and waits for the replies before it looks at the views.
class WalletWindow : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kWalletWindowUser, kWalletWindowToken);
        // The switches are set before logging in, so that whatever is fetched from then on already
        // reflects them.
        user().limitCredits = true;  // the wallet shows all three kinds of credit
        hub().isReqWallet = false;
        logIn(kWalletWindowUser, kWalletWindowToken);
        // Empties the record of opened windows, so that a test finds only the ones it caused.
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        for (const auto& w : hub().winArr)
            if (w) w->hideAction();
        // Lets the event loop run for a moment, so that work queued by closing the windows is done
        // while the wallet data and the peer still exist.
        TestSupport::spin(50);
        hub().walletMo.reset();
        NetTest::TearDown();
    }
    // Returns a reference, so a test changes the peer by assigning to it. A change affects the
    // replies the peer makes afterwards, which is why most tests set it before opening the window.
    PeerWallet::Switches& user() { return peer.wallet().user(kWalletWindowUser); }
    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    // Opens the window, finds it by its tag and waits until the list tab has its wallet data.
    // ASSERT cannot be used in a function that returns a value, so a failure is only noted here
    // and each caller has to check for null itself.
    WalletDetailsWindow* openWindow()
    {
        WindowCenter::showWalletInfoWindow();
        auto* w = qobject_cast<WalletDetailsWindow*>(hub().windowWithStringTag(WalletDetailsWindow::kTag));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(TestSupport::waitUntil([&] { return w->myWalletView->mo != nullptr; })); }
        return w;
    }
    // Gives the visible cards in reading order, row by row and from left to right. findChildren
    // does not sort by position, so the tests could not rely on cards(list)[1] being the second
    // card without the sort.
    QList<WalletListSubView*> cards(WalletListView* v)
    {
        QList<WalletListSubView*> out;
        for (auto* c : v->scrollContinerView->findChildren<WalletListSubView*>(Qt::FindDirectChildrenOnly))
            if (!c->isHidden()) out.append(c);
        std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
        return out;
    }
    void shot(QWidget* w, const QString& name)
    {
        // Setting the flag does not announce the change, so the notification is posted each time,
        // and the short spin gives the views time to repaint before the picture is taken.
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().setIsDay(day);
            NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
            TestSupport::spin(30);
            TestSupport::saveScreenshot(w, name + (day ? QStringLiteral("-day") : QStringLiteral("-night")));
        }
        // Goes back to the day theme, so that the steps after a screenshot start from the same
        // look.
        DayNightThemeManager::sharedData().setIsDay(true);
        NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
    }
};

TEST_F(WalletWindow, OneWindowUnderItsTagAndASecondOpeningReusesIt)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(660, 480));
    // Asking a second time must bring back the same object. A second window under the same tag
    // would make the lookup by tag ambiguous.
    WindowCenter::showWalletInfoWindow();
    EXPECT_EQ(hub().windowWithStringTag(WalletDetailsWindow::kTag), w);
    NotificationCenter::defaultCenter().post(NFCK_showWalletExchange);
    EXPECT_EQ(w->curIdx(), WalletDetailsWindow::exchangeIdx);
    EXPECT_TRUE(w->exchangeView->isVisibleTo(w));
    // Cleared just before closing, so that the event found afterwards comes from the closing
    // itself.
    TrackManager::clearTrackedEvents();
    w->hideAction();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("22_3_5")));
    // Closing takes the window out of the hub, so the old pointer is of no more use and w is set
    // again by the next opening.
    EXPECT_EQ(hub().windowWithStringTag(WalletDetailsWindow::kTag), nullptr);
    w = openWindow();
    ASSERT_NE(w, nullptr);
    // The first window was closed on the redeem tab, so index 0 shows that the last tab is not
    // remembered.
    EXPECT_EQ(w->curIdx(), 0) << "a new window starts on the list tab";
}

TEST_F(WalletWindow, ListTabSummaryAndCardGrid)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    WalletListView* list = w->myWalletView;
    // The usable total is the credit the account holds, the part to be activated apart.
    EXPECT_EQ(list->useAmountLab->text(), u'$' + PeerTrading::money(peer.ledger().activeCreditCents(kWalletWindowUser)));
    EXPECT_EQ(list->activateAmountLab->text(), "$7.50");
    EXPECT_TRUE(list->expireLab->isVisibleTo(list));
    EXPECT_EQ(list->detailsView->y(), 163);
    // Segment 1 holds the limited credits. Its three cards are enough to test both columns and the
    // start of a second row.
    list->segBtnAction(1);
    const auto limited = cards(list);
    ASSERT_EQ(limited.size(), 3);
    // The cards stand in two columns with a gap of 18 at the left, between them and at the right,
    // 54 together. With a viewport 558 wide, for example, a card is 252 wide and the second one
    // starts at 36 + 252 = 288.
    const double cw = (list->scroll->viewport()->width() - 54) / 2.0;
    EXPECT_EQ(limited[0]->pos(), QPoint(18, 18));
    EXPECT_EQ(limited[1]->pos(), QPoint(int(36 + cw), 18));
    // The second row starts at 126, which is the top gap of 18, a card of 90 and another gap of
    // 18.
    EXPECT_EQ(limited[2]->pos(), QPoint(18, 126));
    // Two rows need 126 + 90 + 18 = 234, and the container must be at least that high or the last
    // row could not be scrolled fully into view.
    EXPECT_EQ(list->scrollContinerView->height() >= 234, true);
    EXPECT_FALSE(limited[2]->rightBtn->isVisibleTo(limited[2])) << "a credit outside its validity cannot trade";
    shot(w, QStringLiteral("wallet-list-limited"));
    for (qint64 seg : {0, 2, 3, 4}) {
        list->segBtnAction(seg);
        shot(w, QStringLiteral("wallet-list-seg%1").arg(seg));
    }
}

TEST_F(WalletWindow, ACampaignCardShowsItsPictureFromTheServer)
{
    const QString address = peer.staticSiteUrl() + QStringLiteral("activity/icons/quick_2.png");
    // The picture the card downloads is also available here as a resource, so the result can be
    // compared with it pixel by pixel.
    const QImage expected(QStringLiteral(":/peer/www/activity/icons/quick_2.png"));
    // If the resource were missing, both images could be null and of equal size, and the wait
    // below would end at once without any download.
    ASSERT_FALSE(expected.isNull());
    auto more = MoreCreditsMo::objWithDict(QVariantMap{{"activityName", "Invite a friend"}, {"backgroundImage", address}});
    WalletListSubView card(QRectF(0, 0, 360, 90));
    card.bindData(more, 4);
    card.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return card.bgImg->image().size() == expected.size(); }, 10000));
    // Both are brought to one pixel format first, because QImage treats images of different
    // formats as unequal even if they look the same.
    EXPECT_EQ(card.bgImg->image().convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    TestSupport::saveScreenshot(&card, QStringLiteral("wallet-campaign-card"));
}

TEST_F(WalletWindow, CardButtonsOpenWindowsAndNeverPay)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    WalletListView* list = w->myWalletView;
    list->segBtnAction(3);
    const auto deposits = cards(list);
    ASSERT_EQ(deposits.size(), 2);
    WindowCenter::clearOpened();
    // The action is called directly on the second deposit card, the one that carries a web link.
    deposits[1]->rightAction();
    EXPECT_TRUE(TestSupport::waitUntil([] { return hub().windowWithClass(QStringLiteral("PaywayWindow")) != nullptr; }))
        << "a deposit card with a web link opens the payment window";
    // Opening the payment window must not start a payment by itself, so by now the peer has seen
    // no request to the pay path.
    EXPECT_EQ(peer.api().requestsTo(QStringLiteral("api/recharge/pay")).size(), 0);
    list->segBtnAction(1);
    WindowCenter::clearOpened();
    // The cards are gathered again because the segment has changed, and the earlier list belongs
    // to the deposits.
    cards(list)[1]->rightAction();
    // first() must not be called on an empty list, so the test stops here if nothing was opened.
    ASSERT_FALSE(WindowCenter::opened().isEmpty());
    // The card hands on the products its credit is limited to, as one text with commas, so that
    // the window it opens can respect the limit.
    EXPECT_EQ(WindowCenter::opened().first().args.value("limit_contracts").toString(), "XAUUSD,EURUSD");
}

// A usable registration voucher whose terms the user has accepted opens the new-user order window
// with that voucher; without a voucher nothing opens.
TEST_F(WalletWindow, AnAcceptedRegistrationVoucherOpensTheNewUserOrderWindow)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    // Acceptance is stored under a key that ends in the user id, so it counts for this user only
    // and has to be written after logging in.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("receiveNewbie_%1").arg(LTUser::userId()));
    WindowCenter::clearOpened();
    w->myWalletView->showNewbieWin(nullptr);
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
    auto voucher = std::make_shared<CouponListMo>();
    voucher->status = 1;
    voucher->voucherType = 0;
    voucher->amount = QStringLiteral("25");
    w->myWalletView->voucherAction(voucher);
    ASSERT_FALSE(WindowCenter::opened().isEmpty());
    EXPECT_EQ(WindowCenter::opened().last().name, QStringLiteral("NewbieWindow"));
    // The entry checked above records the request to open. This waits for the window itself to be
    // registered with the hub.
    EXPECT_TRUE(TestSupport::waitUntil([] { return hub().windowWithClass(QStringLiteral("NewbieWindow")) != nullptr; }));
}

// The fault: the side tabs were tagged where their clicks do not read, so a click on History or
// Redeem code left the list tab showing.
TEST_F(WalletWindow, AClickOnASideTabShowsItsPage)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    // The list tab comes last because the window starts on it, and a first click there would prove
    // nothing. Index 2, the rules tab, has a test of its own.
    const struct {
        int tab;
        QWidget* page;
    } steps[] = {{1, w->hisView}, {3, w->exchangeView}, {0, w->myWalletView}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tab);
        LeftItemView* item = w->items.at(step.tab);
        // Sends a real mouse click through the item's event handling. Calling tapAction directly
        // would skip the link between an item and its page, which is what matters here.
        QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
        EXPECT_EQ(w->curIdx(), step.tab);
        EXPECT_TRUE(step.page->isVisibleTo(w));
        // Exactly one item may be selected, so the one chosen before has to let go.
        for (LeftItemView* other : std::as_const(w->items)) EXPECT_EQ(other->isSelect(), other == item);
    }
}

TEST_F(WalletWindow, WithoutRegistrationVouchersTheFirstSegmentGoes)
{
    // Has to be set before the window opens, since opening it is what loads the wallet.
    user().regVouchers = false;
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    // The selection moves on to segment 1 once the wallet is known to have no registration
    // vouchers, so that the list does not stay on a segment whose button is hidden.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return w->myWalletView->curSegIdx == 1; }));
    EXPECT_FALSE(w->myWalletView->segBtns[0]->isVisibleTo(w->myWalletView));
}

TEST_F(WalletWindow, HistoryPagesAndKinds)
{
    // Made-up histories and totals with a figure that rounds up.
    user().receivedPages = 2;
    user().usedPages = 1;
    user().amounts = {{"active", "2000.0049"}, {"used", "3.5"}, {"expire", ""}};
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    w->tapAction(11);
    WalletHisView* his = w->hisView;
    // Waits for the request flag as well as the size, because moreAction below needs the first
    // page to be finished.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return his->reviceList.size() == 20 && !his->isReviceReq; }));
    EXPECT_TRUE(his->reviceHasMore) << "a full page shows the footer";
    EXPECT_EQ(his->table->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The received list's total adds exactly: 2000.0049 + 3.5 + "".
    EXPECT_TRUE(his->totalLab->text().startsWith("$2003.51")) << his->totalLab->text().toStdString();
    EXPECT_TRUE(his->availableLab->text().startsWith("$2000.01")) << his->availableLab->text().toStdString();
    EXPECT_TRUE(his->usedLab->text().startsWith("$3.5")) << his->usedLab->text().toStdString();
    // Called twice in a row, so the second call comes while the first is still waiting for its
    // reply. The second page must be added only once, giving 20 + 19 = 39 records.
    his->moreAction();
    his->moreAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return his->reviceList.size() == 39 && !his->isReviceReq; }));
    // A page of fewer than 20 records marks the end, so there is nothing more to offer.
    EXPECT_FALSE(his->reviceHasMore);
    // Switching segments and back starts again from the first page: no page is listed twice.
    shot(w, QStringLiteral("wallet-history-received"));
    his->selectIdx(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return his->usedList.size() == 19 && !his->isUsedReq; }));
    EXPECT_FALSE(his->usedHasMore);
    shot(w, QStringLiteral("wallet-history-used"));
    his->selectIdx(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReviceReq && his->revicePage == 1; }));
    // Leaves time for a late reply that would wrongly be added to the list, so that the count of
    // 20 below means something.
    TestSupport::spin(100);
    EXPECT_EQ(his->reviceList.size(), 20);
    // Kind 2 (index 1) asks with code 15 and is kept under "15".
    his->changeHisType(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReviceReq && his->reviceData.contains("15"); }));
    EXPECT_EQ(lastParams(peer, kReceived).value(u"type").toInt(), 15);
}

TEST_F(WalletWindow, AReplyForAKindNoLongerSelectedIsKeptNotShown)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    WalletHisView* his = w->hisView;
    // The first load has to be over before replies are held, or it could be mistaken for the
    // request under test.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReviceReq; }));
    peer.api().holdPath(kReceived, true);
    // This request reaches the peer but stays without a reply, which leaves time to choose another
    // kind.
    his->changeHisType(2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    his->changeHisType(3);
    // Holding ends before the waiting reply is let go, so that a request for kind 3 sent after it
    // is answered normally.
    peer.api().holdPath(kReceived, false);
    peer.api().releaseHeld(0);
    // Replies are kept under their kind as a text key. Kind 3 appears there only when its own
    // reply has come, not when the one for kind 2 has.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return his->reviceData.contains("3") && !his->isReviceReq; }));
    EXPECT_TRUE(his->reviceData.contains("2")) << "the earlier kind's reply is cached";
    EXPECT_EQ(lastParams(peer, kReceived).value(u"type").toInt(), 3) << "the selected kind is fetched";
    EXPECT_EQ(his->type, 3);
}

TEST_F(WalletWindow, TheScrollerShowsFromFiveRecords)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    WalletHisView* his = w->hisView;
    // Both loads have to be finished, or a late reply could replace the list that is put in by
    // hand below.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !his->isReviceReq && !his->isUsedReq; }));
    for (int n : {4, 5}) {
        WalletHisView::UsedList list;
        for (int i = 0; i < n; ++i) list.append(std::make_shared<WalletUsedHisMo>());
        // Sets the segment directly, since selectIdx would also ask the server for the first page
        // and overwrite the list.
        his->segIdx = 1;
        his->usedList = list;
        his->reloadTable();
        // The two sizes stand on either side of the limit: with 4 records there is no scroll bar,
        // and with 5 it may appear.
        EXPECT_EQ(his->table->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded, n >= 5) << n;
    }
}

struct FieldCase {
    const char* what;
    const char* typed;
    const char* shown;
    bool enabled;
};
// Takes the login and the peer from the wallet fixture and adds the typed text as a parameter.
class RedeemField : public WalletWindow, public ::testing::WithParamInterface<FieldCase> {};

// The view is built on its own, without the wallet window, because the grouping and the button
// state depend only on the field.
TEST_P(RedeemField, GroupsFiltersAndCutsAtTwelve)
{
    WalletExchangeView view(QRectF(0, 0, 558, 456));
    view.show();
    // Puts the field in typing mode before any key is sent to it.
    view.field->becomeFirstResponder1();
    // Each character as its own key press with its text: the test key helper takes ASCII only.
    for (const QChar ch : QString::fromUtf8(GetParam().typed)) {
        // The key code is unknown on purpose and only the text tells which character was typed, so
        // the field has to read the text of the event.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(view.field->field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(view.field->field, &release);
    }
    EXPECT_EQ(view.field->stringValue(), QString::fromUtf8(GetParam().shown)) << GetParam().what;
    // The button works only with a full code of twelve characters, and the spaces between the
    // groups do not count.
    EXPECT_EQ(view.exchangeEnabled(), GetParam().enabled) << GetParam().what;
    EXPECT_EQ(view.field->placeholderLab->isVisibleTo(view.field), QString::fromUtf8(GetParam().shown).isEmpty());
}
// A full group gets its space at once, so four letters show as "abcd ", but the third group gets
// none because no group follows. A thirteenth character is dropped. Only ASCII letters and digits
// are kept: "ab-cd/12é中34" loses its marks and also é and 中, which are letters too, and leaves
// "abcd 1234 ".
INSTANTIATE_TEST_SUITE_P(
    Typing, RedeemField,
    ::testing::Values(FieldCase{"four", "abcd", "abcd ", false},
                      FieldCase{"twelve", "ABCD1234efgh", "ABCD 1234 efgh", true},
                      FieldCase{"thirteen", "ABCD1234efghZ", "ABCD 1234 efgh", true},
                      FieldCase{"marks dropped", "ab-cd/12é中34", "abcd 1234 ", false},
                      FieldCase{"nothing", "", "", false}), TestSupport::CaseByFields());

TEST_F(WalletWindow, RedeemFieldPasteBackspaceAndEnter)
{
    WalletExchangeView view(QRectF(0, 0, 558, 456));
    view.show();
    view.field->becomeFirstResponder1();
    // Pasted text goes through the same filter as typed text: the dashes and the line break go,
    // and of the 16 characters left the first 12 are kept.
    QApplication::clipboard()->setText(QStringLiteral("WXYZ-1234-abcd-9999\n"));
    QTest::keyClick(view.field->field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view.field->stringValue(), "WXYZ 1234 abcd");
    view.field->clearActon();
    QTest::keyClicks(view.field->field, QStringLiteral("abcd"));
    // The field shows "abcd " at this point. Grouping must not run again after the deletion, or
    // the space would come straight back and Backspace could never get past it.
    QTest::keyClick(view.field->field, Qt::Key_Backspace);
    EXPECT_EQ(view.field->stringValue(), "abcd") << "backspace after a group space takes only the space";
    // Enter is tried with and without Shift, since neither may add a line break or send the code.
    QTest::keyClick(view.field->field, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(view.field->field, Qt::Key_Return);
    EXPECT_EQ(view.field->stringValue(), "abcd");
    EXPECT_EQ(requestsTo(kRedeem), 0) << "Enter never redeems";
    struct Case {
        const char* in;
        const char* out;
    };
    // The helper takes out existing spaces before it groups, so "A B C" becomes "ABC". The limit
    // of 12 counts characters without spaces: sixteen letters end up as three groups, and
    // "ABCDEFGH" keeps the space that opens the next group.
    for (const Case& c : {Case{"ABCDEFGH", "ABCD EFGH "}, Case{"A B C", "ABC"}, Case{"ABCDEFGHIJKLMNOP", "ABCD EFGH IJKL"}})
        EXPECT_EQ(WalletExchangeField::per4StrAddSpaceFmt(QString::fromLatin1(c.in), 12), c.out);
}

// One kind of reply from the peer and what the user should see. The amount and creditType are read
// only when success is true.
struct RedeemCase {
    const char* what;
    PeerWallet::Redeem redeem;
    bool success;
    bool keepsCode;
    const char* amount;   // on the success card, with its kind
    qint64 creditType;
};
class RedeemReply : public WalletWindow, public ::testing::WithParamInterface<RedeemCase> {};

TEST_P(RedeemReply, TheResultPanelAndTheCode)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    w->tapAction(13);
    WalletExchangeView* view = w->exchangeView;
    user().redeem = GetParam().redeem;
    // The code is set directly and not typed, so the state of the button is brought up to date by
    // hand in the next line.
    view->field->setStringValue(QStringLiteral("abcd1234WXYZ"));
    view->checkExchangeBtnState();
    // With the reply held, the first redeem is still open when the second press comes. A fast
    // reply could otherwise end it before the press is tested.
    peer.api().holdPath(kRedeem, true);
    view->exchangeAction();
    view->exchangeAction();
    EXPECT_TRUE(view->isRedeeming());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Gives a second request time to arrive, so that the count of one is not simply taken too
    // early.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(kRedeem), 1) << "a double press sends one redeem";
    // The field shows the code in groups, but the server gets it without spaces and with its upper
    // and lower case unchanged.
    EXPECT_EQ(lastParams(peer, kRedeem).value(u"code").toString(), "abcd1234WXYZ");
    peer.api().holdPath(kRedeem, false);
    peer.api().releaseHeld(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->lastTip() != nullptr; }));
    ExchangeCreditTipView* tip = view->lastTip();
    EXPECT_EQ(tip->exchangeSuccess, GetParam().success) << GetParam().what;
    EXPECT_EQ(tip->titLab->text(), WQLanguage::ltLocalizedStr(GetParam().success ? "LSK_14_50" : "LSK_14_51"));
    // After a success the code is used up and the field is emptied. After a refusal it stays, so
    // the user can correct it without typing it all again.
    EXPECT_EQ(view->field->realStr().isEmpty(), !GetParam().keepsCode);
    if (GetParam().success) { EXPECT_EQ(tip->amountLab->text(), ExchangeCreditTipView::amountLine(QString::fromLatin1(GetParam().amount), GetParam().creditType)); }
    else EXPECT_FALSE(tip->subLab->text().isEmpty());
    // The case name becomes part of the file name, with its spaces turned into hyphens, as in
    // "wallet-redeem-status-0".
    shot(w, QStringLiteral("wallet-redeem-%1").arg(QString::fromLatin1(GetParam().what).replace(u' ', u'-')));
    bool closed = false;
    if (GetParam().success) {
        // sureAction closes the window and may also delete it, so it is watched through a
        // QPointer, which turns null on deletion. Reading w itself afterwards could touch a
        // deleted object.
        QPointer<WalletDetailsWindow> watched(w);
        tip->sureAction();
        // Deleted and merely no longer showing both count as closed. The null check comes first,
        // so showing is read only while the window exists.
        closed = !watched || !watched->showing;
        EXPECT_TRUE(closed) << "using the redeemed credit closes the wallet";
    }
}
INSTANTIATE_TEST_SUITE_P(Statuses, RedeemReply,
                         ::testing::Values(RedeemCase{"status 0", PeerWallet::Redeem::Status0, true, false, "10", 1},
                                           RedeemCase{"status 3", PeerWallet::Redeem::Status3, false, true, "", 0},
                                           // A reply without a status counts as redeemed: the code goes.
                                           RedeemCase{"no status", PeerWallet::Redeem::NoStatus, true, false, "", 0}), TestSupport::CaseBy<&RedeemCase::what>());

// Needs no window or login, as the line is made by a static function. The credit type picks the
// localized word after the amount, and a missing amount shows as a dash: "+$-".
TEST(RedeemTip, AmountLines)
{
    EXPECT_EQ(ExchangeCreditTipView::amountLine(QStringLiteral("10"), 1), "+$10" + WQLanguage::ltLocalizedStr("LSK_11_12"));
    EXPECT_EQ(ExchangeCreditTipView::amountLine(QString(), 2), "+$-" + WQLanguage::ltLocalizedStr("LSK_7_20"));
}

TEST_F(WalletWindow, RulesTabLoadsTheWalletsRulesPage)
{
    WalletDetailsWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    w->tapAction(12);
    // The view is asked for only after the tab has been selected, and it must exist by then for
    // the screenshots to show the rules page.
    ASSERT_NE(w->ruleView(), nullptr);
    shot(w, QStringLiteral("wallet-rules"));
}

} // namespace
