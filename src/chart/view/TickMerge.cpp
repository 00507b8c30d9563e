/*
 * Turns a quote into a price and a whole second, then appends a new bar or swaps the newest for a
 * changed copy, so a pointer taken earlier to that bar keeps its old values.
 */
#include "chart/view/TickMerge.h"

#include "chart/view/LTChartView.h"
#include "model/QuotationMO.h"

#include <algorithm>
#include <cmath>

namespace TickMerge {

std::optional<Tick> tickOf(const QuotationMO& quote)
{
    bool okPrice = false, okTime = false;
    const double price = quote.sell.toDouble(&okPrice);
    const double ms = quote.updatetime.toDouble(&okTime);
    if (!okPrice || !okTime || !std::isfinite(price) || price <= 0 || !std::isfinite(ms) || ms <= 0) return std::nullopt;
    // Cut, not rounded: 1999 ms is second 1, so a tick cannot reach the next bar early.
    return Tick{price, qint64(std::trunc(ms / 1000.0))};
}

Merged mergeTick(LTStockMOList& list, qint64 tickSec, qint64 periodSec, const QString& sellText, double price)
{
    const std::shared_ptr<LTStockMO> last = list.back();
    const bool started = tickSec >= LTChartView::usableEnd(*last, periodSec);
    auto b = std::make_shared<LTStockMO>();
    b->sell = sellText;
    b->closePrice = price;
    if (started) {
        b->openPrice = b->highestPrice = b->lowestPrice = price;
        const auto [open, end] = LTChartView::nextBarTimes(*last, tickSec, periodSec);
        b->timeSec = open;
        b->entimeSec = end;
        list.push_back(b);
    } else {
        // A bar with open 10, high 12 and low 9 that takes 13 becomes open 10, high 13, low 9,
        // close 13.
        b->openPrice = last->openPrice;
        b->highestPrice = std::max(last->highestPrice, price);
        b->lowestPrice = std::min(last->lowestPrice, price);
        b->timeSec = last->timeSec;
        b->entimeSec = last->entimeSec;
        list.back() = b;
    }
    return {b, started};
}

} // namespace TickMerge
