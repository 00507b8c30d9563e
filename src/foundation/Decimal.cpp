#include "foundation/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

namespace {
using U128 = unsigned __int128;
using BigInt = boost::multiprecision::cpp_int;

constexpr std::array<U128, 39> makePowers()
{
    std::array<U128, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<U128, 39> kPow10 = makePowers();
constexpr U128 kLimit = kPow10[38];  // mantissas stay below 10^38

constexpr std::array<quint64, 20> makePowers64()
{
    std::array<quint64, 20> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}
// Most prices, lots and amounts have mantissas below 2^64: their digits, divisions and remainders
// take the processor's own 64-bit operations, with the same results as the 128-bit ones.
constexpr std::array<quint64, 20> kPow10_64 = makePowers64();

bool fits64(U128 v) { return (v >> 64) == 0; }

// From the bit length: floor(bits * log10(2)) (1233 / 4096) is the digit count less one, or one
// more than that; a single comparison with a power of ten decides.
int digitsOf(U128 v)
{
    if (fits64(v)) {
        const quint64 w = static_cast<quint64>(v);
        if (w == 0) return 1;
        const int t = ((64 - __builtin_clzll(w)) * 1233) >> 12;  // at most 19
        return t - (w < kPow10_64[size_t(t)] ? 1 : 0) + 1;
    }
    const int bits = 128 - __builtin_clzll(static_cast<quint64>(v >> 64));
    const int t = (bits * 1233) >> 12;  // 19 to 38
    return t - (v < kPow10[size_t(t)] ? 1 : 0) + 1;
}

// Trailing decimal zeros removed: the mantissa divided by 10 while it divides, and how many times.
int stripZeros(U128& m)
{
    int n = 0;
    while (!fits64(m) && m % 10 == 0) {
        m /= 10;
        ++n;
    }
    if (fits64(m)) {
        quint64 w = static_cast<quint64>(m);
        while (w != 0 && w % 10 == 0) {
            w /= 10;
            ++n;
        }
        m = w;
    }
    return n;
}

// t / d and t % d for a quotient known to fit 64 bits (t < d * 2^64).
inline void divide64(U128 t, quint64 d, quint64& q, quint64& r)
{
#if defined(__x86_64__)
    quint64 hi = static_cast<quint64>(t >> 64), lo = static_cast<quint64>(t);
    asm("divq %[d]" : "+a"(lo), "+d"(hi) : [d] "r"(d) : "cc");
    q = lo;
    r = hi;
#else
    q = static_cast<quint64>(t / d);
    r = static_cast<quint64>(t % d);
#endif
}

BigInt toBig(U128 v)
{
    BigInt b = static_cast<quint64>(v >> 64);
    b <<= 64;
    b |= static_cast<quint64>(v);
    return b;
}

U128 fromBig(const BigInt& b)
{
    const quint64 lo = static_cast<quint64>(b & BigInt(~quint64(0)));
    const quint64 hi = static_cast<quint64>(b >> 64);
    return (U128(hi) << 64) | lo;
}

// Powers of ten up to 10^400 (every exact step stays below: sums shift by at most 255 + 38 digits,
// products and scaled dividends are shorter) are computed once.
constexpr int kBigPowers = 401;

const BigInt& bigPow10(int n)
{
    static const std::vector<BigInt> powers = [] {
        std::vector<BigInt> p(kBigPowers);
        p[0] = 1;
        for (int i = 1; i < kBigPowers; ++i) p[size_t(i)] = p[size_t(i) - 1] * 10;
        return p;
    }();
    if (n >= 0 && n < kBigPowers) return powers[size_t(n)];
    // Not reached by the arithmetic above; kept per thread, and a map keeps earlier ones in place.
    static thread_local std::map<int, BigInt> beyond;
    auto it = beyond.find(n);
    if (it == beyond.end()) it = beyond.emplace(n, boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(std::max(n, 0)))).first;
    return it->second;
}

int digitsOf(const BigInt& v)
{
    if (v == 0) return 1;
    const auto bits = static_cast<long long>(boost::multiprecision::msb(v));  // 2^bits <= v < 2^(bits+1)
    const int k = static_cast<int>(bits * 30103LL / 100000LL);                 // floor(bits * log10(2)), close enough
    int digits = k + 1;
    while (v >= bigPow10(digits)) ++digits;
    return digits;
}

// Whether dropping the remainder (compared with half of the dropped unit) increments the kept magnitude.
// halfCmp: -1 below half, 0 exactly half, 1 above half; nonZero: anything was dropped at all.
bool roundsUp(Decimal::RoundingMode mode, bool negative, int halfCmp, bool nonZero, bool keptIsOdd)
{
    if (!nonZero) return false;
    switch (mode) {
    case Decimal::RoundingMode::Plain: return halfCmp >= 0;
    case Decimal::RoundingMode::Bankers: return halfCmp > 0 || (halfCmp == 0 && keptIsOdd);
    case Decimal::RoundingMode::Down: return negative;
    case Decimal::RoundingMode::Up: return !negative;
    }
    return false;
}

bool isBlank(QChar c) { return c.isSpace(); }
} // namespace

