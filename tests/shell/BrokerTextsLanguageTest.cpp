// The texts the broker serves come in the trader's language: the composed main window of a trader
// with a cancelled pending order, against the simulated broker, shows on each screen the broker's
// texts in German (in Vietnamese where German words a text as English does) and none of their
// English wording, whether a native view draws them or a server page shows them.
#include "MainWindowFixture.h"
#include "support/Pictures.h"
#include "OrderSteps.h"

#include "NssTrust.h"
#include "PeerLedger.h"
#include "PeerMarket.h"
#include "PeerTexts.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "copy/CopyView.h"
#include "model/LTPublicData.h"
#include "records/RecordBox.h"
#include "rewards/WelfareMainView.h"
#include "records/RecordHead.h"
#include "records/RecordMenu.h"
#include "records/RecordTool.h"
#include "shell/BottomAdView.h"
#include "shell/MainBottomBar.h"
#include "shell/LeftItemView.h"
#include "shell/MainLeftBar.h"
#include "shell/MidMainView.h"
#include "shell/NoticeListMo.h"
#include "newbie/NCGiftWinow.h"
#include "newbie/NewbieView3.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/LimitOrderView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderingView.h"
#include "products/ProductView.h"
#include "quick/CreateOrderView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QuickDealView.h"
#include "settings/SettingConfirmView.h"
#include "settings/SettingWindow.h"
#include "shell/LeftMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "strategy/NewsView.h"
#include "strategy/recommend/RecommendView.h"
#include "strategy/TacticsView.h"
#include "support/PageText.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/PopupQueue.h"
#include "ui/LTBaseIV.h"
#include "ui/TolTipButton.h"
#include "ui/WQIconTitleView.h"
#include "ui/WQSearchBar.h"
#include "wallet/CouponListMo3.h"
#include "wallet/CouponListView.h"
#include "wallet/CouponListView3.h"
#include "wallet/RechargeMainView.h"
#include "wallet/WaitAmountNorView.h"
#include "wallet/WaitAmoutView.h"
#include "web/RuleWebWindow.h"
#include "web/BaseWebView.h"
#include "web/WebTabItem.h"
#include "web/WebTabsView.h"
#include "web/WebWindow.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWebEnginePage>

#include <algorithm>
#include <functional>

namespace {

const QString kBrokerTextsLanguageUser = QStringLiteral("u-texts-1");
const QString kBrokerTextsLanguageToken = QStringLiteral("tok-texts-1");

class BrokerTextsFixture;
using BrokerTextsLanguageStep = std::function<void(BrokerTextsFixture&)>;
using Read = std::function<QString(BrokerTextsFixture&)>;

struct ScreenCase {
    const char* name;
    const char* language;
    BrokerTextsLanguageStep open;
    Read read;                          // what the screen shows, its texts one a line
    std::vector<const char*> shown;     // each on screen; "a|b": one of them (a ticker shows one notice at a time)
    std::vector<const char*> english;   // none on screen
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name << " in " << c.language; }

class BrokerTextsFixture : public MainWindowPeerFixture {
public:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        // The pages come over https from the broker's own authority.
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
        auto* account = tradeAs(kBrokerTextsLanguageUser, kBrokerTextsLanguageToken);
        const auto* p = peer.market().product(QStringLiteral("EURUSD"));
        const auto pending = peer.trading().placePending(*account, p->id, QStringLiteral("2"), QStringLiteral("0.1"),
                                                         PeerMarket::priceText(*p, peer.market().quote(*p).ask * 9 / 10), QString(),
                                                         QString(), QStringLiteral("100"));
        ASSERT_TRUE(pending.ok()) << pending.error.toStdString();
        ASSERT_TRUE(peer.trading().cancelPending(*account, pending.orderId, QString()).ok());
        const auto position = peer.trading().open(*account, p->id, QStringLiteral("1"), QStringLiteral("0.1"), QString(), QString(), false,
                                                  false, QStringLiteral("100"));
        ASSERT_TRUE(position.ok()) << position.error.toStdString();
        ASSERT_TRUE(peer.trading().close(*account, position.orderId).ok());
    }
    void TearDown() override
    {
        NSView_SaveImg::lt_hideSuccessView();
        MainWindowPeerFixture::TearDown();
        LTUser::setTradeToken(QString());
    }

    ViewController* window() const { return vc.get(); }
    PeerRewards& rewards() { return peer.rewards(); }
    PeerLedger& ledger() { return peer.ledger(); }
    QString siteUrl() { return peer.staticSiteUrl(); }
    PeerTrading::Account& account() { return *peer.trading().accountOf(kBrokerTextsLanguageUser); }
    qint64 brokerNowMs() { return peer.market().nowMs(); }
    using MainWindowPeerFixture::settle;

    void tab(int index)
    {
        vc->leftBar->tapIdxBtnWithIdx(index);
        settle();
    }

    static QString drawnIn(const QWidget* root) { return root ? ShownTexts::within(root).join(u'\n') : QString(); }

    // The text a page shows, once it has loaded; empty before.
    static QString pageText(BaseWebView* web) { return PageText::of(web); }
};

class BrokerTexts : public BrokerTextsFixture, public ::testing::WithParamInterface<ScreenCase> {};

bool showsOneOf(const QString& screen, const char* alternatives)
{
    for (const QString& one : QString::fromUtf8(alternatives).split(u'|'))
        if (screen.contains(one)) return true;
    return false;
}

const BrokerTextsLanguageStep kTradingTab = [](BrokerTextsFixture& t) { t.tab(0); };

BrokerTextsLanguageStep strategyTab(int index)
{
    return [index](BrokerTextsFixture& t) {
        t.tab(2);
        TacticsView* tactics = t.window()->tacticsView;
        tactics->btnAction(tactics->btnWithIdx(index));
        BrokerTexts::settle();
    };
}

// A records tab of the trading tab, scrolled to its right end when `toEnd`.
BrokerTextsLanguageStep recordsTab(int index, bool toEnd)
{
    return [index, toEnd](BrokerTextsFixture& t) {
        t.tab(0);
        t.window()->midView->records()->recordHead()->configSelIdx(index);
        BrokerTexts::settle();
        if (!toEnd) return;
        for (QScrollBar* bar : t.window()->midView->records()->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Horizontal && bar->isVisible()) bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    };
}

// The left bar as the pointer over it shows it: every tab with its title.
const BrokerTextsLanguageStep kLeftBarTitles = [](BrokerTextsFixture& t) {
    t.tab(0);
    for (int i = 0; i < 2; ++i) {
        LeftItemView* item = t.window()->leftBar->activityItem(i);
        ASSERT_NE(item, nullptr) << "the broker offers fewer activity tabs";
        item->setShowLab(true);
    }
};

// The login prize pop-up, for a prize the broker names.
const BrokerTextsLanguageStep kLoginPrize = [](BrokerTextsFixture& t) {
    t.tab(0);
    t.rewards().loginDreamPlan = {{QStringLiteral("prizeName"), QStringLiteral("Weekly gold draw")},
                                  {QStringLiteral("lotteryTime"), QString::number(t.brokerNowMs() + 3 * 86'400'000LL)},
                                  {QStringLiteral("tickerNo"), QStringLiteral("2026121805")},
                                  {QStringLiteral("periodId"), QStringLiteral("P-2026-51")}};
    // The second-deposit offer the login shows first is closed, so the prize's turn comes.
    if (PopupQueue::onScreen() == QLatin1String("secondDeposit"))
        if (BaseWindow* offer = LTPublicData::sharedData().windowWithClass(QStringLiteral("RechargeWindow2"))) offer->hideAction();
    BrokerTexts::settle();
    LTPublicData::sharedData().reqLoginAfterPop();
    BrokerTexts::settle();
};

// A click on the bottom ticker's notice that has a page.
const BrokerTextsLanguageStep kNoticePage = [](BrokerTextsFixture& t) {
    t.tab(0);
    BottomAdView* ticker = t.window()->btmBar->noticeView();
    LTPushButton* withPage = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (LTPushButton* lab : {ticker->curLab, ticker->nextLab}) {
            const auto notice = ticker->noticeOf(lab);
            if (notice && !notice->link.isEmpty()) withPage = lab;
        }
        return withPage != nullptr;
    }, 15000)) << "no notice with a page";
    ticker->tapLab(withPage);
    BrokerTexts::settle();
};

// A market order of the trading tab's order panel (the form of the trade mode in effect), bought
// from the balance.
using OrderSteps::buyWith;
const BrokerTextsLanguageStep kBrokerTextsLanguagePanelOrder = [](BrokerTextsFixture& t) {
    t.tab(0);
    OrderSteps::panelMarketBuy(t.window());
};

// A limit order of the trading tab's order panel, bought at the price the form offers.
const BrokerTextsLanguageStep kPanelLimitOrder = [](BrokerTextsFixture& t) {
    t.tab(0);
    OrderingView* panel = t.window()->rightView->orderingView();
    panel->limitAction();
    if (LTPublicData::sharedData().isNewTradeMode) buyWith(qobject_cast<LimitOrderNewView*>(panel->limitView_new()));
    else buyWith(qobject_cast<LimitOrderView*>(panel->limitView()));
};

// A quick order, the one-click notice answered before, so the press orders at once.
const BrokerTextsLanguageStep kBrokerTextsLanguageQuickOrder = [](BrokerTextsFixture& t) {
    SettingWindow::setShowed_yjjy_kj(true);
    SettingWindow::setYjjy_kj(true);
    t.tab(1);
    OrderSteps::quickBuy(t.window());
};

