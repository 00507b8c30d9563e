// Account settings, wallet, vouchers, deposit offers and the windows a refused order opens.
#include "support/CaseNames.h"
#include "support/HubFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/AccountInfoMO.h"
#include "model/AYFinishMO.h"
#include "model/AYStatusMO.h"
#include "model/CouponListBannerMo.h"
#include "model/CouponMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/NCGiftMO.h"
#include "model/RechargeGiftMO.h"
#include "model/UserVipExInfoMo.h"
#include "model/WalletMo.h"
#include "model/ZeroSpreadMo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "wallet/RechargeGiftWindow.h"
#include "wallet/RechargeWindow2.h"

#include "PeerAccount.h"
#include "PeerRewards.h"
#include "PeerWallet.h"
#include "support/TestSupport.h"

namespace {

// Logs a user in where a session is needed, calls the hub's account requests against the test
// peer, and reads the result from the hub's own fields, the requests the peer received, the posted
// notifications and the opened windows. The request methods complete through a block, so a test
// either wraps the call in completion(), which waits for the block, or counts the blocks itself
// when two calls must overlap or the session must change in between.
class HubAccount : public HubTest {};

// The isReqWallet flag lets one wallet request go out at a time. A call made while it is set still
// gets its block, with kRefusedCode, so two calls give two completions but one request at the
// peer.
TEST_F(HubAccount, WalletRequestRunsOnceAtATimeAndAReplyAfterLogoutDropsTheWallet)
{
    logInDemo();
    int first = 0, second = 0;
    QString secondCode;
    hub().reqWalletInfo([&](const LTResponse&) { ++first; });
    hub().reqWalletInfo([&](const LTResponse& r) {
        ++second;
        secondCode = r.code();
    });
    // Both counters are awaited together because the refusal and the peer's reply may complete in
    // either order.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first == 1 && second == 1; }));
    EXPECT_EQ(secondCode, LTResponse::kRefusedCode) << "the call made meanwhile is refused, not left hanging";
    EXPECT_EQ(requestsTo(QStringLiteral("api/user/voucher/wallet/v2")), 1);
    ASSERT_TRUE(hub().walletMo);
    EXPECT_EQ(hub().walletMo->useCreditLink, peer.staticSiteUrl() + QStringLiteral("activity/rules.html"));
    EXPECT_FALSE(hub().isReqWallet);

    // The reply arrives after the user logged out.
    hub().reqWalletInfo([&](const LTResponse&) { ++first; });
    // There is no wait between the call above and this logout, so the session that sent the
    // request is over before its reply is handled.
    LTUser::logout();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first == 2; }));
    EXPECT_FALSE(hub().walletMo);
    // The single post belongs to the first reply. A count of 2 would mean that the dropped reply
    // was announced as well.
    EXPECT_EQ(posted({NFCK_WalletMo_Reload}).size(), 1) << "the reply for the user who logged out is dropped";
}

// What happens to the session after the logout that every row goes through. With both flags false
// nobody logs in again, and no row sets both.
struct SessionChange {
    const char* name;
    bool anotherUser;   // someone else logs in after the logout
    bool sameUserAgain; // the same account logs in again (a later login)
};
// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure messages instead of its raw bytes.
void PrintTo(const SessionChange& c, std::ostream* os) { *os << c.name; }

class HubAccountStaleReplies : public HubAccount, public ::testing::WithParamInterface<SessionChange> {};

