/*
 * Carries an order through requests that each wait for the reply to the one before: start checks
 * it and shows the loading view, preCheck asks whether it may be created, askPrice fetches the
 * price, and sendOrder sends it; success then posts notifications and picks a window. One Run,
 * shared by the reply handlers, holds the order, the reply ticket and the busy token. Handlers
 * that end the chain call token.finish(), and start refuses a new run while the road is busy.
 * m_kind decides the request fields, the texts and the view used for loading.
 */
#include "order/panel/MarketOrderRoad.h"
#include "foundation/Shorthands.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/WalletMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/OrderFormParts.h"
#include "order/panel/OrderConfirmWindow.h"
#include "order/panel/OrderSuccessMO.h"
#include "order/panel/OrderSuccessWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QWidget* mainView() { return LTPublicData::sharedData().rootView; }

QString logText(const QVariantMap& body)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Compact));
}
} // namespace

// State of one press, held by shared_ptr in the reply handlers so that it outlives start. order is
// a copy, yet its pmo is a shared pointer: a write through it reaches the form's product too.
struct MarketOrderRoad::Run {
    Order order;
    ReplyGuard::Ticket ticket;
    BusyGuard::Token token;
    QString code;  // captured when the order request leaves
    // Runs the handler while the form lives; a reply for a form that is gone only ends the chain.
    template <class Fn>
    auto guarded(Fn fn)
    {
        return [t = ticket, fn = std::move(fn)](const LTResponse& r) mutable {
            // Checked before fn because the handlers capture the road, which in MarketOrderNewView
            // is a member of the form; once the form is gone they must not run. The loading view
            // is not part of the form and still has to be taken down.
            if (!t.current()) {
                NSView_SaveImg::lt_hideLoadingView();
                return;
            }
            fn(r);
        };
    }
};

MarketOrderRoad::MarketOrderRoad(Kind kind) : m_kind(kind) {}

bool MarketOrderRoad::ready(const Order& order)
{
    if (!order.pmo || !order.curSpecs || order.curSpecs->ID.isEmpty()) return false;
    if (order.selCode.isEmpty() || order.pmo->code != order.selCode) return false;
    // Compares pointers, not IDs: a spec with the same ID out of an older product record is
    // refused.
    for (const auto& s : order.pmo->specs)
        if (s == order.curSpecs) return true;
    return false;
}

QString MarketOrderRoad::voucherIds(const QStringList& creditIds)
{
    QStringList ids;
    // Empty entries are dropped: "12", "" and "15" give "12,15". If none remains the wallet's
    // normalVoucherId is used, and without a wallet an empty string.
    for (const QString& id : creditIds)
        if (!id.isEmpty()) ids.append(id);
    if (!ids.isEmpty()) return ids.join(QLatin1Char(','));
    const auto& wallet = LTPublicData::sharedData().walletMo;
    return wallet ? wallet->normalVoucherId() : QString();
}

QVariantMap MarketOrderRoad::priceBody(const Order& order)
{
    const auto& p = *order.pmo;
    return {{QStringLiteral("code"), p.code},
            {QStringLiteral("buyType"), order.selBuy ? 2 : 1},
            {QStringLiteral("createPrice"), order.selBuy ? p.buy : p.sell},
            {QStringLiteral("tradeType"), order.copyId.isEmpty() ? 1 : 2},
            {QStringLiteral("productId"), order.curSpecs ? order.curSpecs->ID : QString()}};
}

