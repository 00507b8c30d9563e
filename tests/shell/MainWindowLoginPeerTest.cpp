// The login window logs the demo account in against the simulated broker, the main window takes
// over, and a logout brings the login window back.
#include "net/NetFixture.h"

#include "PeerAccount.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/MainWindowHooks.h"
#include "shell/ShellLoginWindow.h"
#include "shell/TopUserAdminView.h"
#include "shell/ViewController.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Walks one ViewController through a refused login, an accepted one and a logout, checking after
// each step which of the two windows is visible. The fixture starts with nobody logged in and with
// the client's own operations behind MainWindowHooks. On the way out the window is destroyed
// first, while the hooks and the network base it runs on are still in place.
class MainWindowLoginPeer : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        logOut();
        MainWindowHooks::useClientOperations();
    }
    void TearDown() override
    {
        vc.reset();
        MainWindowHooks::reset();
        NetTest::TearDown();
    }
    std::unique_ptr<ViewController> vc;
};

TEST_F(MainWindowLoginPeer, DemoAccountLogsInAndTheMainWindowTakesOver)
{
    vc = std::make_unique<ViewController>();
    vc->resize(1000, 700);
    vc->show();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return vc->loginWindow() && vc->loginWindow()->isVisible(); }));
    EXPECT_FALSE(vc->isVisible()) << "with nobody logged in only the login window stays";

    // The same login window serves the whole test, so this pointer is used again after the logout.
    ShellLoginWindow* login = vc->loginWindow();
    login->accountField()->setText(PeerAccount::kDemoUser);
    login->passwordField()->setText(QStringLiteral("wrong-password"));
    login->loginButton()->click();
    // The broker answers asynchronously. The window stops being busy once the attempt has ended,
    // and only then do a missing login and a filled error label mean a refusal.
    ASSERT_TRUE(TestSupport::waitUntil([login] { return !login->busy(); }, 8000));
    EXPECT_FALSE(LTUser::hasLogin());
    EXPECT_FALSE(login->errorLabel()->text().isEmpty()) << "the broker's refusal is shown";

    // The account field keeps its text from the first attempt, so a new password is enough.
    login->passwordField()->setText(PeerAccount::kDemoPassword);
    login->loginButton()->click();
    ASSERT_TRUE(TestSupport::waitUntil([this] { return vc->isVisible(); }, 8000));
    EXPECT_EQ(LTUser::userId(), PeerAccount::kDemoUuid);
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(vc->adminView->isVisible());
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("Key_LoginIsKeep")), QVariant(true));

    // The hook ends the session, and the notification then makes the windows change places. The
    // checks follow without a wait, so the swap has to happen inside the post.
    MainWindowHooks::logout();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(vc->isVisible());
    EXPECT_TRUE(login->isVisible());
}
