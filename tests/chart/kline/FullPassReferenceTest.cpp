// The full pass against a reference written bar by bar: one loop over the bars that computes every
// indicator of a bar before the next one, reading back into whole-history arrays and rescanning the
// windows of the extremes. The engine computes in blocks, indicator by indicator; both must give the
// same bits for every field of every bar.
#include "chart/kline/LTStockCalculator.h"
#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Starting extreme point of the SAR: the first bar's low is below it, so that bar takes the
// falling branch and sets a real extreme.
constexpr double kFltMax = 3.4028234663852886e38;

// A window sum that keeps its rounding error aside (what the engine's windows do).
struct CompensatedSum {
    double hi = 0, lo = 0;
    // Recovers the exact rounding error of hi + x, whichever of the two is larger, and gathers it
    // in lo. Adding 1 to 1e16 leaves hi at 1e16 and puts 1 in lo; adding -1e16 then brings hi to
    // 0, and value() still gives 1. Compiler options that reassociate floating-point arithmetic
    // would cancel the correction to zero.
    void add(double x)
    {
        const double s = hi + x;
        const double bp = s - hi;
        lo += (hi - (s - bp)) + (x - bp);
        hi = s;
    }
    double value() const { return hi + lo; }
};

// Multiplying by a rounded reciprocal and dividing can differ in the last bit: 49 * (1.0 / 49) is
// not exactly 1. The pass below uses inv() in some formulas and a plain division in others, and
// swapping one for the other can break the bitwise match.
double inv(int k) { return 1.0 / double(k); }

// Four interleaved partial sums over v[i - N + 1 .. i], joined pairwise.
template <class F>
double sum4(const std::vector<double>& v, int i, int N, F f)
{
    double a = 0, b = 0, c = 0, d = 0;
    int j = i - N + 1;
    for (; j + 3 <= i; j += 4) {
        a += f(v[size_t(j)]);
        b += f(v[size_t(j + 1)]);
        c += f(v[size_t(j + 2)]);
        d += f(v[size_t(j + 3)]);
    }
    for (; j <= i; ++j) a += f(v[size_t(j)]);
    return (a + b) + (c + d);
}

// The highest (lowest) of v[i - N + 1 .. i]; of equal values the latest counts.
double highest(const std::vector<double>& v, int i, int N)
{
    double m = v[size_t(i - N + 1)];
    for (int j = i - N + 2; j <= i; ++j) m = m > v[size_t(j)] ? m : v[size_t(j)];
    return m;
}
double lowest(const std::vector<double>& v, int i, int N)
{
    double m = v[size_t(i - N + 1)];
    for (int j = i - N + 2; j <= i; ++j) m = m < v[size_t(j)] ? m : v[size_t(j)];
    return m;
}

// The threshold is LTStockMO's own, so the reference keeps no second copy of it.
bool negligible(double value, double scale) { return LTStockMO::isNegligible(value, scale); }

