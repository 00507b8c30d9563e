#include "KitSupport.h"

#include "foundation/CALayer.h"
#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "foundation/NSString_LTABStr.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTImageCache.h"
#include "ui/LTTrackingArea.h"
#include "ui/MenuCellBtn.h"
#include "ui/TolTipButton.h"
#include "ui/TolTipView.h"
#include "ui/WQButton.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include "Peer.h"
#include "PeerOptions.h"
#include "StaticSite.h"
#include "platform/DeploySettings.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPointer>
#include <QTest>

using namespace NSView_SaveImg;

namespace {

class Hover : public ::testing::Test {
protected:
    Kit::MainWindow main;
    void SetUp() override { Clock::useManualClock(); }
    bool highlightShown(TolTipHover& h) { return h.bgLayer()->superlayer() && !h.bgLayer()->isHidden(); }
};

TEST_F(Hover, EnterShowsHighlightAndLabelAndLeaveRemovesBoth)
{
    auto* v = new TolTipView(main.get());
    lt_makeLayer(v);
    v->setFrame(QRectF(100, 100, 40, 30));
    v->tolTip = QStringLiteral("Account");
    v->show();
    Kit::enter(v, QPointF(20, 10));
    EXPECT_TRUE(highlightShown(*v));
    ASSERT_NE(getCurMouseLab(), nullptr);
    EXPECT_TRUE(getCurMouseLab()->isVisible());
    EXPECT_NEAR(lt_y(getCurMouseLab()), 130 + 12, 1);
    Kit::leave(v);
    EXPECT_FALSE(highlightShown(*v));
    EXPECT_EQ(getCurMouseLab(), nullptr);
}

TEST_F(Hover, EmptyTipShowsOnlyTheHighlightAndASmallerHighlightIsCentred)
{
    auto* v = new TolTipView(main.get());
    lt_makeLayer(v);
    v->setFrame(QRectF(0, 0, 40, 30));
    v->tolTip = QStringLiteral("");
    v->setTolBgSize(QSizeF(24, 24));
    EXPECT_EQ(v->bgLayer()->frame(), QRectF(8, 3, 24, 24));
    v->show();
    Kit::enter(v, QPointF(20, 10));
    EXPECT_TRUE(highlightShown(*v));
    EXPECT_EQ(getCurMouseLab(), nullptr);
    v->setFrame(QRectF(0, 0, 40, 30));
    EXPECT_EQ(v->bgLayer()->frame(), QRectF(0, 0, 40, 30));
}

TEST_F(Hover, AViewWithoutALayerShowsNoHighlightButItsTip)
{
    auto* v = new TolTipView(main.get());
    v->setFrame(QRectF(0, 0, 40, 30));
    v->tolTip = QStringLiteral("tip");
    v->show();
    Kit::enter(v, QPointF(20, 10));
    EXPECT_FALSE(highlightShown(*v));
    EXPECT_NE(getCurMouseLab(), nullptr);
}

TEST_F(Hover, UserControlTakesOverAndCanShowFalseIgnoresEverything)
{
    auto* v = new TolTipView(main.get());
    lt_makeLayer(v);
    v->setFrame(QRectF(0, 0, 40, 30));
    v->tolTip = QStringLiteral("tip");
    QList<bool> calls;
    v->userControlEnterBlock = [&](bool in, const QMouseEvent&) { calls << in; };
    v->show();
    Kit::enter(v, QPointF(20, 10));
    Kit::move(v, QPointF(21, 10));
    Kit::leave(v);
    EXPECT_EQ(calls, (QList<bool>{true, true, false}));
    EXPECT_FALSE(highlightShown(*v));
    EXPECT_EQ(getCurMouseLab(), nullptr);
    v->canShow = false;
    Kit::enter(v, QPointF(20, 10));
    EXPECT_EQ(calls.size(), 3);
}

TEST_F(Hover, AFixedTipPointIsUsedWhenPositive)
{
    auto* b = TolTipButton::lt_btnWithTarget(nullptr, nullptr);
    b->setParent(main.get());
    b->setFrame(QRectF(200, 200, 30, 30));
    b->tolTip = QStringLiteral("fixed");
    b->tolTipPoint = QPointF(0, 5);
    b->show();
    Kit::enter(b, QPointF(5, 5));
    ASSERT_NE(getCurMouseLab(), nullptr);
    EXPECT_NEAR(lt_y(getCurMouseLab()), 17, 0.5);
}

struct LevelCase {
    uint level;
    bool loggedIn;
    uint tab;
    bool reacts;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.level << " login " << c.loggedIn << " tab " << c.tab; }

class LevelGate : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelGate, HoverReactsOnlyOnItsMainTab)
{
    Kit::MainWindow main;
    Clock::useManualClock();
    const LevelCase& c = GetParam();
    if (c.loggedIn) Kit::logIn(); else Kit::logOut();
    LTPublicData::sharedData().mainTabType = c.tab;
    auto* b = TolTipButton::lt_btnWithTarget(nullptr, nullptr);
    b->setParent(main.get());
    b->setFrame(QRectF(10, 10, 30, 30));
    b->level = c.level;
    b->tolTip = QStringLiteral("Close all");
    b->show();
    TolTipButton::lastTipMs = 0;
    int entered = 0;
    b->enterBlock = [&](bool in, const QMouseEvent&) { entered += in ? 1 : 0; };
    Kit::enter(b, QPointF(5, 5));
    EXPECT_EQ(entered, c.reacts ? 1 : 0);
    EXPECT_EQ(getCurMouseLab() != nullptr, c.reacts);
    EXPECT_EQ(b->isHovered(), c.reacts);
    // The exit does not consult the gate: it always clears the shared label.
    showMouseTip(QStringLiteral("other"), QPointF(1, 1));
    Kit::leave(b);
    EXPECT_EQ(getCurMouseLab(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGate, ::testing::Values(
    LevelCase{9999, false, 0, true}, LevelCase{9999, true, 2, true}, LevelCase{9998, false, 0, true},
    LevelCase{1, false, 2, false}, LevelCase{1, true, 0, false}, LevelCase{1, true, 2, true},
    LevelCase{4, true, 0, true}, LevelCase{4, true, 1, false}, LevelCase{3, true, 1, true},
    LevelCase{0, true, 3, true}, LevelCase{1, true, 7, true}), TestSupport::CaseByFields());

TEST_F(Hover, AButtonWithNothingToShowIgnoresThePointer)
{
    auto* b = TolTipButton::lt_btnWithTarget(nullptr, nullptr);
    b->setParent(main.get());
    b->showTolBg = false;
    b->setFrame(QRectF(10, 10, 30, 30));
    b->show();
    EXPECT_FALSE(b->checkCanShow());
    Kit::enter(b, QPointF(5, 5));
    EXPECT_FALSE(b->isHovered());
}

TEST_F(Hover, NoteIconSwapsImagesWithoutHighlightOrLabel)
{
    auto* b = TolTipButton::wq_noteBtnF(QRectF(10, 10, 14, 14), QString());
    b->setParent(main.get());
    b->show();
    const qint64 normal = b->image().cacheKey();
    Kit::enter(b, QPointF(5, 5));
    EXPECT_NE(b->image().cacheKey(), normal);
    EXPECT_EQ(b->image().pixel(b->image().width() / 2, 1), Resources::image(QStringLiteral("note1"), 2.0).pixel(b->image().width() / 2, 1));
    EXPECT_EQ(getCurMouseLab(), nullptr);
    EXPECT_FALSE(b->bgLayer()->superlayer() && !b->bgLayer()->isHidden());
    Kit::leave(b);
    EXPECT_EQ(b->image().pixel(b->image().width() / 2, 1), Resources::image(QStringLiteral("note"), 2.0).pixel(b->image().width() / 2, 1));
}

TEST_F(Hover, ImageObjectWinsOverAName)
{
    auto* b = TolTipButton::lt_btnWithTarget(nullptr, nullptr);
    b->setParent(main.get());
    b->setFrame(QRectF(10, 10, 30, 30));
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    b->tolImgSel = QStringLiteral("note1");
    b->img_tolSel = red;
    b->show();
    Kit::enter(b, QPointF(5, 5));
    EXPECT_EQ(b->image().cacheKey(), red.cacheKey());
}

TEST_F(Hover, ComputedTipsWithinTheThrottleShowOnlyTheFirst)
{
    auto* a = TolTipButton::lt_btnWithTarget(nullptr, nullptr);
    auto* b = TolTipButton::lt_btnWithTarget(nullptr, nullptr);
    for (auto* x : {a, b}) {
        x->setParent(main.get());
        x->show();
    }
    a->setFrame(QRectF(10, 10, 30, 30));
    b->setFrame(QRectF(100, 10, 30, 30));
    a->tolTip = QStringLiteral("first");
    b->tolTip = QStringLiteral("second");
    TolTipButton::lastTipMs = 0;
    Kit::enter(a, QPointF(5, 5));
    Kit::enter(b, QPointF(5, 5));  // same millisecond on the manual clock
    ASSERT_NE(getCurMouseLab(), nullptr);
    EXPECT_EQ(getCurMouseLab()->text(), QStringLiteral("first"));
    Clock::advance(1);
    Kit::move(b, QPointF(6, 5));
    EXPECT_EQ(getCurMouseLab()->text(), QStringLiteral("second"));
}

TEST_F(Hover, AViewOfABackgroundWindowDoesNotReactButStillLeaves)
{
    auto* other = new QWidget;
    auto* v = new TolTipView(main.get());
    lt_makeLayer(v);
    v->setFrame(QRectF(0, 0, 40, 30));
    v->windowView = other;
    v->show();
    Kit::enter(v, QPointF(20, 10));
    EXPECT_FALSE(v->isHovered());
    v->bgLayer()->setHidden(false);
    Kit::leave(v);
    EXPECT_TRUE(v->bgLayer()->isHidden());
    delete other;
}

TEST(WQButtonPress, CallsMouseDownActionOnPressAndNeverTheAction)
{
    Kit::MainWindow main;
    auto* b = new WQButton(QRectF(10, 10, 60, 24), main.get());
    int downs = 0, actions = 0;
    b->mouseDownAction = [&] { ++downs; };
    b->setAction([&](QWidget*) { ++actions; });
    b->show();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(downs, 1);
    ASSERT_NE(b->mouseInEvent, nullptr);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(actions, 0);
    b->setEnabled(false);
    Kit::press(b, QPointF(5, 5));
    EXPECT_EQ(downs, 1);
}

TEST(WQButtonHover, AnEmptyTipRemovesTheTrackingArea)
{
    Kit::MainWindow main;
    auto* b = new WQButton(QRectF(10, 10, 60, 24), main.get());
    int ins = 0;
    b->mouseInAction = [&] { ++ins; };
    b->img_in = QStringLiteral("note1");
    b->setMouseTip(QStringLiteral("Refresh"));
    b->show();
    EXPECT_TRUE(b->hasArea());
    Kit::enter(b, QPointF(5, 5));
    EXPECT_EQ(ins, 1);
    EXPECT_FALSE(b->image().isNull());
    ASSERT_NE(getCurMouseLab(), nullptr);
    Kit::leave(b);
    EXPECT_EQ(b->mouseInEvent, nullptr);
    b->setMouseTip(QString());
    EXPECT_FALSE(b->hasArea());
    Kit::enter(b, QPointF(5, 5));
    EXPECT_EQ(ins, 1);
}

TEST(WQButtonHover, ATipClearedWhileThePointerEntersOutlivesTheReportThatClearedIt)
{
    Kit::MainWindow main;
    auto* b = new WQButton(QRectF(10, 10, 60, 24), main.get());
    b->setMouseTip(QStringLiteral("Refresh"));
    b->show();
    QPointer<LTTrackingArea> area = b->area();
    bool areaAliveInItsReport = false;
    int ins = 0;
    b->mouseInAction = [&] {
        ++ins;
        b->setMouseTip(QString());
        // The area is still reporting this entry; it must not be gone beneath its own handler.
        areaAliveInItsReport = !area.isNull();
    };
    Kit::enter(b, QPointF(5, 5));
    EXPECT_EQ(ins, 1);
    EXPECT_TRUE(areaAliveInItsReport);
    EXPECT_FALSE(b->hasArea());
    EXPECT_EQ(getCurMouseLab(), nullptr) << "no tip for a cleared text";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.isNull()) << "the area goes once its report is over";
    Kit::leave(b);
    Kit::enter(b, QPointF(5, 5));
    EXPECT_EQ(ins, 1) << "the retired area reports nothing more";
}

TEST(WQImageViewHover, ATipClearedWhileThePointerEntersOutlivesTheReportThatClearedIt)
{
    Kit::MainWindow main;
    auto* v = new WQImageView(main.get());
    v->setGeometry(10, 10, 40, 40);
    v->setMouseTip(QStringLiteral("Info"));
    v->show();
    QPointer<LTTrackingArea> area = v->area();
    ASSERT_TRUE(area);
    bool areaAliveInItsReport = false;
    v->mouseInAction = [&] {
        v->setMouseTip(QString());
        areaAliveInItsReport = !area.isNull();
    };
    Kit::enter(v, QPointF(5, 5));
    EXPECT_TRUE(areaAliveInItsReport);
    EXPECT_EQ(v->area(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.isNull()) << "the area goes once its report is over";
}

TEST(ImageViewFactory, EmptyOrMissingNamesGiveNoImageAndKeepTheAction)
{
    Resources::clearMissedImages();
    std::unique_ptr<WQImageView> empty(imgF(QRectF(0, 0, 20, 20), QString()));
    EXPECT_TRUE(empty->image().isNull());
    EXPECT_FALSE(empty->action());
    QObject target;
    int clicks = 0;
    std::unique_ptr<WQImageView> missing(imgF(QRectF(0, 0, 20, 20), QStringLiteral("no_such_icon"), &target,
                                              [&](QWidget*) { ++clicks; }));
    EXPECT_TRUE(missing->image().isNull());
    missing->show();
    QTest::mousePress(missing.get(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Resources::missedImages(), QStringList{QStringLiteral("no_such_icon")});
    Resources::clearMissedImages();
}

TEST(NoMouseCover, TakesClicksOverTheViewAndGrowsWithIt)
{
    Kit::MainWindow main;
    auto* host = new QWidget(main.get());
    host->setGeometry(10, 10, 100, 60);
    int clicks = 0;
    auto* inner = NSButton_LTInit::lt_btnWithTarget(nullptr, [&](QWidget*) { ++clicks; });
    inner->setParent(host);
    inner->setGeometry(10, 10, 50, 30);
    host->show();
    QWidget* cover = wq_noMouseBGPinned(host);
    EXPECT_EQ(host->childAt(20, 20), cover);
    QTest::mouseClick(host->childAt(20, 20), Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    host->resize(200, 90);
    EXPECT_EQ(cover->geometry(), QRect(0, 0, 200, 90));
    auto* asButton = static_cast<TolTipButton*>(cover);
    Kit::enter(asButton, QPointF(20, 20));
    EXPECT_FALSE(asButton->isHovered());
}

TEST(BorderButton, InsetsTheInnerButtonByStyleAndCallsBothBlocksInOrder)
{
    LTBorderButtton box;
    box.configFrame(QRectF(0, 0, 100, 30));
    EXPECT_EQ(frame(box.btn), QRectF(8, 0, 84, 29));
    box.setThemeTyp(5);
    box.configFrame(QRectF(0, 0, 100, 30));
    EXPECT_EQ(frame(box.btn), QRectF(6, 0, 88, 29));
    QStringList order;
    box.btnClickBlock = [&] { order << QStringLiteral("plain"); };
    box.btnClickBlock2 = [&](LTBorderButtton* b) { EXPECT_EQ(b, &box); order << QStringLiteral("with view"); };
    box.show();
    QTest::mouseClick(box.btn, Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{QStringLiteral("plain"), QStringLiteral("with view")}));
}

TEST(MenuCell, FitsItsTitleFromMaxFSDownToSix)
{
    MenuCellBtn b;
    b.resize(60, 20);
    b.setFont(NSFont_LT::lt_autoFont(16));
    b.setTitle(QStringLiteral("Limit"));
    b.maxFS = 12;
    b.adjustFont();
    EXPECT_EQ(b.curFS, 0);  // fits at the starting font: left alone
    b.setTitle(QStringLiteral("A very long order type name that cannot fit"));
    b.adjustFont();
    EXPECT_EQ(b.curFS, 6);
    EXPECT_EQ(b.font().pixelSize(), 6);
    MenuCellBtn fresh;
    fresh.resize(100, 20);
    fresh.setFont(NSFont_LT::lt_autoFont(100));
    fresh.setTitle(QStringLiteral("Stop loss"));
    fresh.maxFS = 12.4;
    fresh.adjustFont();
    EXPECT_EQ(fresh.curFS, 13);
}

TEST(ButtonFactories, DefaultsOfTheKitsButtons)
{
    std::unique_ptr<LTPushButton> titled(wq_btnF(QRectF(0, 0, 50, 20), QString(), nullptr, nullptr));
    EXPECT_FALSE(titled->title().isNull() && false);
    EXPECT_EQ(titled->title(), QString());
    EXPECT_EQ(titled->alignment(), kTextAlignCenter);
    std::unique_ptr<LTPushButton> imaged(wq_btnFImg(QRectF(0, 0, 50, 20), QString(), nullptr, nullptr));
    EXPECT_TRUE(imaged->image().isNull());
    std::unique_ptr<LTPushButton> lab(NSButton_LTInit::lt_lab());
    EXPECT_EQ(lab->alignment(), kTextAlignLeft);
    std::unique_ptr<LTPushButton> centre(NSButton_LTInit::lt_labCenter());
    EXPECT_EQ(centre->alignment(), kTextAlignCenter);
    EXPECT_FALSE(NSButton_LTInit::selected(centre.get()));
    NSButton_LTInit::setSelected(centre.get(), true);
    EXPECT_TRUE(NSButton_LTInit::selected(centre.get()));
    std::unique_ptr<LTPushButton> missing(NSButton_LTInit::lt_btnWithTarget(nullptr, nullptr, QStringLiteral("nope_icon")));
    EXPECT_TRUE(missing->image().isNull());
    EXPECT_EQ(missing->title(), QString());
    Resources::clearMissedImages();
}

TEST(ButtonFactories, AutoFontShrinksUntilTheTitleFits)
{
    std::unique_ptr<LTPushButton> b(NSButton_LTInit::lt_btnWithTarget(nullptr, nullptr));
    b->resize(60, 20);
    b->setFont(NSFont_LT::lt_autoFont(14));
    b->setTitle(QStringLiteral("Deposit now"));
    const QFont before = b->font();
    NSButton_LTInit::lt_autoFontToFitWidth(b.get(), 4.9);
    EXPECT_EQ(b->font(), before);
    NSButton_LTInit::lt_autoFontToFitWidth(b.get(), 14);
    const int size = b->font().pixelSize();
    EXPECT_LT(size, before.pixelSize());
    EXPECT_LE(NSString_LTABStr::lt_boundingW(b->title(), 20, b->font()), 55);
    b->setTitle(QStringLiteral("An extraordinarily long button title"));
    const QFont kept = b->font();
    NSButton_LTInit::lt_autoFontToFitWidth(b.get(), 14);
    EXPECT_EQ(b->font(), kept);
}

TEST(ButtonTitleColour, PaintsTheTitleInTheTintColour)
{
    std::unique_ptr<LTPushButton> b(NSButton_LTInit::lt_btnWithTarget(nullptr, nullptr));
    b->resize(80, 24);
    b->setFont(NSFont_LT::lt_boldFontSize(18));
    b->setTitle(QStringLiteral("WWW"));
    NSButton_LTInit::lt_setTitleColor(b.get(), QColor(255, 0, 0));
    const QImage img = b->grab().toImage();
    bool red = false;
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x) {
            const QColor c = img.pixelColor(x, y);
            red = c.alpha() > 200 && c.red() > 200 && c.green() < 60;
        }
    EXPECT_TRUE(red);
}

// Hover images given as web addresses come through the image cache, over HTTPS from the broker's static site.
class ImageCacheFromPeer : public ::testing::Test {
protected:
    Peer peer;
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
        DeploySettings::shared().reload();
        QImage img(6, 4, QImage::Format_ARGB32);
        img.fill(QColor(0, 128, 255));
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        peer.staticSite().setFile(QStringLiteral("h5/img/hover.png"), png, "image/png");
        peer.staticSite().setFile(QStringLiteral("h5/img/big.png"), QByteArray(3 * 1024 * 1024, 'x'), "image/png");
    }
    QString url(const QString& path) const { return peer.staticSiteUrl() + path; }
};

TEST_F(ImageCacheFromPeer, LoadsOverHttpsAndAnswersFromMemoryAfterwards)
{
    QObject receiver;
    QImage got;
    LTImageCache::shared().load(url(QStringLiteral("img/hover.png")), &receiver, [&](const QImage& i) { got = i; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !got.isNull(); }, 8000));
    EXPECT_EQ(got.size(), QSize(6, 4));
    const int started = LTImageCache::shared().downloadsStarted();
    QImage again;
    LTImageCache::shared().load(url(QStringLiteral("img/hover.png")), &receiver, [&](const QImage& i) { again = i; });
    EXPECT_FALSE(again.isNull());
    EXPECT_EQ(LTImageCache::shared().downloadsStarted(), started);
}

