// A trade's whole life as a trader walks it in the composed main window against the simulated
// broker: one test whose steps print their names, so a failure says where the road broke.
#include "road/RoadFixture.h"

#include "PeerAccount.h"
#include "account/LoginRegisterWindow.h"
#include "model/GuadanMO.h"
#include "model/QuotationMO.h"
#include "order/components/LimitPriceView.h"
#include "order/components/StopTextFiled.h"
#include "order/panel/LimitFormView.h"
#include "order/panel/OrderFormView.h"
#include "order/panel/OrderingView.h"
#include "products/ProductCell.h"
#include "records/HoldCell.h"
#include "records/HoldHisView.h"
#include "records/RecordHead.h"
#include "records/RecordBox.h"
#include "records/modify/GuaDanModifyBase.h"
#include "records/modify/HoldModifyWindow2.h"
#include "shell/ModifyWindows.h"
#include "shell/RightMainView.h"
#include "ui/LTTableView.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include "model/HoldHisMO.h"
#include "model/ProductInfoMO.h"
#include "shell/LeftMainView.h"
#include "shell/TopUserAdminView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>

#include <cstdio>

using namespace Road;

namespace {

const QString kSecondUser = QStringLiteral("second@qorvexvantro.test");
const QString kSecondPassword = QStringLiteral("second-vantro-2026");
const QString kSecondUuid = QStringLiteral("40900");

// A step of the road: its name in the failure trace and on the test's output.
#define ROAD_STEP(name)                     \
    SCOPED_TRACE(name);                     \
    std::printf("road step: %s\n", name);   \
    std::fflush(stdout)

class TradeRoad : public RoadFixture {
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        logOut();
        // A second e-mail account the broker knows, for the login after the first one's logout.
        peer.account()->registered.insert(PeerAccount::accountKey(QString(), kSecondUser), {kSecondPassword, kSecondUuid});
    }
    void TearDown() override
    {
        login.reset();
        RoadFixture::TearDown();
    }

    // Logs in through the login window, as a trader types it.
    void logInThroughTheWindow(const QString& email, const QString& password)
    {
        if (!login) {
            login = std::make_unique<LoginRegisterWindow>();
            login->showWindow();
        }
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !LTPublicData::sharedData().areaList.isEmpty(); }));
        auto type = [](QLineEdit* field, const QString& text) {
            field->setFocus();
            field->clear();
            field->insert(text);
        };
        type(login->emailField(), email);
        type(login->passwordField(), password);
        login->loginButton()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return LTUser::hasLogin() && !login->isVisible(); })) << email.toStdString();
        user = LTUser::userId();
        UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowHoldLine"), true);
        SettingWindow::setYjjy_jd(true);   // this trader trades with one click
    }

    ProductCell* listedCell(const QString& code)
    {
        for (ProductCell* cell : static_cast<QWidget*>(vc->leftView)->findChildren<ProductCell*>())
            if (cell->isVisible() && cell->mo && cell->mo->code == code) return cell;
        return nullptr;
    }

    std::unique_ptr<LoginRegisterWindow> login;
};

