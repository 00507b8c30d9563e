// A language change at run time reaches every text on screen: the composed main window of a
// trader with a position, against the simulated broker, shows a screen in one language; the
// language changes while the screen is away and it comes back, then changes back while it is
// shown and the broker is silent; and after each change no visible widget of any open window
// still shows a text of the earlier language that the new one words differently.
#include "MainWindowFixture.h"

#include "PeerAccount.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "SocketSessions.h"

#include "alerts/MsgWindow.h"
#include "model/QuotationMO.h"
#include "net/LTHttpSession.h"
#include "order/panel/OrderingView.h"
#include "order/window/OrderWindow.h"
#include "products/ProductView.h"
#include "quick/MidView_Q.h"
#include "quick/QuickDealView.h"
#include "quick/RecordBox_Q.h"
#include "quick/RecordHead_Q.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "rewards/TaskView.h"
#include "settings/SettingWindow.h"
#include "shell/LeftItemView.h"
#include "shell/LeftMainView.h"
#include "shell/MainLeftBar.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "support/ShownTexts.h"
#include "strategy/TacticsView.h"
#include "ui/ChooseStringView.h"
#include "wallet/WaitAmoutView.h"
#include "wallet/WalletDetailsWindow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>

#include <functional>

namespace {

const QString kLanguageSwitchUser = QStringLiteral("u-lang-1");
const QString kLanguageSwitchToken = QStringLiteral("tok-lang-1");

struct Language {
    const char* code;
    const char* folder;
    const char* name;
};
constexpr Language kEnglish{"en-US", "en", "English"};
constexpr Language kGerman{"de-DE", "de", "German"};

class LanguageSwitch;
using LanguageSwitchStep = std::function<void(LanguageSwitch&)>;

// A part of a screen that shows only when the user picks it (a tab of its own), read after the
// change as the user picks it.
struct Part {
    const char* name;
    LanguageSwitchStep pick;
};

struct LanguageSwitchScreenCase {
    const char* name;
    LanguageSwitchStep open;
    LanguageSwitchStep leave;                     // the user turns to something else: the screen is no longer shown
    std::vector<Part> parts = {};
    bool throughSettings = false;   // shown, the change is made in its own language list
    LanguageSwitchStep before = nullptr;          // the broker's state before the window is made
};

// The screen is shown in `first`; the language changes to `second` while the screen is away (the
// user is on another tab or has closed the window) and the screen is shown again; then it changes
// back while the screen is shown and the broker answers no more, so nothing asked for again comes
// back: every text must follow without the server.
struct SwitchCase {
    LanguageSwitchScreenCase screen;
    Language first, second;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.screen.name << " from " << c.first.code; }

class LanguageSwitch : public MainWindowPeerFixture, public ::testing::WithParamInterface<SwitchCase> {
public:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        auto* account = tradeAs(kLanguageSwitchUser, kLanguageSwitchToken);
        const auto* p = peer.market().product(QStringLiteral("EURUSD"));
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
    using MainWindowPeerFixture::settle;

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

