#include "chart/kline/PixelLine.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Points further out than this (in pixels) are brought in by clipping in floating point first, so
// that the fixed-point steps below cannot overflow.
constexpr double kSafe = double(1 << 23);

struct Fixed {
    int x, y;  // 26.6 fixed point
};

// Truncated as Qt's cosmetic stroker does, so that a point a hair above a pixel edge (79.9999)
// stays on the pixel above it, as it does with Qt.
Fixed toFixed(double x, double y) { return {int(x * 64), int(y * 64)}; }

int floorDiv(int64_t a, int64_t b, int64_t& rem)
{
    const int64_t q0 = a / b, r0 = a % b;
    int64_t q = q0, r = r0;
    if (r < 0) { r += b; --q; }
    rem = r;
    return int(q);
}

// Walks one segment from a to b (26.6) along its major axis, writing one pixel per cell. `majorStep`
// and `minorStep` are the byte offsets of one pixel along each axis; lo/hi bound the cells and rows
// inside the clip (inclusive). `checked` tests each pixel's row against the clip.
template <bool checked>
void walk(uchar* bits, qsizetype majorStep, qsizetype minorStep, int aj, int am, int bj, int bm, int jlo, int jhi,
          int mlo, int mhi, quint32 pixel)
{
    const int dj = bj - aj, dm = bm - am;
    const int sj = dj > 0 ? 1 : -1;
    const int cs = (aj + 32) >> 6, ce = (bj + 32) >> 6;
    int first = cs, last = ce - sj;  // inclusive, in travel order
    if (cs == ce) return;
    if (sj > 0) {
        first = std::max(first, jlo);
        last = std::min(last, jhi);
        if (first > last) return;
    } else {
        first = std::min(first, jhi);
        last = std::max(last, jlo);
        if (first < last) return;
    }
    // Qt's cosmetic rule: a rising line is sampled at the cell's centre, a falling one at its start.
    const int off = (int64_t(dm) * dj > 0) ? 32 : 0;
    const int64_t dabs = dj > 0 ? dj : -dj;
    const int64_t unit = 64 * dabs;
    const int64_t t = int64_t(first * 64 + off - aj) * sj;  // distance along the major axis, 26.6
    int64_t e = int64_t(am & 63) * dabs + t * dm;
    int r = am >> 6;
    if (first == cs) {
        // Within a cell of the start the sample is within a row of it: no division needed.
        if (e < 0) { e += unit; --r; }
        else if (e >= unit) { e -= unit; ++r; }
    } else {
        r += floorDiv(e, unit, e);
    }
    const int64_t step = 64 * int64_t(dm);
    int count = (last - first) * sj + 1;
    uchar* p = bits + qsizetype(first) * majorStep + qsizetype(r) * minorStep;
    const qsizetype jstep = sj * majorStep;
    if (dm >= 0) {
        for (; count > 0; --count) {
            if (!checked || (r >= mlo && r <= mhi)) *reinterpret_cast<quint32*>(p) = pixel;
            else if (checked && r > mhi) return;  // left the clip for good
            p += jstep;
            e += step;
            if (e >= unit) { e -= unit; ++r; p += minorStep; }
        }
    } else {
        for (; count > 0; --count) {
            if (!checked || (r >= mlo && r <= mhi)) *reinterpret_cast<quint32*>(p) = pixel;
            else if (checked && r < mlo) return;  // left the clip for good
            p += jstep;
            e += step;
            if (e < 0) { e += unit; --r; p -= minorStep; }
        }
    }
}

// Liang-Barsky: clips the segment to the rectangle, false when nothing is left.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double l, double t, double r, double b)
{
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x0 - l, r - x0, y0 - t, b - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            const double u = q[i] / p[i];
            if (p[i] < 0) t0 = std::max(t0, u);
            else t1 = std::min(t1, u);
        }
    }
    if (t0 > t1) return false;
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

} // namespace

namespace {

// The painter's side of a direct target: a raster-painted QImage in a 32-bit RGB format at a ratio
// of 1, a pure translation, no antialiasing, source-over or source at full opacity, at most one clip
// rectangle; `pixel` is left for the caller.
PixelLine::Target painterTarget(QPainter& painter)
{
    PixelLine::Target out;
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || !painter.paintEngine()
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return out;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32)
        return out;
    if (image->devicePixelRatio() != 1 || !image->isDetached()) return out;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate) return out;
    if (painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1) return out;
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source) return out;

    QRect clip = image->rect();
    if (painter.hasClipping()) {
        const QRegion region = painter.clipRegion();
        if (region.rectCount() > 1) return out;
        // The bounds in floating point: the region comes back through the inverse transform, which
        // rounds a fractional translation, and would put the clip a pixel off.
        const QRectF r = painter.clipBoundingRect().translated(transform.dx(), transform.dy());
        clip &= QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
                      QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
    }
    const QRegion system = painter.paintEngine()->systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() > 1) return out;
        clip &= system.boundingRect();
    }
    out.bits = image->bits();
    out.stride = image->bytesPerLine();
    out.clip = clip;
    out.dx = transform.dx();
    out.dy = transform.dy();
    return out;
}

} // namespace

