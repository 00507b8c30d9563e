// The login and registration window against the simulated broker: what sign-in and registration
// send, where each server error shows, keep-login, the codes and their countdown, the e-mail
// registration switch and the login through an outside account.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "account/AreaCodeView.h"
#include "account/LoginField.h"
#include "account/LoginRegisterWindow.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Animation.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTHttpSession.h"
#include "platform/DefaultsStore.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Workspace.h"
#include "shell/WindowCenter.h"

#include "PeerAccount.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPushButton>
#include <QUrlQuery>

#include <memory>

namespace {

// These strings serve both ways: route() replaces the broker's answer for a path, and requestsTo()
// and lastParams() read what the window sent there.
const QString kLogin = QStringLiteral("api/user/login");
const QString kRegister = QStringLiteral("api/user/register");
const QString kSms = QStringLiteral("api/user/register/smscode");

// Owns the window of one test and counts its requests to quit. SetUp does not open the window:
// each test calls open() itself, so that routes, the language, the theme or the manual clock can
// be set before the window is built. Until then win is null.
class LoginWindow : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        // Recording keeps the names of posted notifications in order, which indexOf() needs to
        // compare when they were posted.
        NotificationCenter::defaultCenter().setRecording(true);
    }
    void TearDown() override
    {
        // The window goes first, while everything the base fixture takes down is still in place.
        win.reset();
        NetTest::TearDown();
    }
    // The window as the application delegate makes it, shown, with the area list loaded.
    LoginRegisterWindow& open()
    {
        // A second open() in the same test builds the new window before the assignment destroys
        // the old one, so stored defaults and shared data carry over, but nothing held by the old
        // window does.
        win = std::make_unique<LoginRegisterWindow>();
        win->exitAction = [this] { ++exits; };
        win->showWindow();
        // The area list is shared data, so this wait ends at once if an earlier open() filled it.
        // The waits use EXPECT and not ASSERT because a fatal assertion can only return from a
        // void function, and this one returns the window.
        EXPECT_TRUE(TestSupport::waitUntil([] { return !LTPublicData::sharedData().areaList.isEmpty(); }));
        // The area chooser asks for the list too: the window's own reply is the one that fills the
        // calling code, and on a busy machine it can come second.
        EXPECT_TRUE(TestSupport::waitUntil([this] { return !win->areaField()->text().isEmpty(); }));
        EXPECT_TRUE(TestSupport::waitUntil([this] { return !win->oauthButtons().isEmpty(); }));
        return *win;
    }
    // Replaces the content of a field the way a user would. setText() would not emit textEdited,
    // while insert() does; clear() comes first so that the new text does not join the old.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->clear();
        field->insert(text);  // as typed: the edit handlers run
    }
    void typePassword(const QString& text) { type(win->passwordField(), text); }
    // Position of the first post with this name, or -1 if it was not posted. As -1 is smaller than
    // any real position, a check of order also needs a check that the earlier name is there at
    // all.
    static int indexOf(const QString& name)
    {
        return int(NotificationCenter::defaultCenter().recordedNames().indexOf(name));
    }
    // Searches the raw bytes of the files under the test root, subdirectories included, and stops
    // at the first hit. The caller passes the text in the encoding it expects on disk, here UTF-8.
    static bool anyStoredFileContains(const QByteArray& needle)
    {
        QDirIterator it(TestSupport::testRoot(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle)) return true;
        }
        return false;
    }

    std::unique_ptr<LoginRegisterWindow> win;
    int exits = 0;
};

