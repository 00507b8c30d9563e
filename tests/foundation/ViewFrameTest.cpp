/*
 * Exercises the NSView_SaveImg functions that give a QWidget a fractional frame, tags, child
 * removal and a CALayer, together with the layer tag search and the path builders beneath them.
 * Most tests build a small widget tree, act on it through those functions and then compare exact
 * numbers, colours or pointers. Removal has two stages, so tests that expect a child to be gone
 * must first send the DeferredDelete events. The styling calls are checked through the layer's
 * stored values and sublayer order; nothing is rendered here.
 */
#include "support/CaseNames.h"
#include "foundation/CALayer.h"
#include "foundation/CALayer_LTLine.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/NSBezierPath_WQPath.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

using namespace NSView_SaveImg;

namespace {

// The edges are derived from origin and size: right is 10 + 100 = 110, bottom is 20 + 30 = 50 and
// the centre is (60, 35). The differently named getters must agree on them.
TEST(ViewFrame, EdgesAndCentreOfAFrame)
{
    QWidget parent;
    QWidget view(&parent);
    setFrame(&view, QRectF(10, 20, 100, 30));
    EXPECT_EQ(lt_xw(&view), 110);
    EXPECT_EQ(lt_right(&view), 110);
    EXPECT_EQ(xw_(&view), 110);
    EXPECT_EQ(lt_yh(&view), 50);
    EXPECT_EQ(lt_bottom(&view), 50);
    EXPECT_EQ(yh_(&view), 50);
    EXPECT_EQ(center(&view), QPointF(60, 35));
    EXPECT_EQ(lt_o(&view), QPointF(10, 20));
    EXPECT_EQ(size(&view), QSizeF(100, 30));
    // Changing the width keeps the origin, so only the right edge moves.
    setLt_w(&view, 50);
    EXPECT_EQ(frame(&view), QRectF(10, 20, 50, 30));
    setLt_x(&view, 0);
    EXPECT_EQ(frame(&view), QRectF(0, 20, 50, 30));
}

struct SetterCase {
    const char* name;
    void (*apply)(QWidget*);
    QRectF result;  // from (10, 20, 100, 30)
};
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class FrameSetter : public ::testing::TestWithParam<SetterCase> {};
// Every row starts from the same fresh frame, so a setter that touched another part would show up
// in the comparison of the full rectangle.
TEST_P(FrameSetter, ReplacesOnlyItsPart)
{
    QWidget parent;
    QWidget view(&parent);
    setFrame(&view, QRectF(10, 20, 100, 30));
    GetParam().apply(&view);
    EXPECT_EQ(frame(&view), GetParam().result);
}

// The four numbers of the expected rectangle arrive through the variadic part. A point or size can
// still be passed as the single arg, because the parentheses of QPointF(1, 2) protect its comma.
#define SET(fn, arg, ...) SetterCase{#fn, [](QWidget* v) { fn(v, arg); }, QRectF(__VA_ARGS__)}
// The centre setters keep the size and move the origin by half of it: a centre of (0, 0) for a 100
// by 30 frame puts the origin at (-50, -15), and the one-axis versions change only their own
// coordinate.
INSTANTIATE_TEST_SUITE_P(Aliases, FrameSetter, ::testing::Values(
    SET(setLt_x, 5, 5, 20, 100, 30), SET(setX_, 5, 5, 20, 100, 30), SET(setLt_left, 5, 5, 20, 100, 30),
    SET(setOX, 5, 5, 20, 100, 30), SET(setLt_y, 7, 10, 7, 100, 30), SET(setY_, 7, 10, 7, 100, 30),
    SET(setLt_top, 7, 10, 7, 100, 30), SET(setOY, 7, 10, 7, 100, 30), SET(setLt_w, 40, 10, 20, 40, 30),
    SET(setW_, 40, 10, 20, 40, 30), SET(setSW, 40, 10, 20, 40, 30), SET(setLt_h, 9, 10, 20, 100, 9),
    SET(setH_, 9, 10, 20, 100, 9), SET(setSH, 9, 10, 20, 100, 9),
    SET(setLt_o, QPointF(1, 2), 1, 2, 100, 30), SET(setOrigin, QPointF(1, 2), 1, 2, 100, 30),
    SET(setLt_s, QSizeF(3, 4), 10, 20, 3, 4), SET(setSize, QSizeF(3, 4), 10, 20, 3, 4),
    SET(setCenter, QPointF(0, 0), -50, -15, 100, 30), SET(setCenterX, 0, -50, 20, 100, 30),
    SET(setCenterY, 0, 10, -15, 100, 30)), TestSupport::CaseByFields());
#undef SET

TEST(ViewFrame, CentringMovesTheWholeFrame)
{
    QWidget parent;
    QWidget view(&parent);
    setFrame(&view, QRectF(0, 0, 40, 20));
    setCenter(&view, QPointF(100, 100));
    EXPECT_EQ(frame(&view), QRectF(80, 90, 40, 20));
    setCenterX(&view, 0);
    // Only x changes, to 0 - 40 / 2 = -20; y keeps the 90 from the call before.
    EXPECT_EQ(frame(&view), QRectF(-20, 90, 40, 20));
}

// Qt places widgets on whole pixels; chained layout keeps the exact values while the widget stays put.
TEST(ViewFrame, FractionalFrameIsKeptForTheGettersWhileTheWidgetStaysPut)
{
    QWidget parent;
    QWidget view(&parent);
    setFrame(&view, QRectF(0, 0, 41, 21));
    setCenter(&view, QPointF(50, 50));
    // Half of 41 is 20.5 and half of 21 is 10.5, so the exact origin is (50 - 20.5, 50 - 10.5).
    EXPECT_EQ(frame(&view), QRectF(29.5, 39.5, 41, 21));
    EXPECT_EQ(lt_xw(&view), 70.5);
    // Left 29.5 goes to 30 and right 70.5 to 71, which keeps the width at 41. Rounding position
    // and size separately would not promise this in general.
    EXPECT_EQ(view.geometry(), QRect(30, 40, 41, 21));  // both edges rounded the same way
    view.move(0, 0);                                      // moved by Qt: the getters follow the widget
    EXPECT_EQ(frame(&view), QRectF(0, 0, 41, 21));
}

TEST(ViewFrame, NeighboursSharingAFractionalEdgeStayAdjacent)
{
    QWidget parent;
    QWidget a(&parent), b(&parent);
    setFrame(&a, QRectF(0, 0, 33.4, 10));
    setFrame(&b, QRectF(lt_xw(&a), 0, 33.4, 10));
    // QRect::right() names the last column inside the rectangle, hence the + 1. The shared edge at
    // 33.4 must round to the same pixel for both widgets, or a gap or an overlap would appear.
    EXPECT_EQ(a.geometry().right() + 1, b.geometry().left());
}

// Converting NaN or infinity to int is undefined in C++, so such values have to be caught before
// they reach the widget's integer geometry.
TEST(ViewFrame, FrameFromABadValueStaysEmptyInsteadOfUndefined)
{
    QWidget parent;
    QWidget view(&parent);
    setFrame(&view, QRectF(10, 10, 50, 20));
    setLt_w(&view, std::nan(""));
    // The bad width ends as 0 while position and height keep their values.
    EXPECT_EQ(view.geometry(), QRect(10, 10, 0, 20));
    setLt_x(&view, std::numeric_limits<double>::infinity());
    EXPECT_EQ(view.geometry().height(), 20);
}

class TagTree : public ::testing::Test {
protected:
    // root ── first ── inner
    //      └─ second
    QWidget root;
    // Members are initialised in the order of declaration, so root must stay above the three
    // pointers that take it as parent. Root also deletes them, which is why the fixture has no
    // clean-up of its own.
    QWidget* first = new QWidget(&root);
    QWidget* inner = new QWidget(first);
    QWidget* second = new QWidget(&root);
};

TEST_F(TagTree, StringTagSearchIsDepthFirstAndSkipsTheReceiver)
{
    setStringTag(&root, "x");
    setStringTag(inner, "x");
    setStringTag(second, "x");
    // The whole subtree of first is searched before second is looked at, so inner wins although
    // second lies nearer to the root.
    EXPECT_EQ(viewWithStringTag(&root, "x"), inner);
    // The receiver carries the tag itself but has no descendants, so nothing is found.
    EXPECT_EQ(viewWithStringTag(inner, "x"), nullptr);
    // Untagged widgets report a null string, yet searching for a null string must not match them.
    EXPECT_EQ(viewWithStringTag(&root, QString()), nullptr);
    EXPECT_EQ(viewWithStringTag(&root, "y"), nullptr);
    EXPECT_EQ(stringTag(first), QString());
    EXPECT_TRUE(stringTag(first).isNull());
}

TEST_F(TagTree, IntegerTagSearchTreatsUntaggedAsZero)
{
    setATag(first, 5);
    setATag(second, 7);
    EXPECT_EQ(aTag(inner), 0);
    // First has tag 5, so inner is the first widget in the search order that still reports 0.
    EXPECT_EQ(viewWithATag(&root, 0), inner);
    EXPECT_EQ(viewWithATag(&root, 7), second);
    setATag(inner, 7);
    EXPECT_EQ(viewWithATag(&root, 7), inner);
    // A value above 32 bits shows that the tag is not narrowed on its way in or out.
    setATag(first, 1LL << 40);
    EXPECT_EQ(aTag(first), 1LL << 40);
}

TEST_F(TagTree, FirstResponderIsTheReceiverOrTheFirstFocusableDescendant)
{
    EXPECT_EQ(findFirstResponder(&root), nullptr);
    second->setFocusPolicy(Qt::StrongFocus);
    inner->setFocusPolicy(Qt::ClickFocus);
    // Tree order decides, not the order in which the policies were set, and a widget that accepts
    // only clicks counts as well.
    EXPECT_EQ(findFirstResponder(&root), inner);
    root.setFocusPolicy(Qt::TabFocus);
    // Unlike the tag searches, this one tests the receiver first.
    EXPECT_EQ(findFirstResponder(&root), &root);
}

TEST(ViewEvents, PointOfAMouseEventInTheViewsOwnCoordinates)
{
    QWidget window;
    auto* panel = new QWidget(&window);
    setFrame(panel, QRectF(50, 40, 100, 100));
    auto* view = new QWidget(panel);
    setFrame(view, QRectF(5, 6, 20, 20));
    // The three points are local, window and screen positions, chosen so that they cannot be
    // confused. The result must come from the window position: the view starts at (50 + 5, 40 + 6)
    // in the window, and (60, 50) minus (55, 46) is (5, 4).
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(60, 50), QPointF(600, 500), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(lt_selfPointWithEvent(view, &press), QPointF(5, 4));
}

// A removed child stays in its parent until its deletion (leaving a window's focus chain by a
// detach walks the whole chain), but it is hidden at once and the lookups and removals pass it by.
TEST(ViewChildren, RemoveAllSubViewHidesNowPassesTheRemovedByAndDeletesLater)
{
    QWidget root;
    // A QPointer turns null when its widget is deleted, so the test can tell a child that is only
    // hidden from one that is gone.
    QPointer<QWidget> a = new QWidget(&root);
    QPointer<QWidget> b = new QLabel(&root);
    setATag(a, 7);
    setStringTag(b, QStringLiteral("b"));
    // Showing the root makes both children visible, so isHidden() further down is the result of
    // the removal.
    root.show();
    lt_removeAllSubView(&root);
    EXPECT_TRUE(a->isHidden());
    EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(lt_isRemoved(a) && lt_isRemoved(b));
    EXPECT_EQ(viewWithATag(&root, 7), nullptr);
    EXPECT_EQ(viewWithStringTag(&root, QStringLiteral("b")), nullptr);
    auto* again = new QWidget(&root);
    setATag(again, 7);
    EXPECT_EQ(viewWithATag(&root, 7), again) << "a new child with the same tag is the one found";
    EXPECT_FALSE(lt_isRemoved(again));
    lt_removeAllSubView(&root);  // passes the removed ones by: it ends
    EXPECT_TRUE(lt_isRemoved(again));
    // Runs the pending deletions now; up to here both widgets still exist and are still children
    // of root.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(root.findChildren<QWidget*>().isEmpty());
}

TEST(ViewChildren, RemovedWidgetThatHadTheFocusGivesItUp)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    second->move(0, 40);
    window.show();
    // A widget gets the application's focus only in the active window, so the window is activated
    // before setFocus.
    QApplication::setActiveWindow(&window);
    first->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), first);
    lt_removeFromSuperview(first);
    EXPECT_NE(QApplication::focusWidget(), first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The chain is a ring, so after the deletion it must run from the window to second and back to
    // the window.
    EXPECT_EQ(window.nextInFocusChain(), second) << "the deleted field left the window's focus chain";
    EXPECT_EQ(second->nextInFocusChain(), &window);
    second->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST(ViewChildren, RemoveByClassOrAllButOneTakesDirectChildrenOnly)
{
    QWidget root;
    auto* plain = new QWidget(&root);
    auto* button = new QPushButton(&root);
    auto* label = new QLabel(&root);
    auto* nested = new QLabel(plain);
    // Matching includes derived classes, which takes the label. The button is no QFrame, and
    // nested, though a QLabel, is a grandchild and stays.
    lt_removeAllSubViewWithClass<QFrame>(&root);  // QLabel derives from QFrame
    EXPECT_TRUE(lt_isRemoved(label));
    EXPECT_FALSE(lt_isRemoved(plain) || lt_isRemoved(button) || lt_isRemoved(nested));
    EXPECT_EQ(nested->parent(), plain);
    lt_removeAllSubViewExcept(&root, button);
    EXPECT_TRUE(lt_isRemoved(plain));
    EXPECT_FALSE(lt_isRemoved(button));
    EXPECT_FALSE(lt_isRemoved(nested)) << "it goes with its parent";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Nested was never marked as removed, but deleting plain deletes it too, which leaves the
    // button alone.
    EXPECT_EQ(root.findChildren<QWidget*>(), (QList<QWidget*>{button}));
}

TEST(ViewLayer, BackgroundIsSetOrRemovedAndNeverReadBack)
{
    QWidget view;
    EXPECT_FALSE(wantsLayer(&view));
    setLt_bgColor(&view, Qt::red);
    ASSERT_TRUE(wantsLayer(&view));
    EXPECT_EQ(layer(&view)->backgroundColor().color(), QColor(Qt::red));
    // Both getters return an invalid colour even though a red background has just been set; the
    // layer is the place to read it from.
    EXPECT_FALSE(lt_bgColor(&view).isValid());
    EXPECT_FALSE(lt_layerColor(&view).isValid());
    // An invalid colour removes the brush but keeps the layer, so wantsLayer stays true.
    setLt_bgColor(&view, QColor());
    EXPECT_TRUE(wantsLayer(&view));
    EXPECT_EQ(layer(&view)->backgroundColor().style(), Qt::NoBrush);
}

TEST(ViewLayer, EmptyImageNameClearsWithoutLookingUpAnImage)
{
    // The record of missed images is shared by the whole process and is cleared first, so that a
    // miss from an earlier test cannot fail this one.
    Resources::clearMissedImages();
    QWidget view;
    lt_setBgImgName(&view, "   ");
    EXPECT_EQ(layer(&view)->backgroundColor().color(), QColor(Qt::transparent));
    EXPECT_TRUE(Resources::missedImages().isEmpty());
}

TEST(ViewLayer, CornersAndBorders)
{
    QWidget view;
    view.resize(30, 20);
    lt_circleView(&view);
    EXPECT_EQ(layer(&view)->cornerRadius(), 15);  // half the width, not the height
    EXPECT_TRUE(layer(&view)->masksToBounds());
    // The arguments are radius, border colour, border width and background colour, and they
    // replace the radius of 15 set before.
    lt_layerRadius(&view, 4, Qt::blue, 2, Qt::green);
    EXPECT_EQ(layer(&view)->cornerRadius(), 4);
    EXPECT_EQ(layer(&view)->borderColor(), QColor(Qt::blue));
    EXPECT_EQ(layer(&view)->borderWidth(), 2);
    EXPECT_EQ(layer(&view)->backgroundColor().color(), QColor(Qt::green));
    lt_borderColor(&view, Qt::red);
    EXPECT_EQ(layer(&view)->borderColor(), QColor(Qt::red));
    EXPECT_EQ(layer(&view)->borderWidth(), 2);
}

TEST(ViewLayer, EveryCornerShapeCallAddsALayerAtTheBack)
{
    QWidget view;
    view.resize(40, 20);
    lt_dashLine(&view, 3, 3, Qt::black);
    lt_layerRadius(&view, 6, kCornerTopLeft | kCornerBottomRight, QColor(Qt::red));
    lt_layerRadius(&view, 6, 14u, QColor(Qt::blue));
    const auto& subs = layer(&view)->sublayers();
    // Each corner call inserts its shape at index 0. The blue one, added last, is therefore first,
    // the red one follows, and the dash layer from the first call has moved to the end.
    ASSERT_EQ(subs.size(), 3);
    auto* back = dynamic_cast<CAShapeLayer*>(subs.at(0).get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->fillColor(), QColor(Qt::blue));
    EXPECT_EQ(back->strokeColor(), QColor(Qt::blue));
    EXPECT_EQ(back->frame(), QRectF(0, 0, 40, 20));
    EXPECT_EQ(CALayer_LTLine::stringTag(subs.at(2).get()), kDashLayerTag);
}

TEST(ViewLayer, DashedLinesReuseTheirTaggedLayer)
{
    QWidget view;
    view.resize(50, 30);
    lt_dashedBorder(&view, 4, 2, Qt::red);
    lt_layerRadius(&view, 3, 1u, QColor(Qt::blue));  // goes behind
    lt_dashLine(&view, 5, 1, Qt::green);
    CALayer* root = layer(&view);
    // There are two layers rather than three: the second dash call finds the layer tagged
    // kDashLayerTag and changes it, while the corner shape is a layer of its own.
    ASSERT_EQ(root->sublayers().size(), 2);
    auto* dash = dynamic_cast<CAShapeLayer*>(CALayer_LTLine::layerWithStringTag(root, kDashLayerTag));
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash, root->sublayers().last().get());
    EXPECT_EQ(dash->strokeColor(), QColor(Qt::green));
    EXPECT_EQ(dash->lineWidth(), 1.0);
    EXPECT_EQ(dash->lineDashPattern(), (QList<double>{5, 1}));
    EXPECT_EQ(dash->lineJoin(), Qt::RoundJoin);
    EXPECT_EQ(dash->frame(), QRectF(0, 0, 50, 30));
    // The dash line runs along the top edge only, so its bounds have no height. The border path
    // from the first call is replaced, not extended.
    EXPECT_EQ(dash->path().boundingRect(), QRectF(0, 0, 50, 0));
}

