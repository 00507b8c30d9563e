/*
 * Maintains a tree of layers and paints it from parent to children. A superlayer shares ownership
 * of its sublayers, while each sublayer points back with a bare pointer, so every change of the
 * list must keep both sides in step.
 */
#include "chart/kline/ChartLayer.h"

#include <QPainter>

#include <algorithm>

ChartLayer::~ChartLayer()
{
    // Sublayers held elsewhere outlive this layer and must not keep a pointer to it.
    for (const auto& sub : m_sublayers) sub->m_superlayer = nullptr;
}

void ChartLayer::setFrame(const QRectF& frame) { m_frame = frame; }

void ChartLayer::addSublayer(const std::shared_ptr<ChartLayer>& layer) { insertSublayer(layer, m_sublayers.size()); }

void ChartLayer::insertSublayer(const std::shared_ptr<ChartLayer>& layer, size_t index)
{
    if (!layer || layer.get() == this) return;
    const std::shared_ptr<ChartLayer> keep = layer;  // it may be held only by its old superlayer
    keep->removeFromSuperlayer();
    // The index is clamped after the removal, since moving a layer within the same parent shortens
    // the list: adding the first of three again passes 3, which becomes 2, the new end.
    m_sublayers.insert(m_sublayers.begin() + std::ptrdiff_t(std::min(index, m_sublayers.size())), keep);
    keep->m_superlayer = this;
}

void ChartLayer::removeFromSuperlayer()
{
    ChartLayer* parent = m_superlayer;
    if (!parent) return;
    auto& siblings = parent->m_sublayers;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    m_superlayer = nullptr;
    if (it == siblings.end()) return;
    const std::shared_ptr<ChartLayer> last = std::move(*it);  // this may go when `last` does, after the erase
    siblings.erase(it);
}

void ChartLayer::render(QPainter& painter) const
{
    // Hiding a layer hides its whole subtree.
    if (m_hidden) return;
    const QPointF origin = m_frame.topLeft();
    // Offsets add up down the tree: a frame at (10, 20) inside one at (5, 5) draws at (15, 25).
    // The opposite shift at the end restores the origin for the next sibling.
    painter.translate(origin);
    if (backgroundColor.isValid() && backgroundColor.alpha() > 0) painter.fillRect(bounds(), backgroundColor);
    drawContents(painter);
    for (const auto& sub : m_sublayers) sub->render(painter);
    painter.translate(-origin);
}

void ChartLayer::drawContents(QPainter&) const {}
