// The welfare banner in the right column: it shows for a logged-in user with welfare offers, stays
// closed through layouts once closed, and comes back with the next login.
#include "support/NetFixture.h"
#include "support/PageText.h"
#include "support/TextFit.h"
#include "support/TestSupport.h"

#include "NssTrust.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/WelfareView.h"
#include "shell/RightMainView.h"
#include "ui/LTPushButton.h"
#include "web/BaseWebView.h"

#include <QWebEnginePage>

#include <memory>

using namespace NSView_SaveImg;

namespace {

// Runs the right column's banner against the simulated broker, with a fresh RightMainView for each
// test. Whether the banner shows depends on the login and on flags in LTPublicData, and the tests
// call configSubsFrame() after changing either, so that they check what a layout decides. The
// theme, the language and those flags are shared by the whole process, so they are set or put back
// around the tests. The last test loads the page in each language and measures its text with a
// script run inside it.
const QString kWelfareBannerUser = QStringLiteral("u-banner-1");
const QString kWelfareBannerToken = QStringLiteral("tok-banner-1");

class WelfareBanner : public NetTest {
protected:
    // The order matters: the user must exist at the broker before the login, and the login and the
    // flag must be in place before the column is built and laid out.
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kWelfareBannerUser, kWelfareBannerToken);
        logIn(kWelfareBannerUser, kWelfareBannerToken);
        // A click on the close button clears this shared flag, so it is set again here and no test
        // depends on what an earlier one left behind.
        LTPublicData::sharedData().showWelfare = true;
        column = std::make_unique<RightMainView>();
        column->resize(240, 700);
        column->show();
        column->configSubsFrame();
    }
    void TearDown() override
    {
        // The column goes first, while the broker and the login state that NetTest set up are
        // still there.
        column.reset();
        DayNightThemeManager::sharedData().changeTheme(true);
        NetTest::TearDown();
    }
    // The column owns the banner, so the pointer is good only until TearDown resets the column.
    WelfareView* banner() const { return column->welfareView(); }

    std::unique_ptr<RightMainView> column;
};

TEST_F(WelfareBanner, AClosedBannerStaysClosedUntilTheNextLogin)
{
    // isVisibleTo() looks at the banner's own hidden state relative to the column, so the result
    // does not depend on whether the window is really on screen.
    ASSERT_TRUE(banner()->isVisibleTo(column.get()));
    EXPECT_DOUBLE_EQ(lt_h(banner()), 90);
    // Only the end of the address is compared, which leaves the host open but pins the page and
    // the language it is asked for.
    EXPECT_TRUE(banner()->web()->url().endsWith(QStringLiteral("vantropcstatic/welfare_center/banner.html?language=") + WQLanguage::curLanguage()))
        << banner()->web()->url().toStdString();
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        TestSupport::saveScreenshot(banner(), QStringLiteral("rewards_welfare_banner") + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
    }
    DayNightThemeManager::sharedData().changeTheme(true);

    // click() runs the handler before it returns, so the checks below need no wait.
    banner()->closeBannerBtn()->click();
    EXPECT_FALSE(banner()->isVisibleTo(column.get()));
    EXPECT_FALSE(LTPublicData::sharedData().showWelfare);
    column->configSubsFrame();
    EXPECT_FALSE(banner()->isVisibleTo(column.get())) << "a layout of the column keeps it closed";

    // The session ends first and the notification follows, so observers already find the user
    // logged out. The login below keeps the same order.
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    column->configSubsFrame();
    EXPECT_FALSE(banner()->isVisibleTo(column.get()));
    logIn(kWelfareBannerUser, kWelfareBannerToken);
    NotificationCenter::defaultCenter().post(NFCK_Login);
    column->configSubsFrame();
    EXPECT_TRUE(banner()->isVisibleTo(column.get())) << "the next login brings it back";
    EXPECT_DOUBLE_EQ(lt_h(banner()), 90);
}