// The product list's filters of all products.
const BrokerTextsLanguageStep kAllProducts = [](BrokerTextsFixture& t) {
    t.tab(0);
    t.window()->leftView->productView()->otherAction();
    BrokerTexts::settle();
};

// The window was made in English; the trader changes to German on the trading tab, then goes on
// with `then`.
BrokerTextsLanguageStep afterGerman(BrokerTextsLanguageStep then)
{
    return [then](BrokerTextsFixture& t) {
        t.tab(0);
        WQLanguage::setLanguage(QStringLiteral("de-DE"));
        NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        BrokerTexts::settle();
        then(t);
    };
}
// A screen made in the case's language and shown, then the language changed to `language` while it
// stays on screen.
BrokerTextsLanguageStep thenIn(const char* language, BrokerTextsLanguageStep first, Read shown)
{
    return [language, first, shown](BrokerTextsFixture& t) {
        first(t);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !shown(t).trimmed().isEmpty(); }, 15000)) << "the screen shows before the change";
        WQLanguage::setLanguage(QLatin1String(language));
        NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        BrokerTexts::settle();
    };
}
// The strategy tab as the left bar shows it, its tab chosen before.
const BrokerTextsLanguageStep kStrategyTab = [](BrokerTextsFixture& t) { t.tab(2); };

const Read kWholeWindow = [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()); };
const Read kProductList = [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->leftView->productView()); };
// Every window on screen: a notice shows over the window in front.
const Read kOpenWindows = [](BrokerTextsFixture&) {
    QString text;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) text += BrokerTexts::drawnIn(top) + u'\n';
    return text;
};
const Read kTicker = [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->btmBar->noticeView()); };
const Read kRecords = [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->midView->records()); };
const Read kLeftBar = [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->leftBar); };
const Read kCopyBanner = [](BrokerTextsFixture& t) {
    QString text;
    for (BaseWebView* web : t.window()->tacticsView->followView->findChildren<BaseWebView*>()) text += BrokerTexts::pageText(web);
    return text;
};
const Read kNewUserPackages = [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->rightView->newbieView3()); };
const Read kPrizePopup = [](BrokerTextsFixture&) {
    return BrokerTexts::drawnIn(LTPublicData::sharedData().windowWithClass(QStringLiteral("ReceiveDreamNumAlert")));
};
const Read kPageWindows = [](BrokerTextsFixture&) {
    QString text;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<WebWindow*>(top); w && w->isVisible())
            for (BaseWebView* web : w->findChildren<BaseWebView*>()) text += BrokerTexts::pageText(web);
    return text;
};
const Read kAnalysisPage = [](BrokerTextsFixture& t) { return BrokerTexts::pageText(t.window()->tacticsView->newsView->webView); };

// The one-click trading notice of the quick tab, its terms page loaded.
const BrokerTextsLanguageStep kOneClickTerms = [](BrokerTextsFixture& t) {
    t.tab(1);
    SettingConfirmView::alertTitle(1, [] {});
    BrokerTexts::settle();
};
const Read kOneClickTermsPage = [](BrokerTextsFixture&) {
    SettingConfirmView* sheet = SettingConfirmView::getTipWindow();
    return sheet && sheet->isVisible() ? BrokerTexts::drawnIn(sheet) + u'\n' + BrokerTexts::pageText(sheet->msgLab) : QString();
};

// The gifts of the new account in their pop-up, as the login shows it: three gifts, the welcome
// voucher, the holding reward and the deposit bonus, each with its conditions.
const BrokerTextsLanguageStep kRegistrationGifts = [](BrokerTextsFixture& t) {
    t.tab(0);
    t.account().regGiftCount = 3;
    // The login's own pop-ups are not what this case reads: the grid need not wait its turn after them.
    PopupQueue::reset();
    NotificationCenter::defaultCenter().post(NFCK_ShowRegGiftWin);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return t.window()->giftWindow() && t.window()->giftWindow()->isVisible(); }, 15000))
        << "no gift pop-up";
    BrokerTexts::settle();
    TestSupport::savePng(t.window()->giftWindow()->grab().toImage(), QStringLiteral("/tmp/broker-texts-gifts-%1.png").arg(WQLanguage::curLanguage()));
};
const Read kGiftPopup = [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->giftWindow()); };
const std::vector<const char*> kGiftsEnglish{"Welcome voucher", "holding reward", "deposit bonus", "Yours for", "Make a first deposit", "Trade with it"};

// The deposit panel's records tab, its page loaded.
const BrokerTextsLanguageStep kDepositRecords = [](BrokerTextsFixture& t) {
    // Three deposits of three kinds, as the English page would list them.
    auto at = [](const char* when) { return QDateTime::fromString(QLatin1String(when), Qt::ISODate).toMSecsSinceEpoch(); };
    t.ledger().books(kBrokerTextsLanguageUser).deposits = {{at("2026-11-21T11:05:00Z"), QStringLiteral("Bank transfer"), 50000},
                                        {at("2026-12-02T18:40:00Z"), QStringLiteral("E-wallet"), 25000},
                                        {at("2026-12-18T09:12:00Z"), QStringLiteral("Bank card"), 10000}};
    t.tab(6);
    t.window()->rechargeView()->setSelIdx(1);
    BrokerTexts::settle();
};
const Read kDepositRecordsPage = [](BrokerTextsFixture& t) { return BrokerTexts::pageText(t.window()->rechargeView()->webView_Record); };
// The deposit panel's first tab, its page loaded.
const BrokerTextsLanguageStep kDepositTab = [](BrokerTextsFixture& t) {
    t.tab(6);
    t.window()->rechargeView()->setSelIdx(0);
    BrokerTexts::settle();
};
const Read kDepositPage = [](BrokerTextsFixture& t) { return BrokerTexts::pageText(t.window()->rechargeView()->webView_CZ); };
const std::vector<const char*> kDepositRecordsEnglish{"Deposit records", "Bank card", "E-wallet", "Bank transfer", "Completed", "Dec"};