// Counts the separate strokes of a path: each one begins with a moveTo, and the bool adds 0 or 1.
int subpathCount(const QPainterPath& path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i) n += path.elementAt(i).isMoveTo();
    return n;
}

TEST(ViewLayer, DashedBorderIsOneOutlineOrFourEdgesBelowTheRadius)
{
    QWidget view;
    view.resize(60, 40);
    lt_dashedBorder(&view, 3, 3, Qt::red, 1, 0);
    auto* dash = static_cast<CAShapeLayer*>(CALayer_LTLine::layerWithStringTag(layer(&view), kDashLayerTag));
    EXPECT_EQ(subpathCount(dash->path()), 1);
    EXPECT_EQ(dash->path().boundingRect(), QRectF(0, 0, 60, 40));
    lt_dashedBorder(&view, 3, 3, Qt::red, 1, 5);
    // The pointer from before the second call is still valid, because that call reuses the tagged
    // layer. The outline is now four separate edges whose bounds start at y = 5, so the height is
    // 40 - 5 = 35.
    EXPECT_EQ(subpathCount(dash->path()), 4);
    EXPECT_EQ(dash->path().boundingRect(), QRectF(0, 5, 60, 35));
    EXPECT_EQ(dash->lineDashPattern(), (QList<double>{3, 3}));
}

