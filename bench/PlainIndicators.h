/*
 * Turns a price history into chart indicators in one batch. pass() clamps the parameters, then
 * runs one function per group of lines over the bars, index 0 being the oldest. The functions
 * share results only through Outputs, so their order counts: basics() comes first because the
 * averages and many later indicators read its running close sums, and atr() must precede
 * keltner(), which reads TR. Running totals and recursive state start afresh in each function, but
 * the output arrays are not cleared, so pass() expects them zeroed.
 */
#pragma once
// The chart's indicators written as plain loops over contiguous arrays: one loop per indicator over
// the whole history, every value in an array of its own, the same formulas and the same order of
// operations as the chart's engine, so that both give the same bits. The indicator benchmark times
// these loops as the baseline of the chart's full pass.
#include "chart/kline/LTStockParams.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plainind {

using Array = std::vector<double>;

// One entry per bar. The four arrays must be equally long: the loops take their count from c and
// index the others without a check.
struct Inputs {
    Array o, h, l, c;
};

// Every value the chart keeps for a bar, one array each; all() lists them in the order of the
// bar's fields.
struct Outputs {
    Array higher, lower, closePre, openPre, highPre, lowPre, sumClose;
    Array ma[6], ema[4];
    Array MB, UP, DN, MA, MD;
    Array K, D, J, KDJMax, KDJMin, RSV;
    Array smaMax[3], smaAbs[3], rsi[3];
    Array macd1, macd2, DIF, DEA, MACD;
    Array SAR, af, ep;
    // Holds the direction sar() is in after each bar, 1 for rising. It is not an Array, so all()
    // cannot list it and the constructor sizes it separately.
    std::vector<char> rising;
    Array ATR, TR;
    Array CCI, CCI_MA, CCI_MD, CCI_TP;
    Array bias[3];
    Array WR, WR2, BBI, ENE, ENE_Upper, ENE_Lower;
    Array CDP, AH, AL, NH, NL;
    Array KC_ML, KC_ATR, KC_UB, KC_LB;
    Array sumHO, sumOL, sumHYC, sumYCL, AR, BR;
    Array CR_M, sumP1, sumP2, CR_P1, CR_P2, CR, crMean[4];
    Array OSC, OSCEMA;

    // n must match the bar count of the Inputs used later, since the writes are not
    // bounds-checked. The zeros are also read: kdj() sums RSV and K over early bars that it has
    // not written.
    explicit Outputs(size_t n)
    {
        for (Array* a : all()) a->assign(n, 0);
        rising.assign(n, 0);
    }
    // An Array added to the struct must be listed here too, or it stays empty and the first write
    // to it lands out of range. The pointers lead into this object and are good only while it
    // lives.
    std::vector<Array*> all()
    {
        return {&higher, &lower, &closePre, &openPre, &highPre, &lowPre, &sumClose, &ma[0], &ma[1], &ma[2], &ma[3],
                &ma[4], &ma[5], &ema[0], &ema[1], &ema[2], &ema[3], &MB, &UP, &DN, &MA, &MD, &K, &D, &J, &KDJMax,
                &KDJMin, &RSV, &smaMax[0], &smaAbs[0], &smaMax[1], &smaAbs[1], &smaMax[2], &smaAbs[2], &rsi[0],
                &rsi[1], &rsi[2], &macd1, &macd2, &DIF, &DEA, &MACD, &SAR, &af, &ep, &ATR, &TR, &CCI, &CCI_MA,
                &CCI_MD, &CCI_TP, &bias[0], &bias[1], &bias[2], &WR, &WR2, &BBI, &ENE, &ENE_Upper, &ENE_Lower,
                &CDP, &AH, &AL, &NH, &NL, &KC_ML, &KC_ATR, &KC_UB, &KC_LB, &sumHO, &sumOL, &sumHYC, &sumYCL, &AR,
                &BR, &CR_M, &sumP1, &sumP2, &CR_P1, &CR_P2, &CR, &crMean[0], &crMean[1], &crMean[2], &crMean[3],
                &OSC, &OSCEMA};
    }
};