TEST_F(LoginWindow, EmailAndPhoneSignInSendTheExactBody)
{
    struct Case { bool email; const char* account; const char* telCode; };
    const Case cases[] = {{true, "kim@example.com", ""}, {false, "7700900123", "44"}};
    open();
    // An error reply keeps the window open, so the same window can serve both cases. This code
    // also moves the window to the registration tab, which is why each round starts with
    // setIsLogin(true).
    peer.api().route(kLogin, [](const ApiCall&) { return ApiReply::error(QStringLiteral("10043"), QStringLiteral("not registered")); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        win->setIsLogin(true);
        win->setIsEmailLogin(c.email);
        if (!c.email) {
            // More than one country can share a calling code, and without a break the last match
            // is the one chosen. That does not matter here, since only the code is compared with
            // the body sent.
            for (const auto& a : LTPublicData::sharedData().areaList)
                if (a->telCode == QLatin1String(c.telCode)) win->setCurTelMo(a);
        }
        type(win->accountField(), QString::fromLatin1(c.account));
        typePassword(QStringLiteral("secret1"));
        ASSERT_TRUE(win->loginButton()->isEnabled());
        const int before = int(peer.api().requestsTo(kLogin).size());
        win->loginButton()->click();
        // The count proves that this round's request reached the broker, and isReq() that its
        // reply has been dealt with. Without the second part the next round could start while the
        // window is still busy.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return int(peer.api().requestsTo(kLogin).size()) == before + 1 && !win->isReq(); }));
        const QJsonObject sent = lastParams(peer, kLogin);
        EXPECT_EQ(sent.value("username").toString(), QString::fromLatin1(c.account));
        EXPECT_EQ(sent.value("password").toString(), QStringLiteral("secret1"));
        // E-mail sign-in is expected to send an empty calling code, although the window has one
        // loaded; phone sign-in sends 44 without the plus sign.
        EXPECT_EQ(sent.value("telCode").toString(), QString::fromLatin1(c.telCode));
        EXPECT_FALSE(sent.contains("code"));
    }
}

TEST_F(LoginWindow, MalformedEmailNeverReachesTheServer)
{
    open();
    type(win->emailField(), QStringLiteral("kim@"));
    typePassword(QStringLiteral("secret1"));
    win->loginButton()->click();
    // That something does not happen cannot be waited for, so the event loop runs for a short
    // fixed time in which a request could have arrived.
    TestSupport::spin(100);
    EXPECT_TRUE(peer.api().requestsTo(kLogin).isEmpty());
    EXPECT_TRUE(win->errorLabel()->isVisible());
    EXPECT_EQ(win->errorLabel()->text(), WQLanguage::ltLocalizedStr("LSK_1_12"));
    EXPECT_EQ(win->errorLabel()->y(), 149) << "under the account row";
}

TEST_F(LoginWindow, TheSubmitRuleNeedsSixPasswordCharactersAndAPhoneRegistrationCode)
{
    open();
    type(win->emailField(), QStringLiteral("kim@example.com"));
    // The password is tried on both sides of its limit: five characters leave the button off, six
    // turn it on. The code further down is tried the same way with three and four digits.
    typePassword(QStringLiteral("12345"));
    EXPECT_FALSE(win->loginButton()->isEnabled());
    typePassword(QStringLiteral("123456"));
    EXPECT_TRUE(win->loginButton()->isEnabled());

    // Changing the tab takes two calls in these tests: the segment is moved to the index, then the
    // window is told about it with selectIdx().
    win->segment()->moveToIdx(1);
    win->selectIdx(1);
    win->setIsEmailLogin(false);
    type(win->phoneField(), QStringLiteral("7700900123"));
    typePassword(QStringLiteral("123456"));
    EXPECT_TRUE(win->codeField()->isVisible());
    EXPECT_FALSE(win->loginButton()->isEnabled()) << "a phone registration needs its code";
    type(win->codeField(), QStringLiteral("123"));
    EXPECT_FALSE(win->loginButton()->isEnabled());
    type(win->codeField(), QStringLiteral("1234"));
    EXPECT_TRUE(win->loginButton()->isEnabled());
    // Letters typed into the phone field go at once.
    type(win->phoneField(), QStringLiteral("77a"));
    EXPECT_EQ(win->phoneField()->text(), QStringLiteral("77"));
    type(win->phoneField(), QStringLiteral("abc"));
    EXPECT_EQ(win->phoneField()->text(), QString());
    // The password and the code are still complete here, so the emptied phone field alone turns
    // the button off.
    EXPECT_FALSE(win->loginButton()->isEnabled());
}

// Each code is answered by a route of its own, and the test then looks at three things: which tab
// is shown, which field has the red border and where the message stands. The two codes that lead
// to registration must also carry the account over and empty the password.
TEST_F(LoginWindow, TheErrorTableRoutesEachCodeToItsFieldOrTab)
{
    enum Shows { Password, RegistrationTab, Account };
    struct Case { const char* code; Shows shows; };
    const Case cases[] = {{"10103", Password}, {"10031", Password}, {"10043", RegistrationTab},
                          {"10042", RegistrationTab}, {"20001", Account}, {"10001", Account}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The round before may have ended on the registration tab, so the segment and the mode are
        // both put back.
        win->segment()->moveToIdx(0);
        win->setIsLogin(true);
        const QString code = QString::fromLatin1(c.code);
        // The code is captured by value because the route stays registered after this round's
        // variable is gone. It is also part of the message, so a label left over from the round
        // before would fail the text check below.
        peer.api().route(kLogin, [code](const ApiCall&) { return ApiReply::error(code, QStringLiteral("Message ") + code); });
        type(win->emailField(), QStringLiteral("kim@example.com"));
        typePassword(QStringLiteral("secret1"));
        win->loginAction();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->isReq() && win->errorLabel()->isVisible(); }));
        EXPECT_EQ(win->errorLabel()->text(), QStringLiteral("Message ") + code);
        const QColor red = DayNightThemeManager::sharedData().Red_Title2();
        switch (c.shows) {
        case Password:
            EXPECT_TRUE(win->isLogin());
            EXPECT_EQ(win->borderColorOf(win->passWordTxf()), red);
            // QRect::bottom() is the last row inside the rectangle, so one more is the first row
            // beneath the field. A field at y 100 with height 30 has its bottom at 129 and its
            // message at 130.
            EXPECT_EQ(win->errorLabel()->y(), win->passWordTxf()->geometry().bottom() + 1);
            EXPECT_EQ(win->passWordTxf()->stringValue(), QStringLiteral("secret1")) << "the password stays for a new try";
            break;
        case RegistrationTab:
            EXPECT_FALSE(win->isLogin());
            EXPECT_EQ(win->segment()->curIdx, 1);
            EXPECT_EQ(win->emailField()->text(), QStringLiteral("kim@example.com")) << "the account stays";
            EXPECT_TRUE(win->passWordTxf()->stringValue().isEmpty());
            break;
        case Account:
            EXPECT_TRUE(win->isLogin());
            EXPECT_EQ(win->borderColorOf(win->emailField()), red);
            EXPECT_EQ(win->errorLabel()->y(), 149);
            break;
        }
    }
    // A refusal without a message shows only the short tip.
    win->segment()->moveToIdx(0);
    win->setIsLogin(true);
    peer.api().route(kLogin, [](const ApiCall&) { return ApiReply::error(QStringLiteral("10103"), QString()); });
    type(win->emailField(), QStringLiteral("kim@example.com"));
    typePassword(QStringLiteral("secret1"));
    win->loginAction();
    // No label will appear in this case, so the tip is the only sign that the reply has been
    // handled.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->lastTip() == WQLanguage::ltLocalizedStr("LSK_5_23"); }));
    EXPECT_FALSE(win->errorLabel()->isVisible());
}

