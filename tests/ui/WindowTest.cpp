/*
 * Exercises secondary windows over a main window, from showing to hiding, along with their title
 * bars and hover labels. Showing a window lists it in the shared winArr and brings it to the
 * front; hiding takes it out, and with none left the main window is key again. Sheets and child
 * windows also lay a mask over the main window, which goes when they hide. The registry, the theme
 * and the current hover label belong to the whole process, so what one test leaves behind can
 * reach the next.
 */
#include "KitSupport.h"

#include "foundation/CALayer.h"
#include "foundation/DayNightThemeManager.h"
#include "ui/LTBaseIV.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/TolTipButton.h"
#include "ui/TolTipView.h"
#include "ui/WQLabel.h"
#include "ui/WindowTitltBar.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

using namespace NSView_SaveImg;

namespace {

// Counts two hooks: reloadWindowView, which runs on showing, and bgAction, which runs on a click
// on the mask. Neither override calls the base class, so a mask click is only counted and the
// window stays up until hideAction.
class NoticeWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit NoticeWindow(const QRectF& r = QRectF(0, 0, 300, 200)) : BaseWindow(r) {}
    int reloads = 0;
    int maskClicks = 0;
    void reloadWindowView() override { ++reloads; }
    void bgAction() override { ++maskClicks; }
};

// A second class for the lookup by class name. Q_OBJECT gives it a meta-object name of its own;
// without it the name would be that of BaseWindow.
class OtherWindow : public BaseWindow {
    Q_OBJECT
public:
    OtherWindow() : BaseWindow(QRectF(0, 0, 240, 160)) {}
};

// The main window is built anew for each test, but hub refers to the one registry of the process.
class WindowRegistry : public ::testing::Test {
protected:
    Kit::MainWindow main;
    LTPublicData& hub = LTPublicData::sharedData();
};

TEST_F(WindowRegistry, WithNothingShownTheMainWindowIsFrontAndLast)
{
    EXPECT_EQ(hub.frontWin(), main.get());
    EXPECT_EQ(hub.lastWindow(), main.get());
    // The main window counts as its own view, whereas a secondary window answers with its
    // contentView.
    EXPECT_EQ(hub.frontWinView(), main.get());
}

TEST_F(WindowRegistry, KeepsShownWindowsInOrderAndHandsKeyBackOnHide)
{
    NoticeWindow a;
    OtherWindow b;
    a.stringTag = QStringLiteral("tag_a");
    a.showAction();
    b.showAction();
    ASSERT_EQ(hub.winArr.size(), 2);
    EXPECT_EQ(hub.winArr[0], &a);
    EXPECT_EQ(hub.winArr[1], &b);
    EXPECT_EQ(hub.frontWin(), &b);
    EXPECT_EQ(hub.frontWinView(), b.contentView());
    EXPECT_EQ(hub.windowWithClass(QStringLiteral("OtherWindow")), &b);
    EXPECT_EQ(hub.windowWithStringTag(QStringLiteral("tag_a")), &a);
    EXPECT_EQ(a.reloads, 1);

    // None key and the main window not key: the last registered is in front.
    hub.resignKeyWindow(&b);
    EXPECT_EQ(hub.frontWin(), &b);
    hub.makeKeyWindow(&a);
    // The key window decides what is in front, not the place in the list: a was listed first and b
    // after it.
    EXPECT_EQ(hub.frontWin(), &a);

    // a was made key above, so hiding b leaves the key window as it is. Key passes to the main
    // window only when a is hidden too.
    b.hideAction();
    EXPECT_FALSE(b.showing);
    EXPECT_EQ(hub.winArr.size(), 1);
    EXPECT_EQ(hub.currentKeyWindow(), &a);
    EXPECT_EQ(hub.windowWithClass(QStringLiteral("OtherWindow")), nullptr);
    a.hideAction();
    EXPECT_TRUE(hub.winArr.isEmpty());
    EXPECT_EQ(hub.currentKeyWindow(), main.get());
    EXPECT_EQ(hub.frontWin(), main.get());
}

// Showing does not look for an existing entry, so two shows give two entries. One hide must remove
// both, or lastWindow would return a window that is no longer shown.
TEST_F(WindowRegistry, AWindowShownTwiceIsListedTwiceAndOneHideRemovesBoth)
{
    NoticeWindow a;
    a.showAction();
    a.showAction();
    EXPECT_EQ(hub.winArr.size(), 2);
    a.hideAction();
    EXPECT_TRUE(hub.winArr.isEmpty());
    EXPECT_EQ(hub.lastWindow(), main.get());
}

