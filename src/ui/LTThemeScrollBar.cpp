#include "ui/LTThemeScrollBar.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/LTBaseScroller.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

LTThemeScrollBar::LTThemeScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setAttribute(Qt::WA_Hover);
}

void LTThemeScrollBar::install(QAbstractScrollArea* area)
{
    if (!area) return;
    auto themed = [](const QScrollBar* bar) { return qobject_cast<const LTThemeScrollBar*>(bar) || qobject_cast<const LTBaseScroller*>(bar); };
    if (!themed(area->verticalScrollBar())) area->setVerticalScrollBar(new LTThemeScrollBar(Qt::Vertical));
    if (!themed(area->horizontalScrollBar())) area->setHorizontalScrollBar(new LTThemeScrollBar(Qt::Horizontal));
}

QColor LTThemeScrollBar::knobColor() const
{
    const auto& theme = DayNightThemeManager::sharedData();
    return (isSliderDown() || underMouse()) ? theme.Border_Line2() : theme.Border_Line3();
}

namespace {

// The scroll area the bar serves (the bar sits in a container of the area's).
const QAbstractScrollArea* areaOf(const QWidget* bar)
{
    for (const QWidget* w = bar->parentWidget(); w; w = w->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) return area;
    return nullptr;
}

} // namespace

void LTThemeScrollBar::paintEvent(QPaintEvent*)
{
    // The track shows what the view's rows stand on (the window colour a view gives its viewport),
    // not whatever lies behind the view; a viewport left in Qt's own colours gives no track.
    if (const QAbstractScrollArea* area = areaOf(this); area && area->viewport()->autoFillBackground()) {
        const QWidget* viewport = area->viewport();
        const QColor fill = viewport->palette().color(QPalette::Window);
        if (fill != QApplication::palette(viewport).color(QPalette::Window)) {
            QPainter track(this);
            track.fillRect(rect(), fill);
        }
    }
    if (maximum() <= minimum()) return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect knob = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (knob.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = orientation() == Qt::Vertical ? QRectF(knob).adjusted(3, 1, -3, -1) : QRectF(knob).adjusted(1, 3, -1, -3);
    const double radius = std::min(r.width(), r.height()) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(knobColor());
    p.drawRoundedRect(r, radius, radius);
}
