/*
 * Fits one image to the view and draws it centred. The setters drop the cached pixmap and ask for
 * a repaint; painting rebuilds it when it is missing or when the target size or device pixel ratio
 * has changed.
 */
#include "ui/LTBaseIV.h"

#include <QPainter>

#include <algorithm>

LTBaseIV::LTBaseIV(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void LTBaseIV::setImage(const QImage& image)
{
    m_image = image;
    m_cache = QPixmap();
    update();
}

void LTBaseIV::setImageScaling(int scaling)
{
    m_scaling = scaling;
    m_cache = QPixmap();
    update();
}

QRectF LTBaseIV::imageRect() const
{
    if (m_image.isNull()) return {};
    const QSizeF bounds(width(), height());
    const QSizeF natural = m_image.deviceIndependentSize();
    QSizeF s = natural;
    switch (m_scaling) {
    case ScaleAxesIndependently: s = bounds; break;
    case ScaleNone: break;
    case ScaleProportionallyUpOrDown: s = natural.scaled(bounds, Qt::KeepAspectRatio); break;
    // Shrinks only: a 200x100 image in a 100x100 view becomes 100x50 at (0, 25), while a 40x20 one
    // keeps its size.
    default:
        if (natural.width() > bounds.width() || natural.height() > bounds.height()) s = natural.scaled(bounds, Qt::KeepAspectRatio);
        break;
    }
    return QRectF((bounds.width() - s.width()) / 2, (bounds.height() - s.height()) / 2, s.width(), s.height());
}

void LTBaseIV::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintImage(p);
}

void LTBaseIV::paintImage(QPainter& painter)
{
    const QRectF r = imageRect();
    if (r.isEmpty()) return;
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull() || m_cacheRect.size() != r.size() || m_cacheDpr != dpr) {
        // Scaled in device pixels: 50x20 at ratio 2 gives 100x40. The 1x1 minimum keeps a very
        // thin rectangle from producing a null pixmap.
        const QSize px = (r.size() * dpr).toSize();
        m_cache = QPixmap::fromImage(m_image.scaled(px.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_cache.setDevicePixelRatio(dpr);
        m_cacheDpr = dpr;
    }
    m_cacheRect = r;
    painter.drawPixmap(r.topLeft(), m_cache);
}
