// In-app links: every action word of both schemes, prefix matching and its order, the whole-link
// words, required parameters, the web and browser words with their trust rules, and refused sources.
#include "ShellFixture.h"

#include "support/TestSupport.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/UserVipExInfoMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Workspace.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "web/WebWindow.h"
#include "wallet/RechargeGiftWindow.h"

#include <QUrl>

namespace {

// The tests call SchemeCenter directly and read the effect from the lists kept by WindowCenter,
// NotificationCenter and Workspace. Those lists grow with every link, so a test that compares a
// whole list clears it first or looks only at the new tail. The selected product, the recharge
// flag and the profile address are shared by the whole process, which is why SetUp and TearDown
// set and undo them in pairs.
class SchemeCenterTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        NSUserDefaults_LT::lt_setObj(peer.staticSiteUrl() + QStringLiteral("profile"), QStringLiteral("profileUrl"));
        // Links such as newOrder and setReminder carry no product code in these tests, so the
        // EURUSD expected later comes from this selection.
        auto product = std::make_shared<QuotationMO>();
        product->code = QStringLiteral("EURUSD");
        LTPublicData::sharedData().selProductMO = product;
    }
    void TearDown() override
    {
        // The list is copied so that the loop stays valid should hiding a window change winArr.
        // Windows are hidden before the product and the profile address are taken away from under
        // them.
        const auto windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        TestSupport::spin(0);
        LTPublicData::sharedData().selProductMO.reset();
        // The rechargeRecord link turns this flag on, and it would stay on for the next test.
        LTPublicData::sharedData().selRechargeTab = false;
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("profileUrl"));
        ShellTest::TearDown();
    }
    // Names come in posting order with repeats kept, so comparing the whole list also catches an
    // extra post or a swapped pair.
    static QStringList posted() { return NotificationCenter::defaultCenter().recordedNames(); }
    static QVariant objectOf(const QString& name)
    {
        // The first match wins. A test that posts the same name twice must call clearRecorded in
        // between, or it reads the older object again.
        for (const auto& n : NotificationCenter::defaultCenter().recorded())
            if (n.name == name) return n.object;
        // A name that was not posted gives an invalid QVariant, which converts to 0, false, an
        // empty text or an empty map.
        return {};
    }
};

// Both lists are compared for equality, so an empty one means that nothing may be opened or
// posted, not that it goes unchecked.
struct LinkCase {
    const char* link;            // after the scheme
    QStringList windows;         // opened through the window centre, in order
    QStringList notifications;   // posted, in order
};

