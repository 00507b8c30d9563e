#include "chart/kline/LTStockCalculator.h"

#include "chart/kline/LTStockParams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// GCC compiles the four-lane loops for AVX2 alone (a target pragma) and picks them at run time.
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define QV_FOUR_LANES 1
#include <immintrin.h>
#endif

namespace {

constexpr double kFltMax = 3.4028234663852886e38;  // the largest single-precision value
constexpr double kNoExtreme = -100;                 // SAR extreme point right after a reversal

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

// Sum of f over the N values of a series ending at index j, in four interleaved parts so the
// additions do not wait on each other.
template <class F>
double windowSum(const double* r, int j, int N, F f)
{
    double a = 0, b = 0, c = 0, d = 0;
    int k = j - N + 1;
    for (; k + 3 <= j; k += 4) {
        a += f(r[k]);
        b += f(r[k + 1]);
        c += f(r[k + 2]);
        d += f(r[k + 3]);
    }
    for (; k <= j; ++k) a += f(r[k]);
    return (a + b) + (c + d);
}

enum class Deviation { Square, Absolute };

// For each bar k of the block from `begin` on, the sum over the N values of x ending at k of their
// squared (or absolute) distance from mean[k], added as windowSum adds. With SSE2 two neighbouring
// bars go at once, each in a lane of its own that adds exactly as the bar alone would.
template <Deviation D>
void deviationSums(const double* x, const double* mean, int begin, int count, int N, double* out)
{
    int k = begin;
#if defined(__SSE2__)
    const __m128d sign = _mm_set1_pd(-0.0);
    auto f = [=](__m128d v, __m128d m) {
        if constexpr (D == Deviation::Square) {
            const __m128d d = _mm_sub_pd(v, m);
            return _mm_mul_pd(d, d);
        } else {
            return _mm_andnot_pd(sign, _mm_sub_pd(m, v));
        }
    };
    for (; k + 1 < count; k += 2) {
        const __m128d m = _mm_loadu_pd(mean + k);
        const double* w = x + k - N + 1;  // the window of bar k; bar k + 1's starts one later
        __m128d s0 = _mm_setzero_pd(), s1 = s0, s2 = s0, s3 = s0;
        int t = 0;
        for (; t + 4 <= N; t += 4) {
            s0 = _mm_add_pd(s0, f(_mm_loadu_pd(w + t), m));
            s1 = _mm_add_pd(s1, f(_mm_loadu_pd(w + t + 1), m));
            s2 = _mm_add_pd(s2, f(_mm_loadu_pd(w + t + 2), m));
            s3 = _mm_add_pd(s3, f(_mm_loadu_pd(w + t + 3), m));
        }
        for (; t < N; ++t) s0 = _mm_add_pd(s0, f(_mm_loadu_pd(w + t), m));
        _mm_storeu_pd(out + k, _mm_add_pd(_mm_add_pd(s0, s1), _mm_add_pd(s2, s3)));
    }
#endif
    for (; k < count; ++k) {
        const double m = mean[k];
        out[k] = D == Deviation::Square ? windowSum(x, k, N, [m](double v) { return (v - m) * (v - m); })
                                        : windowSum(x, k, N, [m](double v) { return std::fabs(m - v); });
    }
}

double cciValue(double tp, double ma, double md)
{
    return LTStockMO::isNegligible(md, ma) ? 0 : (tp - ma) / md / 0.015;
}

double crP2Guarded(double p2, double meanPrice) { return LTStockMO::isNegligible(p2, meanPrice) ? 1 : p2; }

// ---------------------------------------------------------------- the full pass
// The bars go through in blocks. For each block the prices are copied into contiguous series, every
// indicator runs its own loops over them into columns of its own, and the block's values are then
// written into the bars, each bar's values front to back. A loop starts where its indicator has a
// value and leaves the bars before at 0, so the loops over the bars that have every value test
// nothing.

constexpr int kBlock = 256;
// From this many bars on, the values are written past the caches: the list is far larger than they
// are, and reading each line before it is written would double the traffic.
constexpr int kStreamedBars = 16384;
// From this bar on every window of every indicator is whole (the periods are at most 300): a block
// from here on that has a bar after it needs no test but on the values.
constexpr int kSteadyFrom = LTStockParams::kMaxPeriod + 2;
// The values before a block that a window reaches back to: the longest period and the bar before.
constexpr int kHistory = 304;
static_assert(kHistory > LTStockParams::kMaxPeriod + 1);

// A bar's values as the full pass writes them: 88 slots of 8 bytes, the SAR trend flag in slot 45
// and a double in every other.
constexpr int kSlots = 88;
constexpr int kTrendSlot = 45;
static_assert(sizeof(LTStockValues) == kSlots * sizeof(double));
static_assert(offsetof(LTStockValues, ep) == (kTrendSlot - 1) * sizeof(double));
static_assert(offsetof(LTStockValues, SAR_Lasttrend) == kTrendSlot * sizeof(double));
static_assert(offsetof(LTStockValues, ATR) == (kTrendSlot + 1) * sizeof(double));
static_assert(offsetof(LTStockValues, OSCEMA) == (kSlots - 1) * sizeof(double));

// A series over one block, after the kHistory values before it and with room for the bar after
// it: at()[k] is the block's k-th bar, at()[-1] the bar before the block. Before the first bar of
// the list it reads 0. A cache line longer than needed, so that series side by side fall into
// different cache sets.
struct Series {
    alignas(64) double v[kHistory + kBlock + 8];
    double* at() { return v + kHistory; }
    const double* at() const { return v + kHistory; }
    // The block's last `depth` values become the history of the next block.
    void advance(int depth) { std::memmove(at() - depth, at() + kBlock - depth, size_t(depth) * sizeof(double)); }
};

// One block's values of one field. A cache line longer than the block, for the same reason.
struct Column {
    alignas(64) double v[kBlock + 8];
    double& operator[](int k) { return v[k]; }
    double operator[](int k) const { return v[k]; }
};

// One block's values of every field that is not kept in a series, column by column.
struct Columns {
    Column MA5, MA10, MA20, MA60, MA120, MA250;
    Column EMA, EMA2, EMA3, EMA4;
    Column MB, UP, DN, MA, MD;
    Column K, D, J, KDJMax, KDJMin;
    Column SMA_MAX1, SMA_ABS1, SMA_MAX2, SMA_ABS2, SMA_MAX3, SMA_ABS3;
    Column RSI1, RSI2, RSI3;
    Column macd_EMA1, macd_EMA2, DIF, DEA, MACD;
    Column SAR, af, ep;
    Column ATR;
    Column CCI, CCI_MA, CCI_MD, CCI_TP;
    Column BIAS_6, BIAS_12, BIAS_24;
    Column WR, WR2;
    Column BBI;
    Column ENE, ENE_Upper, ENE_Lower;
    Column CDP, AH, AL, NH, NL;
    Column KC_ML, KC_ATR, KC_UB, KC_LB;
    Column AR, BR;
    Column CR_M, CR_P1, CR_P2;
    Column CR_M1, CR_M2, CR_M3, CR_M4;
    Column OSC, OSCEMA;
    bool SAR_Lasttrend[kBlock];
};

// The prices, the running close sum, the values that windows look back on, and room for what a
// loop works out before it writes its columns.
struct Work {
    Series C, H, L, O, S;
    Series TR, RSV, Kv, HO, OL, HYC, YCL, P1, P2, CRv;
    alignas(64) double extremes[4 * (kHistory + kBlock + 8)];  // prefix and suffix pairs of the window extremes
    Column higher, lower;  // the top and bottom of each candle body
    Column mean, high, low, rise, move;
    Columns out;
    // The steady blocks' own scratch: the close averages of AR and BR and of CR, and the inputs of
    // the running sums and averages two to a register, a bar's pair after the bar before's.
    Column meanAR, meanCR;
    alignas(64) double riseMove[2 * kBlock], incHO[2 * kBlock], incHY[2 * kBlock], incP[2 * kBlock];