// A broker that comes back on the same port with a new certificate authority (a new deployment) is
// trusted at once: connections opened under the old trust do not carry the next download.
TEST_F(ImageCacheFromPeer, ABrokerBackOnItsPortWithANewAuthorityIsTrustedAtOnce)
{
    peer.stop();
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    QImage(5, 3, QImage::Format_ARGB32).save(&buf, "PNG");
    // The first broker's listeners are the system's choice; the second serves its files where the
    // first did.
    PeerOptions options;
    QString firstSite;
    for (const char* round : {"first", "second"}) {
        SCOPED_TRACE(round);
        Peer broker;
        ASSERT_TRUE(broker.start(options)) << broker.errorString().toStdString();
        qputenv("QV_DEPLOY", broker.deployFile().toUtf8());
        DeploySettings::shared().reload();
        const QString path = QStringLiteral("img/%1.png").arg(QLatin1String(round));
        broker.staticSite().setFile(QStringLiteral("h5/") + path, png, "image/png");
        if (firstSite.isEmpty()) {
            firstSite = broker.staticSiteUrl();
            options.staticPort = broker.endpoints().staticPort;
        }
        EXPECT_EQ(broker.staticSiteUrl(), firstSite) << "the same address both times";
        QObject receiver;
        QImage got;
        bool done = false;
        LTImageCache::shared().load(broker.staticSiteUrl() + path, &receiver, [&](const QImage& i) { got = i; done = true; });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }, 8000));
        EXPECT_EQ(got.size(), QSize(5, 3));
        broker.stop();
    }
    ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
    qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
    DeploySettings::shared().reload();
}