// A sum that keeps its rounding error aside, so a value leaving a window takes what it brought.
struct ExactSum {
    double hi = 0, lo = 0;
    // bp is the part of x that reached s; the brackets recover what rounding dropped from hi and
    // from x. With hi = 1e16 and x = 1, s stays 1e16 and lo gains 1, so after adding -1e16 value()
    // gives 1 where a plain sum gives 0. Algebraically lo is zero, so a build that lets the
    // compiler reassociate floating point would lose it.
    void add(double x)
    {
        const double s = hi + x;
        const double bp = s - hi;
        lo += (hi - (s - bp)) + (x - bp);
        hi = s;
    }
    double value() const { return hi + lo; }
};

inline bool negligible(double value, double scale)
{
    return value == 0 || std::fabs(value) < 1e-9 * std::fabs(scale);
}

// The close average of the N bars ending at i from the running sums; 0 before.
inline double average(const Array& S, int i, int N, double inv)
{
    // The difference of two totals is the window: for N = 3 and i = 5, S[5] - S[2] covers bars 3
    // to 5.
    if (i >= N) return (S[i] - S[i - N]) * inv;
    // The first full window starts at bar 0, so there is no earlier total to subtract.
    return i == N - 1 ? S[i] * inv : 0.0;
}

// The four interleaved partial sums of f over v[i - N + 1 .. i], as the chart adds them.
template <class F>
double sum4(const double* v, int i, int N, F f)
{
    // For N = 6 and i = 5, bars 0 to 3 go to a, b, c and d, and the leftover bars 4 and 5 both go
    // to a. Floating-point addition is not associative, so another grouping could change the last
    // bits.
    double a = 0, b = 0, c = 0, d = 0;
    int j = i - N + 1;
    for (; j + 3 <= i; j += 4) {
        a += f(v[j]);
        b += f(v[j + 1]);
        c += f(v[j + 2]);
        d += f(v[j + 3]);
    }
    for (; j <= i; ++j) a += f(v[j]);
    return (a + b) + (c + d);
}

// Of equal values the latest counts, as in the chart's windows.
inline double highest(const double* v, int i, int N)
{
    // Needs i >= N - 1, or the index falls before the array; callers start their loops or test i
    // accordingly.
    double m = v[i - N + 1];
    for (int j = i - N + 2; j <= i; ++j) m = m > v[j] ? m : v[j];
    return m;
}
// The mirror of highest(), with the same precondition and tie rule.
inline double lowest(const double* v, int i, int N)
{
    double m = v[i - N + 1];
    for (int j = i - N + 2; j <= i; ++j) m = m < v[j] ? m : v[j];
    return m;
}

inline void basics(const Inputs& in, Outputs& out)
{
    const int n = int(in.c.size());
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        out.higher[i] = std::max(in.o[i], in.c[i]);
        out.lower[i] = std::min(in.o[i], in.c[i]);
        // Bar 0 has no predecessor and gets 0 in these four arrays, whereas prevClose() falls back
        // to that bar's open.
        out.closePre[i] = i ? in.c[i - 1] : 0;
        out.openPre[i] = i ? in.o[i - 1] : 0;
        out.highPre[i] = i ? in.h[i - 1] : 0;
        out.lowPre[i] = i ? in.l[i - 1] : 0;
        sum += in.c[i];
        out.sumClose[i] = sum;
    }
}

inline void movingAverages(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size());
    const int N[6] = {p.numMAN1, p.numMAN2, p.numMAN3, p.numMAN4, p.numMAN5, p.numMAN6};
    for (int k = 0; k < 6; ++k) {
        // The period divides here, so it must not be 0. Multiplying by the reciprocal can differ
        // in the last bit from dividing by N.
        const double inv = 1.0 / N[k];
        for (int i = 0; i < n; ++i) out.ma[k][i] = average(out.sumClose, i, N[k], inv);
    }
}

inline void exponentialAverages(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size());
    const int N[4] = {p.numEMAN1, p.numEMAN2, p.numEMAN3, p.numEMAN4};
    for (int k = 0; k < 4; ++k) {
        const double inv = 1.0 / (N[k] + 1);
        double e = 0;
        for (int i = N[k] - 1; i < n; ++i) {
            // 0 marks an average not yet started, so the first value is the close of bar N - 1.
            // With N = 3, closes of 10 and then 14 give 10 and 10 + 2 * 4 / 4 = 12.
            if (e == 0) e = in.c[i];
            e += 2 * (in.c[i] - e) * inv;
            out.ema[k][i] = e;
        }
    }
}

