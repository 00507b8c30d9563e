// The profile drop-down: its rows from the profile record, the routing of the e-mail and phone
// rows, the verification status's red point, the status page and the logout order.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "account/AddEmailWindow.h"
#include "account/AddPhoneWindow.h"
#include "account/EmailInfoWindow.h"
#include "account/ModifyEmailNewWindow.h"
#include "account/ModifyFailureWindow.h"
#include "account/ModifyHeadIconWindow.h"
#include "account/ModifyPhoneWindow.h"
#include "account/UserInfoView.h"
#include "account/VerifyEmailWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/UserVipExInfoMo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/SchemeCenter.h"
#include "ui/TolTipButton.h"
#include "PeerAccount.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

namespace {


// Sets the drop-down in a small host window with its two callbacks replaced, so a test can read
// which pages would open and how often the panel asked to be closed. Rows and routing draw on the
// record, the user defaults and the shared trade mode, so a test sets these first and then calls
// the view.
class ProfileDropDown : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        logIn(QStringLiteral("40040"), QStringLiteral("tt-40040"));
        vip = std::make_shared<UserVipExInfoMo>();
        LTPublicData::sharedData().vipInfoMo = vip;
        LTPublicData::sharedData().isNewTradeMode = false;
        host.resize(600, 400);
        // The host owns the view as its Qt parent and is itself a fixture member, so the view
        // needs no delete and does not outlive the members its callbacks use.
        view = new UserInfoView(QRectF(300, 40, 255, 255), &host);
        view->openPageBlock = [this](const QString& url) { pages << url; };
        view->hideInfoAction = [this] { ++hidden; };
    }
    void TearDown() override
    {
        // Windows opened from the rows are not children of the view, so they are closed through
        // the shared list, and this happens before the record is taken away.
        const auto windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        LTPublicData::sharedData().vipInfoMo = nullptr;
        NotificationCenter::defaultCenter().setRecording(false);
        NetTest::TearDown();
    }
    // Gives the class name of the first visible window in the shared list, or an empty string. An
    // earlier window still open would be reported instead of the new one, so closeWindows must run
    // before each case. The name comes from the meta object, so a window class needs Q_OBJECT to
    // appear under its own name.
    static QString shownClass()
    {
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (w && w->isVisible()) return QLatin1String(w->metaObject()->className());
        return QString();
    }
    static void closeWindows()
    {
        const auto windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
    }

    std::shared_ptr<UserVipExInfoMo> vip;
    QWidget host;
    UserInfoView* view = nullptr;
    QStringList pages;
    int hidden = 0;
};

// Goes through the choices of both rows as tables, each case naming the window that must open.
TEST_F(ProfileDropDown, TheEmailAndPhoneRowsOpenTheWindowTheirStateCallsFor)
{
    struct EmailCase { const char* name; const char* stored; const char* email; bool active; bool modify; bool newMode; const char* opens; };
    // The stored address is looked at first: if it is empty, the add window opens even when the
    // record has an address. Then an unverified address leads to verification, the new mode to the
    // info window, and in the old mode emailModify chooses between change and info.
    const EmailCase emails[] = {
        {"no e-mail", "", "", false, false, false, "AddEmailWindow"},
        {"stored empty, record has one", "", "a@b.c", true, true, false, "AddEmailWindow"},
        {"unverified", "a@b.c", "a@b.c", false, true, false, "VerifyEmailWindow"},
        {"verified, new mode", "a@b.c", "a@b.c", true, true, true, "EmailInfoWindow"},
        {"verified, old mode, may change", "a@b.c", "a@b.c", true, true, false, "ModifyEmailNewWindow"},
        {"verified, old mode, may not", "a@b.c", "a@b.c", true, false, false, "EmailInfoWindow"},
    };
    for (const EmailCase& c : emails) {
        SCOPED_TRACE(c.name);
        closeWindows();
        // The stored address and the one in the record are set separately, because the second case
        // needs them to differ.
        NSUserDefaults_LT::lt_setObj(QLatin1String(c.stored), QStringLiteral("email"));
        vip->email = QLatin1String(c.email);
        vip->emailActive = c.active;
        vip->emailModify = c.modify;
        LTPublicData::sharedData().isNewTradeMode = c.newMode;
        view->emailAction();
        EXPECT_EQ(shownClass(), QLatin1String(c.opens));
    }
    struct PhoneCase { const char* stored; bool modify; const char* opens; };
    // No stored number opens the binding. With a number, mobileModify decides between the change
    // window and the notice that a change is not possible.
    for (const PhoneCase& c : {PhoneCase{"", true, "AddPhoneWindow"}, PhoneCase{"7700900123", true, "ModifyPhoneWindow"},
                               PhoneCase{"7700900123", false, "ModifyFailureWindow"}}) {
        SCOPED_TRACE(c.opens);
        closeWindows();
        NSUserDefaults_LT::lt_setObj(QLatin1String(c.stored), QStringLiteral("mobileNum"));
        vip->mobileModify = c.modify;
        view->mobileAction();
        EXPECT_EQ(shownClass(), QLatin1String(c.opens));
    }
    // The last phone case left its notice open, so its kind can still be read here.
    ASSERT_NE(ModifyFailureWindow::shownWindow(), nullptr);
    EXPECT_EQ(ModifyFailureWindow::shownWindow()->typ(), 1u) << "the phone notice";
    closeWindows();
    view->clickHeadIcon();
    EXPECT_NE(ModifyHeadIconWindow::shownWindow(), nullptr);
    EXPECT_TRUE(view->headIconMask()->isHidden());
}