    // Each series keeps as much history as the longest window that reads it, and the bar before.
    void advance(const LTStockParams& p)
    {
        const int prices = std::max({p.numKDJN1, p.numWRN, p.numWRN2}) + 1;
        const int sums = std::max({p.numMAN1, p.numMAN2, p.numMAN3, p.numMAN4, p.numMAN5, p.numMAN6, p.numBIASN1,
                                   p.numBIASN2, p.numBIASN3, p.numBBIN1, p.numBBIN2, p.numBBIN3, p.numBBIN4, p.numENE,
                                   p.numCCIN, p.numARBR, p.numCR, p.numOSC}) + 1;
        C.advance(std::max({p.numBollN, p.numCCIN, prices}) + 1);
        H.advance(prices);
        L.advance(prices);
        O.advance(1);
        S.advance(sums);
        TR.advance(std::max(p.numATRN, p.numKC1) + 1);
        RSV.advance(p.numKDJN2 + 1);
        Kv.advance(p.numKDJN3 + 1);
        for (Series* s : {&HO, &OL, &HYC, &YCL}) s->advance(p.numARBR + 1);
        P1.advance(p.numCR + 1);
        P2.advance(p.numCR + 1);
        CRv.advance(std::max({p.numCR1, p.numCR2, p.numCR3, p.numCR4}) + 1);
    }
};

// What the pass carries from one bar to the next, and so from one block to the next.
struct Carried {
    double sumC = 0;
    double ema[4] = {0, 0, 0, 0};
    SlidingSum bollSum;
    double bollMiddle = 0;
    SlidingSum rsvSum, kSum;
    double smaMax[3] = {0, 0, 0}, smaAbs[3] = {0, 0, 0};
    double macd1 = 0, macd2 = 0, dea = 0;
    SarState sar{0, 0, kFltMax, false};
    double trSum = 0;
    double kcSum = 0, kcMiddle = 0;
    double sHO = 0, sOL = 0, sHYC = 0, sYCL = 0;
    double sP1 = 0, sP2 = 0;
    SlidingSum crSum[4];
    double oscEma = 0;
};

// The block being computed: bars first .. first + count - 1 of total.
struct Block {
    int first;
    int count;
    int total;
    // The first position in the block of a bar at or after `index`.
    int from(int index) const { return std::clamp(index - first, 0, count); }
};

// ---- bar by bar or two bars at a time
// A formula over the bars of a block is written once, for a lane type T: double for one bar, Two
// for two neighbouring bars in the lanes of an SSE2 register. Every operation is the same IEEE
// operation on each lane as on a double, so both give the same bits.

inline double load1(const double* p) { return *p; }
inline void store1(double* p, double v) { *p = v; }
inline double select(bool m, double a, double b) { return m ? a : b; }
inline bool isZero(double a) { return a == 0; }
inline bool same(double a, double b) { return a == b; }
inline double larger(double a, double b) { return std::max(a, b); }
inline double smaller(double a, double b) { return std::min(a, b); }
inline double magnitude(double a) { return std::fabs(a); }
inline double rootAsFloat(double a) { return double(std::sqrt(float(a))); }
inline bool negligible(double value, double scale) { return LTStockMO::isNegligible(value, scale); }

#if defined(__SSE2__)
struct Two {
    __m128d v;
    Two() = default;
    explicit Two(__m128d x) : v(x) {}
    Two(double x) : v(_mm_set1_pd(x)) {}  // a constant in both lanes
};
inline Two operator+(Two a, Two b) { return Two(_mm_add_pd(a.v, b.v)); }
inline Two operator-(Two a, Two b) { return Two(_mm_sub_pd(a.v, b.v)); }
inline Two operator*(Two a, Two b) { return Two(_mm_mul_pd(a.v, b.v)); }
inline Two operator/(Two a, Two b) { return Two(_mm_div_pd(a.v, b.v)); }
inline Two load2(const double* p) { return Two(_mm_loadu_pd(p)); }
inline void store2(double* p, Two v) { _mm_storeu_pd(p, v.v); }
inline Two select(Two m, Two a, Two b) { return Two(_mm_or_pd(_mm_and_pd(m.v, a.v), _mm_andnot_pd(m.v, b.v))); }
inline Two isZero(Two a) { return Two(_mm_cmpeq_pd(a.v, _mm_setzero_pd())); }
inline Two same(Two a, Two b) { return Two(_mm_cmpeq_pd(a.v, b.v)); }
// std::max(a, b) is b when a < b, else a: maxpd(b, a) gives the same, signed zeros and all.
inline Two larger(Two a, Two b) { return Two(_mm_max_pd(b.v, a.v)); }
inline Two smaller(Two a, Two b) { return Two(_mm_min_pd(b.v, a.v)); }
inline Two magnitude(Two a) { return Two(_mm_andnot_pd(_mm_set1_pd(-0.0), a.v)); }
inline Two rootAsFloat(Two a) { return Two(_mm_cvtps_pd(_mm_sqrt_ps(_mm_cvtpd_ps(a.v)))); }
inline Two operator<(Two a, Two b) { return Two(_mm_cmplt_pd(a.v, b.v)); }
inline Two operator>(Two a, Two b) { return Two(_mm_cmpgt_pd(a.v, b.v)); }
// LTStockMO::isNegligible on each lane.
inline Two negligible(Two value, Two scale)
{
    return Two(_mm_or_pd(isZero(value).v, (magnitude(value) < Two(1e-9) * magnitude(scale)).v));
}
#endif

template <class T>
T load(const double* p)
{
#if defined(__SSE2__)
    if constexpr (std::is_same_v<T, Two>) return load2(p);
    else
#endif
        return load1(p);
}
inline void put(double* p, double v) { store1(p, v); }
#if defined(__SSE2__)
inline void put(double* p, Two v) { store2(p, v); }
#endif

// Calls f(k, T{}) for every k in [begin, end): two bars at a time while two are left.
template <class F>
void eachBar(int begin, int end, F f)
{
    int k = begin;
#if defined(__SSE2__)
    for (; k + 1 < end; k += 2) f(k, Two{});
#endif
    for (; k < end; ++k) f(k, double{});
}

// The highest of h and the lowest of l over the N values ending at each bar of the block from
// `begin` on, into high and low; each of the bars needs a whole window behind it. The series are
// cut into runs of N: the window of a bar is the tail of one run and the head of the next, whose
// extremes are kept running backwards and forwards. Of equal values the latest counts, as a window
// that takes a new value in place of an equal one keeps. With SSE2 both go at once: lane 0 holds the
// highs, lane 1 the lows negated, and both lanes take the larger, which on lane 1 is the negated
// smaller.
void windowHighLow(const double* h, const double* l, int begin, int count, int N, double* scratch, double* high,
                   double* low)
{
    if (begin >= count) return;
    const int lo = begin - N + 1;
#if defined(__SSE2__)
    // scratch holds a prefix and a suffix pair for every index from -kHistory.
    auto* prefix = reinterpret_cast<__m128d*>(scratch) + kHistory;
    auto* suffix = prefix + (kHistory + kBlock + 8);
    const __m128d flip = _mm_set_pd(-0.0, 0.0);
    auto pair = [&](int j) { return _mm_xor_pd(_mm_set_pd(l[j], h[j]), flip); };
    for (int start = lo; start < count; start += N) {
        const int end = std::min(start + N, count);
        prefix[start] = pair(start);
        for (int j = start + 1; j < end; ++j) prefix[j] = _mm_max_pd(prefix[j - 1], pair(j));
        suffix[end - 1] = pair(end - 1);
        for (int j = end - 2; j >= start; --j) suffix[j] = _mm_max_pd(pair(j), suffix[j + 1]);
    }
    for (int k = begin; k < count; ++k) {
        const __m128d v = _mm_xor_pd(_mm_max_pd(suffix[k - N + 1], prefix[k]), flip);
        _mm_storel_pd(high + k, v);
        _mm_storeh_pd(low + k, v);
    }
#else
    double* prefix = scratch + kHistory;
    double* suffix = prefix + (kHistory + kBlock + 8);
    auto run = [&](const double* x, double* out, auto pick) {
        for (int start = lo; start < count; start += N) {
            const int end = std::min(start + N, count);
            prefix[start] = x[start];
            for (int j = start + 1; j < end; ++j) prefix[j] = pick(prefix[j - 1], x[j]);
            suffix[end - 1] = x[end - 1];
            for (int j = end - 2; j >= start; --j) suffix[j] = pick(x[j], suffix[j + 1]);
        }
        for (int k = begin; k < count; ++k) out[k] = pick(suffix[k - N + 1], prefix[k]);
    };
    run(h, high, [](double earlier, double later) { return earlier > later ? earlier : later; });
    run(l, low, [](double earlier, double later) { return earlier < later ? earlier : later; });
#endif
}

// Asks for the cache lines of the bars of the next block that the pass reads and writes, one line
// per call: the loops of a block call it as they go, so the lines arrive while the block is
// computed instead of holding up the writes.
class LineAsker {
public:
    // Streamed: only the lines of the prices, which the pass reads (it writes the values past the
    // caches); else every line of the values and the prices.
    void setStreamed(bool streamed)
    {
        m_streamed = streamed;
        m_perCall = streamed ? 1 : 4;
    }
    void start(const LTStockMOList& bars, int first, int count)
    {
        m_bars = &bars;
        m_bar = first;
        m_end = first + count;
        m_next = m_last = nullptr;
        nextBar();
    }
    void ask()
    {
        for (int i = 0; i < m_perCall && m_next; ++i) {
            __builtin_prefetch(m_next, 1, 3);
            m_next += 64;
            if (m_next > m_last) nextBar();
        }
    }

private:
    void nextBar()
    {
        if (m_bar >= m_end) {
            m_next = nullptr;
            return;
        }
        const LTStockMO& bar = *(*m_bars)[size_t(m_bar++)];
        const auto line = [](const void* p) { return reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(p) & ~uintptr_t(63)); };
        m_next = m_streamed ? line(&bar.highestPrice) : line(&bar);
        m_last = line(&bar.closePrice);
    }
    const LTStockMOList* m_bars = nullptr;
    int m_bar = 0, m_end = 0;
    bool m_streamed = false;
    int m_perCall = 4;
    const char* m_next = nullptr;
    const char* m_last = nullptr;
};

// A block's values as they go into the bars: one column per slot of LTStockValues, in the order of
// the slots, so that the column of a slot is found without a table. Left uninitialised: every
// column is written for every bar of a block before the block's bars are written.
constexpr int kStride = kBlock + 8;  // a cache line longer than a block, as Column
struct Staging {
    alignas(64) double v[kSlots * kStride];
};