// Sends a wallet and an account request as the demo user and changes the session before either
// reply is handled. Both blocks must still run, with kRefusedCode, and nothing may be stored. The
// row in which the same account returns shows that comparing user ids is not enough: a reply
// belongs to the login that sent it.
TEST_P(HubAccountStaleReplies, WalletAndAccountRepliesOfAnEarlierSessionAreDropped)
{
    const SessionChange& c = GetParam();
    logInDemo();
    QString walletCode, accountCode;
    int calls = 0;
    hub().reqWalletInfo([&](const LTResponse& r) { walletCode = r.code(); ++calls; });
    hub().reqAccountExpWithFinish([&](const LTResponse& r) { accountCode = r.code(); ++calls; });
    // The session changes before the broker's replies are read.
    LTUser::logout();
    // The logout has already happened, so this starts a second session under another id, whose
    // data the demo user's replies must not fill.
    if (c.anotherUser) logIn(QStringLiteral("70000999"), QStringLiteral("tt-someone-else"));
    if (c.sameUserAgain) logInDemo();
    // The two blocks share one counter, so 2 is reached once both have completed, in whichever
    // order.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls == 2; }));
    // Counting the request tells a reply that came and was dropped from a request that was never
    // sent.
    EXPECT_EQ(requestsTo(QStringLiteral("api/user/voucher/wallet/v2")), 1) << "the broker did answer";
    EXPECT_EQ(walletCode, LTResponse::kRefusedCode);
    EXPECT_EQ(accountCode, LTResponse::kRefusedCode);
    EXPECT_FALSE(hub().walletMo) << "the earlier user's wallet is not stored";
    EXPECT_FALSE(hub().vipInfoMo) << "the earlier user's account record is not stored";
    EXPECT_FALSE(hub().isReqWallet);
    EXPECT_FALSE(hub().isReqAccount);
    // Dropping is silent: without a stored wallet there is nothing for listeners to reload.
    EXPECT_TRUE(posted({NFCK_WalletMo_Reload}).isEmpty());

    // Only the row with the demo user back goes on, to show that the refusals above left nothing
    // behind that blocks the new login.
    if (!c.sameUserAgain) return;
    // A request of the new login applies.
    completion([this](LTResponseBlock d) { hub().reqWalletInfo(d); });
    completion([this](LTResponseBlock d) { hub().reqAccountExpWithFinish(d); });
    EXPECT_TRUE(hub().walletMo);
    EXPECT_TRUE(hub().vipInfoMo);
}

INSTANTIATE_TEST_SUITE_P(Sessions, HubAccountStaleReplies, ::testing::Values(
    SessionChange{"LoggedOut", false, false},
    SessionChange{"AnotherUserLoggedIn", true, false},
    SessionChange{"SameUserLoggedInAgain", false, true}), TestSupport::CaseByName());

// Within one session a second call is refused while the first is in flight. Here a logout and a
// login lie between the two calls, so the mark left by the old request must not count against the
// new one.
TEST_F(HubAccount, ARequestOfTheNewSessionIsNotRefusedByOneStillInFlightFromTheOld)
{
    logInDemo();
    QString oldCode, newCode;
    hub().reqWalletInfo([&](const LTResponse& r) { oldCode = r.code(); });
    // Logged out and in again at once, so the old request is still in flight when the new one goes.
    const QString token = LTUser::tradeToken();
    LTUser::logout();
    // The uuid and the token are the same as before, so neither of them can tell the two sessions
    // apart.
    logIn(PeerAccount::kDemoUuid, token);
    // A success is turned into the text ok, so that newCode becomes non-empty on either outcome.
    // The wait below relies on that to see the completion.
    hub().reqWalletInfo([&](const LTResponse& r) { newCode = r.success() ? QStringLiteral("ok") : r.code(); });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !oldCode.isEmpty() && !newCode.isEmpty(); }));
    EXPECT_EQ(oldCode, LTResponse::kRefusedCode);
    EXPECT_EQ(newCode, QStringLiteral("ok"));
    EXPECT_TRUE(hub().walletMo);
    // Read after both completions, so the flag is clear whichever of the two replies came last.
    EXPECT_FALSE(hub().isReqWallet);
}

TEST_F(HubAccount, OfflineCompletionsClearTheInFlightFlags)
{
    logInDemo();
    peer.stop();  // nothing answers: the transport fails and completes
    int calls = 0;
    hub().reqAccountExpWithFinish([&](const LTResponse&) { ++calls; });
    // The completion comes from a transport failure and not from a reply, so this wait gets a
    // limit of its own in place of the default.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls == 1; }, 15000));
    // If a failure left the flag set, the one-at-a-time rule would go on refusing later account
    // requests.
    EXPECT_FALSE(hub().isReqAccount);
}

