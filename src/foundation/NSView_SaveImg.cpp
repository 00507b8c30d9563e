#include "foundation/NSView_SaveImg.h"

#include "foundation/CALayer.h"
#include "foundation/CALayer_LTLine.h"
#include "foundation/CAShapeLayer.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSBezierPath_WQPath.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "platform/Resources.h"

#include <QChildEvent>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {
using namespace NSView_SaveImg;

const QString kShadowEffectName = QStringLiteral("qv_layerShadow");

enum class Edge { Top, Bottom, Left, Right };

// Whole-pixel placement of a frame: edges rounded, so neighbours that share an edge keep sharing it.
QRect toPixels(const QRectF& f)
{
    // A frame computed from a bad value (NaN, infinity) must not turn into undefined integers.
    auto px = [](double v) {
        if (!std::isfinite(v)) return 0;
        return int(std::clamp(std::floor(v + 0.5), -1.0e8, 1.0e8));
    };
    const int left = px(f.x()), top = px(f.y());
    const int right = px(f.x() + f.width()), bottom = px(f.y() + f.height());
    return QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
}

const QString kEffectPrefix = QStringLiteral("qv_layer");
const QString kLayerEffectName = QStringLiteral("qv_layerEffect");

const QString kEdgeOverlayName = QStringLiteral("qv_layerEdges");

constexpr char kDrawsInsideCorners[] = "qv_drawsInsideCorners";

bool isEdgeOverlay(const QObject* o) { return o->objectName() == kEdgeOverlayName; }

// Widgets removed from their parent that wait for their deletion.
QSet<const QObject*>& removedWidgets()
{
    static auto* set = new QSet<const QObject*>;  // never destroyed: widgets may outlive the statics
    return *set;
}

bool isRemoved(const QObject* o)
{
    const QSet<const QObject*>& removed = removedWidgets();
    return !removed.isEmpty() && removed.contains(o);
}

// The widget's children, without the overlay that draws its corners and border and without the
// removed ones.
QList<QWidget*> childWidgets(const QWidget* view)
{
    QList<QWidget*> list;
    for (QObject* o : view->children())
        if (o->isWidgetType() && !isEdgeOverlay(o) && !isRemoved(o)) list << static_cast<QWidget*>(o);
    return list;
}

bool drawsItself(const QWidget* view) { return view->metaObject() != &QWidget::staticMetaObject; }

bool isGLSurface(const QWidget* w) { return w->inherits("QOpenGLWidget") || w->inherits("QQuickWidget"); }

// Widgets that Qt cannot draw through an effect (GL surfaces, the web view, native windows).
bool hasUnclippableDescendant(const QWidget* view)
{
    for (const QWidget* w : view->findChildren<QWidget*>())
        if (isGLSurface(w) || w->testAttribute(Qt::WA_NativeWindow)) return true;
    return false;
}

// Draws the widget with its children through its layer: cut to the rounded shape with soft edges
// (a clip path on the widget's painter would leave hard steps), and the border on top of the
// children, where a layer's border belongs. It renders the whole widget for every change inside
// it, so it serves only where the edge overlay cannot tell what lies behind the corners.
class LayerEffect final : public QGraphicsEffect {
public:
    LayerEffect(QWidget* view, std::weak_ptr<CALayer> layer) : m_view(view), m_layer(std::move(layer)) {}

protected:
    void draw(QPainter* painter) override
    {
        const std::shared_ptr<CALayer> layer = m_layer.lock();
        if (!m_view || !layer) {
            drawSource(painter);
            return;
        }
        if (!layer->masksToBounds() || layer->cornerRadius() <= 0) {
            drawSource(painter);
        } else {
            QPoint offset;
            const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
            if (source.isNull()) return;
            QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            {
                QPainter p(&image);
                p.translate(-offset);
                const QPainterPath shape = layer->shape();
                QPainterPath outside;
                outside.addRect(shape.boundingRect().united(QRectF(offset, QSizeF(image.size()) / image.devicePixelRatio())));
                p.setRenderHint(QPainter::Antialiasing);
                p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
                p.fillPath(outside.subtracted(shape), Qt::black);
            }
            painter->drawImage(offset, image);
        }
        layer->paintBorder(*painter);
    }

private:
    QPointer<QWidget> m_view;
    std::weak_ptr<CALayer> m_layer;
};

class ViewExtra;
QHash<const QWidget*, ViewExtra*>& extras()
{
    static QHash<const QWidget*, ViewExtra*> map;
    return map;
}

const CALayer* layerOfWidget(const QWidget* view);

// A fill of the widgets behind a point, or nothing there; empty when it is not a plain colour.
struct Fill {
    bool known = true;
    QColor colour;  // invalid: nothing painted at the point
};

Fill brushFill(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush) return {};
    if (brush.style() != Qt::SolidPattern || !brush.transform().isIdentity()) return {false, {}};
    return {true, brush.color().alpha() > 0 ? brush.color() : QColor()};
}

// What a widget's layer paints under its own drawing at a point of the widget: the below-content
// shapes (topmost first), then the background, nearest first.
bool layerFills(const CALayer& layer, const QPointF& at, QList<QColor>& fills)
{
    const auto& subs = layer.sublayers();
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        const CALayer& sub = **it;
        if (!sub.drawsBelowContent() || sub.isHidden()) continue;
        const QPointF local = at - sub.frame().topLeft() + sub.bounds().topLeft();
        if (!sub.bounds().contains(local)) continue;
        if (const auto* shape = dynamic_cast<const CAShapeLayer*>(&sub)) {
            if (!shape->path().contains(local) || !shape->sublayers().isEmpty()) continue;
            const QColor c = shape->fillColor();
            if (c.isValid() && c.alpha() > 0) fills << c;
        } else if (!sub.sublayers().isEmpty()) {
            return false;  // a tree of its own: not a plain colour
        }
        if (!sub.masksToBounds() || sub.shape().contains(local)) {
            const Fill f = brushFill(sub.backgroundColor());
            if (!f.known) return false;
            if (f.colour.isValid()) fills << f.colour;
        }
        if (!fills.isEmpty() && fills.last().alpha() == 255) return true;
    }
    if (layer.cornerRadius() > 0 && !layer.shape().contains(at)) return true;
    const Fill f = brushFill(layer.backgroundColor());
    if (!f.known) return false;
    if (f.colour.isValid()) fills << f.colour;
    return true;
}

