#include "chart/kline/LTStockCalculator.h"

#include "chart/kline/LTStockParams.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kFltMax = 3.4028234663852886e38;  // the largest single-precision value
constexpr double kNoExtreme = -100;                 // SAR extreme point right after a reversal
constexpr int kRing = 512;                          // holds more than the longest period + 1
constexpr int kMask = kRing - 1;
static_assert(kRing > LTStockParams::kMaxPeriod + 1);

// The last kRing values of a series, indexed by bar index.
struct Ring {
    std::array<double, kRing> v{};
    double& operator[](int i) { return v[size_t(i & kMask)]; }
    double operator[](int i) const { return v[size_t(i & kMask)]; }
};

// A window sum that adds and removes values with their rounding error kept aside, so a value leaving
// the window takes exactly what it brought, however large the values passing through were.
struct SlidingSum {
    double hi = 0;
    double lo = 0;
    void add(double x)
    {
        const double s = hi + x;
        const double bp = s - hi;
        lo += (hi - (s - bp)) + (x - bp);
        hi = s;
    }
    double value() const { return hi + lo; }
};

// Highest (or lowest) value of the last n entries of a series, amortised O(1) per bar.
template <bool Max>
class WindowExtreme {
public:
    explicit WindowExtreme(int n) : m_n(n) {}
    void push(int i, double x)
    {
        while (m_tail > m_head && !better(m_val[(m_tail - 1) & kMask], x)) --m_tail;
        m_idx[m_tail & kMask] = i;
        m_val[m_tail & kMask] = x;
        ++m_tail;
        while (m_idx[m_head & kMask] <= i - m_n) ++m_head;
    }
    double value() const { return m_val[m_head & kMask]; }

private:
    static bool better(double kept, double incoming) { return Max ? kept > incoming : kept < incoming; }
    int m_n;
    int m_head = 0;
    int m_tail = 0;
    std::array<int, kRing> m_idx{};
    std::array<double, kRing> m_val{};
};

struct SarState {
    double sar = 0;
    double af = 0;
    double ep = 0;
    bool rising = false;
};

struct SarBar {
    double high;
    double low;
};

// One step of the parabolic stop: `next` decides a reversal; without it the stop only moves on.
[[gnu::always_inline]] inline SarState sarStep(SarState s, const SarBar& bar, const SarBar& before, const SarBar* next, double step,
                 double cap)
{
    if (s.rising) {
        if (s.ep == kNoExtreme || bar.high > s.ep) {
            s.ep = bar.high;
            s.af = std::min(s.af + step, cap);
        }
    } else if (s.ep == kNoExtreme || bar.low < s.ep) {
        s.ep = bar.low;
        s.af = std::min(s.af + step, cap);
    }
    const double candidate = s.sar + s.af * (s.ep - s.sar);
    const bool reverse = next && (s.rising ? candidate > next->low : next->high > candidate);
    if (reverse) {
        s.sar = s.ep;
        s.af = 0;
        s.ep = kNoExtreme;
        s.rising = !s.rising;
    } else if (s.rising) {
        s.sar = std::min({candidate, before.low, bar.low});
    } else {
        s.sar = std::max({candidate, bar.high, before.high});
    }
    return s;
}

void storeSar(LTStockValues& b, const SarState& s)
{
    b.SAR = s.sar;
    b.af = s.af;
    b.ep = s.ep;
    b.SAR_Lasttrend = s.rising;
}

// 0 for a window whose denominator is only rounding noise, else num / den * 100.
double guardedRatio(double num, double den, double priceScale)
{
    return LTStockMO::isNegligible(den, priceScale) ? 0 : num / den * 100;
}

double mdRoot(double sumSquares, int n) { return double(std::sqrt(float(sumSquares / n))); }