const ScreenCase kScreens[] = {
    {"RegistrationGiftsFrench", "fr-FR", kRegistrationGifts, kGiftPopup,
     {"Bon de bienvenue", "prime de détention", "bonus de dépôt", "À vous pendant 7 jours", "Effectuez un premier dépôt de $100", "Tradez avec sous 7 jours"},
     kGiftsEnglish},
    {"RegistrationGiftsGerman", "de-DE", kRegistrationGifts, kGiftPopup,
     {"Willkommensgutschein", "Haltebonus", "Einzahlungsbonus", "7 Tage lang gültig", "Innerhalb von 7 Tagen 1 Lot handeln"}, kGiftsEnglish},
    {"RegistrationGiftsChinese", "zh-CN", kRegistrationGifts, kGiftPopup, {"欢迎券", "持仓奖励", "入金奖励", "7天内有效", "首次入金$100"},
     kGiftsEnglish},
    {"NoticeTicker", "de-DE", kTradingTab, kTicker,
     {"Feiertagszeiten:Die Märkte schließen am Freitag früher|Neue Produkte:Drei neue Indizes sind gelistet|"
      "Wartung:Sonntag 02:00 bis 03:00"},
     {"Holiday hours", "Markets close early", "New products", "Three new indices", "Maintenance", "Sunday"}},
    {"Activities", "de-DE", kTradingTab, kWholeWindow, {"Tägliche Anmeldung", "Aufgaben", "Karten sammeln", "Traumplan"},
     {"Daily sign-in", "Task centre", "Collect cards", "Dream plan"}},
    // German words the ranking as English does.
    {"ActivityTabs", "de-DE", kLeftBarTitles, kLeftBar, {"Turnier"}, {"Contest"}},
    {"ActivityTabsVietnamese", "vi-VN", kLeftBarTitles, kLeftBar, {"Cuộc thi", "Xếp hạng"}, {"Contest", "Ranking"}},
    {"OrderHistoryStatus", "de-DE", recordsTab(3, true), kRecords, {"Storniert"}, {"Cancelled"}},
    {"OrderHistoryStatusVietnamese", "vi-VN", recordsTab(3, true), kRecords, {"Đã hủy"}, {"Cancelled"}},
    // German words the standard trade mode as English does.
    {"PositionHistoryTradeMode", "vi-VN", recordsTab(2, false), kRecords, {"Tiêu chuẩn"}, {"Standard"}},
    {"CopyBanner", "de-DE", strategyTab(1), kCopyBanner,
     {"Master-Trader kopieren", "Folgen Sie den Orders erfahrener Trader mit einem Klick."},
     {"Copy master traders", "Follow the orders"}},
    {"ExpertAnalysis", "de-DE", strategyTab(2), kAnalysisPage,
     {"Expertenanalyse", "Unterstützung", "Widerstand", "Aufwärts"},
     {"Expert analysis", "Support", "Resistance"}},
    {"EditorsPicks", "de-DE", strategyTab(0), [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->tacticsView->recommendView); },
     {"Tipp 1: EURUSD wirkt"}, {"Pick 1", "looks strong", "looks weak"}},
    {"EditorsPicksChinese", "zh-CN", strategyTab(0), [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->tacticsView->recommendView); },
     {"精选1：EURUSD"}, {"Pick 1", "looks strong", "looks weak"}},
    {"OrderHistoryTradeModeChinese", "zh-CN", recordsTab(3, true), kRecords, {"标准"}, {"Standard"}},
    {"ExpertAnalysisList", "de-DE", strategyTab(2), [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->tacticsView->newsView); },
     {"Analyse 1: Ausblick für"}, {"outlook"}},
    // The cards show the first words of each package.
    {"NewUserPackages", "de-DE", kTradingTab, kNewUserPackages, {"$50 Handelsgutha", "$100 einzahlen", "Eine Woche"},
     {"trading credit", "Deposit $100", "A week"}},
    {"NewUserPackagesTraditionalChinese", "zh-TW", kTradingTab, kNewUserPackages, {"7天$50交易", "入金$100", "一週免手續費"},
     {"trading credit", "Deposit $100", "A week"}},
    {"LoginPrize", "de-DE", kLoginPrize, kPrizePopup, {"Wöchentliche Goldverlosung"}, {"Weekly gold draw"}},
    {"LoginPrizeFrench", "fr-FR", kLoginPrize, kPrizePopup, {"Tirage d'or hebdomadaire"}, {"Weekly gold draw"}},
    {"LoginPrizeAfterAChange", "fr-FR", thenIn("en-US", kLoginPrize, kPrizePopup), kPrizePopup, {"Weekly gold draw", "Draw periods"},
     {"Tirage d'or hebdomadaire"}},
    {"NoticePage", "de-DE", kNoticePage, kPageWindows,
     {"Feiertagszeiten|Neue Produkte",
      "Die Märkte schließen am Freitag früher. Positionen bleiben über die Feiertage offen.|"
      "Drei neue Indizes sind gelistet und ab Montag handelbar."},
     {"Holiday hours", "Markets close early", "New products", "Three new indices", "no longer available"}},
    {"NoticePageSpanish", "es-ES", kNoticePage, kPageWindows,
     {"Horario festivo|Nuevos productos",
      "Los mercados cierran antes el viernes. Las posiciones|Tres nuevos índices cotizan y se pueden operar"},
     {"Holiday hours", "Markets close early", "New products", "Three new indices", "no longer available"}},
    {"CopyBannerChinese", "zh-CN", strategyTab(1), kCopyBanner, {"跟随交易高手", "一键跟随资深交易员的订单。"},
     {"Copy master traders", "Follow the orders"}},
    // The notice over the window once an order is placed.
    {"PanelOrderPlaced", "de-DE", kBrokerTextsLanguagePanelOrder, kOpenWindows, {"Order platziert"}, {"Order placed"}},
    {"PanelOrderPlacedChinese", "zh-CN", kBrokerTextsLanguagePanelOrder, kOpenWindows, {"下单成功"}, {"Order placed"}},
    {"QuickOrderPlaced", "de-DE", kBrokerTextsLanguageQuickOrder, kOpenWindows, {"Order platziert"}, {"Order placed"}},
    {"PanelLimitOrderPlaced", "de-DE", kPanelLimitOrder, kOpenWindows, {"Limit-Order platziert"}, {"Pending", "placed"}},
    {"PanelLimitOrderPlacedFrench", "fr-FR", kPanelLimitOrder, kOpenWindows, {"Ordre en attente passé"}, {"Pending", "placed"}},
    // The terms the notice shows come from the broker's page, in each language the client offers.
    {"OneClickTermsSpanish", "es-ES", kOneClickTerms, kOneClickTermsPage,
     {"Condiciones de operar con un clic", "Al operar con un clic, la orden se envía", "Condiciones para órdenes con lote y apalancamiento"},
     {"One-click trading terms", "With one-click trading", "Terms for"}},
    {"OneClickTermsGerman", "de-DE", kOneClickTerms, kOneClickTermsPage,
     {"Bedingungen für den Ein-Klick-Handel", "Beim Ein-Klick-Handel wird eine Order gesendet"}, {"One-click trading terms", "With one-click", "Terms for"}},
    {"OneClickTermsFrench", "fr-FR", kOneClickTerms, kOneClickTermsPage, {"Conditions du trading en un clic"}, {"One-click trading terms", "Terms for"}},
    {"OneClickTermsItalian", "it-IT", kOneClickTerms, kOneClickTermsPage, {"Condizioni del trading con un clic"}, {"One-click trading terms", "Terms for"}},
    {"OneClickTermsPortuguese", "pt-PT", kOneClickTerms, kOneClickTermsPage, {"Condições da negociação com um clique"}, {"One-click trading terms", "Terms for"}},
    {"OneClickTermsVietnamese", "vi-VN", kOneClickTerms, kOneClickTermsPage, {"Điều khoản giao dịch một chạm"}, {"One-click trading terms", "Terms for"}},
    {"OneClickTermsChinese", "zh-CN", kOneClickTerms, kOneClickTermsPage, {"一键交易条款", "手数与杠杆下单条款"}, {"One-click trading terms", "Terms for"}},
    {"OneClickTermsTraditionalChinese", "zh-TW", kOneClickTerms, kOneClickTermsPage, {"一鍵交易條款"}, {"One-click trading terms", "Terms for"}},
    {"ProductCategories", "de-DE", kAllProducts, kProductList,
     {"Devisen", "Metalle", "Energie", "Krypto", "US-Aktien"}, {"Forex", "Metals", "Energy", "Crypto", "US stocks"}},
    {"ProductCategoriesAfterAChange", "en-US", afterGerman(kAllProducts), kProductList,
     {"Devisen", "Metalle", "Energie", "Krypto", "US-Aktien"}, {"Forex", "Metals", "Energy", "Crypto", "US stocks"}},
    {"EditorsPicksAfterAChange", "en-US", afterGerman(kStrategyTab),
     [](BrokerTextsFixture& t) { return BrokerTexts::drawnIn(t.window()->tacticsView->recommendView); },
     {"Empfehlungen der Redaktion", "Tipp 1: EURUSD wirkt"}, {"Pick 1", "looks strong", "looks weak"}},
};

TEST_P(BrokerTexts, TheScreenShowsTheBrokersTextsInTheTradersLanguage)
{
    const ScreenCase& c = GetParam();
    WQLanguage::setLanguage(QLatin1String(c.language));
    make(QSize(1600, 1000));
    // What the client asks for at its start besides the window's own requests.
    LTPublicData::sharedData().reqTradesInfo();
    settle();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    QString screen;
    const bool allShown = TestSupport::waitUntil([&] {
        screen = c.read(*this);
        for (const char* one : c.shown)
            if (!showsOneOf(screen, one)) return false;
        return true;
    }, 45000);   // a page's first renderer on a machine busy with the whole run can take a while to start
    // A page is drawn a moment after its text is in: its picture is taken once it has one.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (BaseWebView* web : top->isVisible() ? top->findChildren<BaseWebView*>() : QList<BaseWebView*>())
            if (web->isVisible()) {
                QImage page;
                TestSupport::waitUntil([&] {
                    page = web->grab().toImage();
                    for (int y = 0; y < page.height(); y += 3)
                        for (int x = 0; x < page.width(); x += 3)
                            if (page.pixel(x, y) != page.pixel(0, 0)) return true;
                    return false;
                }, 3000);
                TestSupport::savePng(page, QStringLiteral("/tmp/broker-texts-%1-page-%2.png").arg(QLatin1String(c.name), web->objectName().isEmpty() ? QString::number(quintptr(web) % 997) : web->objectName()));
            }
    TestSupport::savePng(window()->grab().toImage(), QStringLiteral("/tmp/broker-texts-%1.png").arg(QLatin1String(c.name)));
    // The windows standing over the main window, each on its own.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window() && top->isVisible() && qobject_cast<BaseWindow*>(top))
            TestSupport::savePng(top->grab().toImage(), QStringLiteral("/tmp/broker-texts-%1-%2.png").arg(QLatin1String(c.name), QLatin1String(top->metaObject()->className())));
    for (const char* one : c.shown) EXPECT_TRUE(showsOneOf(screen, one)) << one << "\n-- on screen:\n" << screen.toStdString();
    EXPECT_TRUE(allShown);
    for (const char* english : c.english)
        EXPECT_FALSE(screen.contains(QString::fromUtf8(english))) << english << "\n-- on screen:\n" << screen.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, BrokerTexts, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The first activity tab the left bar offers: the broker's contest page.
const BrokerTextsLanguageStep kContestTab = [](BrokerTextsFixture& t) {
    t.tab(0);
    ASSERT_NE(t.window()->leftBar->activityItem(0), nullptr) << "the broker offers no activity tab";
    t.window()->leftBar->tapActivityAction(MainLeftBar::kActivityTagBase);
    BrokerTexts::settle();
};
// The same page of a trader who has joined the contest.
const BrokerTextsLanguageStep kContestTabJoined = [](BrokerTextsFixture& t) {
    t.ledger().books(kBrokerTextsLanguageUser).inContest = true;
    kContestTab(t);
};
const Read kActivityPage = [](BrokerTextsFixture& t) {
    QString text;
    for (BaseWebView* web : t.window()->activityView()->findChildren<BaseWebView*>()) text += BrokerTexts::pageText(web);
    return text;
};
// The second activity tab the left bar offers: the broker's ranking page.
const BrokerTextsLanguageStep kRankingTab = [](BrokerTextsFixture& t) {
    t.tab(0);
    ASSERT_NE(t.window()->leftBar->activityItem(1), nullptr) << "the broker offers one activity tab";
    t.window()->leftBar->tapActivityAction(MainLeftBar::kActivityTagBase + 1);
    BrokerTexts::settle();
};

// The pending-cash tab's rules window, opened from the total's caption once the summary is in.
const BrokerTextsLanguageStep kPendingCashRules = [](BrokerTextsFixture& t) {
    t.window()->showWaitAmount();
    WaitAmountNorView* overview = t.window()->waitAmountView->norView;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return overview->mo != nullptr; }, 15000)) << "no pending-cash summary";
    overview->showRule();
    BrokerTexts::settle();
};
// The window's drawn title and its page.
const Read kPendingCashRulesWindow = [](BrokerTextsFixture& t) {
    RuleWebWindow* rules = t.window()->waitAmountView->norView->ruleView;
    if (!rules || !rules->isVisible()) return QString();
    return BrokerTexts::drawnIn(rules) + u'\n' + BrokerTexts::pageText(rules->detailsWeb());
};