// Whether a widget's class draws in its own paintEvent, where nothing tells what it paints.
bool hasOwnPaint(const QWidget* w)
{
#if defined(__GNUC__) && !defined(__clang__)
    struct Probe : QWidget {
        static void* target(const QWidget* widget)
        {
            using Handler = void (*)(QWidget*, QPaintEvent*);
            const auto member = &Probe::paintEvent;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
            return reinterpret_cast<void*>(Handler(const_cast<QWidget*>(widget)->*member));
#pragma GCC diagnostic pop
        }
    };
    static void* const plain = [] {
        QWidget widget;
        return Probe::target(&widget);
    }();
    return Probe::target(w) != plain;
#else
    return drawsItself(w);
#endif
}

// The colour the widgets behind `view` show at a point of it: the nearest opaque fill walking up
// the parents, with the translucent fills above it laid over. Empty where that is not one plain
// colour (an image, a style sheet, a sibling underneath, the desktop behind a window).
std::optional<QColor> backdropColour(const QWidget* view, QPointF at)
{
    QList<QColor> fills;  // nearest first
    const QWidget* w = view;
    while (fills.isEmpty() || fills.last().alpha() < 255) {
        if (w->isWindow()) return std::nullopt;
        at = w->mapToParent(at);
        const QWidget* child = w;
        w = w->parentWidget();
        if (!w) return std::nullopt;
        // A sibling below that covers the point (a mark laid over a panel) is what shows there.
        for (const QObject* o : w->children()) {
            if (o == child) break;
            if (!o->isWidgetType()) continue;
            const auto* sibling = static_cast<const QWidget*>(o);
            if (sibling->isVisibleTo(w) && sibling->geometry().contains(at.toPoint())) return std::nullopt;
        }
        if (w->testAttribute(Qt::WA_StyledBackground) && !w->styleSheet().isEmpty()) return std::nullopt;
        // A parent that draws itself (a chart, a painted list) may show anything behind the corners.
        if (hasOwnPaint(w)) return std::nullopt;
        if (const CALayer* l = layerOfWidget(w); l && !l->isHidden()) {
            if (!layerFills(*l, at, fills)) return std::nullopt;
            if (!fills.isEmpty() && fills.last().alpha() == 255) break;
        }
        if (w->autoFillBackground() || (w->isWindow() && !w->testAttribute(Qt::WA_TranslucentBackground)
                                        && !w->testAttribute(Qt::WA_NoSystemBackground))) {
            const QColor c = w->palette().color(w->backgroundRole());
            if (c.alpha() < 255) return std::nullopt;
            fills << c;
        }
    }
    QColor out = fills.takeLast();
    while (!fills.isEmpty()) {
        const QColor top = fills.takeLast();
        const double a = top.alphaF();
        out = QColor::fromRgbF(float(top.redF() * a + out.redF() * (1 - a)), float(top.greenF() * a + out.greenF() * (1 - a)),
                               float(top.blueF() * a + out.blueF() * (1 - a)));
    }
    return out;
}

