#pragma once
#include "ui/LTBaseView.h"

class ChartBox_Q;
class RecordBox_Q;

// The quick tab's middle region: the chart box over the records box, with a divider the user drags
// between them (the chart at least 225 high, the records at least 192) and the records box folded to
// its 36-point head on request.
class MidView_Q final : public LTBaseView {
    Q_OBJECT
public:
    explicit MidView_Q(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double ovH_def = 192;
    static constexpr double chartHMin = 225;
    static constexpr double ovHMin = 36;
    static constexpr double sph = 6;
    static constexpr double cx = 0;

    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    void hideBottomView();
    void showBottomView();
    bool bottomHidden() const { return m_hideBottomView; }
    // The divider moved so that the chart box is y high: kept between the two least heights.
    void moveDivider(double y);
    double ovH() const { return m_ovH; }

    ChartBox_Q* chartBox() const { return m_chartBox; }
    RecordBox_Q* recordBox() const { return m_recordBox; }

    void configSubsFrame() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutBoxes();

    bool m_showing = false;
    bool m_hideBottomView = false;
    bool m_dragging = false;
    double m_ovH = ovH_def;
    ChartBox_Q* m_chartBox = nullptr;
    RecordBox_Q* m_recordBox = nullptr;
};
