// The new-user gift sheet and the older coupon panels: their cards from the hub's coupon summary,
// the card handlers, and the terms step against the broker.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/CouponListMo.h"
#include "model/CouponMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "newbie/NewbieAgreement.h"
#include "newbie/NewbieGiftWindow.h"
#include "newbie/NewbieView.h"
#include "newbie/NewbieView2.h"
#include "newbie/NewbieWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "foundation/WQLanguage.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "wallet/CouponAlert.h"
#include "wallet/CouponListView.h"
#include "wallet/CouponListView2.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

const QString kUser = QStringLiteral("u-sheet-1");
const QString kToken = QStringLiteral("tok-sheet-1");

// Sets only the stored id and resets the cached one; it opens no session with the broker. That is
// enough for panels drawn from a summary put in place by hand, while the broker tests below use
// logIn() with a user the peer knows.
void newbieGiftSheetLogInAs(const QString& uuid)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

// The summary as the server's object would give it: both lists read into records.
void setSummary(const QVariantList& balances, const QVariantList& vouchers)
{
    // Replaces the shared summary and posts no notice. Call it before a panel is built, or tell a
    // panel that already exists to reload, as the gift panel test does.
    LTPublicData::sharedData().couponMo = CouponMo::objWithDict(QVariantMap{{"balances", balances}, {"voucherList", vouchers}});
}

// The status and the voucher type are what the tests vary, because they decide whether a card
// appears and what its button does. Everything else is fixed filler apart from the id.
QVariantMap voucher(qint64 status, qint64 type, const QString& id = QStringLiteral("nv-100"))
{
    return {{"status", status}, {"voucherType", type}, {"voucherId", id}, {"amount", "100"}, {"title", "New-user voucher"},
            {"remark", "Pays one first order"}, {"link", "qorvexvantro://deposit"}};
}

// ---------------------------------------------------------------- the sheet

TEST(NewbieGiftSheet, OneBalanceShowsTheFirstOfThreeSlots)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    newbieGiftSheetLogInAs(QStringLiteral("1001"));
    setSummary({QVariantMap{{"type", 3}, {"amount", "100"}, {"title", "deposit gift"}}}, {});
    NewbieGiftWindow sheet;
    // Looks a card up by its tag; the three slots carry 60, 61 and 62. The lookup is repeated at
    // each call, so it also shows whether a reload has put another widget behind the same tag.
    auto slot = [&](int tag) { return NSView_SaveImg::viewWithATag(sheet.docView(), tag); };
    ASSERT_TRUE(slot(60) && slot(61) && slot(62));
    EXPECT_FALSE(slot(60)->isHidden());
    EXPECT_TRUE(slot(61)->isHidden());
    EXPECT_TRUE(slot(62)->isHidden());
    // The column keeps room for all three slots although two are hidden: 18 plus three times a
    // card of 66 with its gap of 12, which is 252.
    EXPECT_EQ(sheet.docView()->height(), 18 + 3 * (66 + 12));
    QWidget* first = slot(60);
    // The same pointer behind tag 60 shows that the card was kept, and the count of three shows
    // that no second set was added beside it.
    sheet.reloadScroll();
    EXPECT_EQ(slot(60), first) << "a reload reuses the tagged cards";
    EXPECT_EQ(sheet.docView()->findChildren<CouponListView2*>().size(), 3);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        TestSupport::saveScreenshot(&sheet, day ? QStringLiteral("newbie_gift_sheet_day") : QStringLiteral("newbie_gift_sheet_night"));
    }
}

