// The one-click trading notice: headlines and page by type, one action per showing, clicks beside
// the card swallowed.
#include "support/NetFixture.h"

#include "NssTrust.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "settings/SettingConfirmView.h"
#include "settings/SettingWindow.h"
#include "support/TestSupport.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "web/BaseWebView.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUrlQuery>
#include <QWebEnginePage>

namespace {

// Each test gets a plain widget of 900 by 640 as the hub's key window, and the notice is laid over
// it.
class ConfirmSheet : public NetTest {
protected:
    void SetUp() override
    {
        // The base runs first because the next line reads the peer's CA file. A failed import ends
        // SetUp there, and the test body is then skipped.
        NetTest::SetUp();
        ASSERT_TRUE(NssTrust::importCa(peer.caFile()));
        front.resize(900, 640);
        front.show();
        LTPublicData::sharedData().keyWindow = &front;
    }
    void TearDown() override
    {
        // The widget is destroyed with the fixture after TearDown, so the hub lets go of it first.
        LTPublicData::sharedData().keyWindow = nullptr;
        NetTest::TearDown();
    }
    QWidget front;
};

TEST_F(ConfirmSheet, TypeChoosesTheHeadlinesAndThePageMode)
{
    // Type 0 goes with mode 2, while types 1 and 2 share a headline and mode 1. The unknown type 7
    // has no headline and still asks for mode 1.
    struct Case { uint typ; const char* tit; const char* mode; } cases[] = {
        {0, "LSK_3_199", "2"}, {1, "LSK_3_198", "1"}, {2, "LSK_3_198", "1"}, {7, "", "1"}};
    for (const Case& c : cases) {
        SettingConfirmView* sheet = SettingConfirmView::alertTitle(c.typ, [] {});
        ASSERT_NE(sheet, nullptr);
        // The sheet of the round before was not shut, so this also checks that the newest one is
        // found.
        EXPECT_EQ(SettingConfirmView::getTipWindow(), sheet);
        // An empty tit expects an empty label and is not looked up in the language table.
        EXPECT_EQ(sheet->titLab->text(), c.tit[0] ? WQLanguage::ltLocalizedStr(QLatin1String(c.tit)) : QString()) << c.typ;
        EXPECT_EQ(QUrlQuery(QUrl(sheet->msg)).queryItemValue("mode"), QLatin1String(c.mode)) << c.typ;
        EXPECT_TRUE(sheet->msg.contains(QStringLiteral("activity/withdraw/banner/disclaimer_pc.html")));
        // Without a headline both title labels fold to height 0, so no blank band stays on the
        // card.
        if (c.typ == 7) {
            EXPECT_EQ(sheet->titLab->height(), 0);
            EXPECT_EQ(sheet->titLab2->height(), 0);
        }
        EXPECT_EQ(sheet->cv->width(), 375);
    }
    // This is the sheet of the last round, type 7, which is still up.
    SettingConfirmView* sheet = SettingConfirmView::getTipWindow();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet->msgLab->isVisibleTo(sheet); }, 20000)) << "the terms page loads";
    TestSupport::spin(500);
    TestSupport::saveScreenshot(&front, QStringLiteral("setting_confirm_view"));
    SettingConfirmView::shutWindow();
    TestSupport::spin(0);
    EXPECT_EQ(SettingConfirmView::getTipWindow(), nullptr);
}

TEST_F(ConfirmSheet, EachButtonRunsOnlyItsOwnActionAndClicksBesideTheCardDoNothing)
{
    // The numbers are the expected calls after one click: "sure" must leave cancel 0, sure 1 and
    // shut 0.
    struct Case { const char* button; int cancel, sure, shut; } cases[] = {{"cancel", 1, 0, 0}, {"sure", 0, 1, 0}, {"close", 0, 0, 1}};
    for (const Case& c : cases) {
        // The actions capture these counters by reference and each round has its own, so a sheet
        // has to be finished within its round.
        int cancel = 0, sure = 0, shut = 0;
        SettingConfirmView* sheet = SettingConfirmView::alertTitle(1, [&] { ++cancel; }, [&] { ++sure; }, [&] { ++shut; });
        sheet->clearBgBtn->click();
        EXPECT_TRUE(sheet->showing);
        EXPECT_EQ(cancel + sure + shut, 0);
        LTPushButton* button = QLatin1String(c.button) == u"cancel" ? sheet->cancelBtn
                             : QLatin1String(c.button) == u"sure"   ? sheet->sureBtn
                                                                    : sheet->closeBtn;
        // Taken before the click, because the button may delete its own sheet. After the click the
        // sheet is reached only through this pointer.
        QPointer<SettingConfirmView> weak(sheet);
        button->click();
        EXPECT_EQ(cancel, c.cancel) << c.button;
        EXPECT_EQ(sure, c.sure) << c.button;
        EXPECT_EQ(shut, c.shut) << c.button;
        // Checked before the event loop runs: the sheet no longer counts as open as soon as the
        // click returns, even if its widget goes later.
        EXPECT_EQ(SettingConfirmView::getTipWindow(), nullptr);
        TestSupport::spin(0);
        EXPECT_TRUE(!weak || !weak->isVisible());
    }
    // An absent action is skipped.
    SettingConfirmView::alertTitle(0, nullptr)->sureBtn->click();
    EXPECT_EQ(SettingConfirmView::getTipWindow(), nullptr);
}