TEST_F(SchemeCenterTest, EveryWordOfBothSchemesHasItsEffect)
{
    // Several rows guard the matching order. "tradeRecordX" does nothing and "tradeStatement"
    // posts its own pair, so neither may fall through to the shorter "trade", which would choose
    // the left tab. "copy" counts only as the whole link: "copy?x=1" has no effect. "copyOrder"
    // needs both code and copyId, and the two rows that lack one of them open nothing. A new word
    // that begins with an existing one needs a row here too.
    const LinkCase cases[] = {
        {"register", {}, {}},
        {"signInToday", {}, {"NFCK_ShowView_CheckIn"}},
        {"checkInTab", {}, {"NFCK_ShowView_CheckIn"}},
        {"mission?taskType=3", {}, {"NFCK_ShowView_Task"}},
        {"binAccount", {"AddEmailWindow"}, {}},
        {"updateNick", {"ModifyNickNameWindow"}, {}},
        {"tradeRecordX", {}, {}},
        {"tradeStatement", {}, {"NFCK_ChooseLeftTab", "NFCK_ShowTradeNews"}},
        {"trade_hold", {}, {"NFCK_Task_Trade_Hold"}},
        {"trade", {}, {"NFCK_ChooseLeftTab"}},
        {"trade?productType=5", {}, {"NFCK_ChooseLeftTab", "NFCK_ShowAllProductView", "NFCK_PushMarketWithSelectType"}},
        // No product for the code (none given, none chosen): nothing opens and no guide shows.
        {"setReminder", {}, {}},
        {"cashin?rechargeSource=push", {}, {"NFCK_SelTab_Recharge"}},
        {"rechargeRecord", {}, {"NFCK_ShowRechargeView"}},
        {"main", {}, {}},
        {"cashout", {"WebWindow"}, {}},
        {"profileMain", {"WebWindow", "CompleteWeb"}, {}},
        {"school", {}, {}},
        {"myWallet", {"WalletDetailsWindow"}, {}},
        {"group", {}, {}},
        {"myHome", {}, {"NFCK_ChooseLeftTab"}},
        {"liveList", {}, {}},
        {"myVoucher", {}, {}},
        {"profileDocument?sourceOfEntry=push", {"WebWindow"}, {}},
        {"profileEconomic", {}, {}},
        {"profileAboutYou", {"WebWindow", "CompleteWeb"}, {}},
        {"hold", {}, {}},
        {"copy", {}, {"NFCK_ChooseLeftTab", "NFCK_ShowCopyView"}},
        {"copy?x=1", {}, {}},
        {"copyOrder?code=XAUUSD&direction=1&copyId=77", {"CopyOrderWindow"}, {}},
        {"copyOrder?code=XAUUSD&direction=1", {}, {}},
        {"copyOrder?direction=1&copyId=77", {}, {}},
        {"share", {}, {}},
        {"webView", {}, {}},
        {"browser", {}, {}},
        {"stockDetail", {}, {}},
        {"directGoCashin?amount=100&rechargeSource=s&packageId=9", {"PaywayWindow"}, {}},
        {"ibAgent", {}, {}},
        {"optionTrade", {}, {"NFCK_ChooseLeftTab"}},
        {"newOrder?place=1&credit=0", {"OrderWindow"}, {"NFCK_Task_NewOrder"}},
        {"showDialog?name=other", {}, {"NFCK_UserCompleteAY"}},
        {"showDialog?name=AY&amount=5", {"RechargeGiftWindow"}, {"NFCK_UserCompleteAY", "NFCK_ReqTopBanner"}},
        {"showDialog?name=CZ", {}, {"NFCK_UserCompleteAY"}},
        {"rechargeNewTab", {}, {"NFCK_SelTab_Recharge"}},
        {"welfareCenter", {}, {"NFCK_ChooseLeftTab"}},
        {"treasure?url=https://127.0.0.1/w", {}, {"NFCK_ChooseLeftTab", "NFCK_WelfareViewTabUrl"}},
        {"ableTradeDialog", {"AllProductWinView.showWindow"}, {}},
        {"unknownWord", {}, {}},
    };
    // The full table runs once per scheme, so a word that works under only one of them fails.
    for (const char* scheme : {"zelmar://", "qorvexvantro://"}) {
        for (const LinkCase& c : cases) {
            // Each row lists the effects of one link alone, so both records start empty for every
            // link.
            WindowCenter::clearOpened();
            NotificationCenter::defaultCenter().clearRecorded();
            const QString link = QLatin1String(scheme) + QLatin1String(c.link);
            SchemeCenter::schemeWithStr(link);
            EXPECT_EQ(WindowCenter::openedNames(), c.windows) << link.toStdString();
            EXPECT_EQ(posted(), c.notifications) << link.toStdString();
            // Closes the gift window that "showDialog?name=AY&amount=5" opens, so the next link
            // does not start with it showing. It runs after every row, including those that opened
            // none.
            RechargeGiftWindow::shutWindow();
        }
    }
}

namespace {
// What the last opening of that window was given; the window itself may open others as it comes up.
QVariantMap lastOpened(const QString& name)
{
    const auto& all = WindowCenter::opened();
    // Searched from the newest entry back, because a test may follow several links without
    // clearing the list.
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (it->name == name) return it->args;
    return {};
}
} // namespace