TEST(ViewLayer, LayerTagSearchIsDepthFirstBelowTheReceiver)
{
    auto root = std::make_shared<CALayer>();
    auto a = std::make_shared<CALayer>(), inner = std::make_shared<CALayer>(), b = std::make_shared<CALayer>();
    root->addSublayer(a);
    a->addSublayer(inner);
    root->addSublayer(b);
    CALayer_LTLine::setStringTag(root.get(), "t");
    CALayer_LTLine::setStringTag(inner.get(), "t");
    CALayer_LTLine::setStringTag(b.get(), "t");
    EXPECT_EQ(CALayer_LTLine::layerWithStringTag(root.get(), "t"), inner.get());
    EXPECT_EQ(CALayer_LTLine::layerWithStringTag(inner.get(), "t"), nullptr);
    EXPECT_EQ(CALayer_LTLine::layerWithStringTag(root.get(), "u"), nullptr);
    // Now root holds only b, and a, still with inner below it, hangs under b.
    b->addSublayer(a);  // moving a layer takes it out of its old superlayer
    EXPECT_EQ(root->sublayers().size(), 1);
    EXPECT_EQ(a->superlayer(), b.get());
}

TEST(ViewLayer, RemoveAllSubLayerEmptiesTheLayer)
{
    QWidget view;
    view.resize(10, 10);
    lt_layerRadius(&view, 2, 15u, QColor(Qt::red));
    lt_dashLine(&view, 1, 1, Qt::red);
    lt_removeAllSubLayer(&view);
    EXPECT_TRUE(layer(&view)->sublayers().isEmpty());
}

