// The profile record's derived values and the nickname window against the broker.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "account/ModifyNickNameWindow.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "account/SignOutWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTTypeField.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {

TEST(UserVipExInfoMo, LevelVipStatusAndExpiryDeriveFromTheCodes)
{
    struct LevelCase { const char* level; qint64 num; };
    // The number after the leading letter counts, in either case and with all its digits, so V12
    // gives 12. A level without a number, or an empty one, gives 0.
    for (const LevelCase& c : {LevelCase{"v3", 3}, LevelCase{"V3", 3}, LevelCase{"VIP", 0}, LevelCase{"", 0}, LevelCase{"V12", 12}}) {
        UserVipExInfoMo mo;
        mo.vipLevel = QString::fromLatin1(c.level);
        EXPECT_EQ(mo.vipLevelNum(), c.num) << c.level;
    }
    // Of these four codes, 2 and 3 count as VIP.
    for (qint64 s : {1, 2, 3, 4}) {
        UserVipExInfoMo mo;
        mo.vipStatus = s;
        EXPECT_EQ(mo.isVip(), s == 2 || s == 3) << s;
    }
    const auto& t = DayNightThemeManager::sharedData();
    struct StatusCase { qint64 status; const char* key; bool red; };
    // A null key stands for an empty status text, expected for 0 and 11. Codes 5, 7 and 9 are
    // drawn in red and the other listed ones in blue.
    const StatusCase statuses[] = {{0, nullptr, false}, {1, "LSK_1_22", false}, {3, "LSK_1_23", false}, {5, "LSK_1_24", true},
                                   {6, "LSK_1_25", false}, {7, "LSK_1_26", true}, {9, "LSK_1_28", true}, {10, "LSK_1_30", false},
                                   {11, nullptr, false}};
    for (const StatusCase& c : statuses) {
        UserVipExInfoMo mo;
        mo.status = c.status;
        EXPECT_EQ(mo.verStatusStr(), c.key ? WQLanguage::ltLocalizedStr(QLatin1String(c.key)) : QString()) << c.status;
        EXPECT_EQ(mo.statuCor(), c.red ? t.Red_BG() : t.Blue_Title()) << c.status;
    }
    // The expiry may come in seconds or in milliseconds, and both must give the same day.
    // Comparing the two texts with each other avoids a fixed date that would depend on the time
    // zone. Ten characters hold a date without a time.
    UserVipExInfoMo seconds, millis;
    seconds.vipExpireDate = 1700000000;
    millis.vipExpireDate = 1700000000000.0;
    EXPECT_EQ(seconds.expire_ftm(), millis.expire_ftm());
    EXPECT_EQ(seconds.expire_ftm().size(), 10);
}

struct CutCase { const char* name; QString text; QString expected; };

// The limit counts UTF-16 units, as QString does, so one visible character can take several. The
// cut moves back to the last whole character instead of leaving half of one.
TEST(NicknameCut, NeverSplitsASurrogatePairOrACombinedEmoji)
{
    const QString a29 = QString(29, u'a');
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");                                 // one surrogate pair
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9");    // man ZWJ woman: 5 units
    // With a limit of 30: 29 + 2 units would split the pair, so 29 remain. 28 + 2 end exactly at
    // the limit, so the pair stays and b goes. 27 + 5 would leave the man and the joiner without
    // the woman, so the whole emoji goes and 27 remain.
    const CutCase cases[] = {
        {"plain", QString(45, u'x'), QString(30, u'x')},
        {"pair across the cut", a29 + face + QStringLiteral("b"), a29},
        {"pair ending at the cut", QString(28, u'a') + face + QStringLiteral("b"), QString(28, u'a') + face},
        {"joined emoji across the cut", QString(27, u'a') + family, QString(27, u'a')},
        {"short enough", QStringLiteral("Kim"), QStringLiteral("Kim")},
    };
    for (const CutCase& c : cases) EXPECT_EQ(ModifyNickNameWindow::cutToUnits(c.text, 30), c.expected) << c.name;
}

// Recording is turned on so that a test can find the success notification afterwards. Each test
// ends with its window closed, by cancelAction or by a successful change, since showWindow would
// hand a window still open to the next test.
class NicknameWindow : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("40002"), QStringLiteral("tt-40002"));
        NotificationCenter::defaultCenter().setRecording(true);
    }
    // Puts the text into the inner field and then runs the window's length check directly, which
    // cuts the text, sets the error and switches the confirm button.
    void type(ModifyNickNameWindow* w, const QString& text)
    {
        w->field()->field->setText(text);
        w->checkSureBtn();
    }
};

TEST_F(NicknameWindow, TheLengthRuleCutsAt30AndTheConfirmFollowsIt)
{
    ModifyNickNameWindow* w = ModifyNickNameWindow::showWindow();
    EXPECT_FALSE(w->sureBtn()->isEnabled()) << "empty";
    // One unit over the limit: the text is cut to 30, yet the error stays and the confirm button
    // is off. The next check, with 29, clears both.
    type(w, QString(31, u'n'));
    EXPECT_EQ(w->field()->stringValue(), QString(30, u'n'));
    EXPECT_EQ(w->errorLab()->text(), WQLanguage::ltLocalizedStr("LSK_1_40"));
    EXPECT_FALSE(w->sureBtn()->isEnabled());
    type(w, QString(29, u'n'));
    EXPECT_TRUE(w->errorLab()->text().isEmpty());
    EXPECT_TRUE(w->sureBtn()->isEnabled());
    // While a window is shown, showWindow returns that same one. After cancelAction it makes a new
    // one with an empty field.
    EXPECT_EQ(ModifyNickNameWindow::showWindow(), w) << "one window while shown";
    TestSupport::saveScreenshot(w, QStringLiteral("nickname_window"));
    w->cancelAction();
    ModifyNickNameWindow* again = ModifyNickNameWindow::showWindow();
    EXPECT_TRUE(again->field()->stringValue().isEmpty()) << "a new window after closing";
    again->cancelAction();
}

