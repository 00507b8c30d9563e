// Launching the whole client against the simulated broker: the start-up steps reach the broker in
// their causal order, the login window logs the demo account in and the push channel follows, a
// logout brings the login window back, quitting delivers its event before the run ends, and a
// later launch on the same store sends no second first-install report. A launch with a kept login
// opens on a chart with its product and bars, in whatever order the product lists answer.
#include "support/NetFixture.h"

#include "AnalyticsCollector.h"
#include "IpLookupService.h"
#include "PeerAccount.h"
#include "PushChannel.h"
#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"
#include "SocketListener.h"
#include "StaticSite.h"
#include "WsListener.h"

#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"
#include "account/LoginRegisterWindow.h"
#include "chart/view/AskBidView2.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartView.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "products/AllProductView.h"
#include "products/ProductView.h"
#include "shell/AppDelegate.h"
#include "shell/LeftMainView.h"
#include "shell/MidMainView.h"
#include "shell/SystemMenuConfig.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTPushButton.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QWebSocket>

namespace {

// Everything the broker saw, in the order it saw it, across all its servers.
class Journal {
public:
    explicit Journal(Peer& peer)
    {
        QObject::connect(&peer.api(), &ApiServer::requestRecorded, &m_context, [this](const RecordedRequest& r) {
            const QByteArray host = r.header("host");
            m_entries << QStringLiteral("api %1 %2").arg(r.path, QString::fromLatin1(host.left(host.indexOf(':'))));
        });
        QObject::connect(&peer.analytics(), &AnalyticsCollector::postRecorded, &m_context, [this](const AnalyticsPost& p) {
            if (p.path == AnalyticsCollector::kFirstInstallPath) m_entries << QStringLiteral("install");
            else m_entries << QStringLiteral("event ") + p.body.value(QStringLiteral("co")).toString();
        });
        QObject::connect(&peer.ipLookup(), &IpLookupService::lookedUp, &m_context, [this] { m_entries << QStringLiteral("ip-lookup"); });
        QObject::connect(&peer.staticSite(), &StaticSite::pathRequested, &m_context,
                         [this](const QString& path) { m_entries << QStringLiteral("static ") + path; });
        QObject::connect(&peer.push().listener(), &WsListener::connected, &m_context, [this] { m_entries << QStringLiteral("push-connect"); });
        QObject::connect(&peer.quoteWs().listener(), &WsListener::connected, &m_context, [this] { m_entries << QStringLiteral("quote-connect"); });
        QObject::connect(&peer.quoteTcp().listener(), &SocketListener::connected, &m_context, [this] { m_entries << QStringLiteral("quote-connect"); });
    }

    const QStringList& entries() const { return m_entries; }
    // The index of the first entry that starts with the text at or after `from`; -1 when none.
    int first(const QString& prefix, int from = 0) const
    {
        for (int i = qMax(0, from); i < m_entries.size(); ++i)
            if (m_entries[i].startsWith(prefix)) return i;
        return -1;
    }
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& e : m_entries) n += e.startsWith(prefix) ? 1 : 0;
        return n;
    }

private:
    QObject m_context;
    QStringList m_entries;
};

class AppLaunchPeer : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        resetMainWindowState();
        logOut();
        TrackManager::clearTrackedEvents();
        // The user's region is served by the API under its other loopback name, so the broker can
        // tell requests to the chosen host from those to the built-in one.
        chosenHost = peer.apiBaseUrl().replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        peer.ipLookup().setCountryCode(QStringLiteral("DE"));
        peer.setRegionList(QJsonObject{
            {"regions", QJsonArray{QJsonObject{{"country", "CN,HK"}, {"apiHost", peer.apiBaseUrl()}},
                                   QJsonObject{{"country", "DE,AT,CH"}, {"apiHost", chosenHost}}}},
            {"default", peer.apiBaseUrl()}});
        journal = std::make_unique<Journal>(peer);
    }
    void TearDown() override
    {
        delegates.clear();
        vc.reset();
        SystemMenuConfig::shareInstance().setMainMenu(nullptr);
        forgetChosenHosts();
        NetTest::TearDown();
    }

    // What main() does: the main window first, then the delegate's start-up steps.
    AppDelegate& launch()
    {
        if (!vc) {
            vc = std::make_unique<ViewController>();
            vc->resize(1100, 720);
        }
        delegates.push_back(std::make_unique<AppDelegate>());
        AppDelegate& delegate = *delegates.back();
        delegate.attachMainWindow(vc.get());
        vc->show();
        delegate.applicationDidFinishLaunching();
        return delegate;
    }

    QString chosenHost;
    std::unique_ptr<Journal> journal;
    std::unique_ptr<ViewController> vc;
    std::vector<std::unique_ptr<AppDelegate>> delegates;
};