QVariantMap MarketOrderRoad::createBody(Kind kind, const Order& order, const QString& price, const QString& requestTime)
{
    QVariantMap body;
    // The lot goes out in one of three forms: a decimal number, a whole number whose fraction is
    // cut off by the cast (2.9 becomes 2), or the chart bar's text unchanged.
    switch (kind) {
    case Kind::PanelNew:
    case Kind::WindowNew:
    case Kind::CopyNew: body.insert(QStringLiteral("number"), order.lot); break;
    case Kind::PanelOld:
    case Kind::WindowOld:
    case Kind::CopyOld: body.insert(QStringLiteral("orderNumber"), qint64(order.lot)); break;
    case Kind::ChartBar: body.insert(QStringLiteral("number"), order.lotText); break;
    }
    body.insert(QStringLiteral("type"), order.selBuy ? QStringLiteral("2") : QStringLiteral("1"));
    body.insert(QStringLiteral("deferred"), 0);
    body.insert(QStringLiteral("price"), price);
    if (kind == Kind::ChartBar) body.insert(QStringLiteral("isJuan"), 0);
    else body.insert(QStringLiteral("isJuan"), order.isQuan);
    body.insert(QStringLiteral("requestTime"), requestTime);
    body.insert(QStringLiteral("productId"), order.curSpecs ? order.curSpecs->ID : QString());
    if (kind == Kind::ChartBar) {
        body.insert(QStringLiteral("stopProfit"), QStringLiteral("0"));
        body.insert(QStringLiteral("stopLoss"), QStringLiteral("0"));
    } else {
        body.insert(QStringLiteral("stopProfit"), order.stopProfit);
        body.insert(QStringLiteral("stopLoss"), order.stopLoss);
    }
    if (isCopy(kind)) {
        // A copy is a market order paid from the balance that is never published itself.
        body.insert(QStringLiteral("type"), order.selBuy ? 2 : 1);
        // insert replaces a value already stored under the key, so the copy's lines override the
        // general ones above; its type goes as the number 2 where the other kinds send the text
        // "2".
        body.insert(QStringLiteral("isJuan"), 0);
        body.insert(QStringLiteral("isCopy"), 1);
        body.insert(QStringLiteral("copyId"), order.copyId);
        body.insert(QStringLiteral("copyIsSelf"), 0);
        // The lot type's rebate goes only once the rebate list has reached the chooser.
        if (kind == Kind::CopyOld && !order.rebate.isNull()) body.insert(QStringLiteral("rebate"), order.rebate);
    } else if (isOldMode(kind)) {
        body.insert(QStringLiteral("rebate"), order.rebate);
    }
    if (kind != Kind::ChartBar && !isCopy(kind)) {
        // Publishing and vouchers exclude each other, and vouchers win: with isQuan and publish
        // both set, only voucherIds is added.
        if (!order.isQuan && order.publish) {
            body.insert(QStringLiteral("copyIsSelf"), 1);
            body.insert(QStringLiteral("copyId"), 0);
            body.insert(QStringLiteral("isCopy"), 0);
            body.insert(QStringLiteral("reason"), QString());
        } else if (order.isQuan) {
            body.insert(QStringLiteral("voucherIds"), voucherIds(order.creditIds));
        }
    }
    if (!isOldMode(kind)) {
        // The credit leverage applies to new-mode voucher orders that are not copies; the rest use
        // the product's ordinary one. An empty leverage is left out of the body.
        const QString lever = (isNewMode(kind) && order.isQuan && !isCopy(kind)) ? order.pmo->creditLever() : order.pmo->lever;
        if (!lever.isEmpty()) body.insert(QStringLiteral("lever"), lever);
    }
    return body;
}

bool MarketOrderRoad::publishAtSending(const Order& order)
{
    const auto& a = LTPublicData::sharedData().accountInfo;
    return order.publish && a && a->canPubCopy && CopyPubView::amountCanPublish(order.isQuan, order.amount, a->aCopyLimit);
}

bool MarketOrderRoad::start(QObject* owner, const Order& order)
{
    // A copy needs its product, its lot type and the published order before anything shows.
    if (isCopy(m_kind) && (m_busy.busy() || !ready(order) || order.copyId.isEmpty())) return false;
    // Placed ahead of the general busy and ready checks: a lot refused by isErrorLot opens an
    // error window even if the order is not ready yet, while a busy or unready press ends
    // silently.
    if (isNewMode(m_kind) && order.pmo && order.pmo->isErrorLot(order.lot)) {
        WindowCenter::errorWindow(lsk("LSK_3_196"), QString(), isCopy(m_kind) ? lsk("LSK_3_105") : lsk("LSK_3_86"));
        return false;
    }
    if (m_busy.busy() || !ready(order)) return false;
    auto run = std::make_shared<Run>();
    run->order = order;
    run->token = m_busy.begin();
    if (!run->token) return false;
    run->ticket = m_replies.next(owner);
    if (m_kind == Kind::PanelNew) TrackManager::track(QStringLiteral("2_12_10"));
    else if (m_kind == Kind::PanelOld) TrackManager::track(QStringLiteral("2_1_28"));
    else if (isWindow(m_kind) && !isCopy(m_kind)) TrackManager::track(QStringLiteral("2_6_28"));
    // Shown before the first request goes out, since the reply handlers take it down again. The
    // true returned below means that the run has begun, not that an order was placed.
    showLoading(*run);
    preCheck(run);
    return true;
}