// Reads the four prices of each bar and writes the indicator fields in place. Running state lives
// in the locals declared before the loop, so the bars must be visited in order from the first; an
// empty list is left as it is.
void referencePass(LTStockMOList& bars, const LTStockParams& params)
{
    // The periods serve as divisors and as distances to index back, so the raw parameters are not
    // used past this line.
    const LTStockParams p = params.clamped();
    const int n = int(bars.size());
    const size_t len = size_t(n);
    std::vector<double> C(len), S(len), TR(len), RSV(len), Kv(len), CRv(len), H(len), L(len);
    std::vector<double> HO(len), OL(len), HYC(len), YCL(len), P1(len), P2(len);
    // Highs and lows are filled in for the whole list up front because the SAR step looks one bar
    // ahead; the other arrays grow with the loop.
    for (int i = 0; i < n; ++i) {
        H[size_t(i)] = bars[size_t(i)]->highestPrice;
        L[size_t(i)] = bars[size_t(i)]->lowestPrice;
    }
    const int maN[6] = {p.numMAN1, p.numMAN2, p.numMAN3, p.numMAN4, p.numMAN5, p.numMAN6};
    const int emaN[4] = {p.numEMAN1, p.numEMAN2, p.numEMAN3, p.numEMAN4};
    const int rsiN[3] = {p.numRSIN1, p.numRSIN2, p.numRSIN3};
    const int biasN[3] = {p.numBIASN1, p.numBIASN2, p.numBIASN3};
    const int crN[4] = {p.numCR1, p.numCR2, p.numCR3, p.numCR4};
    // These windows slide by adding the new value and subtracting the one that leaves, which would
    // let rounding errors pile up in a plain sum.
    CompensatedSum bollSum, rsvSum, kSum, crSum[4];
    double pC = 0, pH = 0, pL = 0, pO = 0, sumC = 0;
    // Zero in these averages means "not seeded yet"; the first bar that qualifies puts a starting
    // value in.
    double ema[4] = {0, 0, 0, 0}, bollMiddle = 0;
    bool rising = false;
    double sar = 0, af = 0, ep = kFltMax;
    double trSum = 0, kcSum = 0, kcMiddle = 0;
    double smaMax[3] = {0, 0, 0}, smaAbs[3] = {0, 0, 0};
    double macd1 = 0, macd2 = 0, dea = 0;
    double sHO = 0, sOL = 0, sHYC = 0, sYCL = 0, sP1 = 0, sP2 = 0, oscEma = 0;

    for (int i = 0; i < n; ++i) {
        LTStockMO& b = *bars[size_t(i)];
        const size_t u = size_t(i);
        const double c = b.closePrice, h = b.highestPrice, l = b.lowestPrice, o = b.openPrice;
        // Many branches below skip a field while its window is short, so the cleared value is what
        // remains. RSV, K and CCI_MD are even read back in that state, which is why clearing comes
        // first.
        b.clearValues();
        b.closePricePre = pC;
        b.highestPricePre = pH;
        b.lowestPricePre = pL;
        b.openPricePre = pO;
        b.higherPrice = std::max(o, c);
        b.lowerPrice = std::min(o, c);
        sumC += c;
        b.sumClosePrice = sumC;
        C[u] = c;
        S[u] = sumC;
        // Mean of the last N closes as a difference of running totals, or 0 while there are fewer
        // than N. The bar N - 1 is a case of its own because no total precedes bar 0: with N = 3,
        // bar 2 takes the whole sum and bar 3 subtracts S[0].
        auto maC = [&](int N) {
            if (i >= N) return (sumC - S[u - size_t(N)]) * inv(N);
            return i == N - 1 ? sumC * inv(N) : 0.0;
        };

        double* maField[6] = {&b.MA5, &b.MA10, &b.MA20, &b.MA60, &b.MA120, &b.MA250};
        for (int k = 0; k < 6; ++k) *maField[k] = maC(maN[k]);

        double* emaField[4] = {&b.EMA, &b.EMA2, &b.EMA3, &b.EMA4};
        for (int k = 0; k < 4; ++k) {
            if (i < emaN[k] - 1) continue;
            // Seeds with the close of bar N - 1, not with an average of the bars before. The
            // update that follows then adds 2 * 0, so the first value is that close itself.
            if (ema[k] == 0) ema[k] = c;
            ema[k] += 2 * (c - ema[k]) * inv(emaN[k] + 1);
            *emaField[k] = ema[k];
        }

        if (const int N = p.numBollN; true) {
            bollSum.add(c);
            // Once i reaches N, the close of bar i - N leaves, so the sum again covers N bars.
            if (i >= N) bollSum.add(-C[u - size_t(N)]);
            if (i >= N - 1) {
                const double m = bollSum.value() * inv(N);
                b.MA = m;
                // The middle band is the mean of the window ending one bar earlier, which
                // bollMiddle carries over. The first full window has no such predecessor and
                // averages the N - 1 closes before the bar: with N = 20, bar 19 uses bars 0 to 18
                // and bar 20 uses bars 0 to 19. A mean of zero, as with zero prices, comes through
                // here again.
                if (bollMiddle <= 0) {
                    double before = 0;
                    for (int j = i - N + 1; j < i; ++j) before += C[size_t(j)];
                    bollMiddle = N > 1 ? before / (N - 1) : 0;
                }
                b.MB = bollMiddle;
                // The deviation is measured from the current mean m, although the bands are
                // centred on MB. The root is taken in single precision and widened afterwards; a
                // double root would give other bits.
                b.MD = double(std::sqrt(float(sum4(C, i, N, [m](double x) { return (x - m) * (x - m); }) / N)));
                b.UP = b.MB + p.numBollP * b.MD;
                b.DN = b.MB - p.numBollP * b.MD;
                bollMiddle = m;
            }
        }

        if (i >= p.numKDJN1 - 1) {
            b.KDJMax = highest(H, i, p.numKDJN1);
            b.KDJMin = lowest(L, i, p.numKDJN1);
            // A window without any range gives 0 rather than a division by zero. With a high of
            // 12, a low of 8 and a close of 11, RSV is 3 * 100 / 4 = 75.
            b.RSV = b.KDJMax == b.KDJMin ? 0 : (c - b.KDJMin) * 100 / (b.KDJMax - b.KDJMin);
        }
        // RSV enters its window on every bar, even before the first high-low window is full, so
        // that each later subtraction removes a value that was really added. K is handled the same
        // way for D.
        RSV[u] = b.RSV;
        rsvSum.add(b.RSV);
        if (i >= p.numKDJN2) rsvSum.add(-RSV[u - size_t(p.numKDJN2)]);
        if (i >= p.numKDJN1 - 1) b.K = i >= p.numKDJN2 - 1 ? rsvSum.value() * inv(p.numKDJN2) : 0;
        Kv[u] = b.K;
        kSum.add(b.K);
        if (i >= p.numKDJN3) kSum.add(-Kv[u - size_t(p.numKDJN3)]);
        if (i >= p.numKDJN1 - 1) {
            b.D = i >= p.numKDJN3 - 1 ? kSum.value() * inv(p.numKDJN3) : 0;
            // J has a floor at 0 but no ceiling: K = 20 and D = 50 would give -40 and become 0,
            // while K = 90 and D = 60 give 150.
            b.J = std::max(0.0, 3 * b.K - 2 * b.D);
        }

        {
            // On the first bar pC is 0, so the whole close counts as a move. That reaches the
            // averages only for a period of 1, since longer ones skip bar 0.
            const double diff = c - pC;
            const double rise = std::max(diff, 0.0), move = std::fabs(diff);
            double* maxField[3] = {&b.SMA_MAX1, &b.SMA_MAX2, &b.SMA_MAX3};
            double* absField[3] = {&b.SMA_ABS1, &b.SMA_ABS2, &b.SMA_ABS3};
            double* rsiField[3] = {&b.RSI1, &b.RSI2, &b.RSI3};
            for (int k = 0; k < 3; ++k) {
                if (i < rsiN[k] - 1) continue;
                // Smoothing starts from 0 at bar N - 1 and ignores earlier moves: with a period of
                // 6, bar 5 holds one sixth of its own rise.
                smaMax[k] = (smaMax[k] * (rsiN[k] - 1) + rise) * inv(rsiN[k]);
                smaAbs[k] = (smaAbs[k] * (rsiN[k] - 1) + move) * inv(rsiN[k]);
                *maxField[k] = smaMax[k];
                *absField[k] = smaAbs[k];
                *rsiField[k] = LTStockMO::safeRSI(smaMax[k], smaAbs[k]);
            }
        }

        // Both averages are seeded with the close of bar 1, so DIF starts at about zero there; bar
        // 0 keeps its cleared values.
        if (i >= 1) {
            if (macd1 == 0) macd1 = c;
            if (macd2 == 0) macd2 = c;
            macd1 = (2 * c + (p.numMACDN1 - 1) * macd1) * inv(p.numMACDN1 + 1);
            macd2 = (2 * c + (p.numMACDN2 - 1) * macd2) * inv(p.numMACDN2 + 1);
            b.macd_EMA1 = macd1;
            b.macd_EMA2 = macd2;
            b.DIF = macd1 - macd2;
            // The weight is a true division, unlike the inv() factors above; a period of 9 gives
            // 0.2 for the new DIF and 0.8 for the old DEA.
            const double weight = 2.0 / (p.numMACDN3 + 1);
            dea = (1 - weight) * dea + weight * b.DIF;
            b.DEA = dea;
            b.MACD = 2 * (b.DIF - dea);
        }

        {
            // The parameters are in hundredths: 2 means that af grows by 0.02 with each new
            // extreme, up to the cap.
            const double step = p.numSARN1 / 100.0, cap = p.numSARN2 / 100.0;
            const double beforeHigh = i == 0 ? h : pH, beforeLow = i == 0 ? l : pL;
            // An ep of -100 marks a reversal on the bar before and makes this bar's high or low
            // the new extreme whatever its value. Otherwise ep and af change only when the price
            // goes beyond the old extreme.
            if (rising) {
                if (ep == -100 || h > ep) {
                    ep = h;
                    af = std::min(af + step, cap);
                }
            } else if (ep == -100 || l < ep) {
                ep = l;
                af = std::min(af + step, cap);
            }
            // On bar 0 sar is still 0, so with a low of 1 and a step of 0.02 the candidate is
            // 0.02. A next high above that turns the trend to rising at once, with sar at the low
            // of 1.
            const double candidate = sar + af * (ep - sar);
            // The reversal is decided by the next bar's price, so the last bar cannot reverse, and
            // its SAR may change when another bar is appended.
            const bool hasNext = i + 1 < n;
            const bool reverse =
                hasNext && (rising ? candidate > L[u + 1] : H[u + 1] > candidate);
            if (reverse) {
                // The new trend starts from the old one's extreme. With af back at 0, the next bar
                // sets it to one step.
                sar = ep;
                af = 0;
                ep = -100;
                rising = !rising;
            } else if (rising) {
                // A rising SAR is held at or below the lows of this bar and the previous one; the
                // falling branch mirrors this with the highs.
                sar = std::min({candidate, beforeLow, l});
            } else {
                sar = std::max({candidate, h, beforeHigh});
            }
            b.SAR = sar;
            b.af = af;
            b.ep = ep;
            b.SAR_Lasttrend = rising;
        }

        // The first bar has no previous close and uses its own open. The true range, KC_ATR, HYC
        // and YCL all depend on this value.
        const double prevClose = i == 0 ? o : pC;
        const double tr = std::max(h, prevClose) - std::min(l, prevClose);
        b.TRi = tr;
        TR[u] = tr;
        trSum += tr;
        if (const int N = p.numATRN; i == N - 1) {
            b.ATR = trSum * inv(N);
        } else if (i > N - 1) {
            // The new range was added before the old one is subtracted. This sum is not
            // compensated, so the order of the two steps affects the bits.
            trSum -= TR[u - size_t(N)];
            b.ATR = trSum * inv(N);
        }

        b.CCI_TP = (c + h + l) / 3;
        b.CCI_MA = maC(p.numCCIN);
        // The typical price is compared with a mean of closes, and the deviation is that of the
        // closes too, not of the typical prices.
        if (const int N = p.numCCIN; i >= N - 1) {
            const double ma = b.CCI_MA;
            b.CCI_MD = sum4(C, i, N, [ma](double x) { return std::fabs(ma - x); }) * inv(N);
        }
        // When prices are flat, the deviation is nothing but rounding noise at most, and dividing
        // by it would give a meaningless large number.
        b.CCI = negligible(b.CCI_MD, b.CCI_MA) ? 0 : (b.CCI_TP - b.CCI_MA) / b.CCI_MD / 0.015;

        double* biasField[3] = {&b.BIAS_6, &b.BIAS_12, &b.BIAS_24};
        for (int k = 0; k < 3; ++k) {
            // maC() returns 0 for a short window, so the zero test covers both missing history and
            // zero prices. A close of 110 over a mean of 100 gives 10.
            const double m = maC(biasN[k]);
            *biasField[k] = m == 0 ? 0 : (c - m) / m * 100;
        }

        // Measured down from the high: with a high of 12, a low of 8 and a close of 11 the result
        // is 25. The callers check that the window is full, as highest() and lowest() require.
        auto wr = [&](int N) {
            const double hh = highest(H, i, N), ll = lowest(L, i, N);
            return hh == ll ? 0 : 100 * (hh - c) / (hh - ll);
        };
        if (i >= p.numWRN - 1) b.WR = wr(p.numWRN);
        if (i >= p.numWRN2 - 1) b.WR2 = wr(p.numWRN2);

        // Without this wait, a window that is still short would put a 0 into the average and pull
        // it down.
        if (i >= p.BBI_MaxN() - 1)
            b.BBI = (maC(p.numBBIN1) + maC(p.numBBIN2) + maC(p.numBBIN3) + maC(p.numBBIN4)) * 0.25;

        // The two percentages may differ, so ENE is the middle of the bands and not always the
        // mean: with m = 100, 10 above and 6 below give 110, 94 and 102.
        if (i >= p.numENE - 1) {
            const double m = maC(p.numENE);
            b.ENE_Upper = (1 + p.numENE1 / 100.0) * m;
            b.ENE_Lower = (1 - p.numENE2 / 100.0) * m;
            b.ENE = (b.ENE_Upper + b.ENE_Lower) * 0.5;
        }

        // Built from the previous bar's prices and used twice, for CDP here and for CR_M further
        // down. A previous high of 12, low of 9 and close of 12 give CDP 11, AH 14, AL 8, NH 13
        // and NL 10.
        const double typical = (pH + pL + pC) / 3;
        if (i >= 1) {
            b.CDP = typical;
            b.AH = b.CDP + (pH - pL);
            b.AL = b.CDP - (pH - pL);
            b.NH = 2 * b.CDP - pL;
            b.NL = 2 * b.CDP - pH;
        }

        {
            const int N1 = p.numKC1;
            kcSum += tr;
            // Unlike ATR, this average has a value from the first bar on, taken over the bars seen
            // so far until N1 of them exist.
            if (i < N1 - 1) {
                b.KC_ATR = kcSum * inv(i + 1);
            } else if (i == N1 - 1) {
                b.KC_ATR = kcSum * inv(N1);
            } else {
                kcSum -= TR[u - size_t(N1)];
                b.KC_ATR = kcSum * inv(N1);
            }
            if (kcMiddle == 0) kcMiddle = c;
            kcMiddle = (2 * c + (p.numKC - 1) * kcMiddle) * inv(p.numKC + 1);
            b.KC_ML = kcMiddle;
            if (i >= 1) {
                b.KC_UB = b.KC_ML + 2 * b.KC_ATR;
                b.KC_LB = b.KC_ML - 2 * b.KC_ATR;
            }
        }

        sHO += h - o;
        sOL += o - l;
        sHYC += std::max(h - prevClose, 0.0);
        sYCL += std::max(prevClose - l, 0.0);
        b.ARBR_sumHO = HO[u] = sHO;
        b.ARBR_sumOL = OL[u] = sOL;
        b.ARBR_sumHYC = HYC[u] = sHYC;
        b.ARBR_sumYCL = YCL[u] = sYCL;
        // Starts at bar N, one later than the moving averages, because the window is a difference
        // from the total at bar i - N. With N = 26 the first result covers bars 1 to 26 and leaves
        // out bar 0.
        if (const int N = p.numARBR; i >= N) {
            const double mean = maC(N);
            const size_t w = u - size_t(N);
            const double ho = (sHO - HO[w]) * inv(N), ol = (sOL - OL[w]) * inv(N);
            const double hyc = (sHYC - HYC[w]) * inv(N), ycl = (sYCL - YCL[w]) * inv(N);
            b.AR = negligible(ol, mean) ? 0 : ho / ol * 100;
            b.BR = negligible(ycl, mean) ? 0 : hyc / ycl * 100;
        }

        b.CR_M = (i == 0 || typical == 0) ? o : typical;
        sP1 += h - b.CR_M;
        sP2 += b.CR_M - l;
        b.CR_SumP1 = P1[u] = sP1;
        b.CR_SumP2 = P2[u] = sP2;
        const int crWindow = p.numCR;
        // Until the window is full, the totals since bar 0 stand in, so CR has a value on every
        // bar.
        b.CR_P1 = i >= crWindow ? sP1 - P1[u - size_t(crWindow)] : sP1;
        b.CR_P2 = i >= crWindow ? sP2 - P2[u - size_t(crWindow)] : sP2;
        const double crMean = i >= crWindow ? (sumC - S[u - size_t(crWindow)]) * inv(crWindow) : sumC * inv(i + 1);
        // The replacement is stored in the field as well, and CR becomes CR_P1 * 100: a CR_P1 of
        // 0.05 gives 5.
        if (negligible(b.CR_P2, crMean)) b.CR_P2 = 1;
        b.CR = b.CR_P1 / b.CR_P2 * 100;
        CRv[u] = b.CR;
        double* crField[4] = {&b.CR_M1, &b.CR_M2, &b.CR_M3, &b.CR_M4};
        for (int k = 0; k < 4; ++k) {
            crSum[k].add(b.CR);
            if (i >= crN[k]) crSum[k].add(-CRv[u - size_t(crN[k])]);
            if (i >= crN[k] - 1) *crField[k] = crSum[k].value() * inv(crN[k]);
        }

        if (const int N = p.numOSC; i >= N) {
            b.OSC = (c - maC(N)) * 100;
            // Seeding goes by the bar number and not by a zero value, so an average that happens
            // to reach 0 is not restarted.
            oscEma = i == N ? b.OSC : (2 * b.OSC + (p.numOSC1 - 1) * oscEma) * inv(p.numOSC1 + 1);
            b.OSCEMA = oscEma;
        }

        // This must stay at the end of the loop body, since the steps above still need the
        // previous bar's prices.
        pC = c;
        pH = h;
        pL = l;
        pO = o;
    }
}

