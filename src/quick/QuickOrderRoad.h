#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class QObject;

// The road of a quick order from a press of the panel's up or down button: the optional
// confirmation, the pre-check "api/option/create/order/before", the create request
// "api/option/order/create", then the reloads and the success view, or the refusal the user
// sees. The road is busy from the press until its chain ends (a tip, the create reply, or the
// confirmation closed unconfirmed), so one press places at most one order.
class QuickOrderRoad final {
public:
    // What the panel holds at the press; copied, so later choices do not change the order.
    struct Order {
        QString contract;
        QString sell;        // the product's current sell price, shown in the confirmation
        QString amount;      // the stake, without the dollar sign
        bool isSell = false;
        bool demo = false;
        bool voucher = false; // paid with the voucher (real account only)
    };

    static QVariantMap createBody(const Order& order);

    // Starts the road; false (nothing sent, nothing shown) while a chain runs. `owner` is the panel: replies that arrive after it is gone only end the chain.
    bool start(QObject* owner, const Order& order, bool confirmFirst);
    bool busy() const { return m_busy.busy(); }
    void setBusyChanged(std::function<void(bool busy)> changed) { m_busy.setBusyChanged(std::move(changed)); }

    // Told true when the create request leaves and false when its reply came.
    std::function<void(bool sending)> sendingChanged;

private:
    struct Run;
    void showConfirm(const std::shared_ptr<Run>& run);
    void confirmed(const std::shared_ptr<Run>& run);
    void preCheck(const std::shared_ptr<Run>& run);
    void refuseBefore(const std::shared_ptr<Run>& run, const QString& text);
    void sendCreate(const std::shared_ptr<Run>& run);
    void created(const std::shared_ptr<Run>& run, const class LTResponse& r);
    void setSending(bool sending);

    BusyGuard m_busy;
    ReplyGuard m_replies;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