// The prize draw's page, opened in the rewards tab as the login prize's details open it.
const BrokerTextsLanguageStep kTradeAndWin = [](BrokerTextsFixture& t) {
    t.tab(3);
    WindowCenter::showDreamNumDetails(QString());
    BrokerTexts::settle();
};
// The rewards tab's tab titles as drawn and the chosen tab's page.
const Read kRewardsTabs = [](BrokerTextsFixture& t) {
    WebTabsView* tabs = t.window()->welfareView()->webTabsView();
    return BrokerTexts::drawnIn(tabs->btnsView) + u'\n' + BrokerTexts::pageText(tabs->pageOfTag(tabs->curIdx()));
};
// "Period" is left out: Italian and Spanish write it "Periodo".
const std::vector<const char*> kTradeAndWinEnglish{"Trade and win", "Your numbers", "December"};

const std::vector<const char*> kContestEnglish{"Trading contest", "Prize pool", "Ends", "Join"};
const std::vector<const char*> kRulesEnglish{"Pending cash", "credit earned from rewards", "not released before"};

const ScreenCase kPageScreens[] = {
    // The page names the contest with the word of its tab in the left bar.
    // The prize pool groups its thousands as German does.
    // The prize pool as the client writes money.
    {"ContestGerman", "de-DE", kContestTab, kActivityPage, {"Handelsturnier", "Preispool", "Endet", "Teilnehmen", "$10000"},
     {"Trading contest", "Prize pool", "Ends", "Join", "wettbewerb", "$10,000", "$10.000"}},
    {"ContestFrench", "fr-FR", kContestTab, kActivityPage, {"Concours de trading", "Cagnotte", "Fin", "Participer"}, kContestEnglish},
    {"ContestItalian", "it-IT", kContestTab, kActivityPage, {"Gara di trading", "Montepremi", "Termina", "Partecipa"}, kContestEnglish},
    {"ContestSpanish", "es-ES", kContestTab, kActivityPage, {"Concurso de trading", "Bolsa de premios", "Termina", "Participar"}, kContestEnglish},
    {"ContestPortuguese", "pt-PT", kContestTab, kActivityPage, {"Concurso de negociação", "Prémio total", "Termina", "Participar"},
     kContestEnglish},
    // A contestant's button says so in the page's language.
    {"ContestJoinedGerman", "de-DE", kContestTabJoined, kActivityPage, {"Angemeldet", "Sie nehmen jetzt am Handelsturnier teil."},
     {"Joined", "You have joined", "Teilnehmen"}},
    {"ContestJoinedChinese", "zh-CN", kContestTabJoined, kActivityPage, {"已报名", "您已报名参加交易大赛。"}, {"Joined", "You have joined"}},
    {"ContestVietnamese", "vi-VN", kContestTab, kActivityPage, {"Cuộc thi giao dịch", "Tổng giải thưởng", "Kết thúc", "Tham gia"},
     kContestEnglish},
    {"ContestChinese", "zh-CN", kContestTab, kActivityPage, {"交易大赛", "奖池", "结束日期", "参加"}, kContestEnglish},
    {"ContestTraditionalChinese", "zh-TW", kContestTab, kActivityPage, {"交易大賽", "獎池", "結束日期", "參加"}, kContestEnglish},
    // The goals' amounts as the pending-cash cards write them, without a thousands separator.
    {"PendingCashRulesGerman", "de-DE", kPendingCashRules, kPendingCashRulesWindow,
     {"Ausstehendes Guthaben", "Ausstehendes Guthaben stammt aus Prämien.", "bis zu seinem Datum nicht freigegeben ist, verfällt.",
      "Handeln Sie $1000, um $10 freizugeben. Handeln Sie $5000, um $25 freizugeben."},
     {"Pending cash", "credit earned from rewards", "not released before", "$1,000", "$5,000", "$1.000", "$5.000"}},
    {"PendingCashRulesFrench", "fr-FR", kPendingCashRules, kPendingCashRulesWindow,
     {"Crédit en attente", "Le crédit en attente provient des récompenses.", "non libéré avant sa date expire."}, kRulesEnglish},
    {"PendingCashRulesItalian", "it-IT", kPendingCashRules, kPendingCashRulesWindow,
     {"Credito in sospeso", "Il credito in sospeso deriva dai premi.", "non sbloccato entro la sua data scade."}, kRulesEnglish},
    {"PendingCashRulesSpanish", "es-ES", kPendingCashRules, kPendingCashRulesWindow,
     {"Efectivo pendiente", "El efectivo pendiente es crédito ganado con recompensas.", "que no se libera antes de su fecha caduca."},
     kRulesEnglish},
    {"PendingCashRulesPortuguese", "pt-PT", kPendingCashRules, kPendingCashRulesWindow,
     {"Saldo pendente", "O saldo pendente é crédito ganho com recompensas.", "que não for libertado até à sua data expira."}, kRulesEnglish},
    {"PendingCashRulesVietnamese", "vi-VN", kPendingCashRules, kPendingCashRulesWindow,
     {"Tiền chờ nhận", "Tiền chờ nhận là tín dụng nhận từ phần thưởng.", "chưa được giải phóng trước hạn sẽ hết hạn."}, kRulesEnglish},
    {"PendingCashRulesChinese", "zh-CN", kPendingCashRules, kPendingCashRulesWindow,
     {"待领取现金", "待领取现金是从奖励中获得的赠金。", "未在期限前释放的待领取现金将过期。"}, kRulesEnglish},
    {"PendingCashRulesTraditionalChinese", "zh-TW", kPendingCashRules, kPendingCashRulesWindow,
     {"待領取現金", "待領取現金是從獎勵中獲得的贈金。", "未在期限前釋放的待領取現金將過期。"}, kRulesEnglish},
    {"RankingAfterAChange", "vi-VN", thenIn("fr-FR", kRankingTab, kActivityPage), kActivityPage, {"Classement"}, {"Xếp hạng"}},
    {"DepositRecordsFrench", "fr-FR", kDepositRecords, kDepositRecordsPage,
     {"Historique des dépôts", "Carte bancaire", "Portefeuille électronique", "Virement bancaire", "Effectué", "18 déc. 2026", "21 nov. 2026"},
     kDepositRecordsEnglish},
    // The row of when a deposit arrives names its arrival, not a credit.
    // An amount of four figures as the client writes it: without a separator.
    {"DepositPagePortuguese", "pt-PT", kDepositTab, kDepositPage, {"Depósito mínimo", "Chegada", "Em 5 minutos", "$1000"},
     {"Arrives", "Within 5 minutes", "Crédito", "$1,000", "$1.000"}},
    {"DepositPageGerman", "de-DE", kDepositTab, kDepositPage, {"Mindesteinzahlung", "Gutschrift", "$1000"}, {"Minimum deposit", "$1,000", "$1.000"}},
    {"DepositRecordsGerman", "de-DE", kDepositRecords, kDepositRecordsPage,
     {"Einzahlungsverlauf", "Bankkarte", "Banküberweisung", "Abgeschlossen", "18. Dez. 2026"}, kDepositRecordsEnglish},
    {"DepositRecordsChinese", "zh-CN", kDepositRecords, kDepositRecordsPage,
     {"入金记录", "银行卡", "电子钱包", "已完成", "2026年12月18日"}, kDepositRecordsEnglish},
    {"TradeAndWinGerman", "de-DE", kTradeAndWin, kRewardsTabs,
     {"Handeln und gewinnen", "Zeitraum", "Dezember 2026", "Ihre Losnummern"}, kTradeAndWinEnglish},
    {"TradeAndWinFrench", "fr-FR", kTradeAndWin, kRewardsTabs,
     {"Tradez et gagnez", "Période", "Décembre 2026", "Vos numéros"}, kTradeAndWinEnglish},
    {"TradeAndWinItalian", "it-IT", kTradeAndWin, kRewardsTabs,
     {"Fai trading e vinci", "Periodo", "Dicembre 2026", "I tuoi numeri"}, kTradeAndWinEnglish},
    {"TradeAndWinSpanish", "es-ES", kTradeAndWin, kRewardsTabs,
     {"Opera y gana", "Periodo", "Diciembre de 2026", "Tus números"}, kTradeAndWinEnglish},
    {"TradeAndWinPortuguese", "pt-PT", kTradeAndWin, kRewardsTabs,
     {"Negoceie e ganhe", "Período", "Dezembro de 2026", "Os seus números"}, kTradeAndWinEnglish},
    {"TradeAndWinVietnamese", "vi-VN", kTradeAndWin, kRewardsTabs,
     {"Giao dịch và thắng", "Kỳ", "Tháng 12 năm 2026", "Số của bạn"}, kTradeAndWinEnglish},
    {"TradeAndWinChinese", "zh-CN", kTradeAndWin, kRewardsTabs, {"交易赢大奖", "期间", "2026年12月", "您的号码"},
     kTradeAndWinEnglish},
    {"TradeAndWinTraditionalChinese", "zh-TW", kTradeAndWin, kRewardsTabs, {"交易贏大獎", "期間", "2026年12月", "您的號碼"},
     kTradeAndWinEnglish},
};

