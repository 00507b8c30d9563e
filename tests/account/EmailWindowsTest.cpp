// The e-mail windows of the profile against the broker: binding, the mailed code (purpose 216),
// changing the address (purpose 214), the information and modification-failure notices.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"
#include "support/PixelContrast.h"
#include "support/TestSupport.h"

#include "account/AccountWindowKit.h"
#include "account/AddEmailWindow.h"
#include "account/EmailInfoWindow.h"
#include "account/ModifyEmailNewWindow.h"
#include "account/ModifyFailureWindow.h"
#include "account/VerifyEmailCodeWindow.h"
#include "account/VerifyEmailWindow.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"
#include "ui/LTTypeField.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {

const QString kSendCode = QStringLiteral("api/user/linkEmail/sendCode");
// Serves both the verification of the present address and the change to a new one; the "type"
// parameter, 216 or 214, tells them apart.
const QString kUpdate = QStringLiteral("api/user/linkEmail/update");

class EmailWindows : public NetTest {
protected:
    // The shared profile record starts with an address, which the windows show or send.
    // Notifications are recorded from here on, so posted() sees those of the running test.
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("40010"), QStringLiteral("tt-40010"));
        vip = std::make_shared<UserVipExInfoMo>();
        vip->email = QStringLiteral("kim@example.com");
        LTPublicData::sharedData().vipInfoMo = vip;
        NotificationCenter::defaultCenter().setRecording(true);
        AccountWindowKit::clearLastTip();
    }
    void TearDown() override
    {
        // A copy, so that closing windows can't change the list while the loop runs over it.
        // Entries may be null.
        const auto windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        LTPublicData::sharedData().vipInfoMo = nullptr;
        NotificationCenter::defaultCenter().setRecording(false);
        // Puts back the system clock even when a test with the manual clock ended early.
        Clock::useSystemClock();
        NetTest::TearDown();
    }
    // Sets the text first and then calls the edit handler, so a handler that reads the field finds
    // the new text. The windows rely on this handler to enable their buttons and to clear errors.
    static void type(LTTypeField* f, const QString& text)
    {
        f->setStringValue(text);
        if (f->editBlock) f->editBlock(false, text);
    }
    static bool posted(const QString& name) { return NotificationCenter::defaultCenter().recordedNames().contains(name); }
    static QString tip() { return AccountWindowKit::lastTip(); }

    std::shared_ptr<UserVipExInfoMo> vip;
};

TEST_F(EmailWindows, BindingShowsEmailErrorsUnderTheFieldOtherFailuresAsTipsAndStoresTheVerifiedAddress)
{
    // Binding is for an account that has no address yet.
    vip->email.clear();
    AddEmailWindow* w = AddEmailWindow::showWindow();
    EXPECT_TRUE(w->field()->stringValue().isEmpty());
    EXPECT_FALSE(w->sureBtn()->isEnabled()) << "empty";
    type(w->field(), QStringLiteral("   "));
    EXPECT_TRUE(w->sureBtn()->isEnabled()) << "white space counts as text";
    // Calls the Return handler directly. The button is enabled at this point, so a disabled button
    // can't be the reason that nothing is sent.
    w->field()->enterBlock();
    EXPECT_TRUE(peer.api().requestsTo(QStringLiteral("api/user/info/bind/email")).isEmpty()) << "Return sends nothing";

    type(w->field(), QStringLiteral("not-an-address"));  // the broker refuses it with 10041
    // Taken before the error appears; the window may grow for the error line but must not shrink.
    const int oneLine = w->height();
    w->sureBtn()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->errorLab()->text().isEmpty(); })) << tip().toStdString();
    EXPECT_EQ(w->errorLab()->text(), QStringLiteral("not an e-mail address"));
    EXPECT_FALSE(w->sureBtn()->isEnabled());
    EXPECT_GE(w->height(), oneLine);
    TestSupport::saveScreenshot(w, QStringLiteral("bind_email_error"));
    type(w->field(), QStringLiteral("kim@example.com"));
    EXPECT_TRUE(w->errorLab()->text().isEmpty()) << "an edit clears the error";
    EXPECT_TRUE(w->sureBtn()->isEnabled());

    // From here on this route answers in place of the broker's own check of the address. Error
    // 10041 went under the field, while 10031 must appear as a tip and leave the error line empty.
    peer.api().route(QStringLiteral("api/user/info/bind/email"),
                     [](const ApiCall&) { return ApiReply::error(QStringLiteral("10031"), QStringLiteral("Try later")); });
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return tip() == QStringLiteral("Try later"); }));
    EXPECT_TRUE(w->errorLab()->text().isEmpty()) << "10031 is no e-mail error";
    EXPECT_TRUE(w->isVisible());

    peer.api().route(QStringLiteral("api/user/info/bind/email"), [](const ApiCall&) { return ApiReply::ok(); });
    // The window may be deleted on closing, so it is watched through a pointer that then turns
    // null.
    QPointer<AddEmailWindow> watched(w);
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_ChangeSuccess_Email); }));
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("email")), QStringLiteral("kim@example.com"));
    // The success has to reach the shared profile record as well as the user defaults. Binding
    // also marks the address as active.
    EXPECT_TRUE(vip->emailActive);
    EXPECT_EQ(vip->email, QStringLiteral("kim@example.com"));
    EXPECT_EQ(lastParams(peer, QStringLiteral("api/user/info/bind/email")).value("email").toString(), QStringLiteral("kim@example.com"));
    EXPECT_TRUE(!watched || !watched->isVisible());
}

