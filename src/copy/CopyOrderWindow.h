#pragma once
#include "copy/CopyOrderWindowBase.h"

#include <QList>

class MarketTypeLotView;
class RebateMo;

// The copy-order window of the old trade mode: the published order's product and direction, its
// lot type (picked by the order's product variant) and its whole lot count, the fee of the lot
// type and the rebate that goes with it.
class CopyOrderWindow final : public CopyOrderWindowBase {
    Q_OBJECT
public:
    explicit CopyOrderWindow(const QRectF& contentRect);

    void setPmo(const std::shared_ptr<ProductInfoMO>& pmo) override;
    void setLot(qint64 lot);
    qint64 lot() const { return m_lot; }
    void reloadConfirmView() override;
    void reqProductRebateWithCode();
    void configRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates);
    const QList<std::shared_ptr<RebateMo>>& rebates() const { return m_rebates; }

    // The 200 rows of the lot-count chooser for a lot type ("n lots", profit per point of n lots).
    static QVariantList lotCountList(const ProductSpecsMO* specs, const QString& ykUnit);

    WQLabel* codeTipLab = nullptr;
    MarketTypeLotView* kindView = nullptr;
    MarketTypeLotView* lotView = nullptr;

    void reloadWindowView() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void applyMo() override;
    void clearProduct() override;
    void reloadView() override;
    void successExtra() override { reqProductRebateWithCode(); }
    MarketOrderRoad::Order currentOrder() const override;

private:
    void createOrderView();
    void configLotArr() override;

    qint64 m_lot = 0;
    QList<std::shared_ptr<RebateMo>> m_rebates;
    bool m_rebatesArrived = false;
    ReplyGuard m_rebateGuard;
};