inline void boll(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N = p.numBollN;
    const double inv = 1.0 / N;
    const double* c = in.c.data();
    ExactSum sum;
    double middle = 0;
    for (int i = 0; i < n; ++i) {
        sum.add(c[i]);
        if (i >= N) sum.add(-c[i - N]);
        if (i < N - 1) continue;
        const double m = sum.value() * inv;
        out.MA[i] = m;
        // The first full window has no earlier mean to use, so the N - 1 closes before the bar
        // stand in. For N = 3 and closes 1, 2, 3 the middle is 1.5 while m is 2.
        if (middle <= 0) {
            double before = 0;
            for (int j = i - N + 1; j < i; ++j) before += c[j];
            middle = N > 1 ? before / (N - 1) : 0;
        }
        out.MB[i] = middle;
        // The deviation is taken around this bar's own mean m, not around the middle line. The
        // variance is narrowed to float before the root, which decides the resulting bits.
        out.MD[i] = double(std::sqrt(float(sum4(c, i, N, [m](double x) { return (x - m) * (x - m); }) / N)));
        out.UP[i] = middle + p.numBollP * out.MD[i];
        out.DN[i] = middle - p.numBollP * out.MD[i];
        // Stored after the bands are written, so each bar's middle line is the mean of the window
        // ending one bar earlier.
        middle = m;
    }
}

inline void kdj(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N1 = p.numKDJN1, N2 = p.numKDJN2, N3 = p.numKDJN3;
    ExactSum rsvSum, kSum;
    for (int i = 0; i < n; ++i) {
        if (i >= N1 - 1) {
            const double hh = highest(in.h.data(), i, N1), ll = lowest(in.l.data(), i, N1);
            out.KDJMax[i] = hh;
            out.KDJMin[i] = ll;
            // A window without any range would divide by zero and counts as 0.
            out.RSV[i] = hh == ll ? 0 : (in.c[i] - ll) * 100 / (hh - ll);
        }
        // Early bars enter the sum as zeros. With N1 = 9 and N2 = 3, bar 8 has only its own RSV in
        // the window, so an RSV of 60 gives K = 20.
        rsvSum.add(out.RSV[i]);
        if (i >= N2) rsvSum.add(-out.RSV[i - N2]);
        if (i >= N1 - 1) out.K[i] = i >= N2 - 1 ? rsvSum.value() * (1.0 / N2) : 0;
        // K[i] has to be written before it is added here, as D averages a window that includes the
        // current bar.
        kSum.add(out.K[i]);
        if (i >= N3) kSum.add(-out.K[i - N3]);
        if (i >= N1 - 1) {
            out.D[i] = i >= N3 - 1 ? kSum.value() * (1.0 / N3) : 0;
            // Cut off at 0 but not at 100: K = 20 and D = 40 give 0 instead of -20, while K = 90
            // and D = 60 give 150.
            out.J[i] = std::max(0.0, 3 * out.K[i] - 2 * out.D[i]);
        }
    }
}

inline void rsi(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size());
    const int N[3] = {p.numRSIN1, p.numRSIN2, p.numRSIN3};
    for (int k = 0; k < 3; ++k) {
        const double inv = 1.0 / N[k];
        double up = 0, all = 0;
        for (int i = N[k] - 1; i < n; ++i) {
            const double diff = in.c[i] - (i ? in.c[i - 1] : 0);
            // Both averages start from 0 and decay by (N - 1) / N per bar. With N = 6, a rise of 6
            // and then a fall of 3 give up = 1, then 5/6, and all = 1, then 8/6, so the index goes
            // from 100 to 62.5.
            up = (up * (N[k] - 1) + std::max(diff, 0.0)) * inv;
            all = (all * (N[k] - 1) + std::fabs(diff)) * inv;
            out.smaMax[k][i] = up;
            out.smaAbs[k][i] = all;
            // all stays 0 until the price moves. Since up cannot exceed all except by rounding,
            // the clamp only trims such excess.
            out.rsi[k][i] = all == 0 ? 0 : std::clamp(100 * up / all, 0.0, 100.0);
        }
    }
}