TEST_F(AppLaunchPeer, FreshStoreLaunchLoginAndQuitFollowTheCausalChain)
{
    AppDelegate& delegate = launch();
    const Journal& j = *journal;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return j.first(QStringLiteral("api api/startup/init localhost")) >= 0; }, 60000))
        << j.entries().join(u'\n').toStdString();
    // The first-install report and the analytics events are sent and forgotten with a one-second
    // budget. The broker here answers on the client's own thread, so a launch that keeps that thread
    // busy for longer (a loaded machine) loses them, as it may: what must hold is that the report is
    // marked as made and reaches the collector at most once.
    TestSupport::waitUntil([&] { return j.count(QStringLiteral("install")) > 0; }, 3000);
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("firstInstall")).toString(), QStringLiteral("1"));
    const int installs = j.count(QStringLiteral("install"));
    EXPECT_LE(installs, 1);

    // The main window is built before the launch: its chart header's display event, the quick
    // tab's start-up events and the copy feed's banner event may come first.
    QStringList events = TrackManager::trackedEvents();
    for (const char* built : {"1_55_1", "18_3_2", "18_3_3", "18_3_4", "18_3_5", "20_1_1", "20_1_2", "11_1_1", "11_1_2"})
        events.removeAll(QLatin1String(built));
    EXPECT_EQ(events.value(0), QStringLiteral("0_2_1")) << "the first event of the run";
    EXPECT_LE(j.count(QStringLiteral("event 0_2_1")), 1);

    const int lookup = j.first(QStringLiteral("ip-lookup"));
    const int regions = j.first(QStringLiteral("static static/config/pcdomain.json"), lookup);
    const int chosenStartup = j.first(QStringLiteral("api api/startup/init localhost"), regions);
    EXPECT_GE(lookup, 0);
    EXPECT_GT(regions, lookup) << "the region list follows the country lookup";
    EXPECT_GT(chosenStartup, regions) << "the start-up request goes to the chosen host after the region list";
    TestSupport::spin(200);
    EXPECT_EQ(j.first(QStringLiteral("push-connect")), -1) << "nobody is logged in on a fresh store";
    EXPECT_EQ(j.first(QStringLiteral("quote-connect")), -1) << "the feeds wait for a login";
    for (const char* path : {"api/push/insert/token"}) EXPECT_EQ(j.first(QStringLiteral("api ") + QLatin1String(path)), -1);
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(AppDelegate::kPushTokenKey).isValid()) << "no device token on this system";

    // Only the login window stays; the demo account logs in through it.
    LoginRegisterWindow* login = delegate.existingLoginWin();
    ASSERT_TRUE(login && login->isVisible());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !vc->isVisible(); }));
    login->accountField()->setText(PeerAccount::kDemoUser);
    login->passwordField()->setText(QStringLiteral("wrong-password"));
    login->loginButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([login] { return !login->busy(); }, 8000));
    EXPECT_FALSE(LTUser::hasLogin());
    EXPECT_FALSE(login->errorLabel()->text().isEmpty()) << "the broker's refusal is shown";

    login->passwordField()->setText(PeerAccount::kDemoPassword);
    login->loginButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->isVisible(); }, 8000));
    EXPECT_EQ(LTUser::userId(), PeerAccount::kDemoUuid);
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(vc->adminView->isVisible());
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return j.first(QStringLiteral("push-connect")) >= 0 && j.first(QStringLiteral("quote-connect")) >= 0;
    }, 8000)) << j.entries().join(u'\n').toStdString();
    EXPECT_GT(j.first(QStringLiteral("push-connect")), chosenStartup) << "the push channel connects after the start-up request";
    EXPECT_GT(j.first(QStringLiteral("quote-connect")), chosenStartup) << "the quote feed connects after the start-up reply";
    TestSupport::spin(200);
    EXPECT_EQ(j.first(QStringLiteral("api api/push/insert/token")), -1) << "no token is uploaded while none is stored";

    // Coming back to the client sends the quote subscription again.
    const int before = int(peer.quoteWs().received().size() + peer.quoteTcp().received().size());
    OnlykeyManager::sharedData().onlykeys = QStringLiteral("STALE");
    delegate.applicationDidBecomeActive();
    EXPECT_NE(OnlykeyManager::sharedData().onlykeys, QStringLiteral("STALE"));
    if (!OnlykeyManager::sharedData().onlykeys.isEmpty()) {
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            return peer.quoteWs().received().size() + peer.quoteTcp().received().size() > before;
        })) << "the subscription reaches the feed";
    }

    // A logout brings the login window back.
    LTUser::logout();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(vc->isVisible());
    EXPECT_TRUE(login->isVisible());

    // Quitting: the event is at the collector when the call returns.
    delegate.applicationWillTerminate();
    EXPECT_GE(j.first(QStringLiteral("event 0_9_2")), 0) << j.entries().join(u'\n').toStdString();

    // A later launch on the same store sends its opening event but no second first-install report.
    launch();
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("0_2_1")), 2);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return j.count(QStringLiteral("ip-lookup")) + j.count(QStringLiteral("api api/startup/init")) > 3; }));
    TestSupport::spin(300);
    EXPECT_EQ(j.count(QStringLiteral("install")), installs) << "no second first-install report";
    EXPECT_EQ(j.count(QStringLiteral("ip-lookup")), 1) << "the looked-up country code is kept";
}

