#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>
#include <memory>

class CreditMo;
class LTPushButton;
class WQLabel;

// One credit of the voucher chooser: a tick box and the coupon with amount, name, description and
// an expiry strip;
// a credit that cannot pay for the order is greyed and cannot be ticked.
class WalletChooseCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit WalletChooseCell(const QRectF& frame, QWidget* parent = nullptr);

    static double cellH(const CreditMo& mo);

    const std::shared_ptr<CreditMo>& mo() const { return m_mo; }
    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool select);
    bool canUse() const { return m_canUse; }
    void setCanUse(bool canUse);
    using LTBaseTableRow::bindData;  // the base row's overload stays visible
    void bindData(const std::shared_ptr<CreditMo>& mo);
    void tapCell();

    std::function<void(const std::shared_ptr<CreditMo>& mo, bool ticked)> clickCellAction;

    LTPushButton* selectIcon = nullptr;
    QWidget* couponBGImg = nullptr;
    WQLabel* amountLab = nullptr;
    WQLabel* nameLab = nullptr;
    WQLabel* descLab = nullptr;
    QWidget* bottomLine = nullptr;
    WQLabel* expiredLab = nullptr;
    LTPushButton* tapBtn = nullptr;

private:
    void applyState();

    std::shared_ptr<CreditMo> m_mo;
    bool m_isSelect = false;
    bool m_canUse = true;
};