TEST_F(EmailWindows, TheCodeWindowAsksForCode216AtOnceAndCountsDownOnTheClock)
{
    // The manual clock is set before the window opens, so the countdown starts from it and moves
    // only when the test advances it.
    Clock::useManualClock(1700000000000);
    VerifyEmailCodeWindow* w = VerifyEmailCodeWindow::showWindow();
    EXPECT_TRUE(w->tipLab()->text().contains(QStringLiteral("kim@example.com")));
    // The window asks for the code without a press. The running countdown is the sign that the
    // request succeeded.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->field()->cutdowning; })) << tip().toStdString();
    const QJsonObject sent = lastParams(peer, kSendCode);
    EXPECT_EQ(sent.value("type").toInt(), 216);
    EXPECT_EQ(sent.value("email").toString(), QStringLiteral("kim@example.com"));
    EXPECT_EQ(tip(), QStringLiteral("Code sent")) << "the reply's msg";
    EXPECT_FALSE(w->field()->numBtn->isEnabled()) << "no second code during the countdown";
    Clock::advanceSeconds(30);
    // The countdown lasts 60 seconds, so 30 are left after 30. Another 31 make 61, just past the
    // end, and the button offers a new code again.
    EXPECT_EQ(w->field()->numBtn->title(), QStringLiteral("30s"));
    Clock::advanceSeconds(31);
    EXPECT_TRUE(w->field()->numBtn->isEnabled());
    EXPECT_EQ(w->field()->numBtn->title(), lsk("LSK_1_18"));
    TestSupport::saveScreenshot(w, QStringLiteral("email_code_window"));
    w->cancelAction();
}

TEST_F(EmailWindows, TheCodeWindowRoutesErrorsAndVerifiesWithType216)
{
    VerifyEmailCodeWindow* w = VerifyEmailCodeWindow::showWindow();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->field()->cutdowning; }));
    EXPECT_FALSE(w->sureBtn()->isEnabled());
    // Confirm is enabled by any text, spaces included, although the spaces are taken off before
    // the code is sent.
    type(w->field(), QStringLiteral("   "));
    EXPECT_TRUE(w->sureBtn()->isEnabled()) << "spaces enable confirm";
    // Opening the window has already left the tip about the sent code. Without this the wait below
    // would end at once on that old tip.
    AccountWindowKit::clearLastTip();
    w->sureAction();  // sent as an empty code, which the broker refuses with 10036
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !tip().isEmpty(); }));
    EXPECT_EQ(lastParams(peer, kUpdate).value("code").toString(), QString());
    // Reading a missing key gives an empty string too, so the line above can't tell an empty code
    // from one that was left out.
    EXPECT_TRUE(lastParams(peer, kUpdate).contains(QStringLiteral("code"))) << "an empty code is still a key";
    EXPECT_EQ(lastParams(peer, kUpdate).value("type").toInt(), 216) << "the keys after an empty code are sent";
    EXPECT_TRUE(w->errorLab()->text().isEmpty()) << "a code error is only a tip here";

    // Error 10052 concerns the address and goes under the field, unlike the refused code before
    // it. It also disables confirm until the next edit.
    peer.api().route(kUpdate, [](const ApiCall&) { return ApiReply::error(QStringLiteral("10052"), QStringLiteral("Address taken")); });
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->errorLab()->text() == QStringLiteral("Address taken"); }));
    EXPECT_FALSE(w->sureBtn()->isEnabled());
    // The code already sent is still in use, so a failed attempt must not free the button for a
    // new one.
    EXPECT_TRUE(w->field()->cutdowning) << "a failed verification leaves the countdown";

    peer.api().route(kUpdate, [](const ApiCall&) { return ApiReply::ok(); });
    // The edit enables confirm again after the error.
    type(w->field(), QStringLiteral("1234"));
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_ChangeSuccess_Email); }));
    const QJsonObject sent = lastParams(peer, kUpdate);
    EXPECT_EQ(sent.value("type").toInt(), 216);
    EXPECT_EQ(sent.value("code").toString(), QStringLiteral("1234"));
    EXPECT_TRUE(vip->emailActive);
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("email")), QStringLiteral("kim@example.com"));
    // The route replies without a message, so the window shows a text of its own.
    EXPECT_EQ(tip(), lsk("LSK_1_99")) << "a reply without msg";
}

