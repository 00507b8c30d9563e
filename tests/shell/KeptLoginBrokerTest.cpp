// A login kept from one run meets the next run's broker, as two `make run`s in a row: a broker that
// kept its sessions in its state file opens the main window on the kept login with its favourites,
// chart, account and push channel; a broker without that state ends the session on its first
// answer, whichever channel gives it, and the client shows only the login window, from which the
// user logs in again to a whole main window.
#include "MainWindowFixture.h"

#include "account/LoginRegisterWindow.h"
#include "chart/view/AskBidView2.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartView.h"
#include "model/AccountInfoMO.h"
#include "model/QuotationMO.h"
#include "net/RequestCenter.h"
#include "products/FavouriteView.h"
#include "products/ProductView.h"
#include "shell/AppDelegate.h"
#include "shell/LeftMainView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "shell/MidMainView.h"
#include "support/ShownTexts.h"
#include "shell/SystemMenuConfig.h"
#include "ui/LTPushButton.h"

#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerOptions.h"
#include "PushChannel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kHoldList = QStringLiteral("api/trade/positions/hold/list/v2");

class KeptLoginBroker : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetMainWindowState();
        const QString dir = TestSupport::testRoot() + QStringLiteral("/kept-login-broker");
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        stateFile = dir + QStringLiteral("/run-config.peer-state.json");
    }
    void TearDown() override
    {
        delegate.reset();
        vc.reset();
        SystemMenuConfig::shareInstance().setMainMenu(nullptr);
        forgetChosenHosts();
        broker.reset();
        qunsetenv("QV_DEPLOY");
        DeploySettings::shared().reload();
    }

    // A broker as `make run` starts it, with the client pointed at it.
    void startBroker(bool keepsState)
    {
        broker = std::make_unique<Peer>();
        PeerOptions options;
        options.endLostSessions = true;
        if (keepsState) options.stateFile = stateFile;
        ASSERT_TRUE(broker->start(options)) << broker->errorString().toStdString();
        qputenv("QV_DEPLOY", broker->deployFile().toUtf8());
        DeploySettings::shared().reload();
        forgetChosenHosts();
    }

    static LTResponse await(const std::function<void(LTResponseBlock)>& send)
    {
        std::optional<LTResponse> got;
        send([&](const LTResponse& r) { got = r; });
        EXPECT_TRUE(TestSupport::waitUntil([&] { return got.has_value(); })) << "no reply";
        return got.value_or(LTResponse());
    }

    // What the first run leaves: the start-up reply's settings, the demo account logged in with the
    // box ticked, its favourites changed to GBPUSD and XAUUSD, and what `alsoDo` does; then its
    // broker stops.
    void firstRun(const std::function<void()>& alsoDo = {})
    {
        startBroker(true);
        LTUser::reqStartup();
        ASSERT_TRUE(TestSupport::waitUntil([] { return !LTUser::quoteKey().isEmpty(); })) << "the start-up reply";
        const LTResponse login = await([](LTResponseBlock done) {
            RequestCenter::reqLoginWithUserName(PeerAccount::kDemoUser, QString(), PeerAccount::kDemoPassword, done);
        });
        ASSERT_TRUE(login.success()) << login.message().toStdString();
        ::keepDemoLogin(login);
        const LTResponse changed = await([](LTResponseBlock done) { RequestCenter::reqUpdateFavoriteProducts(QStringLiteral("GBPUSD,XAUUSD"), done); });
        ASSERT_TRUE(changed.success()) << changed.message().toStdString();
        if (alsoDo) alsoDo();
        broker.reset();
        // The next run is a new process: only what the client stored stays.
        forgetChosenHosts();
        resetFeeds();
    }

    // What main() does: the main window first, then the delegate's start-up steps.
    void launch()
    {
        vc = std::make_unique<ViewController>();
        vc->resize(1100, 720);
        delegate = std::make_unique<AppDelegate>();
        delegate->attachMainWindow(vc.get());
        vc->show();
        delegate->applicationDidFinishLaunching();
    }

    LoginRegisterWindow* loginWindow() const { return delegate ? delegate->existingLoginWin() : nullptr; }
    bool loginShown() const { return loginWindow() && loginWindow()->isVisible(); }

    QStringList favourites() const
    {
        QStringList codes;
        for (const auto& q : vc->leftView->productView()->favouriteView->keyProducts())
            if (q) codes << q->code;
        return codes;
    }
    bool chartShows(const QString& code) const
    {
        LTChartBox* box = vc->midView->chartBox();
        LTChartHead* head = box->chartHead();
        return head->nameLab()->title() == code && !head->sellBuyView2()->sell().isEmpty() && !box->cv()->list.empty() && box->cv()->mo &&
               box->cv()->mo->code == code;
    }
    static bool hasAccount() { return LTPublicData::sharedData().accountInfo && !LTPublicData::sharedData().accountInfo->balance.isEmpty(); }

    // The whole main window of a logged-in user: favourites listed, the first one charted with
    // prices and bars, the account's figures, the push channel bound and the quote feed up.
    void expectWholeMainWindow(const QStringList& expectedFavourites, const QString& shotName)
    {
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->isVisible() && favourites() == expectedFavourites; }, 20000))
            << "favourites: " << favourites().join(u',').toStdString();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return chartShows(expectedFavourites.first()); }, 20000))
            << "chart header: " << vc->midView->chartBox()->chartHead()->nameLab()->title().toStdString();
        EXPECT_TRUE(TestSupport::waitUntil(hasAccount, 20000)) << "the account's figures";
        EXPECT_TRUE(TestSupport::waitUntil([&] { return broker->push().boundCount() == 1; }, 20000)) << "the push channel is bound";
        EXPECT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().socketNetState == 0; }, 20000)) << "the quote feed is up";
        EXPECT_TRUE(LTUser::hasLogin());
        EXPECT_FALSE(loginShown());
        TestSupport::saveScreenshot(vc.get(), shotName);
    }

    QString stateFile;
    std::unique_ptr<Peer> broker;
    std::unique_ptr<ViewController> vc;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(KeptLoginBroker, ABrokerRestartedWithItsStateOpensTheKeptLoginOnItsFavouritesChartAndAccount)
{
    firstRun();
    if (HasFatalFailure()) return;
    startBroker(true);
    launch();
    expectWholeMainWindow({QStringLiteral("GBPUSD"), QStringLiteral("XAUUSD")}, QStringLiteral("kept_login_restarted_broker"));
    EXPECT_FALSE(WindowCenter::openedNames().contains(QStringLiteral("ReqFailedWindow"))) << WindowCenter::openedNames().join(u' ').toStdString();
}