// No route is set here, so the broker's own account logic answers: a known user with a wrong
// password marks the password field, and an unknown user leads to the registration tab with the
// address still filled in.
TEST_F(LoginWindow, TheBrokersOwnRefusalsLandOnThePasswordAndTheRegistrationTab)
{
    open();
    type(win->emailField(), PeerAccount::kDemoUser);
    typePassword(QStringLiteral("wrong-password"));
    win->loginAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->errorLabel()->isVisible(); }));
    EXPECT_EQ(win->borderColorOf(win->passWordTxf()), DayNightThemeManager::sharedData().Red_Title2());
    type(win->emailField(), QStringLiteral("nobody@example.com"));
    typePassword(QStringLiteral("secret1"));
    win->loginAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->isLogin(); }));
    EXPECT_EQ(win->emailField()->text(), QStringLiteral("nobody@example.com"));
}

TEST_F(LoginWindow, SuccessPostsLoginBeforeTheWindowHidesAndKeepsNoSecretInTheDefaults)
{
    open();
    bool visibleAtLogin = false;
    QString passwordAtLogin;
    QObject observer;
    // Both values are taken inside the handler because they exist only at that moment: by the end
    // of the wait below the window is hidden and the password is empty.
    NotificationCenter::defaultCenter().addObserver(&observer, NFCK_Login, [&](const Notification&) {
        visibleAtLogin = win->isVisible();
        passwordAtLogin = win->passWordTxf()->stringValue();
    });
    type(win->emailField(), PeerAccount::kDemoUser);
    typePassword(PeerAccount::kDemoPassword);
    win->loginButton()->click();
    win->passEnter();  // Return while the first request runs sends nothing
    // Looked up before any wait, while the reply is still outstanding. After the wait the same
    // lookup has to return null, so the sweep is removed and not merely hidden.
    QWidget* sweep = NSView_SaveImg::viewWithATag(win->loginButton(), NSView_SaveImg::kProgressSweepTag);
    ASSERT_NE(sweep, nullptr) << "the button sweeps while the request runs";
    EXPECT_TRUE(sweep->isVisibleTo(win->loginButton()));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTUser::hasLogin() && !win->isVisible(); }));
    EXPECT_EQ(NSView_SaveImg::viewWithATag(win->loginButton(), NSView_SaveImg::kProgressSweepTag), nullptr) << "and the sweep is gone once applied";
    // One request in all proves that the passEnter() call above sent nothing.
    EXPECT_EQ(peer.api().requestsTo(kLogin).size(), 1);
    EXPECT_TRUE(visibleAtLogin) << "NFCK_Login comes before the window hides";
    EXPECT_EQ(passwordAtLogin, PeerAccount::kDemoPassword) << "and before the password is emptied";
    EXPECT_TRUE(win->passWordTxf()->stringValue().isEmpty());
    EXPECT_EQ(LTUser::userId(), PeerAccount::kDemoUuid);
    // Writes pending defaults to disk, since the checks below read files and not the store in
    // memory.
    DefaultsStore::shared().flush();
    const QByteArray token = LTUser::tradeToken().toUtf8();
    // contains() finds an empty array in any data, so an empty token would make the last check
    // fail for the wrong reason.
    ASSERT_FALSE(token.isEmpty());
    EXPECT_FALSE(anyStoredFileContains(PeerAccount::kDemoPassword.toUtf8())) << "no password is kept anywhere";
    QFile defaults(DefaultsStore::shared().filePath());
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    EXPECT_FALSE(defaults.readAll().contains(token)) << "the token lives in the secret store";
}