// The exact path for magnitudes beyond 128 bits: rounds to 38 digits and into the exponent range.
struct DecimalBig {
    static Decimal make(bool negative, BigInt magnitude, int exponent, bool sticky,
                        Decimal::RoundingMode mode = Decimal::RoundingMode::Plain)
    {
        Decimal d;
        if (magnitude == 0 && !sticky) return d;
        const int digits = digitsOf(magnitude);
        const int drop = std::max({0, digits - Decimal::kMaxDigits, Decimal::kMinExponent - exponent});
        if (drop > 0) {
            BigInt kept, rest;
            int halfCmp = -1;  // everything is dropped: the rest is below a tenth of the unit
            if (drop > digits) {
                kept = 0;
                rest = magnitude;
            } else {
                const BigInt& unit = bigPow10(drop);
                boost::multiprecision::divide_qr(magnitude, unit, kept, rest);
                const BigInt twice = rest * 2;
                halfCmp = twice < unit ? -1 : (twice > unit ? 1 : 0);
                if (halfCmp == 0 && sticky) halfCmp = 1;
            }
            if (roundsUp(mode, negative, halfCmp, rest != 0 || sticky, static_cast<bool>(kept & 1))) kept += 1;
            magnitude = kept;
            exponent += drop;
            if (magnitude == toBig(kLimit)) {
                magnitude = toBig(kPow10[37]);
                exponent += 1;
            }
        } else if (sticky) {
            // Only a tail beyond the kept digits was lost: it can move the last digit in the directed modes.
            if (roundsUp(mode, negative, -1, true, false)) {
                magnitude += 1;
                if (magnitude == toBig(kLimit)) {
                    magnitude = toBig(kPow10[37]);
                    exponent += 1;
                }
            }
        }
        if (magnitude == 0) return d;
        U128 m = fromBig(magnitude);
        while (exponent > Decimal::kMaxExponent && m < kPow10[37]) {
            m *= 10;
            --exponent;
        }
        if (exponent > Decimal::kMaxExponent) return Decimal::notANumber();
        d.m_mantissa = m;
        d.m_exponent = exponent;
        d.m_negative = negative;
        return d;
    }

    static std::optional<Decimal> divideNarrow(const Decimal& dividend, const Decimal& divisor);

    // A product wider than 128 bits of a mantissa below 2^64 and one below 10^38 (so below
    // 10^38 * 2^64, at most 58 digits), rounded half away from zero to 38 digits in 64-bit steps:
    // what make gives for the same product. Nothing when the result would leave the exponent
    // range (make handles that).
    static std::optional<Decimal> multiplyNarrow(bool negative, U128 wide, quint64 narrow, int exponent)
    {
        const U128 low = U128(static_cast<quint64>(wide)) * narrow;
        const U128 high = U128(static_cast<quint64>(wide >> 64)) * narrow + (low >> 64);
        const quint64 low64 = static_cast<quint64>(low);
        // The product over 10^k and the remainder, for a quotient known to fit 128 bits.
        auto divide = [&](int k, U128& q, quint64& r) {
            const quint64 d = kPow10_64[size_t(k)];
            quint64 qLow;
            divide64(((high % d) << 64) | low64, d, qLow, r);
            q = ((high / d) << 64) | qLow;
        };
        if (wide >= kLimit) return std::nullopt;  // then the product may reach 10^38 * 2^64
        U128 q19;
        quint64 r19;
        divide(19, q19, r19);
        if (q19 == 0) return std::nullopt;
        const int drop = digitsOf(q19) + 19 - Decimal::kMaxDigits;
        if (drop <= 0 || qint64(exponent) + drop < Decimal::kMinExponent) return std::nullopt;
        U128 kept;
        int halfCmp;
        bool nonZero;
        if (drop == 20) {
            kept = q19 / 10;
            const int digit = int(q19 % 10);
            halfCmp = digit < 5 ? -1 : (digit > 5 ? 1 : (r19 != 0 ? 1 : 0));
            nonZero = digit != 0 || r19 != 0;
        } else {
            quint64 r = r19;
            if (drop == 19) kept = q19;
            else divide(drop, kept, r);
            const U128 unit = kPow10_64[size_t(drop)];
            const U128 twice = U128(r) * 2;
            halfCmp = twice < unit ? -1 : (twice > unit ? 1 : 0);
            nonZero = r != 0;
        }
        if (roundsUp(Decimal::RoundingMode::Plain, negative, halfCmp, nonZero, (kept & 1) != 0)) kept += 1;
        int e = exponent + drop;
        if (kept == kLimit) {
            kept = kPow10[37];
            ++e;
        }
        if (e > Decimal::kMaxExponent) return std::nullopt;
        Decimal d;
        d.m_mantissa = kept;
        d.m_exponent = e;
        d.m_negative = negative;
        return d;
    }

