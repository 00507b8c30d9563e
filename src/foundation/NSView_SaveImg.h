#pragma once
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class CALayer;
class QImage;
class QMetaObject;
class QMouseEvent;
class QWidget;

// Frame arithmetic, tags, styling and separator lines for any widget.
// Frames are in points in the parent's coordinates (y grows downward). Qt places widgets on whole
// pixels; a frame set here keeps its exact values for the getters as long as the widget stays where
// it was put, so hand layout can chain fractional edges (centring, halves) without drift.
// Styling paints through a per-widget layer: background, rounded corners, border and shape sublayers
// drawn around the widget's own drawing, shadows as a drop-shadow effect.
namespace NSView_SaveImg {

// Corner bits of lt_layerRadius(view, r, corners, color) and lt_bezierPathWithRoundedRect.
enum Corner : unsigned { kCornerTopLeft = 1, kCornerTopRight = 2, kCornerBottomLeft = 4, kCornerBottomRight = 8 };

// Separator line tags.
constexpr long long kTopPinnedLineTag = 33332;
constexpr long long kLineTag = 33333;
constexpr long long kLeftLineTag = 33334;
inline const QString kDashLayerTag = QStringLiteral("DashLine_ShapeLayer");

// ---- frame
QRectF frame(const QWidget* view);
void setFrame(QWidget* view, const QRectF& frame);

double lt_x(const QWidget* view);
double x_(const QWidget* view);
double lt_left(const QWidget* view);
double lt_y(const QWidget* view);
double y_(const QWidget* view);
double lt_top(const QWidget* view);
double lt_w(const QWidget* view);
double w_(const QWidget* view);
double lt_h(const QWidget* view);
double h_(const QWidget* view);
double lt_xw(const QWidget* view);
double lt_right(const QWidget* view);
double xw_(const QWidget* view);
double lt_yh(const QWidget* view);
double lt_bottom(const QWidget* view);
double yh_(const QWidget* view);
QPointF lt_o(const QWidget* view);
QSizeF lt_s(const QWidget* view);
QSizeF size(const QWidget* view);
QPointF center(const QWidget* view);

void setLt_x(QWidget* view, double x);
void setX_(QWidget* view, double x);
void setLt_left(QWidget* view, double x);
void setOX(QWidget* view, double x);
void setLt_y(QWidget* view, double y);
void setY_(QWidget* view, double y);
void setLt_top(QWidget* view, double y);
void setOY(QWidget* view, double y);
void setLt_w(QWidget* view, double w);
void setW_(QWidget* view, double w);
void setSW(QWidget* view, double w);
void setLt_h(QWidget* view, double h);
void setH_(QWidget* view, double h);
void setSH(QWidget* view, double h);
void setLt_o(QWidget* view, const QPointF& origin);
void setOrigin(QWidget* view, const QPointF& origin);
void setLt_s(QWidget* view, const QSizeF& size);
void setSize(QWidget* view, const QSizeF& size);
void setCenter(QWidget* view, const QPointF& center);
void setCenterX(QWidget* view, double x);
void setCenterY(QWidget* view, double y);

// ---- layer
// The widget's layer, made on first use; layer(view) is null until some styling made one.
CALayer* layer(const QWidget* view);
CALayer* lt_makeLayer(QWidget* view);
bool wantsLayer(const QWidget* view);

// ---- background (an invalid colour removes it; the getters always give an invalid colour)
void setLt_bgColor(QWidget* view, const QColor& color);
void setLt_layerColor(QWidget* view, const QColor& color);
void wq_bgColor(QWidget* view, const QColor& color);
QColor lt_bgColor(const QWidget* view);
QColor lt_layerColor(const QWidget* view);
void lt_setBgImgName(QWidget* view, const QString& imageName);  // tiles the image; empty: clear
void lt_setBgImg(QWidget* view, const QImage& image);           // tiles the image; null: clear
// The named artwork drawn once over the whole view at its present size, not repeated (tab backgrounds
// made to cover their button); empty: clear.
void lt_setBgImgCovering(QWidget* view, const QString& imageName);

// ---- corners and borders (a rounded layer also clips the widget's own drawing)
void lt_layerRadius(QWidget* view, double r);
void lt_layerRadius(QWidget* view, double r, const QColor& bgColor);
void lt_layerRadius(QWidget* view, double r, const QColor& borderColor, double borderWidth);
void lt_layerRadius(QWidget* view, double r, const QColor& borderColor, double borderWidth, const QColor& bgColor);
void lt_layerBorderColor(QWidget* view, const QColor& color, double width);
void lt_borderColor(QWidget* view, const QColor& color, double width);
void lt_borderColor(QWidget* view, const QColor& color);
void lt_circleView(QWidget* view);
// Neither the widget's own drawing nor its children reach its rounded corners or its border (text
// over the layer's background, children laid out inside a margin): the layer's soft-edged
// background and its border are all the edges need, so nothing is cut or drawn again above them.
void lt_setDrawsInsideCorners(QWidget* view);
// Adds (every call) a shape under the widget's drawing, filled and stroked with the colour,
// rounding only the corners whose bits are set.
void lt_layerRadius(QWidget* view, double r, unsigned corners, const QColor& color);
QPainterPath lt_bezierPathWithRoundedRect(const QRectF& rect, unsigned corners, double r);

// ---- dashed lines (one reused shape layer tagged "DashLine_ShapeLayer")
void lt_dashLine(QWidget* view, double dashLength, double lineSpacing, const QColor& lineColor);
void lt_dashedBorder(QWidget* view, double dashLength, double spacing, const QColor& color, double borderWidth, double r);
void lt_dashedBorder(QWidget* view, double dashLength, double spacing, const QColor& color);

// ---- shadows
void lt_defaultShadow(QWidget* view);
// The theme's shadow colour; call again from the theme hook.
void lt_configShadowColor(QWidget* view);
void lt_defaultShadow(QWidget* view, const QColor& color);
void lt_defaultShadow(QWidget* view, const QColor& color, double r);
void lt_layerShadowOffset(QWidget* view, const QSizeF& offset, const QColor& color, double radius);
// A view shadow: the colour's own alpha sets its strength; the opacity argument is not applied.
void lt_layerShadowOffset(QWidget* view, const QSizeF& offset, const QColor& color, double opacity, double radius);

// ---- tags and lookup (depth first in child order, the receiver itself excluded)
void setStringTag(QWidget* view, const QString& tag);
QString stringTag(const QWidget* view);  // null until set
void setATag(QWidget* view, long long tag);
long long aTag(const QWidget* view);     // 0 until set
QWidget* viewWithStringTag(const QWidget* view, const QString& tag);
QWidget* viewWithATag(const QWidget* view, long long tag);
// The receiver when it takes keyboard focus, else the first descendant that does.
QWidget* findFirstResponder(QWidget* view);
QPointF lt_selfPointWithEvent(const QWidget* view, const QMouseEvent* event);

// ---- removing children
// A removed widget is hidden at once and deleted later; until then it stays in its parent's list
// of children but the lookups and removals here pass it by, and lt_isRemoved tells it.
void lt_removeFromSuperview(QWidget* view);
bool lt_isRemoved(const QWidget* view);
void lt_removeAllSubView(QWidget* view);
void lt_removeAllSubViewExcept(QWidget* view, const QWidget* kept);
// Removes the direct children that are of the class or derive from it.
void lt_removeAllSubViewWithClass(QWidget* view, const QMetaObject& metaObject);
template <class T> void lt_removeAllSubViewWithClass(QWidget* view) { lt_removeAllSubViewWithClass(view, T::staticMetaObject); }
void lt_removeAllSubLayer(QWidget* view);

// ---- separator lines, coloured Line_BG; the pinned ones follow the receiver's size
QWidget* wq_addLineF(QWidget* view, const QRectF& rect);
QWidget* wq_addTopLine(QWidget* view, double spc);
QWidget* wq_addBottomLine(QWidget* view, double spc);
QWidget* wq_addTopLinePinned(QWidget* view);
QWidget* wq_addTopLinePinnedSpc(QWidget* view, double spc);
QWidget* wq_addBottomLinePinned(QWidget* view);
QWidget* wq_addBottomLinePinnedSpc(QWidget* view, double spc);
QWidget* wq_addLeftLinePinned(QWidget* view);
QWidget* wq_addRightLinePinned(QWidget* view);
// Re-colours every descendant line tagged 33333 with the current Line_BG.
void wq_bottomLineCorUpdate(QWidget* view);

} // namespace NSView_SaveImg