// Nothing in the view follows the record by itself here: each change to it is followed by
// configDatas, which fills the rows again. The record goes from empty to an unverified address to
// a verified one.
TEST_F(ProfileDropDown, RowsFollowTheRecord)
{
    const auto& t = DayNightThemeManager::sharedData();
    NSUserDefaults_LT::lt_setObj(QStringLiteral("A very long nickname that cannot fit in the panel"), QStringLiteral("nickName"));
    NSUserDefaults_LT::lt_setObj(QStringLiteral("8800123"), QStringLiteral("accountNum"));
    view->configDatas();
    // With no address and no number, both rows show the same prompt and differ in their tool tips.
    EXPECT_EQ(view->emailLab()->title(), lsk("LSK_1_48"));
    EXPECT_EQ(view->emailLab()->tolTip, lsk("LSK_1_42"));
    EXPECT_EQ(view->emailColor(), t.aBlue_BG());
    EXPECT_EQ(view->mobileLab()->title(), lsk("LSK_1_48"));
    EXPECT_EQ(view->mobileLab()->tolTip, lsk("LSK_1_64"));
    EXPECT_EQ(view->levelLab()->text(), QStringLiteral("0"));
    EXPECT_EQ(view->tpLab()->text(), QStringLiteral("8800123"));
    EXPECT_FALSE(view->nickLab()->toolTip().isEmpty()) << "a long nickname gets its full text as tool tip";

    vip->email = QStringLiteral("kim@example.com");
    vip->emailActive = false;
    vip->telCode = QStringLiteral("44");
    vip->mobileNum = QStringLiteral("7700900123");
    vip->totalExp = QStringLiteral("320");
    vip->status = 5;
    view->configDatas();
    // An unverified address is split over two labels: the row itself shows a fixed text and the
    // address stands in brackets beside it.
    EXPECT_EQ(view->emailLab()->title(), lsk("LSK_14_42"));
    // isHidden looks at the label's own state, so it works although the host is not on the screen.
    // isVisible would be false for all labels here.
    EXPECT_FALSE(view->emailLabNotVer()->isHidden());
    EXPECT_EQ(view->emailLabNotVer()->title(), QStringLiteral("(kim@example.com)"));
    EXPECT_EQ(view->mobileLab()->title(), QStringLiteral("44-7700900123"));
    EXPECT_EQ(view->mobileColor(), t.Dark_Title());
    EXPECT_EQ(view->levelLab()->text(), QStringLiteral("320"));
    EXPECT_EQ(view->verStatusLab()->text(), vip->verStatusStr());
    view->show();
    TestSupport::saveScreenshot(view, QStringLiteral("profile_drop_down"));

    // Once verified, the address moves into the row itself, the second label goes and the colour
    // changes from the blue of the prompt to the normal title colour.
    vip->emailActive = true;
    view->configDatas();
    EXPECT_EQ(view->emailLab()->title(), QStringLiteral("kim@example.com"));
    EXPECT_TRUE(view->emailLabNotVer()->isHidden());
    EXPECT_EQ(view->emailColor(), t.Dark_Title());
}