// Asks for the cache lines of a bar that the pass touches: its values, which it writes, and the
// prices after them, which it reads. The bar's texts and times behind them are left out: fetching
// them would only take memory bandwidth from the lines the pass needs.
inline void prefetchForWrite(const LTStockMO* bar)
{
    const char* p = reinterpret_cast<const char*>(bar);
    const char* const end = reinterpret_cast<const char*>(&bar->closePrice + 1);
    for (; p < end; p += 64) __builtin_prefetch(p, 1, 3);
    __builtin_prefetch(end - 1, 1, 3);
}
// How many bars ahead the pass asks for: about the time memory takes to deliver a bar's lines.
constexpr int kPrefetchAhead = 8;

// 1 / k for every period and period + 1: the full pass multiplies where dividing would cost more.
struct Reciprocals {
    std::array<double, LTStockParams::kMaxPeriod + 2> v{};
    Reciprocals()
    {
        for (size_t k = 1; k < v.size(); ++k) v[k] = 1.0 / double(k);
    }
};
const Reciprocals kReciprocals;
inline double kInv(int k) { return kReciprocals.v[size_t(k)]; }

// Sum of f over the N values of a series ending at i, in four interleaved parts so the additions
// do not wait on each other.
template <class F>
double windowSum(const Ring& r, int i, int N, F f)
{
    double a = 0, b = 0, c = 0, d = 0;
    int j = i - N + 1;
    for (; j + 3 <= i; j += 4) {
        a += f(r[j]);
        b += f(r[j + 1]);
        c += f(r[j + 2]);
        d += f(r[j + 3]);
    }
    for (; j <= i; ++j) a += f(r[j]);
    return (a + b) + (c + d);
}

double cciValue(double tp, double ma, double md)
{
    return LTStockMO::isNegligible(md, ma) ? 0 : (tp - ma) / md / 0.015;
}

double crP2Guarded(double p2, double meanPrice) { return LTStockMO::isNegligible(p2, meanPrice) ? 1 : p2; }

} // namespace

