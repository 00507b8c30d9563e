#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"
#include "shell/ModifyWindows.h"

#include "model/GuadanMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/RemindMO.h"
#include "records/ConfirmOrderWindow.h"
#include "records/modify/GuaDanModifyWindow.h"
#include "records/modify/GuaDanModifyWindow2.h"
#include "records/modify/HoldModifyWindow2.h"

#include <QHash>
#include <QPointer>

namespace {
// Each owner tag keeps the confirmation window it got on first use; the chart's has no tag.
QHash<QString, QPointer<ConfirmOrderWindow>>& confirms()
{
    static QHash<QString, QPointer<ConfirmOrderWindow>> windows;
    return windows;
}

ConfirmOrderWindow* confirmWindow(const QString& tag)
{
    QPointer<ConfirmOrderWindow>& kept = confirms()[tag];
    if (kept) return kept;
    if (!tag.isEmpty()) {
        if (auto* shown = qobject_cast<ConfirmOrderWindow*>(LTPublicData::sharedData().windowWithStringTag(tag))) {
            kept = shown;
            return kept;
        }
    }
    const QSizeF size = tag.isEmpty() ? QSizeF(368, 224) : QSizeF(276, 168);
    auto* window = new ConfirmOrderWindow(QRectF(QPointF(0, 0), size));
    window->stringTag = tag;
    kept = window;
    return window;
}

// The modification windows: made on first use and kept for the whole run.
QPointer<HoldModifyWindow2>& keptHoldModify()
{
    static QPointer<HoldModifyWindow2> kept;
    return kept;
}
QPointer<GuaDanModifyWindow2>& keptGuaDanModify2()
{
    static QPointer<GuaDanModifyWindow2> kept;
    return kept;
}
QPointer<GuaDanModifyWindow>& keptGuaDanModify()
{
    static QPointer<GuaDanModifyWindow> kept;
    return kept;
}
} // namespace

ConfirmOrderWindow* WindowCenter::showRecordsConfirm(const QString& tag, uint type, const QVariant& record,
                                                     std::function<void()> sureBlock, std::function<void()> cancelBlock)
{
    ConfirmOrderWindow* window = confirmWindow(tag);
    // Every show sets this owner's record and callbacks, so a confirm acts on the record just shown.
    window->sureBlock = std::move(sureBlock);
    window->cancelBlock = std::move(cancelBlock);
    if (type == 1) window->setHmo(record.value<std::shared_ptr<HoldMO>>());
    if (type == 3) window->setGmo(record.value<std::shared_ptr<GuadanMO>>());
    if (type == 15) window->setRmo(record.value<std::shared_ptr<RemindMO>>());
    window->setType(type);
    window->showAction();
    return window;
}

void WindowCenter::hideRecordsConfirm(const QString& tag)
{
    const QPointer<ConfirmOrderWindow> window = confirms().value(tag);
    if (window && window->isVisible()) window->hideAction();
}

ConfirmOrderWindow* WindowCenter::recordsConfirm(const QString& tag) { return confirms().value(tag); }

void WindowCenter::showGuaDanModifyWindow(const std::shared_ptr<GuadanMO>& order)
{
    if (!order) return;
    // A window whose change is on its way keeps its order and is only brought forward.
    if (LTPublicData::sharedData().isNewTradeMode) {
        auto& w = keptGuaDanModify2();
        if (!w) w = new GuaDanModifyWindow2(QRectF(0, 0, 360, 620));
        if (!w->isSending()) w->setMo(order);
        w->showAction();
    } else {
        auto& w = keptGuaDanModify();
        if (!w) w = new GuaDanModifyWindow(QRectF(0, 0, 360, 608));
        if (!w->isSending()) w->setMo(order);
        w->showAction();
    }
}

void WindowCenter::showHoldModifyWindow(const std::shared_ptr<HoldMO>& hold, std::function<void()> sure,
                                        std::function<void()> cancel, std::function<void()> hide,
                                        std::function<void(const std::shared_ptr<HoldMO>&)> closeHold)
{
    if (!hold) return;
    auto& w = keptHoldModify();
    if (!w) {
        if (auto* shown = qobject_cast<HoldModifyWindow2*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("HoldModifyWindow2"))))
            w = shown;
        else
            w = new HoldModifyWindow2(QRectF(0, 0, 600, 540));
    }
    if (!w->isSending()) {
        w->sureAction = std::move(sure);
        w->cancleAction = std::move(cancel);
        w->hideBlock = std::move(hide);
        w->closeHoldBlock = std::move(closeHold);
        w->setMo(hold);
    }
    w->showAction();
}

bool WindowCenter::runCloseHold()
{
    const auto& w = keptHoldModify();
    if (!w || !w->closeHoldBlock || !w->mo()) return false;
    w->closeHoldBlock(w->mo());
    return true;
}

HoldModifyWindow2* ModifyWindows::holdModifyWindow() { return keptHoldModify(); }
BaseWindow* ModifyWindows::guaDanModifyWindow(bool newMode)
{
    if (newMode) return keptGuaDanModify2();
    return keptGuaDanModify();
}