INSTANTIATE_TEST_SUITE_P(Pages, BrokerTexts, ::testing::ValuesIn(kPageScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The money pages: every figure as the client writes money, in every language: no thousands
// separator and a decimal point ("$9950.06"), the deposit button's too once another amount is chosen.

// Runs `script` in `web` and waits for it to have run.
void runIn(BaseWebView* web, const QString& script)
{
    bool done = false;
    web->page()->runJavaScript(script, [&done](const QVariant&) { done = true; });
    ASSERT_TRUE(TestSupport::waitUntil([&done] { return done; }, 20000));
}

// The deposit tab, then a click on the amount button of `dollars`.
BrokerTextsLanguageStep depositChosen(const char* dollars)
{
    return [dollars](BrokerTextsFixture& t) {
        kDepositTab(t);
        BaseWebView* web = t.window()->rechargeView()->webView_CZ;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return BrokerTexts::pageText(web).contains(QLatin1String("USD")); }, 45000)) << "no deposit page";
        ASSERT_NO_FATAL_FAILURE(runIn(web, QStringLiteral("document.querySelector('.chip[data-dollars=\"%1\"]').click()").arg(QLatin1String(dollars))));
    };
}

// The deposit tab, then `typed` written into its field of another amount.
BrokerTextsLanguageStep depositTyped(const char* typed)
{
    return [typed](BrokerTextsFixture& t) {
        kDepositTab(t);
        BaseWebView* web = t.window()->rechargeView()->webView_CZ;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return BrokerTexts::pageText(web).contains(QLatin1String("USD")); }, 45000)) << "no deposit page";
        ASSERT_NO_FATAL_FAILURE(runIn(web, QStringLiteral("(function(){var f=document.querySelector('#deposit input');f.value='%1';"
                                                          "f.dispatchEvent(new Event('input'));})()")
                                               .arg(QLatin1String(typed))));
    };
}

// The withdrawal window of an account holding $9,950.06 and nothing else; with `dollars`, that
// much withdrawn on the page once its figure shows.
BrokerTextsLanguageStep withdrawWindow(const char* dollars)
{
    return [dollars](BrokerTextsFixture& t) {
        t.account().balanceCents = 995'006;
        t.tab(0);
        WindowCenter::showWithdrawWindow();
        BrokerTexts::settle();
        if (!dollars) return;
        BaseWebView* web = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* w = qobject_cast<WebWindow*>(top); w && w->isVisible() && w->pageUrl().contains(QStringLiteral("withdraw.html")))
                    web = w->detailsWeb();
            return web && BrokerTexts::pageText(web).contains(QLatin1String("950"));
        }, 45000)) << "no withdrawal page";
        // Typed, pressed and confirmed.
        ASSERT_NO_FATAL_FAILURE(runIn(web, QStringLiteral("(function(){var f=document.getElementById('withdraw-amount');f.value='%1';"
                                                          "f.dispatchEvent(new Event('input'));document.getElementById('withdraw-button').click();"
                                                          "document.getElementById('confirm-button').click();})()")
                                               .arg(QLatin1String(dollars))));
    };
}