// ---------------------------------------------------------------- inputs

enum class Prices { Walk, Flat, Zero, Climb, Large, Gappy };

// The same kind, count and seed give the same prices, which lets the reference and the engine work
// on separate but equal lists. Each bar opens at the previous close.
LTStockMOList makeBars(Prices kind, int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> move(0, 0.0004);
    std::uniform_int_distribution<int> gap(0, 9);
    LTStockMOList bars;
    double price = kind == Prices::Large ? 43000.12 : 1.08543;
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<LTStockMO>();
        double o = price, c = price, h = price, l = price;
        switch (kind) {
        case Prices::Walk:
        case Prices::Large:
            // For large prices a typical move is about 0.0004 * 40000 = 16, while the wicks stay
            // near 0.0004, so small ranges meet large totals.
            c = o + move(rng) * (kind == Prices::Large ? 40000 : 1);
            h = std::max(o, c) + std::fabs(move(rng));
            l = std::min(o, c) - std::fabs(move(rng));
            break;
        case Prices::Flat: break;
        case Prices::Zero: o = c = h = l = 0; break;
        // The open is the low and also the previous close, so the divisors of AR and BR are
        // exactly zero.
        case Prices::Climb:
            c = o + 0.001;
            h = c;
            l = o;
            break;
        case Prices::Gappy:  // flat runs, jumps and bars whose open is their low or high
            // About three bars in ten jump, by -0.04 to +0.05; the others close where they opened.
            if (gap(rng) < 3) c = o + (gap(rng) - 4) * 0.01;
            h = gap(rng) < 5 ? std::max(o, c) : std::max(o, c) + 0.002;
            l = gap(rng) < 5 ? std::min(o, c) : std::min(o, c) - 0.002;
            break;
        }
        b->openPrice = o;
        b->closePrice = c;
        b->highestPrice = h;
        b->lowestPrice = l;
        b->timeSec = 1'700'000'000 + qint64(i) * 60;
        b->entimeSec = b->timeSec + 60;
        price = c;
        bars.push_back(std::move(b));
    }
    return bars;
}

