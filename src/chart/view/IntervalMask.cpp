/*
 * Turns mouse positions into a new frame for the band and reports each change through callbacks. A
 * press decides which side moves, or whether the whole band does; drags and the release then pass
 * through configMove and configMoveWhole, of which only the one enabled by the press acts.
 * Positions are relative to the band, whose own origin shifts during a drag, so each step starts
 * from the current geometry.
 */
#include "chart/view/IntervalMask.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "net/TrackManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
const QColor kAccent(0xFF, 0x8D, 0x00);
} // namespace

IntervalMask::IntervalMask(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // Qt otherwise sends move events only while a button is held, and the resize cursor at the
    // edges would not appear.
    setMouseTracking(true);
    hide();
}

// The narrowest band is a bar plus 2 units, so 5-unit bars give minW 7.
void IntervalMask::setStockW(double w)
{
    m_stockW = w;
    minW = w + 2;
}

// Rounds up to a multiple of the bar width: with 5-unit bars 12 becomes 15, and 15 stays. Before a
// bar width is set the value comes back unchanged.
double IntervalMask::adjustToStockW(double value) const
{
    return m_stockW > 0 ? std::ceil(value / m_stockW) * m_stockW : value;
}

// Without a parent this works out to the present width, so the band can then shrink but not grow.
double IntervalMask::roomRight(double x) const
{
    const double sw = parentWidget() ? parentWidget()->width() : x + width() + srm;
    return sw - x - srm;
}

void IntervalMask::configFrame(const QRectF& rect)
{
    const double x = std::max(rect.x(), 0.0);
    const double w = std::max(0.0, std::min(rect.width(), roomRight(x)));
    NSView_SaveImg::setFrame(this, QRectF(x, rect.y(), w, rect.height()));
    update();
}

// In a band so narrow that both edge zones hold the pointer, both flags are set and configMove
// takes the left side, which it tests first.
void IntervalMask::mouseDown(double p)
{
    const double w = width();
    moveLeft = p <= kEdge;
    moveRight = p >= w - kEdge;
    beginX_Whole = p;
    canMoveWhole = p > kEdge && p < w - kEdge;
    canMove = !canMoveWhole;
}

void IntervalMask::sp_mouseDragged(double p, double sw)
{
    setStockW(sw);
    configMove(p, false);
    configMoveWhole(p, false);
}

void IntervalMask::sp_mouseUp(double p, double sw)
{
    setStockW(sw);
    configMove(p, true);
    configMoveWhole(p, true);
    canMove = canMoveWhole = false;
}

void IntervalMask::configMove(double p, bool end)
{
    if (!canMove) return;
    const QRectF f = geometry();
    if (moveLeft) {
        double w = f.width() - p;
        double x = f.x() + p;
        if (w < minW) {
            // Stops at the minimum with the right side held in place.
            w = minW;
            x = f.right() - minW;
        }
        // The left side snaps while dragging too, except at the minimum, where rounding waits for
        // the release: a width of 7 over 5-unit bars then becomes 10.
        if (end || w > minW) {
            x = adjustToStockW(x);
            w = adjustToStockW(w);
        }
        configFrame(QRectF(x, f.y(), w, f.height()));
    } else if (moveRight) {
        // The left edge stays put here, so the pointer position is itself the new width. It snaps
        // on release only.
        if (end) p = adjustToStockW(p);
        const double w = std::min(std::max(minW, p), roomRight(f.x()));
        configFrame(QRectF(f.x(), f.y(), w, f.height()));
    }
    if (moveBlock) moveBlock();
}

void IntervalMask::configMoveWhole(double p, bool end)
{
    if (!canMoveWhole) return;
    double x = geometry().x() + p - beginX_Whole;
    const double sw = parentWidget() ? parentWidget()->width() : x + width() + srm;
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds even when the band is wider than the room.
    x = std::clamp(x, 0.0, std::max(0.0, sw - width() - srm));
    if (end) x = adjustToStockW(x);
    move(int(std::lround(x)), y());
    if (moveWholeBlock) moveWholeBlock();
}

QRectF IntervalMask::shutBtnFrame() const { return QRectF(width() - 3 - 3 - 12, 3, 12, 12); }

void IntervalMask::shutAction()
{
    TrackManager::track(QStringLiteral("1_41_4"));
    show(false);
    if (shutBlock) shutBlock();
}

void IntervalMask::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    event->accept();
    // A press on the close button starts no drag, and it closes only if the release is on the
    // button as well.
    m_pressOnShut = shutBtnFrame().contains(event->position());
    if (!m_pressOnShut) mouseDown(event->position().x());
}

void IntervalMask::mouseMoveEvent(QMouseEvent* event)
{
    const double p = event->position().x();
    if (event->buttons() & Qt::LeftButton) {
        if (!m_pressOnShut) sp_mouseDragged(p, m_stockW);
        return;
    }
    const bool edge = p <= kEdge || p >= width() - kEdge;
    setCursor(edge ? Qt::SizeHorCursor : Qt::PointingHandCursor);
}

void IntervalMask::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (m_pressOnShut) {
        m_pressOnShut = false;
        if (shutBtnFrame().contains(event->position())) shutAction();
        return;
    }
    sp_mouseUp(event->position().x(), m_stockW);
}

void IntervalMask::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const double w = width(), h = height();
    p.fillRect(rect(), QColor(0xF0, 0, 0, 26));
    QColor fill = kAccent;
    fill.setAlphaF(0.1f);
    p.fillRect(QRectF(3, 0, std::max(0.0, w - 6), h), fill);
    QPen dots(kAccent, 1);
    dots.setDashPattern({2, 2});
    p.setPen(dots);
    p.drawLine(QPointF(2.5, 0), QPointF(2.5, h));
    p.drawLine(QPointF(w - 2.5, 0), QPointF(w - 2.5, h));
    p.fillRect(QRectF(0, (h - kPointW) / 2, kPointW, kPointW), kAccent);
    p.fillRect(QRectF(w - kPointW, (h - kPointW) / 2, kPointW, kPointW), kAccent);
    // The close button: a small cross in the accent colour.
    const QRectF b = shutBtnFrame().adjusted(3, 3, -3, -3);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAccent, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(b.topLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomLeft());
}
