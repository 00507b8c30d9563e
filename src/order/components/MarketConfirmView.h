#pragma once
#include "foundation/Decimal.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class LTPushButton;
class ProductInfoMO;
class WQLabel;

// The bottom bar of the order forms: the total and the fee the host computed (the full fee struck
// through when a discount applies) and the confirm button in the order's direction colour.
class MarketConfirmView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketConfirmView(const QRectF& frame, QWidget* parent = nullptr);

    uint type() const { return m_type; }
    void setType(uint type);
    bool isSell() const { return m_isSell; }
    void setIsSell(bool isSell);
    bool isEnable() const { return m_isEnable; }
    void setIsEnable(bool enable);
    bool isNoDeal() const { return m_isNoDeal; }
    void setIsNoDeal(bool isNoDeal);
    bool isWhiteBG() const { return m_isWhiteBG; }
    void setIsWhiteBG(bool white);
    void setPrice(const QString& price);
    const QString& price() const { return m_price; }
    void setCurMo(const std::shared_ptr<ProductInfoMO>& mo);
    const std::shared_ptr<ProductInfoMO>& curMo() const { return m_curMo; }

    // US dollars: the total, the fee after any discount and the full fee.
    void refreshAmount(const Decimal& amount, const Decimal& fee, const Decimal& allfee, bool isQuan);
    const Decimal& amount() const { return m_amount; }
    const Decimal& fee() const { return m_fee; }
    const Decimal& allfee() const { return m_allfee; }
    bool isQuan() const { return m_isQuan; }

    std::function<void(uint type)> createOrderAction;

    QWidget* confirmView = nullptr;
    WQLabel* totalLab = nullptr;
    WQLabel* feeLab = nullptr;
    LTPushButton* confirmBtn = nullptr;

    void confirmAction();
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buttonRefresh();
    void applyBackground();
    void layoutSubs();

    uint m_type = 0;
    bool m_isSell = true;
    bool m_isEnable = false;
    bool m_isNoDeal = false;
    bool m_isWhiteBG = false;
    QString m_price;
    std::shared_ptr<ProductInfoMO> m_curMo;
    Decimal m_amount, m_fee, m_allfee;
    bool m_isQuan = false;
};