TEST_F(SchemeCenterTest, WordsPassTheirParametersOn)
{
    SchemeCenter::schemeWithStr(QStringLiteral("zelmar://trade?productType=5"));
    EXPECT_EQ(objectOf(NFCK_ChooseLeftTab).toUInt(), 0u);
    EXPECT_EQ(objectOf(NFCK_PushMarketWithSelectType).toString(), QStringLiteral("5"));

    NotificationCenter::defaultCenter().clearRecorded();
    SchemeCenter::schemeWithStr(QStringLiteral("zelmar://newOrder?place=1&credit=0"), QStringLiteral("task-a"));
    const QVariantMap args = lastOpened(QStringLiteral("OrderWindow"));
    // The link names no code, so the order window is given the selected product.
    EXPECT_EQ(args.value("code").toString(), QStringLiteral("EURUSD"));
    // place=1 arrives as isGD true, and credit=0 as isQuan false.
    EXPECT_TRUE(args.value("isGD").toBool());
    EXPECT_FALSE(args.value("isQuan").toBool());
    // The notification repeats the window's two flags and adds the second argument of
    // schemeWithStr as taskName.
    const QVariantMap task = objectOf(NFCK_Task_NewOrder).toMap();
    EXPECT_EQ(task.value("isGD").toBool(), true);
    EXPECT_EQ(task.value("isQuan").toBool(), false);
    EXPECT_EQ(task.value("taskName").toString(), QStringLiteral("task-a"));

    // The alert window opens only for a product the hub lists.
    LTPublicData::sharedData().setProducts({LTPublicData::sharedData().selProductMO});
    SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://setReminder"));
    EXPECT_EQ(lastOpened(QStringLiteral("MarketAlertWindow")).value("code").toString(), QStringLiteral("EURUSD"));

    NotificationCenter::defaultCenter().clearRecorded();
    SchemeCenter::schemeWithStr(QStringLiteral("zelmar://rechargeRecord"));
    EXPECT_TRUE(LTPublicData::sharedData().selRechargeTab);
    EXPECT_EQ(objectOf(NFCK_ShowRechargeView).toMap().value("typ").toInt(), 1);

    // With an email already on the account, binAccount asks for the phone instead. The table,
    // which sets no account details, expects AddEmailWindow for the same link.
    auto vip = std::make_shared<UserVipExInfoMo>();
    vip->email = QStringLiteral("a@b.c");
    LTPublicData::sharedData().vipInfoMo = vip;
    SchemeCenter::schemeWithStr(QStringLiteral("zelmar://binAccount"));
    EXPECT_EQ(WindowCenter::openedNames().last(), QStringLiteral("AddPhoneWindow"));
    // This class's TearDown does not touch vipInfoMo, so it is dropped here.
    LTPublicData::sharedData().vipInfoMo.reset();

    SchemeCenter::schemeWithStr(QStringLiteral("zelmar://profileDocument?basictab=2&url=https://x.example/d"));
    // The parameters are rebuilt rather than copied: the link has basictab before url, the address
    // has url before basictab, with dialogtype=6 in front. Only the ending is compared, which
    // leaves out the peer's own address.
    EXPECT_TRUE(WindowCenter::opened().last().args.value("url").toString().endsWith(
        QStringLiteral("profile?dialogtype=6&url=https://x.example/d&basictab=2")));
}

