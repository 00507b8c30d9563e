#pragma once
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTHttpSession.h"
#include "net/TrackManager.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderFormView.h"
#include "order/panel/OrderingView.h"
#include "platform/Clock.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/MainLeftBar.h"
#include "shell/RightMainView.h"
#include "shell/ViewController.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"
#include "support/TestSupport.h"
#include "support/NetFixture.h"
#include "support/QuoteFeedFixture.h"

#include "ApiServer.h"
#include "NssTrust.h"
#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "Peer.h"
#include "PeerTrading.h"
#include "SocketSessions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>
#include <QScreen>
#include <QGuiApplication>
#include <QCursor>

#include <memory>
#include <utility>

// The hub's shell flags as at a fresh start (no reachability monitor, so the network counts as
// reachable), the day theme and English.
inline void resetMainWindowState()
{
    auto& hub = LTPublicData::sharedData();
    hub.fullChartView = hub.hideRightView = hub.isNoWelfare = hub.showConnect = hub.selRechargeTab = false;
    hub.showRedPoint_Sign = hub.showRedPoint_Task = hub.showUserInfo = false;
    hub.mouseLastClick = hub.showProductIdx = hub.curTabIdx = 0;
    hub.mainTabType = 0;
    hub.socketNetState = 1;
    hub.pushNetState = 0;
    hub.netInfo = nullptr;
    DayNightThemeManager::sharedData().setIsDay(true);
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

// A logged-in session with a main window of a chosen size and every notification, analytics event
// and opened window recorded. Its requests go to the offline deployment and fail at once; tests
// that need the server's replies use MainWindowPeerFixture.
// The window sizes texts are fitted at: the least the window allows, and a roomy one.
struct FitSize {
    const char* name;
    QSize size;
};
inline constexpr FitSize kFitSizes[] = {{"least", QSize(ViewController::kMinWidth, ViewController::kMinHeight)}, {"roomy", QSize(1600, 1000)}};

// Escape as a person presses it: to the widget with the keyboard focus, else to the active window.
inline void pressEscape(QWidget* fallback)
{
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    if (!to) to = fallback;
    QTest::keyClick(to, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

class MainWindowFixture : public ::testing::Test {
protected:
    std::unique_ptr<ViewController> vc;

    void SetUp() override
    {
        resetMainWindowState();
        resetFeeds();
        logIn();
        NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
        NotificationCenter::defaultCenter().setRecording(true);
    }

    void TearDown() override
    {
        vc.reset();
        // Windows a test opened are closed, so the next test starts without them.
        const QList<QPointer<BaseWindow>> windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        // A reconnect a test started must not run on into the next test.
        resetFeeds();
        NotificationCenter::defaultCenter().setRecording(false);
        Clock::useSystemClock();
    }

    static void logIn(const QString& uid = QStringLiteral("10086"))
    {
        NSUserDefaults_LT::lt_setObj(uid, QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
    }
    static void logOut()
    {
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
    }

    void make(QSize size = QSize(1000, 700))
    {
        // A pointer an earlier test left over the left bar would open the bar as the window shows.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) QCursor::setPos(screen->geometry().bottomRight());
        vc = std::make_unique<ViewController>();
        vc->resize(size);
        vc->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(vc->size(), size);
    }

    // The window brought to a size, or into or out of full screen, once the window system has done it.
    void resizeTo(QSize size)
    {
        vc->resize(size);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->size() == size; }, 2000));
    }
    void fullScreen(bool on)
    {
        if (vc->isFullScreen() != on) vc->toggleFullScreen();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->isFullScreen() == on; }, 2000));
    }

    static QRectF frame(const QWidget* w) { return NSView_SaveImg::frame(w); }
    static int posted(const QString& name) { return int(NotificationCenter::defaultCenter().recordedNames().count(name)); }
    static void post(const QString& name, const QVariant& object = QVariant()) { NotificationCenter::defaultCenter().post(name, object); }
    // The events of the test, without those the window sends as it is built: the chart header's
    // display event, and the quick tab's interval and records-tab events.
    static QStringList events()
    {
        QStringList e = TrackManager::trackedEvents();
        for (const char* built : {"1_55_1", "18_3_2", "18_3_3", "18_3_4", "18_3_5", "20_1_1", "20_1_2"}) e.removeAll(QLatin1String(built));
        return e;
    }
};

