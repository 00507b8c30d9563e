// Completing the profile in the composed main window against the broker: the task centre's
// "Complete your profile" › Go opens the profile window, its form completes the profile, the page
// tells the client, and the task's reward is then claimed with a toast that writes it as money.
#include "MainWindowFixture.h"

#include "NssTrust.h"
#include "PeerLedger.h"
#include "PeerTrading.h"

#include "rewards/AYFinishWindow.h"
#include "rewards/TaskView.h"
#include "rewards/TaskViewCell.h"
#include "shell/TopUserAdminView.h"
#include "support/PageText.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"
#include "web/WebWindow.h"

#include <QApplication>
#include <QDate>
#include <QTest>
#include <QWebEnginePage>

namespace {

const QString kUser = QStringLiteral("u-profile-screens");
const QString kToken = QStringLiteral("tok-profile-screens");
const QString kProfileTask = QStringLiteral("Complete your profile");

class ProfileCompletion : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
        tradeAs(kUser, kToken);
        make(QSize(1600, 1000));
        settle();
    }
    void TearDown() override
    {
        AYFinishWindow::shutWindow();
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    // The task centre's row of the profile task, opened from the top bar, once its button reads `expected`.
    TaskViewCell* taskRow(const char* expected)
    {
        QTest::mouseClick(vc->adminView, Qt::LeftButton, Qt::NoModifier, vc->adminView->taskRect().center().toPoint());
        TaskViewCell* row = nullptr;
        TestSupport::waitUntil([&] {
            row = nullptr;
            TaskView* centre = vc->adminView->taskView();
            if (!centre || !centre->isVisible()) return false;
            for (TaskViewCell* cell : centre->findChildren<TaskViewCell*>())
                if (cell->isVisible() && cell->mo && cell->titleLab()->text() == kProfileTask) row = cell;
            return row && row->rightBtn()->title() == QLatin1String(expected);
        }, 15000);
        return row;
    }
    static void press(TaskViewCell* row) { QTest::mouseClick(row->rightBtn(), Qt::LeftButton, Qt::NoModifier, row->rightBtn()->rect().center()); }
    // The profile window once it is open.
    static WebWindow* profileWindow()
    {
        WebWindow* window = nullptr;
        TestSupport::waitUntil([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* w = qobject_cast<WebWindow*>(top); w && w->isVisible() && w->pageUrl().contains(QStringLiteral("/h5/profile"))) window = w;
            return window != nullptr;
        }, 15000);
        return window;
    }
    // The page's text once it holds `expected`; what it shows last otherwise.
    static QString pageShows(BaseWebView* page, const QString& expected)
    {
        QString text;
        TestSupport::waitUntil([&] {
            text = PageText::of(page);
            return text.contains(expected);
        }, 20000);
        return text;
    }
    static void run(BaseWebView* page, const QString& script)
    {
        bool done = false;
        page->page()->runJavaScript(script, [&done](const QVariant&) { done = true; });
        ASSERT_TRUE(TestSupport::waitUntil([&done] { return done; }, 10000));
    }
    static void type(BaseWebView* page, const char* id, const QString& value)
    {
        run(page, QStringLiteral("(function(){var f=document.getElementById('%1');f.value='%2';f.dispatchEvent(new Event('input'));})()")
                      .arg(QLatin1String(id), value));
    }
};

// The fault: every entry to "Complete your profile" led to a page whose link was a plain text, and
// the task centre's Go led nowhere, so no profile could be completed and its task never claimed;
// the claim's toast then read "Reward claimed: 1".
TEST_F(ProfileCompletion, TheTaskCentreLeadsToAProfileThatCanBeCompletedAndItsRewardClaimed)
{
    TaskViewCell* row = taskRow("Go");
    ASSERT_NE(row, nullptr);
    press(row);
    WebWindow* window = profileWindow();
    ASSERT_NE(window, nullptr) << "Go opens the profile window";
    BaseWebView* page = window->detailsWeb();
    QString text = pageShows(page, QStringLiteral("Complete your profile"));
    EXPECT_TRUE(text.contains(QStringLiteral("Live · USD"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Demo account"))) << "one account kind on every page";

    ASSERT_NO_FATAL_FAILURE(run(page, QStringLiteral("document.getElementById('profile-start').click()")));
    ASSERT_NO_FATAL_FAILURE(type(page, "profile-name", QStringLiteral("Ada Lovelace")));
    ASSERT_NO_FATAL_FAILURE(type(page, "profile-birth", QDate::currentDate().addYears(-30).toString(Qt::ISODate)));
    ASSERT_NO_FATAL_FAILURE(type(page, "profile-country", QStringLiteral("Germany")));
    ASSERT_NO_FATAL_FAILURE(type(page, "profile-document", QStringLiteral("X1234567")));
    TestSupport::spin(300);
    TestSupport::saveScreenshot(window, QStringLiteral("profile_form_filled"));
    ASSERT_NO_FATAL_FAILURE(run(page, QStringLiteral("document.getElementById('profile-send').click()")));
    text = pageShows(page, QStringLiteral("Your profile is complete."));
    EXPECT_TRUE(text.contains(QStringLiteral("Your profile is complete."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Verified"))) << text.toStdString();
    EXPECT_TRUE(peer.ledger().books(kUser).profileComplete);
    // A profile is no questionnaire: no questionnaire reward window announces credit the profile
    // does not bring (its reward is the task centre's, claimed below).
    settle();
    TestSupport::spin(300);
    TestSupport::saveScreenshot(window, QStringLiteral("profile_completed"));
    EXPECT_EQ(AYFinishWindow::curAYFinishWindow(), nullptr) << "a reward window announced credit that is not given";
    EXPECT_TRUE(peer.api().requestsTo(QStringLiteral("api/user/voucher/select/about/you/frame")).isEmpty());
    AYFinishWindow::shutWindow();
    window->closeNow();
    settle();

    row = taskRow("Claim");
    ASSERT_NE(row, nullptr) << "the profile task can be claimed";
    press(row);
    EXPECT_TRUE(TestSupport::waitUntil([] { return !TestSupport::tipText().isEmpty(); }, 15000));
    EXPECT_EQ(TestSupport::tipText().toStdString(), "Reward claimed: $1");
    screenshot(QStringLiteral("profile_reward_claimed"));
}

} // namespace
