// The phone binding and phone change windows against the broker: the calling code, the SMS code
// (type 1 or 2) with its countdown on the manual clock, the voice-code offer, the error routing
// and what a success stores.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "account/AccountWindowKit.h"
#include "account/AddPhoneWindow.h"
#include "account/AreaCodeView.h"
#include "account/ModifyPhoneWindow.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"
#include "ui/LTTypeField.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {

// The same paths serve to hold or reroute replies and to look up what was sent, so they must match
// what the windows request.
const QString kPhoneWindowsSms = QStringLiteral("api/user/info/smscode");
const QString kBind = QStringLiteral("api/user/info/bind/phone");
const QString kPhoneWindowsUpdate = QStringLiteral("api/user/info/update/phone");
const QString kAreas = QStringLiteral("api/dict/login/country");

// Every test starts logged in, with a fresh record and no countdown running. The record, the
// countdown ends, the open windows, the clock and the last tip are shared by the whole process and
// outlive a window, so SetUp resets most of them and TearDown closes windows before it takes the
// record away.
class PhoneWindows : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("40020"), QStringLiteral("tt-40020"));
        // The fixture keeps its own pointer to the record the windows see, so a test can read back
        // what a successful bind wrote into it.
        vip = std::make_shared<UserVipExInfoMo>();
        auto& hub = LTPublicData::sharedData();
        hub.vipInfoMo = vip;
        // A countdown end left in the shared data would make the next window open in
        // mid-countdown, with its send button off. Zero means that none is running.
        hub.endTime_bindPhone = 0;
        hub.endTime_modifyPhone = 0;
        NotificationCenter::defaultCenter().setRecording(true);
        // The last tip is static. An old one would end a wait for a non-empty tip before the reply
        // came.
        AccountWindowKit::clearLastTip();
    }
    void TearDown() override
    {
        // A copy of the list is walked, so it does not matter whether hideAction changes winArr on
        // the way.
        const auto windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        LTPublicData::sharedData().vipInfoMo = nullptr;
        NotificationCenter::defaultCenter().setRecording(false);
        // A manual clock stands still unless it is advanced, so it must not stay in place for the
        // tests that follow.
        Clock::useSystemClock();
        NetTest::TearDown();
    }
    // Sets the text and then runs the field's edit callback by hand, so the window checks its
    // buttons and errors as after real input. The callback is tested first because calling an
    // empty std::function throws.
    static void type(LTTypeField* f, const QString& text)
    {
        f->setStringValue(text);
        if (f->editBlock) f->editBlock(false, text);
    }
    static bool posted(const QString& name) { return NotificationCenter::defaultCenter().recordedNames().contains(name); }
    static QString tip() { return AccountWindowKit::lastTip(); }
    // The window with the area whose calling code is `telCode` chosen.
    template <class W>
    static W* openWith(const QString& telCode)
    {
        W* w = W::showWindow();
        // The window picks a calling code itself once the area list has arrived. Before that
        // areaList may still be empty and the search below would find nothing.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !w->telCode().isEmpty(); }));
        for (const auto& area : LTPublicData::sharedData().areaList)
            if (area->telCode == telCode) w->setCurTelMo(area);
        // If no area has the code, the loop changes nothing and this check reports it, so a wrong
        // code does not go unnoticed.
        EXPECT_EQ(w->telCode(), telCode);
        return w;
    }
    // isVisibleTo asks whether the label would show if the window were shown, so the answer does
    // not depend on the state of the window's own parents.
    static bool voiceShown(PhoneWindowBase* w) { return w->voiceAuthLab()->isVisibleTo(w); }

    std::shared_ptr<UserVipExInfoMo> vip;
};

