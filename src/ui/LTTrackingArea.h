#pragma once
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>

class QMouseEvent;
class QWidget;

// A rectangle of a widget that reports the pointer entering, moving over and leaving it (the
// platform's tracking area). Owned by its widget; removing it is deleting it. Exit events carry the
// last position seen. "Assume inside" has no effect: a widget learns of the pointer only when it arrives.
class LTTrackingArea final : public QObject {
public:
    enum Option : unsigned {
        MouseEnteredAndExited = 1,
        MouseMoved = 2,
        CursorUpdate = 4,
        ActiveInKeyWindow = 32,
        ActiveAlways = 128,
        AssumeInside = 256,
        InVisibleRect = 512,
    };

    using Handler = std::function<void(const QMouseEvent&)>;

    LTTrackingArea(QWidget* owner, const QRectF& rect, unsigned options);
    ~LTTrackingArea() override;

    QRectF rect() const { return m_rect; }
    unsigned options() const { return m_options; }
    bool isInside() const { return m_inside; }
    QWidget* owner() const { return m_owner; }
    // Stops reporting at once and is deleted when control is back in the event loop: the way to
    // remove an area from inside one of its own handlers.
    void retire();

    Handler entered;
    Handler moved;
    Handler exited;
    Handler cursorUpdate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRectF activeRect() const;
    bool gateOpen() const;
    void track(const QPointF& local, const QPointF& scene, const QPointF& global, Qt::KeyboardModifiers mods);
    void leave();

    QPointer<QWidget> m_owner;
    QRectF m_rect;
    unsigned m_options;
    bool m_inside = false;
    QPointF m_lastLocal, m_lastScene, m_lastGlobal;
};
