// The voucher chooser: the ticked usable rows are the choice, so the ids an order sends and the sum
// its form shows always name the same credits; logout forgets the choice.
#include "support/Hub.h"
#include "wallet/WalletChooseCell.h"
#include "wallet/WalletChooseWindow.h"

#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiCall.h"
#include "PeerTrading.h"
#include "PeerWallet.h"

#include "foundation/DayNightThemeManager.h"
#include "model/AccountInfoMO.h"
#include "model/CreditMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "model/WalletMo.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderPaymentBox.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <algorithm>
#include <memory>

namespace {


std::shared_ptr<WalletMo> walletFrom(const char* json)
{
    // The JSON goes through a QVariantMap, the form objWithDict takes, so these tests feed the
    // chooser a wallet parsed by the model rather than one built by hand.
    return WalletMo::objWithDict(QJsonDocument::fromJson(json).toVariant().toMap());
}

// For EURUSD three of these five credits are usable: n1 (10.5), a with an empty contract list
// (2.25) and b, which names EURUSD second (3), together 15.75. c is kept out by its contract code
// and d by inUseTime 0.
const char* kWallet = R"({"normalCredit":{"voucherId":"n1","normalAmount":"10.5"},"limitCredits":[
    {"voucherId":"a","amount":"2.25","inUseTime":1,"contracts":""},
    {"voucherId":"b","amount":"3","inUseTime":1,"contracts":"XAUUSD,EURUSD"},
    {"voucherId":"c","amount":"4","inUseTime":1,"contracts":"EURUSD2"},
    {"voucherId":"d","amount":"5","inUseTime":0,"contracts":""}]})";

std::shared_ptr<ProductInfoMO> product(const char* code)
{
    auto p = std::make_shared<ProductInfoMO>();
    p->code = QString::fromLatin1(code);
    return p;
}

// findChildren gives the cells in child order, which need not be the order on screen, so they are
// sorted by their y position. Only direct children of the table are taken.
QList<WalletChooseCell*> cellsOf(WalletChooseWindow& w)
{
    auto cells = w.table->findChildren<WalletChooseCell*>(Qt::FindDirectChildrenOnly);
    std::sort(cells.begin(), cells.end(), [](WalletChooseCell* x, WalletChooseCell* y) { return x->y() < y->y(); });
    return cells;
}

// Returns null when no row shows the id, so callers must check before tapping. The lookup is made
// afresh on each call because configList may replace the cells.
WalletChooseCell* cellOf(WalletChooseWindow& w, const char* id)
{
    for (WalletChooseCell* c : cellsOf(w))
        if (c->mo() && c->mo()->voucherId == QLatin1String(id)) return c;
    return nullptr;
}

// Drives the chooser without a form or a network. The product and the wallet are set before
// configList, since whether a row is usable depends on both.
class Chooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<WalletChooseWindow>(QRectF(0, 0, 276, 342));
        w->setPmo(product("EURUSD"));
        w->mo = walletFrom(kWallet);
        w->configList();
    }
    void TearDown() override { w.reset(); }
    void tap(const char* id)
    {
        WalletChooseCell* c = cellOf(*w, id);
        // ASSERT leaves only this helper, not the test that called it. A missing row is reported
        // with its id and the test body runs on.
        ASSERT_NE(c, nullptr) << id;
        c->tapCell();
    }
    std::unique_ptr<WalletChooseWindow> w;
};

TEST_F(Chooser, UsableRowsComeFirstAndWholeContractCodesDecide)
{
    QStringList order;
    // Each row is written as its id plus a sign for canUse, so one comparison checks both the
    // order and the usability, as in "b+" or "c-".
    for (const auto& c : w->list()) order << c->voucherId + (c->canUse ? "+" : "-");
    EXPECT_EQ(order, (QStringList{"n1+", "a+", "b+", "c-", "d-"})) << "EURUSD2 does not contain EURUSD as a code";
}