// Sets the window lengths alone; the band width, the SAR steps and the ENE percentages keep their
// defaults.
LTStockParams periods(int value)
{
    LTStockParams p;
    for (int* f : {&p.numMAN1, &p.numMAN2, &p.numMAN3, &p.numMAN4, &p.numMAN5, &p.numMAN6, &p.numEMAN1,
                   &p.numEMAN2, &p.numEMAN3, &p.numEMAN4, &p.numBollN, &p.numBBIN1, &p.numBBIN2, &p.numBBIN3,
                   &p.numBBIN4, &p.numENE, &p.numKC, &p.numKC1, &p.numMACDN1, &p.numMACDN2, &p.numMACDN3,
                   &p.numKDJN1, &p.numKDJN2, &p.numKDJN3, &p.numRSIN1, &p.numRSIN2, &p.numRSIN3, &p.numATRN,
                   &p.numCCIN, &p.numBIASN1, &p.numBIASN2, &p.numBIASN3, &p.numWRN, &p.numWRN2, &p.numARBR,
                   &p.numCR, &p.numCR1, &p.numCR2, &p.numCR3, &p.numCR4, &p.numOSC, &p.numOSC1})
        *f = value;
    return p;
}

LTStockParams randomPeriods(unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> period(1, 300), band(0, 5), step(1, 10);
    LTStockParams p = periods(1);
    for (int* f : {&p.numMAN1, &p.numMAN2, &p.numMAN3, &p.numMAN4, &p.numMAN5, &p.numMAN6, &p.numEMAN1,
                   &p.numEMAN2, &p.numEMAN3, &p.numEMAN4, &p.numBollN, &p.numBBIN1, &p.numBBIN2, &p.numBBIN3,
                   &p.numBBIN4, &p.numENE, &p.numKC, &p.numKC1, &p.numMACDN1, &p.numMACDN2, &p.numMACDN3,
                   &p.numKDJN1, &p.numKDJN2, &p.numKDJN3, &p.numRSIN1, &p.numRSIN2, &p.numRSIN3, &p.numATRN,
                   &p.numCCIN, &p.numBIASN1, &p.numBIASN2, &p.numBIASN3, &p.numWRN, &p.numWRN2, &p.numARBR,
                   &p.numCR, &p.numCR1, &p.numCR2, &p.numCR3, &p.numCR4, &p.numOSC, &p.numOSC1})
        *f = period(rng);
    p.numBollP = band(rng);
    p.numSARN1 = step(rng);
    // The cap runs from 4 to 40 and the step from 1 to 10, so the cap can be the smaller one and
    // then limits af from the first step.
    p.numSARN2 = step(rng) * 4;
    p.numENE1 = band(rng) * 3;
    p.numENE2 = band(rng) * 2;
    return p;
}