inline void macd(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size());
    const double inv1 = 1.0 / (p.numMACDN1 + 1), inv2 = 1.0 / (p.numMACDN2 + 1);
    const double weight = 2.0 / (p.numMACDN3 + 1), keep = 1 - weight;
    double e1 = 0, e2 = 0, dea = 0;
    // Bar 0 keeps zeros. Both averages are seeded with the close of bar 1, so DIF starts at about
    // 0, and dea needs no seed of its own.
    for (int i = 1; i < n; ++i) {
        const double c = in.c[i];
        if (e1 == 0) e1 = c;
        if (e2 == 0) e2 = c;
        e1 = (2 * c + (p.numMACDN1 - 1) * e1) * inv1;
        e2 = (2 * c + (p.numMACDN2 - 1) * e2) * inv2;
        dea = keep * dea + weight * (e1 - e2);
        out.macd1[i] = e1;
        out.macd2[i] = e2;
        out.DIF[i] = e1 - e2;
        out.DEA[i] = dea;
        out.MACD[i] = 2 * (out.DIF[i] - dea);
    }
}

inline void sar(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size());
    // The parameters are in hundredths: 2 means a step of 0.02.
    const double step = p.numSARN1 / 100.0, cap = p.numSARN2 / 100.0;
    // The run starts falling, with ep so large that the first low replaces it. From s = 0 the
    // first candidate is a small fraction of the price, so a second bar normally turns the run to
    // rising at once, with the first low as SAR.
    double s = 0, af = 0, ep = 3.4028234663852886e38;
    bool rising = false;
    for (int i = 0; i < n; ++i) {
        const double h = in.h[i], l = in.l[i];
        const double beforeHigh = i ? in.h[i - 1] : h, beforeLow = i ? in.l[i - 1] : l;
        // An ep of -100 marks a run that has just turned: the next bar's high or low is taken
        // unconditionally. Otherwise only a new extreme raises af, up to the cap.
        if (rising ? (ep == -100 || h > ep) : (ep == -100 || l < ep)) {
            ep = rising ? h : l;
            af = std::min(af + step, cap);
        }
        const double candidate = s + af * (ep - s);
        // The turn is decided by the next bar and recorded on this one. Rising with s = 100, ep =
        // 110 and af = 0.02, the candidate is 100.2; a next low of 100.1 sets this bar's SAR to
        // 110. The last bar has no successor, so its value can still change when a bar is
        // appended.
        if (i + 1 < n && (rising ? candidate > in.l[i + 1] : in.h[i + 1] > candidate)) {
            s = ep;
            af = 0;
            ep = -100;
            rising = !rising;
        } else {
            // Keeps the value on its side of the price: not above the last two lows when rising,
            // not below the last two highs when falling.
            s = rising ? std::min({candidate, beforeLow, l}) : std::max({candidate, h, beforeHigh});
        }
        out.SAR[i] = s;
        out.af[i] = af;
        out.ep[i] = ep;
        out.rising[i] = rising;
    }
}

inline double prevClose(const Inputs& in, int i) { return i ? in.c[i - 1] : in.o[i]; }

inline void atr(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N = p.numATRN;
    const double inv = 1.0 / N;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double pc = prevClose(in, i);
        // The previous close widens the range over a gap: high 12, low 11 and previous close 9
        // give 3, not 1.
        out.TR[i] = std::max(in.h[i], pc) - std::min(in.l[i], pc);
        sum += out.TR[i];
        // TR is stored for each bar, even before ATR begins, because both this window and
        // keltner() read it back.
        if (i > N - 1) sum -= out.TR[i - N];
        if (i >= N - 1) out.ATR[i] = sum * inv;
    }
}

inline void cci(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N = p.numCCIN;
    const double inv = 1.0 / N;
    for (int i = 0; i < n; ++i) {
        const double tp = (in.c[i] + in.h[i] + in.l[i]) / 3;
        const double ma = average(out.sumClose, i, N, inv);
        // The mean and the deviation are both taken over closes; the typical price enters only
        // through tp. Before the first full window md is 0, which makes CCI 0 below.
        const double md = i >= N - 1 ? sum4(in.c.data(), i, N, [ma](double x) { return std::fabs(ma - x); }) * inv : 0;
        out.CCI_TP[i] = tp;
        out.CCI_MA[i] = ma;
        out.CCI_MD[i] = md;
        out.CCI[i] = negligible(md, ma) ? 0 : (tp - ma) / md / 0.015;
    }
}

inline void bias(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size());
    const int N[3] = {p.numBIASN1, p.numBIASN2, p.numBIASN3};
    for (int k = 0; k < 3; ++k) {
        const double inv = 1.0 / N[k];
        for (int i = 0; i < n; ++i) {
            const double m = average(out.sumClose, i, N[k], inv);
            // The test for 0 also covers the early bars, where average() returns 0.
            out.bias[k][i] = m == 0 ? 0 : (in.c[i] - m) / m * 100;
        }
    }
}

