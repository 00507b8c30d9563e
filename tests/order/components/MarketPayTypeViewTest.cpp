#include "OrderFixture.h"

#include "order/components/MarketPayTypeView.h"
#include "wallet/WalletChooseWindow.h"

#include "support/CaseNames.h"
#include "support/NetFixture.h"

#include "foundation/NSUserDefaults_LT.h"
#include "foundation/QtPrinters.h"
#include "model/AccountInfoMO.h"
#include "model/CreditMo.h"
#include "model/LTUser.h"
#include "model/WalletMo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include "support/TestSupport.h"

namespace {

std::shared_ptr<WalletMo> wallet(const char* json)
{
    return WalletMo::objWithDict(QJsonDocument::fromJson(json).toVariant().toMap());
}

const char* kWallet = R"({"normalCredit":{"voucherId":"n1","normalAmount":"10.5"},"limitCredits":[
    {"voucherId":"a","amount":"2","inUseTime":1,"contracts":""},
    {"voucherId":"b","amount":"3","inUseTime":1,"contracts":"XAUUSD,EURUSD"},
    {"voucherId":"c","amount":"4","inUseTime":1,"contracts":"EURUSD2"},
    {"voucherId":"d","amount":"5","inUseTime":0,"contracts":""}]})";

class Payment : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        // No host chosen for an earlier broker, and no wallet request left over from an earlier test.
        forgetChosenHosts();
        hub().isReqWallet = false;
        NSUserDefaults_LT::lt_setObj(QStringLiteral("u-pay"), QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        auto account = std::make_shared<AccountInfoMO>();
        account->freeMargin = QStringLiteral("100");
        account->voucherAmount = QStringLiteral("7");
        hub().accountInfo = account;
        pmo = productFromJson(R"({"code":"EURUSD"})");
    }
    void TearDown() override
    {
        hub().accountInfo = nullptr;
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        OrderTest::TearDown();
    }
    // The view's chooser with a wallet in hand (its own wallet request goes nowhere offline).
    WalletChooseWindow* chooserWith(const char* json)
    {
        view.setPmo(pmo);
        auto* w = dynamic_cast<WalletChooseWindow*>(view.counponWindow());
        w->mo = wallet(json);
        w->configList();
        return w;
    }
    MarketPayTypeView view{QRectF(0, 0, 240, 72)};
    std::shared_ptr<ProductInfoMO> pmo;
};

} // namespace

TEST_F(Payment, LoggedOutBothRowsShowZero)
{
    view.logout();
    EXPECT_EQ(view.balanceLab->text(), "Free margin $0.00");
    EXPECT_EQ(view.creditLab->text(), "Vouchers $0.00");
    EXPECT_FALSE(view.isQuan());
    EXPECT_EQ(hub().accountInfo, nullptr);
}

TEST_F(Payment, LabelsStandClearOfTheirRadioButtonsAndTheMoreButton)
{
    for (auto [radio, label] : {std::pair{view.balanceBtn, view.balanceLab}, std::pair{view.creditBtn, view.creditLab}}) {
        EXPECT_GE(label->geometry().left() - radio->geometry().right() - 1, 6) << label->text().toStdString();
        EXPECT_EQ(label->geometry().top(), radio->geometry().top());
    }
    EXPECT_LE(view.creditLab->geometry().right(), view.creditMoreBtn->geometry().left() - 1);
    EXPECT_LE(view.balanceLab->geometry().right(), view.width() - 1);
}

TEST_F(Payment, ANegativeFreeMarginReadsMinusDollar)
{
    hub().accountInfo->freeMargin = QStringLiteral("-5.5");
    view.reloadBalanceCredit();
    EXPECT_EQ(view.balanceLab->text(), "Free margin -$5.50");
}

struct SumCase { const char* amount; const char* shown; };
class VoucherSums : public Payment, public ::testing::WithParamInterface<SumCase> {};
TEST_P(VoucherSums, PrintThreeDecimalsThenRoundUp)
{
    const QString json = QStringLiteral(R"({"normalCredit":{"voucherId":"n1","normalAmount":"%1"}})").arg(GetParam().amount);
    chooserWith(json.toUtf8().constData());
    view.reloadBalanceCredit();
    EXPECT_EQ(view.creditLab->text(), QStringLiteral("Vouchers $") + GetParam().shown);
    EXPECT_EQ(view.creditIds, QStringList{"n1"});
}
INSTANTIATE_TEST_SUITE_P(Cases, VoucherSums, ::testing::Values(SumCase{"12.3456", "12.35"}, SumCase{"12.3401", "12.34"}), TestSupport::CaseByFields());

TEST_F(Payment, OpeningTheChooserChoosesVouchersAtOnce)
{
    QList<bool> told;
    view.payChangeAction = [&](bool q) { told << q; };
    view.moreCreditAction();
    EXPECT_TRUE(view.isQuan());
    EXPECT_EQ(told, QList<bool>{true});
    EXPECT_TRUE(view.counponWindow()->isShowingContent());
    view.counponWindow()->chooserWindow()->hide();
}