TEST(NewbieGiftSheet, NothingToShowLeavesAnEmptyColumn)
{
    newbieGiftSheetLogInAs(QStringLiteral("1001"));
    setSummary({}, {});
    NewbieGiftWindow sheet;
    // With no cards only the fixed 18 of the column remains.
    EXPECT_EQ(sheet.docView()->height(), 18);
    // Restricted to direct children, so it says that no card of any kind was added to the column.
    EXPECT_TRUE(sheet.docView()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(sheet.msgLab()->text(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_18")));
}

TEST(NewbieGiftSheet, VoucherCardsHandOnOrFollowTheirLinkAndClose)
{
    newbieGiftSheetLogInAs(QStringLiteral("1001"));
    // The first voucher has status 1 and the second status 4, and this is what separates the two
    // outcomes: the first is handed on for its terms, the second follows its link.
    setSummary({}, {voucher(1, 0), voucher(4, 1)});
    auto& nc = NotificationCenter::defaultCenter();
    // Notices are recorded from before the sheet exists, so nothing it posts can be missed.
    nc.setRecording(true);
    NewbieGiftWindow sheet;
    const auto cards = sheet.docView()->findChildren<CouponListView*>();
    ASSERT_EQ(cards.size(), 2);
    cards.at(0)->useAction();
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_Agree_NewNewbie));
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_NewbieGiftWin_Close));
    // The notice must carry the voucher record itself. value() gives a null pointer when the
    // variant holds some other type, so the flag stays false for a notice with a wrong or empty
    // object.
    bool handed = false;
    for (const Notification& n : nc.recorded())
        if (n.name == NFCK_Agree_NewNewbie) handed = n.object.value<std::shared_ptr<CouponListMo>>() != nullptr;
    EXPECT_TRUE(handed);
    // Emptied so that the names checked next can only come from the second card.
    nc.clearRecorded();
    cards.at(1)->useAction();
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_MG_Quan_ShutOrderLoss));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("8_3_5")));
}

TEST(NewbieGiftSheet, ALogoutClosesItWithItsEvents)
{
    newbieGiftSheetLogInAs(QStringLiteral("1001"));
    setSummary({}, {});
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    NewbieGiftWindow sheet;
    // Cleared after the sheet is built, so that 8_3_5 can only come from the logout closing it.
    TrackManager::clearTrackedEvents();
    nc.post(NFCK_Logout);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("8_3_5")));
    EXPECT_TRUE(nc.recordedNames().contains(NFCK_NewbieGiftWin_Close));
}

// ---------------------------------------------------------------- the older panels

TEST(NewbiePanels, TheCouponPanelIsZeroHighWithoutCardsAndShowsTheEmptyState)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    newbieGiftSheetLogInAs(QStringLiteral("1001"));
    // A voucher with status 3 produces no card, so the list is not empty and yet the panel has
    // nothing to show.
    setSummary({}, {voucher(3, 0)});
    NewbieView panel(QRectF(0, 0, 240, 264));
    // The rectangle passed in asks for 264, but without cards the panel sets its own height to
    // zero. The empty state is therefore checked and pictured as a view of its own.
    EXPECT_EQ(panel.height(), 0);
    EXPECT_FALSE(panel.noneCouponView()->isHidden());
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("8_1_2")));
    TestSupport::saveScreenshot(panel.noneCouponView(), QStringLiteral("newbie_view_empty"));
}

TEST(NewbiePanels, TheCouponPanelShowsItsVouchersAndSkipsDepositGiftVouchers)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    newbieGiftSheetLogInAs(QStringLiteral("1001"));
    // The key ends in the user id set two lines above, so the two must be changed together.
    NSUserDefaults_LT::lt_setObj(true, QStringLiteral("UDK_MG_QuanTip_1001"));  // no coach mark over the shot
    // Three vouchers give two cards: the one of type 3 is left out even though its status matches
    // the first.
    setSummary({}, {voucher(1, 0), voucher(1, 3), voucher(4, 2)});
    NewbieView panel(QRectF(0, 0, 240, 264));
    EXPECT_TRUE(panel.hasCoupon());
    EXPECT_TRUE(panel.isExpend()) << "the first cards unfold it";
    ASSERT_TRUE(panel.couponView());
    EXPECT_EQ(panel.couponView()->findChildren<CouponListView*>().size(), 2);
    // 30 is the height of the head alone, so anything above it means cards are showing.
    EXPECT_GT(panel.height(), 30);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        TestSupport::saveScreenshot(&panel, day ? QStringLiteral("newbie_view_cards_day") : QStringLiteral("newbie_view_cards_night"));
    }
    // A logout folds the panel away completely, to zero and not just to its head.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_EQ(panel.height(), 0);
}

