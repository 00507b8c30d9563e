// The update offer: any version the server names other than the running one is offered, a forced one cannot be skipped and quits when closed.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "platform/Workspace.h"
#include "settings/UpdateWindow.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"

#include "ApiCall.h"
#include "ApiReply.h"
#include "ui/LTBaseScView.h"
#include "ui/LTPushButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace {


// Runs each test against a window of its own, with the quit action replaced by a counter, so a
// test can close a forced offer and go on running.
class UpdateOffer : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        main.resize(900, 640);
        main.show();
        // The shared key window points at a member of this fixture, so TearDown clears it before
        // that member is destroyed.
        LTPublicData::sharedData().keyWindow = &main;
        // The hook is reached through a static function and captures this fixture, so it must be
        // put back in TearDown, or a later close would write to a destroyed counter.
        UpdateWindow::quitBlock() = [this] { ++quits; };
    }
    void TearDown() override
    {
        UpdateWindow::quitBlock() = [] { QCoreApplication::exit(0); };
        LTPublicData::sharedData().keyWindow = nullptr;
    }
    // Builds the map that showUpdateWindow reads. The message is fixed here, and a test that needs
    // another text overwrites that key.
    static QVariantMap offer(const QString& v, bool forced, const QString& url)
    {
        return {{"v", v}, {"isForcibly", forced}, {"message", "Faster charts"}, {"url", url}};
    }
    QWidget main;
    // googletest builds a new fixture for each test, so the count starts at 0 every time.
    int quits = 0;
};

TEST_F(UpdateOffer, TheRunningVersionGivesOneFullWidthButtonThatCloses)
{
    // The forced flag is set on purpose: with the running version it has no effect, so the window
    // reports no update and closing it leaves the quit count at 0.
    QPointer<UpdateWindow> w = UpdateWindow::showUpdateWindow(offer(appVersionString(), true, "https://127.0.0.1/get"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->hasUpdate());
    EXPECT_EQ(w->msgLab->text(), lsk("LSK_5_7"));
    EXPECT_EQ(w->confirmBtn->title(), lsk("LSK_5_6"));
    EXPECT_FALSE(w->cancleBtn->isVisibleTo(w));
    EXPECT_EQ(w->confirmBtn->width(), w->width() - 32);
    w->confirmBtn->click();
    // The guarded pointer turns null if the window deletes itself, so both a deleted window and
    // one that merely stopped showing pass.
    EXPECT_FALSE(w && w->showing);
    EXPECT_EQ(quits, 0);
}

TEST_F(UpdateOffer, AnyOtherVersionTheServerNamesIsOffered)
{
    // Older, written differently or missing: the server decides, so each is offered as it stands.
    for (const QString& v : {QStringLiteral("0.0.1"), appVersionString() + QStringLiteral(".0"), QString()}) {
        QPointer<UpdateWindow> w = UpdateWindow::showUpdateWindow(offer(v, false, "https://127.0.0.1/get"));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->hasUpdate()) << v.toStdString();
        // With the missing version the expected start is the label, a space and a line break, with
        // nothing between the last two.
        EXPECT_TRUE(w->msgLab->text().startsWith(QStringLiteral("%1 %2\n").arg(lsk("LSK_5_2"), v))) << w->msgLab->text().toStdString();
        EXPECT_TRUE(w->cancleBtn->isVisibleTo(w));
        w->cancleBtn->click();
        EXPECT_FALSE(w && w->showing);
    }
}

TEST_F(UpdateOffer, ALongReleaseTextScrollsAboveTheButtons)
{
    QVariantMap long_ = offer("999.0.0", true, "https://127.0.0.1/get");
    QStringList lines;
    for (int i = 1; i <= 40; ++i) lines << QStringLiteral("%1. Faster charts and steadier quotes on every period.").arg(i);
    long_[QStringLiteral("message")] = lines.join(QLatin1Char('\n'));
    QPointer<UpdateWindow> w = UpdateWindow::showUpdateWindow(long_);
    ASSERT_TRUE(w && w->hasUpdate());
    // Lets pending layout work run first, since the scroll range read next depends on it.
    TestSupport::spin(0);
    QScrollBar* bar = w->msgScroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the text is taller than its area, so it scrolls";
    EXPECT_GE(w->msgLab->height(), w->msgLab->heightForWidth(w->msgLab->width())) << "the label holds its whole text";
    const QRect area = w->msgScroll->geometry();
    // The button's top is mapped into the parent of the scroll area, the same coordinates
    // geometry() uses, so the two can be compared.
    EXPECT_LE(area.bottom(), w->confirmBtn->mapTo(w->msgScroll->parentWidget(), QPoint(0, 0)).y()) << "the buttons stay below the text";
    bar->setValue(bar->maximum());
    TestSupport::spin(0);
    // Takes the label's lowest pixel row, height - 1, in viewport coordinates. It is in view when
    // its y is below the viewport's height.
    const QPoint lastLine = w->msgLab->mapTo(w->msgScroll->viewport(), QPoint(0, w->msgLab->height() - 1));
    EXPECT_LT(lastLine.y(), w->msgScroll->viewport()->height()) << "scrolled to the end, the last line shows";
    TestSupport::saveScreenshot(w, QStringLiteral("update_offer_long"));
    w->closeAction();
    EXPECT_EQ(quits, 1);
}

