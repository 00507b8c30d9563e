#pragma once
#include "ui/LTBaseView.h"

#include <QStringList>

#include <functional>
#include <memory>

class CreditMo;
class LTPushButton;
class ProductInfoMO;
class VoucherChooser;
class WQLabel;

// Pay an order's margin from the balance or with vouchers: two radio rows with the free margin and
// the voucher amount, and a button that opens the voucher chooser. Keeps the voucher ids the host
// sends with the order.
class MarketPayTypeView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MarketPayTypeView(const QRectF& frame, QWidget* parent = nullptr);
    ~MarketPayTypeView() override;

    // Form kind: 0 market orders, 3 pending orders, 6 copy orders.
    uint type() const { return m_type; }
    void setType(uint type);
    bool isQuan() const { return m_isQuan; }
    void setIsQuan(bool isQuan);
    bool isNoDeal() const { return m_isNoDeal; }
    void setIsNoDeal(bool isNoDeal);
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    // A voucher to choose in advance, used once at the next refresh after the chooser exists.
    void setCreditMo(const std::shared_ptr<CreditMo>& mo) { m_creditMo = mo; }

    QStringList creditIds;
    std::function<void(bool isQuan)> payChangeAction;

    // Made on first use and kept for the view's life.
    VoucherChooser* counponWindow();
    bool hasCounponWindow() const { return m_chooser != nullptr; }

    WQLabel* titleLab = nullptr;
    WQLabel* balanceLab = nullptr;
    WQLabel* creditLab = nullptr;
    LTPushButton* balanceBtn = nullptr;
    LTPushButton* creditBtn = nullptr;
    LTPushButton* creditMoreBtn = nullptr;

    void reloadBalanceCredit();
    void choose(bool isQuan);
    void moreCreditAction();
    void logout();
    void changeThemeColor() override;

private:
    void applyKindRule();
    void redrawChoice(bool isQuan);

    uint m_type = 0;
    bool m_isQuan = false;
    bool m_isNoDeal = false;
    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<CreditMo> m_creditMo;
    std::unique_ptr<VoucherChooser> m_chooser;
};