// One row of the table: the taps are made in order, then the optional confirm, then the optional
// rebuild. ids and sum are what must hold after all of them.
struct ChoiceCase {
    const char* what;
    std::vector<const char*> taps;
    bool confirm;
    bool rebuild;
    QStringList ids;
    const char* sum;
};
class ChooserChoice : public Chooser, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChooserChoice, IdsAndSumsNameTheTickedUsableRows)
{
    for (const char* id : GetParam().taps) tap(id);
    if (GetParam().confirm) w->confirmAction();
    if (GetParam().rebuild) w->configList();
    // Both id accessors and both sums are compared with the same expectation, so none of them may
    // lag behind the ticks, confirmed or not.
    EXPECT_EQ(w->creditIdsAll(), GetParam().ids) << GetParam().what;
    EXPECT_EQ(w->creditIds(), GetParam().ids) << GetParam().what;
    EXPECT_EQ(w->creditAmounts().toString(), GetParam().sum) << GetParam().what;
    EXPECT_EQ(w->creditDefaultAmounts().toString(), GetParam().sum) << GetParam().what;
}
// The sums follow from 15.75: without a it is 13.5, without b 12.75. The two cases that untick
// everything and rebuild expect "0", so an emptied choice must stay distinct from an untouched
// one, which selects every usable row. Tapping c or d changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Taps, ChooserChoice,
    ::testing::Values(ChoiceCase{"untouched", {}, false, false, {"n1", "a", "b"}, "15.75"},
                      ChoiceCase{"untouched, rebuilt", {}, false, true, {"n1", "a", "b"}, "15.75"},
                      ChoiceCase{"one unticked", {"a"}, false, false, {"n1", "b"}, "13.5"},
                      ChoiceCase{"unticked and ticked again", {"a", "a"}, false, false, {"n1", "a", "b"}, "15.75"},
                      ChoiceCase{"unticked and ticked again, confirmed", {"n1", "a", "a", "n1"}, true, false, {"n1", "a", "b"}, "15.75"},
                      ChoiceCase{"one unticked, rebuilt", {"b"}, false, true, {"n1", "a"}, "12.75"},
                      ChoiceCase{"all unticked, rebuilt", {"n1", "a", "b"}, false, true, {}, "0"},
                      ChoiceCase{"empty confirm, rebuilt", {"n1", "a", "b"}, true, true, {}, "0"},
                      ChoiceCase{"greyed rows tapped", {"c", "d"}, false, false, {"n1", "a", "b"}, "15.75"}), TestSupport::CaseBy<&ChoiceCase::what>());

TEST_F(Chooser, AnotherProductOrAnOrderResetsTheChoiceTheSameProductKeepsIt)
{
    tap("a");
    // product() makes a new object on each call, so the choice is kept because the code is equal,
    // not because the pointer is.
    w->setPmo(product("EURUSD"));
    EXPECT_EQ(w->creditIdsAll(), (QStringList{"n1", "b"}));
    // The same three credits are usable for XAUUSD, as b lists both codes. The return of a
    // therefore shows that the choice was reset, not that usability changed.
    w->setPmo(product("XAUUSD"));
    EXPECT_EQ(w->creditIdsAll(), (QStringList{"n1", "a", "b"}));
    tap("b");
    w->confirmAction();
    NotificationCenter::defaultCenter().post(NFCK_ReloadCoupons);
    // Checked straight after the post with no event loop in between, so the window must handle the
    // notification synchronously.
    EXPECT_FALSE(w->isConfirm());
    w->configList();
    EXPECT_EQ(w->creditIdsAll(), (QStringList{"n1", "a", "b"}));
}

TEST_F(Chooser, LogoutForgetsTheChoiceAndTheWallet)
{
    tap("a");
    w->confirmAction();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_TRUE(w->creditIdsAll().isEmpty());
    EXPECT_FALSE(w->isConfirm());
    EXPECT_FALSE(w->choiceMade());
    EXPECT_EQ(w->mo, nullptr);
    EXPECT_TRUE(w->list().isEmpty());
    EXPECT_TRUE(w->creditAmounts().isZero());
}

TEST_F(Chooser, APresetCreditIsTheWholeChoice)
{
    w->setIsConfirm(true);
    // creditIds() hands out a reference that can be assigned, which is how a preset gets in. With
    // the confirm flag set first, the rebuild ticks b alone and leaves out n1 and a, though both
    // are usable.
    w->creditIds() = QStringList{QStringLiteral("b")};
    w->configList();
    EXPECT_EQ(w->creditIdsAll(), QStringList{"b"});
    EXPECT_EQ(w->creditAmounts().toString(), "3");
}

