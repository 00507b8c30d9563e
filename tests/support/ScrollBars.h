#pragma once
#include <QAbstractScrollArea>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <cstdlib>

#include "ui/LTBaseScroller.h"
#include "ui/LTThemeScrollBar.h"

namespace TestSupport {

// Keeps a widget from painting while it lives, so a picture shows what lies behind it.
class PaintBlocker final : public QObject {
public:
    explicit PaintBlocker(QWidget* w) : m_widget(w) { w->installEventFilter(this); }
    ~PaintBlocker() override { if (m_widget) m_widget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Paint; }

private:
    QPointer<QWidget> m_widget;
};

// The shown scroll bars under a window that have something to scroll, and those of them that draw
// a light pixel of their own (Qt's own bar at night): by class and the class of the view. Only what
// the bar paints counts, not a light picture behind a see-through bar.
struct ScrollBarWalk {
    int checked = 0;
    QStringList light;
};

inline ScrollBarWalk walkScrollBars(QWidget* root, int maxLightness = 160)
{
    ScrollBarWalk walk;
    // The bars as they show in the window's picture (a bar grabbed alone would get a background of
    // its own that the screen never shows).
    const QImage whole = root->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (QScrollBar* bar : root->findChildren<QScrollBar*>()) {
        if (!bar->isVisible() || bar->maximum() <= bar->minimum() || bar->size().isEmpty()) continue;
        ++walk.checked;
        const QRect at(bar->mapTo(root, QPoint(0, 0)), bar->size());
        const QImage img = whole.copy(at);
        QImage behind;
        {
            PaintBlocker blocker(bar);
            behind = root->grab(at).toImage().convertToFormat(QImage::Format_ARGB32);
        }
        int lightPixels = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() <= 128 || c.lightness() <= maxLightness) continue;
                const QColor b = x < behind.width() && y < behind.height() ? behind.pixelColor(x, y) : QColor(Qt::black);
                const int diff = std::abs(c.red() - b.red()) + std::abs(c.green() - b.green()) + std::abs(c.blue() - b.blue());
                if (diff > 24) ++lightPixels;
            }
        if (lightPixels > 0)
            walk.light << QStringLiteral("%1 in %2 (%3 light pixels)")
                              .arg(QLatin1String(bar->metaObject()->className()),
                                   bar->parentWidget() && bar->parentWidget()->parentWidget()
                                       ? QLatin1String(bar->parentWidget()->parentWidget()->metaObject()->className())
                                       : QLatin1String("?"))
                              .arg(lightPixels);
    }
    return walk;
}

// The scroll bars under a window, shown or not, that would draw as Qt's own bar once they show:
// neither the theme's bar nor the fading scroller, not styled by their view, and not turned off
// for good. By the views that hold each and its window's class.
inline QStringList plainScrollBars(QWidget* root)
{
    QStringList plain;
    for (QScrollBar* bar : root->findChildren<QScrollBar*>()) {
        if (qobject_cast<LTThemeScrollBar*>(bar) || qobject_cast<LTBaseScroller*>(bar) || !bar->styleSheet().isEmpty()) continue;
        const QWidget* view = bar->parentWidget() && bar->parentWidget()->parentWidget() ? bar->parentWidget()->parentWidget() : bar;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(view)) {
            const Qt::ScrollBarPolicy policy =
                bar->orientation() == Qt::Vertical ? area->verticalScrollBarPolicy() : area->horizontalScrollBarPolicy();
            if (policy == Qt::ScrollBarAlwaysOff) continue;
        }
        QStringList chain;
        for (const QWidget* w = view; w && !w->isWindow(); w = w->parentWidget())
            chain << QLatin1String(w->metaObject()->className()) + (w->objectName().isEmpty() ? QString() : u'#' + w->objectName());
        plain << QStringLiteral("%1 bar of %2 in %3")
                     .arg(bar->orientation() == Qt::Vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"),
                          chain.join(QStringLiteral(" < ")), QLatin1String(view->window()->metaObject()->className()));
    }
    return plain;
}

} // namespace TestSupport