TEST_F(AppLaunchPeer, DeviceTokenIsStoredAsHexAndUploadedOnlyWhileLoggedIn)
{
    AppDelegate& delegate = launch();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return journal->first(QStringLiteral("api api/startup/init localhost")) >= 0; }, 60000));
    const auto uploads = [this] { return int(peer.api().requestsTo(QStringLiteral("api/push/insert/token")).size()); };

    // Logged out: stored, not sent.
    delegate.didRegisterForRemoteNotificationsWithDeviceToken(QByteArray::fromHex("0aff01c3"));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(AppDelegate::kPushTokenKey), QVariant(QStringLiteral("0aff01c3")));
    TestSupport::spin(200);
    EXPECT_EQ(uploads(), 0);

    // The next login uploads it.
    logIn(PeerAccount::kDemoUuid, QString());
    NotificationCenter::defaultCenter().post(NFCK_Login);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return uploads() == 1; }, 8000));
    EXPECT_EQ(lastParams(peer, QStringLiteral("api/push/insert/token")).value(QStringLiteral("pushToken")).toString(),
              QStringLiteral("0aff01c3"));

    // An empty token is not stored; a logged-in user still uploads the stored one.
    delegate.didRegisterForRemoteNotificationsWithDeviceToken(QByteArray());
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(AppDelegate::kPushTokenKey), QVariant(QStringLiteral("0aff01c3")));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return uploads() == 2; }, 8000));

    // Without any stored token nothing goes out.
    NSUserDefaults_LT::lt_removeObjFoKey(AppDelegate::kPushTokenKey);
    delegate.reqPushTokenInser();
    TestSupport::spin(300);
    EXPECT_EQ(uploads(), 2);
}

// A launch with the login of an earlier run kept: the login window is skipped and the main window's
// chart opens on a product with its header, prices and bars. The favourites and the two catalogue
// requests (the full pass and the only-save pass) go out at once; each case lets them answer in its
// own order. Once the favourites have arrived, or once the only-save pass has picked the first
// tradable product, the chart shows it at once, whether or not the rest of the catalogue is in.
enum class Reply { Favourites, LastCatalogue, OtherCatalogues };

const char* stepName(Reply step)
{
    switch (step) {
    case Reply::Favourites: return "the favourites";
    case Reply::LastCatalogue: return "the catalogue request that came last";
    case Reply::OtherCatalogues: return "the other catalogue requests";
    }
    return "";
}

