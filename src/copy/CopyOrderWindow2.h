#pragma once
#include "copy/CopyOrderWindowBase.h"
#include "foundation/Decimal.h"

class LotLevelView;

// The copy-order window of the new trade mode: the published order's product and direction with
// the user's own lot (the one remembered for the product) and leverage, the volume, the profit per
// point and the margin of that lot, the stops preset from the published order.
class CopyOrderWindow2 final : public CopyOrderWindowBase {
    Q_OBJECT
public:
    explicit CopyOrderWindow2(const QRectF& contentRect);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setLot(double lot);
    double lot() const { return m_lot; }
    const Decimal& total() const { return m_total; }
    void reloadConfirmView() override;
    void reloadVolumeProfit();

    // The profit per point of a lot type and lot: yk × lot × 100, to as many places as yk has characters.
    static QString profitPerPoint(const QString& yk, double lot);

    LotLevelView* lotView = nullptr;
    WQLabel* volumeLab = nullptr;
    WQLabel* profitLab = nullptr;
    LotLevelView* levelView = nullptr;
    WQLabel* freeMarginLab = nullptr;
    QWidget* line = nullptr;

    void reloadWindowView() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void applyMo() override;
    void clearProduct() override;
    void reloadView() override;
    MarketOrderRoad::Order currentOrder() const override;

private:
    void createOrderView();
    void configLotArr() override;
    void configLot();
    void configLotTitle();
    void findLotIdx(const QVariantList& list);
    void rememberLot(const QString& text);

    double m_lot = 0.01;
    Decimal m_total;
};
