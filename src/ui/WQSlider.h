#pragma once
#include <QSlider>

#include "ui/WQSliderCell.h"

class LTTrackingArea;

// The client's horizontal slider, drawn by its cell on a dark rounded background. Owners read the
// value as a whole number when isInt is set.
class WQSlider final : public QSlider {
    Q_OBJECT
public:
    explicit WQSlider(const QRectF& frame, QWidget* parent = nullptr);

    bool isInt = true;
    WQSliderCell customCell;

    void configBg();
    void changeThemeColor();
    static constexpr bool needsPanelToBecomeKey() { return true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor m_bg;
};