TEST_F(Payment, AConfirmedEmptyChoiceSendsNoIdsAndShowsTheAccountAmount)
{
    WalletChooseWindow* w = chooserWith(kWallet);
    for (const auto& c : w->list()) if (c->canUse) w->tickCredit(c, false);
    w->confirmAction();
    view.reloadBalanceCredit();
    EXPECT_TRUE(view.creditIds.isEmpty());
    EXPECT_EQ(view.creditLab->text(), "Vouchers $7.00");
}

TEST_F(Payment, AHostVoucherIsChosenOnceTheChooserExists)
{
    auto credit = std::make_shared<CreditMo>();
    credit->voucherId = QStringLiteral("b");
    view.setCreditMo(credit);
    view.reloadBalanceCredit();  // no chooser yet: nothing changes
    EXPECT_TRUE(view.creditIds.isEmpty());
    WalletChooseWindow* w = chooserWith(kWallet);
    view.reloadBalanceCredit();
    EXPECT_EQ(view.creditIds, QStringList{"b"});
    EXPECT_EQ(view.creditLab->text(), "Vouchers $3.00");
    EXPECT_TRUE(w->isConfirm());
    view.reloadBalanceCredit();
    EXPECT_EQ(w->creditIds(), QStringList{"b"});
}

TEST_F(Payment, AccountRefreshesDoNotFetchTheWallet)
{
    chooserWith(kWallet);
    hub().isReqWallet = false;  // whatever became of the chooser's first request
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccount);
    EXPECT_FALSE(hub().isReqWallet);
    EXPECT_EQ(view.creditLab->text(), "Vouchers $15.50");
}

TEST_F(Payment, PendingOrdersGreyTheVoucherRowAndCopyOrdersHideIt)
{
    view.setType(3);
    EXPECT_FALSE(view.creditBtn->isHidden());
    EXPECT_FALSE(view.creditBtn->isEnabled());
    EXPECT_EQ(view.creditLab->textColor(), DayNightThemeManager::sharedData().Light_Title());
    MarketPayTypeView copy(QRectF(0, 0, 240, 72));
    copy.setType(6);
    EXPECT_TRUE(copy.creditBtn->isHidden());
    EXPECT_TRUE(copy.creditMoreBtn->isHidden());
}

// ---------------------------------------------------------------- the chooser

TEST_F(Payment, TheChooserListsUsableCreditsFirstAndMatchesWholeCodes)
{
    WalletChooseWindow* w = chooserWith(kWallet);
    QStringList order, usable;
    for (const auto& c : w->list()) {
        order << c->voucherId;
        if (c->canUse) usable << c->voucherId;
    }
    EXPECT_EQ(order, (QStringList{"n1", "a", "b", "c", "d"}));
    EXPECT_EQ(usable, (QStringList{"n1", "a", "b"}));
    EXPECT_EQ(w->creditIdsAll(), (QStringList{"n1", "a", "b"}));
    EXPECT_EQ(w->creditDefaultAmounts(), Decimal::fromString(QStringLiteral("15.5")));
}

TEST_F(Payment, TickingKeepsTheIdsAndTheSumTogether)
{
    WalletChooseWindow* w = chooserWith(kWallet);
    const auto a = w->list().at(1);
    w->tickCredit(a, false);
    EXPECT_EQ(w->creditIdsAll(), (QStringList{"n1", "b"}));
    EXPECT_EQ(w->creditAmounts(), Decimal::fromString(QStringLiteral("13.5")));
    w->tickCredit(a, true);
    w->confirmAction();
    EXPECT_EQ(w->creditIds(), (QStringList{"n1", "a", "b"}));
    EXPECT_TRUE(w->isConfirm());
}

TEST_F(Payment, AnotherProductDropsAConfirmedChoice)
{
    WalletChooseWindow* w = chooserWith(kWallet);
    w->confirmAction();
    view.setPmo(productFromJson(R"({"code":"EURUSD"})"));
    EXPECT_TRUE(w->isConfirm());
    view.setPmo(productFromJson(R"({"code":"XAUUSD"})"));
    EXPECT_FALSE(w->isConfirm());
    // The new product starts afresh: every voucher usable for it is ticked, as before any choice.
    QStringList usable;
    for (const auto& c : w->list())
        if (c->canUse) usable << c->voucherId;
    EXPECT_EQ(w->creditIds(), usable);
}

TEST_F(Payment, AnEmptyWalletHasNoIdsAndNoSum)
{
    WalletChooseWindow* w = chooserWith(R"({"normalCredit":{"voucherId":"n1","normalAmount":"0"}})");
    EXPECT_TRUE(w->list().isEmpty());
    EXPECT_TRUE(w->creditIdsAll().isEmpty());
    EXPECT_TRUE(w->creditDefaultAmounts().isZero());
}
