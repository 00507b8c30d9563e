// Spinner overlays on a view, and the loading, success and failure toasts of the front and main windows.
#include "KitSupport.h"

#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "net/NetInfoManager.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseIV.h"
#include "ui/LTFailView.h"
#include "ui/LTIconTipView.h"
#include "ui/LTLoadingView.h"
#include "ui/LTSuccessView.h"
#include "ui/LTPushButton.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace NSView_SaveImg;

namespace {

// Counts widgets with this tag at any depth under the host, leaving out removed ones, which remain
// children until they are deleted.
int countTagged(QWidget* host, long long value)
{
    int n = 0;
    for (QWidget* w : host->findChildren<QWidget*>())
        if (NSView_SaveImg::tag(w) == value && !lt_isRemoved(w)) ++n;
    return n;
}

// Removed widgets stay in their parent, hidden, until the event loop deletes them.
template <class T> QList<T*> liveChildren(QWidget* host)
{
    QList<T*> out;
    for (T* w : host->findChildren<T*>())
        if (!lt_isRemoved(w)) out << w;
    return out;
}

// Runs the tests on a manual clock, so removal delays pass when a test calls Clock::advance. The
// network state reports a connection, because lt_showLoadingView leaves the toast unchanged
// without one.
class Overlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::useManualClock();
        m_savedNetInfo = LTPublicData::sharedData().netInfo;
        m_online.hasNet = true;
        LTPublicData::sharedData().netInfo = &m_online;
    }
    void TearDown() override
    {
        // Windows made in the test body are gone by now, so the key window must not keep pointing
        // at one. netInfo points into this fixture and has to go back to the saved object before
        // the fixture is destroyed.
        LTPublicData::sharedData().keyWindow = nullptr;
        LTPublicData::sharedData().netInfo = m_savedNetInfo;
    }
    NetInfoManager m_online;
    NetInfoManager* m_savedNetInfo = nullptr;
};

TEST_F(Overlays, OneSpinnerPerHostRemovedSixtySecondsAfterTheLastShow)
{
    QWidget host;
    host.resize(300, 200);
    showLoadingView(&host);
    // The second show comes at 30000 and restarts the 60 seconds. The spinner is therefore still
    // there at 60000 and at 89999, and goes at 90000.
    Clock::advance(30000);
    showLoadingView(&host);
    EXPECT_EQ(countTagged(&host, kSpinnerIconTag), 1);
    Clock::advance(30000);  // the first show's removal was cancelled
    EXPECT_EQ(countTagged(&host, kSpinnerIconTag), 1);
    Clock::advance(29999);
    EXPECT_EQ(countTagged(&host, kSpinnerIconTag), 1);
    Clock::advance(1);
    EXPECT_EQ(countTagged(&host, kSpinnerIconTag), 0);
}

TEST_F(Overlays, SpinnerIconIsCentredAndRaisedByHalfTheCaption)
{
    const QSizeF image = Resources::imageSize(QStringLiteral("loading"));
    const double iw = image.width() / 2, ih = image.height() / 2;
    QWidget host;
    host.resize(300, 200);
    showLoadingView(&host);
    QWidget* icon = viewWithTag(&host, kSpinnerIconTag);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(frame(icon), QRectF((300 - iw) / 2, (200 - ih) / 2, iw, ih));
    EXPECT_EQ(viewWithTag(&host, kSpinnerCaptionTag), nullptr);

    showLoadingWithMsg(&host, QStringLiteral(""));
    icon = viewWithTag(&host, kSpinnerIconTag);
    // With a caption the icon sits 13.5 higher than when centred alone, and the caption starts
    // right at the icon's lower edge.
    EXPECT_DOUBLE_EQ(lt_y(icon), (200 - ih) / 2 - 13.5);
    auto* caption = qobject_cast<LTPushButton*>(viewWithTag(&host, kSpinnerCaptionTag));
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->title().isEmpty());
    EXPECT_DOUBLE_EQ(lt_y(caption), lt_yh(icon));
}

TEST_F(Overlays, CaptionWidthFollowsTheHostWidth)
{
    // The cases fit 60% of the host width, but at least 60 and no wider than the host: 200 gives
    // 120 and 100 gives 60, while for 50 and 40 the minimum is cut to the host's own width.
    const struct { int host; double caption; } cases[] = {{40, 40}, {50, 50}, {100, 60}, {200, 120}};
    for (const auto& c : cases) {
        QWidget host;
        host.resize(c.host, 120);
        showLoadingWithMsg(&host, QStringLiteral("Loading"));
        QWidget* caption = viewWithTag(&host, kSpinnerCaptionTag);
        ASSERT_NE(caption, nullptr);
        EXPECT_DOUBLE_EQ(lt_w(caption), c.caption) << "host " << c.host;
        hideLoadingView(&host);
    }
}