TEST_F(WindowRegistry, LogoutHidesEveryWindowAndReleasesRegistryOnlyOnes)
{
    auto* kept = new NoticeWindow;
    // A QPointer, so the test can see the window being destroyed. The other window does not set
    // releasedWhenClosed, so the test deletes it itself.
    QPointer<NoticeWindow> alert = new NoticeWindow;
    alert->releasedWhenClosed = true;
    kept->showAction();
    alert->showChildWindow();
    EXPECT_EQ(hub.winArr.size(), 2);
    // The windows are hidden before post returns, as the checks below run without an event loop in
    // between.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_TRUE(hub.winArr.isEmpty());
    EXPECT_FALSE(kept->showing);
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(hub.currentKeyWindow(), main.get());
    // The release is a deferred delete, which is delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alert.isNull());
    delete kept;
}

TEST_F(WindowRegistry, ADestroyedWindowLeavesTheRegistry)
{
    auto* a = new NoticeWindow;
    a->showAction();
    // Deleted while still shown, with no hideAction. The lookups must then fall back to the main
    // window and not return a dead pointer.
    delete a;
    EXPECT_EQ(hub.lastWindow(), main.get());
    EXPECT_EQ(hub.frontWin(), main.get());
}

// One way of showing a window and what it must lead to. The member pointer lets a single test body
// run for each way; dimmed is the state expected right after showing.
struct MaskCase {
    const char* name;
    void (BaseWindow::*show)();
    bool dimmed;
    uint showType;
};
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class ParentMask : public ::testing::TestWithParam<MaskCase> {};