TEST_F(UpdateOffer, OrdinaryOfferOpensTheDownloadAndCloses)
{
    // The list of opened addresses is static and may already hold entries, so only those added
    // after this count are compared.
    const qsizetype before = Workspace::openedUrls().size();
    QPointer<UpdateWindow> w = UpdateWindow::showUpdateWindow(offer("999.0.0", false, "https://127.0.0.1/get"));
    ASSERT_TRUE(w && w->hasUpdate());
    EXPECT_EQ(w->size(), QSize(468, 284));
    EXPECT_TRUE(w->msgLab->text().contains(QStringLiteral("999.0.0")));
    EXPECT_TRUE(w->cancleBtn->isVisibleTo(w));
    TestSupport::saveScreenshot(w, QStringLiteral("update_offer"));
    w->confirmBtn->click();
    EXPECT_EQ(Workspace::openedUrls().mid(before), QStringList{"https://127.0.0.1/get"});
    EXPECT_FALSE(w && w->showing);
    EXPECT_EQ(quits, 0);
}

TEST_F(UpdateOffer, ForcedOfferKeepsItsSheetOnDownloadAndQuitsWhenClosed)
{
    const qsizetype before = Workspace::openedUrls().size();
    // The address is not a web one, so the press on download opens nothing and the count of opened
    // addresses stays as it was.
    QPointer<UpdateWindow> w = UpdateWindow::showUpdateWindow(offer("999.0.0", true, "javascript:alert(1)"));
    ASSERT_TRUE(w && w->hasUpdate() && w->isForcibly());
    EXPECT_FALSE(w->cancleBtn->isVisibleTo(w)) << "no way round a forced update";
    TestSupport::saveScreenshot(w, QStringLiteral("update_offer_forced"));
    w->confirmBtn->click();
    EXPECT_EQ(Workspace::openedUrls().size(), before) << "only web addresses open";
    EXPECT_TRUE(w->showing);
    EXPECT_EQ(quits, 0);
    w->closeAction();
    EXPECT_EQ(quits, 1);

    // An empty address: the download does nothing at all.
    QPointer<UpdateWindow> empty = UpdateWindow::showUpdateWindow(offer("999.0.0", true, QString()));
    empty->confirmBtn->click();
    EXPECT_TRUE(empty->showing);
    // Still 1 from closing the first window: the download press on the second adds nothing, and
    // only its close brings the count to 2.
    EXPECT_EQ(quits, 1);
    empty->closeAction();
    EXPECT_EQ(quits, 2);
}

} // namespace

namespace {

// Covers the same window when it is raised by a server reply instead of a map built in the test.
class UpdateAtLaunch : public NetTest {};

TEST_F(UpdateAtLaunch, NewerVersionFromTheServerIsOfferedAndTheSameOneIsNot)
{
    // This fixture does not replace the quit action itself, so an empty one stands in while a
    // forced offer is on screen.
    UpdateWindow::quitBlock() = [] {};
    LTUser::reqVersionUpdate();
    // No window is expected, so there is no condition to wait for. The fixed wait gives the reply
    // time to arrive before the check.
    TestSupport::spin(500);
    EXPECT_EQ(LTPublicData::sharedData().windowWithClass(QStringLiteral("UpdateWindow")), nullptr) << "the broker has no update to offer: {}";
    // The new reply must be in place before the second request is sent, as the first was answered
    // without an update.
    peer.api().route(QStringLiteral("api/startup/auto/update/version"), [](const ApiCall&) {
        return ApiReply::ok(QJsonObject{{"v", "999.1.0"}, {"isForcibly", true}, {"message", "Required"}, {"url", "https://127.0.0.1/get"}});
    });
    LTUser::reqVersionUpdate();
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().windowWithClass(QStringLiteral("UpdateWindow")) != nullptr; }));
    auto* w = qobject_cast<UpdateWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("UpdateWindow")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isForcibly());
    EXPECT_TRUE(w->msgLab->text().contains(QStringLiteral("Required")));
    w->hideAction();
    // The hook outlives this test, so the real quit action is put back for whatever runs next.
    UpdateWindow::quitBlock() = [] { QCoreApplication::exit(0); };
}

} // namespace