TEST_F(WelfareBanner, AUserWithoutWelfareOffersNeverSeesIt)
{
    // showWelfare is still true from SetUp, so this flag alone must be enough to hide the banner.
    LTPublicData::sharedData().isNoWelfare = true;
    column->configSubsFrame();
    EXPECT_FALSE(banner()->isVisibleTo(column.get()));
    EXPECT_FALSE(WelfareView::showWelfareView());
    // showWelfareView() is static and reads the flags at each call, so the answer changes at once,
    // without a layout.
    LTPublicData::sharedData().isNoWelfare = false;
    EXPECT_TRUE(WelfareView::showWelfareView());
}

// What a trader reads on the banner in every language: its heading and line are drawn whole inside
// the banner, clear of its close button, none cut off at the bottom or the side.
TEST_F(WelfareBanner, ItsTextsAreWholeInsideTheBannerInEveryLanguage)
{
    // Each line of text that leaves the page's view, is clipped by its element's box, or runs under
    // the close button (given in the page's coordinates).
    const QRect close = banner()->closeBannerBtn()->geometry().translated(-banner()->web()->geometry().topLeft());
    // The walker visits each text node that is not blank, and getClientRects() gives one rectangle
    // per drawn line. Half a pixel is allowed for rounding, and each line reports only the first
    // reason that fits. %1 to %4 are the close button's edges. QRect::right() is the last pixel
    // inside, hence the + 1: a button 20 wide at x 200 has right() 219 and its edge at 220.
    const QString misfits = QStringLiteral(
        "(function () { var out = []; var w = innerWidth, h = innerHeight;"
        " var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
        " for (var n = walker.nextNode(); n; n = walker.nextNode()) { if (!n.nodeValue.trim()) continue;"
        "  var box = n.parentElement.getBoundingClientRect(); var range = document.createRange(); range.selectNodeContents(n);"
        "  var lines = range.getClientRects();"
        "  for (var i = 0; i < lines.length; ++i) { var r = lines[i]; if (r.width < 1) continue; var why = '';"
        "   if (r.left < 0 || r.top < 0 || r.right > w + 0.5 || r.bottom > h + 0.5) why = 'leaves the banner';"
        "   else if (r.bottom > box.bottom + 0.5 || r.right > box.right + 0.5) why = 'is clipped by its box';"
        "   else if (r.right > %1 && r.left < %2 && r.bottom > %3 && r.top < %4) why = 'runs under the close button';"
        "   if (why) out.push('\\u201c' + n.nodeValue.trim() + '\\u201d line ' + (i + 1) + ' ' + why + ' (' + r.left + ',' + r.top + ' to ' + r.right + ',' + r.bottom + ' in ' + w + 'x' + h + ')'); } }"
        " return out.join('; '); })()")
                                 .arg(close.left())
                                 .arg(close.right() + 1)
                                 .arg(close.top())
                                 .arg(close.bottom() + 1);
    QString error;
    ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
    for (const QString& code : TextFit::languages()) {
        WQLanguage::setLanguage(code);
        BaseWebView* web = banner()->web();
        bool loaded = false;
        // Connected before the reload so that the signal cannot be missed. The flag is also set
        // when a load fails, which is why the page's text is checked next.
        const QMetaObject::Connection watch = QObject::connect(web, &QWebEngineView::loadFinished, [&loaded](bool) { loaded = true; });
        banner()->reloadView();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return loaded; }, 20000)) << code.toStdString();
        // The lambda holds a reference to this round's flag, so it must not outlive the round.
        QObject::disconnect(watch);
        // A blank page has no lines to measure and would pass the script, so text is required
        // first.
        ASSERT_FALSE(PageText::of(web).isEmpty()) << code.toStdString();
        QString wrong;
        bool done = false;
        // The script's result arrives later through the callback, which stores the text before it
        // sets done. The wait below keeps both variables alive until then.
        web->page()->runJavaScript(misfits, [&](const QVariant& v) {
            wrong = v.toString();
            done = true;
        });
        ASSERT_TRUE(TestSupport::waitUntil([&done] { return done; }, 20000));
        EXPECT_TRUE(wrong.isEmpty()) << code.toStdString() << ": " << wrong.toStdString();
        if (code == u"de-DE" || code == u"en-US" || code == u"vi-VN") {
            TestSupport::spin(500);   // the view's next frame, for the picture only
            TestSupport::saveScreenshot(banner(), QStringLiteral("rewards_welfare_banner_") + code);
        }
    }
    // The language is shared, so the tests that follow get English back.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

} // namespace
