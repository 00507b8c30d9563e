#pragma once
#include "ui/LTBaseView.h"

class LTChartBox;
class QAbstractAnimation;
class RecordBox;

// The centre column of the trading view: the chart above the records, with a draggable divider in
// the 6-point gap between them. The records keep at least 185 points (36 folded) and the chart at
// least 338, the chart giving way first only when the column is too short for both.
class MidMainView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MidMainView(QWidget* parent = nullptr);

    static constexpr double kChartHMin = 338;
    static constexpr double kOvHDef = 185;
    static constexpr double kOvHMin = 36;
    static constexpr double kSph = 6;
    static constexpr double kCx = 6;

    LTChartBox* chartBox() const { return m_chartBox; }
    QWidget* recordBox() const;
    RecordBox* records() const { return m_recordBox; }
    double ovH() const { return m_ovH; }
    bool isBottomHidden() const { return m_hideBottomView; }

    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    void hideBottomView();
    void showBottomView();
    // The pane sizing shared by layout and divider drags.
    void reSubFrame();
    // The user dragged the divider so that the records pane would be this tall.
    void dividerMovedTo(double recordsHeight);

    void configSubsFrame() override;
    void changeThemeColor() override;

    // Moves the view to the frame over 0.5 s without waiting; at the end animationDidEnd runs.
    void animation(QWidget* view, const QRectF& endFrame);
    // The panes at the last layout's split: records (6, oy, cw, orh), chart (6, 6, cw, oy - 12).
    void animationDidEnd(QAbstractAnimation* animation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    LTChartBox* m_chartBox = nullptr;
    RecordBox* m_recordBox = nullptr;
    double m_ovH = kOvHDef;
    double m_oy = 0;
    double m_orh = 0;
    bool m_hideBottomView = false;
    bool m_firstInto = true;
    bool m_showing = true;
    bool m_dragging = false;
};
