/*
 * Turns one drawing's view points into strokes, frames and labels, paints them, and answers
 * presses and drags on them. Setting the drawing copies its points and then rebuilds the geometry,
 * which painting and most hit tests read afterwards. A press records what was hit and where, and a
 * later drag depends on that state to move the points and write new times and prices back to the
 * shared drawing. Text drawings also own an editor widget, whose changes resize the box, save the
 * drawing and notify the callback.
 */
#include "chart/drawing/DrawLineSubView.h"

#include "chart/drawing/DrawLineManager.h"
#include "chart/kline/LTStockDrawMO.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "model/LTModelFields.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "platform/Resources.h"
#include "ui/LTThemeScrollBar.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcDrawView, "qv.chart.drawing.view")

constexpr double kHitTolerance = 4;
constexpr double kArrowHeadLength = 8.0;
const char* const kRatios[] = {"0.000", "0.191", "0.382", "0.500", "0.618", "1.000"};

// Measuring, painting and the editor share this font, so a box measured here fits the text shown
// in it.
const QFont& textFont()
{
    static const QFont font = NSFont_LT::lt_autoFont(12);
    return font;
}

// Dash lengths in points, as Qt wants them: in units of the pen's width.
QList<qreal> dashes(double on, double off, double width)
{
    // A 12 point dash on a pen of width 2 is 6 units. A width of 0 counts as 1 to avoid dividing
    // by zero.
    const double w = width > 0 ? width : 1;
    return {on / w, off / w};
}

// Dashes get flat ends: round caps on every dash of a plot-wide level cost more than the rest of a pass.
void applyLineKind(QPen& pen, uint kind, bool rectangle)
{
    // Kinds other than 1 and 2 leave the pen solid with its round caps.
    if (kind == 1 || kind == 2) pen.setCapStyle(Qt::FlatCap);
    if (rectangle) {
        if (kind == 1) pen.setDashPattern(dashes(16, 16, pen.widthF()));
        else if (kind == 2) pen.setDashPattern(dashes(4, 4, pen.widthF()));
        return;
    }
    if (kind == 1) pen.setDashPattern(dashes(12, 12, pen.widthF()));
    else if (kind == 2) pen.setDashPattern(dashes(6, 6, pen.widthF()));
}

// The tinted arrow-mark icons, made once per image and colour.
QImage tintedIcon(const QString& name, const QColor& color)
{
    static QHash<QString, QImage> cache;
    // The key includes alpha, so two tints that differ only in opacity get separate images.
    const QString key = name + color.name(QColor::HexArgb);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    // A miss with more than 64 images held drops them all before adding the new one, which keeps
    // the cache at 65 or fewer.
    if (cache.size() > 64) cache.clear();
    const QImage image = NSImage_LT::lt_changeColor(Resources::image(name, 2.0), color);
    cache.insert(key, image);
    return image;
}

} // namespace

DrawLineSubView::DrawLineSubView(const QRectF& frame) : m_frame(frame) {}

DrawLineSubView::~DrawLineSubView()
{
    qCDebug(lcDrawView) << "layer dealloc";
    // The editor is a child of a canvas-side widget and its signal handler captures this object,
    // so it must not outlive it. If its parent has already destroyed it, the QPointer is null and
    // the delete does nothing.
    delete m_txf.data();
}

QColor DrawLineSubView::colorOr(const QColor& fallback) const
{
    return mo && mo->lineColor.isValid() ? mo->lineColor : fallback;
}

QPlainTextEdit* DrawLineSubView::txf() const { return m_txf.data(); }

double DrawLineSubView::priceAtY(double y) const
{
    if (!drawMO) return 0;
    // The viewport counts y from below its top margin, so the margin comes off the canvas y first.
    return drawMO->priceFormYCoord(y - drawMO->topMargin);
}

// ---------------------------------------------------------------- layout

void DrawLineSubView::setMo(const DrawLineMoPtr& drawing)
{
    mo = drawing;
    drawType = mo ? mo->drawType : 0;
    // Points come before layout, since every figure is built from pointsArr, and drawType comes
    // before both because it selects the figure.
    configPoints();
    configViewWithType();
}