TEST_F(EmailWindows, TheChangeWindowSendsCode214ToTheTypedAddressAndPlacesEachErrorUnderItsBox)
{
    // Differs from the address in the profile record, so the label check below proves that the
    // window shows the one from the user defaults.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("old@example.com"), QStringLiteral("email"));
    // Set beforehand so that the end of the test can show that changing the address leaves it as
    // it was.
    vip->emailActive = true;
    ModifyEmailNewWindow* w = ModifyEmailNewWindow::showWindow();
    EXPECT_TRUE(w->curEmailLab()->text().contains(QStringLiteral("old@example.com")));
    EXPECT_FALSE(w->codeField()->numBtn->isEnabled()) << "no address";
    // The code button needs a real address: spaces don't enable it, though they count as text for
    // the confirm button.
    type(w->field(), QStringLiteral("  "));
    EXPECT_FALSE(w->codeField()->numBtn->isEnabled()) << "only spaces";
    type(w->field(), QStringLiteral("new@example.com"));
    EXPECT_TRUE(w->codeField()->numBtn->isEnabled());
    // The code goes to the address just typed and not to the present one, with type 214 for a
    // change.
    w->codeField()->numBtnActon();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->codeField()->cutdowning; })) << tip().toStdString();
    EXPECT_EQ(lastParams(peer, kSendCode).value("email").toString(), QStringLiteral("new@example.com"));
    EXPECT_EQ(lastParams(peer, kSendCode).value("type").toInt(), 214);

    EXPECT_FALSE(w->sureBtn()->isEnabled());
    type(w->codeField(), QStringLiteral("1234"));
    type(w->pwdField(), QStringLiteral("secret"));
    EXPECT_TRUE(w->sureBtn()->isEnabled()) << "all three boxes hold text";

    // One row for each error code with the line that must show it. A null line means that the
    // message appears only as a tip.
    struct Case { const char* code; QLabel* line; };
    const Case cases[] = {{"10103", w->errorPwdLab()}, {"10037", w->errorCodeLab()}, {"10041", w->errorLab()}, {"500", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QLatin1String(c.code);
        // The code is captured by value, because the broker runs this handler later, when the
        // request arrives.
        peer.api().route(kUpdate, [code](const ApiCall&) { return ApiReply::error(code, QStringLiteral("refused ") + code); });
        AccountWindowKit::clearLastTip();
        // The error of the pass before has disabled confirm. Typing into all three boxes enables
        // it again and clears the old message, so the check that the other lines are empty starts
        // afresh.
        type(w->field(), QStringLiteral("new@example.com"));
        type(w->codeField(), QStringLiteral("1234"));
        type(w->pwdField(), QStringLiteral("secret"));
        ASSERT_TRUE(w->sureBtn()->isEnabled());
        w->sureAction();
        const QString message = QStringLiteral("refused ") + code;
        if (c.line) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return c.line->text() == message; }));
        } else {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return tip() == message; }));
        }
        EXPECT_FALSE(w->sureBtn()->isEnabled()) << "disabled until the next edit";
        // For the case without a line this goes through all three, so none may hold a message.
        for (QLabel* other : {w->errorLab(), w->errorCodeLab(), w->errorPwdLab()})
            if (other != c.line) {
                EXPECT_TRUE(other->text().isEmpty());
            }
    }
    TestSupport::saveScreenshot(w, QStringLiteral("change_email_window"));
    // One edit is enough to enable confirm again after the last refusal.
    type(w->codeField(), QStringLiteral("1234"));
    EXPECT_TRUE(w->errorLab()->text().isEmpty());

    peer.api().route(kUpdate, [](const ApiCall&) { return ApiReply::ok(); });
    // Spaces enable confirm but are sent as an empty code. The key must still be there, with the
    // password after it.
    type(w->codeField(), QStringLiteral("  "));
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posted(NFCK_ChangeSuccess_Email); }));
    const QJsonObject sent = lastParams(peer, kUpdate);
    EXPECT_EQ(sent.value("type").toInt(), 214);
    EXPECT_EQ(sent.value("code").toString(), QString()) << "a code of spaces goes as empty";
    EXPECT_TRUE(sent.contains(QStringLiteral("code")));
    EXPECT_EQ(sent.value("password").toString(), QStringLiteral("secret"));
    // Success replaces the old address in both places, the user defaults and the profile record.
    EXPECT_EQ(NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("email")), QStringLiteral("new@example.com"));
    EXPECT_EQ(vip->email, QStringLiteral("new@example.com"));
    EXPECT_TRUE(vip->emailActive) << "unchanged";
    EXPECT_EQ(tip(), lsk("LSK_1_94"));
}

