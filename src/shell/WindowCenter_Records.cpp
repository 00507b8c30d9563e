#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "model/GuadanMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/RemindMO.h"
#include "records/ConfirmOrderWindow.h"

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

// Whether the modification window of each trade mode was made (it is kept from then on).
bool g_modifyMade[2] = {false, false};

struct HoldModify {
    std::shared_ptr<HoldMO> hold;
    std::function<void(const std::shared_ptr<HoldMO>&)> closeHold;
};
HoldModify& holdModify()
{
    static HoldModify kept;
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
    const bool newMode = LTPublicData::sharedData().isNewTradeMode;
    const QString name = newMode ? QStringLiteral("GuaDanModifyWindow2") : QStringLiteral("GuaDanModifyWindow");
    // The modification windows come with their own screens; until then the call is recorded with the
    // size the window is made at, once per trade mode.
    const bool made = !g_modifyMade[newMode ? 1 : 0];
    g_modifyMade[newMode ? 1 : 0] = true;
    recordOpen(name, {{QStringLiteral("orderId"), order->orderId},
                      {QStringLiteral("width"), 360},
                      {QStringLiteral("height"), newMode ? 620 : 608},
                      {QStringLiteral("made"), made}});
}

void WindowCenter::showHoldModifyWindow(const std::shared_ptr<HoldMO>& hold, std::function<void()> sure,
                                        std::function<void()> cancel, std::function<void()> hide,
                                        std::function<void(const std::shared_ptr<HoldMO>&)> closeHold)
{
    if (!hold) return;
    holdModify() = {hold, std::move(closeHold)};
    recordOpen(QStringLiteral("HoldModifyWindow2"), {{QStringLiteral("orderId"), hold->orderId},
                                                      {QStringLiteral("width"), 600},
                                                      {QStringLiteral("height"), 540}});
}

bool WindowCenter::runCloseHold()
{
    const HoldModify kept = holdModify();
    if (!kept.closeHold || !kept.hold) return false;
    kept.closeHold(kept.hold);
    return true;
}