// Over a window shorter than the card (a detached records window is 360 points high) the terms page
// gives up height: the card with its close, cancel and confirm buttons lies inside the window, and
// a click on confirm there confirms. A tall window keeps the page's full height.
TEST_F(ConfirmSheet, TheCardWithItsButtonsFitsAShortWindow)
{
    // The short window is the front one: windows earlier tests left open are closed.
    const QList<QPointer<BaseWindow>> open = LTPublicData::sharedData().winArr;
    // The loop runs over a copy, so a window that leaves winArr while closing does not disturb it.
    // Entries already deleted are null and passed over.
    for (const auto& w : open)
        if (w) w->hideAction();
    // The rest relies on this: the sheet is measured against the front widget, so no other window
    // may be in front.
    ASSERT_EQ(LTPublicData::sharedData().frontWinView(), &front);
    // At 640 the page keeps its full height of 225. At 360 and 300 it must be lower than that, yet
    // at least 60.
    struct Case { int height; bool fullPage; } cases[] = {{640, true}, {360, false}, {300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        front.resize(1116, c.height);
        TestSupport::spin(0);
        int sure = 0;
        SettingConfirmView* sheet = SettingConfirmView::alertTitle(0, nullptr, [&] { ++sure; }, nullptr);
        ASSERT_NE(sheet, nullptr);
        TestSupport::spin(0);
        // All parts are mapped into the coordinates of the front widget, since they sit at
        // different depths inside the sheet.
        const QRect window = front.rect();
        for (QWidget* part : {static_cast<QWidget*>(sheet->cv), static_cast<QWidget*>(sheet->closeBtn),
                              static_cast<QWidget*>(sheet->cancelBtn), static_cast<QWidget*>(sheet->sureBtn)})
            EXPECT_TRUE(window.contains(QRect(part->mapTo(&front, QPoint(0, 0)), part->size()))) << part->metaObject()->className();
        EXPECT_EQ(sheet->msgLab->height() == 225, c.fullPage) << sheet->msgLab->height();
        EXPECT_GE(sheet->msgLab->height(), 60);
        // The terms page in, so that no load is left running when the sheet goes.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return sheet->msgLab->isVisibleTo(sheet); }, 20000)) << "the terms page loads";
        if (c.height == 360) TestSupport::saveScreenshot(&front, QStringLiteral("setting_confirm_view_short_window"));
        // The click goes to whatever widget really lies at that point. Calling click() on the
        // button would succeed even with the button covered or outside the window.
        const QPoint onSure = sheet->sureBtn->mapTo(&front, sheet->sureBtn->rect().center());
        QWidget* seen = front.childAt(onSure);
        ASSERT_TRUE(seen) << "nothing of the window at the confirm button";
        // A child drawn on top of the button, such as its label, counts as the button too.
        EXPECT_TRUE(seen == sheet->sureBtn || sheet->sureBtn->isAncestorOf(seen)) << seen->metaObject()->className();
        QTest::mouseClick(seen, Qt::LeftButton, {}, seen->mapFrom(&front, onSure));
        EXPECT_EQ(sure, 1);
        EXPECT_EQ(SettingConfirmView::getTipWindow(), nullptr);
        TestSupport::spin(0);
    }
}

TEST_F(ConfirmSheet, TheQuickGateOpensTheSheetWhoseConfirmTurnsOneClickOn)
{
    // The switch is kept per user, so somebody has to be logged in before the gate is asked.
    logIn(QStringLiteral("u-5"));
    // False means that the click that asked is dropped and the sheet has come up instead.
    EXPECT_FALSE(SettingWindow::checkShowAlert_kj());
    SettingConfirmView* sheet = SettingConfirmView::getTipWindow();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->typ, 1u);
    sheet->sureBtn->click();
    // Read straight after the click: the confirm action stores the switch before click() returns.
    EXPECT_TRUE(SettingWindow::yjjy_kj());
    logOut();
}

} // namespace
