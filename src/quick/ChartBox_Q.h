#pragma once
#include "ui/LTChartBaseView.h"

class ChartHead_Q;
class ChartView_Q;

// The quick tab's chart area: the header over the chart, the header's buttons wired to the chart and
// the selected product passed to both.
class ChartBox_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit ChartBox_Q(const QRectF& frame, QWidget* parent = nullptr);

    void configFrame(const QRectF& rect) override;
    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    void changeThemeColor() override;

    ChartHead_Q* chartHead() const { return m_chartHead; }
    ChartView_Q* cv() const { return m_cv; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createView();

    bool m_showing = false;
    ChartHead_Q* m_chartHead = nullptr;
    ChartView_Q* m_cv = nullptr;
};