// The deposits and withdrawals tab, listing a deposit of $1,234.56 and a withdrawal of $50.
const BrokerTextsLanguageStep kMoneyRecords = [](BrokerTextsFixture& t) {
    auto at = [](const char* when) { return QDateTime::fromString(QLatin1String(when), Qt::ISODate).toMSecsSinceEpoch(); };
    t.ledger().books(kBrokerTextsLanguageUser).deposits = {{at("2026-12-02T18:40:00Z"), QStringLiteral("Bank card"), 123'456}};
    t.ledger().books(kBrokerTextsLanguageUser).withdrawals = {{at("2026-12-18T09:12:00Z"), QStringLiteral("Bank transfer"), 5'000}};
    t.tab(6);
    t.window()->rechargeView()->setSelIdx(2);
    BrokerTexts::settle();
};
const Read kMoneyRecordsPage = [](BrokerTextsFixture& t) { return BrokerTexts::pageText(t.window()->rechargeView()->webViewOfTab(2)); };

const ScreenCase kMoneyPages[] = {
    // The amount buttons, the minimum and the deposit button of the amount chosen at first.
    {"DepositFiguresGerman", "de-DE", kDepositTab, kDepositPage, {"$1000", "$50.00", "$100.00 einzahlen", "$100 oder mehr"},
     {"$1,000", "$1.000", "$50,00", "$100,00"}},
    {"DepositFiguresPortuguese", "pt-PT", kDepositTab, kDepositPage, {"$1000", "$50.00", "Depositar $100.00", "$100 ou mais"},
     {"$1,000", "$1.000", "$50,00", "$100,00"}},
    {"DepositFiguresEnglish", "en-US", kDepositTab, kDepositPage, {"$1000", "$50.00", "Deposit $100.00", "Deposit $100 or more"},
     {"$1,000", "$1.000", "$50,00", "$100,00"}},
    // The deposit button follows the amount chosen.
    {"DepositButtonAfterAChoiceGerman", "de-DE", depositChosen("1000"), kDepositPage, {"$1000.00 einzahlen"},
     {"Deposit $", "$1.000,00", "$1,000.00", "$100.00 einzahlen"}},
    {"DepositButtonAfterAChoicePortuguese", "pt-PT", depositChosen("200"), kDepositPage, {"Depositar $200.00"},
     {"Deposit $", "$200,00", "Depositar $100.00"}},
    {"DepositButtonAfterAChoiceEnglish", "en-US", depositChosen("1000"), kDepositPage, {"Deposit $1000.00"}, {"$1,000.00", "Deposit $100.00"}},
    // An amount typed as the page's language writes it is read so.
    {"DepositButtonAfterTypingGerman", "de-DE", depositTyped("1.234,5"), kDepositPage, {"$1234.50 einzahlen"},
     {"$1.23 einzahlen", "$12345.00", "$1.234,50"}},
    {"DepositButtonAfterTypingPortuguese", "pt-PT", depositTyped("1234,5"), kDepositPage, {"Depositar $1234.50"}, {"$12345", "$12 345", "Deposit $"}},
    {"DepositButtonAfterTypingEnglish", "en-US", depositTyped("1,234.5"), kDepositPage, {"Deposit $1234.50"}, {"Deposit $1.23", "$1,234.50"}},
    // What can be withdrawn, before and after a withdrawal, and the withdrawal's own amount.
    {"WithdrawFiguresGerman", "de-DE", withdrawWindow(nullptr), kPageWindows, {"Auszahlbar", "$9950.06"}, {"$9,950.06", "$9.950,06"}},
    {"WithdrawFiguresPortuguese", "pt-PT", withdrawWindow(nullptr), kPageWindows, {"Disponível para levantar", "$9950.06"},
     {"$9,950.06", "$9.950,06", "$9950,06"}},
    {"WithdrawFiguresEnglish", "en-US", withdrawWindow(nullptr), kPageWindows, {"Withdrawable", "$9950.06"}, {"$9,950.06", "$9.950,06"}},
    {"WithdrawnFiguresGerman", "de-DE", withdrawWindow("50"), kPageWindows, {"$9900.06", "$50.00"}, {"$9.900,06", "$9950.06", "$50,00"}},
    {"WithdrawnFiguresPortuguese", "pt-PT", withdrawWindow("50"), kPageWindows, {"$9900.06", "$50.00"}, {"$9900,06", "$9950.06", "$50,00"}},
    {"WithdrawnFiguresEnglish", "en-US", withdrawWindow("50"), kPageWindows, {"$9900.06", "$50.00"}, {"$9,900.06", "$9950.06"}},
    {"WithdrawnTypedGerman", "de-DE", withdrawWindow("50,5"), kPageWindows, {"$9899.56", "$50.50"}, {"$9950.06", "$505"}},
    // The amounts of the records.
    {"MoneyRecordsGerman", "de-DE", kMoneyRecords, kMoneyRecordsPage, {"+$1234.56", "-$50.00"}, {"$1,234.56", "$1.234,56", "$50,00"}},
    {"MoneyRecordsPortuguese", "pt-PT", kMoneyRecords, kMoneyRecordsPage, {"+$1234.56", "-$50.00"}, {"$1,234.56", "$1234,56", "$50,00"}},
    {"MoneyRecordsEnglish", "en-US", kMoneyRecords, kMoneyRecordsPage, {"+$1234.56", "-$50.00"}, {"$1,234.56", "$50,00"}},
};

INSTANTIATE_TEST_SUITE_P(MoneyPages, BrokerTexts, ::testing::ValuesIn(kMoneyPages),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The records panel's filters follow each language change at once: the position history, its time
// range chosen in Chinese, shows the trade mode, the product filter and the chosen range in each
// language of a chain of changes, none of them left in the language before.
class RecordFiltersLanguage : public BrokerTexts {};

TEST_F(RecordFiltersLanguage, FollowEveryChangeOfLanguage)
{
    struct BrokerTextsLanguageStep {
        const char* language;
        std::vector<const char*> shown, gone;
    };
    const BrokerTextsLanguageStep chain[] = {
        {"zh-CN", {"标准", "全部", "近7天"}, {"Standard"}},
        {"de-DE", {"Standard", "Alle", "Letzte 7 Tage"}, {"标准", "全部", "近7天"}},
        {"vi-VN", {"Tiêu chuẩn", "Tất cả", "7 ngày qua"}, {"标准", "全部", "近7天", "Standard", "Alle", "Letzte 7 Tage"}},
    };
    WQLanguage::setLanguage(QLatin1String(chain[0].language));
    make(QSize(1600, 1000));
    LTPublicData::sharedData().reqTradesInfo();
    settle();
    ASSERT_NO_FATAL_FAILURE(recordsTab(2, false)(*this));
    RecordTool* tool = nullptr;
    for (RecordTool* t : window()->midView->records()->findChildren<RecordTool*>())
        if (t->isVisible() && t->cycleBtn()->isVisible()) tool = t;
    ASSERT_NE(tool, nullptr);
    // The trader picks the second time range from the filter's menu.
    QTest::mouseClick(tool->cycleBtn()->btn, Qt::LeftButton, {}, tool->cycleBtn()->btn->rect().center());
    settle();
    ASSERT_TRUE(window()->recordMenu()->isVisible());
    window()->recordMenu()->setIdx(1);
    window()->recordMenu()->show(false);
    settle();
    for (const BrokerTextsLanguageStep& step : chain) {
        SCOPED_TRACE(step.language);
        if (WQLanguage::curLanguage() != QLatin1String(step.language)) {
            WQLanguage::setLanguage(QLatin1String(step.language));
            NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        }
        QString screen;
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            screen = drawnIn(tool);
            for (const char* one : step.shown)
                if (!screen.contains(QString::fromUtf8(one))) return false;
            return true;
        }, 15000)) << "-- on screen:\n" << screen.toStdString();
        TestSupport::savePng(window()->grab().toImage(), QStringLiteral("/tmp/record-filters-%1.png").arg(QLatin1String(step.language)));
        for (const char* gone : step.gone)
            EXPECT_FALSE(screen.contains(QString::fromUtf8(gone))) << gone << "\n-- on screen:\n" << screen.toStdString();
    }
}

// A filter of any records tab that the trader set back to its first entry by hand (another entry
// chosen from its menu, then the first again) draws that entry in the new language at once after a
// change, as a filter never touched does.
TEST_F(RecordFiltersLanguage, FirstEntryChosenByHandFollowsTheChange)
{
    PeerTrading::Account* account = peer.trading().accountOf(kBrokerTextsLanguageUser);
    ASSERT_NE(account, nullptr);
    const auto* p = peer.market().product(QStringLiteral("EURUSD"));
    ASSERT_TRUE(peer.trading().open(*account, p->id, QStringLiteral("1"), QStringLiteral("0.1"), QString(), QString(), false, false,
                                    QStringLiteral("100")).ok());
    ASSERT_TRUE(peer.trading().placePending(*account, p->id, QStringLiteral("2"), QStringLiteral("0.1"),
                                            PeerMarket::priceText(*p, peer.market().quote(*p).ask * 9 / 10), QString(), QString(),
                                            QStringLiteral("100")).ok());
    using Button = LTBorderButtton* (RecordTool::*)() const;
    struct Filter {
        Button button;
        const char* key; // its first entry
    };
    struct TabCase {
        int tab;
        std::vector<Filter> filters;
    };
    const Filter product{&RecordTool::productBtn, "LSK_3_37"}, direction{&RecordTool::directionBtn, "LSK_3_38"},
        cycle{&RecordTool::cycleBtn, "LSK_3_68"}, state{&RecordTool::stateBtn, "LSK_3_98"};
    const TabCase cases[] = {
        {0, {product, direction}},
        {1, {product, direction}},
        {2, {product, cycle}},
        {3, {product, cycle, state}},
    };
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    make(QSize(1600, 1000));
    LTPublicData::sharedData().reqTradesInfo();
    settle();
    auto drawnOn = [](LTBorderButtton* b) {
        for (const ShownTexts::WidgetTexts& shown : ShownTexts::ofOpenWindows())
            if (shown.widget == b->btn) return shown.drawn.join(u'\n');
        return QString();
    };
    // The whole text, or its start cut with an ellipsis where the button is narrower.
    auto reads = [](const QString& drawn, const QString& text) {
        return drawn == text || (drawn.endsWith(QChar(0x2026)) && text.startsWith(drawn.chopped(1)));
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.tab);
        if (WQLanguage::curLanguage() != u"en-US") {
            WQLanguage::setLanguage(QStringLiteral("en-US"));
            NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        }
        ASSERT_NO_FATAL_FAILURE(recordsTab(c.tab, false)(*this));
        RecordTool* tool = nullptr;
        for (RecordTool* t : window()->midView->records()->findChildren<RecordTool*>())
            if (t->isVisible() && t->recordType() == uint(c.tab)) tool = t;
        ASSERT_NE(tool, nullptr);
        for (const Filter& f : c.filters) {
            LTBorderButtton* b = (tool->*f.button)();
            ASSERT_TRUE(b->isVisible()) << f.key;
            for (int entry : {1, 0}) {
                QTest::mouseClick(b->btn, Qt::LeftButton, {}, b->btn->rect().center());
                settle();
                RecordMenu* menu = window()->recordMenu();
                ASSERT_TRUE(menu->isVisible()) << f.key;
                ASSERT_GT(menu->datas().size(), 1) << f.key << ": the menu offers a single entry";
                const QRectF list = menu->contentRect();
                QTest::mouseClick(menu, Qt::LeftButton, {},
                                  QPoint(int(list.x() + 20), int(list.y() + RecordMenu::kItemH * (entry + 0.5))));
                settle();
                ASSERT_FALSE(menu->isVisible());
            }
            const QString english = WQLanguage::ltLocalizedStr(QLatin1String(f.key));
            ASSERT_TRUE(reads(drawnOn(b), english)) << f.key << " draws " << drawnOn(b).toStdString();
        }
        WQLanguage::setLanguage(QStringLiteral("de-DE"));
        NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        settle();
        TestSupport::savePng(window()->grab().toImage(), QStringLiteral("/tmp/record-filters-by-hand-%1.png").arg(c.tab));
        for (const Filter& f : c.filters) {
            const QString german = WQLanguage::ltLocalizedStr(QLatin1String(f.key));
            LTBorderButtton* b = (tool->*f.button)();
            QString drawn;
            EXPECT_TRUE(TestSupport::waitUntil([&] { return reads(drawn = drawnOn(b), german); }, 15000))
                << f.key << ": " << german.toStdString() << " wanted, the button draws " << drawn.toStdString();
        }
    }
}

// Where each text a widget's own painting draws lands, in the widget's coordinates.
std::vector<PlacedTextEngine::Placed> drawnItems(QWidget* w)
{
    PlacedTextDevice device(w->size());
    w->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return device.engine.placed;
}

QString withoutBlanks(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The package cards of the right column show each package's text whole in every language, in the
// lines beside the image and above the count and the button, none of it under either.
class PackageCards : public BrokerTexts {};

TEST_P(PackageCards, ShowTheirTextsWholeAboveTheCountAndTheButton)
{
    const ScreenCase& c = GetParam();
    WQLanguage::setLanguage(QLatin1String(c.language));
    make(QSize(1600, 1000));
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    NewbieView3* panel = window()->rightView->newbieView3();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        const auto cards = panel->findChildren<CouponListView3*>();
        if (cards.size() != 3) return false;
        for (const char* want : c.shown)
            if (std::ranges::none_of(cards, [&](CouponListView3* card) { return card->mo() && card->mo()->content == QString::fromUtf8(want); }))
                return false;
        return true;
    }, 15000)) << "the packages did not come in " << c.language;
    BrokerTexts::settle();
    TestSupport::savePng(panel->grab().toImage(), QStringLiteral("/tmp/package-cards-%1.png").arg(QLatin1String(c.name)));
    for (CouponListView3* card : panel->findChildren<CouponListView3*>()) {
        ASSERT_TRUE(card->isVisible());
        const QString content = card->mo()->content;
        const QString countdown = card->countdownText();
        const QString button = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_44"));
        QString text;
        for (const auto& item : drawnItems(card)) {
            // The count and the button's title, each where it belongs.
            if (item.text == countdown && card->countDownRect().contains(item.box.center())) continue;
            if (item.text == button && card->buttonRect().contains(item.box.center())) continue;
            text += item.text;
            const QRectF inCard(0, 0, card->width(), card->height());
            EXPECT_TRUE(inCard.contains(item.box)) << item.text.toStdString() << " runs out of its card";
            EXPECT_FALSE(item.box.intersects(card->countDownRect())) << item.text.toStdString() << " lies over the count";
            EXPECT_FALSE(item.box.intersects(card->buttonRect())) << item.text.toStdString() << " lies over the button";
        }
        EXPECT_EQ(withoutBlanks(text).toStdString(), withoutBlanks(content).toStdString());
        EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
    }
}