TEST_F(TradeRoad, ATradesLifeFromLoginToTheNextAccount)
{
    const QString code = QStringLiteral("XAUUSD");
    const auto& gold = *peer.market().product(code);
    // The broker's clock stands still: every valuation of the walk is at one quote.
    const qint64 frozen = peer.market().nowMs();
    peer.market().setClock([frozen] { return frozen; });

    {
        ROAD_STEP("log in");
        logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword);
        EXPECT_EQ(user, PeerAccount::kDemoUuid);
        ASSERT_NO_FATAL_FAILURE(makeWindow(0));
        account = peer.trading().accountOf(user);
        ASSERT_TRUE(account);
        EXPECT_TRUE(vc->isVisible());
    }
    {
        ROAD_STEP("choose a product from the list");
        ProductCell* cell = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (cell = listedCell(code)) != nullptr; }));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 20), cell->mapToGlobal(QPointF(100, 20)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(cell, &press);
        ASSERT_TRUE(LTPublicData::sharedData().selProductMO);
        EXPECT_EQ(LTPublicData::sharedData().selProductMO->code, code);
        // The chart follows a product chosen in the order panel's own chooser.
        post(NFCK_ChangeOrder_SelCode, code);
        ASSERT_TRUE(chart->mo && chart->mo->code == code);
    }
    OrderingView* panel = vc->rightView->orderingView();
    QString orderId;
    {
        ROAD_STEP("market buy from the order panel");
        auto* form = qobject_cast<OrderFormView*>(panel->shownForm());
        ASSERT_TRUE(form);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->pmo() && form->pmo()->code == code && form->curSpecs(); }));
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == 1; }));
        orderId = account->positions.first().orderId;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return holdView->holdList().size() == 1; }));
    }
    {
        ROAD_STEP("the position is listed with the broker's floating profit");
        const auto hold = holdView->list().at(0);
        EXPECT_EQ(hold->orderId, orderId);
        EXPECT_EQ(hold->code, code);
        EXPECT_EQ(PeerTrading::money(peer.trading().profitCents(account->positions.first())),
                  hold->realTimeProfitLoss);
        EXPECT_TRUE(chart->holdLineIds.contains(QStringLiteral("Hold_") + orderId));
        EXPECT_EQ(LTPublicData::sharedData().holdNums.value(code), 1);
    }
    {
        ROAD_STEP("change its stops");
        holdView->changeItem(holdView->list().at(0));
        auto* modify = qobject_cast<HoldModifyWindow2*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("HoldModifyWindow2")));
        ASSERT_TRUE(modify && modify->isVisible());
        modify->setIsSetLoss(true);
        modify->loss_pipstxf->txf->setText(QStringLiteral("30"));
        modify->controlTextDidChange(modify->loss_pipstxf->txf);
        modify->confirmAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.first().stopLoss > 0; }));
        const QString stop = PeerMarket::priceText(gold, account->positions.first().stopLoss);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !holdView->list().isEmpty() && holdView->list().at(0)->stopLoss == stop; }));
        auto* row = qobject_cast<HoldCell*>(holdView->tableView()->rowViewAtRow(0));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(HoldCell::SL), stop);
    }
    {
        ROAD_STEP("close it");
        holdView->closeItem(holdView->list().at(0));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(kClose) == 1 && !holdView->closing(); }));
        EXPECT_TRUE(account->positions.isEmpty());
        expectPositionGone(orderId);
        EXPECT_EQ(LTPublicData::sharedData().holdNums.value(code), 0);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return shownBalance().contains(brokerBalance()); }))
            << shownBalance().toStdString() << " vs " << brokerBalance().toStdString();
        EXPECT_NE(brokerBalance(), PeerTrading::money(PeerTrading::kStartBalanceCents)) << "the balance holds the realised profit";
        EXPECT_TRUE(accountView->valueText(3).contains(QStringLiteral("0.00"))) << "no margin used";
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("road_after_close"));
        ASSERT_EQ(account->history.size(), 1);
        auto* history = vc->findChild<RecordBox*>();
        ASSERT_TRUE(history);
        history->recordHead()->configSelIdx(2);
        HoldHisView* his = vc->findChild<HoldHisView*>();
        ASSERT_TRUE(his);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return his->list().size() == 1; })) << "one history entry";
        EXPECT_EQ(his->list().at(0)->orderId, orderId);
        history->recordHead()->configSelIdx(0);
    }
    QString pendingId;
    {
        ROAD_STEP("place a limit order");
        panel->limitAction();
        auto* form = qobject_cast<LimitFormView*>(panel->shownForm());
        ASSERT_TRUE(form);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->canConfirm(); }));
        form->buyAction(true);
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->pending.size() == 1 && !form->isReq(); }));
        pendingId = account->pending.first().orderId;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return Road::idsOf(guadanView->list()) == QStringList{pendingId}; }));
    }
    {
        ROAD_STEP("change the limit order");
        const auto order = guadanView->list().at(0);
        guadanView->changeItem(order);
        auto* w = static_cast<GuaDanModifyBase*>(ModifyWindows::guaDanModifyWindow(LTPublicData::sharedData().isNewTradeMode));
        ASSERT_TRUE(w && w->isVisible());
        const QString price = PeerMarket::priceText(gold, account->pending.first().pricePoints - 50 * gold.pipPoints);
        w->limitPriceView->priceTxf->setText(price);
        w->limitPriceView->controlTextDidChange(w->limitPriceView->priceTxf);
        w->confirmAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isSending(); }));
        ASSERT_EQ(PeerMarket::priceText(gold, account->pending.first().pricePoints), price);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !guadanView->list().isEmpty() && guadanView->list().at(0)->entrustPrice == price; }));
    }
    {
        ROAD_STEP("cancel the limit order");
        guadanView->closeItem(guadanView->list().at(0));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !guadanView->cancelling() && account->pending.isEmpty(); }));
        EXPECT_TRUE(guadanView->list().isEmpty());
        EXPECT_TRUE(LTPublicData::sharedData().orders.isEmpty());
    }
    {
        ROAD_STEP("log out");
        LTUser::logout();
        post(NFCK_Logout);
        EXPECT_FALSE(vc->adminView->isVisible()) << "the user area of the top bar goes";
        EXPECT_TRUE(holdView->holdList().isEmpty());
        EXPECT_TRUE(guadanView->orderList().isEmpty());
        EXPECT_FALSE(LTPublicData::sharedData().accountInfo);
    }
    {
        ROAD_STEP("log in as a second account: no trace of the first");
        const int fetches = requestsTo(kHoldList);
        const qsizetype sentBefore = peer.api().requests().size();
        logInThroughTheWindow(kSecondUser, kSecondPassword);
        EXPECT_EQ(user, kSecondUuid);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->isVisible(); }));
        ASSERT_TRUE(waitForRequestsTo(kHoldList, fetches + 1));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().accountInfo && !accountView->fetchInFlight(); }));
        account = peer.trading().accountOf(kSecondUuid);
        ASSERT_TRUE(account);
        EXPECT_TRUE(shownBalance().contains(brokerBalance()));
        EXPECT_TRUE(holdView->holdList().isEmpty());
        EXPECT_TRUE(LTPublicData::sharedData().holds.isEmpty());
        EXPECT_TRUE(LTPublicData::sharedData().holdHistory.isEmpty() || Road::idsOf(LTPublicData::sharedData().holdHistory).isEmpty());
        EXPECT_TRUE(guadanView->orderList().isEmpty());
        EXPECT_FALSE(chart->holdLineIds.contains(QStringLiteral("Hold_") + orderId));
        for (const RecordedRequest& r : peer.api().requests().mid(sentBefore)) {
            const QString id = r.params.value(QStringLiteral("orderId")).toString();
            EXPECT_TRUE(id.isEmpty() || (id != orderId && id != pendingId)) << "the first account's order sent: " << r.path.toStdString();
        }
    }
}

} // namespace
