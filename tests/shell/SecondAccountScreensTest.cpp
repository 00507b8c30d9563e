// Two accounts on one broker in the composed main window, each logged in through the login window:
// the second sees only its own profile, sign-in, daily gift and deposits, never the first's. The
// wallet's deposit and withdrawal pages act on a press: the deposit lands in the records, the
// withdrawal is confirmed, and what cannot be done is said on the page.
#include "MainWindowFixture.h"

#include "NssTrust.h"
#include "PeerAccount.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "account/LoginRegisterWindow.h"
#include "account/UserInfoView.h"
#include "foundation/WQLanguage.h"
#include "rewards/WelfareMainView.h"
#include "shell/MainLeftBar.h"
#include "shell/TopUserAdminView.h"
#include "shell/WindowCenter.h"
#include "support/PageText.h"
#include "support/ShownTexts.h"
#include "wallet/RechargeMainView.h"
#include "web/WebTabsView.h"
#include "web/WebWindow.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kSecondUser = QStringLiteral("second.trader@qorvexvantro.test");
const QString kSecondPassword = QStringLiteral("second-trader-1");

class SecondAccount : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
        peer.rewards().welfareTitles = {QJsonObject{{QStringLiteral("title"), QStringLiteral("Daily rewards")}, {QStringLiteral("canClose"), false},
                                                    {QStringLiteral("jumpLink"), peer.staticSiteUrl() + QStringLiteral("activity/welfare/daily.html")}}};
        // The second account was signed up earlier, as the login window's registration does.
        peer.account()->registered.insert(PeerAccount::accountKey(QString(), kSecondUser), {kSecondPassword, QStringLiteral("40001")});
        LTUser::logout();
        make(QSize(1600, 1000));
    }
    void TearDown() override
    {
        login.reset();
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    // Logs in with the login window, as a person types it.
    void logInThroughTheWindow(const QString& user, const QString& password)
    {
        login = std::make_unique<LoginRegisterWindow>();
        login->showWindow();
        ASSERT_TRUE(TestSupport::waitUntil([] { return !LTPublicData::sharedData().areaList.isEmpty(); }));
        login->setIsLogin(true);
        login->setIsEmailLogin(true);
        for (auto [field, text] : {std::pair{login->emailField(), user}, std::pair{login->passwordField(), password}}) {
            field->setFocus();
            field->clear();
            field->insert(text);
        }
        login->loginButton()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return LTUser::hasLogin() && !login->isVisible(); }, 20000)) << user.toStdString();
        settle();
    }
    // Logs out with the profile menu's button.
    void logOutThroughTheProfileMenu()
    {
        UserInfoView* menu = openProfile();
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(menu->logoutBtn(), Qt::LeftButton);
        ASSERT_FALSE(LTUser::hasLogin());
        settle();
    }

    UserInfoView* openProfile()
    {
        UserInfoView* menu = vc->adminView->infoView();
        if (!menu || !menu->isVisible())
            QTest::mouseClick(vc->adminView, Qt::LeftButton, Qt::NoModifier, vc->adminView->avatarRect().center().toPoint());
        menu = vc->adminView->infoView();
        EXPECT_TRUE(menu && menu->isVisible());
        settle();
        return menu;
    }
    // What the profile menu shows, once its record has come for `email`.
    QStringList profileShows(const QString& email)
    {
        UserInfoView* menu = openProfile();
        if (!menu) return {};
        QStringList texts;
        TestSupport::waitUntil([&] {
            texts = ShownTexts::within(menu);
            return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(email); });
        }, 15000);
        screenshot(QStringLiteral("second-account-profile-") + LTUser::userId());
        menu->hideView();
        return texts;
    }
    // The welfare centre's daily rewards page, as its text reads once loaded.
    QString dailyRewardsShow()
    {
        QTest::mouseClick(vc->leftBar->item(3), Qt::LeftButton);
        settle();
        WebTabsView* tabs = vc->welfareView()->webTabsView();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return tabs->pageOfTag(0) != nullptr; }));
        QString text;
        TestSupport::waitUntil([&] {
            text = PageText::of(tabs->pageOfTag(0));
            return text.contains(QStringLiteral("Credit today"));
        }, 20000);
        screenshot(QStringLiteral("second-account-daily-") + LTUser::userId());
        return text;
    }
    // The deposit panel's tab `idx` (0 deposit, 1 records), its page's text once `ready` says so.
    BaseWebView* depositTab(int idx)
    {
        QTest::mouseClick(vc->leftBar->item(6), Qt::LeftButton);
        settle();
        RechargeMainView* panel = vc->rechargeView();
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        panel->setSelIdx(idx);
        settle();
        return panel->webViewOfTab(idx);
    }
    QString pageShows(BaseWebView* page, const std::function<bool(const QString&)>& ready, const QString& shot)
    {
        QString text;
        TestSupport::waitUntil([&] {
            text = PageText::of(page);
            return ready(text);
        }, 20000);
        if (!shot.isEmpty()) screenshot(shot);
        return text;
    }
    // The deposit records page once it lists `expected`; what it shows last otherwise.
    QString depositRecordsShow(const QString& expected)
    {
        return pageShows(depositTab(1), [&](const QString& t) { return t.contains(QStringLiteral("Deposit records")) && t.contains(expected); },
                         QStringLiteral("second-account-records-") + LTUser::userId());
    }
    // The client changes its language, as the settings' language list does.
    void speak(const QString& language)
    {
        WQLanguage::setLanguage(language);
        NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        settle();
    }
    static void click(BaseWebView* page, const QString& selector)
    {
        page->page()->runJavaScript(QStringLiteral("document.querySelector('%1').click()").arg(selector));
    }
    static void typeInto(BaseWebView* page, const QString& selector, const QString& text)
    {
        page->page()->runJavaScript(QStringLiteral("(function(){var f=document.querySelector('%1');f.value='%2';f.dispatchEvent(new Event('input'));})()")
                                        .arg(selector, text));
    }
    // The window as drawn; a web page's new frame reaches the window a few turns of the event loop
    // after its text has changed.
    void screenshot(const QString& name, QWidget* window = nullptr)
    {
        TestSupport::spin(300);
        TestSupport::saveScreenshot(window ? window : vc.get(), name);
    }

    std::unique_ptr<LoginRegisterWindow> login;
};

} // namespace