// Corners and border of a layer drawn above the widget's children: each corner outside the rounded
// shape is painted over in the colour behind the widget, with soft edges, and the border on top.
// It covers only those strips (its mask), so a change inside the widget repaints neither it nor
// the widget around the change.
class EdgeOverlay final : public QWidget {
public:
    EdgeOverlay(QWidget* view, std::weak_ptr<CALayer> layer) : QWidget(view), m_layer(std::move(layer))
    {
        setObjectName(kEdgeOverlayName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        refresh();
        show();
    }

    // Follows the widget's size and the layer's corner radius and border; cheap when none changed.
    void refresh()
    {
        const std::shared_ptr<CALayer> layer = m_layer.lock();
        QWidget* view = parentWidget();
        if (!layer || !view) return;
        const bool rounded = layer->masksToBounds() && layer->cornerRadius() > 0;
        const double r = rounded ? std::clamp(layer->cornerRadius(), 0.0, std::min(view->width(), view->height()) / 2.0) : 0;
        const bool bordered = layer->borderWidth() > 0 && layer->borderColor().isValid() && layer->borderColor().alpha() > 0;
        const double band = bordered ? layer->borderWidth() : 0;
        if (geometry() != view->rect()) setGeometry(view->rect());
        // The layer's own bounds count too: a widget resized while hidden hears of it only when
        // shown, and a look set in between would leave the shape of the old frame here.
        if (r == m_radius && band == m_band && view->size() == m_size && layer->bounds() == m_shapeBounds) return;
        m_radius = r;
        m_band = band;
        m_size = view->size();
        m_shapeBounds = layer->bounds();
        const QRect all = rect();
        QRegion mask;
        m_outside = QPainterPath();
        if (r > 0) {
            const int c = int(std::ceil(r)) + 1;
            m_cornerRects[0] = QRect(all.left(), all.top(), c, c);
            m_cornerRects[1] = QRect(all.right() - c + 1, all.top(), c, c);
            m_cornerRects[2] = QRect(all.left(), all.bottom() - c + 1, c, c);
            m_cornerRects[3] = QRect(all.right() - c + 1, all.bottom() - c + 1, c, c);
            // The outside of the rounded shape as the rectangle and the shape filled odd-even, cut to
            // each corner when painted (subtracting paths loses corners where their edges coincide).
            m_outside.setFillRule(Qt::OddEvenFill);
            m_outside.addRect(QRectF(all));
            m_outside.addPath(layer->shape());
            // The outermost pixel of each corner: what shows there is what the corner hides.
            const double w = all.width(), h = all.height();
            m_cornerPoints[0] = QPointF(0.5, 0.5);
            m_cornerPoints[1] = QPointF(w - 0.5, 0.5);
            m_cornerPoints[2] = QPointF(0.5, h - 0.5);
            m_cornerPoints[3] = QPointF(w - 0.5, h - 0.5);
            for (const QRect& corner : m_cornerRects) mask += corner;
        }
        if (band > 0) {
            const int b = int(std::ceil(band)) + 1;
            mask += QRect(all.left(), all.top(), all.width(), b);
            mask += QRect(all.left(), all.bottom() - b + 1, all.width(), b);
            mask += QRect(all.left(), all.top(), b, all.height());
            mask += QRect(all.right() - b + 1, all.top(), b, all.height());
        }
        setMask(mask.isEmpty() ? QRegion(0, 0, 1, 1) : mask);
        update();
    }

    // Whether the colour behind every corner is known (only then can the overlay stand in for clipping).
    bool backdropKnown() const
    {
        if (m_radius <= 0) return true;
        for (int i = 0; i < 4; ++i)
            if (!backdropColour(parentWidget(), m_cornerPoints[i])) return false;
        return true;
    }

    std::function<void()> backdropLost;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const std::shared_ptr<CALayer> layer = m_layer.lock();
        if (!layer) return;
        QPainter p(this);
        if (m_radius > 0) {
            p.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < 4; ++i) {
                const std::optional<QColor> behind = backdropColour(parentWidget(), m_cornerPoints[i]);
                if (!behind) {
                    if (backdropLost) QMetaObject::invokeMethod(this, backdropLost, Qt::QueuedConnection);
                    return;
                }
                p.setClipRect(m_cornerRects[i]);
                p.fillPath(m_outside, *behind);
            }
            p.setClipping(false);
        }
        layer->paintBorder(p);
    }

private:
    std::weak_ptr<CALayer> m_layer;
    double m_radius = -1;
    double m_band = -1;
    QSize m_size;
    QRectF m_shapeBounds;
    QPainterPath m_outside;
    QRect m_cornerRects[4];
    QPointF m_cornerPoints[4];
};

// What a widget keeps beyond Qt's own state: its exact frame, its tags, its layer and pinned lines.
// A child object of the widget, so it goes away with it.
class ViewExtra final : public QObject {
public:
    explicit ViewExtra(QWidget* view) : QObject(view), m_view(view) { extras().insert(view, this); }
    ~ViewExtra() override { extras().remove(m_view); }

    std::optional<QRectF> exactFrame;
    long long aTag = 0;
    QString stringTag;
    std::shared_ptr<CALayer> layer;

    struct Pinned {
        QPointer<QWidget> line;
        Edge edge;
        double spc;
    };
    QList<Pinned> pinned;

    CALayer& makeLayer()
    {
        if (!layer) {
            layer = std::make_shared<CALayer>();
            layer->setFrame(QRectF(QPointF(0, 0), QSizeF(m_view->size())));
            QPointer<QWidget> view = m_view;
            layer->displayRequested = [this, view] {
                if (!view) return;
                view->update();
                // A look changed from inside someone else's event (a focus change while a window
                // closes, a paint): a new overlay child waits for the event loop.
                applyEffect(false);
                if (m_overlay) m_overlay->update();
            };
            watch();
        }
        return *layer;
    }

    void watch()
    {
        if (m_watching) return;
        m_watching = true;
        m_view->installEventFilter(this);
    }

    void layoutPinned()
    {
        const double w = m_view->width(), h = m_view->height();
        for (const Pinned& p : pinned) {
            if (!p.line) continue;
            switch (p.edge) {
            case Edge::Top: setFrame(p.line, QRectF(p.spc, 0, w - 2 * p.spc, 1)); break;
            case Edge::Bottom: setFrame(p.line, QRectF(p.spc, h - 1, w - 2 * p.spc, 1)); break;
            case Edge::Left: setFrame(p.line, QRectF(0, 0, 1, h)); break;
            case Edge::Right: setFrame(p.line, QRectF(w - 1, 0, 1, h)); break;
            }
        }
    }

