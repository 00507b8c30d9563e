#pragma once
#include "ui/LTChartBaseView.h"

#include <memory>

class LTChartHead;
class LTChartView;
class QuotationMO;

// The main window's chart area: the chart header in a 64-point strip and the chart under it. It
// follows the product chosen anywhere in the main window, header first, then chart, and wires the
// header's controls to the chart and the chart's choices back to the header.
class LTChartBox final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTChartBox(QWidget* parent = nullptr);

    static constexpr double kCornerRadius = 3;

    void configFrame(const QRectF& rect) override;
    void setShowing(bool showing);
    bool showing() const { return m_showing; }
    void changeThemeColor() override;

    LTChartHead* chartHead() const { return m_chartHead; }
    LTChartView* cv() const { return m_cv; }
    const std::shared_ptr<QuotationMO>& selMo() const { return m_selMo; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProduct(const std::shared_ptr<QuotationMO>& mo);
    // The product a notification names, by its record or by its code; null for a code no product has.
    static std::shared_ptr<QuotationMO> productOf(const QVariant& object);

    LTChartHead* m_chartHead = nullptr;
    LTChartView* m_cv = nullptr;
    std::shared_ptr<QuotationMO> m_selMo;
    bool m_showing = true;
};