TEST_F(SecondAccount, SeesItsOwnProfileSignInGiftAndDepositsOnly)
{
    // The demo account has signed in today and taken its daily gift.
    peer.rewards().signedDays = 1;
    peer.rewards().signStatus = 3;
    peer.rewards().dayGiftTaken = true;
    ASSERT_NO_FATAL_FAILURE(logInThroughTheWindow(PeerAccount::kDemoUser, PeerAccount::kDemoPassword));
    const QStringList demoProfile = profileShows(PeerAccount::kDemoUser);
    EXPECT_TRUE(demoProfile.contains(QStringLiteral("880001"))) << demoProfile.join(u'|').toStdString();
    EXPECT_TRUE(demoProfile.contains(QStringLiteral("320")));
    const QString demoDaily = dailyRewardsShow();
    EXPECT_TRUE(demoDaily.contains(QStringLiteral("1 day"))) << demoDaily.toStdString();
    EXPECT_TRUE(demoDaily.contains(QStringLiteral("$0.50")));
    EXPECT_TRUE(vc->welfareView()->rewardList().isEmpty()) << "the demo's gift was taken";
    const QString demoRecords = depositRecordsShow(QStringLiteral("+$5000.00"));
    for (const char* deposit : {"+$5000.00", "+$2500.00", "+$2488.00"}) EXPECT_TRUE(demoRecords.contains(QLatin1String(deposit))) << demoRecords.toStdString();

    ASSERT_NO_FATAL_FAILURE(logOutThroughTheProfileMenu());
    ASSERT_NO_FATAL_FAILURE(logInThroughTheWindow(kSecondUser, kSecondPassword));
    ASSERT_EQ(LTUser::userId(), QStringLiteral("40001"));

    const QStringList profile = profileShows(kSecondUser);
    const QString shown = profile.join(u'|');
    EXPECT_TRUE(std::any_of(profile.begin(), profile.end(), [](const QString& t) { return t.contains(kSecondUser); })) << shown.toStdString();
    EXPECT_FALSE(shown.contains(PeerAccount::kDemoUser)) << shown.toStdString();
    EXPECT_FALSE(profile.contains(QStringLiteral("880001"))) << shown.toStdString();
    EXPECT_TRUE(profile.contains(QStringLiteral("8840001"))) << shown.toStdString();
    EXPECT_FALSE(profile.contains(QStringLiteral("320"))) << shown.toStdString();

    const QString daily = dailyRewardsShow();
    EXPECT_TRUE(daily.contains(QStringLiteral("0 days"))) << daily.toStdString();
    EXPECT_TRUE(daily.contains(QStringLiteral("$0.00"))) << daily.toStdString();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !vc->welfareView()->rewardList().isEmpty(); }, 15000)) << "the second account's own gift is offered";

    const QString records = depositRecordsShow(QStringLiteral("No deposits yet."));
    EXPECT_TRUE(records.contains(QStringLiteral("No deposits yet."))) << records.toStdString();
    for (const char* deposit : {"+$5000.00", "+$2500.00", "+$2488.00"}) EXPECT_FALSE(records.contains(QLatin1String(deposit))) << records.toStdString();
}

