#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>
#include <memory>

class LTPushButton;
class QPushButton;
class RebateMo;
class WQLabel;

// One row of the chart's lot list: the lot, what it amounts to in a smaller line below, and a
// rebate pill with its picture after the lot when the row has a rebate. A click anywhere on the
// row, the pill included, runs tapCell with the row's index.
class LotListItem final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit LotListItem(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kCellH = 44;
    static double cellH() { return kCellH; }

    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool isSelect);
    const std::shared_ptr<RebateMo>& rmo() const { return m_rmo; }
    void setRmo(const std::shared_ptr<RebateMo>& rmo) { m_rmo = rmo; }
    // A dictionary with "DKStr_Left" and "DKStr_Right"; anything else leaves the row as it was.
    void bindData(const std::any& data) override;
    void tapCellAction();
    void changeThemeColor();

    std::function<void(qint64 row)> tapCell;

    QWidget* bgView = nullptr;
    WQLabel* leftLab = nullptr;
    WQLabel* rightLab = nullptr;
    LTPushButton* rebateView = nullptr;
    QPushButton* tapBtn = nullptr;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void configRebateView();
    void shade(bool on);

    bool m_isSelect = false;
    std::shared_ptr<RebateMo> m_rmo;
};
