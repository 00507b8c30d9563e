#include "shell/WindowCenter.h"

#include "alerts/MarketAlertWindow.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"

namespace {
// The hub's product of the code; a code the hub has no product for opens nothing.
std::shared_ptr<QuotationMO> productOf(const QString& code)
{
    return code.isEmpty() ? nullptr : LTPublicData::sharedData().productFromCode(code);
}
} // namespace

void WindowCenter::showMarketAlertWindow(const QString& code)
{
    const auto product = productOf(code);
    if (!product) return;
    recordOpen(QStringLiteral("MarketAlertWindow"), {{QStringLiteral("code"), product->code}});
    MarketAlertWindow::showWindow(product);
}