TEST_F(EmailWindows, TheFocusBorderMovesToTheClickedBox)
{
    ModifyEmailNewWindow* w = ModifyEmailNewWindow::showWindow();
    w->textFieldChoose(w->codeField());
    EXPECT_EQ(w->curTxf(), w->codeField());
    // The colour is read from the focused box instead of being written out, so the test doesn't
    // depend on the theme. The box that loses the focus gets a fully transparent border.
    const QColor board = w->codeField()->borderColor;
    w->textFieldChoose(w->pwdField());
    EXPECT_EQ(w->pwdField()->borderColor, board);
    EXPECT_EQ(w->codeField()->borderColor.alpha(), 0);
}

TEST_F(EmailWindows, TheVerifyWindowLeadsToTheCodeOrTheChangeOrTheInformation)
{
    struct Case { bool modify; const char* opens; };
    // The profile's emailModify flag decides what the cancel button opens: the change window when
    // it is true, the information window when it is false.
    for (const Case c : {Case{true, "ModifyEmailNewWindow"}, Case{false, "EmailInfoWindow"}}) {
        SCOPED_TRACE(c.opens);
        vip->emailModify = c.modify;
        VerifyEmailWindow* w = VerifyEmailWindow::showWindow();
        EXPECT_EQ(w->emailLab()->text(), QStringLiteral("kim@example.com"));
        w->cancelBtn()->click();
        EXPECT_EQ(VerifyEmailWindow::shownWindow(), nullptr);
        // Looked up by class name, so one loop can check windows of different types.
        BaseWindow* next = LTPublicData::sharedData().windowWithClass(QLatin1String(c.opens));
        ASSERT_NE(next, nullptr);
        // Closed so that the next pass doesn't find a window left over from this one.
        next->hideAction();
    }
    VerifyEmailWindow* w = VerifyEmailWindow::showWindow();
    TestSupport::saveScreenshot(w, QStringLiteral("verify_email_window"));
    w->sureBtn()->click();
    EXPECT_NE(VerifyEmailCodeWindow::shownWindow(), nullptr);
    // The code window asks for its code by itself as soon as the confirm button has opened it.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !peer.api().requestsTo(kSendCode).isEmpty(); }));
}