TEST(Paths, RoundedRectRadiusIsLimitedToHalfTheShorterSide)
{
    // The requested 50 is cut to 20 / 2 = 10. The top-left arc then has its centre at (10, 10),
    // and (1, 1) lies about 12.7 from it, outside the shape.
    const QPainterPath path = lt_bezierPathWithRoundedRect(QRectF(0, 0, 40, 20), 15, 50);
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 40, 20));
    EXPECT_FALSE(path.contains(QPointF(1, 1)));
    EXPECT_TRUE(path.contains(QPointF(10, 1)));        // radius 10: the arc passes above (10, 1)
    EXPECT_TRUE(path.contains(QPointF(20, 10)));
    EXPECT_FALSE(path.contains(QPointF(39, 19)));
}

TEST(Paths, RoundedRectRoundsOnlyTheChosenCorners)
{
    // With radius 8 the rounded corners lose the point half a unit in from each edge, while the
    // two square corners keep it.
    const QPainterPath path = lt_bezierPathWithRoundedRect(QRectF(0, 0, 40, 20), kCornerTopLeft | kCornerBottomRight, 8);
    EXPECT_FALSE(path.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(path.contains(QPointF(39.5, 0.5)));
    EXPECT_TRUE(path.contains(QPointF(0.5, 19.5)));
    EXPECT_FALSE(path.contains(QPointF(39.5, 19.5)));
}

TEST(Paths, NoCornerBitsGiveAPlainRectangleFromTheTopMiddle)
{
    const QPainterPath path = lt_bezierPathWithRoundedRect(QRectF(0, 0, 40, 20), 0, 8);
    // The outline starts in the middle of the top edge, runs to the left and down, and returns to
    // its start: one moveTo and five lines.
    const QList<QPointF> points = {{20, 0}, {0, 0}, {0, 20}, {40, 20}, {40, 0}, {20, 0}};
    ASSERT_EQ(path.elementCount(), points.size());
    for (int i = 0; i < points.size(); ++i) EXPECT_EQ(QPointF(path.elementAt(i)), points.at(i)) << i;
    EXPECT_TRUE(path.elementAt(0).isMoveTo());
}

TEST(Paths, ConversionKeepsLinesAndCurves)
{
    QPainterPath path;
    path.moveTo(1, 2);
    path.lineTo(3, 4);
    path.cubicTo(5, 6, 7, 8, 9, 10);
    path.closeSubpath();
    const QPainterPath out = NSBezierPath_WQPath::toCGPath(path);
    const std::optional<QPainterPath> copy = NSBezierPath_WQPath::CGPath(path);
    ASSERT_TRUE(copy.has_value());
    for (const QPainterPath* converted : {&out, &*copy}) {
        // The path has six elements: the move, the line, three for the curve and the line that
        // closeSubpath adds back to the start. The count is asserted first, because the loop
        // indexes both paths with it.
        ASSERT_EQ(converted->elementCount(), path.elementCount());
        for (int i = 0; i < path.elementCount(); ++i) {
            EXPECT_EQ(converted->elementAt(i).type, path.elementAt(i).type) << i;
            EXPECT_EQ(QPointF(converted->elementAt(i)), QPointF(path.elementAt(i))) << i;
        }
    }
    // An empty path converts to an empty path, or, asked for a copy, to none.
    EXPECT_TRUE(NSBezierPath_WQPath::toCGPath(QPainterPath()).isEmpty());
    EXPECT_FALSE(NSBezierPath_WQPath::CGPath(QPainterPath()).has_value());
    // QPainterPath::isEmpty() is also true for a path with nothing but a moveTo. Such a path must
    // still yield a copy, so "none" has to depend on the number of elements.
    QPainterPath onlyMove;
    onlyMove.moveTo(4, 4);
    ASSERT_TRUE(NSBezierPath_WQPath::CGPath(onlyMove).has_value());
    EXPECT_EQ(NSBezierPath_WQPath::CGPath(onlyMove)->elementCount(), 1);
}

} // namespace
