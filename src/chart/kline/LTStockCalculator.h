#pragma once
#include "chart/kline/LTStockMO.h"

struct LTStockParams;

// The indicator engine behind LTStockMO's pass operations.
// The full pass goes through the bars in blocks: it copies a block's prices into contiguous arrays,
// computes the block's values into columns and then writes every bar's values in one go, past the
// caches for a long list. The blocks of the first 300 bars and the last block go indicator by
// indicator, testing where each indicator has its first value; every other block has all its
// windows whole and goes through a few fused loops, the running averages and sums side by side,
// two to a register where two run alike. Window sums slide and window extremes come from running
// extremes, so its cost per bar does not grow with the periods except for the BOLL and CCI
// deviations, which are window scans.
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