    // The layer's shadow as a drop-shadow effect, or its clipping and border as the layer effect;
    // a clipping layer clips its own shadow away, so the two never meet.
    void applyEffect(bool mayCreate = true)
    {
        QGraphicsEffect* current = m_view->graphicsEffect();
        const bool ours = current && current->objectName().startsWith(kEffectPrefix);
        if (current && !ours) return;  // the widget runs another effect (an animation)
        if (wantsShadow()) {
            dropOverlay();
            auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(current);
            if (!shadow) {
                shadow = new QGraphicsDropShadowEffect;
                shadow->setObjectName(kShadowEffectName);
                m_view->setGraphicsEffect(shadow);
            }
            QColor c = layer->shadowColor();
            c.setAlphaF(float(qBound(0.0, c.alphaF() * layer->shadowOpacity(), 1.0)));
            const QPointF offset(layer->shadowOffset().width(), layer->shadowOffset().height());
            // A layer's shadow radius is about half of a blur radius in Qt's (kernel) measure.
            const double blur = layer->shadowRadius() * 2;
            if (shadow->color() != c) shadow->setColor(c);
            if (shadow->offset() != offset) shadow->setOffset(offset);
            if (shadow->blurRadius() != blur) shadow->setBlurRadius(blur);
            return;
        }
        if (wantsEdgesAbove()) {
            if (!m_overlay && !mayCreate) {
                // Until the event loop makes the overlay (or finds it cannot), the whole drawing
                // is cut: setting an effect adds no child inside someone else's event.
                if (!dynamic_cast<LayerEffect*>(current)) {
                    auto* effect = new LayerEffect(m_view, layer);
                    effect->setObjectName(kLayerEffectName);
                    m_view->setGraphicsEffect(effect);
                }
                queueApply();
                return;
            }
            if (!m_overlay) {
                m_ownChildChange = true;  // the overlay's own arrival changes nothing behind the corners
                m_overlay = new EdgeOverlay(m_view, layer);
                m_ownChildChange = false;
                QPointer<QWidget> view = m_view;
                m_overlay->backdropLost = [this, view] { if (view) applyEffect(); };
            }
            m_overlay->refresh();
            if (m_overlay->backdropKnown()) {
                m_hasOverlay = true;
                if (ours) m_view->setGraphicsEffect(nullptr);
                if (m_overlay->isHidden()) m_overlay->show();
                if (!overlayOnTop()) m_overlay->raise();
                return;
            }
            // Something behind the corners is not a plain colour: cut the whole drawing instead.
            dropOverlay();
            if (!dynamic_cast<LayerEffect*>(current)) {
                auto* effect = new LayerEffect(m_view, layer);
                effect->setObjectName(kLayerEffectName);
                m_view->setGraphicsEffect(effect);
            }
            return;
        }
        dropOverlay();
        if (ours) m_view->setGraphicsEffect(nullptr);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view) return false;
        if (event->type() == QEvent::Resize) {
            if (layer) {
                const QRectF bounds(QPointF(0, 0), QSizeF(m_view->size()));
                if (layer->frame() != bounds) layer->setFrame(bounds);
            }
            if (m_overlay) m_overlay->refresh();
            layoutPinned();
            return false;
        }
        if (event->type() == QEvent::Paint && layer && !m_inOwnPaint && !layer->isHidden() && !isGLSurface(m_view)) {
            // A child raised, hidden or deleted by its owner's code: put the edges back on top.
            if (m_hasOverlay && (!m_overlay || m_overlay->isHidden() || !overlayOnTop()))
                queueApply();
            return paint(static_cast<QPaintEvent*>(event));
        }
        if (!layer) return false;
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved: {
            const QObject* child = static_cast<QChildEvent*>(event)->child();
            if (m_ownChildChange || (child && (child == m_overlay.data() || !child->isWidgetType()))) break;
            // A new child goes under the edges at once, so a picture taken right away shows them.
            if (event->type() == QEvent::ChildAdded && m_overlay) m_overlay->raise();
            queueApply();
            break;
        }
        case QEvent::Show:
        case QEvent::ParentChange:
            queueApply();  // the widgets behind the corners may have changed
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Background and the shapes below, the widget's own drawing, the shapes above, the border.
    // Rounded clipping of the drawing and the children, and a border over children, are the layer effect's.
    bool paint(QPaintEvent* event)
    {
        const CALayer& L = *layer;
        const bool rounded = L.masksToBounds() && L.cornerRadius() > 0;
        // A painter is begun only where the layer draws something: most labels have a clear
        // background and nothing else, and they repaint with every quote.
        bool below = false, above = false;
        for (const auto& sub : L.sublayers()) (sub->drawsBelowContent() ? below : above) = true;
        const QBrush& bg = L.backgroundColor();
        below = below || (bg.style() != Qt::NoBrush && !(bg.style() == Qt::SolidPattern && bg.color().alpha() == 0));
        const bool border = !borderDrawnAbove() && L.borderWidth() > 0 && L.borderColor().isValid() && L.borderColor().alpha() > 0;
        if (below) {
            QPainter p(m_view);
            L.paintBackground(p);
            if (rounded) p.setClipPath(L.shape());
            L.paintSublayers(p, true);
        }
        if (drawsItself(m_view)) {
            m_inOwnPaint = true;
            static_cast<QObject*>(m_view)->event(event);  // the widget's own paintEvent
            m_inOwnPaint = false;
        }
        if (!above && !border) return true;
        QPainter p(m_view);
        if (above) {
            if (rounded) p.setClipPath(L.shape());
            L.paintSublayers(p, false);
            p.setClipping(false);
        }
        if (border) L.paintBorder(p);
        return true;
    }

    bool wantsShadow() const
    {
        return layer && layer->shadowOpacity() > 0 && layer->shadowColor().isValid() && layer->shadowColor().alpha() > 0
            && !layer->masksToBounds() && !layer->isHidden();
    }

    // Edges drawn above are needed only where something could cover them: rounded clipping of the
    // widget's own drawing or of children, a border above children. Otherwise paint() does it all.
    bool wantsEdgesAbove() const
    {
        if (!layer || layer->isHidden() || m_view->property(kDrawsInsideCorners).toBool()) return false;
        const bool hasChildren = !childWidgets(m_view).isEmpty();
        const bool clips = layer->masksToBounds() && layer->cornerRadius() > 0 && (drawsItself(m_view) || hasChildren);
        const bool borderOverChildren = hasChildren && layer->borderWidth() > 0 && layer->borderColor().isValid()
            && layer->borderColor().alpha() > 0;
        return (clips || borderOverChildren) && !hasUnclippableDescendant(m_view);
    }

    bool borderDrawnAbove() const { return m_overlay || dynamic_cast<LayerEffect*>(m_view->graphicsEffect()) != nullptr; }

    bool overlayOnTop() const
    {
        const QObjectList& all = m_view->children();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if ((*it)->isWidgetType()) return *it == m_overlay.data();
        return false;
    }