// The values go unclamped to both passes, so the engine has to bring them into range just as
// clamped() does for the reference.
LTStockParams outOfRange()
{
    LTStockParams p = periods(-3);
    p.numMAN6 = 100000;
    p.numBollN = 301;
    p.numKDJN1 = 999;
    p.numCR1 = 0;
    return p;
}

// Comparing bits tells +0 from -0 and accepts a NaN that matches exactly, neither of which ==
// would do.
std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

struct PassCase {
    // Becomes part of the test's name, so it must be unique within its suite and use only letters,
    // digits and underscores.
    const char* name;
    Prices prices;
    int count;
    LTStockParams params;
};

class FullPassAgainstReference : public ::testing::TestWithParam<PassCase> {};

// The bars after the engine's pass, every value set to garbage before it: values left by earlier
// work must not show through.
LTStockMOList enginePass(const PassCase& c, LTStockCalculator::Lanes lanes)
{
    LTStockMOList engine = makeBars(c.prices, c.count, 11);
    for (const auto& b : engine) {
        // The garbage is written after makeBars() has set the prices, so doubleFields() must not
        // list the four input prices.
        for (const auto& [name, member] : LTStockValues::doubleFields()) (*b).*member = -777.25;
        b->SAR_Lasttrend = true;
    }
    // The widest lanes are reached through the list update and the others through fullPass(), so
    // both entry points are exercised.
    if (lanes == LTStockCalculator::Lanes::Widest) LTStockMO::updateIndicatorsWithList(engine, c.params);
    else LTStockCalculator::fullPass(engine, c.params, lanes);
    return engine;
}

