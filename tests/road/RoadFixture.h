#pragma once
// The composed main window of a logged-in trader against the simulated broker, with the screens a
// trade's life crosses found in it: the positions and pending-order tabs, the account summary and
// the main chart.
#include "shell/MainWindowFixture.h"

#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "PushChannel.h"
#include "SocketSessions.h"

#include "account/LoginRegisterWindow.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartView.h"
#include "model/AccountInfoMO.h"
#include "model/HoldMO.h"
#include "model/LTUser.h"
#include "model/ProductInfoMO.h"
#include "model/UserSetManger.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderingView.h"
#include "records/AccountView.h"
#include "records/GuadanView.h"
#include "records/HoldHisCell.h"
#include "records/HoldHisView.h"
#include "records/HoldView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "settings/SettingWindow.h"
#include "shell/RightMainView.h"
#include "ui/LTTableView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVariantList>

#include <memory>

namespace Road {

inline const QString kHoldList = QStringLiteral("api/trade/positions/hold/list/v2");
inline const QString kClose = QStringLiteral("api/trade/positions/close/V2");
inline const QString kBatch = QStringLiteral("api/trade/batch/positions/close");
inline const QString kAsk = QStringLiteral("api/trade/ask/price");

// The order ids of records, in order.
template <class Record>
QStringList idsOf(const QList<std::shared_ptr<Record>>& list)
{
    QStringList ids;
    for (const auto& r : list)
        if (r) ids.append(r->orderId);
    return ids;
}

// A money text as shown ("$9,999.50", "+$12.30", "-$0.50") in cents; a mark when it is none.
inline qint64 centsIn(QString text)
{
    text.remove(u',').remove(u'$').remove(u'+');
    return PeerTrading::centsOf(text.trimmed()).value_or(-999'999'999);
}

inline QStringList idsOf(const QVariantList& dicts)
{
    QStringList ids;
    for (const QVariant& v : dicts) ids.append(v.toMap().value(QStringLiteral("orderId")).toString());
    return ids;
}

} // namespace Road

class RoadFixture : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        signIn(QStringLiteral("u-road-1"), QStringLiteral("tok-road-1"));
        SettingWindow::setYjjy_jd(true);   // one-click trading: no confirmation window
    }

    // The user the next window is made for, with an account at the broker.
    void signIn(const QString& uuid, const QString& token)
    {
        user = uuid;
        peer.trading().addUser(uuid, token);
        peer.socketSessions().add(uuid, token);
        logIn(uuid);
        LTUser::setTradeToken(token);
        // The chart draws the user's position lines, as a first start sets it.
        UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowHoldLine"), true);
        account = peer.trading().accountOf(uuid);
    }

    // Opens a position at the broker (before the window is made, or behind the client's back).
    QString open(const char* code, const char* type, const char* lots = "0.1", const QString& stopLoss = QString())
    {
        const auto* p = peer.market().product(QString::fromLatin1(code));
        const auto r = peer.trading().open(*account, p->id, QString::fromLatin1(type), QString::fromLatin1(lots), stopLoss, QString(), false,
                                           false, QStringLiteral("100"));
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.orderId;
    }

    // The window on the trading tab with the account fetched and its positions listed.
    void makeWindow(int positions)
    {
        make(QSize(1400, 900));
        holdView = nullptr;
        for (HoldView* v : vc->findChildren<HoldView*>())
            if (!v->showInWindow()) holdView = v;
        guadanView = nullptr;
        for (GuadanView* v : vc->findChildren<GuadanView*>())
            if (!v->showInWindow()) guadanView = v;
        accountView = vc->findChild<AccountView*>();
        chart = nullptr;
        if (auto* box = vc->findChild<LTChartBox*>()) chart = box->cv();
        ASSERT_TRUE(holdView && guadanView && accountView && chart);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            const auto& a = LTPublicData::sharedData().accountInfo;
            return a && a->holdList().size() == positions && holdView->holdList().size() == positions;
        })) << "the account with its positions reaches the positions tab";
    }

    // The order panel's market form of the new trade mode on the product, at its first lot.
    MarketOrderNewView* marketFormOn(const QString& code)
    {
        EXPECT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().productFromCode(code) != nullptr; }));
        post(NFCK_ChangeOrder_SelCode, code);
        auto* form = vc->rightView->orderingView()->marketView_new();
        EXPECT_TRUE(form);
        if (!form) return nullptr;
        EXPECT_TRUE(TestSupport::waitUntil([&] { return form->pmo() && form->pmo()->code == code && form->curSpecs(); }));
        form->setNumIdx(0);
        return form;
    }

    // Answers every request the broker holds back, in the order they came.
    void releaseAllHeld()
    {
        for (int i = 0; peer.api().heldCount() > 0 && i < 10000; ++i) peer.api().releaseHeld(i);
    }

    bool waitPushBound() { return TestSupport::waitUntil([&] { return peer.push().boundCount() >= 1; }); }

    // Every place a position shows in: positions tab (all and shown), hub, account record, chart lines.
    void expectPositionGone(const QString& orderId)
    {
        auto& hub = LTPublicData::sharedData();
        EXPECT_FALSE(Road::idsOf(holdView->holdList()).contains(orderId)) << "positions tab";
        EXPECT_FALSE(Road::idsOf(holdView->list()).contains(orderId)) << "positions tab rows";
        EXPECT_FALSE(Road::idsOf(hub.holds).contains(orderId)) << "hub's positions";
        ASSERT_TRUE(hub.accountInfo);
        EXPECT_FALSE(Road::idsOf(hub.accountInfo->holdList()).contains(orderId)) << "account record";
        EXPECT_FALSE(chart->holdLineIds.contains(QStringLiteral("Hold_") + orderId)) << "chart line";
    }

    // The records panel turned to the closed-trade history; its row once it lists one position.
    HoldHisCell* onlyClosedRow()
    {
        records = vc->findChild<RecordBox*>();
        EXPECT_TRUE(records);
        if (!records) return nullptr;
        records->recordHead()->configSelIdx(2);
        history = vc->findChild<HoldHisView*>();
        EXPECT_TRUE(history);
        if (!history) return nullptr;
        HoldHisCell* done = nullptr;
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            done = history->list().size() == 1 ? qobject_cast<HoldHisCell*>(history->tableView()->rowViewAtRow(0)) : nullptr;
            return done && done->isVisible();
        })) << "one closed position";
        return done;
    }

    // The balance the broker holds, as the summary shows it without grouping.
    QString brokerBalance() const { return PeerTrading::money(account->balanceCents); }
    QString shownBalance() const { return accountView->valueText(4).remove(u','); }

    QString user;
    PeerTrading::Account* account = nullptr;
    HoldView* holdView = nullptr;
    GuadanView* guadanView = nullptr;
    AccountView* accountView = nullptr;
    LTChartView* chart = nullptr;
    RecordBox* records = nullptr;
    HoldHisView* history = nullptr;
};

// The same window for a trader who starts logged out and logs in through the login window.
class WindowLoginRoad : public RoadFixture {
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        logOut();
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

    std::unique_ptr<LoginRegisterWindow> login;
};

// A road in the new trade mode on a market whose clock stands still until the test moves `now`.
class NewModeRoad : public RoadFixture {
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        LTPublicData::sharedData().isNewTradeMode = true;
        peer.market().setClock([this] { return now; });
    }
    void TearDown() override
    {
        RoadFixture::TearDown();
        LTPublicData::sharedData().isNewTradeMode = false;
    }

    qint64 now = 1'790'000'000'000;
};

