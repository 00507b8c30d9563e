#pragma once
#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

// A retained drawing node of the chart: a frame in its superlayer's coordinates, an optional
// background, sublayers drawn over it in order, and nothing else. A chart view keeps a tree of these
// and paints it from its paintEvent; tests read the tree instead of pixels. Like a platform layer it
// does not clip its sublayers.
class ChartLayer {
public:
    ChartLayer() = default;
    virtual ~ChartLayer();
    ChartLayer(const ChartLayer&) = delete;
    ChartLayer& operator=(const ChartLayer&) = delete;

    QRectF frame() const { return m_frame; }
    virtual void setFrame(const QRectF& frame);
    QRectF bounds() const { return QRectF(QPointF(0, 0), m_frame.size()); }

    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }

    // Filled over the bounds before the contents when valid and not transparent.
    QColor backgroundColor;
    // Kept for the chart view's bookkeeping (found again with CALayer_LTLine::layerWithStringTag).
    QString stringTag;
    // Only recorded: the chart view owns any rounding of its panels.
    double cornerRadius = 0;

    ChartLayer* superlayer() const { return m_superlayer; }
    const std::vector<std::shared_ptr<ChartLayer>>& sublayers() const { return m_sublayers; }
    void addSublayer(const std::shared_ptr<ChartLayer>& layer);
    // Inserts at `index` (the end when beyond it); drawn below the sublayers after it.
    void insertSublayer(const std::shared_ptr<ChartLayer>& layer, size_t index);
    // Detaches from the superlayer; the layer lives on while someone else holds it.
    void removeFromSuperlayer();

    // Paints this layer and its sublayers, the painter being in the superlayer's coordinates.
    void render(QPainter& painter) const;

protected:
    // The layer's own drawing, in its own coordinates (origin at the frame's top left).
    virtual void drawContents(QPainter& painter) const;

private:
    QRectF m_frame;
    bool m_hidden = false;
    ChartLayer* m_superlayer = nullptr;
    std::vector<std::shared_ptr<ChartLayer>> m_sublayers;
};