// Sends three nicknames through one window: one refused by the broker, one that fails for another
// reason and one that is accepted while its reply is held back.
TEST_F(NicknameWindow, ARefusedNicknameShowsUnderTheFieldAndSuccessStoresAndAnnouncesIt)
{
    ModifyNickNameWindow* w = ModifyNickNameWindow::showWindow();
    // 25 units pass the window's own limit of 30, so the error seen below can come from the
    // broker's reply alone.
    type(w, QString(25, u'k'));  // the broker allows 20
    w->sureBtn()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->errorLab()->text().isEmpty(); })) << w->lastTip().toStdString();
    EXPECT_FALSE(w->sureBtn()->isEnabled());
    EXPECT_TRUE(w->isVisible());

    // A 500 is not a verdict on the nickname, so it is shown as a tip. The window stays open for
    // another try.
    peer.api().route(QStringLiteral("api/user/info/update/nick"), [](const ApiCall&) { return ApiReply::error(QStringLiteral("500"), QStringLiteral("Busy")); });
    type(w, QStringLiteral("Kim"));
    w->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->lastTip() == QStringLiteral("Busy"); }));
    EXPECT_TRUE(w->errorLab()->text().isEmpty()) << "any other failure is a tip";
    EXPECT_TRUE(w->isVisible());

    peer.api().route(QStringLiteral("api/user/info/update/nick"), [](const ApiCall&) { return ApiReply::ok(); });
    QPointer<ModifyNickNameWindow> watched(w);
    // While the request runs the window shows its loading view and takes no second press.
    peer.api().holdPath(QStringLiteral("api/user/info/update/nick"), true);
    w->sureAction();
    // One parked reply means that the request is out and unanswered, which is the state in which
    // the loading view must show.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    QWidget* spinner = NSView_SaveImg::viewWithTag(w->continerView, NSView_SaveImg::kSpinnerIconTag);
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isVisibleTo(w));
    TestSupport::saveScreenshot(w, QStringLiteral("nickname_window_loading"));
    // A second press while the first is pending. Nothing is checked here; the request count at the
    // end shows that it was dropped.
    w->sureAction();
    // Lifting the hold affects later requests. The reply already parked still has to be released
    // by its index.
    peer.api().holdPath(QStringLiteral("api/user/info/update/nick"), false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return NotificationCenter::defaultCenter().recordedNames().contains(NFCK_ChangeSuccess_Nick); }));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("nickName"), QVariant(QStringLiteral("Kim")));
    EXPECT_EQ(lastParams(peer, QStringLiteral("api/user/info/update/nick")).value("nickName").toString(), QStringLiteral("Kim"));
    EXPECT_TRUE(!watched || !watched->isVisible());
    // The window may be gone by now. If it still exists, its loading view must be either removed
    // or hidden.
    if (watched) {
        QWidget* left = NSView_SaveImg::viewWithTag(watched->continerView, NSView_SaveImg::kSpinnerIconTag);
        EXPECT_TRUE(!left || !left->isVisibleTo(watched)) << "the loading view goes with the reply";
    }
    // The refused nickname, the Busy answer and the accepted one make three. A fourth would be the
    // press made during loading.
    EXPECT_EQ(peer.api().requestsTo(QStringLiteral("api/user/info/update/nick")).size(), 3u) << "one request per press";
}

// The link opens the window within the call, so it can be looked up right after without a wait.
TEST_F(NicknameWindow, TheUpdateNickLinkOpensTheWindow)
{
    SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://updateNick"));
    ModifyNickNameWindow* w = ModifyNickNameWindow::shownWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    w->cancelAction();
}

} // namespace

namespace {

class SignOutNotice : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("40003"), QStringLiteral("tt-40003"));
    }
};

// Opens two notices at once and closes each by a different button, since both buttons must hide
// their notice and ask for the chat.
TEST_F(SignOutNotice, EachMenuChoiceOpensANoticeAndBothButtonsLeadToCustomerService)
{
    WindowCenter::clearOpened();
    SignOutWindow* first = SignOutWindow::showView();
    SignOutWindow* second = SignOutWindow::showView();
    EXPECT_NE(first, second) << "a new notice for every choice";
    EXPECT_TRUE(first->isVisible());
    // QRect::bottom() is top + height - 1, the last row inside the button, hence the extra 1. With
    // a container 300 high and a button from 240 with height 33, bottom() is 272 and 300 - 272 - 1
    // = 27 rows are free.
    const int bottom = first->continerView->height() - first->customerBtn()->geometry().bottom() - 1;
    EXPECT_EQ(bottom, 27);
    // By the same rule, a second label 13 below bottom() leaves 12 free rows between the two tips.
    EXPECT_GE(first->tipLab(1)->y(), first->tipLab(0)->geometry().bottom() + 13);
    TestSupport::saveScreenshot(first, QStringLiteral("sign_out_notice"));
    const QString chat = QStringLiteral("api/helpline/click/V2");
    first->customerBtn()->click();
    second->closeNoticeBtn()->click();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    // Hiding happens within the click and is checked at once, while the requests travel to the
    // broker and must be awaited.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(chat).size() == 2; })) << "each button asks for the chat";
}

} // namespace
