/*
 * Takes a gathered order through two requests: a pre-check, then the request that places the
 * pending order. start admits one order at a time through m_busy, and the reply handlers work on
 * copies of the order and settings, not on the road itself. The busy token travels with the
 * handlers and is finished when the pre-check refuses or the placing request answers. m_newMode
 * chooses the body and request, m_window where messages appear and which windows close.
 */
#include "order/panel/LimitOrderRoad.h"
#include "foundation/Shorthands.h"

#include "foundation/Decimal.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/OrderFormParts.h"
#include "order/panel/OrderConfirmWindow.h"
#include "order/panel/OrderingView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QWidget* mainView() { return LTPublicData::sharedData().rootView; }
} // namespace

QVariantMap LimitOrderRoad::createBody(bool newMode, const Order& order)
{
    QVariantMap body;
    body.insert(QStringLiteral("productId"), order.curSpecs ? order.curSpecs->ID : QString());
    // The new mode sends the lot with its fraction, such as 0.01; the old one sends a whole
    // number, so 3.0 goes out as 3 and a fraction would be cut off.
    if (newMode) body.insert(QStringLiteral("number"), order.lot);
    else body.insert(QStringLiteral("orderNumber"), qint64(order.lot));
    body.insert(QStringLiteral("price"), order.priceStr);
    body.insert(QStringLiteral("offset"), order.pipsStr);
    body.insert(QStringLiteral("type"), order.selBuy ? 2 : 1);
    body.insert(QStringLiteral("stopProfit"), order.stopProfit);
    body.insert(QStringLiteral("stopLoss"), order.stopLoss);
    // The copy fields are present only for a published order; otherwise the keys are left out
    // altogether.
    if (order.publish) {
        body.insert(QStringLiteral("copyIsSelf"), 1);
        body.insert(QStringLiteral("isCopy"), 0);
        body.insert(QStringLiteral("copyId"), 0);
        body.insert(QStringLiteral("reason"), QString());
    }
    if (newMode && order.pmo && !order.pmo->lever.isEmpty()) body.insert(QStringLiteral("lever"), order.pmo->lever);
    return body;
}

// A minimum that is blank or no number sets no bound. With a minimum of "5", offsets of "5" and
// "6" pass and "4.9" fails; a blank offset counts as 0, so it fails here but passes a minimum of
// "0". An offset that is no number fails once a minimum is set.
bool LimitOrderRoad::offsetAllowed(const QString& pips, const QString& entrustMinOffset)
{
    if (entrustMinOffset.trimmed().isEmpty()) return true;
    const Decimal min = Decimal::fromString(entrustMinOffset.trimmed());
    if (min.isNaN()) return true;
    Decimal offset = pips.trimmed().isEmpty() ? Decimal() : Decimal::fromString(pips.trimmed());
    if (offset.isNaN()) return false;
    const auto cmp = offset.compare(min);
    return cmp && *cmp >= 0;
}

bool LimitOrderRoad::ready(const Order& order)
{
    if (!order.pmo || !order.curSpecs || order.curSpecs->ID.isEmpty()) return false;
    // While another product is loading, the record still belongs to the previous code, and its
    // order must not go out under the new one.
    if (order.selCode.isEmpty() || order.pmo->code != order.selCode) return false;
    bool own = false;
    // Compares the objects, not their IDs: a lot type kept from an earlier record is refused even
    // if its ID is the same.
    for (const auto& s : order.pmo->specs) own = own || s == order.curSpecs;
    if (!own) return false;
    if (order.priceStr.trimmed().isEmpty()) return false;
    return offsetAllowed(order.pipsStr, order.pmo->entrustMinOffset);
}

