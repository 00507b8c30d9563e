#pragma once
#include "ui/LTPushButton.h"

#include <QRectF>

#include <functional>
#include <memory>

class LTTrackingArea;
class QMouseEvent;

// A button with light hover handling (images on enter and exit, a tooltip at the pointer) that acts
// on the mouse press through mouseDownAction; it never sends its own action and shows no pressed state.
class WQButton : public LTPushButton {
    Q_OBJECT
public:
    explicit WQButton(const QRectF& frame, QWidget* parent = nullptr);

    bool hasArea() const { return m_area != nullptr; }
    void setHasArea(bool hasArea);
    // The tracking area, made on first request over the bounds of that moment.
    LTTrackingArea* area();
    QString mouseTip() const { return m_mouseTip; }
    // A tooltip turns hover tracking on; clearing it turns tracking off.
    void setMouseTip(const QString& text);

    QString img_in;
    QString img_out;
    std::shared_ptr<const QMouseEvent> mouseInEvent;
    std::function<void()> mouseInAction;
    std::function<void()> mouseOutAction;
    std::function<void()> mouseDownAction;

    void mouseEntered(const QMouseEvent& event);
    void mouseExited(const QMouseEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LTTrackingArea* m_area = nullptr;
    LTTrackingArea* m_made = nullptr;
    QString m_mouseTip;
};
