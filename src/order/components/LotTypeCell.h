#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>
#include <memory>

class LTPushButton;
class RebateMo;
class WQLabel;

// One choice of the lot chooser: the main caption, an optional second line and rebate badge; a
// disabled choice is greyed and ignores clicks.
class LotTypeCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit LotTypeCell(const QRectF& frame, QWidget* parent = nullptr);

    static double cellH() { return 42; }

    QWidget* bgView = nullptr;
    WQLabel* leftLab = nullptr;
    WQLabel* rightLab = nullptr;
    LTPushButton* rebateView = nullptr;
    LTPushButton* tapBtn = nullptr;
    std::function<void(qint64 row)> tapCell;

    bool isLimit() const { return m_isLimit; }
    void setIsLimit(bool limit) { m_isLimit = limit; }
    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool select);
    void setNeedLot(bool needLot) { m_needLot = needLot; }
    void setRmo(const std::shared_ptr<RebateMo>& rmo) { m_rmo = rmo; }
    // An item dictionary {"DKStr_Left", "DKStr_Right"}; anything else leaves the row blank.
    using LTBaseTableRow::bindData;  // the base row's overload stays visible
    void bindData(const QVariant& item);
    void tapCellAction();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void configRebateView();

    bool m_isLimit = false;
    bool m_isSelect = false;
    bool m_needLot = false;
    std::shared_ptr<RebateMo> m_rmo;
};
