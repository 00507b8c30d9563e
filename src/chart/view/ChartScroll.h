#pragma once
#include <algorithm>
#include <cmath>

// Arithmetic shared by the charts that scroll through their bars by a horizontal offset.
namespace ChartScroll {

// Whole bars in a document width. An offset of k bars summed from bar widths that are not exact in
// binary may come out a hair short of k * w, and must still count k bars, or the window falls one
// bar behind the offset and following the newest bar stalls.
inline double wholeBars(double x, double w) { return std::floor(x / w + 1e-7); }

// The zoom scale after a pinch of magnification m: the scale moves by m up to 3, by whole steps
// above, and stays within minScale and maxScale.
inline double pinchedScale(double rate, double m, double minScale, double maxScale)
{
    if (rate > 3) rate += m > 0 ? 1 : -1;
    else rate += m;
    return std::max(minScale, std::min(rate, maxScale));
}

} // namespace ChartScroll