// The column of the slot that holds `field`.
#define QV_SLOT(field) int(offsetof(LTStockValues, field) / sizeof(double))

// The SAR trend flag's slot as a double's bits: the flag in the first byte, zeros after it.
inline double trendSlot(bool rising)
{
    const std::uint64_t bits = rising ? 1 : 0;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Writes the staged values of a block into its bars, each bar's values front to back, two slots at
// a time. Streamed: straight to memory, past the caches, so that no line of the values is read
// before it is written (the line that the values share with the bar's prices was read for them).
void writeBars(const LTStockMOList& bars, const double* staged, int first, int count, bool streamed)
{
    for (int j = 0; j < count; ++j) {
        double* bar = reinterpret_cast<double*>(static_cast<LTStockValues*>(bars[size_t(first + j)].get()));
        const double* from = staged + j;
#if defined(__SSE2__)
        auto chunk = [from](int c) {
            return _mm_loadh_pd(_mm_load_sd(from + 2 * c * kStride), from + (2 * c + 1) * kStride);
        };
        if (streamed && !(reinterpret_cast<uintptr_t>(bar) & 15)) {
            for (int c = 0; c < kSlots / 2; ++c) _mm_stream_pd(bar + 2 * c, chunk(c));
        } else {
            for (int c = 0; c < kSlots / 2; ++c) _mm_storeu_pd(bar + 2 * c, chunk(c));
        }
#else
        (void)streamed;
        for (int slot = 0; slot < kSlots; ++slot) std::memcpy(bar + slot, from + slot * kStride, sizeof(double));
#endif
    }
}

#if defined(__SSE2__)
// The pairs (a[k], b[k]) and (a[k + 1], b[k + 1]) one after the other.
inline void interleave(double* to, Two a, Two b)
{
    _mm_storeu_pd(to, _mm_unpacklo_pd(a.v, b.v));
    _mm_storeu_pd(to + 2, _mm_unpackhi_pd(a.v, b.v));
}

// The loops of a settled block in which every bar stands on its own, for one lane width.
struct SettledLoops {
    void (*stateless)(Work&, const LTStockParams&, double* col, LineAsker&);
    void (*extremes)(Work&, const LTStockParams&, double* col);
    void (*deviations)(Work&, const LTStockParams&, double* col);
    void (*rsi)(double* col);
};

namespace two {
using Wide = Two;
constexpr int kWide = 2;
inline Wide loadWide(const double* p) { return load2(p); }
#include "chart/kline/LTStockCalculatorLanes.inc"
} // namespace two

#if defined(QV_FOUR_LANES)
#pragma GCC push_options
#pragma GCC target("avx2")
namespace four {
// Four neighbouring bars in the lanes of an AVX register, with the same operations as Two.
struct Four {
    __m256d v;
    Four() = default;
    explicit Four(__m256d x) : v(x) {}
    Four(double x) : v(_mm256_set1_pd(x)) {}  // a constant in every lane
};
inline Four operator+(Four a, Four b) { return Four(_mm256_add_pd(a.v, b.v)); }
inline Four operator-(Four a, Four b) { return Four(_mm256_sub_pd(a.v, b.v)); }
inline Four operator*(Four a, Four b) { return Four(_mm256_mul_pd(a.v, b.v)); }
inline Four operator/(Four a, Four b) { return Four(_mm256_div_pd(a.v, b.v)); }
inline Four loadWide(const double* p) { return Four(_mm256_loadu_pd(p)); }
inline void put(double* p, Four v) { _mm256_storeu_pd(p, v.v); }
inline Four select(Four m, Four a, Four b)
{
    return Four(_mm256_or_pd(_mm256_and_pd(m.v, a.v), _mm256_andnot_pd(m.v, b.v)));
}
inline Four isZero(Four a) { return Four(_mm256_cmp_pd(a.v, _mm256_setzero_pd(), _CMP_EQ_OQ)); }
inline Four same(Four a, Four b) { return Four(_mm256_cmp_pd(a.v, b.v, _CMP_EQ_OQ)); }
// As Two: std::max(a, b) is b when a < b, else a, which maxpd(b, a) gives.
inline Four larger(Four a, Four b) { return Four(_mm256_max_pd(b.v, a.v)); }
inline Four smaller(Four a, Four b) { return Four(_mm256_min_pd(b.v, a.v)); }
inline Four magnitude(Four a) { return Four(_mm256_andnot_pd(_mm256_set1_pd(-0.0), a.v)); }
inline Four rootAsFloat(Four a) { return Four(_mm256_cvtps_pd(_mm_sqrt_ps(_mm256_cvtpd_ps(a.v)))); }
inline Four operator<(Four a, Four b) { return Four(_mm256_cmp_pd(a.v, b.v, _CMP_LT_OS)); }
inline Four operator>(Four a, Four b) { return Four(_mm256_cmp_pd(a.v, b.v, _CMP_GT_OS)); }
inline Four negligible(Four value, Four scale)
{
    return Four(_mm256_or_pd(isZero(value).v, (magnitude(value) < Four(1e-9) * magnitude(scale)).v));
}
// The pairs (a[k], b[k]) of the four bars one after the other.
inline void interleave(double* to, Four a, Four b)
{
    const __m256d low = _mm256_unpacklo_pd(a.v, b.v);   // a0 b0 a2 b2
    const __m256d high = _mm256_unpackhi_pd(a.v, b.v);  // a1 b1 a3 b3
    _mm256_storeu_pd(to, _mm256_permute2f128_pd(low, high, 0x20));
    _mm256_storeu_pd(to + 4, _mm256_permute2f128_pd(low, high, 0x31));
}
using Wide = Four;
constexpr int kWide = 4;
#include "chart/kline/LTStockCalculatorLanes.inc"
} // namespace four
#pragma GCC pop_options
#endif

// The settled blocks' loops: four lanes where the processor has AVX2, else two.
const SettledLoops& settledLoops(LTStockCalculator::Lanes lanes)
{
#if defined(QV_FOUR_LANES)
    static const bool hasFour = __builtin_cpu_supports("avx2");
    if (lanes == LTStockCalculator::Lanes::Widest && hasFour) return four::kSettledLoops;
#else
    (void)lanes;
#endif
    return two::kSettledLoops;
}
#endif

class FullPass {
public:
    FullPass(LTStockMOList& bars, const LTStockParams& params, LTStockCalculator::Lanes lanes)
        : m_bars(bars), p(params.clamped()), m_work(std::make_unique<Work>()), m_staging(new Staging),
          m_col(m_staging->v)
#if defined(__SSE2__)
          , m_loops(settledLoops(lanes))
#endif
    {
        (void)lanes;
    }

    void run()
    {
        const int n = int(m_bars.size());
        m_streamed = n >= kStreamedBars;
        m_ask.setStreamed(m_streamed);
        for (int first = 0; first < n; first += kBlock) {
            if (first > 0) m_work->advance(p);
            const Block b{first, std::min(kBlock, n - first), n};
            m_ask.start(m_bars, first + kBlock, std::min(kBlock, n - first - kBlock));
            gather(b);
            if (isSteady(b)) {
                steady(b);
            } else {
                ma(b);
                ema(b);
                boll(b);
                kdj(b);
                rsi(b);
                macd(b);
                sar(b);
                atr(b);
                cci(b);
                bias(b);
                wr(b);
                bbi(b);
                ene(b);
                cdp(b);
                kc(b);
                arbr(b);
                cr(b);
                osc(b);
                stageColumns(b);
            }
            writeBars(m_bars, m_col, first, b.count, m_streamed);
        }
#if defined(__SSE2__)
        if (m_streamed) _mm_sfence();
#endif
    }

    // A block whose every bar has all its windows behind it and a bar after it: nothing to test but
    // the values, and every value written straight into the staged columns.
    bool isSteady(const Block& b) const
    {
#if defined(__SSE2__)
        return b.first >= kSteadyFrom && b.first + b.count < b.total;
#else
        (void)b;
        return false;
#endif
    }

#if defined(__SSE2__)
    // The low lane to `lo`, the high lane to `hi`.
    static void split(double* lo, double* hi, Two v)
    {
        _mm_storel_pd(lo, v.v);
        _mm_storeh_pd(hi, v.v);
    }
    static double low(__m128d v) { return _mm_cvtsd_f64(v); }
    static double high(__m128d v) { return _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)); }
    // Lane-wise choice: a where the mask is set, else b.
    static __m128d pick(__m128d mask, __m128d a, __m128d b)
    {
        return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b));
    }

    // Two running sums to a register, each lane adding as SlidingSum does.
    struct PairSum {
        Two hi, lo;
        PairSum(const SlidingSum& a, const SlidingSum& b)
            : hi(_mm_set_pd(b.hi, a.hi)), lo(_mm_set_pd(b.lo, a.lo))
        {
        }
        void add(Two x)
        {
            const Two s = hi + x;
            const Two bp = s - hi;
            lo = lo + ((hi - (s - bp)) + (x - bp));
            hi = s;
        }
        Two value() const { return hi + lo; }
        void save(SlidingSum& a, SlidingSum& b) const
        {
            a = {low(hi.v), low(lo.v)};
            b = {high(hi.v), high(lo.v)};
        }
    };

    void steady(const Block& b)
    {
        Work& w = *m_work;
        double* const col = m_col;
#define COL(field) (col + QV_SLOT(field) * kStride)
        const double* c = w.C.at();
        const double* h = w.H.at();
        const double* l = w.L.at();
        double* tr = w.TR.at();
        double* rsvs = w.RSV.at();
        double* ks = w.Kv.at();
        double *HO = w.HO.at(), *OL = w.OL.at(), *HYC = w.HYC.at(), *YCL = w.YCL.at();
        double *P1 = w.P1.at(), *P2 = w.P2.at(), *crs = w.CRv.at();
        const Two two(2.0);

        // ---- every value that needs no running state; the window extremes: KDJ's RSV, WR
        m_loops.stateless(w, p, col, m_ask);
        m_loops.extremes(w, p, col);

        // ---- the running sums
        {
            const int Nb = p.numBollN, N2 = p.numKDJN2, N3 = p.numKDJN3, Na = p.numATRN, Nk = p.numKC1;
            Two trs(_mm_set_pd(m_state.kcSum, m_state.trSum));
            const Two trInv(_mm_set_pd(kInv(Nk), kInv(Na)));
            Two sumsHO(_mm_set_pd(m_state.sOL, m_state.sHO)), sumsHY(_mm_set_pd(m_state.sYCL, m_state.sHYC));
            Two sumsP(_mm_set_pd(m_state.sP2, m_state.sP1));
            PairSum bk(m_state.bollSum, m_state.rsvSum);
            const Two bkInv(_mm_set_pd(kInv(N2), kInv(Nb)));
            SlidingSum kSum = m_state.kSum;
            const double inv3 = kInv(N3);
            double middle = m_state.bollMiddle;
            double *atr = COL(ATR), *kcAtr = COL(KC_ATR), *ma = COL(MA), *mb = COL(MB);
            double *colK = COL(K), *colD = COL(D), *colJ = COL(J);
            double *colHO = COL(ARBR_sumHO), *colOL = COL(ARBR_sumOL), *colHYC = COL(ARBR_sumHYC);
            double *colYCL = COL(ARBR_sumYCL), *colP1 = COL(CR_SumP1), *colP2 = COL(CR_SumP2);
            for (int k = 0; k < kBlock; ++k) {
                m_ask.ask();
                trs = trs + Two(tr[k]);
                trs = trs - Two(_mm_set_pd(tr[k - Nk], tr[k - Na]));
                const Two atrs = trs * trInv;
                split(atr + k, kcAtr + k, atrs);
                sumsHO = sumsHO + load2(w.incHO + 2 * k);
                sumsHY = sumsHY + load2(w.incHY + 2 * k);
                sumsP = sumsP + load2(w.incP + 2 * k);
                split(HO + k, OL + k, sumsHO);
                split(HYC + k, YCL + k, sumsHY);
                split(P1 + k, P2 + k, sumsP);
                split(colHO + k, colOL + k, sumsHO);
                split(colHYC + k, colYCL + k, sumsHY);
                split(colP1 + k, colP2 + k, sumsP);
                bk.add(Two(_mm_set_pd(rsvs[k], c[k])));
                bk.add(Two(_mm_set_pd(-rsvs[k - N2], -c[k - Nb])));
                const Two means = bk.value() * bkInv;
                const double m = low(means.v), K = high(means.v);
                if (middle <= 0) [[unlikely]] {
                    double before = 0;
                    for (int j = k - Nb + 1; j < k; ++j) before += c[j];
                    middle = Nb > 1 ? before / (Nb - 1) : 0;
                }
                ma[k] = m;
                mb[k] = middle;
                middle = m;
                ks[k] = K;
                colK[k] = K;
                kSum.add(K);
                kSum.add(-ks[k - N3]);
                const double D = kSum.value() * inv3;
                colD[k] = D;
                colJ[k] = std::max(0.0, 3 * K - 2 * D);
            }
            m_state.trSum = low(trs.v);
            m_state.kcSum = high(trs.v);
            m_state.sHO = low(sumsHO.v);
            m_state.sOL = high(sumsHO.v);
            m_state.sHYC = low(sumsHY.v);
            m_state.sYCL = high(sumsHY.v);
            m_state.sP1 = low(sumsP.v);
            m_state.sP2 = high(sumsP.v);
            bk.save(m_state.bollSum, m_state.rsvSum);
            m_state.kSum = kSum;
            m_state.bollMiddle = middle;
        }

        // ---- the deviations, AR and BR, CR
        m_loops.deviations(w, p, col);

        // ---- the averages that run on from the bar before, and the stop
        {
            const __m128d z = _mm_setzero_pd();
            // EMA: (EMA, EMA2) and (EMA3, EMA4)
            Two e01(_mm_set_pd(m_state.ema[1], m_state.ema[0])), e23(_mm_set_pd(m_state.ema[3], m_state.ema[2]));
            const Two w01(_mm_set_pd(kInv(p.numEMAN2 + 1), kInv(p.numEMAN1 + 1)));
            const Two w23(_mm_set_pd(kInv(p.numEMAN4 + 1), kInv(p.numEMAN3 + 1)));
            // RSI: each period's rise and move averages in one register
            Two sma0(_mm_set_pd(m_state.smaAbs[0], m_state.smaMax[0]));
            Two sma1(_mm_set_pd(m_state.smaAbs[1], m_state.smaMax[1]));
            Two sma2(_mm_set_pd(m_state.smaAbs[2], m_state.smaMax[2]));
            const Two keep0(double(p.numRSIN1 - 1)), keep1(double(p.numRSIN2 - 1)), keep2(double(p.numRSIN3 - 1));
            const Two inv0(kInv(p.numRSIN1)), inv1(kInv(p.numRSIN2)), inv2(kInv(p.numRSIN3));
            // MACD's two averages; KC's middle line with OSC's average
            Two macd(_mm_set_pd(m_state.macd2, m_state.macd1));
            const Two macdKeep(_mm_set_pd(p.numMACDN2 - 1, p.numMACDN1 - 1));
            const Two macdInv(_mm_set_pd(kInv(p.numMACDN2 + 1), kInv(p.numMACDN1 + 1)));
            const double deaWeight = 2.0 / (p.numMACDN3 + 1), deaKeep = 1 - deaWeight;
            double dea = m_state.dea;
            Two kcOsc(_mm_set_pd(m_state.oscEma, m_state.kcMiddle));
            const Two kcOscKeep(_mm_set_pd(p.numOSC1 - 1, p.numKC - 1));
            const Two kcOscInv(_mm_set_pd(kInv(p.numOSC1 + 1), kInv(p.numKC + 1)));
            // CR's averages, two to a register
            const int M[4] = {p.numCR1, p.numCR2, p.numCR3, p.numCR4};
            PairSum crA(m_state.crSum[0], m_state.crSum[1]), crZ(m_state.crSum[2], m_state.crSum[3]);
            const Two crInvA(_mm_set_pd(kInv(M[1]), kInv(M[0]))), crInvZ(_mm_set_pd(kInv(M[3]), kInv(M[2])));
            // SAR, each choice made on masks
            const __m128d step = _mm_set_sd(p.numSARN1 / 100.0), cap = _mm_set_sd(p.numSARN2 / 100.0);
            const __m128d none = _mm_set_sd(kNoExtreme);
            __m128d sar = _mm_set_sd(m_state.sar.sar), af = _mm_set_sd(m_state.sar.af), ep = _mm_set_sd(m_state.sar.ep);
            __m128d rising = m_state.sar.rising ? _mm_castsi128_pd(_mm_set1_epi32(-1)) : z;
            const double *osc = COL(OSC), *kcAtr = COL(KC_ATR);
            double *ema01 = COL(EMA), *ema23 = COL(EMA3), *macd1 = COL(macd_EMA1), *macd2 = COL(macd_EMA2);
            double *dif = COL(DIF), *deaCol = COL(DEA), *macdCol = COL(MACD);
            double *kcMl = COL(KC_ML), *oscEma = COL(OSCEMA), *kcUb = COL(KC_UB), *kcLb = COL(KC_LB);
            double *sarCol = COL(SAR), *afCol = COL(af), *epCol = COL(ep), *trend = col + kTrendSlot * kStride;
            double *crM1 = COL(CR_M1), *crM2 = COL(CR_M2), *crM3 = COL(CR_M3), *crM4 = COL(CR_M4);
            double *max1 = COL(SMA_MAX1), *abs1 = COL(SMA_ABS1), *max2 = COL(SMA_MAX2), *abs2 = COL(SMA_ABS2);
            double *max3 = COL(SMA_MAX3), *abs3 = COL(SMA_ABS3);
            const double bitsOne = trendSlot(true);
            for (int k = 0; k < kBlock; ++k) {
                m_ask.ask();
                const Two C(c[k]);
                if (_mm_movemask_pd(_mm_or_pd(_mm_cmpeq_pd(e01.v, z), _mm_cmpeq_pd(e23.v, z)))) [[unlikely]] {
                    e01 = Two(pick(_mm_cmpeq_pd(e01.v, z), C.v, e01.v));
                    e23 = Two(pick(_mm_cmpeq_pd(e23.v, z), C.v, e23.v));
                }
                e01 = e01 + two * (C - e01) * w01;
                e23 = e23 + two * (C - e23) * w23;
                split(ema01 + k, ema01 + kStride + k, e01);
                split(ema23 + k, ema23 + kStride + k, e23);

                const Two riseMove = load2(w.riseMove + 2 * k);
                sma0 = (sma0 * keep0 + riseMove) * inv0;
                sma1 = (sma1 * keep1 + riseMove) * inv1;
                sma2 = (sma2 * keep2 + riseMove) * inv2;
                split(max1 + k, abs1 + k, sma0);
                split(max2 + k, abs2 + k, sma1);
                split(max3 + k, abs3 + k, sma2);

                if (_mm_movemask_pd(_mm_cmpeq_pd(macd.v, z))) [[unlikely]]
                    macd = Two(pick(_mm_cmpeq_pd(macd.v, z), C.v, macd.v));
                macd = (two * C + macdKeep * macd) * macdInv;
                split(macd1 + k, macd2 + k, macd);
                const double d = low(macd.v) - high(macd.v);
                dea = deaKeep * dea + deaWeight * d;
                dif[k] = d;
                deaCol[k] = dea;
                macdCol[k] = 2 * (d - dea);

                if (low(kcOsc.v) == 0) [[unlikely]]
                    kcOsc = Two(_mm_move_sd(kcOsc.v, C.v));
                kcOsc = (two * Two(_mm_set_pd(osc[k], c[k])) + kcOscKeep * kcOsc) * kcOscInv;
                const double ml = low(kcOsc.v), range = kcAtr[k];
                kcMl[k] = ml;
                _mm_storeh_pd(oscEma + k, kcOsc.v);
                kcUb[k] = ml + 2 * range;
                kcLb[k] = ml - 2 * range;

                crA.add(Two(crs[k]));
                crZ.add(Two(crs[k]));
                crA.add(Two(_mm_set_pd(-crs[k - M[1]], -crs[k - M[0]])));
                crZ.add(Two(_mm_set_pd(-crs[k - M[3]], -crs[k - M[2]])));
                const Two ma = crA.value() * crInvA, mz = crZ.value() * crInvZ;
                split(crM1 + k, crM2 + k, ma);
                split(crM3 + k, crM4 + k, mz);

                // SAR: the extreme point and the factor move on, then the stop reverses or follows.
                const __m128d bh = _mm_set_sd(h[k]), bl = _mm_set_sd(l[k]);
                const __m128d x = pick(rising, bh, bl);
                const __m128d beyond = pick(rising, _mm_cmpgt_sd(x, ep), _mm_cmplt_sd(x, ep));
                const __m128d moves = _mm_or_pd(_mm_cmpeq_sd(ep, none), beyond);
                ep = pick(moves, x, ep);
                af = pick(moves, _mm_min_sd(cap, _mm_add_sd(af, step)), af);
                const __m128d candidate = _mm_add_sd(sar, _mm_mul_sd(af, _mm_sub_sd(ep, sar)));
                const __m128d reverse = pick(rising, _mm_cmpgt_sd(candidate, _mm_set_sd(l[k + 1])),
                                             _mm_cmpgt_sd(_mm_set_sd(h[k + 1]), candidate));
                const __m128d below = _mm_min_sd(bl, _mm_min_sd(_mm_set_sd(l[k - 1]), candidate));
                const __m128d above = _mm_max_sd(_mm_set_sd(h[k - 1]), _mm_max_sd(bh, candidate));
                sar = pick(reverse, ep, pick(rising, below, above));
                af = _mm_andnot_pd(reverse, af);
                ep = pick(reverse, none, ep);
                rising = _mm_xor_pd(rising, reverse);
                _mm_storel_pd(sarCol + k, sar);
                _mm_storel_pd(afCol + k, af);
                _mm_storel_pd(epCol + k, ep);
                _mm_storel_pd(trend + k, _mm_and_pd(rising, _mm_set_sd(bitsOne)));
            }
            m_state.ema[0] = low(e01.v);
            m_state.ema[1] = high(e01.v);
            m_state.ema[2] = low(e23.v);
            m_state.ema[3] = high(e23.v);
            m_state.smaMax[0] = low(sma0.v);
            m_state.smaAbs[0] = high(sma0.v);
            m_state.smaMax[1] = low(sma1.v);
            m_state.smaAbs[1] = high(sma1.v);
            m_state.smaMax[2] = low(sma2.v);
            m_state.smaAbs[2] = high(sma2.v);
            m_state.macd1 = low(macd.v);
            m_state.macd2 = high(macd.v);
            m_state.dea = dea;
            m_state.kcMiddle = low(kcOsc.v);
            m_state.oscEma = high(kcOsc.v);
            crA.save(m_state.crSum[0], m_state.crSum[1]);
            crZ.save(m_state.crSum[2], m_state.crSum[3]);
            m_state.sar = {low(sar), low(af), low(ep), bool(_mm_movemask_pd(rising) & 1)};
        }

        // ---- RSI from its averages
        m_loops.rsi(col);
#undef COL
    }
