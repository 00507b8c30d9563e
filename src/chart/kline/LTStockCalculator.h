#pragma once
#include "chart/kline/LTStockMO.h"

struct LTStockParams;

// The indicator engine behind LTStockMO's pass operations.
// The full pass goes through the bars in blocks: it copies a block's prices into contiguous arrays,
// runs one loop per indicator over them and then writes every bar's values in one go. Window sums
// slide and window extremes come from running extremes, so its cost per bar does not grow with the
// periods except for the BOLL and CCI deviations, which are window scans.
class LTStockCalculator final {
public:
    static void fullPass(LTStockMOList& bars, const LTStockParams& params);
    // Recomputes the last bar of `bars` from the one before it.
    static void lastBar(LTStockMOList& bars, const LTStockParams& params);
    // The SAR step at bar j from the state of bar j - 1; the bar after j, when there is one,
    // decides a reversal.
    static void sarAt(LTStockMOSpan bars, int j, const LTStockParams& params);

private:
    LTStockCalculator() = delete;
};