// Runs the requests one after another, each waited for by completion(), so that every hub field is
// read after its own reply has been applied.
TEST_F(HubAccount, StoresRecordsOfTheLoggedInUser)
{
    logInDemo();
    completion([this](LTResponseBlock d) { hub().reqAccountExpWithFinish(d); });
    ASSERT_TRUE(hub().vipInfoMo);
    EXPECT_EQ(hub().vipInfoMo->totalExp, QStringLiteral("320"));

    completion([this](LTResponseBlock d) { hub().reqAYStatusMO(d); });
    ASSERT_TRUE(hub().ayStatusMO);
    EXPECT_TRUE(hub().ayStatusMO->showAY());
    // lastParams gives the body of the latest request to that path, so this checks what the client
    // sends, apart from what it does with the reply.
    EXPECT_EQ(lastParams(peer, QStringLiteral("api/user/ay/status/select")).value(QStringLiteral("rechargeVersionNo")).toInt(), 3);

    completion([this](LTResponseBlock d) { hub().reqCouponList(d); });
    ASSERT_TRUE(hub().couponMo);
    EXPECT_TRUE(hub().couponMo->isNew());
    // The size is asserted first because calling first() on an empty list is not allowed.
    ASSERT_EQ(hub().couponMo->balances.size(), 1);
    EXPECT_EQ(hub().couponMo->balances.first()->rechargeAmount, QStringLiteral("100"));
    EXPECT_EQ(posted({NFCK_ReloadNewbie}).size(), 1);

    // The demo account's new-user window is long over, so its holding reward has ended; made one
    // still to earn, its gift grid holds the pair of a new account.
    peer.rewards().holdingRewardOffered = [](const QString&) { return true; };
    completion([this](LTResponseBlock d) { hub().reqRegCoupons(d); });
    // A new account is offered a pair of gifts, one for each column of the pop-up.
    ASSERT_EQ(hub().regCoupons.size(), 2);
    EXPECT_EQ(hub().regCoupons.first()->title, QStringLiteral("Welcome voucher"));
    EXPECT_EQ(hub().regCoupons.last()->title, QStringLiteral("holding reward"));

    completion([this](LTResponseBlock d) { hub().reqRechargeGiftCycle(d); });
    // A reply without an offer still leaves a record, with rechargeType -1. Code that looks for an
    // offer has to test the type and not just the pointer.
    ASSERT_TRUE(hub().rechargeGiftMo);
    EXPECT_EQ(hub().rechargeGiftMo->rechargeType, -1) << "the demo account has deposited: no offer to follow up";
    const QJsonObject sent = lastParams(peer, QStringLiteral("api/recharge/pop/gift/cycle"));
    EXPECT_EQ(sent.value(QStringLiteral("type")).toInt(), 2);
    EXPECT_EQ(sent.value(QStringLiteral("versionNo")).toInt(), 5);
}

// Type 7 makes the hub set testPlanType on the reward entries before it hands them to the window.
// The order matters because the window receives the list as its arguments, and the hub's own copy
// is gone afterwards.
TEST_F(HubAccount, QuestionnaireRewardOfTypeSevenMarksEveryEntryBeforeTheWindowOpens)
{
    logInDemo();
    completion([this](LTResponseBlock d) { hub().webFinishAY(7, QStringLiteral("ay/finish"), d); });
    // The window takes the marked list and clears the hub's copy.
    EXPECT_TRUE(hub().ayFinishMos.isEmpty());
    // Comparing the whole list of names also proves that the window opened once and that no other
    // one opened beside it.
    ASSERT_EQ(WindowCenter::openedNames(), QStringList{QStringLiteral("AYFinishWindow")});
    const QVariantMap args = WindowCenter::opened().first().args;
    EXPECT_EQ(args.value(QStringLiteral("type")).toLongLong(), 7);
    // The marked entry is read from the window's arguments, which still hold the rewards after the
    // hub's list was emptied.
    EXPECT_TRUE(args.value(QStringLiteral("rewards")).toList().first().toMap().value(QStringLiteral("testPlanType")).toBool());
}

TEST_F(HubAccount, SecondDepositOfferOpensItsWindowUntilTheUserHasDeposited)
{
    // An offer the broker makes the demo account although it has deposited.
    peer.wallet().user(PeerAccount::kDemoUuid).second = PeerWallet::SecondOffer::Offer;
    logInDemo();
    // The true passed here reaches the window as its fromWeb argument.
    hub().reqSelectRecharge(true);
    ASSERT_TRUE(TestSupport::waitUntil([] { return WindowCenter::openedNames().contains(QStringLiteral("RechargeWindow2")); }));
    EXPECT_TRUE(WindowCenter::opened().first().args.value(QStringLiteral("fromWeb")).toBool());

    // This sets only the locally stored deposit mark. The peer goes on offering, so a second
    // request would be answered and counted if the hub sent one.
    NSUserDefaults_LT::lt_setObj(true, LTPublicData::userHasRechargeKey());
    hub().reqSelectRecharge();
    // There is no event to wait for when nothing should happen, so the event loop runs for a while
    // to let a stray request show up.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo(QStringLiteral("api/startup/select/recharge/v2")), 1) << "nothing is sent once the user deposited";
    RechargeWindow2::shutWindow();
}