void LTStockCalculator::fullPass(LTStockMOList& bars, const LTStockParams& params)
{
    const int n = int(bars.size());
    if (n == 0) return;
    const LTStockParams p = params.clamped();

    Ring C, S, TR, RSV, Kv, CRv, HO, OL, HYC, YCL, P1, P2;
    const int maN[6] = {p.numMAN1, p.numMAN2, p.numMAN3, p.numMAN4, p.numMAN5, p.numMAN6};
    const int emaN[4] = {p.numEMAN1, p.numEMAN2, p.numEMAN3, p.numEMAN4};
    const int rsiN[3] = {p.numRSIN1, p.numRSIN2, p.numRSIN3};
    const int biasN[3] = {p.numBIASN1, p.numBIASN2, p.numBIASN3};
    const int crN[4] = {p.numCR1, p.numCR2, p.numCR3, p.numCR4};
    const int bbiMax = p.BBI_MaxN();
    const double sarStepValue = p.numSARN1 / 100.0;
    const double sarCap = p.numSARN2 / 100.0;
    const double eneUp = 1 + p.numENE1 / 100.0;
    const double eneDown = 1 - p.numENE2 / 100.0;
    const double deaWeight = 2.0 / (p.numMACDN3 + 1);
    const double deaKeep = 1 - deaWeight;
    const int lastWarmUp = LTStockParams::kMaxPeriod + 1;

    WindowExtreme<true> kdjHigh(p.numKDJN1), wrHigh(p.numWRN), wr2High(p.numWRN2);
    WindowExtreme<false> kdjLow(p.numKDJN1), wrLow(p.numWRN), wr2Low(p.numWRN2);
    SlidingSum bollSum, rsvSum, kSum, crSum[4];

    double pC = 0, pH = 0, pL = 0, pO = 0;
    double sumC = 0;
    double ema[4] = {0, 0, 0, 0};
    double bollMiddle = 0;
    SarState sar{0, 0, kFltMax, false};
    double trSum = 0, kcSum = 0, kcMiddle = 0;
    double smaMax[3] = {0, 0, 0}, smaAbs[3] = {0, 0, 0};
    double macd1 = 0, macd2 = 0, dea = 0;
    double sHO = 0, sOL = 0, sHYC = 0, sYCL = 0, sP1 = 0, sP2 = 0;
    double oscEma = 0;

    for (int i = 0; i < n; ++i) {
        LTStockMO& b = *bars[size_t(i)];
        if (i + kPrefetchAhead < n) prefetchForWrite(bars[size_t(i + kPrefetchAhead)].get());
        const double c = b.closePrice, h = b.highestPrice, l = b.lowestPrice, o = b.openPrice;
        // Past every warm-up each value is written below, so only the warm-up bars need clearing.
        if (i <= lastWarmUp) b.clearValues();

        b.closePricePre = pC;
        b.highestPricePre = pH;
        b.lowestPricePre = pL;
        b.openPricePre = pO;
        b.higherPrice = std::max(o, c);
        b.lowerPrice = std::min(o, c);
        sumC += c;
        b.sumClosePrice = sumC;
        C[i] = c;
        S[i] = sumC;
        auto maC = [&](int N) {
            if (i >= N) return (sumC - S[i - N]) * kInv(N);
            return i == N - 1 ? sumC * kInv(N) : 0.0;
        };
        // Mean close of the bars since the window of N began (all bars while fewer exist).
        auto windowMean = [&](int N) { return i >= N ? (sumC - S[i - N]) * kInv(N) : sumC * kInv(i + 1); };

        // MA
        b.MA5 = maC(maN[0]);
        b.MA10 = maC(maN[1]);
        b.MA20 = maC(maN[2]);
        b.MA60 = maC(maN[3]);
        b.MA120 = maC(maN[4]);
        b.MA250 = maC(maN[5]);

        // EMA
        double* emaField[4] = {&b.EMA, &b.EMA2, &b.EMA3, &b.EMA4};
        for (int k = 0; k < 4; ++k) {
            if (i >= emaN[k] - 1) {
                if (ema[k] == 0) ema[k] = c;
                ema[k] += 2 * (c - ema[k]) * kInv(emaN[k] + 1);
                *emaField[k] = ema[k];
            }
        }

        // BOLL: the middle band is the window average of the bar before
        bollSum.add(c);
        if (const int N = p.numBollN; i >= N) bollSum.add(-C[i - N]);
        if (const int N = p.numBollN; i >= N - 1) {
            const double m = bollSum.value() * kInv(N);
            b.MA = m;
            if (bollMiddle <= 0) {
                double before = 0;
                for (int j = i - N + 1; j < i; ++j) before += C[j];
                bollMiddle = N > 1 ? before / (N - 1) : 0;
            }
            b.MB = bollMiddle;
            b.MD = mdRoot(windowSum(C, i, N, [m](double x) { return (x - m) * (x - m); }), N);
            b.UP = b.MB + p.numBollP * b.MD;
            b.DN = b.MB - p.numBollP * b.MD;
            bollMiddle = m;
        }

        // KDJ: K and D are plain window means of RSV and K
        kdjHigh.push(i, h);
        kdjLow.push(i, l);
        if (i >= p.numKDJN1 - 1) {
            b.KDJMax = kdjHigh.value();
            b.KDJMin = kdjLow.value();
            b.RSV = b.KDJMax == b.KDJMin ? 0 : (c - b.KDJMin) * 100 / (b.KDJMax - b.KDJMin);
        }
        RSV[i] = b.RSV;
        rsvSum.add(b.RSV);
        if (i >= p.numKDJN2) rsvSum.add(-RSV[i - p.numKDJN2]);
        if (i >= p.numKDJN1 - 1) b.K = i >= p.numKDJN2 - 1 ? rsvSum.value() * kInv(p.numKDJN2) : 0;
        Kv[i] = b.K;
        kSum.add(b.K);
        if (i >= p.numKDJN3) kSum.add(-Kv[i - p.numKDJN3]);
        if (i >= p.numKDJN1 - 1) {
            b.D = i >= p.numKDJN3 - 1 ? kSum.value() * kInv(p.numKDJN3) : 0;
            b.J = std::max(0.0, 3 * b.K - 2 * b.D);
        }

        // RSI
        {
            const double diff = c - b.closePricePre;
            const double rise = std::max(diff, 0.0), move = std::fabs(diff);
            double* maxField[3] = {&b.SMA_MAX1, &b.SMA_MAX2, &b.SMA_MAX3};
            double* absField[3] = {&b.SMA_ABS1, &b.SMA_ABS2, &b.SMA_ABS3};
            double* rsiField[3] = {&b.RSI1, &b.RSI2, &b.RSI3};
            for (int k = 0; k < 3; ++k) {
                if (i < rsiN[k] - 1) continue;
                smaMax[k] = (smaMax[k] * (rsiN[k] - 1) + rise) * kInv(rsiN[k]);
                smaAbs[k] = (smaAbs[k] * (rsiN[k] - 1) + move) * kInv(rsiN[k]);
                *maxField[k] = smaMax[k];
                *absField[k] = smaAbs[k];
                *rsiField[k] = LTStockMO::safeRSI(smaMax[k], smaAbs[k]);
            }
        }

        // MACD
        if (i >= 1) {
            if (macd1 == 0) macd1 = c;
            if (macd2 == 0) macd2 = c;
            macd1 = (2 * c + (p.numMACDN1 - 1) * macd1) * kInv(p.numMACDN1 + 1);
            macd2 = (2 * c + (p.numMACDN2 - 1) * macd2) * kInv(p.numMACDN2 + 1);
            b.macd_EMA1 = macd1;
            b.macd_EMA2 = macd2;
            b.DIF = macd1 - macd2;
            dea = deaKeep * dea + deaWeight * b.DIF;
            b.DEA = dea;
            b.MACD = 2 * (b.DIF - dea);
        }

        // SAR: the bar after decides a reversal; the last bar has none and only moves on
        {
            const SarBar bar{h, l};
            const SarBar before = i == 0 ? bar : SarBar{pH, pL};
            SarBar next{};
            if (i + 1 < n) next = {bars[size_t(i + 1)]->highestPrice, bars[size_t(i + 1)]->lowestPrice};
            sar = sarStep(sar, bar, before, i + 1 < n ? &next : nullptr, sarStepValue, sarCap);
            storeSar(b, sar);
        }

        // The first bar has no previous close; its own open stands in for true range, ARBR and CR.
        const double prevClose = i == 0 ? o : pC;

        // True range, ATR
        const double tr = std::max(h, prevClose) - std::min(l, prevClose);
        b.TRi = tr;
        TR[i] = tr;
        trSum += tr;
        if (const int N = p.numATRN; i == N - 1) {
            b.ATR = trSum * kInv(N);
        } else if (i > N - 1) {
            trSum -= TR[i - N];
            b.ATR = trSum * kInv(N);
        }

        // CCI on closes
        b.CCI_TP = (c + h + l) / 3;
        b.CCI_MA = maC(p.numCCIN);
        if (const int N = p.numCCIN; i >= N - 1) {
            const double ma = b.CCI_MA;
            b.CCI_MD = windowSum(C, i, N, [ma](double x) { return std::fabs(ma - x); }) * kInv(N);
        }
        b.CCI = cciValue(b.CCI_TP, b.CCI_MA, b.CCI_MD);

        // BIAS
        double* biasField[3] = {&b.BIAS_6, &b.BIAS_12, &b.BIAS_24};
        for (int k = 0; k < 3; ++k) {
            const double m = maC(biasN[k]);
            *biasField[k] = m == 0 ? 0 : (c - m) / m * 100;
        }

        // WR
        wrHigh.push(i, h);
        wrLow.push(i, l);
        wr2High.push(i, h);
        wr2Low.push(i, l);
        auto wr = [c](double hh, double ll) { return hh == ll ? 0 : 100 * (hh - c) / (hh - ll); };
        if (i >= p.numWRN - 1) b.WR = wr(wrHigh.value(), wrLow.value());
        if (i >= p.numWRN2 - 1) b.WR2 = wr(wr2High.value(), wr2Low.value());

        // BBI
        if (i >= bbiMax - 1)
            b.BBI = (maC(p.numBBIN1) + maC(p.numBBIN2) + maC(p.numBBIN3) + maC(p.numBBIN4)) * 0.25;

        // ENE
        if (i >= p.numENE - 1) {
            const double m = maC(p.numENE);
            b.ENE_Upper = eneUp * m;
            b.ENE_Lower = eneDown * m;
            b.ENE = (b.ENE_Upper + b.ENE_Lower) * 0.5;
        }

        // CDP from the bar before; the first bar has none and keeps its levels at 0
        const double typical = (pH + pL + pC) / 3;
        if (i >= 1) {
            b.CDP = typical;
            b.AH = b.CDP + (pH - pL);
            b.AL = b.CDP - (pH - pL);
            b.NH = 2 * b.CDP - pL;
            b.NL = 2 * b.CDP - pH;
        }

        // KC
        {
            const int N1 = p.numKC1;
            kcSum += tr;
            if (i < N1 - 1) {
                b.KC_ATR = kcSum * kInv(i + 1);
            } else if (i == N1 - 1) {
                b.KC_ATR = kcSum * kInv(N1);
            } else {
                kcSum -= TR[i - N1];
                b.KC_ATR = kcSum * kInv(N1);
            }
            if (kcMiddle == 0) kcMiddle = c;
            kcMiddle = (2 * c + (p.numKC - 1) * kcMiddle) * kInv(p.numKC + 1);
            b.KC_ML = kcMiddle;
            if (i >= 1) {
                b.KC_UB = b.KC_ML + 2 * b.KC_ATR;
                b.KC_LB = b.KC_ML - 2 * b.KC_ATR;
            }
        }

        // ARBR
        sHO += h - o;
        sOL += o - l;
        sHYC += std::max(h - prevClose, 0.0);
        sYCL += std::max(prevClose - l, 0.0);
        b.ARBR_sumHO = sHO;
        b.ARBR_sumOL = sOL;
        b.ARBR_sumHYC = sHYC;
        b.ARBR_sumYCL = sYCL;
        HO[i] = sHO;
        OL[i] = sOL;
        HYC[i] = sHYC;
        YCL[i] = sYCL;
        if (const int N = p.numARBR; i >= N) {
            const double mean = maC(N), inv = kInv(N);
            b.AR = guardedRatio((sHO - HO[i - N]) * inv, (sOL - OL[i - N]) * inv, mean);
            b.BR = guardedRatio((sHYC - HYC[i - N]) * inv, (sYCL - YCL[i - N]) * inv, mean);
        }

        // CR, its sums not floored
        b.CR_M = (i == 0 || typical == 0) ? o : typical;
        sP1 += h - b.CR_M;
        sP2 += b.CR_M - l;
        b.CR_SumP1 = sP1;
        b.CR_SumP2 = sP2;
        P1[i] = sP1;
        P2[i] = sP2;
        if (const int N = p.numCR; i >= N) {
            b.CR_P1 = sP1 - P1[i - N];
            b.CR_P2 = sP2 - P2[i - N];
        } else {
            b.CR_P1 = sP1;
            b.CR_P2 = sP2;
        }
        b.CR_P2 = crP2Guarded(b.CR_P2, windowMean(p.numCR));
        b.CR = b.CR_P1 / b.CR_P2 * 100;
        CRv[i] = b.CR;
        double* crField[4] = {&b.CR_M1, &b.CR_M2, &b.CR_M3, &b.CR_M4};
        for (int k = 0; k < 4; ++k) {
            crSum[k].add(b.CR);
            if (i >= crN[k]) crSum[k].add(-CRv[i - crN[k]]);
            if (i >= crN[k] - 1) *crField[k] = crSum[k].value() * kInv(crN[k]);
        }

        // OSC and its exponential average, seeded with the first OSC
        if (const int N = p.numOSC; i >= N) {
            b.OSC = (c - maC(N)) * 100;
            oscEma = i == N ? b.OSC : (2 * b.OSC + (p.numOSC1 - 1) * oscEma) * kInv(p.numOSC1 + 1);
            b.OSCEMA = oscEma;
        }

        pC = c;
        pH = h;
        pL = l;
        pO = o;
    }
}