    static BigInt magnitude(const Decimal& d) { return toBig(d.m_mantissa); }
    static int exponent(const Decimal& d) { return d.m_exponent; }
};

Decimal::Decimal(qint64 value)
{
    m_negative = value < 0;
    m_mantissa = m_negative ? U128(-(value + 1)) + 1 : U128(value);
}

Decimal Decimal::notANumber()
{
    Decimal d;
    d.m_nan = true;
    return d;
}

Decimal Decimal::finish(bool negative, U128 magnitude, int exponent)
{
    if (magnitude < kLimit && exponent >= kMinExponent && exponent <= kMaxExponent) {
        Decimal d;
        if (magnitude == 0) return d;
        d.m_mantissa = magnitude;
        d.m_exponent = exponent;
        d.m_negative = negative;
        return d;
    }
    return DecimalBig::make(negative, toBig(magnitude), exponent, false);
}

Decimal Decimal::fromString(QStringView text)
{
    qsizetype i = 0, end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    while (end > i && isBlank(text[end - 1])) --end;
    if (i == end) return notANumber();

    bool negative = false;
    if (text[i] == u'-' || text[i] == u'+') {
        negative = text[i] == u'-';
        ++i;
    }
    U128 mantissa = 0;
    int kept = 0;          // significant digits kept in the mantissa
    int exponent = 0;
    int firstDropped = -1; // first digit beyond the 38 kept ones
    bool anyDigit = false, seenPoint = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            if (seenPoint) return notANumber();
            seenPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9') break;
        anyDigit = true;
        const int digit = c.unicode() - u'0';
        if (kept == 0 && digit == 0) {
            if (seenPoint) --exponent;  // leading zeros after the point only move the exponent
            continue;
        }
        if (kept < kMaxDigits) {
            mantissa = mantissa * 10 + U128(digit);
            ++kept;
            if (seenPoint) --exponent;
        } else {
            if (firstDropped < 0) firstDropped = digit;
            if (!seenPoint) ++exponent;
        }
    }
    if (!anyDigit) return notANumber();
    if (i < end) {
        if (text[i] != u'e' && text[i] != u'E') return notANumber();
        ++i;
        bool expNegative = false;
        if (i < end && (text[i] == u'-' || text[i] == u'+')) {
            expNegative = text[i] == u'-';
            ++i;
        }
        if (i == end) return notANumber();
        qint64 e = 0;
        for (; i < end; ++i) {
            const QChar c = text[i];
            if (c < u'0' || c > u'9') return notANumber();
            if (e < 1000000) e = e * 10 + (c.unicode() - u'0');
        }
        exponent += static_cast<int>(expNegative ? -e : e);
    }
    if (mantissa == 0) return Decimal();
    if (firstDropped >= 5) {
        mantissa += 1;
        if (mantissa == kLimit) {
            mantissa = kPow10[37];
            ++exponent;
        }
    }
    return finish(negative, mantissa, exponent);
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value)) return notANumber();
    return fromString(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    if (!d.m_nan && d.m_mantissa != 0) d.m_negative = !d.m_negative;
    return d;
}