// Each language with its three package texts as the broker words them.
const ScreenCase kPackageLanguages[] = {
    {"English", "en-US", kTradingTab, kNewUserPackages, {"$50 trading credit for 7 days", "Deposit $100, get $20 trading credit", "A week without fees"}, {}},
    {"German", "de-DE", kTradingTab, kNewUserPackages,
     {"$50 Handelsguthaben für 7 Tage", "$100 einzahlen, $20 Handelsguthaben erhalten", "Eine Woche ohne Gebühren"}, {}},
    {"French", "fr-FR", kTradingTab, kNewUserPackages,
     {"$50 de crédit de trading pendant 7 jours", "Déposez $100, recevez $20 de crédit de trading", "Une semaine sans frais"}, {}},
    {"Italian", "it-IT", kTradingTab, kNewUserPackages,
     {"$50 di credito di trading per 7 giorni", "Deposita $100, ricevi $20 di credito di trading", "Una settimana senza commissioni"}, {}},
    {"Spanish", "es-ES", kTradingTab, kNewUserPackages,
     {"$50 de crédito de trading durante 7 días", "Deposita $100 y recibe $20 de crédito de trading", "Una semana sin comisiones"}, {}},
    {"Portuguese", "pt-PT", kTradingTab, kNewUserPackages,
     {"$50 de crédito de negociação durante 7 dias", "Deposite $100 e receba $20 de crédito", "Uma semana sem taxas"}, {}},
    {"Vietnamese", "vi-VN", kTradingTab, kNewUserPackages,
     {"$50 tín dụng giao dịch trong 7 ngày", "Nạp $100, nhận $20 tín dụng giao dịch", "Một tuần miễn phí giao dịch"}, {}},
    {"SimplifiedChinese", "zh-CN", kTradingTab, kNewUserPackages, {"7天$50交易赠金", "入金$100，获得$20交易赠金", "一周免手续费"}, {}},
    {"TraditionalChinese", "zh-TW", kTradingTab, kNewUserPackages, {"7天$50交易贈金", "入金$100，獲得$20交易贈金", "一週免手續費"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Languages, PackageCards, ::testing::ValuesIn(kPackageLanguages),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// Where the texts of a tool's buttons land, in the tool's coordinates, each with its button's
// rectangle there; each button is drawn by itself, its rounded-corner effect (which hands the
// painting on as an image) set aside meanwhile.
struct ButtonText {
    QString text;
    QRectF box, button;
};
std::vector<ButtonText> buttonTexts(QWidget* tool)
{
    std::vector<ButtonText> out;
    for (LTPushButton* b : tool->findChildren<LTPushButton*>()) {
        if (!b->isVisibleTo(tool)) continue;
        QGraphicsEffect* effect = b->graphicsEffect();
        const bool enabled = effect && effect->isEnabled();
        if (effect) effect->setEnabled(false);
        const QPointF at = b->mapTo(tool, QPoint(0, 0));
        for (const auto& item : drawnItems(b)) out.push_back({item.text, item.box.translated(at), QRectF(at, QSizeF(b->size()))});
        if (effect) effect->setEnabled(enabled);
    }
    return out;
}

// At the window's smallest size the records panel's filters and its close-all button keep their
// texts apart in every language: each inside its own button, none under another, the close-all
// title whole.
class RecordFiltersAtTheSmallestSize : public BrokerTexts {};

TEST_P(RecordFiltersAtTheSmallestSize, KeepTheirTextsApartAndTheCloseAllTitleWhole)
{
    const ScreenCase& c = GetParam();
    WQLanguage::setLanguage(QLatin1String(c.language));
    make(QSize(860, 481));
    ASSERT_EQ(window()->size(), window()->minimumSize()) << "860 x 481 is the smallest window";
    LTPublicData::sharedData().reqTradesInfo();
    settle();
    for (int tabIndex : {0, 1}) {
        SCOPED_TRACE(tabIndex == 0 ? "positions" : "pending orders");
        ASSERT_NO_FATAL_FAILURE(recordsTab(tabIndex, false)(*this));
        RecordTool* tool = nullptr;
        for (RecordTool* t : window()->midView->records()->findChildren<RecordTool*>())
            if (t->isVisible()) tool = t;
        ASSERT_NE(tool, nullptr);
        TestSupport::savePng(window()->grab().toImage(), QStringLiteral("/tmp/record-filters-smallest-%1-%2.png").arg(QLatin1String(c.name)).arg(tabIndex));
        const auto texts = buttonTexts(tool);
        const QString closeAll = WQLanguage::ltLocalizedStr(QLatin1String(tabIndex == 0 ? "LSK_3_55" : "LSK_3_63"));
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const ButtonText& t) { return t.text == closeAll; })) << "close-all is not drawn whole";
        for (const ButtonText& t : texts) {
            EXPECT_TRUE(t.button.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.box)) << t.text.toStdString() << " runs out of its button";
            EXPECT_LE(t.box.right(), tool->width()) << t.text.toStdString() << " runs out of the bar";
            for (const ButtonText& other : texts) {
                if (&other == &t || other.button == t.button) continue;
                EXPECT_FALSE(t.box.intersects(other.box)) << t.text.toStdString() << " runs under " << other.text.toStdString();
            }
        }
    }
}

const ScreenCase kSmallestLanguages[] = {
    {"English", "en-US", kTradingTab, kRecords, {}, {}},       {"German", "de-DE", kTradingTab, kRecords, {}, {}},
    {"French", "fr-FR", kTradingTab, kRecords, {}, {}},        {"Italian", "it-IT", kTradingTab, kRecords, {}, {}},
    {"Spanish", "es-ES", kTradingTab, kRecords, {}, {}},       {"Portuguese", "pt-PT", kTradingTab, kRecords, {}, {}},
    {"Vietnamese", "vi-VN", kTradingTab, kRecords, {}, {}},    {"SimplifiedChinese", "zh-CN", kTradingTab, kRecords, {}, {}},
    {"TraditionalChinese", "zh-TW", kTradingTab, kRecords, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Languages, RecordFiltersAtTheSmallestSize, ::testing::ValuesIn(kSmallestLanguages),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A text a person reads whole: the widget that draws it, once its screen is open, and the parts of
// its screen it must stay clear of.
struct WholeTextCase {
    const char* name;
    const char* language;
    BrokerTextsLanguageStep open;
    std::function<QWidget*(BrokerTextsFixture&)> widget;
    std::function<QString()> text;                          // what it draws whole
    std::function<std::vector<QRectF>(QWidget*)> neighbours; // in the widget's coordinates
};

void PrintTo(const WholeTextCase& c, std::ostream* os) { *os << c.name << " in " << c.language; }

class TextsDrawnWhole : public BrokerTextsFixture, public ::testing::WithParamInterface<WholeTextCase> {};

std::function<QString()> localized(const char* key)
{
    return [key] { return WQLanguage::ltLocalizedStr(QLatin1String(key)); };
}
const auto kNoNeighbours = [](QWidget*) { return std::vector<QRectF>{}; };

// The settings window's price colour row "red up, green down": its title clear of the radio icon.
const BrokerTextsLanguageStep kSettings = [](BrokerTextsFixture& t) {
    t.tab(0);
    SettingWindow::showView();
    BrokerTexts::settle();
};
QWidget* redUpRow(BrokerTextsFixture&)
{
    SettingWindow* settings = SettingWindow::showView();
    return settings ? settings->redUpBtn : nullptr;
}
std::vector<QRectF> radioIcon(QWidget* row)
{
    return {QRectF(static_cast<WQIconTitleView*>(row)->rightIconImgView->geometry())};
}

// The rewards tab's first page tab, as the broker names it.
// The rewards tab once its first page has loaded and its tab has the broker's title in the
// trader's language (a list kept from before, and the page's address while it loads, show first).
const BrokerTextsLanguageStep kRewardsTab = [](BrokerTextsFixture& t) {
    t.tab(3);
    const QString title = PeerTexts::translated(QStringLiteral("Daily rewards"), WQLanguage::curLanguage());
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        WebTabsView* tabs = t.window()->welfareView()->webTabsView();
        WebTabItem* first = tabs->buttonOfTag(0);
        BaseWebView* page = tabs->pageOfTag(0);
        return first && first->isVisible() && first->titleBtn->title() == title && page && !page->page()->isLoading()
               && page->page()->title() == title;
    }, 15000)) << "the rewards tab has no page tab " << title.toStdString();
};
QWidget* firstRewardsTab(BrokerTextsFixture& t) { return t.window()->welfareView()->webTabsView()->buttonOfTag(0)->titleBtn; }
std::function<QString()> rewardsTitle(const char* english)
{
    return [english] { return PeerTexts::translated(QLatin1String(english), WQLanguage::curLanguage()); };
}

// The wallet window of the account panel's credit link, its first voucher to trade with in view.
CouponListView* voucherToTrade()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            for (CouponListView* card : top->findChildren<CouponListView*>())
                if (card->isVisible() && card->useBtn()->title() == WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_4"))) return card;
    return nullptr;
}
const BrokerTextsLanguageStep kCreditWindow = [](BrokerTextsFixture& t) {
    t.tab(0);
    WindowCenter::showWalletInfoWindow();
    ASSERT_TRUE(TestSupport::waitUntil([] { return voucherToTrade() != nullptr; }, 15000)) << "no voucher to trade with";
};
QWidget* voucherButton(BrokerTextsFixture&)
{
    CouponListView* card = voucherToTrade();
    return card ? static_cast<QWidget*>(card->useBtn()) : nullptr;
}

QWidget* topSearch(BrokerTextsFixture& t) { return t.window()->adminView->searchField(); }

// The position history's time filter, before anything is chosen in it.
QWidget* historyCycleFilter(BrokerTextsFixture& t)
{
    for (RecordTool* tool : t.window()->midView->records()->findChildren<RecordTool*>())
        if (tool->isVisible() && tool->cycleBtn()->isVisible()) return tool->cycleBtn();
    return nullptr;
}