struct ReplyOrderCase {
    const char* name;
    bool favourites;   // the demo account has its two favourites, or none
    std::vector<Reply> order;
};

void PrintTo(const ReplyOrderCase& c, std::ostream* os) { *os << c.name; }

class KeptLoginLaunch : public AppLaunchPeer, public ::testing::WithParamInterface<ReplyOrderCase> {
protected:
    static inline const QString kFavourites = QStringLiteral("api/quotation/favorite/list");
    static inline const QString kCatalogue = QStringLiteral("api/quotation/symbol/list");

    // What a person's first run leaves: the demo account logged in through the broker, the login kept.
    void keepDemoLogin()
    {
        const LTResponse login = completion([](LTResponseBlock done) {
            RequestCenter::reqLoginWithUserName(PeerAccount::kDemoUser, QString(), PeerAccount::kDemoPassword, done);
        });
        ASSERT_TRUE(login.success()) << login.message().toStdString();
        ::keepDemoLogin(login);
    }

    // The broker's indices of the held requests to a path, in the order they came (the hold was set
    // before the launch, so every request to a held path since then is held).
    QList<int> heldIndices(const QString& path)
    {
        QList<int> out;
        int index = 0;
        for (const RecordedRequest& r : peer.api().requests()) {
            if (r.path != kFavourites && r.path != kCatalogue) continue;
            if (r.path == path) out << index;
            ++index;
        }
        return out;
    }
    void release(const QList<int>& indices)
    {
        for (int i : indices) peer.api().releaseHeld(i);
    }

    AllProductView* catalogueList() const { return vc->leftView->productView()->allProductView; }
    bool fullPassRan() const { return !catalogueList()->allProducts.isEmpty(); }
    bool onlySavePassRan() const { return !catalogueList()->fistCache; }

    // Releases one step's replies and waits until the client has applied them.
    void answer(Reply step)
    {
        switch (step) {
        case Reply::Favourites:
            peer.api().holdPath(kFavourites, false);
            release(heldIndices(kFavourites));
            ASSERT_TRUE(TestSupport::waitUntil([&] { return m_firstLoads > 0; })) << "the favourites' first-load announcement";
            break;
        case Reply::LastCatalogue:
            release({heldIndices(kCatalogue).last()});
            ASSERT_TRUE(TestSupport::waitUntil([&] { return fullPassRan() || onlySavePassRan(); })) << "one catalogue pass";
            break;
        case Reply::OtherCatalogues:
            peer.api().holdPath(kCatalogue, false);
            release(heldIndices(kCatalogue));
            ASSERT_TRUE(TestSupport::waitUntil([&] { return fullPassRan() && onlySavePassRan(); })) << "both catalogue passes";
            break;
        }
    }

    // The chart's header names the product, shows its prices, and the chart holds its bars.
    bool chartShows(const QString& code) const
    {
        LTChartBox* box = vc->midView->chartBox();
        LTChartHead* head = box->chartHead();
        return head->nameLab()->title() == code && !head->sellBuyView2()->sell().isEmpty() &&
               !head->sellBuyView2()->buy().isEmpty() && !box->cv()->list.empty() && box->cv()->mo && box->cv()->mo->code == code;
    }
    std::string chartState() const
    {
        LTChartBox* box = vc->midView->chartBox();
        LTChartHead* head = box->chartHead();
        return QStringLiteral("header \"%1\", sell \"%2\", buy \"%3\", %4 bars")
            .arg(head->nameLab()->title(), head->sellBuyView2()->sell(), head->sellBuyView2()->buy())
            .arg(box->cv()->list.size())
            .toStdString();
    }

    int m_firstLoads = 0;
    QObject m_observer;
};