Decimal Decimal::add(const Decimal& other, bool subtract) const
{
    if (m_nan || other.m_nan) return notANumber();
    const bool otherNegative = subtract ? !other.m_negative : other.m_negative;
    if (other.m_mantissa == 0) return *this;
    if (m_mantissa == 0) {
        Decimal d = other;
        d.m_negative = otherNegative;
        return d;
    }
    const Decimal& hi = m_exponent >= other.m_exponent ? *this : other;  // the larger exponent
    const Decimal& lo = m_exponent >= other.m_exponent ? other : *this;
    const bool hiNegative = &hi == this ? m_negative : otherNegative;
    const bool loNegative = &lo == this ? m_negative : otherNegative;
    const int shift = hi.m_exponent - lo.m_exponent;

    // Short mantissas with exponents close together (money, prices): the exact result stays below
    // 2 * 10^37 at an exponent already in range, so it is the value as it stands.
    if (shift <= 19 && hi.m_mantissa < kPow10[18] && lo.m_mantissa < kPow10[37]) {
        const U128 a = hi.m_mantissa * kPow10[size_t(shift)];
        const U128 b = lo.m_mantissa;
        Decimal d;
        if (hiNegative == loNegative) {
            d.m_mantissa = a + b;
            d.m_negative = hiNegative;
        } else if (a >= b) {
            d.m_mantissa = a - b;
            d.m_negative = hiNegative;
        } else {
            d.m_mantissa = b - a;
            d.m_negative = loNegative;
        }
        if (d.m_mantissa == 0) return Decimal();
        d.m_exponent = lo.m_exponent;
        return d;
    }
    if (shift <= kMaxDigits && digitsOf(hi.m_mantissa) + shift <= kMaxDigits) {
        const U128 a = hi.m_mantissa * kPow10[shift];
        const U128 b = lo.m_mantissa;
        if (hiNegative == loNegative) return finish(hiNegative, a + b, lo.m_exponent);
        if (a >= b) return finish(hiNegative, a - b, lo.m_exponent);
        return finish(loNegative, b - a, lo.m_exponent);
    }
    // Exponents far apart: exact in big integers, then rounded to 38 digits.
    const BigInt a = toBig(hi.m_mantissa) * bigPow10(shift);
    const BigInt b = toBig(lo.m_mantissa);
    if (hiNegative == loNegative) return DecimalBig::make(hiNegative, a + b, lo.m_exponent, false);
    if (a >= b) return DecimalBig::make(hiNegative, a - b, lo.m_exponent, false);
    return DecimalBig::make(loNegative, b - a, lo.m_exponent, false);
}

Decimal Decimal::multiply(const Decimal& other) const
{
    if (m_nan || other.m_nan) return notANumber();
    if (m_mantissa == 0 || other.m_mantissa == 0) return Decimal();
    const bool negative = m_negative != other.m_negative;
    const int exponent = m_exponent + other.m_exponent;
    constexpr U128 k64 = U128(1) << 64;
    if (m_mantissa < k64 && other.m_mantissa < k64)
        return finish(negative, m_mantissa * other.m_mantissa, exponent);
    // A long mantissa often ends in zeros (an exact quotient such as 1/0.0001): without them the
    // product may fit 128 bits. The value is the same, and so is its rounding to 38 digits.
    U128 a = m_mantissa, b = other.m_mantissa;
    int e = exponent;
    while (a >= k64 && a % 10 == 0) { a /= 10; ++e; }
    while (b >= k64 && b % 10 == 0) { b /= 10; ++e; }
    if (U128 product; !__builtin_mul_overflow(a, b, &product)) return finish(negative, product, e);
    // One side below 2^64 (a price or lot times a converted amount): rounded in 64-bit steps.
    if (fits64(a) || fits64(b)) {
        const bool aNarrow = fits64(a);
        if (const auto narrow = DecimalBig::multiplyNarrow(negative, aNarrow ? b : a,
                                                           static_cast<quint64>(aNarrow ? a : b), e))
            return *narrow;
    }
    return DecimalBig::make(negative, toBig(m_mantissa) * toBig(other.m_mantissa), exponent, false);
}

