#pragma once
#include "order/panel/LimitOrderRoad.h"
#include "order/panel/OrderFormView.h"

#include <functional>

class LimitPriceView;
class MarketStopView1;

// What the two limit forms share over the other order forms: the entrust price and offset, the
// pending-order road, the order as the press would send it, and the confirm button's state.
class LimitFormView : public OrderFormView {
    Q_OBJECT
public:
    bool isReq() const { return m_road.busy(); }
    QString priceStr() const;
    QString pipsStr() const;
    void setPriceStr(const QString& text);
    void setPipsStr(const QString& text);

    LimitOrderRoad::Order currentOrder() const;
    bool canConfirm() const;
    void configSureEnabled();
    // The tab is shown: a default price follows the market of now (a typed one stays).
    void refreshDefaultPrice();

    LimitPriceView* priceView = nullptr;
    MarketStopView1* stopView = nullptr;

protected:
    // `newMode`: the new trade mode's form (its road, and the confirm text of a product that
    // cannot be dealt in Medium_Title instead of Light_Title).
    LimitFormView(const QRectF& frame, QWidget* parent, const QString& name, double lot, bool newMode);

    // Dealability reaches the rows (the form's own lot rows through `markLotRows`) and the
    // payment box, whose voucher row shows but cannot be chosen; a dealable product is loaded.
    void markLimitRows(bool canDeal, const std::function<void()>& markLotRows);
    // The entrust price and offset wait, empty, for the next login's record of the product.
    void forgetEntries() override;
    // After the default price was figured again; the new trade mode's total follows the price.
    virtual void defaultPriceRefreshed() {}

    LimitOrderRoad m_road;

private:
    bool m_newMode;
};