// True means only that the pre-check was sent; whether the order was placed is told later, by the
// windows the reply opens.
bool LimitOrderRoad::start(QObject* owner, const Order& order)
{
    // Comes before ready so that a lot out of range gets its message instead of a silent refusal.
    if (m_newMode && order.pmo && order.pmo->isErrorLot(order.lot)) {
        WindowCenter::errorWindow(lsk("LSK_3_196"), QString(), lsk("LSK_3_90"));
        return false;
    }
    if (m_busy.busy() || !ready(order)) return false;
    BusyGuard::Token token = m_busy.begin();
    if (!token) return false;
    const ReplyGuard::Ticket ticket = m_replies.next(owner);
    if (m_window) TrackManager::track(m_newMode ? QStringLiteral("2_15_10") : QStringLiteral("2_7_28"));
    else TrackManager::track(m_newMode ? QStringLiteral("2_14_10") : QStringLiteral("2_4_28"));
    const QVariantMap loading{{QStringLiteral("title"), lsk("LSK_3_240")},
                              {QStringLiteral("msg"), QStringLiteral("%1 @ %2").arg(order.pmo->code, order.priceStr)}};
    // The old order window's panel waits over the window itself; every other form over the main window.
    if (m_window && !m_newMode) NSView_SaveImg::lt_showLoadingView(LTPublicData::sharedData().frontWinView(), loading);
    else NSView_SaveImg::lt_mainShowLoadingView(mainView(), loading);
    // Copied because the handlers do not capture the road. The QPointer turns null if its widget
    // is deleted, and the tip then falls back to the main view.
    const bool newMode = m_newMode;
    const bool window = m_window;
    const QPointer<QWidget> tips = m_window ? tipView : QPointer<QWidget>(mainView());
    const std::function<void()> close = closeWindow;
    RequestCenter::reqOrderCreateBefore([ticket, token, order, newMode, window, tips, close](const LTResponse& r) mutable {
        // The ticket is outdated when the reply no longer belongs to the owner's current request.
        // The flow stops here, before the order is placed, and only the loading view is removed.
        if (!ticket.current()) {
            NSView_SaveImg::lt_hideLoadingView();
            return;
        }
        const QVariant content = r.resDict().value(QStringLiteral("content"));
        // A successful answer can still refuse: non-empty text in `content` is the reason, shown
        // as a tip, and the order is not sent.
        if (!r.success() || NSString_LTABStr::lt_notemptyString(content)) {
            NSView_SaveImg::lt_hideLoadingView();
            const QString tip = r.success() ? content.toString() : OrderFormParts::preCheckRefusal(r);
            if (NSString_LTABStr::lt_notemptyString(tip)) NSView_SaveImg::lt_showTips(tips ? tips.data() : mainView(), tip);
            token.finish();
            return;
        }
        // The account's publishing right is read again as the order leaves; the order window also
        // reads the whole rule again (balance-paid, amount above the limit). Sending never ticks the box.
        const auto& a = LTPublicData::sharedData().accountInfo;
        Order sent = order;
        sent.publish = order.publish && a && a->canPubCopy;
        // Without an account record sent.publish is already false, so the && stops before a is
        // read.
        if (window) sent.publish = sent.publish && CopyPubView::amountCanPublish(order.isQuan, order.amount, a->aCopyLimit);
        const QVariantMap body = createBody(newMode, sent);
        qDebug().noquote() << "reqGuadan =" << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Compact));
        // There is no ticket test at this stage: the order has been sent, so its result is
        // reported even if the form has moved on.
        auto reply = [token, sent, newMode, window, close](const LTResponse& rr) mutable {
            NSView_SaveImg::lt_hideLoadingView();
            // The old order window's confirmation closes on success and failure alike; in the
            // other cases it closes only on success and stays up behind an error.
            if (window && !newMode) OrderConfirmWindow::hideConfirmWin();
            if (rr.success()) {
                OrderingView::firstOrderPlaced();
                const QVariantMap d = rr.resDict();
                const QVariantMap record{{QStringLiteral("title"), d.value(QStringLiteral("msg")).toString()},
                                         {QStringLiteral("msg"), d.value(QStringLiteral("desc")).toString()},
                                         {QStringLiteral("orderId"), d.value(QStringLiteral("orderId")).toString()}};
                if (window) {
                    if (close) close();
                    NotificationCenter::defaultCenter().post(NFCK_ReloadGDList);
                    if (sent.publish) WindowCenter::showCopyGuadanSuccessWindow(record);
                    else NSView_SaveImg::lt_showSuccessView(record);
                    if (newMode) OrderConfirmWindow::hideConfirmWin();
                } else {
                    if (newMode) OrderConfirmWindow::hideConfirmWin();
                    // Reads `sent`, not `order`, so the copy window appears only if the publish
                    // fields really went out.
                    if (sent.publish) WindowCenter::showCopyGuadanSuccessWindow(record);
                    else NSView_SaveImg::lt_mainShowSuccessView(record);
                    NotificationCenter::defaultCenter().post(NFCK_ReloadGDList);
                    if (!newMode) OrderConfirmWindow::hideConfirmWin();
                }
            } else {
                WindowCenter::errorReqWindow(rr, lsk("LSK_3_90"));
            }
            // Finished after either outcome, so that the next order can start.
            token.finish();
        };
        if (newMode) RequestCenter::reqGuaDanOrderV3(body, std::move(reply));
        else RequestCenter::reqGuaDanOrder(body, std::move(reply));
    });
    return true;
}