// Covers the trade mode names, whose menu shows with two names and not with one, and then the
// spread reply, which updates the zero-spread record and is kept for the user.
TEST_F(HubAccount, TradeModesSpreadAndCompany)
{
    logInDemo();
    hub().reqTradesInfo();
    ASSERT_TRUE(TestSupport::waitUntil([] { return !HubTest::posted({NFCK_ReloadAccountTradeModes}).isEmpty(); }));
    EXPECT_EQ(hub().tradeModes_names, (QStringList{"Standard", "Pro"}));
    EXPECT_TRUE(hub().showTradesMelu());
    hub().config_tradeModes(QVariant());
    EXPECT_EQ(hub().tradeModes_names, (QStringList{"Standard", "Pro"})) << "nothing leaves the names in place";
    // A valid list replaces the names instead of adding to them: two names become one, and the
    // menu is no longer shown.
    hub().config_tradeModes(QVariantList{QVariantMap{{"type", "1"}, {"desc", "Only"}}});
    EXPECT_FALSE(hub().showTradesMelu());

    auto zero = std::make_shared<ZeroSpreadMo>();
    zero->excludeCodes = QStringLiteral("QORVEX|EURUSD");
    // The hub shares this object with the test, so the changes that the reply makes in place can
    // be read through zero below.
    hub().zeroSpread = zero;
    peer.api().route(QStringLiteral("api/user/spread/info"), [](const ApiCall&) {
        // The type arrives as text. It is kept as the text 1 in spreadType and becomes the number
        // 1 in the record.
        return ApiReply::ok(QJsonObject{{"spread", QJsonObject{{"type", "1"}, {"excludeCodes", ""}}}});
    });
    hub().reqSpreadInfo();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return hub().spreadType == u"1"; }));
    EXPECT_EQ(zero->type, 1);
    EXPECT_EQ(zero->excludeCodes, QStringLiteral("QORVEX|EURUSD")) << "an empty text keeps the record's codes";
    // Dropping the record in memory means that the next call can only bring it back from what the
    // spread reply stored.
    hub().zeroSpread = nullptr;
    hub().configLocalZeroSpread();
    ASSERT_TRUE(hub().zeroSpread) << "the offer was stored for the user";
    EXPECT_EQ(hub().zeroSpread->type, 1);
}

TEST_F(HubAccount, ZeroSpreadIsNotStoredOrReadWhileLoggedOut)
{
    hub().zeroSpread = std::make_shared<ZeroSpreadMo>();
    hub().saveLocalZeroSpread();
    // The key ends at the underscore because no user id follows it. A save while logged out must
    // not create an entry that belongs to nobody.
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("ZeroSpreadKey_")).isValid());
    hub().zeroSpread = nullptr;
    hub().configLocalZeroSpread();
    EXPECT_FALSE(hub().zeroSpread);
}

// One refused order. The questionnaire, gift and balance fields set up the hub, code and withLink
// shape the reply, and window and detail are the expected result. For QuickCreditNoEnoughWindow
// the detail is not compared.
struct RefusedCase {
    const char* name;
    const char* code;
    bool questionnaireDone;
    qint64 giftType;     // 0: no offer
    const char* balance;
    bool withLink;
    const char* window;
    const char* detail;  // the web page's query, the gift variant or the error title
};

class RefusedOrder : public HubTest, public ::testing::WithParamInterface<RefusedCase> {};