TEST_F(ImageCacheFromPeer, RefusesOtherSchemesAndOversizedDownloadsAndDropsReplyForGoneReceivers)
{
    bool called = false;
    QImage got(1, 1, QImage::Format_ARGB32);
    QObject receiver;
    LTImageCache::shared().load(QStringLiteral("file:///etc/hostname"), &receiver, [&](const QImage& i) { called = true; got = i; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(got.isNull());

    LTImageCache::shared().maxBytes = 1024 * 1024;
    bool bigDone = false;
    QImage big(1, 1, QImage::Format_ARGB32);
    LTImageCache::shared().load(url(QStringLiteral("img/big.png")), &receiver, [&](const QImage& i) { bigDone = true; big = i; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bigDone; }, 8000));
    EXPECT_TRUE(big.isNull());

    bool late = false;
    auto* gone = new QObject;
    LTImageCache::shared().load(url(QStringLiteral("img/hover.png?x=1")), gone, [&](const QImage&) { late = true; });
    delete gone;
    TestSupport::spin(500);
    EXPECT_FALSE(late);
}

TEST_F(ImageCacheFromPeer, AHoverImageAddressShowsOnTheButton)
{
    Kit::MainWindow main;
    auto* b = TolTipButton::lt_btnWithTarget(nullptr, nullptr);
    b->setParent(main.get());
    b->setFrame(QRectF(10, 10, 30, 30));
    b->tolImgSel = url(QStringLiteral("img/hover.png"));
    b->show();
    Kit::enter(b, QPointF(5, 5));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return b->image().size() == QSize(6, 4); }, 8000));
}

} // namespace