    void switchLanguage(const Language& to, bool shown)
    {
        if (GetParam().screen.throughSettings && shown) {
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

LanguageSwitchStep showTab(int index)
{
    return [index](LanguageSwitch& t) { t.tab(index); };
}
// Away from a tab: the trading tab, or the quick tab when it is the trading tab that is left.
LanguageSwitchStep leaveTab(int index)
{
    return [index](LanguageSwitch& t) { t.tab(index == 0 ? 1 : 0); };
}
LanguageSwitchStep showWindow(std::function<void(LanguageSwitch&)> show)
{
    return [show](LanguageSwitch& t) {
        show(t);
        LanguageSwitch::settle();
    };
}
const LanguageSwitchStep kHideWindows = [](LanguageSwitch&) { LanguageSwitch::hideWindows(); };

Part languageSwitchRecordsTab(const char* name, int index)
{
    return {name, [index](LanguageSwitch& t) {
                t.window()->midView->records()->recordHead()->configSelIdx(index);
                LanguageSwitch::settle();
            }};
}
Part productTab(const char* name, void (ProductView::*pick)())
{
    return {name, [pick](LanguageSwitch& t) {
                (t.window()->leftView->productView()->*pick)();
                LanguageSwitch::settle();
            }};
}
template <class W>
Part windowTab(const char* name, int index)
{
    return {name, [index](LanguageSwitch&) {
                auto* w = LanguageSwitch::findVisible<W>();
                ASSERT_NE(w, nullptr);
                w->setCurIdx(index);
                LanguageSwitch::settle();
            }};
}
Part languageSwitchStrategyTab(const char* name, int index)
{
    return {name, [index](LanguageSwitch& t) {
                TacticsView* tactics = t.window()->tacticsView;
                tactics->btnAction(tactics->btnWithIdx(index));
                LanguageSwitch::settle();
            }};
}
Part pendingCashTab(const char* name, int index)
{
    return {name, [index](LanguageSwitch& t) {
                t.window()->waitAmountView->btnAction(index);
                LanguageSwitch::settle();
            }};
}
Part taskTab(const char* name, int index)
{
    return {name, [index](LanguageSwitch& t) {
                TaskView* tasks = t.window()->adminView->taskView();
                ASSERT_NE(tasks->tabButton(index), nullptr) << "the broker offers fewer task tabs";
                tasks->segmentBtnClick(tasks->tabButton(index));
                LanguageSwitch::settle();
            }};
}
const std::vector<Part> kTradingParts = {
    languageSwitchRecordsTab("PendingOrders", 1), languageSwitchRecordsTab("ClosedPositions", 2), languageSwitchRecordsTab("OrderHistory", 3), languageSwitchRecordsTab("PriceAlerts", 4),
    productTab("HeldProducts", &ProductView::holdProductAction), productTab("AllProducts", &ProductView::otherAction),
    {"LimitOrderForm", [](LanguageSwitch& t) {
         t.window()->rightView->orderingView()->limitAction();
         LanguageSwitch::settle();
     }},
};

const LanguageSwitchScreenCase kLanguageSwitchScreens[] = {
    {"Trading", showTab(0), leaveTab(0), kTradingParts},
    // The product list's empty favourites: the empty row and the link to all products.
    {"TradingWithoutFavourites", showTab(0), leaveTab(0), {}, false, [](LanguageSwitch& t) { t.brokerAccount()->favorites.clear(); }},
    {"Quick", showTab(1), leaveTab(1),
     {{"ClosedOrders", [](LanguageSwitch& t) {
           t.window()->quickView->midView()->recordBox()->recordHead()->configSelIdx(1);
           LanguageSwitch::settle();
       }}}},
    {"Strategy", showTab(2), leaveTab(2),
     {languageSwitchStrategyTab("CopyTrading", 1), languageSwitchStrategyTab("ExpertAnalysis", 2)}},
    {"Welfare", showTab(3), leaveTab(3)},
    {"PendingCash", showTab(4), leaveTab(4), {pendingCashTab("Tab1", 1), pendingCashTab("Tab2", 2)}},
    {"Deposits", showTab(6), leaveTab(6)},
    {"Activities",
     [](LanguageSwitch& t) {
         LeftItemView* item = t.window()->leftBar->activityItem(0);
         ASSERT_NE(item, nullptr) << "the broker offers no activity tab";
         QTest::mouseClick(item, Qt::LeftButton);
         LanguageSwitch::settle();
     },
     leaveTab(7)},
    {"OrderWindow", showWindow([](LanguageSwitch&) { WindowCenter::showCreateOrderWindow(QStringLiteral("EURUSD")); }), kHideWindows,
     {{"Limit", [](LanguageSwitch&) {
           auto* w = LanguageSwitch::findVisible<OrderWindow>();
           ASSERT_NE(w, nullptr);
           w->limitAction();
           LanguageSwitch::settle();
       }}}},
    {"Settings", showWindow([](LanguageSwitch&) { WindowCenter::SettingWindow_showView(); }), kHideWindows, {}, true},
    {"MessageCentre", showWindow([](LanguageSwitch&) { WindowCenter::MsgWindow_showWindow(); }), kHideWindows,
     {windowTab<MsgWindow>("Tab0", 0), windowTab<MsgWindow>("Tab1", 1), windowTab<MsgWindow>("Tab2", 2),
      windowTab<MsgWindow>("Tab3", 3), windowTab<MsgWindow>("Tab4", 4)}},
    {"TaskCentre", showWindow([](LanguageSwitch& t) { t.window()->adminView->showView_Task(); }),
     [](LanguageSwitch& t) {
         t.window()->adminView->taskView()->hide();
         LanguageSwitch::settle();
     },
     {taskTab("Tab1", 1), taskTab("Tab2", 2), taskTab("Tab3", 3), taskTab("Tab4", 4)}},
    // The wallet's rules tab is a server page.
    {"Wallet", showWindow([](LanguageSwitch&) { WindowCenter::showWalletInfoWindow(); }), kHideWindows,
     {windowTab<WalletDetailsWindow>("History", 1), windowTab<WalletDetailsWindow>("RedeemCode", 3)}},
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
    if (c.screen.before) c.screen.before(*this);
    WQLanguage::setLanguage(QLatin1String(c.first.code));
    make(QSize(1600, 1000));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return product() != nullptr; }));
    settle();
    ASSERT_NO_FATAL_FAILURE(c.screen.open(*this));

