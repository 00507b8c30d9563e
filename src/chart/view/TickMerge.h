#pragma once
#include "chart/kline/LTStockMO.h"

#include <QString>

#include <memory>
#include <optional>

class QuotationMO;

// How a live quote becomes part of a chart's bars: the newest bar takes the tick, or the tick starts
// the bar after it.
namespace TickMerge {

struct Tick {
    double price = 0;
    qint64 sec = 0;  // the quote's update time in whole seconds
};

// The tick of a quote whose sell price and update time (milliseconds) are positive finite numbers;
// nothing for any other quote, which cannot place a bar.
std::optional<Tick> tickOf(const QuotationMO& quote);

struct Merged {
    std::shared_ptr<LTStockMO> bar;  // the list's newest bar, which now holds the tick
    bool started = false;            // whether the tick started it
};

// Folds a tick into `list`, which must not be empty. A tick at or past the newest bar's usable end
// starts the bar of its own period on the server's grid (also after a gap); an earlier one replaces
// the newest bar with a copy widened to the tick's price. The bars' indicators are the caller's to update.
Merged mergeTick(LTStockMOList& list, qint64 tickSec, qint64 periodSec, const QString& sellText, double price);

} // namespace TickMerge