TEST(NewbiePanels, TheGiftPanelTellsTheLargestGiftApart)
{
    newbieGiftSheetLogInAs(QStringLiteral("1001"));
    // Only the two balances of type 3 become items, so the list has two entries. The amounts 200
    // and 50 decide which one counts as the largest.
    setSummary({QVariantMap{{"type", 3}, {"amount", "200"}, {"link", "qorvexvantro://deposit"}},
                QVariantMap{{"type", 3}, {"amount", "50"}, {"link", "qorvexvantro://deposit"}},
                QVariantMap{{"type", 1}, {"amount", "10"}}},
               {});
    NewbieView2 panel(QRectF(0, 0, 240, 132));
    ASSERT_EQ(panel.itemViewList().size(), 2);
    TrackManager::clearTrackedEvents();
    // The item for 200 sends 8_7_1 and the one for 50 sends 8_7_2. The ids differ, so the list
    // need not be cleared between the two presses.
    panel.itemViewList().at(0)->useAction();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("8_7_1")));
    panel.itemViewList().at(1)->useAction();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("8_7_2")));
    setSummary({}, {});
    // The summary was swapped without a notice, so the panel is told to read it again; with no
    // balances it goes to zero height.
    panel.reloadCouponList();
    EXPECT_EQ(panel.height(), 0);
}

// The heads of the older panels, as a person uses them: the arrow folds the panel to its head and
// back; the title folds the gift panel but opens the voucher terms over the coupon panel, and only
// the coupon panel tells the tracker that it folded.
struct HeadCase {
    // Also becomes the case's name in the test suite, so it must be unique and made of characters
    // a test name may hold.
    const char* panel;
    bool coupons;           // the coupon panel; otherwise the gift panel
    // When false, a click on the title leaves the panel open, brings up the terms and tracks
    // 8_1_8; when true, none of these happens.
    bool titleFolds;
    const char* foldEvent;  // tracked as the panel folds, or nullptr
};
class OlderPanelHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(OlderPanelHead, TheArrowFoldsAndTheTitleFoldsOrOpensTheTerms)
{
    const HeadCase& c = GetParam();
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    newbieGiftSheetLogInAs(QStringLiteral("1001"));
    NSUserDefaults_LT::lt_setObj(true, QStringLiteral("UDK_MG_QuanTip_1001"));  // no coach mark
    // One balance and one voucher, so that the same summary gives either panel something to unfold
    // for.
    setSummary({QVariantMap{{"type", 3}, {"amount", "200"}, {"link", "qorvexvantro://deposit"}}}, {voucher(1, 0)});
    std::unique_ptr<NewbieFoldPanel> panel;
    if (c.coupons) panel = std::make_unique<NewbieView>(QRectF(0, 0, 240, 264));
    else panel = std::make_unique<NewbieView2>(QRectF(0, 0, 240, 132));
    ASSERT_TRUE(panel->isExpend());
    // Kept as the measure for both later steps, since the unfolded height differs between the
    // panels.
    const int open = panel->height();
    ASSERT_GT(open, 30);
    // The parts of the head are found by position, as a pointer would hit them: y 15 is the middle
    // of the head of 30, the arrow lies 21 in from the right edge of 240 and the title starts near
    // the left. A change to the head's layout has to be followed here.
    QWidget* arrow = panel->childAt(240 - 21, 15);
    auto* title = qobject_cast<LTPushButton*>(panel->childAt(24, 15));
    ASSERT_TRUE(arrow && title);
    // Building a panel can track events of its own, and the fold check below compares the whole
    // list.
    TrackManager::clearTrackedEvents();

    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_FALSE(panel->isExpend());
    EXPECT_EQ(panel->height(), 30);
    // Compares the complete list, so the fold has to send exactly this one event and nothing
    // beside it.
    if (c.foldEvent) EXPECT_EQ(TrackManager::trackedEvents(), QStringList{QLatin1String(c.foldEvent)});
    else EXPECT_TRUE(TrackManager::trackedEvents().isEmpty());
    // The second press must restore the earlier height exactly, not merely something taller than
    // the head.
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_TRUE(panel->isExpend());
    EXPECT_EQ(panel->height(), open);