void MarketOrderRoad::showLoading(const Run& run) const
{
    QVariantMap dict{{QStringLiteral("title"), isCopy(m_kind) ? lsk("LSK_9_45") : lsk("LSK_3_239")},
                     {QStringLiteral("msg"), run.order.pmo->code}};
    if (m_kind == Kind::WindowNew) dict.insert(QStringLiteral("isCredit"), run.order.isQuan);
    if (m_kind == Kind::ChartBar || isWindow(m_kind)) {
        NSView_SaveImg::lt_showLoadingView(LTPublicData::sharedData().frontWinView(), dict);
    } else {
        dict.insert(QStringLiteral("isCredit"), run.order.isQuan);
        NSView_SaveImg::lt_mainShowLoadingView(mainView(), dict);
    }
}

void MarketOrderRoad::hideLoading() { NSView_SaveImg::lt_hideLoadingView(); }

QString MarketOrderRoad::errorTitle() const { return isCopy(m_kind) ? lsk("LSK_9_24") : lsk("LSK_3_86"); }

QWidget* MarketOrderRoad::tipView() const { return isWindow(m_kind) ? LTPublicData::sharedData().frontWinView() : mainView(); }

void MarketOrderRoad::endWithTip(const QString& text) const
{
    hideLoading();
    // Empty text closes the loading view without a tip. The busy token is not released here; the
    // callers do that.
    if (NSString_LTABStr::lt_notemptyString(text)) NSView_SaveImg::lt_showTips(tipView(), text, 3);
}

void MarketOrderRoad::preCheck(const std::shared_ptr<Run>& run)
{
    RequestCenter::reqOrderCreateBefore(run->guarded([this, run](const LTResponse& r) {
        if (!r.success()) {
            endWithTip(OrderFormParts::preCheckRefusal(r));
            // An exit that skipped this could leave the road busy: start would refuse the next
            // press and MarketOrderNewView would keep its confirm button disabled.
            run->token.finish();
            return;
        }
        // A successful reply can still be a refusal: a non-empty content is shown to the user and
        // ends the run.
        const QVariant content = r.resDict().value(QStringLiteral("content"));
        if (NSString_LTABStr::lt_notemptyString(content)) {
            endWithTip(content.toString());
            run->token.finish();
            return;
        }
        askPrice(run);
    }));
}

void MarketOrderRoad::askPrice(const std::shared_ptr<Run>& run)
{
    const QVariantMap body = priceBody(run->order);
    qDebug().noquote() << "reqAskPrice =" << logText(body);
    RequestCenter::reqBuySellPrice(body, run->guarded([this, run](const LTResponse& r) {
        if (!r.success()) {
            OrderConfirmWindow::hideConfirmWin();
            hideLoading();
            WindowCenter::errorReqWindow(r, errorTitle());
            run->token.finish();
            return;
        }
        const QVariantMap d = r.resDict();
        const QString buy = d.value(QStringLiteral("buy")).toString();
        const QString sell = d.value(QStringLiteral("sell")).toString();
        // pmo is shared with the form, so the fresh prices land in its record too. They are
        // written before stopsAtPrice runs, which is handed the stops but no price.
        run->order.pmo->buy = buy;
        run->order.pmo->sell = sell;
        bool isInt = false;
        const int status = d.value(QStringLiteral("status")).toInt(&isInt);
        // A missing or non-numeric status converts to 0 with isInt false and is refused; the text
        // "1" converts and passes.
        if (!isInt || status != 1) {
            OrderConfirmWindow::hideConfirmWin();
            endWithTip(lsk("LSK_PriceUnavailable"));
            run->token.finish();
            return;
        }
        // Stops out of range at the price the order would get hold it, as at the press: the
        // editor keeps the field marked and nothing is sent.
        if (run->order.stopsAtPrice && !run->order.stopsAtPrice(run->order.stopLoss, run->order.stopProfit)) {
            OrderConfirmWindow::hideConfirmWin();
            hideLoading();
            run->token.finish();
            return;
        }
        sendOrder(run, buy, sell, d.value(QStringLiteral("requestTime")).toString());
    }));
}