TEST_F(Overlays, ShowWithoutAutoHideIsRemovedByAnEarlierPendingRemoval)
{
    QWidget host;
    host.resize(300, 200);
    showLoadingView(&host);
    Clock::advance(20000);
    // The false turns off this show's own removal but does not cancel the one pending from the
    // first show. That one is still due at 60000, which is 20000 + 40000, and takes the new
    // caption with it.
    showLoadingWithMsg(&host, QStringLiteral("Saving"), false);
    EXPECT_NE(viewWithTag(&host, kSpinnerCaptionTag), nullptr);
    Clock::advance(40000);
    EXPECT_EQ(viewWithTag(&host, kSpinnerIconTag), nullptr);
    EXPECT_EQ(viewWithTag(&host, kSpinnerCaptionTag), nullptr);
}

TEST_F(Overlays, HideWithoutIconLeavesAStrayCaptionAndMaskIsRemovedWhole)
{
    QWidget host;
    host.resize(300, 200);
    auto* stray = new QWidget(&host);
    setTag(stray, kSpinnerCaptionTag);
    // Hiding goes by the icon: with no icon on the host, a lone caption is not touched.
    hideLoadingView(&host);
    EXPECT_EQ(viewWithTag(&host, kSpinnerCaptionTag), stray);

    QWidget masked;
    masked.resize(300, 200);
    showLoadingWithMaskView(&masked);
    // The mask is looked up with viewWithATag, a different lookup from the viewWithTag used for
    // the icon and caption. One hide call has to clear all three.
    EXPECT_NE(viewWithATag(&masked, kSpinnerMaskTag), nullptr);
    hideLoadingView(&masked);
    EXPECT_EQ(viewWithATag(&masked, kSpinnerMaskTag), nullptr);
    EXPECT_EQ(viewWithTag(&masked, kSpinnerIconTag), nullptr);
    EXPECT_EQ(viewWithTag(&masked, kSpinnerCaptionTag), nullptr);
}

// A secondary window that comes to the front.
struct FrontWindow {
    std::unique_ptr<BaseWindow> window = std::make_unique<BaseWindow>(QRectF(0, 0, 500, 360));
    FrontWindow()
    {
        window->showAction();
        LTPublicData::sharedData().makeKeyWindow(window.get());
    }
    ~FrontWindow()
    {
        // A test may have hidden or released the window already. This body runs before the
        // unique_ptr deletes the window, so a visible one is hidden while it still exists.
        if (window && window->isVisible()) window->hideAction();
    }
    QWidget* view() const { return window->contentView(); }
};

TEST_F(Overlays, SuccessToastIsReusedInTheMainWindowAndLeavesThreeSecondsAfterTheLastShow)
{
    Kit::MainWindow main;
    QWidget anyView;
    const QVariantMap dict{{"title", "Order placed"}, {"code", "GBPUSD"}, {"price", "1.2650"}};
    lt_showSuccessView(dict);
    auto toasts = liveChildren<LTSuccessView>(main.get());
    ASSERT_EQ(toasts.size(), 1);
    LTSuccessView* toast = toasts.first();
    EXPECT_EQ(aTag(toast), kSuccessToastTag);
    Clock::advance(2000);
    // This show at 2000 reuses the card and restarts its three seconds: it is still visible at
    // 4999, past the 3000 of the first show, and gone at 5000.
    lt_showSuccessView(QVariantMap{{"title", "Order closed"}, {"code", "EURUSD"}, {"price", "1.0862"}});
    ASSERT_EQ(liveChildren<LTSuccessView>(main.get()).size(), 1);
    EXPECT_EQ(toast->successLab->text(), QStringLiteral("Order closed"));
    EXPECT_EQ(toast->codePriceLab->text(), QStringLiteral("EURUSD@ 1.0862"));
    Clock::advance(2999);
    EXPECT_TRUE(toast->isVisible());
    Clock::advance(1);
    TestSupport::spin(10);
    EXPECT_TRUE(liveChildren<LTSuccessView>(main.get()).isEmpty());
}

