#pragma once
#include "ui/LTBaseView.h"

#include <functional>

// The band over the bars of an interval selection: a tinted fill, a dotted line and a square handle
// at each side and a close button at the top right. Dragging a side moves the start or the end,
// dragging the middle moves the whole band; on release the band snaps to whole bars. It lives in the
// chart's scrolling document, so its x counts from the first bar.
class IntervalMask final : public LTBaseView {
    Q_OBJECT
public:
    explicit IntervalMask(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kEdge = 6, kPointW = 5;

    // x at least 0; the width no wider than the room left of the reserved space at the right.
    void configFrame(const QRectF& rect);
    void show(bool show) { setHidden(!show); }
    void setStockW(double w);
    double stockW() const { return m_stockW; }
    double minW = 2;
    double srm = 0;
    double adjustToStockW(double value) const;

    // Positions in the band's coordinates.
    void mouseDown(double p);
    void sp_mouseDragged(double p, double stockW);
    void sp_mouseUp(double p, double stockW);
    void shutAction();

    bool canMove = false, moveLeft = false, moveRight = false, canMoveWhole = false;
    double beginX_Whole = 0;
    std::function<void()> shutBlock;
    std::function<void()> moveBlock;
    std::function<void()> moveWholeBlock;

    QRectF shutBtnFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void configMove(double p, bool end);
    void configMoveWhole(double p, bool end);
    double roomRight(double x) const;

    double m_stockW = 0;
    bool m_pressOnShut = false;
};