void MarketOrderRoad::sendOrder(const std::shared_ptr<Run>& run, const QString& buy, const QString& sell, const QString& requestTime)
{
    Order& order = run->order;
    // The newest record of the product goes with the order (its leverage); the lot spec stays the
    // one the press was made with.
    if (!isOldMode(m_kind)) {
        const auto cached = LTPublicData::sharedData().pmoCache.value(order.pmo->code);
        if (cached && cached != order.pmo) {
            // From here order.curSpecs may belong to the former record, and ready, which compares
            // pointers, could refuse the order. The ready check therefore has its place in start,
            // before this exchange.
            order.pmo = cached;
            if (pmoReplaced) pmoReplaced(cached);
        }
    }
    // The order window reads the publish rule again as the order leaves; sending never ticks the box.
    if (isWindow(m_kind)) order.publish = publishAtSending(order);
    // The price comes from the reply's strings and not from order.pmo, which may just have been
    // replaced by a cached record with other prices.
    const QVariantMap body = createBody(m_kind, order, order.selBuy ? buy : sell, requestTime);
    run->code = order.pmo->code;
    qDebug().noquote() << "reqOrderCreate =" << logText(body);
    auto reply = run->guarded([this, run](const LTResponse& r) {
        hideLoading();
        if (!r.success()) {
            LTPublicData::sharedData().balanceIsNotEnough(r, errorTitle());
        } else {
            OrderConfirmWindow::hideConfirmWin();
            success(run, r.resDict());
        }
        run->token.finish();
    });
    if (isOldMode(m_kind)) RequestCenter::reqOrderCreate(body, std::move(reply));
    else RequestCenter::reqOrderCreateV3(body, std::move(reply));
}

void MarketOrderRoad::success(const std::shared_ptr<Run>& run, const QVariantMap& data)
{
    const Order& order = run->order;
    // A copy ends here: its owner gets the reply and the code through copySuccess, and none of the
    // notifications or windows below are used.
    if (isCopy(m_kind)) {
        if (copySuccess) copySuccess(data, run->code);
        return;
    }
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_ReloadHoldList);
    nc.post(NFCK_CreatOrderSuccess);
    // An exclusive choice: an old-mode order paid with vouchers reloads the coupons and does not
    // run successExtra.
    if (m_kind != Kind::ChartBar && order.isQuan) nc.post(NFCK_ReloadCoupons);
    else if (isOldMode(m_kind) && successExtra) successExtra();

    // The order window's records carry the code captured as the order left.
    const QString code = m_kind == Kind::PanelOld ? order.pmo->code : run->code;
    QVariantMap record{{QStringLiteral("title"), data.value(QStringLiteral("msg")).toString()},
                       {QStringLiteral("price"), data.value(QStringLiteral("createPrice")).toString()},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("credit"), data.value(QStringLiteral("credit")).toString()},
                       {QStringLiteral("orderId"), data.value(QStringLiteral("orderId")).toString()}};
    if (isNewMode(m_kind)) record.insert(QStringLiteral("isCredit"), order.isQuan);

    const QVariant treasure = data.value(QStringLiteral("treasure"));
    // One of three endings is shown, in this order of priority. A published balance order gets the
    // copy window even if treasure is filled; otherwise a non-empty treasure map opens
    // OrderSuccessWindow, and a treasure that is missing, empty or not a map leaves the plain
    // success view.
    if (m_kind != Kind::ChartBar && !order.isQuan && order.publish) {
        WindowCenter::showCopyOrderSuccessWindow(record);
    } else if (treasure.typeId() == QMetaType::QVariantMap && !treasure.toMap().isEmpty()) {
        auto mo = OrderSuccessMO::objWithDict(data);
        mo->code = isWindow(m_kind) ? code : order.pmo->code;
        OrderSuccessWindow::showWindow(mo);
    } else {
        NSView_SaveImg::lt_mainShowSuccessView(record);
    }
    nc.post(NFCK_ReloadAccountInfo);
    // If closeWindow destroys the owner and this road with it, members are gone, so what follows
    // uses only locals and the run.
    if (isWindow(m_kind) && closeWindow) closeWindow();
    qDebug().noquote() << QStringLiteral("%1 - %2 - %3").arg(record.value(QStringLiteral("title")).toString(), code,
                                                             record.value(QStringLiteral("price")).toString());
}