#else
    void steady(const Block&) {}
#endif

private:
    // The close average of the N bars ending at each bar of the block, from the running sums; 0
    // before the first window is full.
    void closeAverage(const Block& b, int N, double* out) const
    {
        const double* s = m_work->S.at();
        const double inv = kInv(N);
        const int full = b.from(N);
        for (int k = 0; k < full; ++k) out[k] = b.first + k == N - 1 ? s[k] * inv : 0.0;
        eachBar(full, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            put(out + k, (load<T>(s + k) - load<T>(s + k - N)) * inv);
        });
    }

    void gather(const Block& b)
    {
        double* c = m_work->C.at();
        double* h = m_work->H.at();
        double* l = m_work->L.at();
        double* o = m_work->O.at();
        double* s = m_work->S.at();
        // The bar after the block too: the stop of the block's last bar looks at it.
        const int count = b.first + b.count < b.total ? b.count + 1 : b.count;
        for (int k = 0; k < count; ++k) {
            const LTStockMO& bar = *m_bars[size_t(b.first + k)];
            c[k] = bar.closePrice;
            h[k] = bar.highestPrice;
            l[k] = bar.lowestPrice;
            o[k] = bar.openPrice;
        }
        double sum = m_state.sumC;
        for (int k = 0; k < b.count; ++k) {
            sum += c[k];
            s[k] = sum;
        }
        m_state.sumC = sum;
        eachBar(0, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            put(m_work->higher.v + k, larger(load<T>(o + k), load<T>(c + k)));
            put(m_work->lower.v + k, smaller(load<T>(o + k), load<T>(c + k)));
        });
    }

    void ma(const Block& b)
    {
        Columns& o = m_work->out;
        const int N[6] = {p.numMAN1, p.numMAN2, p.numMAN3, p.numMAN4, p.numMAN5, p.numMAN6};
        Column* col[6] = {&o.MA5, &o.MA10, &o.MA20, &o.MA60, &o.MA120, &o.MA250};
        for (int q = 0; q < 6; ++q) closeAverage(b, N[q], col[q]->v);
    }

    void ema(const Block& b)
    {
        Columns& o = m_work->out;
        const double* c = m_work->C.at();
        const int N[4] = {p.numEMAN1, p.numEMAN2, p.numEMAN3, p.numEMAN4};
        const double inv[4] = {kInv(N[0] + 1), kInv(N[1] + 1), kInv(N[2] + 1), kInv(N[3] + 1)};
        double* col[4] = {o.EMA.v, o.EMA2.v, o.EMA3.v, o.EMA4.v};
        double e0 = m_state.ema[0], e1 = m_state.ema[1], e2 = m_state.ema[2], e3 = m_state.ema[3];
        auto step = [](double& e, double close, double w) {
            if (e == 0) e = close;
            e += 2 * (close - e) * w;
            return e;
        };
        const int all = b.from(std::max({N[0], N[1], N[2], N[3]}) - 1);
        double* e[4] = {&e0, &e1, &e2, &e3};
        for (int k = 0; k < all; ++k)
            for (int q = 0; q < 4; ++q) col[q][k] = b.first + k >= N[q] - 1 ? step(*e[q], c[k], inv[q]) : 0;
        double* __restrict c0 = col[0];
        double* __restrict c1 = col[1];
        double* __restrict c2 = col[2];
        double* __restrict c3 = col[3];
        for (int k = all; k < b.count; ++k) {
            m_ask.ask();
            c0[k] = step(e0, c[k], inv[0]);
            c1[k] = step(e1, c[k], inv[1]);
            c2[k] = step(e2, c[k], inv[2]);
            c3[k] = step(e3, c[k], inv[3]);
        }
        m_state.ema[0] = e0;
        m_state.ema[1] = e1;
        m_state.ema[2] = e2;
        m_state.ema[3] = e3;
    }

    // The middle band is the window average of the bar before.
    void boll(const Block& b)
    {
        Columns& o = m_work->out;
        const double* c = m_work->C.at();
        const int N = p.numBollN;
        const double inv = kInv(N), width = p.numBollP;
        SlidingSum sum = m_state.bollSum;
        double middle = m_state.bollMiddle;
        const int ready = b.from(N - 1), full = b.from(N);
        for (int k = 0; k < ready; ++k) {
            sum.add(c[k]);
            o.MA[k] = o.MB[k] = o.MD[k] = o.UP[k] = o.DN[k] = 0;
        }
        auto next = [&](int k) {
            const double m = sum.value() * inv;
            if (middle <= 0) {
                double before = 0;
                for (int w = k - N + 1; w < k; ++w) before += c[w];
                middle = N > 1 ? before / (N - 1) : 0;
            }
            o.MA[k] = m;
            o.MB[k] = middle;
            middle = m;
        };
        for (int k = ready; k < full; ++k) {
            sum.add(c[k]);
            next(k);
        }
        for (int k = full; k < b.count; ++k) {
            m_ask.ask();
            sum.add(c[k]);
            sum.add(-c[k - N]);
            next(k);
        }
        m_state.bollSum = sum;
        m_state.bollMiddle = middle;
        deviationSums<Deviation::Square>(c, o.MA.v, ready, b.count, N, o.MD.v);
        eachBar(ready, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T md = rootAsFloat(load<T>(o.MD.v + k) / N);
            const T mb = load<T>(o.MB.v + k);
            put(o.MD.v + k, md);
            put(o.UP.v + k, mb + width * md);
            put(o.DN.v + k, mb - width * md);
        });
    }

    // K and D are plain window means of RSV and K.
    void kdj(const Block& b)
    {
        Columns& o = m_work->out;
        Work& w = *m_work;
        const double* c = w.C.at();
        double* rsvs = w.RSV.at();
        double* ks = w.Kv.at();
        const int N1 = p.numKDJN1, N2 = p.numKDJN2, N3 = p.numKDJN3;
        const int ready = b.from(N1 - 1);
        for (int k = 0; k < ready; ++k) o.KDJMax[k] = o.KDJMin[k] = rsvs[k] = 0;
        windowHighLow(w.H.at(), w.L.at(), ready, b.count, N1, w.extremes, o.KDJMax.v, o.KDJMin.v);
        eachBar(ready, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T hh = load<T>(o.KDJMax.v + k), ll = load<T>(o.KDJMin.v + k);
            put(rsvs + k, select(same(hh, ll), T(0.0), (load<T>(c + k) - ll) * 100 / (hh - ll)));
        });
        SlidingSum rsvSum = m_state.rsvSum, kSum = m_state.kSum;
        const double inv2 = kInv(N2), inv3 = kInv(N3);
        // Bars before the first values of K and D: their sums still take what passes.
        const int steady = std::max({ready, b.from(N2), b.from(N3)});
        for (int k = 0; k < steady; ++k) {
            const int i = b.first + k;
            rsvSum.add(rsvs[k]);
            if (i >= N2) rsvSum.add(-rsvs[k - N2]);
            const double K = k >= ready && i >= N2 - 1 ? rsvSum.value() * inv2 : 0;
            ks[k] = K;
            kSum.add(K);
            if (i >= N3) kSum.add(-ks[k - N3]);
            o.D[k] = k >= ready && i >= N3 - 1 ? kSum.value() * inv3 : 0;
        }
        for (int k = steady; k < b.count; ++k) {
            m_ask.ask();
            rsvSum.add(rsvs[k]);
            rsvSum.add(-rsvs[k - N2]);
            const double K = rsvSum.value() * inv2;
            ks[k] = K;
            kSum.add(K);
            kSum.add(-ks[k - N3]);
            o.D[k] = kSum.value() * inv3;
        }
        m_state.rsvSum = rsvSum;
        m_state.kSum = kSum;
        for (int k = 0; k < ready; ++k) o.K[k] = o.J[k] = 0;
        eachBar(ready, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T K = load<T>(ks + k);
            put(o.K.v + k, K);
            put(o.J.v + k, larger(T(0.0), 3 * K - 2 * load<T>(o.D.v + k)));
        });
    }

    void rsi(const Block& b)
    {
        Columns& o = m_work->out;
        Work& w = *m_work;
        const double* c = w.C.at();
        double* rise = w.rise.v;
        double* move = w.move.v;
        eachBar(0, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T diff = load<T>(c + k) - load<T>(c + k - 1);
            put(rise + k, larger(diff, T(0.0)));
            put(move + k, magnitude(diff));
        });
        const int N[3] = {p.numRSIN1, p.numRSIN2, p.numRSIN3};
        const double keep[3] = {double(N[0] - 1), double(N[1] - 1), double(N[2] - 1)};
        const double inv[3] = {kInv(N[0]), kInv(N[1]), kInv(N[2])};
        double* maxCol[3] = {o.SMA_MAX1.v, o.SMA_MAX2.v, o.SMA_MAX3.v};
        double* absCol[3] = {o.SMA_ABS1.v, o.SMA_ABS2.v, o.SMA_ABS3.v};
        double* rsiCol[3] = {o.RSI1.v, o.RSI2.v, o.RSI3.v};
        double up[3] = {m_state.smaMax[0], m_state.smaMax[1], m_state.smaMax[2]};
        double all[3] = {m_state.smaAbs[0], m_state.smaAbs[1], m_state.smaAbs[2]};
        int ready[3];
        for (int q = 0; q < 3; ++q) ready[q] = b.from(N[q] - 1);
        const int every = std::max({ready[0], ready[1], ready[2]});
        for (int k = 0; k < every; ++k)
            for (int q = 0; q < 3; ++q) {
                if (k < ready[q]) {
                    maxCol[q][k] = absCol[q][k] = 0;
                    continue;
                }
                maxCol[q][k] = up[q] = (up[q] * keep[q] + rise[k]) * inv[q];
                absCol[q][k] = all[q] = (all[q] * keep[q] + move[k]) * inv[q];
            }
        double u0 = up[0], u1 = up[1], u2 = up[2], a0 = all[0], a1 = all[1], a2 = all[2];
        double* __restrict m0 = maxCol[0];
        double* __restrict m1 = maxCol[1];
        double* __restrict m2 = maxCol[2];
        double* __restrict s0 = absCol[0];
        double* __restrict s1 = absCol[1];
        double* __restrict s2 = absCol[2];
        for (int k = every; k < b.count; ++k) {
            m_ask.ask();
            m0[k] = u0 = (u0 * keep[0] + rise[k]) * inv[0];
            m1[k] = u1 = (u1 * keep[1] + rise[k]) * inv[1];
            m2[k] = u2 = (u2 * keep[2] + rise[k]) * inv[2];
            s0[k] = a0 = (a0 * keep[0] + move[k]) * inv[0];
            s1[k] = a1 = (a1 * keep[1] + move[k]) * inv[1];
            s2[k] = a2 = (a2 * keep[2] + move[k]) * inv[2];
        }
        m_state.smaMax[0] = u0;
        m_state.smaMax[1] = u1;
        m_state.smaMax[2] = u2;
        m_state.smaAbs[0] = a0;
        m_state.smaAbs[1] = a1;
        m_state.smaAbs[2] = a2;
        for (int q = 0; q < 3; ++q) {
            for (int k = 0; k < ready[q]; ++k) rsiCol[q][k] = 0;
            // LTStockMO::safeRSI on every lane.
            eachBar(ready[q], b.count, [&](int k, auto lane) {
                using T = decltype(lane);
                const T moved = load<T>(absCol[q] + k);
                const T v = 100 * load<T>(maxCol[q] + k) / moved;
                const T low = select(v < T(0.0), T(0.0), v);
                put(rsiCol[q] + k, select(isZero(moved), T(0.0), select(low > T(100.0), T(100.0), low)));
            });
        }
    }

    void macd(const Block& b)
    {
        Columns& o = m_work->out;
        const double* c = m_work->C.at();
        const double deaWeight = 2.0 / (p.numMACDN3 + 1);
        const double deaKeep = 1 - deaWeight;
        const double keep1 = p.numMACDN1 - 1, keep2 = p.numMACDN2 - 1;
        const double inv1 = kInv(p.numMACDN1 + 1), inv2 = kInv(p.numMACDN2 + 1);
        double e1 = m_state.macd1, e2 = m_state.macd2, dea = m_state.dea;
        const int from = b.from(1);
        for (int k = 0; k < from; ++k) o.macd_EMA1[k] = o.macd_EMA2[k] = o.DIF[k] = o.DEA[k] = o.MACD[k] = 0;
        for (int k = from; k < b.count; ++k) {
            m_ask.ask();
            if (e1 == 0) e1 = c[k];
            if (e2 == 0) e2 = c[k];
            e1 = (2 * c[k] + keep1 * e1) * inv1;
            e2 = (2 * c[k] + keep2 * e2) * inv2;
            const double dif = e1 - e2;
            dea = deaKeep * dea + deaWeight * dif;
            o.macd_EMA1[k] = e1;
            o.macd_EMA2[k] = e2;
            o.DIF[k] = dif;
            o.DEA[k] = dea;
        }
        m_state.macd1 = e1;
        m_state.macd2 = e2;
        m_state.dea = dea;
        eachBar(from, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            put(o.MACD.v + k, 2 * (load<T>(o.DIF.v + k) - load<T>(o.DEA.v + k)));
        });
    }

    // The bar after decides a reversal; the last bar has none and only moves on.
    void sar(const Block& b)
    {
        Columns& o = m_work->out;
        const double* h = m_work->H.at();
        const double* l = m_work->L.at();
        const double step = p.numSARN1 / 100.0, cap = p.numSARN2 / 100.0;
        SarState s = m_state.sar;
        for (int k = 0; k < b.count; ++k) {
            m_ask.ask();
            m_ask.ask();
            const int i = b.first + k;
            const SarBar bar{h[k], l[k]};
            const SarBar before = i == 0 ? bar : SarBar{h[k - 1], l[k - 1]};
            const SarBar next{h[k + 1], l[k + 1]};
            s = sarStep(s, bar, before, i + 1 < b.total ? &next : nullptr, step, cap);
            o.SAR[k] = s.sar;
            o.af[k] = s.af;
            o.ep[k] = s.ep;
            o.SAR_Lasttrend[k] = s.rising;
        }
        m_state.sar = s;
    }

    // True range, ATR. The first bar has no previous close; its own open stands in for true range,
    // ARBR and CR.
    void atr(const Block& b)
    {
        Columns& o = m_work->out;
        Work& w = *m_work;
        const double* c = w.C.at();
        const double* h = w.H.at();
        const double* l = w.L.at();
        double* tr = w.TR.at();
        eachBar(0, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T pc = load<T>(c + k - 1);
            put(tr + k, larger(load<T>(h + k), pc) - smaller(load<T>(l + k), pc));
        });
        if (b.first == 0) tr[0] = std::max(h[0], w.O.at()[0]) - std::min(l[0], w.O.at()[0]);
        const int N = p.numATRN;
        const double inv = kInv(N);
        double sum = m_state.trSum;
        const int full = b.from(N);
        for (int k = 0; k < full; ++k) {
            sum += tr[k];
            o.ATR[k] = b.first + k == N - 1 ? sum * inv : 0;
        }
        for (int k = full; k < b.count; ++k) {
            m_ask.ask();
            sum += tr[k];
            sum -= tr[k - N];
            o.ATR[k] = sum * inv;
        }
        m_state.trSum = sum;
    }

    // CCI on closes
    void cci(const Block& b)
    {
        Columns& o = m_work->out;
        const double* c = m_work->C.at();
        const double* h = m_work->H.at();
        const double* l = m_work->L.at();
        const int N = p.numCCIN;
        const double inv = kInv(N);
        closeAverage(b, N, o.CCI_MA.v);
        const int ready = b.from(N - 1);
        for (int k = 0; k < ready; ++k) o.CCI_MD[k] = 0;
        deviationSums<Deviation::Absolute>(c, o.CCI_MA.v, ready, b.count, N, o.CCI_MD.v);
        eachBar(ready, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            put(o.CCI_MD.v + k, load<T>(o.CCI_MD.v + k) * inv);
        });
        eachBar(0, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T ma = load<T>(o.CCI_MA.v + k), md = load<T>(o.CCI_MD.v + k);
            const T tp = (load<T>(c + k) + load<T>(h + k) + load<T>(l + k)) / 3;
            put(o.CCI_TP.v + k, tp);
            put(o.CCI.v + k, select(negligible(md, ma), T(0.0), (tp - ma) / md / 0.015));
        });
    }

    void bias(const Block& b)
    {
        Columns& o = m_work->out;
        const double* c = m_work->C.at();
        double* m = m_work->mean.v;
        const int N[3] = {p.numBIASN1, p.numBIASN2, p.numBIASN3};
        double* col[3] = {o.BIAS_6.v, o.BIAS_12.v, o.BIAS_24.v};
        for (int q = 0; q < 3; ++q) {
            closeAverage(b, N[q], m);
            double* out = col[q];
            eachBar(0, b.count, [&](int k, auto lane) {
                using T = decltype(lane);
                const T mean = load<T>(m + k);
                put(out + k, select(isZero(mean), T(0.0), (load<T>(c + k) - mean) / mean * 100));
            });
        }
    }

    void wr(const Block& b)
    {
        Columns& o = m_work->out;
        Work& w = *m_work;
        const double* c = w.C.at();
        const int N[2] = {p.numWRN, p.numWRN2};
        double* col[2] = {o.WR.v, o.WR2.v};
        for (int q = 0; q < 2; ++q) {
            const int ready = b.from(N[q] - 1);
            double* out = col[q];
            for (int k = 0; k < ready; ++k) out[k] = 0;
            windowHighLow(w.H.at(), w.L.at(), ready, b.count, N[q], w.extremes, w.high.v, w.low.v);
            eachBar(ready, b.count, [&](int k, auto lane) {
                using T = decltype(lane);
                const T hh = load<T>(w.high.v + k), ll = load<T>(w.low.v + k);
                put(out + k, select(same(hh, ll), T(0.0), 100 * (hh - load<T>(c + k)) / (hh - ll)));
            });
        }
    }

    void bbi(const Block& b)
    {
        Columns& o = m_work->out;
        double* m = m_work->mean.v;
        double* sum = o.BBI.v;
        closeAverage(b, p.numBBIN1, sum);
        for (int N : {p.numBBIN2, p.numBBIN3, p.numBBIN4}) {
            closeAverage(b, N, m);
            eachBar(0, b.count, [&](int k, auto lane) {
                using T = decltype(lane);
                put(sum + k, load<T>(sum + k) + load<T>(m + k));
            });
        }
        const int ready = b.from(p.BBI_MaxN() - 1);
        for (int k = 0; k < ready; ++k) sum[k] = 0;
        eachBar(ready, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            put(sum + k, load<T>(sum + k) * 0.25);
        });
    }

    void ene(const Block& b)
    {
        Columns& o = m_work->out;
        double* m = m_work->mean.v;
        const int N = p.numENE;
        const double up = 1 + p.numENE1 / 100.0, down = 1 - p.numENE2 / 100.0;
        closeAverage(b, N, m);
        const int ready = b.from(N - 1);
        for (int k = 0; k < ready; ++k) o.ENE_Upper[k] = o.ENE_Lower[k] = o.ENE[k] = 0;
        eachBar(ready, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T mean = load<T>(m + k);
            const T u = up * mean, d = down * mean;
            put(o.ENE_Upper.v + k, u);
            put(o.ENE_Lower.v + k, d);
            put(o.ENE.v + k, (u + d) * 0.5);
        });
    }

    // CDP from the bar before; the first bar has none and keeps its levels at 0.
    void cdp(const Block& b)
    {
        Columns& o = m_work->out;
        const double* c = m_work->C.at();
        const double* h = m_work->H.at();
        const double* l = m_work->L.at();
        const int from = b.from(1);
        for (int k = 0; k < from; ++k) o.CDP[k] = o.AH[k] = o.AL[k] = o.NH[k] = o.NL[k] = 0;
        eachBar(from, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T pH = load<T>(h + k - 1), pL = load<T>(l + k - 1);
            const T cdp = (pH + pL + load<T>(c + k - 1)) / 3;
            put(o.CDP.v + k, cdp);
            put(o.AH.v + k, cdp + (pH - pL));
            put(o.AL.v + k, cdp - (pH - pL));
            put(o.NH.v + k, 2 * cdp - pL);
            put(o.NL.v + k, 2 * cdp - pH);
        });
    }

    void kc(const Block& b)
    {
        Columns& o = m_work->out;
        const double* c = m_work->C.at();
        const double* tr = m_work->TR.at();
        const int N = p.numKC, N1 = p.numKC1;
        const double keep = N - 1, inv = kInv(N + 1), inv1 = kInv(N1);
        double sum = m_state.kcSum, middle = m_state.kcMiddle;
        const int full = b.from(N1);
        for (int k = 0; k < full; ++k) {
            const int i = b.first + k;
            sum += tr[k];
            o.KC_ATR[k] = i < N1 - 1 ? sum * kInv(i + 1) : sum * inv1;
        }
        for (int k = full; k < b.count; ++k) {
            sum += tr[k];
            sum -= tr[k - N1];
            o.KC_ATR[k] = sum * inv1;
        }
        for (int k = 0; k < b.count; ++k) {
            m_ask.ask();
            if (middle == 0) middle = c[k];
            middle = (2 * c[k] + keep * middle) * inv;
            o.KC_ML[k] = middle;
        }
        m_state.kcSum = sum;
        m_state.kcMiddle = middle;
        const int from = b.from(1);
        for (int k = 0; k < from; ++k) o.KC_UB[k] = o.KC_LB[k] = 0;
        eachBar(from, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T ml = load<T>(o.KC_ML.v + k), range = load<T>(o.KC_ATR.v + k);
            put(o.KC_UB.v + k, ml + 2 * range);
            put(o.KC_LB.v + k, ml - 2 * range);
        });
    }

    void arbr(const Block& b)
    {
        Columns& o = m_work->out;
        Work& w = *m_work;
        const double* c = w.C.at();
        const double* h = w.H.at();
        const double* l = w.L.at();
        const double* op = w.O.at();
        double *HO = w.HO.at(), *OL = w.OL.at(), *HYC = w.HYC.at(), *YCL = w.YCL.at();
        double sHO = m_state.sHO, sOL = m_state.sOL, sHYC = m_state.sHYC, sYCL = m_state.sYCL;
        for (int k = 0; k < b.count; ++k) {
            m_ask.ask();
            const double pc = b.first + k == 0 ? op[0] : c[k - 1];
            HO[k] = sHO += h[k] - op[k];
            OL[k] = sOL += op[k] - l[k];
            HYC[k] = sHYC += std::max(h[k] - pc, 0.0);
            YCL[k] = sYCL += std::max(pc - l[k], 0.0);
        }
        m_state.sHO = sHO;
        m_state.sOL = sOL;
        m_state.sHYC = sHYC;
        m_state.sYCL = sYCL;
        const int N = p.numARBR;
        const double inv = kInv(N);
        double* mean = w.mean.v;
        closeAverage(b, N, mean);
        const int ready = b.from(N);
        for (int k = 0; k < ready; ++k) o.AR[k] = o.BR[k] = 0;
        auto ratio = [&](auto up, auto down, auto scale) {
            using T = decltype(up);
            return select(negligible(down, scale), T(0.0), up / down * 100);
        };
        eachBar(ready, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T scale = load<T>(mean + k);
            auto window = [&](const double* sums) { return (load<T>(sums + k) - load<T>(sums + k - N)) * inv; };
            put(o.AR.v + k, ratio(window(HO), window(OL), scale));
            put(o.BR.v + k, ratio(window(HYC), window(YCL), scale));
        });
    }

    // CR, its sums not floored
    void cr(const Block& b)
    {
        Columns& o = m_work->out;
        Work& w = *m_work;
        const double* c = w.C.at();
        const double* h = w.H.at();
        const double* l = w.L.at();
        const double* op = w.O.at();
        const double* s = w.S.at();
        double *P1 = w.P1.at(), *P2 = w.P2.at(), *crs = w.CRv.at();
        // The reference price: the bar before's typical price, the bar's own open on the first bar
        // or when that price is 0.
        eachBar(0, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T typical = (load<T>(h + k - 1) + load<T>(l + k - 1) + load<T>(c + k - 1)) / 3;
            put(o.CR_M.v + k, select(isZero(typical), load<T>(op + k), typical));
        });
        if (b.first == 0) o.CR_M[0] = op[0];
        double sP1 = m_state.sP1, sP2 = m_state.sP2;
        for (int k = 0; k < b.count; ++k) {
            m_ask.ask();
            P1[k] = sP1 += h[k] - o.CR_M[k];
            P2[k] = sP2 += o.CR_M[k] - l[k];
        }
        m_state.sP1 = sP1;
        m_state.sP2 = sP2;
        const int N = p.numCR;
        const double inv = kInv(N);
        const int full = b.from(N);
        // The windows of the bars before the first whole one reach back to the first bar.
        for (int k = 0; k < full; ++k) {
            o.CR_P1[k] = P1[k];
            o.CR_P2[k] = crP2Guarded(P2[k], s[k] * kInv(b.first + k + 1));
        }
        eachBar(full, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            const T p2 = load<T>(P2 + k) - load<T>(P2 + k - N);
            const T mean = (load<T>(s + k) - load<T>(s + k - N)) * inv;
            put(o.CR_P1.v + k, load<T>(P1 + k) - load<T>(P1 + k - N));
            put(o.CR_P2.v + k, select(negligible(p2, mean), T(1.0), p2));
        });
        eachBar(0, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            put(crs + k, load<T>(o.CR_P1.v + k) / load<T>(o.CR_P2.v + k) * 100);
        });
        crAverages(b);
    }

    // The averages of CR, their sums kept exact.
    void crAverages(const Block& b)
    {
        Columns& o = m_work->out;
        const double* crs = m_work->CRv.at();
        const int M[4] = {p.numCR1, p.numCR2, p.numCR3, p.numCR4};
        double* col[4] = {o.CR_M1.v, o.CR_M2.v, o.CR_M3.v, o.CR_M4.v};
        const int steady = b.from(std::max({M[0], M[1], M[2], M[3]}));
        for (int q = 0; q < 4; ++q) {
            SlidingSum& sum = m_state.crSum[q];
            const double invM = kInv(M[q]);
            for (int k = 0; k < steady; ++k) {
                const int i = b.first + k;
                sum.add(crs[k]);
                if (i >= M[q]) sum.add(-crs[k - M[q]]);
                col[q][k] = i >= M[q] - 1 ? sum.value() * invM : 0;
            }
        }
        int k = steady;
#if defined(__SSE2__)
        SlidingSum* st = m_state.crSum;
        PairSum a(st[0], st[1]), z(st[2], st[3]);
        const Two invA(_mm_set_pd(kInv(M[1]), kInv(M[0]))), invZ(_mm_set_pd(kInv(M[3]), kInv(M[2])));
        for (; k < b.count; ++k) {
            const Two x(crs[k]);
            a.add(x);
            z.add(x);
            a.add(Two(_mm_set_pd(-crs[k - M[1]], -crs[k - M[0]])));
            z.add(Two(_mm_set_pd(-crs[k - M[3]], -crs[k - M[2]])));
            const Two va = a.value() * invA, vz = z.value() * invZ;
            split(col[0] + k, col[1] + k, va);
            split(col[2] + k, col[3] + k, vz);
        }
        a.save(st[0], st[1]);
        z.save(st[2], st[3]);
#endif
        for (; k < b.count; ++k)
            for (int q = 0; q < 4; ++q) {
                SlidingSum& sum = m_state.crSum[q];
                sum.add(crs[k]);
                sum.add(-crs[k - M[q]]);
                col[q][k] = sum.value() * kInv(M[q]);
            }
    }

    // OSC and its exponential average, seeded with the first OSC
    void osc(const Block& b)
    {
        Columns& o = m_work->out;
        const double* c = m_work->C.at();
        double* m = m_work->mean.v;
        const int N = p.numOSC;
        const double keep = p.numOSC1 - 1, inv = kInv(p.numOSC1 + 1);
        closeAverage(b, N, m);
        const int ready = b.from(N);
        for (int k = 0; k < ready; ++k) o.OSC[k] = o.OSCEMA[k] = 0;
        eachBar(ready, b.count, [&](int k, auto lane) {
            using T = decltype(lane);
            put(o.OSC.v + k, (load<T>(c + k) - load<T>(m + k)) * 100);
        });
        double e = m_state.oscEma;
        for (int k = ready; k < b.count; ++k) {
            const double v = o.OSC[k];
            e = b.first + k == N ? v : (2 * v + keep * e) * inv;
            o.OSCEMA[k] = e;
        }
        m_state.oscEma = e;
    }

    // The staged columns of the block from its columns and series.
    void stageColumns(const Block& b)
    {
        const Columns& o = m_work->out;
        const Work& w = *m_work;
        // Where each double of a bar's values comes from: slot 45 is the SAR trend flag.
        const double* const from[kSlots] = {
            w.higher.v, w.lower.v, w.C.at() - 1, w.O.at() - 1, w.H.at() - 1, w.L.at() - 1, w.S.at(),
            o.MA5.v, o.MA10.v, o.MA20.v, o.MA60.v, o.MA120.v, o.MA250.v, o.EMA.v, o.EMA2.v, o.EMA3.v, o.EMA4.v,
            o.MB.v, o.UP.v, o.DN.v, o.MA.v, o.MD.v, o.K.v, o.D.v, o.J.v, o.KDJMax.v, o.KDJMin.v, w.RSV.at(),
            o.SMA_MAX1.v, o.SMA_ABS1.v, o.SMA_MAX2.v, o.SMA_ABS2.v, o.SMA_MAX3.v, o.SMA_ABS3.v, o.RSI1.v,
            o.RSI2.v, o.RSI3.v, o.macd_EMA1.v, o.macd_EMA2.v, o.DIF.v, o.DEA.v, o.MACD.v, o.SAR.v, o.af.v, o.ep.v,
            nullptr, o.ATR.v, w.TR.at(), o.CCI.v, o.CCI_MA.v, o.CCI_MD.v, o.CCI_TP.v, o.BIAS_6.v, o.BIAS_12.v,
            o.BIAS_24.v, o.WR.v, o.WR2.v, o.BBI.v, o.ENE.v, o.ENE_Upper.v, o.ENE_Lower.v, o.CDP.v, o.AH.v, o.AL.v,
            o.NH.v, o.NL.v, o.KC_ML.v, o.KC_ATR.v, o.KC_UB.v, o.KC_LB.v, w.HO.at(), w.OL.at(), w.HYC.at(),
            w.YCL.at(), o.AR.v, o.BR.v, o.CR_M.v, w.P1.at(), w.P2.at(), o.CR_P1.v, o.CR_P2.v, w.CRv.at(),
            o.CR_M1.v, o.CR_M2.v, o.CR_M3.v, o.CR_M4.v, o.OSC.v, o.OSCEMA.v};
        for (int slot = 0; slot < kSlots; ++slot)
            if (slot != kTrendSlot) std::memcpy(m_col + slot * kStride, from[slot], size_t(b.count) * sizeof(double));
        double* trend = m_col + kTrendSlot * kStride;
        for (int k = 0; k < b.count; ++k) trend[k] = trendSlot(o.SAR_Lasttrend[k]);
    }

    LTStockMOList& m_bars;
    const LTStockParams p;
    Carried m_state;
    std::unique_ptr<Work> m_work;
    LineAsker m_ask;
    std::unique_ptr<Staging> m_staging;
    double* const m_col;  // the staged columns of the block being computed
    bool m_streamed = false;
#if defined(__SSE2__)
    const SettledLoops& m_loops;
#endif
};

} // namespace

void LTStockCalculator::fullPass(LTStockMOList& bars, const LTStockParams& params, Lanes lanes)
{
    if (bars.empty()) return;
    FullPass(bars, params, lanes).run();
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