TEST_F(SchemeCenterTest, WebViewGivesIdentityAndBridgeOnlyToTrustedPagesAndDropsOtherSchemes)
{
    logIn(QStringLiteral("u-9"));
    // The target has an ampersand of its own. Everything after "url=" must be taken as the
    // address, or "&b=2" would be lost and the url check below would fail.
    const QString trusted = peer.staticSiteUrl() + QStringLiteral("page?a=1&b=2");
    // The two flags are independent. The scheme decides whether a page opens: http and https do,
    // file and javascript do not. The identity flag stands for both the bridge and the uuid in the
    // query, and only the page on the static site gets them.
    struct Case {
        QString target;
        bool opens;
        bool identity;
    } cases[] = {
        {trusted, true, true},
        {QStringLiteral("https://pay.example.net/checkout?x=1"), true, false},
        {QStringLiteral("http://127.0.0.1/plain"), true, false},
        {QStringLiteral("file:///etc/passwd"), false, false},
        {QStringLiteral("javascript:alert(1)"), false, false},
    };
    for (const Case& c : cases) {
        WindowCenter::clearOpened();
        SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://webView?url=") + c.target);
        if (!c.opens) {
            EXPECT_TRUE(WindowCenter::opened().isEmpty()) << c.target.toStdString();
            // The checks below index the first opened window, which a dropped link does not have.
            continue;
        }
        ASSERT_EQ(WindowCenter::openedNames(), QStringList{"WebWindow"}) << c.target.toStdString();
        EXPECT_EQ(WindowCenter::opened()[0].args.value("url").toString(), c.target);
        EXPECT_EQ(WindowCenter::opened()[0].args.value("bridge").toBool(), c.identity) << c.target.toStdString();
        // The window is found under the target as written in the link, although its own url() may
        // have gained the uuid.
        auto* window = qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(c.target));
        ASSERT_NE(window, nullptr);
        // Compared with the flag in both directions, so a missing uuid on the trusted page fails
        // as well as a uuid sent to a foreign one.
        EXPECT_EQ(window->url().query().contains(QStringLiteral("uuid=u-9")), c.identity) << c.target.toStdString();
    }
    logOut();
}