// The alert tab's count as the records head draws its title; -1 when no title with a count is drawn.
qint64 drawnAlertCount(QWidget* head) { return ShownTexts::countAfter(head, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_65"))); }

// The fault: the broker did not keep the price alerts, so the next run's alert tab counted the
// demo account's built-in alerts again, one the trader had deleted among them.
TEST_F(KeptLoginBroker, ABrokerRestartedWithItsStateCountsTheAlertsAsTheyWereLeft)
{
    qsizetype left = 0;
    firstRun([&] {
        const LTResponse deleted = await([](LTResponseBlock done) { RequestCenter::reqRemindDelete(QStringLiteral("1"), done); });
        ASSERT_TRUE(deleted.success()) << deleted.message().toStdString();
        left = broker->account()->alerts->list(PeerAccount::kDemoUuid).size();
    });
    if (HasFatalFailure()) return;
    ASSERT_GT(left, 0);
    startBroker(true);
    launch();
    expectWholeMainWindow({QStringLiteral("GBPUSD"), QStringLiteral("XAUUSD")}, QStringLiteral("kept_login_alerts_restarted_broker"));
    // The alert tab opened writes its name beside its count.
    RecordHead* head = vc->midView->records()->recordHead();
    QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, head->tabFrame(4).center().toPoint());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return drawnAlertCount(head) == left; }, 20000))
        << ShownTexts::within(head).join(u'|').toStdString();
    // Nothing brings the deleted one back: the list reloads as the push channel asks, and stays.
    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    ASSERT_TRUE(LTPublicData::sharedData().reqingRemindRecords);
    ASSERT_TRUE(TestSupport::waitUntil([] { return !LTPublicData::sharedData().reqingRemindRecords; }, 20000));
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("kept_login_alerts_count"));
    EXPECT_EQ(drawnAlertCount(head), left);
    EXPECT_EQ(LTPublicData::sharedData().reminds.size(), left);
}