TEST_F(PhoneWindows, NothingIsSentUntilACallingCodeIsChosen)
{
    // The hold has to be in place before the window opens, or the area list could arrive and
    // enable the buttons before they are checked.
    peer.api().holdPath(kAreas, true);
    AddPhoneWindow* w = AddPhoneWindow::showWindow();
    type(w->field(), QStringLiteral("7700900123"));
    type(w->codeField(), QStringLiteral("1234"));
    EXPECT_TRUE(w->telCode().isEmpty());
    EXPECT_FALSE(w->codeField()->numBtn->isEnabled()) << "no calling code loaded";
    EXPECT_FALSE(w->sureBtn()->isEnabled());
    // Calling the actions directly goes past the disabled buttons, so the windows' own check for a
    // calling code is tested as well.
    w->reqSendCode(false);
    w->sureAction();
    // There is no event to wait for when nothing should be sent, so the event loop runs for a
    // short while to let a stray request reach the broker.
    TestSupport::spin(50);
    EXPECT_TRUE(peer.api().requestsTo(kPhoneWindowsSms).isEmpty());
    EXPECT_TRUE(peer.api().requestsTo(kBind).isEmpty());

    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() > 0; }));
    // The hold is lifted before the parked replies go out, so an area request made from now on is
    // answered at once.
    peer.api().holdPath(kAreas, false);
    // Going from the last index down keeps the lower indexes valid when a release takes its entry
    // out of the list.
    for (int i = peer.api().heldCount() - 1; i >= 0; --i) peer.api().releaseHeld(i);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->telCode().isEmpty(); }));
    EXPECT_EQ(w->telCode(), LTPublicData::sharedData().areaList.first()->telCode) << "the first of the list";
    EXPECT_EQ(w->areaBtn()->text(), QStringLiteral("+") + w->telCode());
    // The number and the code were typed before the list came. Both buttons turn on with no
    // further edit, so the arrival of a calling code must check them again.
    EXPECT_TRUE(w->codeField()->numBtn->isEnabled());
    EXPECT_TRUE(w->sureBtn()->isEnabled());
}

// Runs the same minute twice: with code 49 the voice offer appears near the end of the countdown,
// with code 44 it never does. The clock moves only when the test advances it, so the button titles
// are exact.
TEST_F(PhoneWindows, BindingCountsTheCodeDownOnTheClockAndOffersTheVoiceCodeOnlyWhenAllowed)
{
    struct Case { const char* telCode; bool voice; };
    for (const Case c : {Case{"49", true}, Case{"44", false}}) {
        SCOPED_TRACE(c.telCode);
        Clock::useManualClock(1700000000000);
        // The clock goes back to the same start in each pass. The end left by the first pass,
        // 1700000060, would then lie 60 seconds ahead and the second window would open already
        // counting.
        LTPublicData::sharedData().endTime_bindPhone = 0;
        AddPhoneWindow* w = openWith<AddPhoneWindow>(QLatin1String(c.telCode));
        type(w->field(), QStringLiteral("7700900123"));
        w->codeField()->numBtnActon();
        // The countdown starts when the reply is handled, not on the press, so it has to be
        // awaited.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return w->codeField()->cutdowning; })) << tip().toStdString();
        const QJsonObject sent = lastParams(peer, kPhoneWindowsSms);
        EXPECT_EQ(sent.value("type").toInt(), 1);
        EXPECT_EQ(sent.value("telCode").toString(), QLatin1String(c.telCode));
        EXPECT_EQ(sent.value("mobile").toString(), QStringLiteral("7700900123"));
        EXPECT_FALSE(sent.contains("smsType")) << "a text message";
        EXPECT_EQ(w->canShowVoiceAuth(), c.voice);
        // The clock is set in milliseconds but the end is kept in seconds: 1700000000000 / 1000 +
        // 60 = 1700000060.
        EXPECT_EQ(LTPublicData::sharedData().endTime_bindPhone, 1700000060);
        bool shownEarly = false, shownLate = false;
        // After s steps 60 - s seconds are left: s = 39 leaves 21, still too early, and s = 40
        // leaves 20, where the offer may begin. Single steps let the label be sampled at each
        // second, which one jump of 59 would skip.
        for (int s = 1; s <= 59; ++s) {
            Clock::advanceSeconds(1);
            if (s < 40) shownEarly |= voiceShown(w);
            else shownLate |= voiceShown(w);
        }
        EXPECT_FALSE(shownEarly) << "the offer waits for the last 20 seconds";
        EXPECT_EQ(shownLate, c.voice);
        EXPECT_EQ(w->codeField()->numBtn->title(), QStringLiteral("1s"));
        // The 60th second ends the countdown: the button is enabled again and gets its normal
        // title back.
        Clock::advanceSeconds(1);
        EXPECT_TRUE(w->codeField()->numBtn->isEnabled());
        EXPECT_EQ(w->codeField()->numBtn->title(), lsk("LSK_1_18"));
        if (c.voice) {
            TestSupport::saveScreenshot(w, QStringLiteral("bind_phone_voice_offer"));
            // The handler is given the link's address as a click on the label would pass it. It
            // sends a second code request, this time with smsType 2.
            w->voiceLinkClicked(QStringLiteral("voiceAuthAgree://"));
            // The text message was the first request, so the voice call makes two. The tip is
            // awaited too, because a request seen by the broker does not mean that its reply has
            // been handled.
            ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(kPhoneWindowsSms).size() >= 2 && !tip().isEmpty(); }));
            EXPECT_EQ(lastParams(peer, kPhoneWindowsSms).value("smsType").toInt(), 2);
            EXPECT_EQ(tip(), QStringLiteral("We are calling you"));
        }
        w->cancelAction();
        // Requests and tip are dropped between the passes, so lastParams and the waits see the
        // next pass alone.
        peer.api().clearRequests();
        AccountWindowKit::clearLastTip();
    }
}

