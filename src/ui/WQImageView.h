#pragma once
#include "ui/LTBaseIV.h"

#include <QPointer>

#include <functional>

class LTTrackingArea;
class QMouseEvent;

// An image view with a tooltip at the pointer, enter and exit callbacks, and an action sent on the
// mouse press.
class WQImageView : public LTBaseIV {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* sender)>;

    explicit WQImageView(QWidget* parent = nullptr);

    QString mouseTip() const { return m_mouseTip; }
    // A non-empty tooltip installs the tracking area; an empty one removes it.
    void setMouseTip(const QString& text);
    // Installs the tracking area for owners that want the callbacks without a tooltip.
    void addTrackingArea();
    LTTrackingArea* area() const { return m_area; }

    std::function<void()> mouseInAction;
    std::function<void()> mouseOutAction;

    QObject* target() const { return m_target; }
    void setTarget(QObject* target) { m_target = target; m_hasTarget = target != nullptr; }
    const Action& action() const { return m_action; }
    void setAction(Action action) { m_action = std::move(action); }

    void mouseEntered(const QMouseEvent& event);
    void mouseExited(const QMouseEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    LTTrackingArea* m_area = nullptr;
    QString m_mouseTip;
    QPointer<QObject> m_target;
    bool m_hasTarget = false;
    Action m_action;
};