    title->click();
    EXPECT_EQ(panel->isExpend(), !c.titleFolds);
    EXPECT_EQ(panel->height(), c.titleFolds ? 30 : open);
    CouponAlert* terms = nullptr;
    // The terms are a window of their own and not a child of the panel, so they are searched among
    // the top-level widgets. Hidden ones are passed over, as they may remain from earlier use.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CouponAlert*>(w); a && a->isVisible()) terms = a;
    EXPECT_EQ(terms != nullptr, !c.titleFolds) << "the title of the coupon panel opens the voucher terms";
    EXPECT_EQ(TrackManager::trackedEvents().contains(QStringLiteral("8_1_8")), !c.titleFolds);
    // Removes the terms window so that a later search does not find it; for the gift panel the
    // pointer is null and this does nothing.
    delete terms;
}
INSTANTIATE_TEST_SUITE_P(NewbiePanels, OlderPanelHead,
                         ::testing::Values(HeadCase{"coupons", true, false, "8_1_11"}, HeadCase{"gifts", false, true, nullptr}),
                         [](const ::testing::TestParamInfo<HeadCase>& i) { return std::string(i.param.panel); });

// ---------------------------------------------------------------- the terms step

class NewbieTerms : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // The peer must know the user and token before logIn() uses them, and the peer itself is
        // ready only after the base SetUp has run.
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
        host = std::make_unique<QWidget>();
        // The host is the parent and therefore the owner; the plain pointer only refers to it and
        // must not be deleted.
        agreement = new NewbieAgreement(host.get());
    }
    void TearDown() override
    {
        // Takes the agreement down with its host while the network fixture is still standing, and
        // only then ends the fixture.
        host.reset();
        NetTest::TearDown();
    }
    std::unique_ptr<QWidget> host;
    NewbieAgreement* agreement = nullptr;
};

TEST_F(NewbieTerms, AcceptingTheTermsRecordsItAndOpensTheGuidedOrder)
{
    // The voucher is set before the request, as it is the one the accepted terms will apply to.
    agreement->newbieMo = CouponListMo::objWithDict(voucher(1, 0));
    agreement->reqNewbieAgreement(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return agreement->couponAlertView()->isVisible(); }, 15000));
    EXPECT_FALSE(agreement->couponAlertView()->infoMode());
    // The code comes from the peer's reply, so this shows that the reply was stored and not only
    // that the window opened.
    EXPECT_EQ(agreement->code(), QStringLiteral("terms-1"));
    // Stands for the user's acceptance. The guided order window is then found by its class name in
    // the shared window list, since this test holds no pointer to it.
    agreement->couponAlertView()->btnAction();
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().windowWithClass(QStringLiteral("NewbieWindow")) != nullptr; }, 15000));
    EXPECT_TRUE(NewbieAgreement::receiveNewbie());
    // Asking again after acceptance still goes to the broker: the count reaches 2 with the first
    // request included.
    agreement->reqNewbieAgreement(false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(QStringLiteral("api/user/voucher/popup")).size() == 2; }, 15000));
    // Closed so that the guided order window does not stay open into the next test.
    if (auto* w = LTPublicData::sharedData().windowWithClass(QStringLiteral("NewbieWindow"))) w->hideAction();
}

TEST_F(NewbieTerms, ALogoutForgetsTheVoucherAndDropsTheTermsReply)
{
    agreement->newbieMo = CouponListMo::objWithDict(voucher(1, 0));
    // The reply is held back so that the logout can fall between the request and its answer.
    // Waiting for the held count of 1 makes certain that the request has really arrived.
    peer.api().holdPath(QStringLiteral("api/user/voucher/popup"), true);
    agreement->reqNewbieAgreement(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }, 15000));
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_EQ(agreement->newbieMo, nullptr);
    // The same user logs in again before the reply is let go. A check for a logged-in user alone
    // would let the old answer through, so the reply has to be tied to the session or the voucher
    // it was asked for.
    logIn(kUser, kToken);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    // There is no event to wait for when nothing should happen, so the test allows a fixed time
    // for a wrongly accepted reply to show itself.
    TestSupport::spin(300);
    EXPECT_TRUE(agreement->code().isEmpty());
    EXPECT_FALSE(agreement->couponAlertView()->isVisible());
}