PixelLine::Target PixelLine::target(QPainter& painter, const QPen& pen)
{
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.capStyle() != Qt::FlatCap)
        return {};
    const double width = pen.widthF();
    if (width != 0 && width != 1) return {};
    const QColor colour = pen.color();
    if (!colour.isValid() || colour.alpha() != 255) return {};
    Target out = painterTarget(painter);
    out.pixel = 0xff000000u | (colour.rgba() & 0x00ffffffu);
    return out;
}

PixelLine::Target PixelLine::fillTarget(QPainter& painter, const QColor& colour)
{
    if (!colour.isValid() || colour.alpha() != 255) return {};
    Target out = painterTarget(painter);
    // A fractional translation is left to Qt, whose rectangle fills round it their own way.
    if (out.dx != std::trunc(out.dx) || out.dy != std::trunc(out.dy)) return {};
    out.pixel = 0xff000000u | (colour.rgba() & 0x00ffffffu);
    return out;
}

void PixelLine::fillRects(const Target& target, const QRect* rects, int count)
{
    if (!target.valid() || target.clip.isEmpty()) return;
    const int dx = int(target.dx), dy = int(target.dy);
    for (int i = 0; i < count; ++i) {
        const QRect r = rects[i].normalized().translated(dx, dy) & target.clip;
        if (r.isEmpty()) continue;
        uchar* row = target.bits + qsizetype(r.top()) * target.stride + qsizetype(r.left()) * 4;
        const int width = r.width();
        for (int y = r.top(); y <= r.bottom(); ++y, row += target.stride)
            std::fill_n(reinterpret_cast<quint32*>(row), width, target.pixel);
    }
}

void PixelLine::fillRects(QPainter& painter, const QColor& colour, const QRect* rects, int count)
{
    if (const Target direct = fillTarget(painter, colour); direct.valid()) {
        fillRects(direct, rects, count);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(rects, count);
}

void PixelLine::drawPolyline(const Target& target, const QPointF* points, int count)
{
    if (!target.valid() || count < 2 || target.clip.isEmpty()) return;
    const QRect& c = target.clip;
    // The clip in 26.6 with a pixel of margin: a segment whose box lies within needs no tests,
    // one whose box lies beyond is skipped.
    const int l = c.left() * 64 + 64, t = c.top() * 64 + 64, r = c.right() * 64 - 64, b = c.bottom() * 64 - 64;
    const int ol = (c.left() - 2) * 64, ot = (c.top() - 2) * 64, orr = (c.right() + 2) * 64, ob = (c.bottom() + 2) * 64;
    const double gl = c.left() - 4, gt = c.top() - 4, gr = c.right() + 4, gb = c.bottom() + 4;
    constexpr qsizetype px = 4;
    const qsizetype stride = target.stride;
    uchar* bits = target.bits;

    double px0 = points[0].x() + target.dx, py0 = points[0].y() + target.dy;
    bool safe0 = std::fabs(px0) < kSafe && std::fabs(py0) < kSafe;
    Fixed a = safe0 ? toFixed(px0, py0) : Fixed{0, 0};
    for (int i = 1; i < count; ++i) {
        const double px1 = points[i].x() + target.dx, py1 = points[i].y() + target.dy;
        const bool safe1 = std::fabs(px1) < kSafe && std::fabs(py1) < kSafe;
        const Fixed next = safe1 ? toFixed(px1, py1) : Fixed{0, 0};
        Fixed s = a, e = next;
        bool draw = true;
        if (!safe0 || !safe1) {
            double x0 = px0, y0 = py0, x1 = px1, y1 = py1;
            draw = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)
                   && clipSegment(x0, y0, x1, y1, gl, gt, gr, gb);
            if (draw) {
                s = toFixed(x0, y0);
                e = toFixed(x1, y1);
            }
        }
        if (draw) {
            const int minX = std::min(s.x, e.x), maxX = std::max(s.x, e.x);
            const int minY = std::min(s.y, e.y), maxY = std::max(s.y, e.y);
            if (maxX >= ol && minX <= orr && maxY >= ot && minY <= ob) {
                const bool inside = minX >= l && maxX <= r && minY >= t && maxY <= b;
                const bool xMajor = maxX - minX >= maxY - minY;
                if (xMajor) {
                    if (inside)
                        walk<false>(bits, px, stride, s.x, s.y, e.x, e.y, c.left(), c.right(), c.top(), c.bottom(), target.pixel);
                    else
                        walk<true>(bits, px, stride, s.x, s.y, e.x, e.y, c.left(), c.right(), c.top(), c.bottom(), target.pixel);
                } else {
                    if (inside)
                        walk<false>(bits, stride, px, s.y, s.x, e.y, e.x, c.top(), c.bottom(), c.left(), c.right(), target.pixel);
                    else
                        walk<true>(bits, stride, px, s.y, s.x, e.y, e.x, c.top(), c.bottom(), c.left(), c.right(), target.pixel);
                }
            }
        }
        px0 = px1;
        py0 = py1;
        safe0 = safe1;
        a = next;
    }
}

void PixelLine::drawPolyline(QPainter& painter, const QPen& pen, const QPointF* points, int count)
{
    if (const Target direct = target(painter, pen); direct.valid()) {
        drawPolyline(direct, points, count);
        return;
    }
    painter.setPen(pen);
    painter.drawPolyline(points, count);
}
