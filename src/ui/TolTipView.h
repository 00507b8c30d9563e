#pragma once
#include "ui/TolTipHover.h"

#include <QRectF>
#include <QWidget>

// A plain view that shows a rounded highlight and the shared mouse tooltip while the pointer is
// over it. It follows neither theme nor language by itself. Place it with setFrame.
class TolTipView : public QWidget, public TolTipHover {
    Q_OBJECT
public:
    explicit TolTipView(QWidget* parent = nullptr);

    // Moves and sizes the view; the highlight then covers it and the tracking area is renewed.
    void setFrame(const QRectF& frame);

protected:
    virtual void createView() {}
    void resizeEvent(QResizeEvent* event) override;
};
