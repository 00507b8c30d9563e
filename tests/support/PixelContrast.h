#pragma once
// How well drawn text reads, measured on the pixels of a screenshot: the contrast of the text's
// strongest pixel against the background pixel behind it, as the web's accessibility guidelines
// define contrast. Kept apart from the client's own colour code, so a fault there cannot hide.
#include "support/PlacedTexts.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace PixelContrast {

inline double luminance(QRgb rgb)
{
    auto lin = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(rgb)) + 0.7152 * lin(qGreen(rgb)) + 0.0722 * lin(qBlue(rgb));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One drawn text as it came out on the screen.
struct Measured {
    QString text;
    QRgb strongest = 0;     // the pixel of its box furthest from the background
    QRgb background = 0;
    double ratio = 1;
};

// The texts a widget's own painting draws, each with its box in the widget's coordinates.
inline std::vector<PlacedTextEngine::Placed> drawnBy(QWidget* w)
{
    PlacedTextDevice device(w->size());
    w->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.engine.placed;
}

// Each text `w` draws, measured in `shot` (a grab of `top`, which holds `w`) against the pixel of
// `w` at `backgroundAt`, a point of its own that no text covers.
inline std::vector<Measured> measure(QWidget* top, const QImage& shot, QWidget* w, QPoint backgroundAt)
{
    const double dpr = shot.devicePixelRatio();
    auto pixel = [&](QPointF local) {
        const QPointF at = QPointF(w->mapTo(top, QPoint(0, 0))) + local;
        return shot.pixel(std::clamp(int(at.x() * dpr), 0, shot.width() - 1), std::clamp(int(at.y() * dpr), 0, shot.height() - 1));
    };
    const QRgb bg = pixel(backgroundAt);
    std::vector<Measured> out;
    for (const PlacedTextEngine::Placed& p : drawnBy(w)) {
        if (p.text.trimmed().isEmpty()) continue;
        Measured m{p.text, bg, bg, 1};
        const QRectF box = p.box.intersected(QRectF(0, 0, w->width(), w->height()));
        for (double y = box.top(); y < box.bottom(); y += 1 / dpr)
            for (double x = box.left(); x < box.right(); x += 1 / dpr) {
                const QRgb c = pixel(QPointF(x, y));
                const double r = contrast(c, bg);
                if (r > m.ratio) {
                    m.ratio = r;
                    m.strongest = c;
                }
            }
        out.push_back(m);
    }
    return out;
}

inline std::string describe(const Measured& m)
{
    return QStringLiteral("\"%1\" drawn %2 on %3: %4:1")
        .arg(m.text, QColor(m.strongest).name(), QColor(m.background).name())
        .arg(m.ratio, 0, 'f', 2)
        .toStdString();
}

} // namespace PixelContrast