// ---------------------------------------------------------------- the gift list from the broker

class NewbieGiftList : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kUser, kToken);
        // Put in place before logIn(), so that even a request made as part of logging in meets
        // these offers.
        peer.api().route(QStringLiteral("api/user/voucher/gift/recharge/list"), [](const ApiCall& c) {
            if (!c.loggedIn()) return ApiReply::error(QStringLiteral("401"), QStringLiteral("please log in"));
            auto offer = [](int type, const char* amount, const char* title) {
                return QJsonObject{{"type", type}, {"amount", amount}, {"title", title}, {"remark", QString::fromLatin1(title) + QStringLiteral(" remark")},
                                   {"currencySymbol", "$"}, {"link", "qorvexvantro://deposit"}};
            };
            // Two deposit offers of type 3 and one of type 1, in an order the screens must keep.
            // The remark is made from the title, which lets a later check notice texts mixed up
            // between cards.
            return ApiReply::ok(QJsonArray{offer(3, "200", "Deposit 200"), offer(3, "50", "Deposit 50"), offer(1, "10", "First order")});
        });
        logIn(kUser, kToken);
    }
};

TEST_F(NewbieGiftList, TheScreensShowTheBrokersOffersInOrder)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    // Both screens are built while the offers are still on their way, so they have to fill
    // themselves when the summary arrives.
    NewbieView2 panel(QRectF(0, 0, 240, 264));
    NewbieGiftWindow sheet;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return panel.itemViewList().size() == 2; }, 15000));
    const auto& mo = LTPublicData::sharedData().couponMo;
    ASSERT_TRUE(mo);
    // The summary is made from the gift list alone, so it counts as new and has something to show
    // although its voucher list is empty.
    EXPECT_TRUE(mo->isNew());
    EXPECT_TRUE(mo->showCoupon());
    EXPECT_TRUE(mo->voucherList.isEmpty());
    EXPECT_EQ(peer.api().requestsTo(QStringLiteral("api/user/voucher/gift/recharge/list")).size(), 1) << "the panel redraws from the hub's notice without asking";

    // The panel shows only the deposit offers; the sheet every offer, in the order they came.
    EXPECT_EQ(panel.itemViewList().at(0)->titleText(), QStringLiteral("Deposit 200"));
    EXPECT_EQ(panel.itemViewList().at(1)->titleText(), QStringLiteral("Deposit 50"));
    // The currency symbol and the amount arrive as separate fields and are joined for display.
    EXPECT_EQ(panel.itemViewList().at(0)->amountText(), QStringLiteral("$200"));
    // Tag 62 belongs to the third card, so once it exists the sheet has reached its full set.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return NSView_SaveImg::viewWithATag(sheet.docView(), 62) != nullptr; }, 15000));
    const char* const titles[] = {"Deposit 200", "Deposit 50", "First order"};
    for (int i = 0; i < 3; ++i) {
        auto* card = qobject_cast<CouponListView2*>(NSView_SaveImg::viewWithATag(sheet.docView(), 60 + i));
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->isHidden());
        EXPECT_EQ(card->titleText(), QString::fromLatin1(titles[i]));
        EXPECT_EQ(card->descText(), QString::fromLatin1(titles[i]) + QStringLiteral(" remark"));
        // The pointers are compared: the card holds the very record of the shared summary, not a
        // copy with equal text.
        EXPECT_EQ(card->mo(), mo->balances.at(i)) << "the cards show the hub's records";
    }
    TestSupport::saveScreenshot(&sheet, QStringLiteral("newbie_gift_sheet_broker"));
    TestSupport::saveScreenshot(&panel, QStringLiteral("newbie_gift_panel_broker"));
}

} // namespace