void expectSameBits(const LTStockMOList& engine, const LTStockMOList& reference)
{
    int mismatches = 0;
    for (size_t i = 0; i < engine.size(); ++i) {
        for (const auto& [name, member] : LTStockValues::doubleFields()) {
            const double got = (*engine[i]).*member, want = (*reference[i]).*member;
            // The count rises only on a difference and covers all of them, while the messages stop
            // after ten so that a broken indicator does not flood the log.
            if (bitsOf(got) != bitsOf(want) && ++mismatches <= 10)
                ADD_FAILURE() << "bar " << i << " " << name << ": engine " << got << ", reference " << want;
        }
        if (engine[i]->SAR_Lasttrend != reference[i]->SAR_Lasttrend && ++mismatches <= 10)
            ADD_FAILURE() << "bar " << i << " SAR_Lasttrend";
    }
    EXPECT_EQ(mismatches, 0);
}

// With the widest lanes this processor has, and two bars at a time as on one without AVX2.
TEST_P(FullPassAgainstReference, GivesTheSameBitsForEveryFieldOfEveryBar)
{
    const PassCase& c = GetParam();
    // One reference serves both runs, as the comparison only reads it; enginePass() builds fresh
    // bars for each lane width.
    LTStockMOList reference = makeBars(c.prices, c.count, 11);
    referencePass(reference, c.params);
    for (const auto lanes : {LTStockCalculator::Lanes::Widest, LTStockCalculator::Lanes::Two}) {
        SCOPED_TRACE(lanes == LTStockCalculator::Lanes::Widest ? "widest lanes" : "two lanes");
        expectSameBits(enginePass(c, lanes), reference);
    }
}