// The red point compares the current status with the remembered one. A click remembers a status
// only if none is stored yet, opens the status page and closes the panel.
TEST_F(ProfileDropDown, TheRedPointShowsUntilTheFirstStatusIsRememberedAndWhenItChanges)
{
    // The key is removed first because the user defaults can hold a value from before. With
    // nothing stored, userLastVipStatus answers -1.
    NSUserDefaults_LT::lt_removeObjFoKey(UserInfoView::statusKey());
    EXPECT_EQ(UserInfoView::userLastVipStatus(), -1);
    EXPECT_TRUE(UserInfoView::showRedPoint()) << "logged in, nothing remembered";
    vip->status = 1;
    view->configDatas();
    EXPECT_FALSE(view->verStatusRedPoint()->isHidden());

    view->verStatusAction();
    EXPECT_EQ(UserInfoView::userLastVipStatus(), 1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.last().endsWith(QStringLiteral("?sourceOfEntry=ay_account_pc&&dialogtype=6")));
    EXPECT_EQ(hidden, 1) << "the click closes the panel";
    // The remembered 1 now equals the current 1, so the point goes away.
    view->configDatas();
    EXPECT_TRUE(view->verStatusRedPoint()->isHidden());
    EXPECT_FALSE(UserInfoView::showRedPoint());

    vip->status = 5;
    view->configDatas();
    EXPECT_FALSE(view->verStatusRedPoint()->isHidden()) << "a new status";
    // The second click leaves the remembered 1 in place, but still opens the page. Its address
    // carries fv for status 5, where status 1 gave ay.
    view->verStatusAction();
    EXPECT_EQ(UserInfoView::userLastVipStatus(), 1) << "the first status stays remembered";
    EXPECT_TRUE(pages.last().endsWith(QStringLiteral("?sourceOfEntry=fv_account_pc&&dialogtype=6")));

    LTPublicData::sharedData().vipInfoMo = nullptr;
    view->verStatusAction();
    EXPECT_EQ(pages.size(), 2) << "no record: only closes";
    // All three clicks closed the panel, including the one without a record, while just two of
    // them opened a page.
    EXPECT_EQ(hidden, 3);

    // The key is removed again, so that the missing login alone makes the difference from the
    // first check, where the point was shown.
    NSUserDefaults_LT::lt_removeObjFoKey(UserInfoView::statusKey());
    logOut();
    EXPECT_FALSE(UserInfoView::showRedPoint()) << "logged out, nothing remembered";
}

// A negative status still opens the page, with fv in its address. userLastVipStatus also answers
// -1 for an empty store, so afterwards the user counts as having nothing remembered.
TEST_F(ProfileDropDown, ANegativeStatusIsNeitherTrackedNorRemembered)
{
    NSUserDefaults_LT::lt_removeObjFoKey(UserInfoView::statusKey());
    vip->status = -1;
    view->verStatusAction();
    EXPECT_EQ(UserInfoView::userLastVipStatus(), -1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.last().endsWith(QStringLiteral("?sourceOfEntry=fv_account_pc&&dialogtype=6")));
}

TEST_F(ProfileDropDown, LogoutSignsOutBeforeItAnnouncesAndClosesThePanel)
{
    // The host must be on the screen, because isVisible is false for a child whose parent is not
    // shown.
    host.show();
    view->hide();  // as the top bar keeps it until the avatar is clicked
    view->showInfoView();
    ASSERT_TRUE(view->isVisible());
    // Both flags start as true, so the test also fails if the notification never arrives.
    bool loggedInAtNotice = true, shownAtNotice = true;
    // The state is sampled inside the observer. After the click the user is logged out and the
    // panel closed in either order, so a later look could not tell which came first.
    NotificationCenter::defaultCenter().addObserver(&host, NFCK_Logout, [&](const Notification&) {
        loggedInAtNotice = LTUser::hasLogin();
        shownAtNotice = view->isVisible();
    });
    view->logoutBtn()->click();
    EXPECT_FALSE(loggedInAtNotice) << "the user is logged out first";
    EXPECT_FALSE(shownAtNotice) << "the panel is closed before the notice";
    EXPECT_TRUE(view->emailLabNotVer()->isHidden());
}

TEST_F(ProfileDropDown, ASuccessfulPhoneChangeReloadsTheRecordIntoTheRows)
{
    // The points are filed under the id that SetUp logs in with, so the broker returns them with
    // this user's record.
    peer.account()->experience.insert(QStringLiteral("40040"), QStringLiteral("320"));
    view->configDatas();
    // No window takes part: the notification alone must make the view fetch the record and fill
    // its rows.
    NotificationCenter::defaultCenter().post(NFCK_ChangeSuccess_Phone);
    // The record in memory has no points, so 320 can reach the label only through the broker's
    // reply, which has to be awaited.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->levelLab()->text() == QStringLiteral("320"); }))
        << "the broker's record has 320 points";
}

// The same link is followed twice and only the address in the record changes in between, so that
// is what decides: an empty one leads to the e-mail binding, a present one to the phone binding.
TEST_F(ProfileDropDown, TheBindAccountLinkOpensTheEmailOrThePhoneBinding)
{
    vip->email.clear();
    SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://binAccount"));
    ASSERT_NE(AddEmailWindow::shownWindow(), nullptr);
    EXPECT_TRUE(AddEmailWindow::shownWindow()->isVisible());
    // The e-mail window is closed first, since the last check expects that the second call opens
    // none.
    closeWindows();
    vip->email = QStringLiteral("kim@example.com");
    SchemeCenter::schemeWithStr(QStringLiteral("qorvexvantro://binAccount"));
    ASSERT_NE(AddPhoneWindow::shownWindow(), nullptr);
    EXPECT_EQ(AddEmailWindow::shownWindow(), nullptr);
}

} // namespace