// Sets the hub's records by hand, without any request, and passes a built reply straight to
// balanceIsNotEnough. The outcome therefore depends on the row alone.
TEST_P(RefusedOrder, OpensTheWindowForTheCase)
{
    const RefusedCase& c = GetParam();
    auto status = std::make_shared<AYStatusMO>();
    status->aboutYouStatus = c.questionnaireDone ? 1 : 0;
    hub().ayStatusMO = status;
    hub().rechargeGiftMo = nullptr;
    // With giftType 0 the pointer stays null, so no offer means a missing record and not a record
    // of type 0.
    if (c.giftType) {
        hub().rechargeGiftMo = std::make_shared<RechargeGiftMO>();
        hub().rechargeGiftMo->rechargeType = c.giftType;
        hub().rechargeGiftMo->rechargeAmount = QStringLiteral("100");
    }
    hub().accountInfo = std::make_shared<AccountInfoMO>();
    // The balance is text, as in the record. It picks the entry source on the web page: 5.9 gives
    // ay_less5_dialog_pc and 6 gives ay_more5_dialog_pc.
    hub().accountInfo->balance = QLatin1String(c.balance);
    QVariantMap reply{{"errorCode", QLatin1String(c.code)}, {"success", false}, {"errorInfo", "refused"}};
    if (c.withLink) reply.insert(QStringLiteral("data"), QVariantMap{{"link", "https://example.invalid/help"}});
    const LTResponse response = LTResponse::responseWithDict(reply);

    // The second argument is the title that an error window shows when the reply has no link.
    hub().balanceIsNotEnough(response, QStringLiteral("Order"));
    // The hub's reaction comes first; an error window then shows what the error routing decides.
    ASSERT_FALSE(WindowCenter::openedNames().isEmpty()) << c.name;
    ASSERT_EQ(WindowCenter::openedNames().first(), QLatin1String(c.window)) << c.name;
    if (QLatin1String(c.window) != u"ErrorReqWindow") {
        EXPECT_EQ(WindowCenter::openedNames().size(), 1) << c.name;
    }
    const QVariantMap args = WindowCenter::opened().first().args;
    const QString detail = QLatin1String(c.detail);
    if (QLatin1String(c.window) == u"WebWindow") {
        // Only the end of the address is compared. For the row without an offer the expected text
        // stops at the ampersand, which proves that no sourceOfEntry follows.
        EXPECT_TRUE(args.value("url").toString().endsWith(detail)) << c.name << " " << args.value("url").toString().toStdString();
    }
    if (QLatin1String(c.window) == u"RechargeGiftWindow") {
        EXPECT_EQ(args.value("variant").toString(), detail) << c.name;
    }
    if (QLatin1String(c.window) == u"ErrorReqWindow") {
        // A refusal with a link opens the error window with an empty title, and the same code
        // without a link shows Order.
        EXPECT_EQ(args.value("title").toString(), detail) << c.name;
    }
    // The row's records are taken off the hub again so that they cannot decide a later case.
    hub().accountInfo = nullptr;
    hub().rechargeGiftMo = nullptr;
    hub().ayStatusMO = nullptr;
    RechargeGiftWindow::shutWindow();
}

// While the questionnaire is open, 30026 and 30018 lead to the web page. Once it is done the gift
// type decides: type 1 gives variant 1C, type 2 gives 23C, and type 4 with 80210 opens the quick
// credit window. Without an offer, 30026 falls through to the error window. Code 10001 goes there
// even with the questionnaire open and an offer present, as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOrder,
    ::testing::Values(
        RefusedCase{"questionnaire, first deposit, 5.9", "30026", false, 1, "5.9", false, "WebWindow", "?dialogtype=6&sourceOfEntry=ay_less5_dialog_pc"},
        RefusedCase{"questionnaire, first deposit, 6", "30026", false, 1, "6", false, "WebWindow", "?dialogtype=6&sourceOfEntry=ay_more5_dialog_pc"},
        RefusedCase{"questionnaire, no offer", "30018", false, 0, "1", false, "WebWindow", "?dialogtype=6&"},
        RefusedCase{"done, no offer, not a quick code", "30026", true, 0, "1", false, "ErrorReqWindow", "Order"},
        RefusedCase{"done, second deposit", "640019", true, 2, "1", false, "RechargeGiftWindow", "23C"},
        RefusedCase{"done, first deposit", "30026", true, 1, "1", false, "RechargeGiftWindow", "1C"},
        RefusedCase{"done, other offer, quick code", "80210", true, 4, "1", false, "QuickCreditNoEnoughWindow", ""},
        RefusedCase{"other code with link", "10001", true, 0, "1", true, "ErrorReqWindow", ""},
        RefusedCase{"other code", "10001", false, 1, "1", false, "ErrorReqWindow", "Order"}), TestSupport::CaseByName());

} // namespace
