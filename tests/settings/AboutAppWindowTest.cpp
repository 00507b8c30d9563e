// The about window: name and version, and the company line that follows every region answer.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "net/TrackManager.h"
#include "settings/AboutAppWindow.h"
#include "shell/SystemMenuConfig.h"
#include "support/TestSupport.h"
#include "ui/WQLabel.h"

#include "ApiCall.h"
#include "ApiReply.h"

#include <QLabel>
#include <QPointer>

namespace {


// The fixture adds nothing to NetTest; it only gives this test a suite name of its own.
class AboutWindow : public NetTest {};

TEST_F(AboutWindow, EveryOpeningIsANewWindowWhoseCompanyLineFollowsTheRegionAnswer)
{
    // From here the broker answers the region question with an error, until the second route for
    // the same path replaces this one.
    peer.api().route(QStringLiteral("api/dict/is/uk"), [](const ApiCall&) {
        return ApiReply::error(QStringLiteral("500"), QStringLiteral("down"));
    });
    // The count taken before the opening lets mid() look only at events added after it, so an
    // earlier 5_8_5 cannot satisfy the check.
    const qsizetype tracked = TrackManager::trackedEvents().size();
    SystemMenuConfig::shareInstance().aboutWinAction();
    EXPECT_TRUE(TrackManager::trackedEvents().mid(tracked).contains(QStringLiteral("5_8_5")));
    QPointer<AboutAppWindow> first = qobject_cast<AboutAppWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("AboutAppWindow")));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(438, 360));
    EXPECT_EQ(first->titleLab->text(), lsk("LSK_AppName"));
    EXPECT_EQ(first->verLab->text(), lsk("LSK_5_34") + QStringLiteral(":") + appVersionString());
    // The line is read before the test runs the event loop itself.
    EXPECT_EQ(first->companyLab->text(), lsk("LSK_5_35") + QStringLiteral("\n") + lsk("LSK_5_36")) << "before any region answer";

    QPointer<AboutAppWindow> second = AboutAppWindow::showView();
    ASSERT_TRUE(second);
    EXPECT_NE(first.data(), second.data());
    // The text should be the same before and after the failure, so there is no change to wait for
    // and a fixed time is given instead.
    TestSupport::spin(300);
    EXPECT_EQ(second->companyLab->text(), lsk("LSK_5_35") + QStringLiteral("\n") + lsk("LSK_5_36")) << "a failed answer keeps the line";

    peer.api().route(QStringLiteral("api/dict/is/uk"), [](const ApiCall&) {
        return ApiReply::ok(QJsonObject{{QStringLiteral("ifUk"), true}});
    });
    // One new question has to reach both windows. The pointers are tested first in the wait, since
    // a closed window may be gone by then.
    LTPublicData::sharedData().reqIsUK();
    const QString uk = lsk("LSK_5_119") + QStringLiteral("\n") + lsk("LSK_5_36");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return first && second && first->companyLab->text() == uk && second->companyLab->text() == uk; }));
    TestSupport::spin(200);
    TestSupport::saveScreenshot(second, QStringLiteral("about_window"));
    // The hub is shared between tests, so the region is set back to false.
    LTPublicData::sharedData().isuk = false;
}

} // namespace
