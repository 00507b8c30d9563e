#pragma once
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// An exact decimal number for money, prices and lots: a mantissa of up to 38 decimal digits and a
// power of ten from 10^-128 to 10^127, or not-a-number. Results longer than 38 digits are rounded
// half away from zero; a result beyond 10^165 is not-a-number. There is no negative zero.
class Decimal final {
public:
    // The rounding modes by their codes: 0 half away from zero, 1 toward negative infinity,
    // 2 toward positive infinity, 3 half to the even digit.
    enum class RoundingMode { Plain = 0, Down = 1, Up = 2, Bankers = 3 };
    static constexpr int kMaxDigits = 38;
    static constexpr int kMinExponent = -128;
    static constexpr int kMaxExponent = 127;

    constexpr Decimal() = default;  // zero
    explicit Decimal(qint64 value);

    // Reads "-12.5", "+3", ".5", "5.", "1.2e-3" with blanks around; "." is always the decimal point.
    // Anything else (the empty text, "1,5", "12abc", "NaN") reads as not-a-number.
    static Decimal fromString(QStringView text);
    static Decimal fromString(const QString& text) { return fromString(QStringView(text)); }
    // The shortest decimal text that reads back as the double; infinities and NaN give not-a-number.
    static Decimal fromDouble(double value);
    static Decimal notANumber();

    bool isNaN() const { return m_nan; }
    bool isZero() const { return !m_nan && m_mantissa == 0; }
    bool isNegative() const { return !m_nan && m_negative; }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b) { return a.add(b, false); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a.add(b, true); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return a.multiply(b); }
    // Nothing for a zero divisor; not-a-number when either side is.
    std::optional<Decimal> dividedBy(const Decimal& divisor) const;

    // Rounded to `scale` places after the point (a negative scale rounds to tens, hundreds, ...).
    Decimal rounded(int scale, RoundingMode mode) const;

    // -1, 0 or 1; nothing when either side is not-a-number.
    std::optional<int> compare(const Decimal& other) const;
    // Equal values (1.50 equals 1.5); not-a-number equals nothing.
    bool operator==(const Decimal& other) const { return compare(other) == 0; }
    // The very same digits and power of ten (1.50 is not 1.5): every operation gives the same result.
    bool sameAs(const Decimal& other) const
    {
        return m_mantissa == other.m_mantissa && m_exponent == other.m_exponent && m_negative == other.m_negative
               && m_nan == other.m_nan;
    }

    // Plain digits, no exponent, no trailing zeros, no point for whole values; "NaN".
    QString toString() const;
    // Exactly `places` (1 to 18) digits after the point, "-" before a negative value and `lead`
    // (when not 0) before everything: the text toString() gives, padded with zeros. Nothing when the
    // value has more decimals than that, is not-a-number or too long for this short form.
    std::optional<QString> fixedText(int places, char16_t lead = 0) const;
    // For chart geometry only; money stays in Decimal.
    double toDouble() const;

private:
    using U128 = unsigned __int128;
    friend struct DecimalBig;

    Decimal add(const Decimal& other, bool subtract) const;
    Decimal multiply(const Decimal& other) const;
    // A value from an exact magnitude that may exceed 38 digits or the exponent range.
    static Decimal finish(bool negative, U128 magnitude, int exponent);

    U128 m_mantissa = 0;
    int m_exponent = 0;
    bool m_negative = false;
    bool m_nan = false;
};
