#include "quick/QuickOrderRoad.h"
#include "foundation/Shorthands.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "order/panel/OrderConfirmWindow.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/NotificationNames_Quick.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TipWindow.h"

#include <QEvent>
#include <QPointer>

namespace {
QWidget* mainView()
{
    auto& hub = LTPublicData::sharedData();
    return hub.keyWindow ? hub.keyWindow.data() : hub.rootView.data();
}
void hideLoading() { NSView_SaveImg::lt_hideLoadingView(); }

// Calls back when the watched window hides.
class HideWatch final : public QObject {
public:
    HideWatch(QObject* window, std::function<void()> hidden) : QObject(window), m_hidden(std::move(hidden)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched == parent() && m_hidden) m_hidden();
        return false;
    }

private:
    std::function<void()> m_hidden;
};
} // namespace

struct QuickOrderRoad::Run {
    Order order;
    ReplyGuard::Ticket ticket;
    BusyGuard::Token token;
    bool inFlight = false;  // the pre-check or the create request is on its way
    // Runs the handler while the panel lives; a reply for a panel that is gone only ends the chain.
    template <class Fn>
    auto guarded(const std::shared_ptr<Run>& self, Fn fn)
    {
        return [self, fn = std::move(fn)](const LTResponse& r) mutable {
            if (!self->ticket.current()) {
                hideLoading();
                OrderConfirmWindow::hideConfirmWin();
                self->inFlight = false;
                self->token.finish();
                return;
            }
            fn(r);
        };
    }
};

QVariantMap QuickOrderRoad::createBody(const Order& order)
{
    QVariantMap body{{QStringLiteral("contract"), order.contract},
                     {QStringLiteral("type"), order.isSell ? 1 : 2},
                     {QStringLiteral("simulation"), order.demo},
                     {QStringLiteral("amount"), order.amount}};
    if (!order.demo && order.voucher) body.insert(QStringLiteral("isJuan"), true);
    return body;
}

bool QuickOrderRoad::start(QObject* owner, const Order& order, bool confirmFirst)
{
    // An order without a product or a stake still goes: the server's refusal says what is missing.
    if (m_busy.busy()) return false;
    auto run = std::make_shared<Run>();
    run->order = order;
    run->token = m_busy.begin();
    if (!run->token) return false;
    run->ticket = m_replies.next(owner);
    if (confirmFirst) {
        showConfirm(run);
        return true;
    }
    NSView_SaveImg::lt_mainShowLoadingView(mainView(), {{QStringLiteral("title"), lsk("LSK_3_239")},
                                                         {QStringLiteral("msg"), order.contract},
                                                         {QStringLiteral("isCredit"), order.voucher}});
    run->inFlight = true;
    preCheck(run);
    return true;
}

void QuickOrderRoad::showConfirm(const std::shared_ptr<Run>& run)
{
    const Order& o = run->order;
    OrderConfirmWindow* w = OrderConfirmWindow::curConfirmWin();
    w->isQuan = o.voucher && !o.demo;
    w->setIsGD(false);
    w->type = 1;
    w->setCode(o.contract);
    w->isSell = o.isSell;
    w->setAmount(QStringLiteral("-$") + o.amount);
    w->setPrice(o.sell);
    // The window holds the chain while it is open; closed without a confirmed order on its way,
    // the chain ends.
    const std::weak_ptr<Run> weak = run;
    const std::weak_ptr<bool> alive = m_alive;
    w->sureBlock = [this, run, alive] {
        if (!alive.expired()) confirmed(run);
    };
    w->installEventFilter(new HideWatch(w, [weak] {
        if (auto r = weak.lock(); r && !r->inFlight) r->token.finish();
    }));
    w->showChildWindow();
}

void QuickOrderRoad::confirmed(const std::shared_ptr<Run>& run)
{
    if (run->inFlight || !run->ticket.current()) return;
    // Confirming again after a refused pre-check is a new press.
    if (!m_busy.busy()) {
        run->token = m_busy.begin();
        if (!run->token) return;
    }
    run->inFlight = true;
    preCheck(run);
}

void QuickOrderRoad::preCheck(const std::shared_ptr<Run>& run)
{
    RequestCenter::reqOptionCreateOrderBefore(run->guarded(run, [this, run](const LTResponse& r) {
        if (!r.success()) {
            // Offline and guard-refused requests were told already or asked nothing of the server.
            refuseBefore(run, LTResponse::isSilentCode(r.code()) ? QString() : r.message());
            return;
        }
        const QVariant content = r.resDict().value(QStringLiteral("content"));
        if (NSString_LTABStr::lt_notemptyString(content)) {
            refuseBefore(run, content.toString());
            return;
        }
        sendCreate(run);
    }));
}

void QuickOrderRoad::refuseBefore(const std::shared_ptr<Run>& run, const QString& text)
{
    // The confirmation, when open, stays open.
    if (!text.isEmpty()) NSView_SaveImg::lt_showTips(mainView(), text);
    hideLoading();
    run->inFlight = false;
    run->token.finish();
}

void QuickOrderRoad::sendCreate(const std::shared_ptr<Run>& run)
{
    setSending(true);
    RequestCenter::reqOptionCreateOrder(createBody(run->order), run->guarded(run, [this, run](const LTResponse& r) {
        created(run, r);
    }));
}

void QuickOrderRoad::created(const std::shared_ptr<Run>& run, const LTResponse& r)
{
    const Order& o = run->order;
    setSending(false);
    OrderConfirmWindow::hideConfirmWin();
    auto& nc = NotificationCenter::defaultCenter();
    if (r.success()) {
        nc.post(NFCK_ReloadHoldList_Q);
        nc.post(NFCK_ReloadAccountInfo);
        const QVariantMap d = r.resDict();
        const QString msg = d.value(QStringLiteral("msg")).toString();
        NSView_SaveImg::lt_showSuccessView({{QStringLiteral("title"), msg.isEmpty() ? lsk("LSK_3_104") : msg},
                                            {QStringLiteral("price"), d.value(QStringLiteral("createPrice")).toString()},
                                            {QStringLiteral("code"), o.contract},
                                            {QStringLiteral("credit"), d.value(QStringLiteral("credit")).toString()},
                                            {QStringLiteral("orderId"), d.value(QStringLiteral("id")).toString()},
                                            {QStringLiteral("isCredit"), o.voucher}});
        nc.post(NFCK_ShowQuickMaskView, QVariant::fromValue(23u));
    } else if (!LTResponse::isSilentCode(r.code())) {
        if (r.code() == u"30026" && o.demo) TipWindow::showWindow(0);
        else LTPublicData::sharedData().balanceIsNotEnough(r, lsk("LSK_3_86"), true);
        TrackManager::track(QStringLiteral("19_2_1"));
    }
    hideLoading();
    run->inFlight = false;
    run->token.finish();
}

void QuickOrderRoad::setSending(bool sending)
{
    if (sendingChanged) sendingChanged(sending);
}