TEST_F(LoginWindow, KeepLoginKeysAreWrittenAndRefillTheRightCallingCode)
{
    open();
    win->setIsEmailLogin(false);
    std::shared_ptr<AreaMo> isleOfMan;
    // Picked by name because its code, 44, does not identify it. Only the code is stored, so after
    // the restart the test asks for an entry with 44 and not for this country.
    for (const auto& a : LTPublicData::sharedData().areaList)
        if (a->countryName == QLatin1String("Isle of Man")) isleOfMan = a;
    ASSERT_TRUE(isleOfMan);
    win->setCurTelMo(isleOfMan);
    // The account is not one the broker has to know: this reply is enough to complete a login and
    // have the keys written.
    peer.api().route(kLogin, [](const ApiCall&) {
        return ApiReply::ok(QJsonObject{{"uuid", "40100"}, {"tradeToken", "tt-40100"}, {"nickName", "Kim"}});
    });
    type(win->phoneField(), QStringLiteral("7624000111"));
    typePassword(QStringLiteral("secret1"));
    ASSERT_TRUE(win->keepButton()->isChecked()) << "showing ticks the box";
    win->loginAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->isVisible(); }));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_LoginIsKeep"), QVariant(true));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_userName"), QVariant(QStringLiteral("7624000111")));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_isEmailLogin"), QVariant(false));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_telCode"), QVariant(QStringLiteral("44")));
    EXPECT_TRUE(LoginRegisterWindow::isKeepLogin());

    // The next start: the restored code stays (the default first entry does not replace it) and the
    // list marks the entry with that code.
    LTUser::logout();
    // Emptying the shared list makes the next open() wait for a fresh load, as a real start would.
    // Otherwise the restored code would never meet the arriving list, which is the moment when the
    // first entry could replace it.
    LTPublicData::sharedData().areaList.clear();
    open();
    EXPECT_FALSE(win->isEmailLogin());
    EXPECT_EQ(win->phoneField()->text(), QStringLiteral("7624000111"));
    EXPECT_EQ(win->areaField()->text(), QStringLiteral("+44"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->curTelMo() != nullptr; }));
    EXPECT_EQ(win->curTelMo()->telCode, QStringLiteral("44"));
    EXPECT_EQ(win->areaField()->text(), QStringLiteral("+44"));
    EXPECT_TRUE(win->passWordTxf()->stringValue().isEmpty());

    // Unticked: the account is stored and the login is not kept; mode and code stay those of the last ticked login.
    win->keepButton()->setChecked(false);
    win->setIsEmailLogin(true);
    type(win->emailField(), QStringLiteral("kim@example.com"));
    typePassword(QStringLiteral("secret1"));
    win->loginAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->isVisible(); }));
    // After this login by e-mail the stored mode is still phone and the code still 44; only the
    // user name and the keep flag have changed.
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_LoginIsKeep"), QVariant(false));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_userName"), QVariant(QStringLiteral("kim@example.com")));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_isEmailLogin"), QVariant(false));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("Key_telCode"), QVariant(QStringLiteral("44")));
}

TEST_F(LoginWindow, WithNothingKeptTheWindowOpensInEmailModeWithTheFirstCallingCode)
{
    open();
    EXPECT_TRUE(win->isEmailLogin());
    EXPECT_TRUE(win->emailField()->text().isEmpty());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->curTelMo() != nullptr; }));
    // The expected text is built from the loaded list, so the test does not depend on which
    // country comes first.
    EXPECT_EQ(win->areaField()->text(), QStringLiteral("+") + LTPublicData::sharedData().areaList.first()->telCode);
}