void DrawLineSubView::configPoints()
{
    if (!mo) return;
    if (mo->isNewDrawType()) {
        // With no view points yet, the points from the previous pass stay in place.
        if (!mo->tpPoints.isEmpty()) pointsArr = mo->tpPoints;
        return;
    }
    pointsArr = {mo->startPoint};
    // A middle point at exactly (0,0) counts as absent. The list therefore has two or three
    // entries, with the end point last in either case.
    if (!mo->midPoint.isNull()) pointsArr.append(mo->midPoint);
    pointsArr.append(mo->lastPoint);
}

QPointF DrawLineSubView::handleCentre(int i) const
{
    const QPointF p = pointsArr.value(i);
    // Fibonacci levels span the whole width, so only the handle's height carries meaning. An index
    // outside the list gives a default point.
    return drawType == 36 ? QPointF(m_frame.width() / 2, p.y()) : p;
}

bool DrawLineSubView::isHandleShown(int i) const
{
    if (!showEditBtn || i < 0 || i >= pointsArr.size()) return false;
    // Marks and texts sit on a single anchor, so their end point gets no handle.
    if ((drawType == 100 || drawType == 101 || drawType == 23) && i > 0) return false;
    return true;
}

void DrawLineSubView::configViewWithType()
{
    // Layout runs again on every pass and the helpers append, so without clearing, strokes and
    // labels would pile up. The text box frame is not reset here; reloadFontFrame overwrites it.
    m_strokes.clear();
    m_levels.clear();
    m_rect = QRectF();
    m_arrowFrame = QRectF();
    if (!mo) return;
    switch (drawType) {
    case 10: layoutRect(); break;
    case 12: layoutParallel(); break;
    case 23: layoutFont(); break;
    case 31:
        if (pointsArr.size() >= 2) addLine(pointsArr.first(), pointsArr.last(), mo->lineType);
        break;
    case 35: layoutLine(); break;
    case 36: layoutGold(); break;
    case 60: case 61: case 62: case 64: case 65: layoutWave(); break;
    case 67:
        if (pointsArr.size() >= 2) addArrowLine(pointsArr.first(), pointsArr.last(), mo->lineType);
        break;
    case 100: case 101: layoutArrow(); break;
    default: break;
    }
}

void DrawLineSubView::addLine(const QPointF& a, const QPointF& b, uint lineKind)
{
    // The head depends on the drawing's own line type, not on lineKind, which a caller may
    // override for a single stroke.
    m_strokes.append(Stroke{QLineF(a, b), lineKind, mo->lineType == 3});
}

void DrawLineSubView::addArrowLine(const QPointF& a, const QPointF& b, uint lineKind)
{
    m_strokes.append(Stroke{QLineF(a, b), lineKind, true});
}

double DrawLineSubView::endEdgeX() const { return drawMO ? drawMO->realw() + drawMO->stockW() : m_frame.width(); }

// Extends the line through s and e to the left edge (isStart) or the right edge. For (10,20) and
// (20,40) the slope is 2 and the intercept 0, so the left end is (0,0) and the end at x 100 is
// (100,200). The y is not clipped to the frame.
QPointF DrawLineSubView::pointWithStartPoint(const QPointF& s, const QPointF& e, bool isStart) const
{
    const double X = isStart ? 0 : endEdgeX();
    const double k = DrawLineMo::caculateKWithPoint(s, e);
    const double b = DrawLineMo::caculateBWithPoint(s, e);
    if (k != 0) return QPointF(X, k * X + b);
    // Slope 0 stands for a flat line, a vertical line or two equal points, so the coordinates
    // decide. A vertical line runs from the top to the frame's height, and equal points give back
    // s.
    if (s.x() != e.x()) return QPointF(X, e.y());
    if (s.y() != e.y()) return QPointF(s.x(), isStart ? 0 : m_frame.height());
    return s;
}