void LTStockCalculator::sarAt(LTStockMOSpan bars, int j, const LTStockParams& p)
{
    // Step and limit are not periods; they are used as given.
    const int n = int(bars.size());
    if (j < 0 || j >= n) return;
    LTStockMO& b = *bars[size_t(j)];
    SarState s;
    if (j > 0) {
        const LTStockMO& prev = *bars[size_t(j - 1)];
        s = {prev.SAR, prev.af, prev.ep, prev.SAR_Lasttrend};
    }
    const LTStockMO& beforeBar = *bars[size_t(std::max(j, 1) - 1)];
    const SarBar bar{b.highestPrice, b.lowestPrice};
    const SarBar before{beforeBar.highestPrice, beforeBar.lowestPrice};
    SarBar next{};
    if (j + 1 < n) next = {bars[size_t(j + 1)]->highestPrice, bars[size_t(j + 1)]->lowestPrice};
    storeSar(b, sarStep(s, bar, before, j + 1 < n ? &next : nullptr, p.numSARN1 / 100.0, p.numSARN2 / 100.0));
}

void LTStockCalculator::lastBar(LTStockMOList& bars, const LTStockParams& params)
{
    const LTStockParams p = params.clamped();
    const int n = int(bars.size());
    if (n == 0) return;
    const int i = n - 1;
    LTStockMO& b = *bars[size_t(i)];
    static const LTStockMO kNone;
    const LTStockMO& prev = n >= 2 ? *bars[size_t(i - 1)] : kNone;
    const LTStockMOSpan all(bars);
    auto window = [&](int N) { return all.subspan(size_t(n - N), size_t(N)); };
    auto back = [&](int N) -> const LTStockMO& { return *bars[size_t(i - N)]; };
    const double c = b.closePrice, h = b.highestPrice, l = b.lowestPrice, o = b.openPrice;

    b.clearValues();
    b.closePricePre = prev.closePrice;
    b.openPricePre = prev.openPrice;
    b.highestPricePre = prev.highestPrice;
    b.lowestPricePre = prev.lowestPrice;
    b.comparePriceOpenAndClose();
    b.sumClosePrice = prev.sumClosePrice + c;
    auto maC = [&](int N) { return LTStockMO::calculateMA(N, i, b, all); };

    // MA
    const int maN[6] = {p.numMAN1, p.numMAN2, p.numMAN3, p.numMAN4, p.numMAN5, p.numMAN6};
    double* maField[6] = {&b.MA5, &b.MA10, &b.MA20, &b.MA60, &b.MA120, &b.MA250};
    for (int k = 0; k < 6; ++k)
        if (n >= maN[k]) *maField[k] = maC(maN[k]);

    // EMA, continued from the bar before on every update
    b.EMA = LTStockMO::calculateEMA(prev.EMA, p.numEMAN1, c);
    b.EMA2 = LTStockMO::calculateEMA(prev.EMA2, p.numEMAN2, c);
    b.EMA3 = LTStockMO::calculateEMA(prev.EMA3, p.numEMAN3, c);
    b.EMA4 = LTStockMO::calculateEMA(prev.EMA4, p.numEMAN4, c);

    // BOLL
    if (const int N = p.numBollN; n > N) {
        b.MB = prev.MA;
        b.MA = LTStockMO::calculateMA_Close(window(N));
        b.MD = LTStockMO::calculateMD(N, i, all);
        b.UP = b.MB + p.numBollP * b.MD;
        b.DN = b.MB - p.numBollP * b.MD;
    }

    // KDJ
    if (n >= p.numKDJN1) {
        double hh = -kFltMax, ll = kFltMax;
        for (const auto& bar : window(p.numKDJN1)) {
            hh = std::max(hh, bar->highestPrice);
            ll = std::min(ll, bar->lowestPrice);
        }
        b.KDJMax = hh;
        b.KDJMin = ll;
        b.RSV = hh == ll ? 0 : (c - ll) * 100 / (hh - ll);
        b.K = n >= p.numKDJN2 ? LTStockMO::calculateMA_KDJ_RSV(p.numKDJN2, window(p.numKDJN2)) : 0;
        b.D = n >= p.numKDJN3 ? LTStockMO::calculateMA_KDJ_K(p.numKDJN3, window(p.numKDJN3)) : 0;
        b.J = std::max(0.0, 3 * b.K - 2 * b.D);
    }

    // RSI
    {
        const double diff = c - b.closePricePre;
        const double rise = std::max(diff, 0.0), move = std::fabs(diff);
        const int rsiN[3] = {p.numRSIN1, p.numRSIN2, p.numRSIN3};
        const double prevMax[3] = {prev.SMA_MAX1, prev.SMA_MAX2, prev.SMA_MAX3};
        const double prevAbs[3] = {prev.SMA_ABS1, prev.SMA_ABS2, prev.SMA_ABS3};
        double* maxField[3] = {&b.SMA_MAX1, &b.SMA_MAX2, &b.SMA_MAX3};
        double* absField[3] = {&b.SMA_ABS1, &b.SMA_ABS2, &b.SMA_ABS3};
        double* rsiField[3] = {&b.RSI1, &b.RSI2, &b.RSI3};
        for (int k = 0; k < 3; ++k) {
            if (n < rsiN[k]) continue;
            *maxField[k] = LTStockMO::calculateSMA(prevMax[k], rise, rsiN[k], 1);
            *absField[k] = LTStockMO::calculateSMA(prevAbs[k], move, rsiN[k], 1);
            *rsiField[k] = LTStockMO::safeRSI(*maxField[k], *absField[k]);
        }
    }

    // MACD
    if (n >= 2) {
        const double e1 = prev.macd_EMA1 == 0 ? c : prev.macd_EMA1;
        const double e2 = prev.macd_EMA2 == 0 ? c : prev.macd_EMA2;
        b.macd_EMA1 = LTStockMO::calculateMoveEMA(e1, p.numMACDN1, c);
        b.macd_EMA2 = LTStockMO::calculateMoveEMA(e2, p.numMACDN2, c);
        b.DIF = b.macd_EMA1 - b.macd_EMA2;
        b.DEA = LTStockMO::calculateDEA(prev.DEA, b.DIF, p.numMACDN3);
        b.MACD = 2 * (b.DIF - b.DEA);
    }

    // SAR: the last bar has no next bar, so the stop only moves on
    sarAt(bars, i, p);

    // True range, ATR rolled on with the true range that leaves the window
    const double tr = std::max(h, b.closePricePre) - std::min(l, b.closePricePre);
    if (const int N = p.numATRN; n > N) b.ATR = (prev.ATR * N + tr - back(N).TRi) / N;
    b.TRi = tr;

    // CCI
    b.CCI_TP = (c + h + l) / 3;
    b.CCI_MA = maC(p.numCCIN);
    if (const int N = p.numCCIN; n >= N) {
        double dev = 0;
        for (const auto& bar : window(N)) dev += std::fabs(b.CCI_MA - bar->closePrice);
        b.CCI_MD = dev / N;
    }
    b.CCI = cciValue(b.CCI_TP, b.CCI_MA, b.CCI_MD);

    // BIAS
    const int biasN[3] = {p.numBIASN1, p.numBIASN2, p.numBIASN3};
    double* biasField[3] = {&b.BIAS_6, &b.BIAS_12, &b.BIAS_24};
    for (int k = 0; k < 3; ++k) {
        const double m = maC(biasN[k]);
        *biasField[k] = m == 0 ? 0 : (c - m) / m * 100;
    }

    // WR
    if (n >= p.numWRN) b.WR = LTStockMO::calculateWR(window(p.numWRN));
    if (n >= p.numWRN2) b.WR2 = LTStockMO::calculateWR(window(p.numWRN2));

    // BBI, ENE
    if (n >= p.BBI_MaxN())
        b.BBI = (maC(p.numBBIN1) + maC(p.numBBIN2) + maC(p.numBBIN3) + maC(p.numBBIN4)) * 0.25;
    if (n >= p.numENE) {
        const double m = maC(p.numENE);
        b.ENE_Upper = (1 + p.numENE1 / 100.0) * m;
        b.ENE_Lower = (1 - p.numENE2 / 100.0) * m;
        b.ENE = (b.ENE_Upper + b.ENE_Lower) * 0.5;
    }

    // CDP from the bar before
    const double pH = b.highestPricePre, pL = b.lowestPricePre, pC = b.closePricePre;
    const double typical = (pH + pL + pC) / 3;
    if (n >= 2) {
        b.CDP = typical;
        b.AH = b.CDP + (pH - pL);
        b.AL = b.CDP - (pH - pL);
        b.NH = 2 * b.CDP - pL;
        b.NL = 2 * b.CDP - pH;
    }

    // KC
    if (n >= p.numKC) {
        b.KC_ML = LTStockMO::calculateMoveEMA(prev.KC_ML == 0 ? c : prev.KC_ML, p.numKC, c);
        if (const int N1 = p.numKC1; n > N1) b.KC_ATR = (prev.KC_ATR * N1 + tr - back(N1).TRi) / N1;
        b.KC_UB = b.KC_ML + 2 * b.KC_ATR;
        b.KC_LB = b.KC_ML - 2 * b.KC_ATR;
    }

    // ARBR
    b.ARBR_sumHO = prev.ARBR_sumHO + (h - o);
    b.ARBR_sumOL = prev.ARBR_sumOL + (o - l);
    b.ARBR_sumHYC = prev.ARBR_sumHYC + std::max(h - prev.closePrice, 0.0);
    b.ARBR_sumYCL = prev.ARBR_sumYCL + std::max(prev.closePrice - l, 0.0);
    if (const int N = p.numARBR; n > N) {
        const LTStockMO& w = back(N);
        const double mean = maC(N);
        b.AR = guardedRatio((b.ARBR_sumHO - w.ARBR_sumHO) / N, (b.ARBR_sumOL - w.ARBR_sumOL) / N, mean);
        b.BR = guardedRatio((b.ARBR_sumHYC - w.ARBR_sumHYC) / N, (b.ARBR_sumYCL - w.ARBR_sumYCL) / N, mean);
    }

    // CR
    b.CR_M = typical == 0 ? o : typical;
    b.CR_SumP1 = prev.CR_SumP1 + (h - b.CR_M);
    b.CR_SumP2 = prev.CR_SumP2 + (b.CR_M - l);
    double crMean;
    if (const int N = p.numCR; n > N) {
        b.CR_P1 = b.CR_SumP1 - back(N).CR_SumP1;
        b.CR_P2 = b.CR_SumP2 - back(N).CR_SumP2;
        crMean = maC(N);
    } else {
        b.CR_P1 = b.CR_SumP1;
        b.CR_P2 = b.CR_SumP2;
        crMean = b.sumClosePrice / n;
    }
    b.CR_P2 = crP2Guarded(b.CR_P2, crMean);
    b.CR = b.CR_P1 / b.CR_P2 * 100;
    const int crN[4] = {p.numCR1, p.numCR2, p.numCR3, p.numCR4};
    double* crField[4] = {&b.CR_M1, &b.CR_M2, &b.CR_M3, &b.CR_M4};
    for (int k = 0; k < 4; ++k)
        if (n >= crN[k]) *crField[k] = LTStockMO::calculateMA_CR(window(crN[k]));

    // OSC
    if (const int N = p.numOSC; n > N) {
        b.OSC = (c - maC(N)) * 100;
        b.OSCEMA = i == N ? b.OSC : LTStockMO::calculateMoveEMA(prev.OSCEMA, p.numOSC1, b.OSC);
    }
}