TEST_F(LoginWindow, PhoneRegistrationCountsTheTextCodeDownAndTheVoiceCodeDoesNot)
{
    // Set before open() so that the window never runs on the real clock. From here on the
    // countdown moves only through advanceSeconds(), while the waits for replies go on as usual.
    Clock::useManualClock();
    open();
    win->segment()->moveToIdx(1);
    win->selectIdx(1);
    win->setIsEmailLogin(false);
    EXPECT_FALSE(win->sendCodeButton()->isEnabled()) << "nothing to send to yet";
    type(win->phoneField(), QStringLiteral("7700900123"));
    ASSERT_TRUE(win->sendCodeButton()->isEnabled());
    win->sendCodeButton()->click();
    // The idle value is 60 and the reply to the send takes it straight to 59, so the button never
    // reads 60s.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->codeTimerNumber() == 59; }));
    EXPECT_EQ(win->sendCodeButton()->text(), QStringLiteral("59s"));
    EXPECT_FALSE(win->sendCodeButton()->isEnabled());
    EXPECT_TRUE(win->canShowVoiceAuth()) << "the broker offers voice codes";
    EXPECT_FALSE(win->voiceAuthLabel()->isVisible()) << "the offer waits for 20s";
    QStringList shown;
    // From 59, 58 steps lead down to 1, so the texts run from 58s to 1s. The voice offer is looked
    // at when the number is 20, after 39 steps. One more step after the loop ends the countdown:
    // the number goes back to 60 and the button gets its usual text.
    for (int i = 0; i < 58; ++i) {
        Clock::advanceSeconds(1);
        shown << win->sendCodeButton()->text();
        if (win->codeTimerNumber() == 20) {
            EXPECT_TRUE(win->voiceAuthLabel()->isVisible());
        }
    }
    EXPECT_EQ(shown.first(), QStringLiteral("58s"));
    EXPECT_EQ(shown.last(), QStringLiteral("1s"));
    EXPECT_FALSE(win->sendCodeButton()->isEnabled());
    Clock::advanceSeconds(1);
    EXPECT_TRUE(win->sendCodeButton()->isEnabled()) << "59 seconds after the send";
    EXPECT_EQ(win->sendCodeButton()->text(), WQLanguage::ltLocalizedStr("LSK_1_18"));
    EXPECT_EQ(win->codeTimerNumber(), 60);
    const QJsonObject sms = lastParams(peer, kSms);
    EXPECT_EQ(sms.value("telNum").toString(), QStringLiteral("7700900123"));
    EXPECT_FALSE(sms.contains("type")) << "a text message has no type";

    // The voice code: no countdown, the reply's message as a tip.
    win->voiceLinkClicked(QStringLiteral("voiceAuthAgree://"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(kSms).size() == 2 && !win->lastTip().isEmpty(); }));
    EXPECT_EQ(lastParams(peer, kSms).value("type").toInt(), 2);
    EXPECT_EQ(win->lastTip(), QStringLiteral("A call with your code is on its way"));
    EXPECT_EQ(win->codeTimerNumber(), 60);
    EXPECT_TRUE(win->sendCodeButton()->isEnabled());
}

