#pragma once
// Where each text a painting draws lands: a paint device that keeps every drawn text item with the
// box it takes on the device, and the box of every picture drawn, for layout tests that check texts
// stay clear of each other and of the icons beside them.
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>

#include <vector>

// Keeps every drawn text with the box it takes on the device, and where each picture lands.
class PlacedTextEngine final : public QPaintEngine {
public:
    // Pictures come with the painter's transform kept apart, as texts do, also where they are scaled.
    PlacedTextEngine() : QPaintEngine(QPaintEngine::PixmapTransform) {}
    struct Placed {
        QString text;
        QRectF box;
        QFont font;
    };
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyTransform) m_transform = s.transform();
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { pictures.push_back(m_transform.mapRect(r)); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { pictures.push_back(m_transform.mapRect(r)); }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF at = m_transform.map(p);
        placed.push_back({item.text(), QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<Placed> placed;
    std::vector<QRectF> pictures;

private:
    QTransform m_transform;
};

class PlacedTextDevice final : public QPaintDevice {
public:
    explicit PlacedTextDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable PlacedTextEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        default: return QPaintDevice::metric(m);
        }
    }

private:
    QSize m_size;
};