// What a widget and its visible children draw, in the widget's coordinates, each drawn by itself.
std::vector<PlacedTextEngine::Placed> drawnWithChildren(QWidget* w)
{
    std::vector<PlacedTextEngine::Placed> out;
    QList<QWidget*> all{w};
    all += w->findChildren<QWidget*>();
    for (QWidget* one : all) {
        if (!one->isVisibleTo(w) && one != w) continue;
        // A rounded-corner effect hands the painting on as an image: set aside meanwhile.
        QGraphicsEffect* effect = one->graphicsEffect();
        const bool enabled = effect && effect->isEnabled();
        if (effect) effect->setEnabled(false);
        const QPointF at = one->mapTo(w, QPoint(0, 0));
        for (auto item : drawnItems(one)) {
            item.box.translate(at);
            out.push_back(item);
        }
        if (effect) effect->setEnabled(enabled);
    }
    return out;
}

TEST_P(TextsDrawnWhole, InTheirRoomAndClearOfTheirNeighbours)
{
    const WholeTextCase& c = GetParam();
    // The rewards tab's page tabs, named as the running broker names them.
    auto tab = [&](const char* title, const char* page) {
        return QJsonObject{{QStringLiteral("title"), QLatin1String(title)}, {QStringLiteral("canClose"), false},
                           {QStringLiteral("jumpLink"), siteUrl() + QLatin1String(page)}};
    };
    rewards().welfareTitles = {tab("Daily rewards", "activity/welfare/daily.html"), tab("Trading tasks", "activity/welfare/tasks.html"),
                               tab("Invite friends", "activity/welfare/invite.html")};
    WQLanguage::setLanguage(QLatin1String(c.language));
    make(QSize(1600, 1000));
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settle();
    QWidget* w = c.widget(*this);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    TestSupport::savePng(w->window()->grab().toImage(), QStringLiteral("/tmp/texts-whole-%1.png").arg(QLatin1String(c.name)));
    const QString want = c.text();
    QString drawn;
    const QRectF room(0, 0, w->width(), w->height());
    for (const auto& item : drawnWithChildren(w)) {
        drawn += item.text;
        EXPECT_FALSE(item.text.contains(QChar(0x2026))) << item.text.toStdString() << " is cut";
        EXPECT_TRUE(room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(item.box)) << item.text.toStdString() << " runs out of its room";
        for (const QRectF& other : c.neighbours(w))
            EXPECT_FALSE(item.box.intersects(other)) << item.text.toStdString() << " runs into its neighbour";
    }
    EXPECT_EQ(withoutBlanks(drawn).toStdString(), withoutBlanks(want).toStdString());
}

const WholeTextCase kWholeTexts[] = {
    {"PriceColoursFrench", "fr-FR", kSettings, redUpRow, localized("LSK_10_13"), radioIcon},
    {"PriceColoursVietnamese", "vi-VN", kSettings, redUpRow, localized("LSK_10_13"), radioIcon},
    {"PriceColoursGerman", "de-DE", kSettings, redUpRow, localized("LSK_10_13"), radioIcon},
    {"DailyRewardsTabFrench", "fr-FR", kRewardsTab, firstRewardsTab, rewardsTitle("Daily rewards"), kNoNeighbours},
    {"DailyRewardsTabVietnamese", "vi-VN", kRewardsTab, firstRewardsTab, rewardsTitle("Daily rewards"), kNoNeighbours},
    {"DailyRewardsTabGerman", "de-DE", kRewardsTab, firstRewardsTab, rewardsTitle("Daily rewards"), kNoNeighbours},
    {"VoucherButtonEnglish", "en-US", kCreditWindow, voucherButton, localized("LSK_7_4"), kNoNeighbours},
    {"VoucherButtonGerman", "de-DE", kCreditWindow, voucherButton, localized("LSK_7_4"), kNoNeighbours},
    {"VoucherButtonPortuguese", "pt-PT", kCreditWindow, voucherButton, localized("LSK_7_4"), kNoNeighbours},
    {"VoucherButtonVietnamese", "vi-VN", kCreditWindow, voucherButton, localized("LSK_7_4"), kNoNeighbours},
    {"VoucherButtonSpanish", "es-ES", kCreditWindow, voucherButton, localized("LSK_7_4"), kNoNeighbours},
    {"VoucherButtonItalian", "it-IT", kCreditWindow, voucherButton, localized("LSK_7_4"), kNoNeighbours},
    {"VoucherButtonFrench", "fr-FR", kCreditWindow, voucherButton, localized("LSK_7_4"), kNoNeighbours},
    {"SearchPlaceholderFrench", "fr-FR", kTradingTab, topSearch, localized("LSK_2_96"), kNoNeighbours},
    {"SearchPlaceholderPortuguese", "pt-PT", kTradingTab, topSearch, localized("LSK_2_96"), kNoNeighbours},
    {"SearchPlaceholderSpanish", "es-ES", kTradingTab, topSearch, localized("LSK_2_96"), kNoNeighbours},
    {"SearchPlaceholderGerman", "de-DE", kTradingTab, topSearch, localized("LSK_2_96"), kNoNeighbours},
    {"PositionHistoryPeriodGerman", "de-DE", recordsTab(2, false), historyCycleFilter, localized("LSK_3_68"), kNoNeighbours},
    {"PositionHistoryPeriodFrench", "fr-FR", recordsTab(2, false), historyCycleFilter, localized("LSK_3_68"), kNoNeighbours},
    {"PositionHistoryPeriodVietnamese", "vi-VN", recordsTab(2, false), historyCycleFilter, localized("LSK_3_68"), kNoNeighbours},
};

INSTANTIATE_TEST_SUITE_P(Screens, TextsDrawnWhole, ::testing::ValuesIn(kWholeTexts),
                         [](const ::testing::TestParamInfo<WholeTextCase>& info) { return std::string(info.param.name); });

// The rewards tab's tab titles as a trader meets them: the broker's three tabs and the prize draw's
// page opened beside them, each tab chosen in turn with a click. Every title is drawn whole and all
// in one size, the chosen one too, in the languages whose titles run long.
class RewardsTabTitles : public BrokerTextsFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(RewardsTabTitles, AreDrawnWholeAndInOneSizeWhicheverIsChosen)
{
    auto tab = [&](const char* title, const char* page) {
        return QJsonObject{{QStringLiteral("title"), QLatin1String(title)}, {QStringLiteral("canClose"), false},
                           {QStringLiteral("jumpLink"), siteUrl() + QLatin1String(page)}};
    };
    rewards().welfareTitles = {tab("Daily rewards", "activity/welfare/daily.html"), tab("Trading tasks", "activity/welfare/tasks.html"),
                               tab("Invite friends", "activity/welfare/invite.html")};
    WQLanguage::setLanguage(QLatin1String(GetParam()));
    make(QSize(1600, 1000));
    ASSERT_NO_FATAL_FAILURE(kRewardsTab(*this));
    ASSERT_NO_FATAL_FAILURE(kTradeAndWin(*this));
    WebTabsView* tabs = window()->welfareView()->webTabsView();
    ASSERT_EQ(tabs->btnTagsList().size(), 4);
    const long long draw = tabs->btnTagsList().last();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        BaseWebView* page = tabs->pageOfTag(draw);
        return page && !page->page()->isLoading() && tabs->buttonOfTag(draw)->titleBtn->title() == page->page()->title();
    }, 15000)) << "the prize draw's tab has no title of its page";

    QStringList sizes;
    QSet<int> heights;
    for (const long long chosen : tabs->btnTagsList()) {
        SCOPED_TRACE(chosen);
        QTest::mouseClick(tabs->buttonOfTag(chosen)->titleBtn, Qt::LeftButton);
        settle();
        ASSERT_EQ(tabs->curIdx(), chosen);
        TestSupport::savePng(tabs->btnsView->grab().toImage(), QStringLiteral("/tmp/rewards-tab-titles-%1-%2.png").arg(QLatin1String(GetParam())).arg(chosen));
        PlacedTextDevice device(tabs->btnsView->size());
        tabs->btnsView->render(&device);
        for (const long long t : tabs->btnTagsList()) {
            WebTabItem* item = tabs->buttonOfTag(t);
            const QRectF room = QRectF(item->titleBtn->geometry()).translated(item->pos());
            QString drawn;
            double height = -1;
            for (const PlacedTextEngine::Placed& p : device.engine.placed) {
                if (!room.contains(p.box.center())) continue;
                drawn += p.text;
                height = std::max(height, p.box.height());
                EXPECT_TRUE(room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p.box)) << p.text.toStdString() << " runs out of its tab";
            }
            EXPECT_EQ(withoutBlanks(drawn).toStdString(), withoutBlanks(item->titleBtn->title()).toStdString()) << "tab " << t << (t == chosen ? ", chosen," : "") << " is not drawn whole";
            ASSERT_GT(height, 0) << item->titleBtn->title().toStdString() << " is not drawn";
            sizes << QStringLiteral("%1%2: %3").arg(item->titleBtn->title(), t == chosen ? QStringLiteral(" (chosen)") : QString()).arg(height);
            heights.insert(int(std::lround(height * 4)));
        }
    }
    EXPECT_EQ(heights.size(), 1) << sizes.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardsTabTitles, ::testing::Values("fr-FR", "de-DE", "vi-VN", "pt-PT", "es-ES", "it-IT"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).remove(u'-').toStdString();
                         });

} // namespace
