#pragma once
#include "foundation/Decimal.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class LTResponse;
class ProductInfoMO;
class ProductSpecsMO;
class QObject;
class QWidget;

// The road of a market order, shared by the order panel's market forms and the chart's buy/sell
// bar: pre-order check, a fresh executable price, the create request with that price and its
// request time, then the reload notifications and exactly one success display, or an error or a
// deposit offer. The road is busy from the press (the pre-order check included) until its chain
// ends, so one press places at most one order.
class MarketOrderRoad final {
public:
    enum class Kind {
        PanelNew,  // "api/trade/positions/create/V3", lot as a number, leverage, vouchers, publish box
        PanelOld,  // "api/trade/positions/create/V2", whole lot count, rebate, vouchers, publish box
        ChartBar,  // "api/trade/positions/create/V3", lot as text, no stops, vouchers or publishing
        // The order window's market panels: overlay and tips on the front window, the publish rule
        // read again as the order leaves, and the window closed last on success.
        WindowNew, // as PanelNew
        WindowOld, // as PanelOld, without the lot-range check
        // The copy-order windows: a copy of a published order, paid from the balance, never
        // published itself; the window runs the success steps (copySuccess).
        CopyNew,   // "api/trade/positions/create/V3" with the leverage
        CopyOld,   // "api/trade/positions/create/V2" with the lot count and rebate
    };

    // What the form holds at the press; copied, so later edits of the form do not change the order.
    struct Order {
        std::shared_ptr<ProductInfoMO> pmo;
        std::shared_ptr<ProductSpecsMO> curSpecs;
        QString selCode;         // the product the form is set to
        bool selBuy = false;
        double lot = 0;          // lots (new mode) or the whole lot count (old mode)
        QString lotText;         // the chart bar's lot as it shows it
        bool isQuan = false;
        QStringList creditIds;
        QString stopLoss = QStringLiteral("0");
        QString stopProfit = QStringLiteral("0");
        // The form's stops read again once the executable price is in the form's record, so a
        // stop typed as a price is measured from the price the order is sent with; false (the
        // form is gone or its stops are out of range at that price) sends nothing.
        std::function<bool(QString& stopLoss, QString& stopProfit)> stopsAtPrice;
        bool publish = false;    // the publish box is ticked and the account may publish
        QString rebate;          // old mode: the chosen lot type's rebate
        Decimal amount;          // the order window: the amount the publish rule compares at sending
        QString copyId;          // the copy windows: the published order's id
    };

    explicit MarketOrderRoad(Kind kind);

    // Whether the order is for the form's own product and that product's record and lot type
    // have arrived: an order never goes out without "productId" or with another product's.
    static bool ready(const Order& order);

    // Request bodies, fields in the order the server lists them.
    static QVariantMap priceBody(const Order& order);
    static QVariantMap createBody(Kind kind, const Order& order, const QString& price, const QString& requestTime);
    // The chosen non-empty voucher ids joined with ","; else the wallet's default voucher; else "".
    static QString voucherIds(const QStringList& creditIds);

    // Starts the road; false (nothing sent, nothing shown) while a chain runs or the order is not
    // ready. `owner` is the form: replies that arrive after it is gone are dropped.
    bool start(QObject* owner, const Order& order);
    bool busy() const { return m_busy.busy(); }
    void setBusyChanged(std::function<void(bool busy)> changed) { m_busy.setBusyChanged(std::move(changed)); }

    // The form's record is replaced by the product cache's before the order is sent (new mode).
    std::function<void(const std::shared_ptr<ProductInfoMO>& pmo)> pmoReplaced;
    // The old form asks for its rebates again after a balance-paid success.
    std::function<void()> successExtra;
    // The order window's panels: runs last after a success (closes the panel's own window).
    std::function<void()> closeWindow;
    // The copy windows: the create reply's data and the product code the order left with.
    std::function<void(const QVariantMap& data, const QString& code)> copySuccess;

    static bool isWindow(Kind kind) { return kind == Kind::WindowNew || kind == Kind::WindowOld || isCopy(kind); }
    static bool isCopy(Kind kind) { return kind == Kind::CopyNew || kind == Kind::CopyOld; }
    static bool isNewMode(Kind kind) { return kind == Kind::PanelNew || kind == Kind::WindowNew || kind == Kind::CopyNew; }
    static bool isOldMode(Kind kind) { return kind == Kind::PanelOld || kind == Kind::WindowOld || kind == Kind::CopyOld; }
    // The order window's publish rule at sending: the box ticked, the account still allowed to
    // publish, paid from the balance and the amount above the account's copy limit.
    static bool publishAtSending(const Order& order);

private:
    struct Run;
    void preCheck(const std::shared_ptr<Run>& run);
    void askPrice(const std::shared_ptr<Run>& run);
    void sendOrder(const std::shared_ptr<Run>& run, const QString& buy, const QString& sell, const QString& requestTime);
    void success(const std::shared_ptr<Run>& run, const QVariantMap& data);
    void showLoading(const Run& run) const;
    static void hideLoading();
    void endWithTip(const QString& text) const;
    QWidget* tipView() const;
    QString errorTitle() const;

    Kind m_kind;
    BusyGuard m_busy;
    ReplyGuard m_replies;
};