// A divisor of up to 64 significant bits (a price, a rate, a pip size) divides by long division in
// 128-bit steps: the quotient's digits up to 38, then the remainder rounds the last one half away
// from zero, which is the exact quotient rounded as the wide path rounds it. Nothing when the
// divisor is longer or the result leaves the exponent range (the wide path handles both).
std::optional<Decimal> DecimalBig::divideNarrow(const Decimal& dividend, const Decimal& divisor)
{
    U128 wide = divisor.m_mantissa;
    const int divisorExponent = divisor.m_exponent + stripZeros(wide);
    if (!fits64(wide)) return std::nullopt;
    const quint64 d = static_cast<quint64>(wide);
    U128 q;
    quint64 r;
    if (fits64(dividend.m_mantissa)) {
        const quint64 m = static_cast<quint64>(dividend.m_mantissa);
        q = m / d;
        r = m % d;
    } else {
        q = dividend.m_mantissa / d;
        r = static_cast<quint64>(dividend.m_mantissa % d);
    }
    int shift = 0;  // the quotient is (q + r / d) * 10^-shift times 10^(exponent - divisor's)
    while (r != 0) {
        const int have = q == 0 ? 0 : digitsOf(q);
        if (have >= Decimal::kMaxDigits) break;
        const int step = std::min(19, Decimal::kMaxDigits - have);  // r < d < 2^64: r * 10^19 fits 128 bits
        // r < d, so r * 10^step / d < 10^19 fits 64 bits.
        quint64 digits;
        divide64(U128(r) * kPow10_64[size_t(step)], d, digits, r);
        q = q * kPow10[size_t(step)] + digits;
        shift += step;
    }
    if (r != 0 && r >= d - r) {  // 2r >= d without overflow
        q += 1;
        if (q == kLimit) {
            q = kPow10[37];
            --shift;
        }
    }
    const qint64 exponent = qint64(dividend.m_exponent) - divisorExponent - shift;
    if (exponent < Decimal::kMinExponent || exponent > Decimal::kMaxExponent) return std::nullopt;
    Decimal out;
    out.m_mantissa = q;
    out.m_exponent = int(exponent);
    out.m_negative = dividend.m_negative != divisor.m_negative;
    return out;
}

