/*
 * Checks where the pointer tip lands, how its text is updated and how pointer positions are
 * converted, then what the small view factories hand back. The tip functions take no host and work
 * on the front view known to LTPublicData, so the tip tests open a Kit::MainWindow first, except
 * the one that clears keyWindow. getCurMouseLab then gives the label to inspect. The factory tests
 * need no main window.
 */
#include "KitSupport.h"

#include "foundation/CALayer.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "ui/NSImageView_Init.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "support/TestSupport.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseScView.h"
#include "ui/LTBaseView.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QScrollBar>

using namespace NSView_SaveImg;

namespace {

// Expected width of a tip: the text measured in lt_autoFont(14), plus 16.
double tipWidth(const QString& t) { return NSString_LTABStr::wq_labwidthWithFont(t, NSFont_LT::lt_autoFont(14), 300) + 16; }

TEST(MouseTip, IsKeptEightPointsInsideTheFrontView)
{
    Kit::MainWindow main(QSize(800, 520));
    const QString text = QStringLiteral("Net profit after swaps and commission");
    showMouseTip(text, QPointF(700, 500));
    WQLabel* lab = getCurMouseLab();
    ASSERT_NE(lab, nullptr);
    const double w = tipWidth(text);
    // The right edge stops 8 before the view's 800. The second show below puts a tip 12 under the
    // pointer; here that would end at 500 + 12 + 24 = 536, beyond 520 - 8, so y becomes 520 - 8 -
    // 24 = 488.
    EXPECT_EQ(frame(lab), QRectF(800 - w - 8, 488, w, 24));
    EXPECT_EQ(lab->textAlignment(), kTextAlignCenter);
    EXPECT_EQ(layer(lab)->backgroundColor().color(), DayNightThemeManager::sharedData().Lighter_Alert());
    EXPECT_TRUE(lab->testAttribute(Qt::WA_TransparentForMouseEvents));
    showMouseTip(QStringLiteral("x"), QPointF(10, 20));
    EXPECT_EQ(main.get()->findChildren<WQLabel*>().size(), 1);
    EXPECT_DOUBLE_EQ(lt_y(getCurMouseLab()), 32);
}

TEST(MouseTip, LeftAlignedTipStaysInsideNearTheTopLeft)
{
    Kit::MainWindow main;
    showMouseTip_leftAlignment(QStringLiteral("Swap"), QPointF(-5, -30));
    WQLabel* lab = getCurMouseLab();
    ASSERT_NE(lab, nullptr);
    // For y, -30 + 12 would be -18, so the origin is held at 0; the gap of 8 kept at the far edges
    // does not apply here.
    EXPECT_EQ(lt_o(lab), QPointF(0, 0));
    EXPECT_EQ(lab->textAlignment(), kTextAlignLeft);
    EXPECT_DOUBLE_EQ(lt_h(lab), 24);
}

TEST(MouseTip, UpdateOfAHiddenLabelChangesNothingAndHideWithoutLabelIsHarmless)
{
    Kit::MainWindow main;
    hideMouseTip();
    updateMouseTip(QStringLiteral("new"));
    WQLabel* lab = getCurMouseLab();
    ASSERT_NE(lab, nullptr);  // made hidden by the update
    EXPECT_TRUE(lab->isHidden());
    // The update made the label but did not give it the text. Once the label is showing, as below,
    // an update replaces the text and measures the width again.
    EXPECT_TRUE(lab->text().isEmpty());
    showMouseTip(QStringLiteral("short"), QPointF(10, 10));
    updateMouseTip(QStringLiteral("a rather longer text"));
    EXPECT_EQ(getCurMouseLab()->text(), QStringLiteral("a rather longer text"));
    EXPECT_DOUBLE_EQ(lt_w(getCurMouseLab()), tipWidth(QStringLiteral("a rather longer text")));
}

TEST(MouseTip, PointerPositionIsInTheFrontViewWithoutCorrections)
{
    Kit::MainWindow main(QSize(600, 600));
    const QPointF global = main.get()->mapToGlobal(QPoint(100, 50));
    QMouseEvent e(QEvent::MouseMove, QPointF(100, 50), QPointF(100, 50), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(mousePointWithEvent(e), QPointF(100, 50));
}

// With a secondary window in front the point is in that window's view, y-down like the main one.
TEST(MouseTip, PointerPositionInASecondaryWindowIsInItsViewWithoutCorrections)
{
    Kit::MainWindow main(QSize(600, 600));
    BaseWindow w(QRectF(0, 0, 300, 200));
    w.showAction();
    // The conversion depends on which view is in front, so the test stops here unless showAction
    // brought this window there.
    ASSERT_EQ(LTPublicData::sharedData().frontWinView(), w.contentView());
    const QPointF global = w.contentView()->mapToGlobal(QPoint(100, 50));
    QMouseEvent e(QEvent::MouseMove, QPointF(100, 50), QPointF(100, 50), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(mousePointWithEvent(e), QPointF(100, 50));
    w.hideAction();
}

TEST(MouseTip, WithoutAFrontWindowNothingIsMade)
{
    // The shared data outlives a single test, so a key window left by an earlier one is cleared
    // first.
    LTPublicData::sharedData().keyWindow = nullptr;
    showMouseTip(QStringLiteral("x"), QPointF(1, 1));
    EXPECT_EQ(getCurMouseLab(), nullptr);
    hideMouseTip();
}

TEST(ViewFactories, LabelsFieldsLinesAndImageViews)
{
    // The factories return raw pointers that the caller must own. The third argument picks the
    // overload: a colour leaves the label left-aligned, an alignment sets the alignment.
    std::unique_ptr<WQLabel> left(wq_labF(QRectF(0, 0, 80, 20), NSFont_LT::lt_autoFont(14), QColor(Qt::red)));
    EXPECT_EQ(left->textAlignment(), kTextAlignLeft);
    EXPECT_EQ(left->textColor(), QColor(Qt::red));
    std::unique_ptr<WQLabel> centred(wq_labF(QRectF(0, 0, 80, 20), NSFont_LT::lt_autoFont(14), kTextAlignCenter));
    EXPECT_EQ(centred->textAlignment(), kTextAlignCenter);
    std::unique_ptr<QWidget> line(lineF(QRectF(0, 9, 80, 1)));
    EXPECT_EQ(layer(line.get())->backgroundColor().color(), DayNightThemeManager::sharedData().Line_BG());
    std::unique_ptr<LTBaseView> view(wq_viewF(QRectF(1, 2, 3, 4), Qt::blue));
    EXPECT_EQ(frame(view.get()), QRectF(1, 2, 3, 4));
    std::unique_ptr<WQTextField> field(wq_txfRect(QRectF(0, 0, 100, 30), NSFont_LT::lt_autoFont(16), Qt::green));
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::green));
    QImage ten(10, 10, QImage::Format_ARGB32);
    ten.fill(Qt::red);
    std::unique_ptr<LTBaseIV> iv(NSImageView_Init::lt_IV(ten));
    iv->resize(40, 20);
    // The image is stretched over the whole view; keeping its square shape would give a 20 by 20
    // rectangle.
    EXPECT_EQ(iv->imageRect(), QRectF(0, 0, 40, 20));
    std::unique_ptr<LTBaseIV> missing(NSImageView_Init::lt_IVWithImgName(QStringLiteral("nope_image")));
    EXPECT_TRUE(missing->image().isNull());
}

TEST(ViewFactories, ScrollViewHasAClearDocumentOfItsSizeAndGrowsWithItsParent)
{
    QWidget parent;
    parent.resize(300, 200);
    LTBaseScView* sc = wq_scrollF(QRectF(10, 10, 200, 150));
    sc->setParent(&parent);
    ASSERT_NE(qobject_cast<LTBaseView*>(sc->widget()), nullptr);
    EXPECT_EQ(sc->widget()->size(), QSize(200, 150));
    EXPECT_EQ(sc->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    parent.resize(350, 260);
    // Qt holds back the resize event of a hidden widget until it is shown, so the frame is read
    // after this. The parent grew by 50 and 60, and the scroll view takes all of it: 200 + 50 and
    // 150 + 60.
    parent.show();
    EXPECT_EQ(frame(sc), QRectF(10, 10, 250, 210));
    parent.resize(300, 200);
    EXPECT_EQ(frame(sc), QRectF(10, 10, 200, 150));
    parent.resize(350, 260);
    EXPECT_EQ(frame(sc), QRectF(10, 10, 250, 210));
}

} // namespace
