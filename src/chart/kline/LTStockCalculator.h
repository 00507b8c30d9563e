#pragma once
#include "chart/kline/LTStockMO.h"

struct LTStockParams;

// The indicator engine behind LTStockMO's pass operations.
// The full pass goes through the bars in blocks: it copies a block's prices into contiguous arrays,
// computes the block's values into columns and then writes every bar's values in one go, past the
// caches for a long list. The blocks of the first 300 bars and the last block go indicator by
// indicator, testing where each indicator has its first value; every other block has all its
// windows whole and goes through a few fused loops, the running averages and sums side by side,
// two to a register where two run alike, and the loops in which each bar stands alone two or four
// bars at a time (Lanes). Window sums slide and window extremes come from running
// extremes, so its cost per bar does not grow with the periods except for the BOLL and CCI
// deviations, which are window scans.
class LTStockCalculator final {
public:
    // The lanes of the settled blocks' loops that go bar by bar: the widest the processor has (four
    // with AVX2), or two on any. Both give the same bits.
    enum class Lanes { Widest, Two };
    static void fullPass(LTStockMOList& bars, const LTStockParams& params, Lanes lanes = Lanes::Widest);
    // Recomputes the last bar of `bars` from the one before it.
    static void lastBar(LTStockMOList& bars, const LTStockParams& params);
    // The SAR step at bar j from the state of bar j - 1; the bar after j, when there is one,
    // decides a reversal.
    static void sarAt(LTStockMOSpan bars, int j, const LTStockParams& params);

private:
    LTStockCalculator() = delete;
};