TEST_F(Overlays, SuccessCardLayoutFromItsDictionary)
{
    Kit::MainWindow main;
    lt_showSuccessView(QVariantMap{{"title", "Order placed"}, {"code", "GBPUSD"}, {"price", "1.2650"}, {"orderId", "77"}});
    LTSuccessView* toast = liveChildren<LTSuccessView>(main.get()).value(0);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(lt_s(toast), QSizeF(330, 77));
    // The icon is centred in the height: (77 - 36) / 2 = 20.5 for an icon 36 high. The title-only
    // card further down is 59 high, which gives 11.5.
    EXPECT_DOUBLE_EQ(lt_y(toast->successIcon), 20.5);
    // isVisibleTo asks whether the label would show if the card did, so the answer does not depend
    // on the windows around it.
    EXPECT_FALSE(toast->creditLab->isVisibleTo(toast));
    EXPECT_FALSE(toast->creditIcon->isVisibleTo(toast));
    EXPECT_EQ(frame(toast).center(), QRectF(main.get()->rect()).center());
    main.get()->resize(900, 600);
    EXPECT_EQ(frame(toast).center(), QRectF(main.get()->rect()).center()) << "stays centred when the window resizes";

    // A msg entry takes the place of the line built from code and price, even when both are given.
    lt_showSuccessView(QVariantMap{{"title", "Order placed"}, {"msg", "Filled at market"}, {"code", "GBPUSD"}, {"price", "1"}});
    EXPECT_EQ(toast->codePriceLab->text(), QStringLiteral("Filled at market"));

    lt_showSuccessView(QVariantMap{{"title", "Order placed"}, {"code", "GBPUSD"}, {"price", "1.2650"}, {"credit", 5}});
    EXPECT_TRUE(toast->creditLab->isVisibleTo(toast));
    EXPECT_TRUE(toast->creditLab->text().startsWith(QStringLiteral("+$5 ")));
    // The credit label ends 18 before the card's right edge, at 312, and the icon ends 3 before
    // the label, so a longer credit text moves the icon left.
    EXPECT_DOUBLE_EQ(lt_xw(toast->creditLab), 330 - 18);
    EXPECT_DOUBLE_EQ(lt_xw(toast->creditIcon), lt_x(toast->creditLab) - 3);

    lt_hideSuccessView();
    lt_showSuccessViewMsg(QStringLiteral("Saved"));
    LTSuccessView* plain = liveChildren<LTSuccessView>(main.get()).value(0);
    ASSERT_NE(plain, nullptr);
    // The event loop has not run since the hide, so the old card still occupies its address and
    // the new one must differ from it.
    EXPECT_NE(plain, toast) << "a removed toast is not reused";
    EXPECT_EQ(lt_s(plain), QSizeF(330, 59));
    EXPECT_DOUBLE_EQ(lt_y(plain->successLab), 12);
    EXPECT_DOUBLE_EQ(lt_y(plain->successIcon), 11.5);
}

TEST_F(Overlays, LoadingToastInTheMainWindowIsReusedWhileASecondaryWindowIsInFront)
{
    Kit::MainWindow main;
    lt_mainShowLoadingView(nullptr, QVariantMap{{"title", "Placing order"}, {"msg", "GBPUSD @ 1.2650"}});
    ASSERT_EQ(liveChildren<LTLoadingView>(main.get()).size(), 1);
    FrontWindow front;
    ASSERT_EQ(LTPublicData::sharedData().frontWinView(), front.view());
    // The existing toast in the main window takes the new title, although another window is in
    // front; no second toast appears there.
    lt_showLoadingView(nullptr, QVariantMap{{"title", "Closing order"}});
    EXPECT_TRUE(liveChildren<LTLoadingView>(front.view()).isEmpty());
    LTLoadingView* toast = liveChildren<LTLoadingView>(main.get()).value(0);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->titLab->text(), QStringLiteral("Closing order"));
    EXPECT_EQ(toast->msgLab->text(), QString()) << "a missing message shows an empty line";
    Clock::advance(120000);
    EXPECT_EQ(liveChildren<LTLoadingView>(main.get()).size(), 1) << "the loading toast never removes itself";

    // Without network nothing changes but the receiver's own spinner goes.
    NetInfoManager offline;
    offline.hasNet = false;
    LTPublicData::sharedData().netInfo = &offline;
    QWidget receiver;
    receiver.resize(200, 100);
    showLoadingView(&receiver);
    lt_showLoadingView(&receiver, QVariantMap{{"title", "Offline"}});
    EXPECT_EQ(toast->titLab->text(), QStringLiteral("Closing order"));
    EXPECT_EQ(viewWithTag(&receiver, kSpinnerIconTag), nullptr);
    // The offline object is local to this test, so the shared pointer leaves it before it is
    // destroyed.
    LTPublicData::sharedData().netInfo = &m_online;

    lt_hideLoadingView();
    TestSupport::spin(10);
    EXPECT_TRUE(liveChildren<LTLoadingView>(main.get()).isEmpty());
}