    void dropOverlay()
    {
        m_hasOverlay = false;
        if (!m_overlay) return;
        EdgeOverlay* overlay = m_overlay;
        m_overlay = nullptr;
        overlay->hide();
        // Its leaving must not ask for another pass: where the backdrop is unknown, that pass
        // would make an overlay, find the backdrop unknown again and drop it, for ever. Deleted at
        // once (it runs no handler of its own that could be on the stack), as a detach would walk
        // the whole window's focus chain.
        m_ownChildChange = true;
        delete overlay;
        m_ownChildChange = false;
    }

    void queueApply()
    {
        if (m_applyQueued) return;
        m_applyQueued = true;
        QMetaObject::invokeMethod(this, [this] {
            m_applyQueued = false;
            applyEffect();
        }, Qt::QueuedConnection);
    }

    QWidget* m_view;
    QPointer<EdgeOverlay> m_overlay;
    bool m_hasOverlay = false;  // the edges are drawn above; a missing overlay went away under us
    bool m_watching = false;
    bool m_inOwnPaint = false;
    bool m_applyQueued = false;
    bool m_ownChildChange = false;
};

ViewExtra* extraOf(const QWidget* view) { return view ? extras().value(view, nullptr) : nullptr; }

const CALayer* layerOfWidget(const QWidget* view)
{
    const ViewExtra* e = extraOf(view);
    return e ? e->layer.get() : nullptr;
}

ViewExtra& extraFor(QWidget* view)
{
    ViewExtra* e = extraOf(view);
    return e ? *e : *new ViewExtra(view);
}

CALayer& backing(QWidget* view) { return extraFor(view).makeLayer(); }

template <class Match>
QWidget* findDescendant(const QWidget* view, const Match& match)
{
    if (!view) return nullptr;
    for (QWidget* child : childWidgets(view)) {
        if (match(child)) return child;
        if (QWidget* inner = findDescendant(child, match)) return inner;
    }
    return nullptr;
}

void removeChild(QWidget* child)
{
    // Deleted later: the caller may be running inside one of the children's own handlers. Until
    // then it stays in its parent, hidden and marked: detaching it would walk the focus chain of
    // the whole window, while its deletion leaves the chain at once.
    if (!removedWidgets().contains(child)) {
        removedWidgets().insert(child);
        QObject::connect(child, &QObject::destroyed, [](QObject* gone) { removedWidgets().remove(gone); });
    }
    child->hide();
    child->deleteLater();
}

CAShapeLayer& dashLayer(QWidget* view)
{
    CALayer& root = backing(view);
    auto* found = dynamic_cast<CAShapeLayer*>(CALayer_LTLine::layerWithStringTag(&root, kDashLayerTag));
    std::shared_ptr<CALayer> keep;
    if (found && found->superlayer()) {
        for (const auto& l : found->superlayer()->sublayers())
            if (l.get() == found) keep = l;
    }
    if (!keep) {
        keep = std::make_shared<CAShapeLayer>();
        CALayer_LTLine::setStringTag(keep.get(), kDashLayerTag);
    }
    root.addSublayer(keep);  // again when found, which brings it to the front of the view's layer
    return static_cast<CAShapeLayer&>(*keep);
}

void configureDash(QWidget* view, double dash, double gap, const QColor& color, double width, const QPainterPath& path)
{
    CAShapeLayer& l = dashLayer(view);
    const QRectF bounds(QPointF(0, 0), QSizeF(view->size()));
    l.setBounds(bounds);
    l.setPosition(QPointF(view->width() / 2.0, view->height() / 2.0));
    l.setFillColor(Qt::transparent);
    l.setStrokeColor(color);
    l.setLineWidth(width);
    l.setLineJoin(Qt::RoundJoin);
    l.setLineDashPattern({dash, gap});
    l.setPath(path);
}

// One corner of the rounded path: from the current point toward `corner` along d1, on along d2.
void cornerArc(QPainterPath& path, const QPointF& corner, const QPointF& d1, const QPointF& d2, double r)
{
    if (r <= 0) {
        path.lineTo(corner);
        return;
    }
    const QPointF start = corner - d1 * r;
    const QPointF centre = start + d2 * r;
    path.lineTo(start);
    auto angle = [](const QPointF& v) { return std::atan2(-v.y(), v.x()) * 180.0 / M_PI; };
    const double from = angle(start - centre);
    double sweep = angle(d1) - from;
    while (sweep > 180) sweep -= 360;
    while (sweep <= -180) sweep += 360;
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), from, sweep);
}

QWidget* addLine(QWidget* view, const QRectF& rect, long long tag)
{
    auto* line = new QWidget(view);
    setFrame(line, rect);
    setLt_bgColor(line, DayNightThemeManager::sharedData().Line_BG());
    setATag(line, tag);
    line->show();
    return line;
}

QWidget* addPinnedLine(QWidget* view, const QRectF& rect, long long tag, Edge edge, double spc)
{
    QWidget* line = addLine(view, rect, tag);
    ViewExtra& e = extraFor(view);
    e.pinned.append({line, edge, spc});
    e.watch();
    return line;
}

void refreshEffect(QWidget* view)
{
    // Looks are set from anywhere, also from a focus change while a window closes.
    if (ViewExtra* e = extraOf(view)) e->applyEffect(false);
}
} // namespace