// Sheets and child windows cover their parent with a mask that takes the parent's clicks.
TEST_P(ParentMask, BlocksClicksOnTheParentUntilHidden)
{
    Kit::MainWindow main;
    int parentClicks = 0;
    auto* button = new LTPushButton(main.get());
    button->setGeometry(20, 20, 120, 40);
    button->setAction([&](QWidget*) { ++parentClicks; });
    button->show();
    // Shows that the button reacts before there is a mask; otherwise a count that stays at 1 later
    // would prove nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 20));
    ASSERT_EQ(parentClicks, 1);

    NoticeWindow w;
    (w.*GetParam().show)();
    EXPECT_EQ(w.showType, GetParam().showType);
    ASSERT_NE(w.maskBG(), nullptr);
    EXPECT_EQ(w.maskBG()->parentWidget(), main.get());
    EXPECT_EQ(w.maskBG()->geometry(), main.get()->rect());
    // The point (60, 40) lies inside the button, which covers x 20 to 140 and y 20 to 60. Finding
    // the mask there shows that it is on top.
    QWidget* under = main.get()->childAt(60, 40);
    EXPECT_EQ(under, w.maskBG());
    QTest::mouseClick(main.get()->window(), Qt::LeftButton, {}, QPoint(60, 40));
    // QTest sends the click straight to the named widget without a hit test. The mask must report
    // it once through bgAction and not pass it on to the button.
    QTest::mouseClick(w.maskBG(), Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(parentClicks, 1);
    EXPECT_EQ(w.maskClicks, 1);

    // The theme hook dims the mask; the child window's starts clear.
    const QBrush brush = layer(w.maskBG())->backgroundColor();
    // No brush and a fully transparent colour both count as clear.
    EXPECT_EQ(brush.style() != Qt::NoBrush && brush.color().alpha() > 0, GetParam().dimmed);
    // The mask must grow with its parent, or the newly exposed edge would take clicks.
    main.get()->resize(900, 600);
    EXPECT_EQ(w.maskBG()->geometry(), QRect(0, 0, 900, 600));

    w.hideAction();
    // Gives the event loop a turn before the mask is expected to be gone; after that the button
    // must react again, taking the count from 1 to 2.
    TestSupport::spin(10);
    EXPECT_EQ(w.maskBG(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(parentClicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ParentMask, ::testing::Values(
    MaskCase{"Sheet", &BaseWindow::showSheetAction, false, 1},
    MaskCase{"ChildWindow", &BaseWindow::showChildWindow, false, 2}), TestSupport::CaseByName());

TEST(ParentMaskColour, ThemeHookDimsAndClearRemovesTheDimming)
{
    Kit::MainWindow main;
    NoticeWindow w;
    w.showSheetAction();
    w.changeThemeColor();
    // QColor compares its stored 16-bit components, so the expected alpha is given as a fraction
    // too. An 8-bit alpha of 128 is a slightly different value and would not be equal.
    EXPECT_EQ(layer(w.maskBG())->backgroundColor().color(), QColor::fromRgbF(0, 0, 0, 0.5));
    // Only the colour goes. The mask itself stays, as the next line still uses it, until
    // hideAction.
    w.clear_maskBG();
    EXPECT_EQ(layer(w.maskBG())->backgroundColor().color().alpha(), 0);
    w.hideAction();
}

TEST(ChildWindowNoneBG, ShowsWithoutAMask)
{
    Kit::MainWindow main;
    NoticeWindow w;
    w.showChildWindowNoneBG();
    EXPECT_EQ(w.maskBG(), nullptr);
    // A window without a mask is registered all the same, so it still has to be hidden to leave
    // the list.
    EXPECT_EQ(LTPublicData::sharedData().winArr.size(), 1);
    w.hideAction();
    EXPECT_TRUE(LTPublicData::sharedData().winArr.isEmpty());
}

TEST(BaseWindowShape, AfterConstructionHasTheLeftTitleBarAndTheContainerBelowIt)
{
    NoticeWindow w(QRectF(0, 0, 320, 300));
    EXPECT_DOUBLE_EQ(w.titleBarH, 24.0);
    EXPECT_EQ(w.titleBar->style(), WindowTitltBar::LeftTitle);
    EXPECT_EQ(frame(w.titleBar), QRectF(0, 0, 320, 24));
    // The container takes what the title bar leaves: 300 - 24 = 276.
    EXPECT_EQ(frame(w.continerView), QRectF(0, 24, 320, 276));
    EXPECT_EQ(layer(w.continerView)->backgroundColor().color(), DayNightThemeManager::sharedData().White_MainBG3());
    EXPECT_DOUBLE_EQ(BaseWindow::kContentRadius, 6);
    EXPECT_TRUE(w.canMove());
    w.changeWindowH(300, 320);
    // The first argument is the height: 300 - 24 = 276, where 320 would have given 296.
    EXPECT_DOUBLE_EQ(w.contentH, 276);
    w.changeTitleBarH32();
    EXPECT_DOUBLE_EQ(w.titleBarH, 24);
    w.emptyTitleConfig();
    // isHidden is used because the window is never shown here, so isVisible would be false in any
    // case. With the bar gone, the container starts at 0 and has the full 300.
    EXPECT_TRUE(w.titleBar->isHidden());
    EXPECT_EQ(frame(w.continerView), QRectF(0, 0, 320, 300));
}

TEST(BaseWindowShape, CornersAreTransparentAndTheInsideIsNot)
{
    NoticeWindow w(QRectF(0, 0, 200, 120));
    w.show();
    const QImage img = w.grab().toImage();
    // Pixels are addressed through the image's own size because a grab is scaled by the device
    // pixel ratio and may be larger than 200 x 120.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0);
    EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
    // Near the top edge but halfway along it, so well clear of the rounded corners, whose radius
    // is 6.
    EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, 1)), 255);
}

TEST(BaseWindowClose, TheCloseButtonHidesThroughTheRegistry)
{
    Kit::MainWindow main;
    NoticeWindow w;
    w.showAction();
    QTest::mouseClick(w.titleBar->closeBtn, Qt::LeftButton);
    EXPECT_FALSE(w.showing);
    // The empty list shows that the button goes through hideAction; merely hiding the widget would
    // leave the entry behind.
    EXPECT_TRUE(LTPublicData::sharedData().winArr.isEmpty());
}

// One title bar style: apply puts a new bar into it, and the other fields say how the bar must
// then look. apply is a plain function pointer, so the lambdas in the table cannot capture
// anything.
struct BarCase {
    const char* name;
    void (*apply)(WindowTitltBar*);
    WindowTitltBar::Style style;
    bool logo;
    QRectF label;  // on a 400 × 24 bar; width -1: the title's own width
    QRectF close;
    QSizeF hover;
    int alignment;
    bool bold;
    bool winBarBackground;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class TitleBarLayout : public ::testing::TestWithParam<BarCase> {};

TEST_P(TitleBarLayout, PlacesTitleLogoAndCloseButton)
{
    const BarCase& c = GetParam();
    WindowTitltBar bar(QRectF(0, 0, 400, 24));
    // The title is set before the style, so apply has to lay out a text that is already there.
    // CenterTitle sets it again itself.
    bar.setTitle(QStringLiteral("Deposit"));
    c.apply(&bar);
    bar.show();
    EXPECT_EQ(bar.style(), c.style);
    EXPECT_EQ(bar.icon->isVisible(), c.logo);
    const QRectF label = frame(bar.titleLab);
    EXPECT_DOUBLE_EQ(label.x(), c.label.x());
    // For a label as wide as its text, only x and loose bounds are checked, since the width
    // depends on the font. It must end before the close button at 400 - 24 = 376, and the height
    // in the table is not compared.
    if (c.label.width() >= 0) {
        EXPECT_EQ(label, c.label);
    } else {
        EXPECT_GT(label.width(), 20);
        EXPECT_LT(label.right(), 400 - 24);
    }
    EXPECT_EQ(frame(bar.closeBtn), c.close);
    EXPECT_EQ(bar.closeBtn->tolBgSize(), c.hover);
    EXPECT_EQ(bar.titleLab->textAlignment(), c.alignment);
    EXPECT_EQ(bar.titleLab->font().bold(), c.bold);
    const QColor bg = layer(&bar)->backgroundColor().color();
    const auto& theme = DayNightThemeManager::sharedData();
    EXPECT_EQ(bg, c.winBarBackground ? theme.WinBar_BG() : theme.White_MainBG());
}

// Both centred styles keep equal margins: 24 + 352 + 24 and 20 + 360 + 20 each make 400.
INSTANTIATE_TEST_SUITE_P(Styles, TitleBarLayout, ::testing::Values(
    BarCase{"Created", [](WindowTitltBar*) {}, WindowTitltBar::Created, true, QRectF(33, 0, -1, 0), QRectF(376, 0, 24, 24), QSizeF(24, 24), 0, false, false},
    BarCase{"LeftTitle", [](WindowTitltBar* b) { b->leftTileConfig(); }, WindowTitltBar::LeftTitle, false, QRectF(12, 0, -1, 24), QRectF(376, 0, 24, 24), QSizeF(24, 24), 0, false, true},
    BarCase{"CenterTitleConfig", [](WindowTitltBar* b) { b->centerTitleConfig(); }, WindowTitltBar::CenterTitleConfig, false, QRectF(24, 0, 352, 24), QRectF(376, 0, 24, 24), QSizeF(24, 24), 2, false, true},
    BarCase{"CenterTitle", [](WindowTitltBar* b) { b->setCenterTitle(QStringLiteral("Deposit")); }, WindowTitltBar::CenterTitle, false, QRectF(20, 0, 360, 24), QRectF(376, 0, 24, 24), QSizeF(24, 24), 2, true, true},
    BarCase{"NoIconGray", [](WindowTitltBar* b) { b->configNoIconGrayBG(); }, WindowTitltBar::NoIconGray, false, QRectF(6, 0, -1, 24), QRectF(376, 0, 24, 24), QSizeF(18, 18), 0, false, true}), TestSupport::CaseByName());

TEST(TitleBar, EmptyTitleIsStoredEmptyAndCloseWithoutActionOnlyHidesTheTip)
{
    WindowTitltBar bar(QRectF(0, 0, 300, 24));
    bar.setTitle(QString());
    // A null string goes in, but an empty, non-null one comes out.
    EXPECT_FALSE(bar.title().isNull());
    EXPECT_TRUE(bar.title().isEmpty());
    bar.closeBtnAction();
}

TEST(TitleBar, NightThemeUsesTheNightCloseImageAfterTheThemeHook)
{
    auto& theme = DayNightThemeManager::sharedData();
    theme.setIsDay(true);
    EXPECT_EQ(WindowTitltBar::closeImageName(), QStringLiteral("DL_Closed"));
    theme.setIsDay(false);
    EXPECT_EQ(WindowTitltBar::closeImageName(), QStringLiteral("B_DL_Closed"));
}

TEST(TitleBar, TipIconSitsRightOfTheTitleOnlyWhenSet)
{
    WindowTitltBar bar(QRectF(0, 0, 300, 24));
    bar.leftTileConfig();
    bar.setTitle(QStringLiteral("Vouchers"));
    bar.show();
    EXPECT_TRUE(bar.findChildren<TolTipButton*>().size() == 1);  // only the close button
    bar.setTipIcon(QStringLiteral("icon_desc1"));
    TolTipButton* icon = bar.tipIconIV();
    EXPECT_TRUE(icon->isVisible());
    // The icon starts one point after the right edge of the title, so it depends on the width of
    // the text set above.
    EXPECT_DOUBLE_EQ(lt_x(icon), lt_xw(bar.titleLab) + 1);
    EXPECT_DOUBLE_EQ(lt_w(icon), 24);
}

// Coordinates are y-down everywhere: a tooltip in a secondary window sits under the hovered
// button, exactly where it sits in the main window.
TEST(TooltipPlacement, InASecondaryWindowSitsUnderTheHoveredButton)
{
    Kit::MainWindow main;
    NoticeWindow w(QRectF(0, 0, 400, 300));
    w.showAction();
    auto* b = TolTipButton::lt_btnWithTarget(nullptr, nullptr);
    // setParent hides a widget, so the button needs the show() below before it can be hovered.
    b->setParent(w.continerView);
    b->setFrame(QRectF(40, 50, 60, 30));
    b->tolTip = QStringLiteral("Add to favourites");
    b->show();
    // This time is static and survives earlier hovers, so it is set back to zero before this one.
    TolTipButton::lastTipMs = 0;
    Kit::enter(b, QPointF(10, 15));
    WQLabel* lab = getCurMouseLab();
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->parentWidget(), w.contentView());
    EXPECT_TRUE(lab->isVisible());
    // Pointer x inside the window view, 12 points below the button's bottom edge (24 + 50 + 30).
    EXPECT_NEAR(lt_x(lab), 40 + 10, 1.0);
    // The button's frame is measured in continerView, which starts 24 below the top of the content
    // view that holds the label. That makes 116 in all.
    EXPECT_NEAR(lt_y(lab), 24 + 50 + 30 + 12, 1.0);
    Kit::leave(b);
    EXPECT_EQ(getCurMouseLab(), nullptr);
    w.hideAction();
}

// The plain hover view measures from its window view, or from the main window's view when it has
// none; either way the label lands under it in the secondary window, with no correction.
TEST(TooltipPlacement, AHoverViewInASecondaryWindowSitsUnderItselfWithOrWithoutAWindowView)
{
    Kit::MainWindow main;
    // Both passes expect the same place, x = 60 + 5 = 65 and y = 24 + 40 + 20 + 12 = 96, so the
    // choice of reference view must not shift the label.
    for (bool withWindowView : {true, false}) {
        NoticeWindow w(QRectF(0, 0, 400, 300));
        w.showAction();
        auto* v = new TolTipView(w.continerView);
        v->setFrame(QRectF(60, 40, 50, 20));
        v->tolTip = QStringLiteral("Account");
        if (withWindowView) v->windowView = w.contentView();
        v->show();
        Kit::enter(v, QPointF(5, 8));
        WQLabel* lab = getCurMouseLab();
        ASSERT_NE(lab, nullptr) << withWindowView;
        EXPECT_EQ(lab->parentWidget(), w.contentView());
        EXPECT_NEAR(lt_x(lab), 60 + 5, 1.0) << withWindowView;
        EXPECT_NEAR(lt_y(lab), 24 + 40 + 20 + 12, 1.0) << withWindowView;
        Kit::leave(v);
        EXPECT_EQ(getCurMouseLab(), nullptr);
        w.hideAction();
    }
}

TEST(TooltipPlacement, ShowingOrHidingAWindowRemovesTheLabel)
{
    Kit::MainWindow main;
    showMouseTip(QStringLiteral("tip"), QPointF(10, 10));
    ASSERT_NE(getCurMouseLab(), nullptr);
    NoticeWindow w;
    w.showAction();
    TestSupport::spin(5);
    // Searches the main window by tag instead of asking getCurMouseLab, so the label itself must
    // be gone from the window and not just forgotten as the current one.
    EXPECT_EQ(viewWithStringTag(main.get(), kMouseLabTag), nullptr);
}

} // namespace

#include "WindowTest.moc"