TEST_F(Overlays, LoadingCardGeometryFollowsTheIcon)
{
    QWidget host;
    host.resize(600, 400);
    auto* toast = new LTLoadingView(&host);
    const QSizeF image = Resources::imageSize(QStringLiteral("loading"));
    toast->setMsg(QStringLiteral("EURUSD @ 1.08620"));
    toast->showLoadingOnlyMsg();
    toast->show();
    EXPECT_DOUBLE_EQ(lt_w(toast), image.width() / 2 + 261);
    EXPECT_DOUBLE_EQ(lt_h(toast), 57);
    // The icon keeps 12 from the left and is centred in the 57 of height; one 30 high would sit at
    // y 13.5.
    EXPECT_EQ(frame(toast->IV), QRectF(12, (57 - image.height() / 2) / 2, image.width() / 2, image.height() / 2));
    EXPECT_DOUBLE_EQ(lt_y(toast->msgLab), 21);
    // showLoadingOnlyMsg has a lasting effect: a later setDict fills in the title text but does
    // not bring the label back.
    toast->setDict(QVariantMap{{"title", "Later"}, {"msg", "x"}});
    EXPECT_EQ(toast->titLab->text(), QStringLiteral("Later"));
    EXPECT_FALSE(toast->titLab->isVisibleTo(toast)) << "the title stays hidden once only the message shows";
}

// The card stays centred on its host while the window is resized, and its text shows whole.
TEST_F(Overlays, LoadingCardStaysCentredWhileTheHostIsResized)
{
    QWidget host;
    host.resize(600, 400);
    // The host must be showing for its resize events to arrive as each size is set.
    host.show();
    auto* toast = new LTLoadingView(&host);
    toast->setDict(QVariantMap{{"title", "Closing order"}, {"msg", "EURUSD @ 1.08620"}});
    toast->show();
    for (const QSize size : {QSize(1000, 700), QSize(420, 300)}) {
        SCOPED_TRACE(size.width());
        host.resize(size);
        QCoreApplication::processEvents();
        // QRect::center works in whole pixels from the last pixel inside, hence the tolerance of
        // 1. A card 300 wide at x 60 in a host 420 wide has its centre at 209, not 210.
        EXPECT_NEAR(toast->geometry().center().x(), host.width() / 2.0, 1);
        EXPECT_NEAR(toast->geometry().center().y(), host.height() / 2.0, 1);
        TestSupport::saveScreenshot(&host, QStringLiteral("loading_card_%1").arg(size.width()));
        const QStringList shown = ShownTexts::within(toast);
        EXPECT_TRUE(shown.contains(QStringLiteral("Closing order"))) << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("EURUSD @ 1.08620"))) << shown.join(u'|').toStdString();
        EXPECT_TRUE(host.rect().contains(toast->geometry()));
    }
}

TEST_F(Overlays, IconTipsOnTheMainWindowViewStackWhileASecondaryWindowIsInFront)
{
    Kit::MainWindow main;
    FrontWindow front;
    lt_showTips_success(main.get(), QStringLiteral("Copied"));
    Clock::advance(1000);
    // Unlike the toasts, a second tip does not reuse the first, and each keeps its own three
    // seconds: the first leaves at 3000, the second at 4000.
    lt_showTips_success(main.get(), QStringLiteral("Copied again"));
    auto tips = liveChildren<LTIconTipView>(main.get());
    ASSERT_EQ(tips.size(), 2);
    EXPECT_EQ(tips.first()->iconName, QStringLiteral("icon_success"));
    Clock::advance(2000);
    TestSupport::spin(10);
    EXPECT_EQ(liveChildren<LTIconTipView>(main.get()).size(), 1);
    Clock::advance(1000);
    TestSupport::spin(10);
    EXPECT_TRUE(liveChildren<LTIconTipView>(main.get()).isEmpty());
}

TEST_F(Overlays, FailToastGoesToTheFrontWindowAndWithoutWindowsNothingIsAdded)
{
    // No window has been opened yet, so there is no view to hold the toast and the call adds none.
    lt_showFailViewMsg(QStringLiteral("Nowhere"));
    EXPECT_EQ(findFailView(), nullptr);
    Kit::MainWindow main;
    lt_showFailViewMsg(QString());
    auto* toast = qobject_cast<LTFailView*>(findFailView());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->failLab->text(), QString());
    EXPECT_EQ(lt_s(toast), QSizeF(330, 59));
    EXPECT_EQ(frame(toast->failIcon), QRectF(12, 11.5, 36, 36));
    // The label starts 9 after the icon, at 12 + 36 + 9 = 57, and ends at 318, leaving 12 on the
    // right of the 330 wide card.
    EXPECT_EQ(frame(toast->failLab), QRectF(57, 0, 261, 59));
}

} // namespace
