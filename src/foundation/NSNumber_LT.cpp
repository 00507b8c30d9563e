/*
 * Recognises number variants and prints them through an exact Decimal, which keeps binary rounding
 * noise and exponents out of the text. Both printing functions first turn away non-numbers, then
 * answer NaN and infinities, and only then ask exactValue for the decimal.
 */
#include "foundation/NSNumber_LT.h"

#include "foundation/Decimal.h"

#include <charconv>
#include <cmath>

namespace {
// The shortest text that reads back as the same float or double.
template <typename Real>
QString shortestText(Real value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, res.ptr - buf);
}

// Gives nothing for a finite value, which tells the caller to go on; the caller chooses the
// spelling.
template <typename Real>
std::optional<QString> specialText(Real value, const char* nan, const char* inf)
{
    if (std::isnan(value)) return QString::fromLatin1(nan);
    if (std::isinf(value)) return (value < 0 ? QStringLiteral("-") : QString()) + QString::fromLatin1(inf);
    return std::nullopt;
}

// The number as an exact decimal; nothing for NaN and infinities.
std::optional<Decimal> exactValue(const QVariant& number)
{
    switch (number.typeId()) {
    case QMetaType::Bool: return Decimal(number.toBool() ? 1 : 0);
    case QMetaType::ULongLong:
    // Read as unsigned, since toLongLong would not hold values above 9223372036854775807.
    case QMetaType::ULong: return Decimal::fromString(QString::number(number.toULongLong()));
    case QMetaType::Double: {
        const double d = number.toDouble();
        if (!std::isfinite(d)) return std::nullopt;
        return Decimal::fromString(shortestText(d));
    }
    case QMetaType::Float: {
        // Kept as a float: 0.1f prints as 0.1, while widened to double it would print as
        // 0.10000000149011612.
        const float f = number.value<float>();
        if (!std::isfinite(f)) return std::nullopt;
        return Decimal::fromString(shortestText(f));
    }
    default: return Decimal(number.toLongLong());
    }
}
} // namespace

namespace NSNumber_LT {

bool lt_isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

QString lt_toString(const QVariant& number)
{
    if (!lt_isNumber(number)) return QStringLiteral("");
    if (number.typeId() == QMetaType::Double)
        if (auto s = specialText(number.toDouble(), "nan", "inf")) return *s;
    if (number.typeId() == QMetaType::Float)
        if (auto s = specialText(number.value<float>(), "nan", "inf")) return *s;
    // The dereference relies on NaN and infinities having returned above.
    return exactValue(number)->toString();
}

QString lt_numberDecimalFmt(const QVariant& number)
{
    if (!lt_isNumber(number)) return QStringLiteral("");
    if (number.typeId() == QMetaType::Double || number.typeId() == QMetaType::Float)
        if (auto s = specialText(number.toDouble(), "NaN", "INF")) return *s;
    // A tie goes to the even digit: 0.0000005 becomes 0 and 0.0000015 becomes 0.000002.
    return exactValue(number)->rounded(6, Decimal::RoundingMode::Bankers).toString();
}

} // namespace NSNumber_LT
