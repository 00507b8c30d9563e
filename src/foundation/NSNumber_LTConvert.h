#pragma once
#include <QVariant>

#include <cmath>
#include <limits>
#include <type_traits>

// A number value converted to a scalar type as the platform converts numbers: integers wrap to the
// narrower width, reals are cut toward zero (and held at the type's limits, NaN giving 0), and a
// boolean is true exactly when the number is not 0. Anything that is not a number gives 0.
namespace NSNumber_LT {

template <typename T>
T lt_convert(const QVariant& number)
{
    switch (number.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = number.typeId() == QMetaType::Float ? double(number.value<float>()) : number.toDouble();
        if constexpr (std::is_same_v<T, bool>) {
            return d != 0.0;
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(d);
        } else {
            if (std::isnan(d)) return T(0);
            const double cut = std::trunc(d);
            // The limits as doubles: max() + 1 is a power of two and exact.
            constexpr double lo = double(std::numeric_limits<T>::min());
            constexpr double hiExclusive = (double(std::numeric_limits<T>::max() / 2 + 1)) * 2.0;
            if (cut < lo) return std::numeric_limits<T>::min();
            if (cut >= hiExclusive) return std::numeric_limits<T>::max();
            return static_cast<T>(cut);
        }
    }
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const quint64 u = number.toULongLong();
        if constexpr (std::is_same_v<T, bool>) return u != 0;
        else return static_cast<T>(u);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: {
        const qint64 v = number.toLongLong();
        if constexpr (std::is_same_v<T, bool>) return v != 0;
        else return static_cast<T>(v);
    }
    default: return T(0);
    }
}

} // namespace NSNumber_LT