TEST_F(LoginWindow, PhoneRegistrationWithTheSentCodeLogsTheNewUserIn)
{
    open();
    win->segment()->moveToIdx(1);
    win->selectIdx(1);
    win->setIsEmailLogin(false);
    type(win->phoneField(), QStringLiteral("7700900456"));
    // The field shows the code with a plus sign, so +44 becomes 44, the form that the broker's
    // account key and the request use.
    const QString telCode = win->areaField()->text().mid(1);
    win->sendCodeAction();
    // This test runs on the real clock, so the number may already have dropped below 59 when it is
    // looked at; anything under 60 means the send was accepted.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->codeTimerNumber() < 60; }));
    // A wrong code lands under the code field.
    type(win->codeField(), QStringLiteral("0000000"));
    typePassword(QStringLiteral("secret1"));
    win->loginButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->errorLabel()->isVisible(); }));
    EXPECT_EQ(win->errorLabel()->y(), win->codeField()->geometry().bottom() + 1);
    // Takes the place of reading the text message: the broker keeps each sent code under a key
    // made of the calling code and the number.
    const QString code = peer.account()->sentCodes.value(PeerAccount::accountKey(telCode, QStringLiteral("7700900456")));
    ASSERT_EQ(code.size(), 6);
    type(win->codeField(), code);
    typePassword(QStringLiteral("secret1"));
    // Drops what was recorded up to here, so the positions below belong to this registration
    // alone.
    NotificationCenter::defaultCenter().clearRecorded();
    win->loginButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->isVisible(); }));
    EXPECT_TRUE(LTUser::hasLogin());
    const QJsonObject sent = lastParams(peer, kRegister);
    EXPECT_EQ(sent.value("username").toString(), QStringLiteral("7700900456"));
    EXPECT_EQ(sent.value("telCode").toString(), telCode);
    EXPECT_EQ(sent.value("code").toString(), code);
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("mobileNum"), QVariant(QStringLiteral("7700900456")));
    // The gift window is announced first, then the login, then the registration. Checking that the
    // first position is not negative is enough for all three, because the other two must be
    // greater.
    const int gift = indexOf(NFCK_ShowRegGiftWin), login = indexOf(NFCK_Login), reg = indexOf(NFCK_Register);
    EXPECT_GE(gift, 0);
    EXPECT_LT(gift, login);
    EXPECT_LT(login, reg);
    EXPECT_TRUE(win->isLogin()) << "back on the login tab";
    EXPECT_TRUE(win->codeField()->text().isEmpty());

    // The same phone again: the broker says it is registered, and the window goes to the login tab in phone mode.
    LTUser::logout();
    // The same window is shown again instead of calling open(), so this part also covers a window
    // that has already completed a registration.
    win->showWindow();
    win->segment()->moveToIdx(1);
    win->selectIdx(1);
    win->setIsEmailLogin(false);
    type(win->phoneField(), QStringLiteral("7700900456"));
    win->sendCodeAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(kSms).size() == 2; }));
    TestSupport::waitUntil([&] { return !peer.account()->sentCodes.isEmpty(); });
    type(win->codeField(), peer.account()->sentCodes.value(PeerAccount::accountKey(telCode, QStringLiteral("7700900456"))));
    typePassword(QStringLiteral("secret1"));
    win->registerAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->isLogin(); }));
    EXPECT_FALSE(win->isEmailLogin());
    EXPECT_TRUE(win->errorLabel()->isVisible());
}

TEST_F(LoginWindow, EmailRegistrationSwitchedOffForcesPhoneModeOnTheRegistrationTabOnly)
{
    // Set before open(), because the window asks for this switch on its own; open() does not wait
    // for the answer, so the test does.
    peer.api().route(QStringLiteral("api/user/register/emailEnable"),
                     [](const ApiCall&) { return ApiReply::ok(QJsonObject{{"emailEnable", false}}); });
    open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !win->emailRegisterEnable(); }));
    EXPECT_TRUE(win->isEmailLogin());
    EXPECT_TRUE(win->emailButton()->isVisible()) << "the login tab still offers e-mail";
    win->segment()->moveToIdx(1);
    win->selectIdx(1);
    EXPECT_FALSE(win->isEmailLogin());
    EXPECT_FALSE(win->emailButton()->isVisible());
    // With e-mail gone, the phone button moves into its place; back on the login tab it stands to
    // the right of it again.
    EXPECT_EQ(win->mobileButton()->x(), win->emailButton()->x());
    win->segment()->moveToIdx(0);
    win->selectIdx(0);
    EXPECT_TRUE(win->emailButton()->isVisible());
    EXPECT_GT(win->mobileButton()->x(), win->emailButton()->geometry().right());
    EXPECT_FALSE(win->isEmailLogin()) << "the mode stays phone until the user picks e-mail";
}

// The account typed on the login tab is set aside when the tab changes: registration starts with
// an empty field, and going back restores the address. The keep-login box belongs to the login tab
// only.
TEST_F(LoginWindow, RegistrationTabKeepsTheLoginAccountAndGivesItBack)
{
    open();
    type(win->emailField(), QStringLiteral("kim@example.com"));
    win->segment()->moveToIdx(1);
    win->selectIdx(1);
    EXPECT_TRUE(win->emailField()->text().isEmpty());
    EXPECT_FALSE(win->keepButton()->isVisible());
    win->segment()->moveToIdx(0);
    win->selectIdx(0);
    EXPECT_EQ(win->emailField()->text(), QStringLiteral("kim@example.com"));
}

