#pragma once
#include "foundation/Decimal.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class ProductInfoMO;
class ProductSpecsMO;
class QObject;
class QWidget;

// Placing a pending order from the order panel's limit forms: the pre-order check, then
// "api/trade/entrust/create/v2" (new trade mode) or "api/trade/entrust/create" (old), then the
// success display and NFCK_ReloadGDList, or an error. Busy from the press until the chain ends.
class LimitOrderRoad final {
public:
    struct Order {
        std::shared_ptr<ProductInfoMO> pmo;
        std::shared_ptr<ProductSpecsMO> curSpecs;
        QString selCode;
        bool selBuy = false;
        double lot = 0;
        QString priceStr;
        QString pipsStr;
        QString stopLoss = QStringLiteral("0");
        QString stopProfit = QStringLiteral("0");
        bool publish = false;
        bool isQuan = false;     // the order window: the payment row is on voucher
        Decimal amount;          // the order window: the amount the publish rule compares at sending
    };

    explicit LimitOrderRoad(bool newMode) : m_newMode(newMode) {}
    // The order window's limit panels: tips at the panel, the publish rule read again as the order
    // leaves, the window closed before the pending-order list reloads, the toast on the front window.
    struct Window {};
    LimitOrderRoad(bool newMode, Window) : m_newMode(newMode), m_window(true) {}

    // The order window: where the pre-order check's tips show, and what closes the window.
    QPointer<QWidget> tipView;
    std::function<void()> closeWindow;

    static QVariantMap createBody(bool newMode, const Order& order);
    // Whether an order may go out: the form's own product record and lot type, an entrust
    // price, and an offset (empty counts as 0) not below the product's minimum offset.
    static bool ready(const Order& order);
    static bool offsetAllowed(const QString& pips, const QString& entrustMinOffset);

    bool start(QObject* owner, const Order& order);
    bool busy() const { return m_busy.busy(); }
    void setBusyChanged(std::function<void(bool)> changed) { m_busy.setBusyChanged(std::move(changed)); }

private:
    bool m_newMode;
    bool m_window = false;
    BusyGuard m_busy;
    ReplyGuard m_replies;
};