inline void wr(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size());
    // Each period is paired with its target array, so both lines run through the same loop, each
    // starting at its own first full window.
    for (auto [N, line] : {std::pair{p.numWRN, &out.WR}, std::pair{p.numWRN2, &out.WR2}})
        for (int i = N - 1; i < n; ++i) {
            // A close at the top of the range gives 0 and one at the bottom 100: with 110, 100 and
            // a close of 108 the result is 20.
            const double hh = highest(in.h.data(), i, N), ll = lowest(in.l.data(), i, N);
            (*line)[i] = hh == ll ? 0 : 100 * (hh - in.c[i]) / (hh - ll);
        }
}

inline void bbi(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size());
    const int N[4] = {p.numBBIN1, p.numBBIN2, p.numBBIN3, p.numBBIN4};
    const double inv[4] = {1.0 / N[0], 1.0 / N[1], 1.0 / N[2], 1.0 / N[3]};
    const Array& S = out.sumClose;
    // Starting before all four windows are full would mix in zeros from average() and pull the
    // result down.
    for (int i = p.BBI_MaxN() - 1; i < n; ++i)
        out.BBI[i] = (average(S, i, N[0], inv[0]) + average(S, i, N[1], inv[1]) + average(S, i, N[2], inv[2]) +
                      average(S, i, N[3], inv[3])) *
                     0.25;
}

inline void ene(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N = p.numENE;
    const double inv = 1.0 / N, up = 1 + p.numENE1 / 100.0, down = 1 - p.numENE2 / 100.0;
    for (int i = N - 1; i < n; ++i) {
        const double m = average(out.sumClose, i, N, inv);
        out.ENE_Upper[i] = up * m;
        out.ENE_Lower[i] = down * m;
        // The centre is the midpoint of the bands, not the mean: with m = 100 and percentages of
        // 11 and 9 the bands are 111 and 91 and the centre is 101.
        out.ENE[i] = (out.ENE_Upper[i] + out.ENE_Lower[i]) * 0.5;
    }
}

inline void cdp(const Inputs& in, Outputs& out)
{
    const int n = int(in.c.size());
    for (int i = 1; i < n; ++i) {
        // All levels come from the previous bar, so bar 0 keeps zeros. High 12, low 10 and close
        // 11 give CDP 11, AH 13, AL 9, NH 12 and NL 10.
        const double pH = in.h[i - 1], pL = in.l[i - 1];
        const double t = (pH + pL + in.c[i - 1]) / 3;
        out.CDP[i] = t;
        out.AH[i] = t + (pH - pL);
        out.AL[i] = t - (pH - pL);
        out.NH[i] = 2 * t - pL;
        out.NL[i] = 2 * t - pH;
    }
}

inline void keltner(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N = p.numKC, N1 = p.numKC1;
    const double inv = 1.0 / (N + 1);
    double sum = 0, middle = 0;
    for (int i = 0; i < n; ++i) {
        sum += out.TR[i];
        if (i > N1 - 1) sum -= out.TR[i - N1];
        // Until N1 bars exist the mean is over those so far: bar 3 divides by 4 when N1 is 10.
        out.KC_ATR[i] = sum * (1.0 / std::min(i + 1, N1));
        if (middle == 0) middle = in.c[i];
        middle = (2 * in.c[i] + (N - 1) * middle) * inv;
        out.KC_ML[i] = middle;
        // Bar 0 gets a middle line but leaves both bands at 0.
        if (i >= 1) {
            out.KC_UB[i] = middle + 2 * out.KC_ATR[i];
            out.KC_LB[i] = middle - 2 * out.KC_ATR[i];
        }
    }
}

