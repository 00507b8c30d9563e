/*
 * Declares the widget that ties a pane's two halves together and reports focus and product changes
 * to its owner through two callbacks.
 */
#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LTChartVSLeftView;
class LTChartViewVS;
class QuotationMO;

// The body of one compare pane: the info column beside the pane's chart.
class LTChartVSView final : public LTBaseView {
    Q_OBJECT
public:
    explicit LTChartVSView(const QRectF& frame, QWidget* parent = nullptr);

    void configMO(const std::shared_ptr<QuotationMO>& mo);
    void show(bool show);
    void leftView_hideMenu();
    void configSubsFrame() override;
    void changeThemeColor() override;

    std::function<void(bool)> showBorderBlock;
    // Called after a product chosen in the column has been passed to both halves; configMO does
    // not call it itself.
    std::function<void(const std::shared_ptr<QuotationMO>&)> changeMoBlock;

    LTChartVSLeftView* leftView() const { return m_leftView; }
    LTChartViewVS* chart() const { return m_chart; }
    std::shared_ptr<QuotationMO> mo;

private:
    LTChartVSLeftView* m_leftView = nullptr;
    LTChartViewVS* m_chart = nullptr;
};
