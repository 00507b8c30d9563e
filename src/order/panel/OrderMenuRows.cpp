/*
 * Hit-tests, scrolls and paints a drop-down list without keeping state: the caller holds the
 * scroll offset and passes it to each function. rowAt and paint derive a row's vertical place from
 * the same constants and offset, so the two must change together. scrolled returns the offset to
 * use from then on.
 */
#include "order/panel/OrderMenuRows.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace OrderMenuRows {
namespace {
// 4.5 above and 4.5 below a row of 27 fill its slot of 36, which leaves a gap of 9 between
// neighbouring rows.
constexpr double kInset = 8, kTop = 4.5, kRowH = 27, kPitch = 36;
} // namespace

int rowAt(const QRectF& list, double offset, int rows, const QPointF& p)
{
    if (!list.contains(p)) return -1;
    const double y = p.y() - list.y() + offset;
    // With offset 36, a point 10 below the list's top gives y 46: row 1, 10 into its slot and so
    // within 4.5 to 31.5.
    const int row = int(y / kPitch);
    if (row < 0 || row >= rows) return -1;
    const double inRow = y - double(row) * kPitch;
    const double x = p.x() - list.x();
    return (inRow >= kTop && inRow <= kTop + kRowH && x >= kInset && x <= list.width() - kInset) ? row : -1;
}

double scrolled(const QRectF& list, double offset, int rows, const QWheelEvent* event)
{
    // Ten rows in a list 200 high can scroll by 360 - 200 = 160; rows that all fit give 0, so the
    // list stays put.
    const double maxOffset = std::max(0.0, kPitch * double(rows) - list.height());
    return std::clamp(offset - event->angleDelta().y() / 120.0 * kPitch, 0.0, maxOffset);
}

void paint(QPainter& p, const QRectF& list, double offset, const QStringList& titles, const Look& look)
{
    if (list.width() <= 1) return;
    auto& theme = DayNightThemeManager::sharedData();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(list, 3, 3);
    p.setClipPath(box);
    p.fillRect(list, theme.Line_BG());
    const QFont base = NSFont_LT::lt_autoFont(16);
    for (int i = 0; i < titles.size(); ++i) {
        const QRectF r(list.x() + kInset, list.y() + double(i) * kPitch + kTop - offset, look.rowWidth, kRowH);
        if (r.bottom() < list.top() || r.top() > list.bottom()) continue;
        // Hover wins over the resting colour; a row with neither gets an invalid colour and shows
        // the list's ground.
        const QColor bg = i == look.hover ? theme.Lighter_BG() : (i == look.resting ? look.restingColor : QColor());
        if (bg.isValid() && bg.alpha() > 0) {
            QPainterPath row;
            row.addRoundedRect(r, 3, 3);
            p.fillPath(row, bg);
        }
        QFont font = base;
        if (look.maxFontSize > 0) {
            double size = std::min(double(font.pixelSize()), look.maxFontSize);
            font.setPixelSize(int(size));
            // Shrunk until the title fits the row.
            while (size > 6 && QFontMetricsF(font).horizontalAdvance(titles.at(i)) > r.width()) {
                size -= 1;
                font.setPixelSize(int(size));
            }
        }
        p.setFont(font);
        p.setPen(theme.Medium2_Title());
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, titles.at(i));
    }
    p.restore();
}

} // namespace OrderMenuRows