TEST_F(Chooser, AWalletReloadRebuildsKeepingTheChoice)
{
    // Unticking n1 leaves a and b. The new wallet drops a and adds e, so b alone remains: n1 is
    // still there but stays unticked.
    tap("n1");
    hub().walletMo = walletFrom(R"({"normalCredit":{"voucherId":"n1","normalAmount":"10.5"},"limitCredits":[
        {"voucherId":"b","amount":"3","inUseTime":1,"contracts":"EURUSD"},{"voucherId":"e","amount":"1","inUseTime":1}]})");
    NotificationCenter::defaultCenter().post(NFCK_WalletMo_Reload);
    EXPECT_EQ(w->creditIdsAll(), QStringList{"b"}) << "a credit gone from the wallet leaves the choice; a new one is not chosen";
    EXPECT_EQ(w->creditAmounts().toString(), "3");
    // The hub is shared state beyond this window, so the wallet put there is removed again.
    hub().walletMo.reset();
}

TEST_F(Chooser, Pictures_Screenshots)
{
    tap("a");
    w->showAction();
    // The wallet is set again after showAction so that the pictures show the kWallet rows,
    // whatever opening the window did to mo.
    w->mo = walletFrom(kWallet);
    w->configList();
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        w->changeThemeColor();
        TestSupport::saveScreenshot(w.get(), day ? QStringLiteral("wallet-chooser-day") : QStringLiteral("wallet-chooser-night"));
    }
    // The theme manager is shared, so day mode is put back after the night picture.
    DayNightThemeManager::sharedData().setIsDay(true);
    w->hideAction();
}

// ---------------------------------------------------------------- against the broker

const QString kWalletChooseWindowUser = QStringLiteral("u-wallet-1");
const QString kWalletChooseWindowToken = QStringLiteral("tok-wallet-1");
const QString kUser2 = QStringLiteral("u-wallet-2");
const QString kToken2 = QStringLiteral("tok-wallet-2");
const QString kV3 = QStringLiteral("api/trade/positions/create/V3");

// Runs the real order form against the test peer and taps the chooser that the form itself uses,
// so shown sums and sent ids come from one choice.
class ChooserOrder : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kWalletChooseWindowUser, kWalletChooseWindowToken);
        peer.trading().addUser(kUser2, kToken2);
        peer.wallet().user(kWalletChooseWindowUser).limitCredits = true;  // two credits usable for EURUSD, one not yet
        hub().isReqWallet = false;
        logIn(kWalletChooseWindowUser, kWalletChooseWindowToken);
        root = std::make_unique<QWidget>();
        root->resize(1000, 700);
        // The hub holds plain pointers to root, so TearDown must clear them before root is
        // destroyed.
        hub().rootView = root.get();
        hub().keyWindow = root.get();
        auto sel = std::make_shared<QuotationMO>();
        sel->code = QStringLiteral("EURUSD");
        sel->name = QStringLiteral("EURUSD");
        sel->tradeFlag = 1;
        hub().selProductMO = sel;
        hub().isNewTradeMode = true;
        auto account = std::make_shared<AccountInfoMO>();
        account->freeMargin = QStringLiteral("1000");
        account->voucherAmount = QStringLiteral("7");
        hub().accountInfo = account;
        form = std::make_unique<MarketOrderNewView>(QRectF(0, 0, 240, 462));
        form->show();
        // The specs arrive asynchronously, and an order can be sent only once canConfirm holds. A
        // fatal failure in SetUp skips the test body, while TearDown still runs.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->curSpecs() != nullptr && form->canConfirm(); }));
        form->paymentAction2();
        chooser = dynamic_cast<WalletChooseWindow*>(form->pv_payment->counponWindow());
        ASSERT_NE(chooser, nullptr);
        // Four rows are the normal credit and three limited ones; the one not yet usable is listed
        // too.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return chooser->list().size() == 4; }));
    }
    void TearDown() override
    {
        // The form goes first, while the hub's pointers and the root widget are still valid.
        form.reset();
        hub().accountInfo.reset();
        hub().rootView = nullptr;
        hub().keyWindow = nullptr;
        hub().selProductMO.reset();
        root.reset();
        NetTest::TearDown();
    }
    // The form's voucher row as it stands now, and the ids its next order sends.
    QString shown()
    {
        // The row is laid out again before it is read, so the text reflects taps made since the
        // last refresh.
        form->pv_payment->configPayment();
        return form->pv_payment->voucherText();
    }
    QString sentIds()
    {
        // Counting beforehand ties the wait to this order's request, even when an earlier order in
        // the same test hit the same path. The wait also needs the form to be idle again, so a
        // following order can be sent.
        const int before = int(peer.api().requestsTo(kV3).size());
        form->sureAction();
        // EXPECT is used because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return int(peer.api().requestsTo(kV3).size()) == before + 1 && !form->isReq(); }));
        TestSupport::spin(30);
        return lastParams(peer, kV3).value(u"voucherIds").toString();
    }
    void tap(const char* id)
    {
        WalletChooseCell* c = cellOf(*chooser, id);
        ASSERT_NE(c, nullptr) << id;
        c->tapCell();
    }

    std::unique_ptr<QWidget> root;
    std::unique_ptr<MarketOrderNewView> form;
    WalletChooseWindow* chooser = nullptr;
};