    QStringList faults;
    QSet<QString> seen;
    // The screen and each of its parts, as the user picks them, read for texts of `from`.
    auto readAll = [&](const char* moment, const Language& from, const Language& to) {
        ShownTexts::StaleTexts stale(QLatin1String(from.folder), QLatin1String(to.folder));
        ASSERT_FALSE(stale.isEmpty());
        auto read = [&](const QString& where) {
            for (const QString& text : serverTexts()) stale.allow(text);
            for (const auto& shown : ShownTexts::ofOpenWindows())
                for (const QString& text : stale.staleIn(shown)) {
                    const QString fault = ShownTexts::pathOf(shown.widget) + QStringLiteral(": ") + text;
                    if (!seen.contains(fault)) faults << where + fault;
                    seen.insert(fault);
                }
        };
        const QString head = QStringLiteral("%1, still in %2: ").arg(QLatin1String(moment), QLatin1String(from.code));
        read(head);
        for (const Part& part : c.screen.parts) {
            ASSERT_NO_FATAL_FAILURE(part.pick(*this));
            read(head + QLatin1String(part.name) + QStringLiteral(": "));
        }
        EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("language_%1_%2_%3")
                                                               .arg(QLatin1String(c.screen.name), QLatin1String(to.code), QLatin1String(moment)))
                         .isEmpty());
    };

    ASSERT_NO_FATAL_FAILURE(c.screen.leave(*this));
    ASSERT_NO_FATAL_FAILURE(switchLanguage(c.second, false));
    ASSERT_NO_FATAL_FAILURE(c.screen.open(*this));
    ASSERT_NO_FATAL_FAILURE(readAll("away", c.first, c.second));

    peer.stop();
    ASSERT_NO_FATAL_FAILURE(switchLanguage(c.first, true));
    ASSERT_NO_FATAL_FAILURE(readAll("shown, broker silent", c.second, c.first));

    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
}

std::vector<SwitchCase> allCases()
{
    std::vector<SwitchCase> out;
    for (const LanguageSwitchScreenCase& s : kLanguageSwitchScreens) {
        out.push_back({s, kEnglish, kGerman});
        out.push_back({s, kGerman, kEnglish});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguageSwitch, ::testing::ValuesIn(allCases()), [](const auto& info) {
    return std::string(info.param.screen.name) + "_From" + info.param.first.name;
});

} // namespace