inline void arbr(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N = p.numARBR;
    const double inv = 1.0 / N;
    double ho = 0, ol = 0, hyc = 0, ycl = 0;
    for (int i = 0; i < n; ++i) {
        const double pc = prevClose(in, i);
        // The running totals are stored as they grow, so a window is later the difference of two
        // entries.
        out.sumHO[i] = ho += in.h[i] - in.o[i];
        out.sumOL[i] = ol += in.o[i] - in.l[i];
        out.sumHYC[i] = hyc += std::max(in.h[i] - pc, 0.0);
        out.sumYCL[i] = ycl += std::max(pc - in.l[i], 0.0);
        // Entry i - N must exist, so the first ratios appear at bar N, one bar after average() has
        // its first value.
        if (i < N) continue;
        const double mean = average(out.sumClose, i, N, inv);
        const double num = (ho - out.sumHO[i - N]) * inv, den = (ol - out.sumOL[i - N]) * inv;
        // Subtracting long totals can leave a tiny residue instead of 0, so the denominator is
        // judged against the mean price. Window sums of 6 and 4 give 150.
        out.AR[i] = negligible(den, mean) ? 0 : num / den * 100;
        const double num2 = (hyc - out.sumHYC[i - N]) * inv, den2 = (ycl - out.sumYCL[i - N]) * inv;
        out.BR[i] = negligible(den2, mean) ? 0 : num2 / den2 * 100;
    }
}

inline void cr(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N = p.numCR;
    const double inv = 1.0 / N;
    const Array& S = out.sumClose;
    double p1 = 0, p2 = 0;
    for (int i = 0; i < n; ++i) {
        const double t = i ? (in.h[i - 1] + in.l[i - 1] + in.c[i - 1]) / 3 : 0;
        // The reference is the previous bar's typical price, or this bar's open where there is
        // none. Unlike the BR sums, the differences taken from it are not cut at 0.
        const double m = (i == 0 || t == 0) ? in.o[i] : t;
        out.CR_M[i] = m;
        out.sumP1[i] = p1 += in.h[i] - m;
        out.sumP2[i] = p2 += m - in.l[i];
        const double w1 = i >= N ? p1 - out.sumP1[i - N] : p1;
        double w2 = i >= N ? p2 - out.sumP2[i - N] : p2;
        // Before bar N the window is all bars so far, as for w1 and w2; average() would return 0
        // there and leave negligible() without a scale.
        const double mean = i >= N ? (S[i] - S[i - N]) * inv : S[i] * (1.0 / (i + 1));
        // A vanishing denominator becomes 1, so CR is then w1 * 100, and the replaced value is
        // what CR_P2 stores.
        if (negligible(w2, mean)) w2 = 1;
        out.CR_P1[i] = w1;
        out.CR_P2[i] = w2;
        out.CR[i] = w1 / w2 * 100;
    }
    const int M[4] = {p.numCR1, p.numCR2, p.numCR3, p.numCR4};
    for (int k = 0; k < 4; ++k) {
        ExactSum sum;
        for (int i = 0; i < n; ++i) {
            sum.add(out.CR[i]);
            if (i >= M[k]) sum.add(-out.CR[i - M[k]]);
            if (i >= M[k] - 1) out.crMean[k][i] = sum.value() * (1.0 / M[k]);
        }
    }
}

inline void osc(const Inputs& in, const LTStockParams& p, Outputs& out)
{
    const int n = int(in.c.size()), N = p.numOSC;
    const double inv = 1.0 / N, invE = 1.0 / (p.numOSC1 + 1);
    double e = 0;
    for (int i = N; i < n; ++i) {
        const double v = (in.c[i] - average(out.sumClose, i, N, inv)) * 100;
        // The first bar is recognised by its index, not by e == 0, because a difference of 0 is a
        // valid value here.
        e = i == N ? v : (2 * v + (p.numOSC1 - 1) * e) * invE;
        out.OSC[i] = v;
        out.OSCEMA[i] = e;
    }
}

// Every indicator over the whole history; `out` is sized for it and holds zeros where an
// indicator has no value yet.
inline void pass(const Inputs& in, const LTStockParams& params, Outputs& out)
{
    // The functions below must get p and not params: they use the periods as divisors and offsets
    // without checks of their own.
    const LTStockParams p = params.clamped();
    basics(in, out);
    movingAverages(in, p, out);
    exponentialAverages(in, p, out);
    boll(in, p, out);
    kdj(in, p, out);
    rsi(in, p, out);
    macd(in, p, out);
    sar(in, p, out);
    atr(in, p, out);
    cci(in, p, out);
    bias(in, p, out);
    wr(in, p, out);
    bbi(in, p, out);
    ene(in, p, out);
    cdp(in, out);
    keltner(in, p, out);
    arbr(in, p, out);
    cr(in, p, out);
    osc(in, p, out);
}

} // namespace plainind
