/*
 * Keeps a tree of layers and paints it with QPainter. A layer owns its sublayers through shared
 * pointers and knows its superlayer by a plain pointer, which insertion, removal and destruction
 * keep in step. Each setter stores its value and asks for a redraw, even if the value is
 * unchanged; the request climbs to the root, whose callback receives it. Painting goes the other
 * way: render moves into the layer's bounds coordinates, paints, and recurses into the sublayers.
 */
#include "foundation/CALayer.h"

#include <QPainter>

#include <algorithm>

CALayer::CALayer() = default;

CALayer::~CALayer()
{
    // Sublayers held elsewhere outlive this layer; without the reset their next redraw request
    // would follow a dangling pointer.
    for (const auto& sub : m_sublayers) sub->m_superlayer = nullptr;
}

void CALayer::setBounds(const QRectF& bounds)
{
    m_bounds = bounds;
    setNeedsDisplay();
}

void CALayer::setPosition(const QPointF& position)
{
    m_position = position;
    setNeedsDisplay();
}

QRectF CALayer::frame() const
{
    // The position is the centre: bounds of 100 x 40 at (70, 50) give a frame with its top left at
    // (20, 30).
    return QRectF(m_position - QPointF(m_bounds.width() / 2, m_bounds.height() / 2), m_bounds.size());
}

void CALayer::setFrame(const QRectF& frame)
{
    // Only the size of the bounds changes; their origin, which shifts the content, stays.
    m_bounds.setSize(frame.size());
    m_position = frame.center();
    setNeedsDisplay();
}

void CALayer::setBackgroundColor(const QBrush& brush)
{
    m_background = brush;
    setNeedsDisplay();
}

void CALayer::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    setNeedsDisplay();
}

void CALayer::setMasksToBounds(bool masks)
{
    m_masksToBounds = masks;
    setNeedsDisplay();
}

void CALayer::setBorderWidth(double width)
{
    m_borderWidth = width;
    setNeedsDisplay();
}

void CALayer::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    setNeedsDisplay();
}

void CALayer::setHidden(bool hidden)
{
    m_hidden = hidden;
    setNeedsDisplay();
}

void CALayer::setShadowOffset(const QSizeF& offset)
{
    m_shadowOffset = offset;
    setNeedsDisplay();
}

void CALayer::setShadowColor(const QColor& color)
{
    m_shadowColor = color;
    setNeedsDisplay();
}

void CALayer::setShadowOpacity(double opacity)
{
    m_shadowOpacity = opacity;
    setNeedsDisplay();
}

void CALayer::setShadowRadius(double radius)
{
    m_shadowRadius = radius;
    setNeedsDisplay();
}

void CALayer::setDrawsBelowContent(bool below)
{
    m_belowContent = below;
    setNeedsDisplay();
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer)
{
    insertSublayer(layer, int(m_sublayers.size()));
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, int index)
{
    // A layer inside itself would make the climb in setNeedsDisplay endless.
    if (!layer || layer.get() == this) return;
    const std::shared_ptr<CALayer> keep = layer;  // the old superlayer may hold the last reference
    if (layer->m_superlayer) layer->removeFromSuperlayer();
    // Clamped after the removal, which may have shortened this very list: adding the first of
    // three sublayers again passes 3, two remain, and it goes in at 2, the end.
    index = std::clamp(index, 0, int(m_sublayers.size()));
    m_sublayers.insert(index, keep);
    keep->m_superlayer = this;
    setNeedsDisplay();
}

void CALayer::removeFromSuperlayer()
{
    // Kept in a local, and the member cleared before the erase, because this layer may no longer
    // exist after it.
    CALayer* super = m_superlayer;
    if (!super) return;
    m_superlayer = nullptr;
    auto& list = super->m_sublayers;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& l) { return l.get() == this; }), list.end());
    super->setNeedsDisplay();  // may destroy this layer when the list held the last reference
}

void CALayer::setNeedsDisplay()
{
    const CALayer* root = this;
    while (root->m_superlayer) root = root->m_superlayer;
    // Only the root's callback is used; a tree whose root has none changes silently.
    if (root->displayRequested) root->displayRequested();
}

QPainterPath CALayer::shape() const
{
    QPainterPath path;
    // At most half the shorter side: a radius of 30 on 100 x 40 becomes 20, giving round ends.
    const double r = std::clamp(m_cornerRadius, 0.0, std::min(m_bounds.width(), m_bounds.height()) / 2);
    if (r > 0) path.addRoundedRect(m_bounds, r, r);
    else path.addRect(m_bounds);
    return path;
}

void CALayer::paintBackground(QPainter& painter) const
{
    if (m_background.style() == Qt::NoBrush) return;
    if (m_cornerRadius > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape(), m_background);
        painter.restore();
    } else {
        painter.fillRect(m_bounds, m_background);
    }
}

void CALayer::paintSublayers(QPainter& painter, bool belowContent) const
{
    // List order is painting order, so later sublayers cover earlier ones.
    for (const auto& sub : m_sublayers)
        if (sub->m_belowContent == belowContent) sub->render(painter);
}

void CALayer::paintBorder(QPainter& painter) const
{
    if (m_borderWidth <= 0 || !m_borderColor.isValid() || m_borderColor.alpha() == 0) return;
    // The border lies inside the bounds and follows the rounded corners.
    const double half = m_borderWidth / 2;
    // A pen paints half its width to either side of the path, hence the inset. With width 2 and
    // radius 8 the path has radius 7, and the outer edge follows 8 again.
    const QRectF inner = m_bounds.adjusted(half, half, -half, -half);
    const double r = std::clamp(m_cornerRadius - half, 0.0, std::min(inner.width(), inner.height()) / 2);
    painter.save();
    // Square borders of even width fall on whole units and stay crisp without smoothing; a width
    // of 1 has its path at 0.5 and gets it.
    painter.setRenderHint(QPainter::Antialiasing, r > 0 || half != std::floor(half));
    painter.setPen(QPen(m_borderColor, m_borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    if (r > 0) painter.drawRoundedRect(inner, r, r);
    else painter.drawRect(inner);
    painter.restore();
}

void CALayer::drawInContext(QPainter&) const {}

void CALayer::render(QPainter& painter) const
{
    // Hides the whole subtree, since the sublayers are painted from here.
    if (m_hidden) return;
    painter.save();
    const QRectF f = frame();
    // Puts the bounds' origin at the frame's corner: with bounds starting at (0, 10) and a frame
    // at (20, 30) the shift is (20, 20).
    painter.translate(f.topLeft() - m_bounds.topLeft());
    // Intersecting keeps the clips of the layers above in force.
    if (m_masksToBounds) painter.setClipPath(shape(), Qt::IntersectClip);
    paintBackground(painter);
    drawInContext(painter);
    for (const auto& sub : m_sublayers) sub->render(painter);
    // Last, so the border lies over the sublayers.
    paintBorder(painter);
    painter.restore();
}
