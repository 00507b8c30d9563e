#include "chart/view/LTKLineDocumentView.h"

#include "chart/view/LTChartView.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

LTKLineDocumentView::LTKLineDocumentView(LTChartView* chart, QWidget* parent) : QWidget(parent), m_chart(chart)
{
    setObjectName(QStringLiteral("LTChartView_SC"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void LTKLineDocumentView::resizeEvent(QResizeEvent*) { m_chart->renderDocument(); }

void LTKLineDocumentView::paintEvent(QPaintEvent* event) { paintImage(event->region()); }

void LTKLineDocumentView::paintImage(const QRegion& region)
{
    const QImage& image = m_chart->documentImage();
    if (image.isNull() || image.deviceIndependentSize().toSize() != size()) m_chart->renderDocument();
    QPainter p(this);
    if (image.isNull()) {
        for (const QRect& r : region) p.fillRect(r, palette().window());
        return;
    }
    // Only the rectangles asked for: a live tick repaints the newest bar's strip alone.
    const qreal dpr = image.devicePixelRatio();
    if (dpr != std::trunc(dpr)) {
        // At a fractional scale a rectangle's pixels are not whole: the image clipped to it instead.
        p.setClipRegion(region);
        p.drawImage(QPointF(0, 0), image);
        return;
    }
    for (const QRect& r : region & rect()) {
        const QRectF source(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
        p.drawImage(QPointF(r.topLeft()), image, source);
    }
}