// The end of the countdown lives in the shared data and not in the window, so closing the window
// does not stop it and a new one picks it up.
TEST_F(PhoneWindows, ReopeningDuringTheCountdownResumesIt)
{
    Clock::useManualClock(1700000000000);
    AddPhoneWindow* w = openWith<AddPhoneWindow>(QStringLiteral("44"));
    type(w->field(), QStringLiteral("7700900123"));
    w->codeField()->numBtnActon();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->codeField()->cutdowning; }));
    Clock::advanceSeconds(10);
    w->cancelAction();
    AddPhoneWindow* again = AddPhoneWindow::showWindow();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(again->field()->stringValue().isEmpty()) << "a new window";
    EXPECT_TRUE(again->codeField()->cutdowning);
    Clock::advanceSeconds(1);
    // The end is 1700000060 and the clock stands at 1700000011 after 10 + 1 seconds, which leaves
    // 49.
    EXPECT_EQ(again->codeField()->numBtn->title(), QStringLiteral("49s"));
    EXPECT_FALSE(again->codeField()->numBtn->isEnabled());
}

// Follows three failures to three places: a bad number under the number field, a wrong code under
// the code field, and an error that belongs to neither as a tip.
TEST_F(PhoneWindows, BindingErrorsLandUnderTheirFieldsAndSuccessStoresTheNumber)
{
    AddPhoneWindow* w = openWith<AddPhoneWindow>(QStringLiteral("44"));
    type(w->field(), QStringLiteral("123"));  // too short for the broker: 10006
    w->codeField()->numBtnActon();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->errorLab()->text().isEmpty(); })) << tip().toStdString();
    EXPECT_EQ(w->errorLab()->text(), QStringLiteral("not a phone number"));
    EXPECT_TRUE(w->codeField()->numBtn->isEnabled()) << "the send button is usable again";
    EXPECT_FALSE(w->codeField()->cutdowning);

    type(w->field(), QStringLiteral("7700900123"));
    // Editing the number clears its error at once, without a new request.
    EXPECT_TRUE(w->errorLab()->text().isEmpty());
    type(w->codeField(), QStringLiteral("123"));
    EXPECT_FALSE(w->sureBtn()->isEnabled()) << "3 digits";
    type(w->codeField(), QStringLiteral("1111"));
    EXPECT_TRUE(w->sureBtn()->isEnabled());
    // QPushButton ignores click() while disabled, so the wait below also shows that the button
    // really was enabled.
    w->sureBtn()->click();  // the broker takes 1234 only: 10036
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->errorCodeLab()->text().isEmpty(); }));
    EXPECT_EQ(w->errorCodeLab()->text(), QStringLiteral("wrong verification code"));
    EXPECT_FALSE(w->sureBtn()->isEnabled()) << "until the code is edited";
    TestSupport::saveScreenshot(w, QStringLiteral("bind_phone_code_error"));

    // From here the broker answers with 500, which fits neither field, so its message has to come
    // out as a tip and both error labels must stay empty.
    peer.api().route(kBind, [](const ApiCall&) { return ApiReply::error(QStringLiteral("500"), QStringLiteral("Busy")); });
    type(w->codeField(), QStringLiteral("1234"));
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tip() == QStringLiteral("Busy"); }));
    EXPECT_TRUE(w->errorLab()->text().isEmpty());
    EXPECT_TRUE(w->errorCodeLab()->text().isEmpty());
}