TEST_F(LoginWindow, ExternalLoginThroughTheBrokersPageCompletesTheLogin)
{
    open();
    const auto buttons = win->oauthButtons();
    ASSERT_EQ(buttons.size(), 3);
    // Three buttons start 90 apart, with the middle one at 165. Two buttons start at 120, which is
    // 165 less half a step, so the row stays centred whatever their number.
    EXPECT_EQ(buttons.at(0)->x(), 75);
    EXPECT_EQ(buttons.at(1)->x(), 165);
    EXPECT_EQ(buttons.at(2)->x(), 255);
    const QString expected = peer.staticSiteUrl() + QStringLiteral("vantropcstatic/authlogin/index.html#/?logintype=1");
    EXPECT_EQ(buttons.at(0)->property("stringTag").toString(), expected) << "the built-in page under authPageUrl";
    // Forgets windows opened earlier, so that last() can only be the page this click opened.
    WindowCenter::clearOpened();
    buttons.at(0)->click();
    ASSERT_FALSE(WindowCenter::opened().isEmpty());
    EXPECT_EQ(WindowCenter::opened().last().args.value("url").toString(), expected);

    // What the page does: read the signed-in user from the broker and hand it to the page bridge,
    // which stores it and posts NFCK_LoginSuccess.
    QNetworkReply* reply = LTHttpSession::manager().get(
        LTHttpSession::request(QUrl(peer.staticSiteUrl() + QStringLiteral("vantropcstatic/authlogin/session.json?logintype=1"))));
    QByteArray body;
    QObject::connect(reply, &QNetworkReply::finished, [&] { body = reply->readAll(); reply->deleteLater(); });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !body.isEmpty(); }));
    const QVariantMap userinfo = QJsonDocument::fromJson(body).object().value("userinfo").toObject().toVariantMap();
    ASSERT_EQ(userinfo.value("uuid").toString(), PeerAccount::kDemoUuid);
    // The user is stored before the notification is posted, in the order the page bridge uses, so
    // the window finds a logged-in user when it reacts.
    LTUser::saveUser(userinfo);
    NotificationCenter::defaultCenter().clearRecorded();
    NotificationCenter::defaultCenter().post(NFCK_LoginSuccess);
    // There is no wait between the post and this check: the window has to hide while the
    // notification is being delivered.
    EXPECT_FALSE(win->isVisible());
    EXPECT_GE(indexOf(NFCK_Login), 0);
    EXPECT_TRUE(LoginRegisterWindow::isKeepLogin()) << "the next start stays logged in";
}

TEST_F(LoginWindow, AProvidersOwnLinkWinsAndUnknownTypesStayInert)
{
    // The first provider brings a link, which is used as it is instead of the built-in page. The
    // second has an unlisted type and no link: it still gets a button, but with an empty
    // stringTag, and a click on it opens nothing.
    peer.api().route(QStringLiteral("api/startup/oauth/list"), [this](const ApiCall&) {
        return ApiReply::ok(QJsonArray{QJsonObject{{"loginType", 2}, {"link", peer.staticSiteUrl() + "own/facebook.html"}},
                                       QJsonObject{{"loginType", 9}, {"link", ""}}});
    });
    open();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return win->oauthButtons().size() == 2; }));
    const auto buttons = win->oauthButtons();
    EXPECT_EQ(buttons.at(0)->x(), 120);
    EXPECT_EQ(buttons.at(0)->property("stringTag").toString(), peer.staticSiteUrl() + "own/facebook.html");
    EXPECT_TRUE(buttons.at(1)->property("stringTag").toString().isEmpty());
    WindowCenter::clearOpened();
    buttons.at(1)->click();
    EXPECT_TRUE(WindowCenter::opened().isEmpty());
}

TEST_F(LoginWindow, TheResetPageGetsTheStandardParametersButNoIdentity)
{
    // Logged in first on purpose: without a user and a token there would be no identity that could
    // be left out of the address.
    logIn(QStringLiteral("40001"), QStringLiteral("tt-secret"));
    open();
    win->forgetButton()->click();
    ASSERT_FALSE(Workspace::openedUrls().isEmpty());
    const QUrl url(Workspace::openedUrls().last());
    EXPECT_TRUE(url.toString().startsWith(peer.staticSiteUrl() + QStringLiteral("reset")));
    const QUrlQuery q(url);
    EXPECT_TRUE(q.hasQueryItem("language"));
    EXPECT_TRUE(q.hasQueryItem("device"));
    EXPECT_FALSE(q.hasQueryItem("uuid"));
    EXPECT_FALSE(q.hasQueryItem("tradeToken"));
    // Looks for the token's value anywhere in the address, also under another parameter name.
    EXPECT_FALSE(url.toString().contains("tt-secret"));
}

