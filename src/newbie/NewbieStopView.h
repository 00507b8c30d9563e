#pragma once
#include "model/QuoteObserver.h"
#include "ui/LTBaseView.h"

#include <memory>

class ProductInfoMO;
class ProductSpecsMO;
class StepTextFiled;
class WQLabel;

// The stop loss and take profit of the guided first order: points, price and amount on each side,
// read-only, following from the voucher rules of the lot type, the direction, the lots and the live
// quote of the product.
class NewbieStopView final : public LTBaseView {
    Q_OBJECT
public:
    explicit NewbieStopView(const QRectF& frame, QWidget* parent = nullptr);

    bool isSell() const { return m_isSell; }
    void setIsSell(bool isSell);
    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo);
    void setSpecsmo(const std::shared_ptr<ProductSpecsMO>& specs);
    void setLot(double lot);
    void setVoucherType(qint64 type) { m_voucherType = type; }

    // The point distances sent with the order, "0" when empty.
    const QString& stopLoss() const { return m_stopLoss; }
    const QString& stopProfit() const { return m_stopProfit; }
    const QString& curPrice() const { return m_curPrice; }
    StepTextFiled* field(int tag) const;

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();
    void configStopLossValue();
    void takeCurPrice();

    bool m_isSell = true;
    QString m_stopLoss = QStringLiteral("0"), m_stopProfit = QStringLiteral("0");
    std::shared_ptr<ProductInfoMO> m_pmo;
    std::shared_ptr<ProductSpecsMO> m_specs;
    QString m_curPrice;
    qint64 m_lot = 1;
    qint64 m_voucherType = 0;
    WQLabel* m_stopLossBtn = nullptr;
    WQLabel* m_stopProfitBtn = nullptr;
    QuoteObserver m_quotes;
};