TEST_F(ChooserOrder, TheOrderSendsExactlyTheIdsWhoseSumTheFormShows)
{
    const QString normal = QStringLiteral("N-") + kWalletChooseWindowUser;
    // Usable for EURUSD: the normal credit 12.50, "L-1" 3 and "L-2" 4.25.
    EXPECT_TRUE(shown().contains("19.75")) << shown().toStdString();
    tap("L-1");
    tap("L-1");
    // L-1 was tapped twice and stays ticked, so only L-2 is missing: 19.75 - 4.25 = 15.50.
    tap("L-2");
    EXPECT_TRUE(shown().contains("15.50")) << "unticked, not confirmed: " << shown().toStdString();
    EXPECT_EQ(sentIds(), normal + ",L-1");

    // The order used vouchers: the choice is back to every usable credit.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chooser->creditIdsAll().size() == 3; }));
    // Without the normal credit 3 + 4.25 = 7.25 remains. The temporary byte array lives until the
    // end of the statement, so the pointer is valid throughout tap.
    tap(normal.toLatin1().constData());
    chooser->confirmAction();
    EXPECT_TRUE(shown().contains("7.25")) << shown().toStdString();

    // A wallet reload of the hub rebuilds the rows; the choice stays.
    hub().isReqWallet = false;
    bool done = false;
    hub().reqWalletInfo([&](const LTResponse&) { done = true; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }));
    // A reload that reset the choice would show 19.75 here.
    EXPECT_TRUE(shown().contains("7.25")) << shown().toStdString();
    EXPECT_EQ(sentIds(), "L-1,L-2");
}

TEST_F(ChooserOrder, AfterLogoutTheNextUserSendsNoneOfTheFirstUsersVouchers)
{
    tap("L-1");
    chooser->confirmAction();
    LTUser::logout();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_TRUE(chooser->creditIdsAll().isEmpty());
    peer.wallet().user(kUser2).limitCredits = false;
    logIn(kUser2, kToken2);
    NotificationCenter::defaultCenter().post(NFCK_Login);
    // Logout leaves mo null, so a non-null wallet with a single row marks the arrival of the
    // second user's wallet, which has no limited credits.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return chooser->mo != nullptr && chooser->list().size() == 1; }));
    form->pv_payment->configPayment();
    const QString ids = sentIds();
    for (const char* first : {"L-1", "L-2", "L-3"}) EXPECT_FALSE(ids.contains(QLatin1String(first))) << ids.toStdString();
    // The id of a normal credit contains its user's name, so this covers the first user's normal
    // credit, which the loop over the limited ids does not.
    EXPECT_FALSE(ids.contains(kWalletChooseWindowUser)) << ids.toStdString();
}

} // namespace
