#pragma once
#include <QBrush>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

// A drawing layer: a rectangle with background, rounded corners, border and sublayers, painted by
// its owner (a styled widget paints its layer around its own drawing). Geometry follows the layer
// model the client is written against: bounds plus a position of the bounds' centre in the
// superlayer's coordinates. Sublayers are held strongly and painted in order, last on top.
class CALayer {
public:
    CALayer();
    virtual ~CALayer();
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF& bounds);
    QPointF position() const { return m_position; }
    void setPosition(const QPointF& position);
    QRectF frame() const;
    void setFrame(const QRectF& frame);

    QBrush backgroundColor() const { return m_background; }
    void setBackgroundColor(const QBrush& brush);  // Qt::NoBrush: none
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    bool masksToBounds() const { return m_masksToBounds; }
    void setMasksToBounds(bool masks);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);  // invalid: none
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);

    // Shadow settings; the widget's own layer shows them as a drop shadow when the opacity is above 0.
    QSizeF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(const QSizeF& offset);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);
    double shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(double opacity);
    double shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(double radius);

    // A layer that paints below its owner widget's own drawing (a background shape) rather than above it.
    bool drawsBelowContent() const { return m_belowContent; }
    void setDrawsBelowContent(bool below);

    QString stringTag() const { return m_stringTag; }
    void setStringTag(const QString& tag) { m_stringTag = tag; }

    const QList<std::shared_ptr<CALayer>>& sublayers() const { return m_sublayers; }
    CALayer* superlayer() const { return m_superlayer; }
    // Appends; a layer that already has a superlayer moves (to the end, when it is ours already).
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayer(const std::shared_ptr<CALayer>& layer, int index);
    void removeFromSuperlayer();

    // Asks the owner of the layer tree to repaint; the root forwards to displayRequested.
    void setNeedsDisplay();
    std::function<void()> displayRequested;

    // Paints the layer and its sublayers; the painter is in the superlayer's coordinates.
    void render(QPainter& painter) const;
    // The pieces of render, in the layer's own bounds coordinates, for owners that interleave
    // their own drawing: background, sublayers (those below or above the owner's drawing), border.
    void paintBackground(QPainter& painter) const;
    void paintSublayers(QPainter& painter, bool belowContent) const;
    void paintBorder(QPainter& painter) const;
    // The rounded outline of the bounds (the corner radius limited to half the shorter side).
    QPainterPath shape() const;

protected:
    // The layer's own content, in bounds coordinates, above the background and below the sublayers.
    virtual void drawInContext(QPainter& painter) const;

private:
    QRectF m_bounds;
    QPointF m_position;
    QBrush m_background = Qt::NoBrush;
    double m_cornerRadius = 0;
    bool m_masksToBounds = false;
    double m_borderWidth = 0;
    QColor m_borderColor;
    bool m_hidden = false;
    QSizeF m_shadowOffset{0, -3};
    QColor m_shadowColor = Qt::black;
    double m_shadowOpacity = 0;
    double m_shadowRadius = 3;
    bool m_belowContent = false;
    QString m_stringTag;
    QList<std::shared_ptr<CALayer>> m_sublayers;
    CALayer* m_superlayer = nullptr;
};