std::optional<Decimal> Decimal::dividedBy(const Decimal& divisor) const
{
    if (m_nan || divisor.m_nan) return notANumber();
    if (divisor.m_mantissa == 0) return std::nullopt;
    if (m_mantissa == 0) return Decimal();
    if (std::optional<Decimal> narrow = DecimalBig::divideNarrow(*this, divisor)) return narrow;
    const bool negative = m_negative != divisor.m_negative;
    // Scale the dividend so that the quotient has at least 39 digits, then round once.
    const int k = kMaxDigits + 1 + digitsOf(divisor.m_mantissa) - digitsOf(m_mantissa);
    const BigInt dividend = toBig(m_mantissa) * bigPow10(std::max(k, 0));
    BigInt q, r;
    boost::multiprecision::divide_qr(dividend, toBig(divisor.m_mantissa), q, r);
    return DecimalBig::make(negative, q, m_exponent - divisor.m_exponent - std::max(k, 0), r != 0);
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const
{
    scale = std::clamp(scale, -32768, 32767);  // the platform's scale is a signed 16-bit value
    if (m_nan || m_mantissa == 0 || -m_exponent <= scale) return *this;
    const qint64 drop = qint64(-m_exponent) - scale;  // > 0
    U128 kept = 0, rest = m_mantissa;
    int halfCmp = -1;
    if (drop <= 19 && fits64(m_mantissa)) {
        const quint64 unit = kPow10_64[size_t(drop)];
        const quint64 m = static_cast<quint64>(m_mantissa);
        const quint64 r = m % unit;
        kept = m / unit;
        rest = r;
        halfCmp = r < unit - r ? -1 : (r > unit - r ? 1 : 0);  // 2r against unit without overflow
    } else if (drop <= kMaxDigits) {
        const U128 unit = kPow10[drop];
        kept = m_mantissa / unit;
        rest = m_mantissa % unit;
        const U128 twice = rest * 2;
        halfCmp = twice < unit ? -1 : (twice > unit ? 1 : 0);
    }
    if (roundsUp(mode, m_negative, halfCmp, rest != 0, (kept & 1) != 0)) kept += 1;
    return finish(m_negative, kept, -scale);
}

std::optional<int> Decimal::compare(const Decimal& other) const
{
    if (m_nan || other.m_nan) return std::nullopt;
    const int signA = m_mantissa == 0 ? 0 : (m_negative ? -1 : 1);
    const int signB = other.m_mantissa == 0 ? 0 : (other.m_negative ? -1 : 1);
    if (signA != signB) return signA < signB ? -1 : 1;
    if (signA == 0) return 0;
    const int adjA = digitsOf(m_mantissa) + m_exponent;
    const int adjB = digitsOf(other.m_mantissa) + other.m_exponent;
    int magnitude = 0;
    if (adjA != adjB) {
        magnitude = adjA < adjB ? -1 : 1;
    } else {
        // Same order of magnitude: the exponents differ by fewer than 38, so alignment fits.
        U128 a = m_mantissa, b = other.m_mantissa;
        if (m_exponent > other.m_exponent) a *= kPow10[m_exponent - other.m_exponent];
        else if (other.m_exponent > m_exponent) b *= kPow10[other.m_exponent - m_exponent];
        magnitude = a < b ? -1 : (a > b ? 1 : 0);
    }
    return signA > 0 ? magnitude : -magnitude;
}

QString Decimal::toString() const
{
    if (m_nan) return QStringLiteral("NaN");
    if (m_mantissa == 0) return QStringLiteral("0");
    U128 m = m_mantissa;
    const int e = m_exponent + stripZeros(m);
    // At most 38 digits: two 64-bit halves of up to 19 digits each.
    char digits[48];
    char* p = digits;
    quint64 high, low;
    if (fits64(m)) {
        high = static_cast<quint64>(m) / kPow10_64[19];
        low = static_cast<quint64>(m) % kPow10_64[19];
    } else {
        high = static_cast<quint64>(m / kPow10[19]);
        low = static_cast<quint64>(m % kPow10[19]);
    }
    if (high) {
        p = std::to_chars(p, digits + sizeof digits, high).ptr;
        char tail[20];
        char* t = std::to_chars(tail, tail + sizeof tail, low).ptr;
        const auto width = t - tail;
        for (auto z = width; z < 19; ++z) *p++ = '0';
        for (char* c = tail; c < t; ++c) *p++ = *c;
    } else {
        p = std::to_chars(p, digits + sizeof digits, low).ptr;
    }
    const int len = static_cast<int>(p - digits);

    // The whole text in one buffer, then one string: the sign, the digits and the point, and the
    // zeros before or after them (at most 127 + 37 after, 128 before).
    char text[sizeof digits + 176];
    char* t = text;
    if (m_negative) *t++ = '-';
    if (e >= 0) {
        t = std::copy(digits, digits + len, t);
        t = std::fill_n(t, e, '0');
    } else if (-e < len) {
        t = std::copy(digits, digits + len + e, t);
        *t++ = '.';
        t = std::copy(digits + len + e, digits + len, t);
    } else {
        *t++ = '0';
        *t++ = '.';
        t = std::fill_n(t, -e - len, '0');
        t = std::copy(digits, digits + len, t);
    }
    // Room for a caller's padding to a few places without a second allocation.
    const qsizetype n = t - text;
    QString out(n + 4, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < n; ++i) o[i] = char16_t(static_cast<unsigned char>(text[i]));
    out.resize(n);
    return out;
}

std::optional<QString> Decimal::fixedText(int places, char16_t lead) const
{
    if (m_nan || places < 1 || places > 18 || !fits64(m_mantissa)) return std::nullopt;
    const int up = m_exponent + places;  // the mantissa's shift to whole units of the last place
    if (up < 0 || up > 19) return std::nullopt;
    quint64 units;
    if (__builtin_mul_overflow(static_cast<quint64>(m_mantissa), kPow10_64[size_t(up)], &units)) return std::nullopt;
    char digits[24];
    const int len = int(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    const int whole = std::max(len - places, 1);  // digits before the point, at least "0"
    const int zeros = places + whole - len;       // leading zeros of a value below 1
    const qsizetype n = (lead ? 1 : 0) + (m_negative && m_mantissa != 0 ? 1 : 0) + whole + 1 + places;
    QString out(n, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    if (lead) *o++ = lead;
    if (m_negative && m_mantissa != 0) *o++ = u'-';
    int k = 0;  // digits written, counting the leading zeros
    for (int i = 0; i < zeros; ++i, ++k) {
        if (k == whole) *o++ = u'.';
        *o++ = u'0';
    }
    for (int i = 0; i < len; ++i, ++k) {
        if (k == whole) *o++ = u'.';
        *o++ = char16_t(digits[i]);
    }
    return out;
}

double Decimal::toDouble() const
{
    if (m_nan) return std::nan("");
    return toString().toLatin1().toDouble();
}