TEST_P(KeptLoginLaunch, OpensOnTheChartOfAProductWithItsBarsWhateverTheReplyOrder)
{
    const ReplyOrderCase& c = GetParam();
    if (!c.favourites) peer.account()->favorites.clear();
    keepDemoLogin();
    ASSERT_TRUE(LTUser::hasLogin());
    NotificationCenter::defaultCenter().addObserver(&m_observer, NFCK_FirstLoadingProducts, [this](const Notification&) { ++m_firstLoads; });
    peer.api().clearRequests();
    peer.api().holdPath(kFavourites, true);
    peer.api().holdPath(kCatalogue, true);

    AppDelegate& delegate = launch();
    // Everything the start sends for the two lists is held before any of it is answered.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !heldIndices(kFavourites).isEmpty() && heldIndices(kCatalogue).size() >= 2; }, 30000));
    EXPECT_TRUE(!delegate.existingLoginWin() || !delegate.existingLoginWin()->isVisible()) << "the kept login skips the login window";

    const QString product = QStringLiteral("EURUSD");   // the first favourite and the catalogue's first tradable product
    for (const Reply step : c.order) {
        answer(step);
        if (HasFatalFailure()) return;
        // A product has been chosen once the favourites announced theirs or the only-save pass picked one.
        if (!(c.favourites && m_firstLoads > 0) && !onlySavePassRan()) continue;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return chartShows(product); }, 20000)) << "after " << stepName(step) << ": " << chartState();
    }
    const QString shot = TestSupport::saveScreenshot(vc.get(), QStringLiteral("kept_login_launch_") + QLatin1String(c.name));
    EXPECT_TRUE(chartShows(product)) << chartState() << "; see " << shot.toStdString();
    EXPECT_TRUE(vc->isVisible());
    EXPECT_TRUE(vc->midView->chartBox()->chartHead()->nameLab()->isVisible());
    ASSERT_NE(LTPublicData::sharedData().selProductMO, nullptr);
    EXPECT_EQ(LTPublicData::sharedData().selProductMO->code, product) << "the chart's product is the selected one";
}

INSTANTIATE_TEST_SUITE_P(
    ReplyOrder, KeptLoginLaunch,
    ::testing::Values(ReplyOrderCase{"favourites_then_catalogue", true, {Reply::Favourites, Reply::LastCatalogue, Reply::OtherCatalogues}},
                      ReplyOrderCase{"catalogue_then_favourites", true, {Reply::LastCatalogue, Reply::OtherCatalogues, Reply::Favourites}},
                      ReplyOrderCase{"favourites_between_catalogue_passes", true,
                                     {Reply::LastCatalogue, Reply::Favourites, Reply::OtherCatalogues}},
                      ReplyOrderCase{"no_favourites", false, {Reply::Favourites, Reply::LastCatalogue, Reply::OtherCatalogues}}),
    [](const auto& info) { return std::string(info.param.name); });

// A favourite clicked while the catalogue is still on its way: the chart, the order panel and the
// selection all take the row's product, and keep it when the catalogue comes in.
TEST_F(KeptLoginLaunch, AFavouriteClickedBeforeTheCatalogueMovesChartAndPanelAlike)
{
    keepDemoLogin();
    peer.api().clearRequests();
    peer.api().holdPath(kCatalogue, true);
    launch();
    const QString first = QStringLiteral("EURUSD"), other = QStringLiteral("XAUUSD");
    ProductSwitchSteps steps(vc.get());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(first) && ProductSwitchSteps::productRow(vc->leftView->productView()->favouriteView->tableView(), other); }, 20000))
        << ProductSwitchSteps::describe(steps.shown());
    ASSERT_TRUE(LTPublicData::sharedData().products.isEmpty()) << "the catalogue is held";

    ProductSwitchSteps::click(ProductSwitchSteps::productRow(vc->leftView->productView()->favouriteView->tableView(), other));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return steps.allOn(other) && chartShows(other); }, 10000))
        << ProductSwitchSteps::describe(steps.shown()) << "; " << chartState();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return steps.highlightedRows() == QStringList{other}; }, 3000))
        << steps.highlightedRows().join(u',').toStdString();

    // Only the catalogue was held: every held request is one of its.
    peer.api().holdPath(kCatalogue, false);
    for (int i = 0; peer.api().heldCount() > 0 && i < 64; ++i) peer.api().releaseHeld(i);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return fullPassRan() && onlySavePassRan(); }, 20000));
    TestSupport::spin(200);
    EXPECT_TRUE(steps.allOn(other)) << ProductSwitchSteps::describe(steps.shown());
    EXPECT_TRUE(chartShows(other)) << chartState();
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("favourite_clicked_before_catalogue"));
}

} // namespace