TEST_F(PhoneWindows, ASuccessfulBindStoresTheNumberAndAnnouncesIt)
{
    AddPhoneWindow* w = openWith<AddPhoneWindow>(QStringLiteral("44"));
    type(w->field(), QStringLiteral("7700900123"));
    type(w->codeField(), QStringLiteral("1234"));
    // The window may be deleted once the bind succeeds. QPointer turns null in that case, so the
    // last check can accept a deleted window as well as a hidden one.
    QPointer<AddPhoneWindow> watched(w);
    w->sureAction();
    // The stored values are read below without another wait, so they must be in place by the time
    // the notification is seen.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_ChangeSuccess_Phone); })) << tip().toStdString();
    const QJsonObject sent = lastParams(peer, kBind);
    EXPECT_EQ(sent.value("telCode").toString(), QStringLiteral("44"));
    EXPECT_EQ(sent.value("code").toString(), QStringLiteral("1234"));
    // The number is kept twice, in the user defaults and in the record in memory, and both copies
    // must change together.
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("telCode")), QStringLiteral("44"));
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("mobileNum")), QStringLiteral("7700900123"));
    EXPECT_EQ(vip->mobileNum, QStringLiteral("7700900123"));
    EXPECT_EQ(vip->telCode, QStringLiteral("44"));
    EXPECT_TRUE(!watched || !watched->isVisible());
}

TEST_F(PhoneWindows, ChangingSendsType2AndThePasswordAndPlacesPasswordErrors)
{
    // The old number must be stored before the window opens, because its label is read right after
    // opening. The localized text gets it as (+49)15112345678.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("49"), QStringLiteral("telCode"));
    NSUserDefaults_LT::lt_setObj(QStringLiteral("15112345678"), QStringLiteral("mobileNum"));
    ModifyPhoneWindow* w = openWith<ModifyPhoneWindow>(QStringLiteral("44"));
    EXPECT_EQ(w->curPhoneLab()->text(), WQLanguage::localizedStr(QStringLiteral("LSK_1_69"), {QStringLiteral("(+49)15112345678")}));
    type(w->field(), QStringLiteral("7700900999"));
    w->codeField()->numBtnActon();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->codeField()->cutdowning; })) << tip().toStdString();
    // A change asks for its code with type 2, where a binding sends 1.
    EXPECT_EQ(lastParams(peer, kPhoneWindowsSms).value("type").toInt(), 2);

    // The confirm button needs the code and the password together. Each is taken away in turn: a
    // full code without a password, then a password with three digits.
    type(w->codeField(), QStringLiteral("1234"));
    EXPECT_FALSE(w->sureBtn()->isEnabled()) << "no password yet";
    type(w->pwdField(), QStringLiteral("secret"));
    EXPECT_TRUE(w->sureBtn()->isEnabled());
    type(w->codeField(), QStringLiteral("123"));
    EXPECT_FALSE(w->sureBtn()->isEnabled()) << "a digit less";
    type(w->codeField(), QStringLiteral("1234"));

    // Code 10031 is the password error, so its message goes under the password field and turns the
    // confirm button off.
    peer.api().route(kPhoneWindowsUpdate, [](const ApiCall&) { return ApiReply::error(QStringLiteral("10031"), QStringLiteral("wrong password")); });
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->errorPwdLab()->text() == QStringLiteral("wrong password"); }));
    EXPECT_FALSE(w->sureBtn()->isEnabled());
    TestSupport::saveScreenshot(w, QStringLiteral("change_phone_password_error"));

    peer.api().route(kPhoneWindowsUpdate, [](const ApiCall&) { return ApiReply::ok(); });
    // Typing the same password again still runs the edit callback, as a user's second try would.
    type(w->pwdField(), QStringLiteral("secret"));
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_ChangeSuccess_Phone); }));
    EXPECT_EQ(lastParams(peer, kPhoneWindowsUpdate).value("password").toString(), QStringLiteral("secret"));
    // Both values began as the old number and 49, so these checks prove that they were
    // overwritten.
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("mobileNum")), QStringLiteral("7700900999"));
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("telCode")), QStringLiteral("44"));
    EXPECT_EQ(tip(), lsk("LSK_1_72"));
}

TEST_F(PhoneWindows, TheAreaListOpensOverTheWindowAndAPickClosesIt)
{
    AddPhoneWindow* w = openWith<AddPhoneWindow>(QStringLiteral("49"));
    w->showArea();
    ASSERT_TRUE(w->codeView()->isVisible());
    // The view is visible before it has entries, so the list is awaited separately.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->codeView()->list().isEmpty(); }));
    TestSupport::saveScreenshot(w, QStringLiteral("bind_phone_area_list"));
    const auto pick = w->codeView()->list().last();
    // The pick takes effect within the call: the view is closed and the calling code set with no
    // wait in between.
    w->codeView()->clickAreaAction(pick);
    EXPECT_FALSE(w->codeView()->isVisible());
    EXPECT_EQ(w->telCode(), pick->telCode);
}

} // namespace
