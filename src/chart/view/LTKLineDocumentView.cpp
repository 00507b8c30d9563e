#include "chart/view/LTKLineDocumentView.h"

#include "chart/view/LTChartView.h"

#include <QPainter>

LTKLineDocumentView::LTKLineDocumentView(LTChartView* chart, QWidget* parent) : QWidget(parent), m_chart(chart)
{
    setObjectName(QStringLiteral("LTChartView_SC"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void LTKLineDocumentView::resizeEvent(QResizeEvent*) { m_chart->renderDocument(); }

void LTKLineDocumentView::paintEvent(QPaintEvent*) { paintImage(); }

void LTKLineDocumentView::paintImage()
{
    const QImage& image = m_chart->documentImage();
    if (image.isNull() || image.deviceIndependentSize().toSize() != size()) m_chart->renderDocument();
    QPainter p(this);
    if (image.isNull()) {
        p.fillRect(rect(), palette().window());
        return;
    }
    p.drawImage(QPointF(0, 0), image);
}