// The same main window against the simulated broker on loopback: its requests reach the broker, and
// a test replaces a route to serve the reply it needs.
class MainWindowPeerFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        // The broker's alerts stay as listed unless a test lets the market fire them.
        peer.account()->alerts->watching = false;
        qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
        DeploySettings::shared().reload();
        forgetChosenHosts();
        resetFeeds();
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        // The logged-in window connected the quote feeds and the push channel to this broker, and
        // replies still under way when it stops may start them again.
        resetFeeds();
        TestSupport::spin(20);
        peer.stop();
        TestSupport::spin(50);
        resetFeeds();
        qunsetenv("QV_DEPLOY");
        DeploySettings::shared().reload();
    }

    // The trader the broker knows, with the trade token the client holds for them.
    void tradeAsKnownUser()
    {
        peer.trading().addUser(QStringLiteral("10086"), QStringLiteral("tok-10086"));
        LTUser::setTradeToken(QStringLiteral("tok-10086"));
    }
    // The known trader's window at 1600 x 1000, at night, in English, with the broker's pages trusted
    // as the client's own.
    void openAtNightWithBrokerPages()
    {
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
        tradeAsKnownUser();
        DayNightThemeManager::sharedData().changeTheme(false);
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        make(QSize(1600, 1000));
    }
    // A trader the broker knows on every channel, logged in with that trade token; their account.
    PeerTrading::Account* tradeAs(const QString& user, const QString& token)
    {
        peer.trading().addUser(user, token);
        peer.socketSessions().add(user, token);
        logIn(user);
        LTUser::setTradeToken(token);
        return peer.trading().accountOf(user);
    }
    // A market buy of the order panel's default order, from the trading tab chosen with a click,
    // once the broker holds it as the account's only position.
    void buyFromOrderPanel(const PeerTrading::Account* account)
    {
        QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
        settle();
        OrderingView* panel = vc->rightView->orderingView();
        panel->marketAction();
        auto* form = qobject_cast<OrderFormView*>(panel->shownForm());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return form->pmo() && form->curSpecs(); }, 15000));
        form->sureAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == 1; }, 15000));
    }
    // The trading tab's market form of the new trade mode once it can order; null when it cannot.
    MarketOrderNewView* readyMarketFormNew()
    {
        QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
        settle();
        OrderingView* panel = vc->rightView->orderingView();
        panel->marketAction();
        MarketOrderNewView* form = panel->marketView_new();
        if (!form || !TestSupport::waitUntil([&] { return form->canConfirm(); }, 15000)) return nullptr;
        return form;
    }
    // The window as a person sees it.
    void screenshot(const QString& name)
    {
        QCoreApplication::processEvents();
        TestSupport::saveScreenshot(vc.get(), name);
    }

    // Every request the client has sent is answered.
    static bool repliesIn()
    {
        QCoreApplication::processEvents();
        return unfinishedRequests().isEmpty();
    }

    // Waits until no request of the client is under way, through a few turns of the event loop, so
    // that what the screens asked for has arrived and been shown.
    static void settle()
    {
        int quiet = 0;
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            bool busy = false;
            for (QNetworkReply* r : LTHttpSession::manager().findChildren<QNetworkReply*>()) busy |= !r->isFinished();
            quiet = busy ? 0 : quiet + 1;
            return quiet >= 5;
        }, 30000)) << "requests still under way; " << unfinishedReplies();
    }

    // The requests still waiting for their replies, for a failure's message.
    static std::string unfinishedReplies() { return ("waiting for: " + unfinishedRequests().join(QStringLiteral(", "))).toStdString(); }

    int requestsTo(const QString& path) { return int(peer.api().requestsTo(path).size()); }
    bool waitForRequestsTo(const QString& path, int count, int timeoutMs = 10000)
    {
        return TestSupport::waitUntil([&] { return requestsTo(path) >= count; }, timeoutMs);
    }

    Peer peer;
};

// The main window at 1600 x 1000 of a trader of the test's own, known to the broker on every
// channel, once it has settled; the trade token goes at the end.
class MainWindowTraderFixture : public MainWindowPeerFixture {
protected:
    MainWindowTraderFixture(QString user, QString token) : m_user(std::move(user)), m_token(std::move(token)) {}
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        account = tradeAs(m_user, m_token);
        make(QSize(1600, 1000));
        settle();
    }
    void TearDown() override
    {
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    PeerTrading::Account* account = nullptr;

private:
    QString m_user, m_token;
};
