/*
 * Collects one redraw's rectangles and paths by colour and paints them with few state changes. The
 * static helpers turn strokes into the rectangles they cover, and those rectangles are snapped to
 * whole points as they are added. paint then goes through the tones in enum order, so Flat shapes
 * land on top of Fall, and Fall on top of Rise.
 */
#include "chart/kline/KLineBatch.h"

#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockMO.h"
#include "chart/kline/PixelLine.h"
#include "foundation/DayNightThemeManager.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

KLineBatch::Tone KLineBatch::toneOf(const LTStockMO& bar)
{
    // A NaN price fails both comparisons and so counts as Flat.
    if (bar.closePrice > bar.openPrice) return Rise;
    if (bar.closePrice < bar.openPrice) return Fall;
    return Flat;
}

KLineBatch::Palette KLineBatch::palette()
{
    const DayNightThemeManager& theme = DayNightThemeManager::sharedData();
    // The order must match Tone, because paint indexes the palette by tone.
    return {theme.Green_Title(), theme.Red_Title(), LTStockManager::StockColor_Flat()};
}

QRectF KLineBatch::withOutline(const QRectF& rect, double lineWidth)
{
    const double half = lineWidth / 2;
    return rect.normalized().adjusted(-half, -half, half, half);
}

QRectF KLineBatch::verticalLine(double x, double y1, double y2, double lineWidth)
{
    return QRectF(x - lineWidth / 2, std::min(y1, y2), lineWidth, std::fabs(y2 - y1));
}

QRect KLineBatch::snapped(const QRectF& rect)
{
    const QRectF r = rect.normalized();
    // With left 10.4 and width 3.2 this gives 10 and 3; rounding the right edge (13.6) instead
    // would give width 4, and equal bars would differ.
    const int left = qRound(r.left());
    const int width = std::max(1, qRound(r.width()));
    const int top = qRound(r.top());
    const int height = std::max(1, qRound(r.bottom()) - top);
    return QRect(left, top, width, height);
}

QRectF KLineBatch::horizontalLine(double x1, double x2, double y, double lineWidth)
{
    return QRectF(std::min(x1, x2), y - lineWidth / 2, std::fabs(x2 - x1), lineWidth);
}

void KLineBatch::reserve(size_t rectsPerTone)
{
    for (auto& rects : m_rects) rects.reserve(rectsPerTone);
}

void KLineBatch::paint(QPainter& painter, const Palette& palette, double lineWidth) const
{
    for (int tone = 0; tone < kToneCount; ++tone) {
        const auto& rects = m_rects[size_t(tone)];
        const QPainterPath& path = m_paths[size_t(tone)];
        if (rects.empty() && path.isEmpty()) continue;
        const QColor& colour = palette[size_t(tone)];
        if (!rects.empty()) {
            const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::Antialiasing, false);
            // Straight into the image where that is safe (see PixelLine), else through Qt.
            PixelLine::fillRects(painter, colour, rects.data(), int(rects.size()));
            // Put back before the path is stroked, so curves follow the caller's hint. The pen and
            // brush set below are not restored here; a caller that needs them wraps the call in
            // save and restore.
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
        }
        if (path.isEmpty()) continue;
        painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}