// Which of the broker's two session-ending answers reaches the client first.
enum class FirstAnswer { AccountReply, PushChannel };

struct LostSessionCase {
    const char* name;
    FirstAnswer first;
    bool serverMessage;   // the notice shows the account reply's message, else the client's own text
};
void PrintTo(const LostSessionCase& c, std::ostream* os) { *os << c.name; }

class KeptLoginLostByBroker : public KeptLoginBroker, public ::testing::WithParamInterface<LostSessionCase> {};

TEST_P(KeptLoginLostByBroker, OnlyTheLoginWindowShowsAndTheNextLoginOpensAWholeMainWindow)
{
    const LostSessionCase& c = GetParam();
    firstRun();
    if (HasFatalFailure()) return;
    startBroker(false);
    // The other channel waits until the first answer has ended the session.
    if (c.first == FirstAnswer::AccountReply) broker->push().setRefusing(true);
    else broker->api().holdPath(kHoldList, true);
    launch();

    ASSERT_TRUE(TestSupport::waitUntil([&] { return loginShown() && !LTUser::hasLogin(); }, 30000))
        << "login window " << loginShown() << ", logged in " << LTUser::hasLogin();
    broker->push().setRefusing(false);
    broker->api().holdPath(kHoldList, false);
    // Whatever the broker still answers to the lost session changes nothing.
    for (int i = 0; broker->api().heldCount() > 0; ++i) broker->api().releaseHeld(i);
    TestSupport::spin(300);

    EXPECT_TRUE(loginShown());
    EXPECT_FALSE(vc->isVisible()) << "no half-loaded main window";
    EXPECT_FALSE(LTUser::hasLogin());
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != loginWindow()) shown << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->windowTitle();
    EXPECT_TRUE(shown.isEmpty()) << "only the login window shows; also: " << shown.join(u", ").toStdString();
    EXPECT_FALSE(WindowCenter::openedNames().contains(QStringLiteral("ReqFailedWindow"))) << WindowCenter::openedNames().join(u' ').toStdString();
    QLabel* notice = loginWindow()->otherErrorLabel();
    EXPECT_TRUE(notice->isVisible()) << "the notice that the login was lost";
    const QString expected = c.serverMessage ? QStringLiteral("Your login has expired. Please log in again.")
                                             : WQLanguage::ltLocalizedStr(QStringLiteral("LSK_990_9"));
    EXPECT_EQ(notice->text(), expected);
    EXPECT_EQ(loginWindow()->accountField()->text(), PeerAccount::kDemoUser) << "the kept account is offered again";
    TestSupport::saveScreenshot(loginWindow(), QStringLiteral("kept_login_lost_") + QLatin1String(c.name));

    loginWindow()->passwordField()->setText(PeerAccount::kDemoPassword);
    loginWindow()->loginButton()->click();
    // The new broker's own favourites.
    expectWholeMainWindow({QStringLiteral("EURUSD"), QStringLiteral("XAUUSD")}, QStringLiteral("kept_login_lost_relogin_") + QLatin1String(c.name));
}

INSTANTIATE_TEST_SUITE_P(Order, KeptLoginLostByBroker,
                         ::testing::Values(LostSessionCase{"account_reply_first", FirstAnswer::AccountReply, true},
                                           LostSessionCase{"push_channel_first", FirstAnswer::PushChannel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