// Lengths around powers of two (the engine works in blocks of bars) and its 300-bar reach back, and
// shorter than the longest periods.
INSTANTIATE_TEST_SUITE_P(Cases, FullPassAgainstReference, ::testing::Values(
    PassCase{"Empty", Prices::Walk, 0, LTStockParams{}},
    PassCase{"OneBar", Prices::Walk, 1, LTStockParams{}},
    PassCase{"TwoBars", Prices::Walk, 2, LTStockParams{}},
    PassCase{"ShorterThanLongestPeriod", Prices::Walk, 200, LTStockParams{}},
    PassCase{"OneBarShortOf128", Prices::Walk, 127, LTStockParams{}},
    PassCase{"Bars128", Prices::Walk, 128, LTStockParams{}},
    PassCase{"Bars129", Prices::Walk, 129, LTStockParams{}},
    PassCase{"Bars256", Prices::Walk, 256, LTStockParams{}},
    PassCase{"Bars257", Prices::Walk, 257, LTStockParams{}},
    PassCase{"ManyBlocks", Prices::Walk, 2600, LTStockParams{}},
    PassCase{"PeriodsOfOne", Prices::Walk, 600, periods(1)},
    PassCase{"PeriodsOfTwo", Prices::Gappy, 600, periods(2)},
    PassCase{"LongestPeriodsOnFewerBars", Prices::Walk, 299, periods(300)},
    PassCase{"LongestPeriodsJustCovered", Prices::Walk, 302, periods(300)},
    PassCase{"LongestPeriodsAcrossBlocks", Prices::Walk, 1500, periods(300)},
    PassCase{"RandomPeriods", Prices::Walk, 1300, randomPeriods(3)},
    PassCase{"OtherRandomPeriods", Prices::Gappy, 1031, randomPeriods(8)},
    PassCase{"PeriodsOutOfRange", Prices::Walk, 900, outOfRange()},
    PassCase{"FlatPrices", Prices::Flat, 700, LTStockParams{}},
    PassCase{"ZeroPrices", Prices::Zero, 520, LTStockParams{}},
    PassCase{"ClimbingPrices", Prices::Climb, 800, LTStockParams{}},
    PassCase{"LargePrices", Prices::Large, 1100, randomPeriods(5)},
    PassCase{"GappyPrices", Prices::Gappy, 2049, LTStockParams{}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Lists long enough that the pass writes the bars' values past the caches.
INSTANTIATE_TEST_SUITE_P(LongLists, FullPassAgainstReference, ::testing::Values(
    PassCase{"Walk", Prices::Walk, 20000, LTStockParams{}},
    PassCase{"GappyRandomPeriods", Prices::Gappy, 20011, randomPeriods(13)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