TEST_F(SecondAccount, DepositAndWithdrawalPressesAreAnsweredOnThePage)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheWindow(kSecondUser, kSecondPassword));
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("40001"));
    ASSERT_NE(account, nullptr);
    const qint64 before = account->balanceCents;

    // Below the minimum: said on the page, nothing booked.
    BaseWebView* deposit = depositTab(0);
    ASSERT_FALSE(pageShows(deposit, [](const QString& t) { return t.contains(QStringLiteral("Deposit $100.00")); }, QStringLiteral("deposit-page")).isEmpty());
    // Each deposit is paid with a method chosen and confirmed.
    typeInto(deposit, QStringLiteral("#deposit input"), QStringLiteral("20"));
    click(deposit, QStringLiteral(".method[data-method=\"Bank card\"]"));
    click(deposit, QStringLiteral("#deposit-button"));
    click(deposit, QStringLiteral("#confirm-button"));
    QString text = pageShows(deposit, [](const QString& t) { return t.contains(QStringLiteral("minimum deposit")); }, QStringLiteral("deposit-too-small"));
    EXPECT_TRUE(text.contains(QStringLiteral("The minimum deposit is $50.00."))) << text.toStdString();
    EXPECT_EQ(account->balanceCents, before);

    // $100, the chip chosen at first: answered on the page, booked, and listed in the records.
    typeInto(deposit, QStringLiteral("#deposit input"), QString());
    click(deposit, QStringLiteral("#deposit-button"));
    click(deposit, QStringLiteral("#confirm-button"));
    text = pageShows(deposit, [](const QString& t) { return t.contains(QStringLiteral("has arrived")); }, QStringLiteral("deposit-done"));
    EXPECT_TRUE(text.contains(QStringLiteral("Your deposit of $100.00 has arrived."))) << text.toStdString();
    EXPECT_EQ(account->balanceCents, before + 10000);
    const QString records = depositRecordsShow(QStringLiteral("+$100.00 · Completed"));
    EXPECT_TRUE(records.contains(QStringLiteral("+$100.00 · Completed"))) << records.toStdString();
    EXPECT_TRUE(records.contains(QStringLiteral(" · Bank card"))) << records.toStdString();

    // The withdrawal window: more than the account holds is refused, $50 is confirmed.
    WindowCenter::showWithdrawWindow();
    WebWindow* window = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<WebWindow*>(top); w && w->isVisible() && w->pageUrl().contains(QStringLiteral("withdraw.html"))) window = w;
        return window != nullptr;
    }));
    BaseWebView* page = window->detailsWeb();
    ASSERT_FALSE(pageShows(page, [](const QString& t) { return t.contains(QStringLiteral("Withdrawable")) && !t.contains(QStringLiteral("$-")); },
                           QStringLiteral("withdraw-page")).isEmpty());
    for (const auto& [amount, expected] : {std::pair{"99999999", "You can withdraw at most"}, std::pair{"50", "Your withdrawal of $50.00 is on its way."}}) {
        SCOPED_TRACE(amount);
        typeInto(page, QStringLiteral("#withdraw-amount"), QLatin1String(amount));
        click(page, QStringLiteral("#withdraw-button"));
        click(page, QStringLiteral("#confirm-button"));
        text = pageShows(page, [&](const QString& t) { return t.contains(QLatin1String(expected)); }, QString());
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << text.toStdString();
    }
    screenshot(QStringLiteral("withdraw-done"), window);
    EXPECT_EQ(account->balanceCents, before + 10000 - 5000);
    window->close();
    settle();

    // The deposits and withdrawals tab lists both, newest first, each with its state and amount in
    // the client's language; the deposit records stay the deposits'.
    struct Case {
        const char* language;
        const char* withdrawal;
        const char* withdrawalState;
        const char* depositState;
    };
    // The withdrawal goes back the way the deposit came: by bank card.
    for (const Case& c : {Case{"en-US", "Withdrawal · Bank card", "-$50.00 · Processing", "+$100.00 · Completed"},
                          Case{"de-DE", "Auszahlung · Bankkarte", "-$50.00 · In Bearbeitung", "+$100.00 · Abgeschlossen"}}) {
        SCOPED_TRACE(c.language);
        speak(QLatin1String(c.language));
        text = pageShows(depositTab(2), [&](const QString& t) { return t.contains(QString::fromUtf8(c.depositState)); },
                         QStringLiteral("deposits-and-withdrawals-") + QLatin1String(c.language));
        const qsizetype out = text.indexOf(QString::fromUtf8(c.withdrawalState));
        const qsizetype in = text.indexOf(QString::fromUtf8(c.depositState));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.withdrawal))) << text.toStdString();
        EXPECT_GE(out, 0) << text.toStdString();
        EXPECT_GT(in, out) << text.toStdString();
    }
    speak(QStringLiteral("en-US"));
    const QString deposits = depositRecordsShow(QStringLiteral("+$100.00 · Completed"));
    EXPECT_FALSE(deposits.contains(QStringLiteral("$50.00"))) << deposits.toStdString();
}