QPointF DrawLineSubView::pointWithK(double k, const QPointF& p, bool isStart, bool isVer) const
{
    const double X = isStart ? 0 : endEdgeX();
    // Point-slope form: a line through p with slope k, read at the edge. With k at 0, isVer has to
    // tell a vertical line from a flat one.
    if (k != 0) return QPointF(X, p.y() - k * p.x() + k * X);
    if (isVer) return QPointF(p.x(), isStart ? 0 : m_frame.height());
    return QPointF(X, p.y());
}

QRectF DrawLineSubView::getRectFromPoint(const QPointF& a, const QPointF& b)
{
    // Width and height are negative when b lies left of or above a, so users of the result
    // normalize it first.
    return QRectF(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
}

QList<QPointF> DrawLineSubView::arrowLineStartPoint(const QPointF& start, const QPointF& end, double l)
{
    // The barbs start at the tip and run back along the line, turned 0.5 radians (about 29
    // degrees) to either side. For a line from (0,0) to (10,0) and length 8 they end near (2.98,
    // 3.84) and (2.98, -3.84).
    const double theta = std::atan2(end.y() - start.y(), end.x() - start.x());
    return {QPointF(end.x() - l * std::cos(theta - 0.5), end.y() - l * std::sin(theta - 0.5)),
            QPointF(end.x() - l * std::cos(theta + 0.5), end.y() - l * std::sin(theta + 0.5))};
}

void DrawLineSubView::layoutRect()
{
    if (pointsArr.size() < 2) return;
    m_rect = getRectFromPoint(pointsArr.first(), pointsArr.last());
    m_rectKind = mo->lineType;
}

void DrawLineSubView::layoutLine()
{
    if (pointsArr.size() < 2) return;
    const QPointF s = pointsArr.first(), e = pointsArr.last();
    addLine(pointWithStartPoint(s, e, true), pointWithStartPoint(s, e, false), mo->lineType);
}

void DrawLineSubView::layoutParallel()
{
    if (pointsArr.size() < 2) return;
    const QPointF s = pointsArr.first(), e = pointsArr.last();
    // The middle point gives the direction: the first line passes through start and middle, the
    // second through the end point with the same slope. Until a middle point exists, a single line
    // through start and end is shown.
    const QPointF m = pointsArr.size() >= 3 ? pointsArr[1] : QPointF();
    if (m.isNull()) {
        addLine(pointWithStartPoint(s, e, true), pointWithStartPoint(s, e, false), mo->lineType);
        return;
    }
    const QPointF a = pointWithStartPoint(s, m, true), b = pointWithStartPoint(s, m, false);
    addLine(a, b, mo->lineType);
    const double k = DrawLineMo::caculateKWithPoint(s, m);
    // The ends of a sloped or flat line lie on opposite edges, so an equal x tells that the first
    // line is vertical and the second must be too.
    const bool vertical = a.x() == b.x();
    addLine(pointWithK(k, e, true, vertical), pointWithK(k, e, false, vertical), mo->lineType);
}

void DrawLineSubView::layoutWave()
{
    // Joins neighbouring anchors, so five anchors give four strokes and a lone anchor gives none.
    for (qsizetype i = 1; i < pointsArr.size(); ++i) addLine(pointsArr[i - 1], pointsArr[i], mo->lineType);
}

void DrawLineSubView::layoutGold()
{
    // Without a price scale there are no levels to place.
    if (!drawMO || drawMO->onePxPerPrice == 0 || pointsArr.isEmpty()) return;
    // The start price comes from the drawing, the other from the last view point, so the levels
    // follow that point during a drag.
    const double p0 = mo->startPrice;
    const double p1 = priceAtY(pointsArr.last().y());
    const double range = std::fabs(p0 - p1);
    const double width = m_frame.width();
    const QFontMetricsF fm(textFont());
    for (int i = 0; i < 6; ++i) {
        const QString ratio = QLatin1String(kRatios[i]);
        // With p0 at 100 and p1 at 80 the range is 20, so ratio 0.382 lies at 92.36 and ratio
        // 1.000 at 80.
        const double price = p0 - ratio.toDouble() * range;
        const double y = drawMO->yCoordFormPrice(price);
        // A stroke is centred on its line; moving it down by half its width puts its upper edge on
        // the price's y.
        const double lineY = y + mo->lineWidth / 2;
        // The two outer levels use the chosen line type, while the four inner ones are short
        // dashes.
        addLine(QPointF(0, lineY), QPointF(width, lineY), (i == 0 || i == 5) ? mo->lineType : 2);
        Level level;
        level.ratio = ratio;
        level.y = y;
        level.label = QStringLiteral("%1  %2").arg(ratio, LTUtils::decimalFormat(price, QStringLiteral("0.00000")));
        const double w = std::ceil(fm.boundingRect(QRectF(0, 0, width / 2, 1e6), Qt::TextWordWrap, level.label).width());
        // The frame ends exactly at the level's y, so the label stands on its line.
        // isSelectLineGold relies on this bottom edge as the position of the level.
        level.labelFrame = QRectF(8, y - 18, w + 18, 18);
        m_levels.append(level);
    }
}

void DrawLineSubView::layoutArrow()
{
    if (pointsArr.isEmpty()) return;
    const QPointF first = pointsArr.first();
    const QColor color = colorOr(DayNightThemeManager::sharedData().Blue_Title());
    if (drawType == 100) {
        // The up mark hangs below its anchor and the down mark stands above it. With a handle
        // width of 6, the up icon covers y - 1 to y + 17 and the down icon y - 17 to y + 1, each
        // overlapping the anchor by one point.
        m_arrowFrame = QRectF(first.x() - 9, first.y() + pointBtnWidth / 2 - 4, 18, 18);
        m_arrowImage = tintedIcon(QStringLiteral("draw_arrow_up"), color);
    } else {
        m_arrowFrame = QRectF(first.x() - 9, first.y() - pointBtnWidth / 2 - 18 + 4, 18, 18);
        m_arrowImage = tintedIcon(QStringLiteral("draw_arrow_down"), color);
    }
}

void DrawLineSubView::layoutFont()
{
    reloadFontFrame();
}

void DrawLineSubView::reloadFontFrame()
{
    if (!mo || pointsArr.isEmpty()) return;
    const QPointF a = pointsArr.first();
    // A space stands in for empty text, so the box keeps a measurable line to type in.
    const QString text = mo->text.isEmpty() ? QStringLiteral(" ") : mo->text;
    const QFontMetricsF fm(textFont());
    const double natural = std::ceil(fm.boundingRect(QRectF(0, 0, 1e6, 300), 0, text).width());
    // The 18 extra points are the 9 point side insets used in paint. Text 100 wide gives a box of
    // 118, and long text stops at maxFontWidth.
    const double width = std::min(maxFontWidth, natural + 18);
    const double lineH = fm.lineSpacing();
    // Height stops at 20 lines, the same limit controlTextDidChange puts on typed lines.
    const double wrapped = std::min(std::ceil(fm.boundingRect(QRectF(0, 0, maxFontWidth, 1e6), Qt::TextWordWrap, text).height()),
                                    std::ceil(20 * lineH));
    const double height = wrapped + 12;
    // The anchor is the middle of the box's left edge, so added lines grow the box equally up and
    // down.
    m_txfFrame = QRectF(a.x(), a.y() - height / 2, width, height);
    placeEditor();
}

// ---------------------------------------------------------------- painting

void DrawLineSubView::paint(QPainter& painter) const
{
    if (!mo) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor lineColor = mo->lineColor.isValid() ? mo->lineColor : DayNightThemeManager::sharedData().Orange_Title();
    // Without a colour of its own, a Fibonacci drawing falls back to blue and other figures to
    // orange. The handle outlines below use lineColor for all types.
    QPen base(drawType == 36 ? colorOr(DayNightThemeManager::sharedData().Blue_Title()) : lineColor, mo->lineWidth,
              Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);

    if (!m_rect.isNull()) {
        QPen pen = base;
        applyLineKind(pen, m_rectKind, true);
        painter.setPen(pen);
        painter.drawRect(m_rect.normalized());
    }
    for (const Stroke& s : m_strokes) {
        // Each stroke starts from a fresh copy of the base pen, so one stroke's dashes and caps do
        // not carry over to the next.
        QPen pen = base;
        applyLineKind(pen, s.lineKind, false);
        painter.setPen(pen);
        painter.drawLine(s.line);
        if (s.arrowHead) {
            const QList<QPointF> barbs = arrowLineStartPoint(s.line.p1(), s.line.p2(), kArrowHeadLength);
            // Barbs are short enough to vanish in a dash gap, so they are drawn solid even on a
            // dashed line.
            pen.setStyle(Qt::SolidLine);
            painter.setPen(pen);
            for (const QPointF& b : barbs)
                if (!b.isNull()) painter.drawLine(s.line.p2(), b);
        }
    }
    if (!m_levels.isEmpty()) {
        painter.setFont(textFont());
        painter.setPen(base.color());
        for (const Level& level : m_levels)
            painter.drawText(level.labelFrame.adjusted(0, 0, 0, 2), Qt::AlignLeft | Qt::AlignVCenter, level.label);
    }
    if (!m_arrowFrame.isNull()) painter.drawImage(m_arrowFrame, m_arrowImage);
    if (drawType == 23 && !m_txfFrame.isNull()) {
        const QColor color = colorOr(DayNightThemeManager::sharedData().Blue_Title());
        // A visible editor shows the text itself; painting it here as well would double the
        // letters.
        if (!m_txf || !m_txf->isVisible()) {
            painter.setFont(textFont());
            painter.setPen(color);
            painter.drawText(m_txfFrame.adjusted(9, 6, -9, -6), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, mo->text);
        }
        if (fontEditing) {
            painter.setPen(QPen(color, 1.0));
            painter.drawRoundedRect(m_txfFrame.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
    }

    // Handles come last so that their fill covers the figure's lines beneath them.
    const QColor fill = DayNightThemeManager::sharedData().White_MainBG();
    painter.setPen(QPen(lineColor, 1.0));
    painter.setBrush(fill);
    for (int i = 0; i < pointsArr.size(); ++i) {
        if (!isHandleShown(i)) continue;
        const QPointF c = handleCentre(i);
        painter.drawEllipse(QRectF(c.x() - pointBtnWidth / 2, c.y() - pointBtnWidth / 2, pointBtnWidth, pointBtnWidth)
                                .adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.restore();
}

// ---------------------------------------------------------------- hit tests

bool DrawLineSubView::checkSelectWithPoint(const QPointF& p)
{
    // These early exits leave the selection state and the drag start as they were.
    if (!LTPublicData::sharedData().canShowDrawLine) return false;
    if (!mo || mo->isHide) return false;
    dragStartPoint = p;
    bool hit = false;
    bool handle = false;
    // Handles are tried before the figure, because they lie on it and a press there must move one
    // point, not the whole drawing. They react even while hidden, so a press can bring them up.
    // When two overlap, the lower index wins.
    for (int i = 0; i < pointsArr.size(); ++i) {
        const QPointF c = handleCentre(i);
        if (std::fabs(c.x() - p.x()) <= kHitTolerance && std::fabs(c.y() - p.y()) <= kHitTolerance) {
            curEditPointIdx = i;
            setShowEditBtn(true);
            selectType = 1;
            handle = hit = true;
            break;
        }
    }
    if (!handle) {
        switch (drawType) {
        case 10: hit = isSelectRect(p); break;
        case 12: hit = isSelectLineParalle(p); break;
        case 23: hit = isSelectFont(p); break;
        case 31: case 67: hit = isSelectLineSegment(p); break;
        case 35: hit = isSelectLine(p); break;
        case 36: hit = isSelectLineGold(p); break;
        case 60: case 61: case 62: case 64: case 65: hit = isSelectLineWave(p); break;
        case 100: case 101: hit = isSelectArrow(p); break;
        default: hit = false; break;
        }
        if (hit) {
            setShowEditBtn(true);
            selectType = 2;
        } else {
            // This call also clears selectType, and for a text drawing it ends typing.
            setShowEditBtn(false);
            selectType = 0;
        }
    }
    // Moving a whole figure needs the points as they were at the press. A text needs them for a
    // handle press too, since dragEditWithPoint computes its new anchor from this snapshot.
    if (hit && (selectType == 2 || drawType == 23)) dragStartPointsArr = pointsArr;
    return hit;
}

bool DrawLineSubView::isSelectLine(const QPointF& p, const QPointF& a, const QPointF& b)
{
    if (a.x() == b.x()) return std::fabs(p.x() - a.x()) <= kHitTolerance;
    const double k = DrawLineMo::caculateKWithPoint(a, b);
    const double intercept = DrawLineMo::caculateBWithPoint(a, b);
    // Distance is measured at right angles to the endless line, so steep lines are as easy to hit
    // as flat ones. For the line through (0,0) and (10,10), the point (5,10) is 5 / 1.414 = 3.54
    // away and counts as a hit.
    return std::fabs(p.y() - k * p.x() - intercept) / std::sqrt(k * k + 1) <= kHitTolerance;
}

bool DrawLineSubView::isSelectLine(const QPointF& p) const
{
    return pointsArr.size() >= 2 && isSelectLine(p, pointsArr.first(), pointsArr.last());
}

bool DrawLineSubView::isSelectLineSegment(const QPointF& p) const
{
    if (pointsArr.size() < 2) return false;
    const QPointF a = pointsArr.first(), b = pointsArr.last();
    // The endless-line test alone would accept presses far past the ends, so x is limited first,
    // with the tolerance added at both ends.
    if (p.x() < std::min(a.x(), b.x()) - kHitTolerance || p.x() > std::max(a.x(), b.x()) + kHitTolerance) return false;
    return isSelectLine(p, a, b);
}

bool DrawLineSubView::isSelectRect(const QPointF& p) const
{
    if (pointsArr.size() < 2) return false;
    const QRectF r = getRectFromPoint(pointsArr.first(), pointsArr.last()).normalized();
    // The whole inside counts, not only the outline. Right and bottom edges are excluded, so a
    // rectangle without width or height is hit only through its handles.
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

bool DrawLineSubView::isSelectLineParalle(const QPointF& p) const
{
    if (pointsArr.size() < 2) return false;
    const QPointF s = pointsArr.first(), e = pointsArr.last();
    // Without a middle point the end takes its place, matching the single line that layoutParallel
    // draws.
    const QPointF m = pointsArr.size() >= 3 ? pointsArr[1] : e;
    if (s.x() == m.x()) return std::fabs(p.x() - s.x()) <= kHitTolerance || std::fabs(p.x() - e.x()) <= kHitTolerance;
    if (isSelectLine(p, s, m)) return true;
    const double k = DrawLineMo::caculateKWithPoint(s, m);
    // The second line is not stored, so it is rebuilt from the end point and the place where the
    // same slope meets the left edge.
    return isSelectLine(p, e, pointWithK(k, e, true, false));
}

bool DrawLineSubView::isSelectLineGold(const QPointF& p) const
{
    for (const Level& level : m_levels) {
        const QRectF& f = level.labelFrame;
        const bool inside = p.x() >= f.left() && p.x() < f.right() && p.y() >= f.top() && p.y() < f.bottom();
        // A press hits inside the label or within 3 points of the level's height, at any x.
        if (inside || std::fabs(p.y() - f.bottom()) <= 3) return true;
    }
    return false;
}

bool DrawLineSubView::isSelectLineWave(const QPointF& p) const
{
    if (pointsArr.size() < 2) return false;
    for (qsizetype i = 1; i < pointsArr.size(); ++i) {
        const QPointF a = pointsArr[i - 1], b = pointsArr[i];
        // The box limits the endless-line test to one leg; without it, a press on the extension of
        // a leg would select the wave.
        const bool inBox = p.x() >= std::min(a.x(), b.x()) && p.x() <= std::max(a.x(), b.x())
                           && p.y() >= std::min(a.y(), b.y()) && p.y() <= std::max(a.y(), b.y());
        if (inBox && isSelectLine(p, a, b)) return true;
    }
    return false;
}

bool DrawLineSubView::isSelectArrow(const QPointF& p) const { return m_arrowFrame.contains(p); }

bool DrawLineSubView::isSelectFont(const QPointF& p) const { return m_txfFrame.contains(p); }

// ---------------------------------------------------------------- handles and dragging

void DrawLineSubView::setShowEditBtn(bool show)
{
    showEditBtn = show;
    if (show) {
        // For a text drawing, showing the handle also opens the editor, and hiding it closes the
        // editor.
        if (drawType == 23) setFontEditing(true);
    } else {
        selectType = 0;
        if (drawType == 23) setFontEditing(false);
    }
}

// Applies a drag begun by checkSelectWithPoint: it moves the view points first, then reads times
// and prices from them into the drawing. Nothing is saved here.
void DrawLineSubView::dragEditWithPoint(const QPointF& p)
{
    if (!showEditBtn || !mo || !drawMO) return;
    if (selectType == 2) {
        // The shift is taken from the press, not from the last move, so repeated calls do not add
        // up. For a press at (10,10) and a pointer at (15,12), each point lies (5,2) from where it
        // was at the press.
        const QPointF d = p - dragStartPoint;
        for (int i = 0; i < pointsArr.size() && i < dragStartPointsArr.size(); ++i) pointsArr[i] = dragStartPointsArr[i] + d;
    } else if (selectType == 1) {
        if (curEditPointIdx >= 0 && curEditPointIdx < pointsArr.size()) pointsArr[curEditPointIdx] = p;
    }
    if (pointsArr.isEmpty()) return;

    // Where no bar lies the viewport gives time 0: the anchor keeps its bar.
    auto timeAt = [this](double x, double previous) {
        const double t = drawMO->timeFormXCoord(x);
        return t > 0 ? t : previous;
    };
    if (mo->isNewDrawType()) {
        QVariantList anchors;
        for (int i = 0; i < pointsArr.size(); ++i) {
            // The old time is looked up by index in tpDatas, so the list may be replaced only once
            // the loop is done.
            const double previous = LTModelValue::real(LTModelValue::mapValue(mo->tpDatas.value(i)).value(QStringLiteral("t")));
            anchors.append(QVariantMap{{QStringLiteral("t"), timeAt(pointsArr[i].x(), previous)},
                                       {QStringLiteral("p"), priceAtY(pointsArr[i].y())}});
        }
        mo->tpDatas = anchors;
    } else if (drawType == 100 || drawType == 101) {
        mo->startTime = timeAt(p.x(), mo->startTime);
        mo->startPrice = priceAtY(p.y());
        mo->endTime = timeAt(pointsArr.last().x(), mo->endTime);
        mo->endPrice = priceAtY(pointsArr.last().y());
    } else if (drawType == 23) {
        const QPointF d = p - dragStartPoint;
        // A press without movement writes nothing, so clicking a text to edit it leaves its
        // anchors alone.
        if (d.isNull() || dragStartPointsArr.isEmpty()) return;
        const QPointF start = dragStartPointsArr.first() + d;
        mo->startTime = timeAt(start.x(), mo->startTime);
        mo->startPrice = priceAtY(start.y());
        mo->endTime = timeAt(pointsArr.last().x(), mo->endTime);
        mo->endPrice = priceAtY(pointsArr.last().y());
    } else {
        mo->startTime = timeAt(pointsArr.first().x(), mo->startTime);
        mo->startPrice = priceAtY(pointsArr.first().y());
        mo->endTime = timeAt(pointsArr.last().x(), mo->endTime);
        mo->endPrice = priceAtY(pointsArr.last().y());
    }
    // Three points mean that a middle anchor was set. With two, the middle time and price stay
    // untouched, so no anchor appears by accident.
    if (pointsArr.size() == 3 && !mo->isNewDrawType()) {
        mo->midTime = timeAt(pointsArr[1].x(), mo->midTime);
        mo->midPrice = priceAtY(pointsArr[1].y());
    }
}

// ---------------------------------------------------------------- text editing

void DrawLineSubView::setFontEditing(bool editing)
{
    // Asking again while an editor exists does nothing, which protects the cursor and the text
    // being typed. If editing was turned on before a canvas was set, no editor exists yet, and a
    // repeated call goes on to make one.
    if (editing == fontEditing && (!editing || m_txf)) return;
    fontEditing = editing;
    if (!editing) {
        if (m_txf) {
            qCDebug(lcDrawView) << "cancle text ====" << m_txf->toPlainText().size() << "characters";
            m_txf->clearFocus();
            // The editor is hidden rather than deleted, and the next edit uses it again.
            m_txf->hide();
        }
        return;
    }
    if (!m_canvas) return;
    QWidget* host = m_canvas->parentWidget() ? m_canvas->parentWidget() : m_canvas.data();
    if (!m_txf) {
        auto* editor = new QPlainTextEdit(host);
        LTThemeScrollBar::install(editor);
        editor->setFrameShape(QFrame::NoFrame);
        editor->setFont(textFont());
        editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->setTabChangesFocus(true);
        editor->document()->setDocumentMargin(3);
        // With the editor as context, the connection ends when the editor is destroyed, which the
        // destructor does at the latest.
        QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [this] { controlTextDidChange(); });
        m_txf = editor;
    }
    const QColor color = colorOr(DayNightThemeManager::sharedData().Blue_Title());
    m_txf->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: %1; border: 1px solid %1; border-radius: 2px; }")
                             .arg(color.name()));
    // Filling the editor fires textChanged; the flag stops that from being saved and reported as
    // typing.
    m_settingText = true;
    if (m_txf->toPlainText() != (mo ? mo->text : QString())) m_txf->setPlainText(mo ? mo->text : QString());
    m_settingText = false;
    placeEditor();
    m_txf->show();
    m_txf->raise();
    m_txf->setFocus(Qt::OtherFocusReason);
    m_txf->moveCursor(QTextCursor::End);
}

void DrawLineSubView::placeEditor()
{
    if (!m_txf || !m_canvas) return;
    QWidget* host = m_txf->parentWidget();
    // The box is in canvas coordinates, but the editor is placed in its parent's, so the canvas
    // origin is added unless the canvas is the parent. Rounding outward keeps the editor from
    // being smaller than the box.
    const QPoint origin = host == m_canvas ? QPoint() : m_canvas->mapTo(host, QPoint(0, 0));
    m_txf->setGeometry(m_txfFrame.translated(origin).toAlignedRect());
}

void DrawLineSubView::controlTextDidChange()
{
    if (m_settingText || !m_txf || !mo) return;
    // Plain text only; the box holds at most 20 lines.
    QString text = m_txf->toPlainText();
    const QStringList lines = text.split(u'\n');
    if (lines.size() > 20) {
        text = lines.mid(0, 20).join(u'\n');
        // Writing the shortened text back fires textChanged again, so the flag blocks a nested
        // run. Of 25 lines the first 20 stay, and the cursor goes to the end.
        m_settingText = true;
        m_txf->setPlainText(text);
        m_txf->moveCursor(QTextCursor::End);
        m_settingText = false;
    }
    mo->text = text;
    // Emptying the text keeps the box at its last size until the next layout, which measures it
    // for a single space.
    if (!text.isEmpty()) reloadFontFrame();
    DrawLineManager::sharedData().saveCurDraw(*mo);
    // Called after the save request and with the text already on the drawing.
    if (editEnd) editEnd(mo);
}