namespace NSView_SaveImg {

// ---- frame

QRectF frame(const QWidget* view)
{
    if (!view) return {};
    const QRect g = view->geometry();
    if (const ViewExtra* e = extraOf(view); e && e->exactFrame && toPixels(*e->exactFrame) == g) return *e->exactFrame;
    return QRectF(g);
}

void setFrame(QWidget* view, const QRectF& f)
{
    if (!view) return;
    const QRect g = toPixels(f);
    ViewExtra* e = extraOf(view);
    if (QRectF(g) == f) {
        if (e) e->exactFrame.reset();
    } else {
        extraFor(view).exactFrame = f;
    }
    view->setGeometry(g);
}

double lt_x(const QWidget* view) { return frame(view).x(); }
double x_(const QWidget* view) { return lt_x(view); }
double lt_left(const QWidget* view) { return lt_x(view); }
double lt_y(const QWidget* view) { return frame(view).y(); }
double y_(const QWidget* view) { return lt_y(view); }
double lt_top(const QWidget* view) { return lt_y(view); }
double lt_w(const QWidget* view) { return frame(view).width(); }
double w_(const QWidget* view) { return lt_w(view); }
double lt_h(const QWidget* view) { return frame(view).height(); }
double h_(const QWidget* view) { return lt_h(view); }
double lt_xw(const QWidget* view) { return lt_x(view) + lt_w(view); }
double lt_right(const QWidget* view) { return lt_xw(view); }
double xw_(const QWidget* view) { return x_(view) + w_(view); }
double lt_yh(const QWidget* view) { return lt_y(view) + lt_h(view); }
double lt_bottom(const QWidget* view) { return lt_yh(view); }
double yh_(const QWidget* view) { return y_(view) + h_(view); }
QPointF lt_o(const QWidget* view) { return frame(view).topLeft(); }
QSizeF lt_s(const QWidget* view) { return frame(view).size(); }
QSizeF size(const QWidget* view) { return lt_s(view); }
QPointF center(const QWidget* view) { return QPointF(lt_x(view) + lt_w(view) * 0.5, lt_y(view) + lt_h(view) * 0.5); }

void setLt_x(QWidget* view, double x)
{
    QRectF f = frame(view);
    f.moveLeft(x);
    setFrame(view, f);
}
void setX_(QWidget* view, double x) { setLt_x(view, x); }
void setLt_left(QWidget* view, double x) { setLt_x(view, x); }
void setOX(QWidget* view, double x) { setLt_x(view, x); }

void setLt_y(QWidget* view, double y)
{
    QRectF f = frame(view);
    f.moveTop(y);
    setFrame(view, f);
}
void setY_(QWidget* view, double y) { setLt_y(view, y); }
void setLt_top(QWidget* view, double y) { setLt_y(view, y); }
void setOY(QWidget* view, double y) { setLt_y(view, y); }

void setLt_w(QWidget* view, double w)
{
    QRectF f = frame(view);
    f.setWidth(w);
    setFrame(view, f);
}
void setW_(QWidget* view, double w) { setLt_w(view, w); }
void setSW(QWidget* view, double w) { setLt_w(view, w); }

void setLt_h(QWidget* view, double h)
{
    QRectF f = frame(view);
    f.setHeight(h);
    setFrame(view, f);
}
void setH_(QWidget* view, double h) { setLt_h(view, h); }
void setSH(QWidget* view, double h) { setLt_h(view, h); }

void setLt_o(QWidget* view, const QPointF& origin)
{
    QRectF f = frame(view);
    f.moveTopLeft(origin);
    setFrame(view, f);
}
void setOrigin(QWidget* view, const QPointF& origin) { setLt_o(view, origin); }

void setLt_s(QWidget* view, const QSizeF& size)
{
    QRectF f = frame(view);
    f.setSize(size);
    setFrame(view, f);
}
void setSize(QWidget* view, const QSizeF& size) { setLt_s(view, size); }

void setCenter(QWidget* view, const QPointF& c)
{
    const double w = lt_w(view), h = lt_h(view);
    setFrame(view, QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
}
void setCenterX(QWidget* view, double x) { setCenter(view, QPointF(x, center(view).y())); }
void setCenterY(QWidget* view, double y) { setCenter(view, QPointF(center(view).x(), y)); }

// ---- layer

CALayer* layer(const QWidget* view)
{
    const ViewExtra* e = extraOf(view);
    return e ? e->layer.get() : nullptr;
}

CALayer* lt_makeLayer(QWidget* view) { return view ? &backing(view) : nullptr; }
bool wantsLayer(const QWidget* view) { return layer(view) != nullptr; }

// ---- background

void setLt_bgColor(QWidget* view, const QColor& color)
{
    if (!view) return;
    backing(view).setBackgroundColor(color.isValid() ? QBrush(color) : QBrush(Qt::NoBrush));
}
void setLt_layerColor(QWidget* view, const QColor& color) { setLt_bgColor(view, color); }
void wq_bgColor(QWidget* view, const QColor& color) { setLt_bgColor(view, color); }
QColor lt_bgColor(const QWidget*) { return QColor(); }
QColor lt_layerColor(const QWidget*) { return QColor(); }

void lt_setBgImgName(QWidget* view, const QString& imageName)
{
    if (!view) return;
    if (NSString_LTABStr::lt_emptyString(imageName)) {
        setLt_bgColor(view, Qt::transparent);
        return;
    }
    backing(view).setBackgroundColor(NSColor_LT::lt_colorWithImgName(imageName));
}

void lt_setBgImg(QWidget* view, const QImage& image)
{
    if (!view) return;
    if (image.isNull()) {
        setLt_bgColor(view, Qt::transparent);
        return;
    }
    backing(view).setBackgroundColor(QBrush(QPixmap::fromImage(image)));
}

void lt_setBgImgCovering(QWidget* view, const QString& imageName)
{
    if (!view) return;
    if (NSString_LTABStr::lt_emptyString(imageName)) {
        setLt_bgColor(view, Qt::transparent);
        return;
    }
    // The background brush repeats its image, so the image is made exactly the view's size in points,
    // at its pixel ratio.
    constexpr double kScale = 2.0;
    const QImage art = Resources::image(imageName, kScale);
    if (art.isNull() || view->size().isEmpty()) {
        setLt_bgColor(view, Qt::transparent);
        return;
    }
    QImage whole = art.scaled(view->size() * kScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    whole.setDevicePixelRatio(kScale);
    lt_setBgImg(view, whole);
}

// ---- corners and borders

void lt_layerRadius(QWidget* view, double r)
{
    if (!view) return;
    CALayer& l = backing(view);
    l.setCornerRadius(r);
    l.setMasksToBounds(true);
    refreshEffect(view);
}

void lt_layerRadius(QWidget* view, double r, const QColor& bgColor)
{
    lt_layerRadius(view, r);
    setLt_bgColor(view, bgColor);
}

void lt_layerRadius(QWidget* view, double r, const QColor& borderColor, double borderWidth)
{
    lt_layerRadius(view, r);
    lt_layerBorderColor(view, borderColor, borderWidth);
}

void lt_layerRadius(QWidget* view, double r, const QColor& borderColor, double borderWidth, const QColor& bgColor)
{
    lt_layerRadius(view, r);
    setLt_bgColor(view, bgColor);
    lt_layerBorderColor(view, borderColor, borderWidth);
}

void lt_setDrawsInsideCorners(QWidget* view)
{
    if (!view) return;
    view->setProperty(kDrawsInsideCorners, true);
    refreshEffect(view);
}

void lt_layerBorderColor(QWidget* view, const QColor& color, double width)
{
    if (!view) return;
    CALayer& l = backing(view);
    l.setBorderWidth(width);
    l.setBorderColor(color);
}

void lt_borderColor(QWidget* view, const QColor& color, double width) { lt_layerBorderColor(view, color, width); }

void lt_borderColor(QWidget* view, const QColor& color)
{
    if (view) backing(view).setBorderColor(color);
}

void lt_circleView(QWidget* view) { lt_layerRadius(view, double(float(lt_w(view) / 2))); }

void lt_layerRadius(QWidget* view, double r, unsigned corners, const QColor& color)
{
    if (!view) return;
    const QRectF bounds(QPointF(0, 0), QSizeF(view->size()));
    auto shape = std::make_shared<CAShapeLayer>();
    shape->setFrame(bounds);
    shape->setFillColor(color);
    shape->setStrokeColor(color);
    shape->setPath(NSBezierPath_WQPath::toCGPath(lt_bezierPathWithRoundedRect(bounds, corners, r)));
    shape->setDrawsBelowContent(true);
    backing(view).insertSublayer(shape, 0);
}

QPainterPath lt_bezierPathWithRoundedRect(const QRectF& rect, unsigned corners, double r)
{
    const double half = std::min(rect.width(), rect.height()) * 0.5;
    auto radius = [&](unsigned bit) { return std::max(0.0, std::min(half, (corners & bit) ? r : 0.0)); };
    // On screen y grows downward: the top edge is rect.top().
    const QPointF topLeft = rect.topLeft(), topRight = rect.topRight();
    const QPointF bottomLeft = rect.bottomLeft(), bottomRight = rect.bottomRight();
    QPainterPath path;
    path.moveTo(rect.left() + rect.width() * 0.5, rect.top());
    cornerArc(path, topLeft, {-1, 0}, {0, 1}, radius(kCornerTopLeft));
    cornerArc(path, bottomLeft, {0, 1}, {1, 0}, radius(kCornerBottomLeft));
    cornerArc(path, bottomRight, {1, 0}, {0, -1}, radius(kCornerBottomRight));
    cornerArc(path, topRight, {0, -1}, {-1, 0}, radius(kCornerTopRight));
    path.closeSubpath();
    return path;
}

// ---- dashed lines

void lt_dashLine(QWidget* view, double dashLength, double lineSpacing, const QColor& lineColor)
{
    if (!view) return;
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(view->width(), 0);
    configureDash(view, dashLength, lineSpacing, lineColor, 1.0, path);
}

void lt_dashedBorder(QWidget* view, double dashLength, double spacing, const QColor& color, double borderWidth, double r)
{
    if (!view) return;
    const double w = view->width(), h = view->height();
    QPainterPath path;
    if (r == 0) {
        path.moveTo(0, 0);
        path.lineTo(w, 0);
        path.lineTo(w, h);
        path.lineTo(0, h);
        path.closeSubpath();
    } else {
        // Each edge its own piece, so the dashes start afresh at every corner.
        path.moveTo(0, r);
        path.lineTo(w, r);
        path.moveTo(w, r);
        path.lineTo(w, h);
        path.moveTo(w, h);
        path.lineTo(0, h);
        path.moveTo(0, h);
        path.lineTo(0, r);
        path.closeSubpath();
    }
    configureDash(view, dashLength, spacing, color, borderWidth, path);
}

void lt_dashedBorder(QWidget* view, double dashLength, double spacing, const QColor& color)
{
    lt_dashedBorder(view, dashLength, spacing, color, 2.0, 0);
}

// ---- shadows

void lt_defaultShadow(QWidget* view)
{
    if (!view) return;
    CALayer& l = backing(view);
    l.setMasksToBounds(false);
    l.setCornerRadius(3.0);
    l.setShadowOffset(QSizeF(0, 5));
    l.setShadowOpacity(1.0);
    l.setShadowRadius(8.0);
    lt_configShadowColor(view);
}

void lt_configShadowColor(QWidget* view)
{
    CALayer* l = layer(view);
    if (!l) return;
    l->setShadowColor(DayNightThemeManager::sharedData().isDay() ? NSColor_LT::colorFromHexString(QStringLiteral("#0F172E"), 0.3)
                                                                 : NSColor_LT::colorFromHexString(QStringLiteral("#000000"), 0.5));
    refreshEffect(view);
}

void lt_defaultShadow(QWidget* view, const QColor& color) { lt_defaultShadow(view, color, 3.0); }

void lt_defaultShadow(QWidget* view, const QColor& color, double r)
{
    if (!view) return;
    CALayer& l = backing(view);
    l.setMasksToBounds(false);
    l.setCornerRadius(r);
    l.setShadowOffset(QSizeF(0, 5));
    l.setShadowOpacity(1.0);
    l.setShadowRadius(12.0);
    l.setShadowColor(color);
    refreshEffect(view);
}

void lt_layerShadowOffset(QWidget* view, const QSizeF& offset, const QColor& color, double radius)
{
    if (!view) return;
    CALayer& l = backing(view);
    l.setShadowOffset(offset);
    l.setShadowColor(color);
    l.setShadowRadius(radius);
    refreshEffect(view);
}

void lt_layerShadowOffset(QWidget* view, const QSizeF& offset, const QColor& color, double, double radius)
{
    if (!view) return;
    CALayer& l = backing(view);
    l.setShadowOffset(offset);
    l.setShadowColor(color);
    l.setShadowOpacity(1.0);
    l.setShadowRadius(radius / 2);  // a view shadow's radius is a blur radius
    refreshEffect(view);
}

// ---- tags and lookup

void setStringTag(QWidget* view, const QString& tag)
{
    if (view) extraFor(view).stringTag = tag;
}

QString stringTag(const QWidget* view)
{
    const ViewExtra* e = extraOf(view);
    return e ? e->stringTag : QString();
}

void setATag(QWidget* view, long long tag)
{
    if (view) extraFor(view).aTag = tag;
}

long long aTag(const QWidget* view)
{
    const ViewExtra* e = extraOf(view);
    return e ? e->aTag : 0;
}

QWidget* viewWithStringTag(const QWidget* view, const QString& tag)
{
    if (tag.isNull()) return nullptr;
    return findDescendant(view, [&tag](const QWidget* w) {
        const ViewExtra* e = extraOf(w);
        return e && !e->stringTag.isNull() && e->stringTag == tag;
    });
}

QWidget* viewWithATag(const QWidget* view, long long tag)
{
    return findDescendant(view, [tag](const QWidget* w) { return aTag(w) == tag; });
}

QWidget* findFirstResponder(QWidget* view)
{
    if (!view) return nullptr;
    if (view->focusPolicy() != Qt::NoFocus) return view;
    return findDescendant(view, [](const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; });
}

QPointF lt_selfPointWithEvent(const QWidget* view, const QMouseEvent* event)
{
    if (!view || !event) return {};
    return view->mapFrom(view->window(), event->scenePosition());
}

// ---- removing children

void lt_removeFromSuperview(QWidget* view)
{
    if (view) removeChild(view);
}

bool lt_isRemoved(const QWidget* view) { return view && isRemoved(view); }

void lt_removeAllSubView(QWidget* view)
{
    if (!view) return;
    for (QList<QWidget*> children = childWidgets(view); !children.isEmpty(); children = childWidgets(view))
        removeChild(children.last());
}

void lt_removeAllSubViewExcept(QWidget* view, const QWidget* kept)
{
    if (!view) return;
    for (QWidget* child : childWidgets(view))
        if (child != kept) removeChild(child);
}

void lt_removeAllSubViewWithClass(QWidget* view, const QMetaObject& metaObject)
{
    if (!view) return;
    for (QWidget* child : childWidgets(view))
        if (child->metaObject()->inherits(&metaObject)) removeChild(child);
}

void lt_removeAllSubLayer(QWidget* view)
{
    CALayer* l = layer(view);
    if (!l) return;
    while (!l->sublayers().isEmpty()) l->sublayers().last()->removeFromSuperlayer();
}

// ---- separator lines

QWidget* wq_addLineF(QWidget* view, const QRectF& rect) { return view ? addLine(view, rect, kLineTag) : nullptr; }

QWidget* wq_addTopLine(QWidget* view, double spc)
{
    return wq_addLineF(view, QRectF(spc, 0, lt_w(view) - 2 * spc, 1));
}

QWidget* wq_addBottomLine(QWidget* view, double spc)
{
    return wq_addLineF(view, QRectF(spc, lt_h(view) - 1, lt_w(view) - 2 * spc, 1));
}

QWidget* wq_addTopLinePinned(QWidget* view) { return wq_addTopLinePinnedSpc(view, 0); }

QWidget* wq_addTopLinePinnedSpc(QWidget* view, double spc)
{
    if (!view) return nullptr;
    return addPinnedLine(view, QRectF(spc, 0, w_(view) - 2 * spc, 1), kTopPinnedLineTag, Edge::Top, spc);
}

QWidget* wq_addBottomLinePinned(QWidget* view) { return wq_addBottomLinePinnedSpc(view, 0); }

QWidget* wq_addBottomLinePinnedSpc(QWidget* view, double spc)
{
    if (!view) return nullptr;
    return addPinnedLine(view, QRectF(spc, h_(view) - 1, w_(view) - 2 * spc, 1), kLineTag, Edge::Bottom, spc);
}

QWidget* wq_addLeftLinePinned(QWidget* view)
{
    if (!view) return nullptr;
    return addPinnedLine(view, QRectF(0, 0, 1, h_(view)), kLeftLineTag, Edge::Left, 0);
}

QWidget* wq_addRightLinePinned(QWidget* view)
{
    if (!view) return nullptr;
    return addPinnedLine(view, QRectF(w_(view) - 1, 0, 1, h_(view)), kLineTag, Edge::Right, 0);
}

void wq_bottomLineCorUpdate(QWidget* view)
{
    if (!view) return;
    const QColor colour = DayNightThemeManager::sharedData().Line_BG();
    for (QWidget* w : view->findChildren<QWidget*>())
        if (aTag(w) == kLineTag) setLt_bgColor(w, colour);
}

} // namespace NSView_SaveImg
