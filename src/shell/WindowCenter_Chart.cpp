// What the chart view reaches of the screens above it through the window centre.
#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "chart/windows/LTChartVSWindow.h"
#include "chart/windows/StockDetailsWindow.h"
#include "chart/windows/StockSettingWindow1.h"
#include "model/QuotationMO.h"
#include "order/panel/BuySellView.h"
#include "order/panel/LotListView.h"

using namespace WindowCenterParts;

QWidget* WindowCenter::newBuySellView(QWidget* parent)
{
    return new BuySellView(QRectF(0, 0, 192, 21), parent);
}

void WindowCenter::configBuySellView(QWidget* view, const std::shared_ptr<QuotationMO>& mo)
{
    if (auto* bar = qobject_cast<BuySellView*>(view); bar && mo) bar->configMO(mo);
}

namespace {
// The whole run loads the indicator settings once, from the first header made.
bool g_settingsLoaded = false;
} // namespace

QWidget* WindowCenter::newStockSettingWindow(std::function<void()> sureBlock, std::function<void()> cancelBlock)
{
    auto* window = new StockSettingWindow1(QRectF(0, 0, 360, 360));
    window->sureBlock = std::move(sureBlock);
    window->cancelBlock = std::move(cancelBlock);
    if (!g_settingsLoaded) {
        g_settingsLoaded = true;
        window->loadAllSetting();
    }
    return window;
}

void WindowCenter::StockSettingWindow_setType(QWidget* window, int type)
{
    if (auto* w = qobject_cast<StockSettingWindow1*>(window)) w->setType(type);
}

void WindowCenter::StockSettingWindow_show(QWidget* window, bool show)
{
    auto* w = qobject_cast<StockSettingWindow1*>(window);
    if (!w) return;
    if (show) {
        recordOpen(QStringLiteral("StockSettingWindow1"), {{QStringLiteral("type"), w->type()}});
        w->showAction();
    } else {
        w->hideAction();
    }
}

bool WindowCenter::StockSettingWindow_shown(QWidget* window)
{
    auto* w = qobject_cast<StockSettingWindow1*>(window);
    return w && w->shown();
}

void WindowCenter::StockSettingWindow_applied(QWidget* window)
{
    auto* w = qobject_cast<StockSettingWindow1*>(window);
    if (w && w->sureBlock) w->sureBlock();
}

void WindowCenter::MarketAlertWindow_showWindowAddState(const std::shared_ptr<QuotationMO>& mo, const QString& addPrice)
{
    recordOpen(QStringLiteral("MarketAlertWindow"),
               {{QStringLiteral("code"), mo ? mo->code : QString()}, {QStringLiteral("addPrice"), addPrice}});
}

void WindowCenter::showStockDetailsWindow(const std::shared_ptr<QuotationMO>& mo)
{
    recordOpen(QStringLiteral("StockDetailsWindow"), {{QStringLiteral("code"), mo ? mo->code : QString()}});
    StockDetailsWindow::showWindow(mo);
}

void WindowCenter::showChartVSWindow(const std::shared_ptr<QuotationMO>& mo)
{
    recordOpen(QStringLiteral("LTChartVSWindow"), {{QStringLiteral("code"), mo ? mo->code : QString()}});
    LTChartVSWindow::showWindow(mo);
}

bool WindowCenter::StockSettingWindow_allEnableFlagWithType(int type) { return StockSettingWindow1::allEnableFlagWithType(type); }

void WindowCenter::StockSettingWindow_allEnableWithType(int type, bool isEnable) { StockSettingWindow1::allEnableWithType(type, isEnable); }