// The address is shown whole: a long one, which has no spaces to break at, wraps inside the label
// and the window grows; every address that fits one line gives the same window.
TEST_F(EmailWindows, TheVerifyWindowWrapsALongAddressAndGrows)
{
    struct Case { const char* name; const char* email; bool wraps; };
    const Case cases[] = {
        {"short", "kim@example.com", false},
        {"other_short", "jo.li@mail.de", false},
        {"long", "christopher.montgomery-wellington@subsidiary.example-holdings.com", true},
    };
    // The first short address sets this height and the later cases are compared with it, so the
    // long address must come after a short one in the table.
    int oneLineH = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vip->email = QString::fromLatin1(c.email);
        VerifyEmailWindow* w = VerifyEmailWindow::showWindow();
        QWidget* lab = w->emailLab();
        TestSupport::saveScreenshot(w, QStringLiteral("verify_email_%1").arg(QLatin1String(c.name)));
        QString drawn;
        int lines = 0;
        // Goes through the pieces of text as the label really draws them. Blank pieces are
        // skipped, and each remaining one counts as a line.
        for (const PlacedTextEngine::Placed& p : PixelContrast::drawnBy(lab)) {
            if (p.text.trimmed().isEmpty()) continue;
            drawn += p.text;
            ++lines;
            // Half a point of tolerance allows for fractional text positions.
            EXPECT_GE(p.box.left(), -0.5) << p.text.toStdString();
            EXPECT_LE(p.box.right(), lab->width() + 0.5) << p.text.toStdString() << " in a label " << lab->width() << " wide";
            EXPECT_LE(p.box.bottom(), lab->height() + 0.5) << p.text.toStdString();
        }
        // The line breaks are taken out before comparing, so a wrapped address passes, while one
        // that was cut off or shortened with dots fails.
        EXPECT_EQ(drawn.remove(u'\n').remove(QChar::LineSeparator).trimmed(), vip->email) << "the address is drawn whole";
        // The label's rectangle is moved into the window's coordinates, since a label that grew
        // with its text could still reach past the window's edge.
        const QRect inWindow(lab->mapTo(w, QPoint(0, 0)), lab->size());
        EXPECT_TRUE(w->rect().contains(inWindow));
        if (c.wraps) {
            EXPECT_GT(lines, 1);
            EXPECT_GT(w->height(), oneLineH) << "the window grows with the wrapped address";
        } else if (oneLineH == 0) {
            oneLineH = w->height();
        } else {
            EXPECT_EQ(w->height(), oneLineH);
        }
        w->hideAction();
    }
}

TEST_F(EmailWindows, TheInformationWindowHasTheChangeButtonOnlyWhenAllowed)
{
    vip->emailModify = false;
    EmailInfoWindow* without = EmailInfoWindow::showWindow();
    // Asks whether the button would be visible with its window shown, so the answer depends on the
    // button and not on the window's own state.
    EXPECT_FALSE(without->modifyBtn()->isVisibleTo(without));
    // Measured before the window closes. The window that has the button must be taller than this
    // one.
    const int shortH = without->height();
    without->hideAction();
    vip->emailModify = true;
    EmailInfoWindow* with = EmailInfoWindow::showWindow();
    EXPECT_TRUE(with->modifyBtn()->isVisibleTo(with));
    EXPECT_GT(with->height(), shortH);
    TestSupport::saveScreenshot(with, QStringLiteral("email_info_window"));
    with->modifyBtn()->click();
    EXPECT_NE(ModifyEmailNewWindow::shownWindow(), nullptr);
}

TEST_F(EmailWindows, TheFailureWindowShowsTheStoredValueOfItsType)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("44"), QStringLiteral("telCode"));
    NSUserDefaults_LT::lt_setObj(QStringLiteral("7700900123"), QStringLiteral("mobileNum"));
    NSUserDefaults_LT::lt_setObj(QStringLiteral("kim@example.com"), QStringLiteral("email"));
    // Type 0 shows the stored e-mail address, type 1 the stored phone number.
    ModifyFailureWindow* w = ModifyFailureWindow::showWindow(0);
    EXPECT_EQ(w->tipLab()->text(), lsk("LSK_1_62"));
    EXPECT_TRUE(w->curLab()->text().contains(QStringLiteral("kim@example.com")));
    // A second call while the window is open returns the same window with its texts replaced, so
    // the pointer w stays usable below.
    EXPECT_EQ(ModifyFailureWindow::showWindow(1), w) << "refilled, not rebuilt";
    EXPECT_EQ(w->tipLab()->text(), lsk("LSK_1_71"));
    // The number is put together from the two stored values: the calling code 44 in brackets with
    // a plus sign, then the number itself.
    EXPECT_EQ(w->curLab()->text(), WQLanguage::localizedStr(QStringLiteral("LSK_1_69"), {QStringLiteral("(+44)7700900123")}));
    TestSupport::saveScreenshot(w, QStringLiteral("modify_failure_window"));
    w->sureBtn()->click();
    EXPECT_EQ(ModifyFailureWindow::shownWindow(), nullptr);
    // The button closes the window at once, but the request goes out asynchronously and has to be
    // waited for.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return !peer.api().requestsTo(QStringLiteral("api/helpline/click/V2")).isEmpty(); }))
        << "the chat is asked for";
}

} // namespace