TEST_F(SchemeCenterTest, AppLinksToWebAddressesOpenRepairedAndOtherLinksAreDispatched)
{
    // A null opened means that no window may open, and a null posted means that no notification is
    // expected.
    struct Case { const char* link; const char* opened; const char* posted; };
    // The first two rows lack the colon after the inner scheme and get it back; the first also has
    // its space turned into %20. The third is already well formed and must pass unchanged.
    const Case cases[] = {
        {"qorvexvantro://https//pay.example.net/a b?x=1", "https://pay.example.net/a%20b?x=1", nullptr},
        {"qorvexvantro://http//127.0.0.1/plain", "http://127.0.0.1/plain", nullptr},
        {"qorvexvantro://https://127.0.0.1/already", "https://127.0.0.1/already", nullptr},
        {"qorvexvantro://checkInTab", nullptr, "NFCK_ShowView_CheckIn"},
        {"zelmar://checkInTab", nullptr, "NFCK_ShowView_CheckIn"},
        {"qorvexvantro://javascript:alert(1)", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        WindowCenter::clearOpened();
        NotificationCenter::defaultCenter().clearRecorded();
        SchemeCenter::appSchemeWithStr(QLatin1String(c.link));
        if (c.opened) {
            ASSERT_EQ(WindowCenter::openedNames(), QStringList{"WebWindow"});
            EXPECT_EQ(WindowCenter::opened()[0].args.value("url").toString(), QLatin1String(c.opened));
        } else {
            EXPECT_TRUE(WindowCenter::opened().isEmpty());
        }
        // Tests for presence rather than equality, so other posts beside the expected one do not
        // fail a row.
        EXPECT_EQ(posted().contains(QLatin1String(c.posted ? c.posted : "")), c.posted != nullptr);
    }
}

TEST_F(SchemeCenterTest, BrowserOpensWebAddressesAsGivenAndDropsOtherSchemes)
{
    logIn(QStringLiteral("u-9"));
    // The list of opened addresses is not cleared here, so its length is noted and only what comes
    // after it is examined.
    const qsizetype before = Workspace::openedUrls().size();
    SchemeCenter::schemeWithStr(QStringLiteral("zelmar://browser?url=https://news.example.org/a?b=1"));
    // Placed between two web addresses, so if it were opened the count would be 3 instead of 2.
    SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://browser?url=file:///etc/passwd"));
    SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://browser?url=http://127.0.0.1/p"));
    const QStringList opened = Workspace::openedUrls().mid(before);
    ASSERT_EQ(opened.size(), 2);
    // The user is logged in, yet the address must come out exactly as given, with no uuid added.
    EXPECT_EQ(opened[0], QStringLiteral("https://news.example.org/a?b=1"));
    EXPECT_EQ(opened[1], QStringLiteral("http://127.0.0.1/p"));
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
    logOut();
}

TEST_F(SchemeCenterTest, LinksFromUntrustedPagesAndOtherTextsAreRefused)
{
    // The table shows that cashout opens a WebWindow, so a refusal can be seen by no window
    // opening.
    const QString link = QStringLiteral("zelmar://cashout");
    EXPECT_FALSE(SchemeCenter::schemeWithStrFromPage(link, QStringLiteral("https://evil.example/x")));
    EXPECT_FALSE(SchemeCenter::schemeWithStrFromPage(link, QStringLiteral("http://127.0.0.1/plain")));
    // Addresses that name the broker's own site but that a browser reads as another host, or the
    // site's host on the default port instead of its own.
    const QUrl site(peer.staticSiteUrl());
    const QString hostPort = QStringLiteral("%1:%2").arg(site.host()).arg(site.port());
    // Browsers read a backslash in an https address as a slash, so the first address ends its host
    // at evil.example. The second has evil.example as user info before the @ and is refused even
    // though the site's host and port follow. The third has no port, which for https means 443.
    for (const QString& page : {QStringLiteral("https://evil.example\\@") + hostPort + QStringLiteral("/h5/activity"),
                                QStringLiteral("https://evil.example@") + hostPort + QStringLiteral("/h5/activity"),
                                QStringLiteral("https://") + site.host() + QStringLiteral("/h5/activity")})
        EXPECT_FALSE(SchemeCenter::schemeWithStrFromPage(link, page)) << page.toStdString();
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
    // The same link from a page of the static site is accepted, which shows that the refusals
    // above came from the page and not from the link.
    EXPECT_TRUE(SchemeCenter::schemeWithStrFromPage(link, peer.staticSiteUrl() + QStringLiteral("activity")));
    EXPECT_EQ(WindowCenter::openedNames(), QStringList{"WebWindow"});

    WindowCenter::clearOpened();
    EXPECT_FALSE(SchemeCenter::handleLink(peer.staticSiteUrl() + QStringLiteral("cashout")));
    EXPECT_FALSE(SchemeCenter::handleLink(QStringLiteral("other://cashout")));
    // The scheme must stand at the start; finding it further inside the text is not enough.
    SchemeCenter::schemeWithStr(QStringLiteral("https://zelmar://cashout"));
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
    // Refused links are not recorded, and the page link accepted above is not in this list either.
    EXPECT_TRUE(SchemeCenter::receivedLinks().isEmpty());

    // Server replies and the push channel hand links over through handleLink, which acts on them.
    EXPECT_TRUE(SchemeCenter::handleLink(QStringLiteral(" qorvexvantro://myWallet ")));
    // The spaces around the link are trimmed before it is recorded and followed.
    EXPECT_EQ(SchemeCenter::receivedLinks(), QStringList{"qorvexvantro://myWallet"});
    EXPECT_EQ(WindowCenter::openedNames(), QStringList{"WalletDetailsWindow"});
}

TEST_F(SchemeCenterTest, PrizeDrawDetailsGoThroughTheWelfareLink)
{
    // Without an id the address ends at the start page, "#/"; with 42 it ends at
    // "#/detail?back=1&id=42". The two posts are the same pair that the table expects for the
    // treasure link.
    WindowCenter::showDreamNumDetails(QString());
    EXPECT_EQ(posted(), (QStringList{"NFCK_ChooseLeftTab", "NFCK_WelfareViewTabUrl"}));
    EXPECT_TRUE(objectOf(NFCK_WelfareViewTabUrl).toString().endsWith(
        QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html#/")));
    // Needed because objectOf returns the first match, which would still be the address without an
    // id.
    NotificationCenter::defaultCenter().clearRecorded();
    WindowCenter::showDreamNumDetails(QStringLiteral("42"));
    EXPECT_TRUE(objectOf(NFCK_WelfareViewTabUrl).toString().endsWith(QStringLiteral("#/detail?back=1&id=42")));
}

} // namespace
