#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace TestSupport {

// The shown scroll bars under a window that have something to scroll, and those of them that draw
// a light pixel (Qt's own bar at night): by class and object name.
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
        const QImage img = whole.copy(QRect(bar->mapTo(root, QPoint(0, 0)), bar->size()));
        int lightPixels = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() > 128 && c.lightness() > maxLightness) ++lightPixels;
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

} // namespace TestSupport