TEST_F(LoginWindow, TheCloseButtonQuitsThroughTheNormalPath)
{
    open();
    win->closeButton()->click();
    // The window does not end the program itself; it calls exitAction, which the fixture replaces
    // with a counter.
    EXPECT_EQ(exits, 1);
}

TEST_F(LoginWindow, TheLostLoginNoticeStandsClearOfTheLinkAndTheOutsideAccountButtonsInEveryLanguage)
{
    open();
    // The client's own notice, and a server's message as long as two lines.
    const QString longMessage = QStringLiteral("Your session has ended because your account was used to log in on another "
                                               "device or the login expired. Please log in again.");
    for (const QVariant& language : WQLanguage::locLanguages()) {
        const QString code = language.toMap().value(QStringLiteral("i18nCode")).toString();
        // An empty server message makes the window use its own notice, so each language is tried
        // with both texts.
        for (const QString& message : {QString(), longMessage}) {
            SCOPED_TRACE(code.toStdString() + (message.isEmpty() ? " own notice" : " server message"));
            WQLanguage::setLanguage(code);
            // setLanguage() alone is not enough for a window that is already open; the
            // notification is what tells it to change its texts.
            NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
            LTPublicData::sharedData().otherLoginErrorMsg = message;
            // Called again in each round, after the message has been set, so that the notice is
            // filled with the current language and message.
            win->setIsOtherLogin(true);
            QLabel* notice = win->otherErrorLabel();
            ASSERT_TRUE(notice->isVisible());
            ASSERT_FALSE(notice->text().isEmpty());
            // What the notice paints: its wrapped text from the label's top left.
            const QRect text = notice->fontMetrics()
                                   .boundingRect(QRect(0, 0, notice->width(), 1000), Qt::TextWordWrap | Qt::AlignLeft, notice->text())
                                   .translated(notice->pos());
            EXPECT_LE(text.height(), notice->height()) << "not cut";
            EXPECT_TRUE(win->rightView()->rect().contains(text)) << "inside the window";
            EXPECT_FALSE(text.intersects(win->forgetButton()->geometry())) << "clear of the link";
            EXPECT_FALSE(text.intersects(win->loginButton()->geometry())) << "clear of the submit button";
            // The geometry of these buttons is relative to their own parent, so their top left
            // corner is first mapped to the right-hand view, where the notice was measured.
            for (QPushButton* b : win->oauthButtons())
                EXPECT_FALSE(text.intersects(QRect(b->mapTo(win->rightView(), QPoint(0, 0)), b->size()))) << "clear of the outside-account buttons";
        }
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    // The message is shared data and would otherwise still be set after this test; without it the
    // picture shows the client's own notice.
    LTPublicData::sharedData().otherLoginErrorMsg.clear();
    win->setIsOtherLogin(true);
    TestSupport::saveScreenshot(win.get(), QStringLiteral("login_tab_lost_login_notice"));
}

TEST_F(LoginWindow, ScreenshotsOfBothTabsInBothThemesAndTwoLanguages)
{
    struct Case { const char* language; bool day; };
    const Case cases[] = {{"en-US", true}, {"en-US", false}, {"de-DE", true}, {"zh-CN", false}};
    for (const Case& c : cases) {
        // Language and theme are set before open(), so each round builds its window with them from
        // the start. The first notification finds no window yet; the later ones reach the window
        // of the round before, which open() then replaces.
        WQLanguage::setLanguage(QString::fromLatin1(c.language));
        NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        DayNightThemeManager::sharedData().changeTheme(c.day);
        open();
        // Gives names such as login_tab_en-US_day, so the pictures of the four cases do not
        // overwrite each other.
        const QString tag = QStringLiteral("%1_%2").arg(QString::fromLatin1(c.language), c.day ? "day" : "night");
        type(win->emailField(), QStringLiteral("kim@example.com"));
        typePassword(QStringLiteral("secret1"));
        TestSupport::saveScreenshot(win.get(), QStringLiteral("login_tab_") + tag);
        win->segment()->moveToIdx(1);
        win->selectIdx(1);
        win->setIsEmailLogin(false);
        type(win->phoneField(), QStringLiteral("7700900123"));
        TestSupport::saveScreenshot(win.get(), QStringLiteral("register_tab_") + tag);
        win->txfBtnActin();
        // The list can be on screen before its entries are there, so the picture waits for both.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return win->codeView()->isVisible() && !win->codeView()->list().isEmpty(); }));
        TestSupport::saveScreenshot(win.get(), QStringLiteral("area_list_") + tag);
    }
}

} // namespace
