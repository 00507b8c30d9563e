// A language change at run time reaches every text on screen: the composed main window of a
// trader with a position, against the simulated broker, shows a screen in one language; the
// language changes while the screen is shown, or while it is away and then comes back; and no
// visible widget of any open window still shows a text of the first language that the second one
// words differently.
#include "MainWindowFixture.h"

#include "PeerAccount.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "SocketSessions.h"

#include "model/QuotationMO.h"
#include "net/LTHttpSession.h"
#include "rewards/TaskView.h"
#include "settings/SettingWindow.h"
#include "shell/LeftItemView.h"
#include "shell/MainLeftBar.h"
#include "shell/TopUserAdminView.h"
#include "support/ShownTexts.h"
#include "ui/ChooseStringView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>

#include <functional>

namespace {

const QString kUser = QStringLiteral("u-lang-1");
const QString kToken = QStringLiteral("tok-lang-1");

struct Language {
    const char* code;
    const char* folder;
    const char* name;
};
constexpr Language kEnglish{"en-US", "en", "English"};
constexpr Language kGerman{"de-DE", "de", "German"};

class LanguageSwitch;
using Step = std::function<void(LanguageSwitch&)>;

struct ScreenCase {
    const char* name;
    Step open;
    Step leave;                     // the user turns to something else: the screen is no longer shown
    bool throughSettings = false;   // shown, the change is made in its own language list
    Step before = nullptr;          // the broker's state before the window is made
};

// When the change is made: while the screen is shown; while it is not, and then it is shown
// again; or while it is shown and the broker no longer answers, so that nothing the screen asks
// for again comes back.
enum class Moment { Shown, Away, Offline };

struct SwitchCase {
    ScreenCase screen;
    Language from, to;
    Moment moment;
};

const char* momentName(Moment m) { return m == Moment::Shown ? "WhileShown" : m == Moment::Away ? "WhileAway" : "WhileOffline"; }

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.screen.name << " " << c.from.code << " -> " << c.to.code << " " << momentName(c.moment); }

class LanguageSwitch : public MainWindowPeerFixture, public ::testing::WithParamInterface<SwitchCase> {
public:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(kUser, kToken);
        peer.socketSessions().add(kUser, kToken);
        logIn(kUser);
        LTUser::setTradeToken(kToken);
        const auto* p = peer.market().product(QStringLiteral("EURUSD"));
        auto* account = peer.trading().accountOf(kUser);
        ASSERT_TRUE(peer.trading().open(*account, p->id, QStringLiteral("1"), QStringLiteral("0.1"), QString(), QString(), false, false,
                                        QStringLiteral("100")).ok());
    }
    void TearDown() override
    {
        MainWindowPeerFixture::TearDown();
        LTUser::setTradeToken(QString());
    }

    ViewController* window() const { return vc.get(); }
    PeerAccount* brokerAccount() const { return peer.account(); }
    std::shared_ptr<QuotationMO> product() const { return LTPublicData::sharedData().productFromCode(QStringLiteral("EURUSD")); }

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
        }, 30000)) << "requests still under way";
    }

    void tab(int index)
    {
        vc->leftBar->tapIdxBtnWithIdx(index);
        settle();
    }

    static void hideWindows()
    {
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (w && w->isVisible()) w->hideAction();
        settle();
    }

    void switchLanguage(const Language& to)
    {
        if (GetParam().screen.throughSettings && GetParam().moment != Moment::Away) {
            auto* settings = findVisible<SettingWindow>();
            ASSERT_NE(settings, nullptr);
            settings->showLanguageChooseView();
            ASSERT_NE(settings->chooseView, nullptr);
            settings->chooseView->setCurIdx(WQLanguage::locLanguagesCodes().indexOf(QLatin1String(to.code)));
            settings->chooseAction();
        } else {
            WQLanguage::setLanguage(QLatin1String(to.code));
            post(NFCK_MeLanguageChange);
        }
        ASSERT_EQ(WQLanguage::curLanguage(), QLatin1String(to.code));
        settle();
    }

    // Every text the broker answered with, so far.
    QStringList serverTexts()
    {
        QStringList out;
        std::function<void(const QJsonValue&)> collect = [&](const QJsonValue& v) {
            if (v.isString()) {
                out << v.toString();
            } else if (v.isArray()) {
                for (const QJsonValue& e : v.toArray()) collect(e);
            } else if (v.isObject()) {
                for (const QJsonValue& e : v.toObject()) collect(e);
            }
        };
        for (const RecordedRequest& r : peer.api().requests()) collect(r.replyData);
        return out;
    }

    template <class W>
    static W* findVisible()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* w = qobject_cast<W*>(top); w && w->isVisible()) return w;
            for (W* w : top->findChildren<W*>())
                if (w->isVisible()) return w;
        }
        return nullptr;
    }
};

Step showTab(int index)
{
    return [index](LanguageSwitch& t) { t.tab(index); };
}
// Away from a tab: the trading tab, or the quick tab when it is the trading tab that is left.
Step leaveTab(int index)
{
    return [index](LanguageSwitch& t) { t.tab(index == 0 ? 1 : 0); };
}
Step showWindow(std::function<void(LanguageSwitch&)> show)
{
    return [show](LanguageSwitch& t) {
        show(t);
        LanguageSwitch::settle();
    };
}
const Step kHideWindows = [](LanguageSwitch&) { LanguageSwitch::hideWindows(); };

const ScreenCase kScreens[] = {
    {"Trading", showTab(0), leaveTab(0)},
    // The product list's empty favourites: the empty row and the link to all products.
    {"TradingWithoutFavourites", showTab(0), leaveTab(0), false, [](LanguageSwitch& t) { t.brokerAccount()->favorites.clear(); }},
    {"Quick", showTab(1), leaveTab(1)},
    {"Strategy", showTab(2), leaveTab(2)},
    {"Welfare", showTab(3), leaveTab(3)},
    {"PendingCash", showTab(4), leaveTab(4)},
    {"Deposits", showTab(6), leaveTab(6)},
    {"Activities",
     [](LanguageSwitch& t) {
         LeftItemView* item = t.window()->leftBar->activityItem(0);
         ASSERT_NE(item, nullptr) << "the broker offers no activity tab";
         QTest::mouseClick(item, Qt::LeftButton);
         LanguageSwitch::settle();
     },
     leaveTab(7)},
    {"OrderWindow", showWindow([](LanguageSwitch&) { WindowCenter::showCreateOrderWindow(QStringLiteral("EURUSD")); }), kHideWindows},
    {"Settings", showWindow([](LanguageSwitch&) { WindowCenter::SettingWindow_showView(); }), kHideWindows, true},
    {"MessageCentre", showWindow([](LanguageSwitch&) { WindowCenter::MsgWindow_showWindow(); }), kHideWindows},
    {"TaskCentre", showWindow([](LanguageSwitch& t) { t.window()->adminView->showView_Task(); }),
     [](LanguageSwitch& t) {
         t.window()->adminView->taskView()->hide();
         LanguageSwitch::settle();
     }},
    {"Wallet", showWindow([](LanguageSwitch&) { WindowCenter::showWalletInfoWindow(); }), kHideWindows},
    {"PriceAlerts", showWindow([](LanguageSwitch&) { WindowCenter::showMarketAlertWindow(QStringLiteral("EURUSD")); }), kHideWindows},
    {"ProductDetails", showWindow([](LanguageSwitch& t) {
         ASSERT_NE(t.product(), nullptr);
         WindowCenter::showStockDetailsWindow(t.product());
     }),
     kHideWindows},
};

TEST_P(LanguageSwitch, EveryShownTextFollowsTheChange)
{
    const SwitchCase& c = GetParam();
    ShownTexts::StaleTexts stale(QLatin1String(c.from.folder), QLatin1String(c.to.folder));
    ASSERT_FALSE(stale.isEmpty());
    if (c.screen.before) c.screen.before(*this);
    WQLanguage::setLanguage(QLatin1String(c.from.code));
    make(QSize(1600, 1000));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return product() != nullptr; }));
    settle();
    ASSERT_NO_FATAL_FAILURE(c.screen.open(*this));
    if (c.moment == Moment::Away) {
        ASSERT_NO_FATAL_FAILURE(c.screen.leave(*this));
    } else if (c.moment == Moment::Offline) {
        peer.stop();
    }

    ASSERT_NO_FATAL_FAILURE(switchLanguage(c.to));
    if (c.moment == Moment::Away) {
        ASSERT_NO_FATAL_FAILURE(c.screen.open(*this));
    }

    for (const QString& text : serverTexts()) stale.allow(text);
    QStringList faults;
    for (const auto& shown : ShownTexts::ofOpenWindows())
        for (const QString& text : stale.staleIn(shown)) faults << ShownTexts::pathOf(shown.widget) + QStringLiteral(": ") + text;
    EXPECT_TRUE(faults.isEmpty()) << "still in " << c.from.code << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("language_%1_%2_%3")
                                                           .arg(QLatin1String(c.screen.name), QLatin1String(c.to.code), QLatin1String(momentName(c.moment))))
                     .isEmpty());
}

std::vector<SwitchCase> allCases()
{
    std::vector<SwitchCase> out;
    for (const ScreenCase& s : kScreens)
        for (Moment m : {Moment::Shown, Moment::Away, Moment::Offline}) {
            out.push_back({s, kEnglish, kGerman, m});
            out.push_back({s, kGerman, kEnglish, m});
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguageSwitch, ::testing::ValuesIn(allCases()), [](const auto& info) {
    const SwitchCase& c = info.param;
    return std::string(c.screen.name) + "_" + c.from.name + "To" + c.to.name + "_" + momentName(c.moment);
});

} // namespace
