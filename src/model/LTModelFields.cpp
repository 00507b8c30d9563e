/*
 * Turns loosely typed JSON values into field values and texts, and indexes a model's field table
 * by key. Each converter looks at the variant's type id first and picks a rule for that kind, so
 * an unexpected kind ends in an empty value or zero instead of an error. The assign overloads
 * build on int64, text, listValue and mapValue, which keeps range limits and type checks in one
 * place.
 */
#include "model/LTModelFields.h"

#include "model/LTBaseMO.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

qint64 clampToInt64(double d)
{
    if (!std::isfinite(d)) return 0;
    // The literal rounds to 2^63 as a double, one above the largest qint64, so the test must be >=
    // for the cast below to stay defined.
    if (d >= 9223372036854775807.0) return std::numeric_limits<qint64>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<qint64>::min();
    return qint64(d);
}

// ULongLong is left out because toLongLong cannot hold its upper half; callers treat it
// separately.
bool isIntegerType(int t)
{
    switch (t) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Long:
    case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Works on the float itself: 0.1f gives "0.1", while widening it to double first would give
// "0.10000000149011612".
QString floatText(float f)
{
    if (!std::isfinite(f)) return QString();
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
    return r.ec == std::errc() ? QString::fromLatin1(buf, int(r.ptr - buf)) : QString();
}

} // namespace

LTModelFields::LTModelFields(std::initializer_list<LTModelField> fields) : m_fields(fields)
{
    m_byKey.reserve(int(m_fields.size()));
    for (int i = 0; i < int(m_fields.size()); ++i) {
        // The first entry with a key wins the lookup; a later duplicate still stays in m_fields
        // and in the key order.
        if (!m_byKey.contains(m_fields[size_t(i)].key)) m_byKey.insert(m_fields[size_t(i)].key, i);
        m_keyOrder.push_back(i);
    }
    // The stable sort keeps entries with equal keys in table order.
    std::stable_sort(m_keyOrder.begin(), m_keyOrder.end(),
                     [this](int a, int b) { return m_fields[size_t(a)].key < m_fields[size_t(b)].key; });
}

// The pointer leads into m_fields, so it must not outlive the table.
const LTModelField* LTModelFields::find(const QString& key) const
{
    const auto it = m_byKey.constFind(key);
    return it == m_byKey.cend() ? nullptr : &m_fields[size_t(it.value())];
}

namespace LTModelValue {

QString shortestText(double d)
{
    if (!std::isfinite(d)) return QString();
    // Fixed notation is long at the extremes: the largest double has 309 digits and the smallest
    // needs over 320 decimals.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    return r.ec == std::errc() ? QString::fromLatin1(buf, int(r.ptr - buf)) : QString();
}

QString text(const QVariant& v)
{
    const int t = v.typeId();
    switch (t) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double: return shortestText(v.toDouble());
    case QMetaType::Float: return floatText(v.toFloat());
    case QMetaType::ULongLong: return QString::number(v.toULongLong());
    default:
        if (isIntegerType(t)) return QString::number(v.toLongLong());
        return QString();
    }
}

bool flag(const QVariant& v)
{
    const int t = v.typeId();
    if (t == QMetaType::Bool) return v.toBool();
    if (t == QMetaType::Double || t == QMetaType::Float) {
        const double d = v.toDouble();
        // NaN fails d == d and counts as false.
        return d == d && d != 0.0;
    }
    if (isIntegerType(t) || t == QMetaType::ULongLong) return v.toLongLong() != 0 || v.toULongLong() != 0;
    if (t == QMetaType::QString) {
        // Numeric texts follow their value: "2" is true, "0.0" is false, and a word such as "on"
        // is false.
        const QString s = v.toString().trimmed();
        if (s.compare(u"true", Qt::CaseInsensitive) == 0 || s.compare(u"yes", Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && std::isfinite(d) && d != 0.0;
    }
    return false;
}

qint64 int64(const QVariant& v)
{
    const int t = v.typeId();
    if (t == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (t == QMetaType::ULongLong) {
        const quint64 u = v.toULongLong();
        return u > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(u);
    }
    if (isIntegerType(t)) return v.toLongLong();
    if (t == QMetaType::Double || t == QMetaType::Float) return clampToInt64(v.toDouble());
    if (t == QMetaType::QString) {
        const QString s = v.toString();
        bool ok = false;
        // The integer reading comes first because a double would lose digits: "9007199254740993"
        // would end in 2. A text such as "12.7" fails here and is cut to 12 below.
        const qint64 n = s.toLongLong(&ok);
        if (ok) return n;
        const double d = s.toDouble(&ok);
        return ok ? clampToInt64(d) : 0;
    }
    return 0;
}

double real(const QVariant& v)
{
    const int t = v.typeId();
    double d = 0;
    if (t == QMetaType::Bool) d = v.toBool() ? 1 : 0;
    else if (t == QMetaType::Double || t == QMetaType::Float || isIntegerType(t) || t == QMetaType::ULongLong)
        d = v.toDouble();
    else if (t == QMetaType::QString) {
        bool ok = false;
        d = v.toString().toDouble(&ok);
        if (!ok) d = 0;
    }
    return std::isfinite(d) ? d : 0.0;
}

void assign(int& f, const QVariant& v)
{
    // Clamped while still 64 bits wide, so 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    const qint64 n = int64(v);
    f = int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void assign(qint8& f, const QVariant& v)
{
    f = qint8(std::clamp<qint64>(int64(v), -128, 127));
}

QVariantList listValue(const QVariant& v)
{
    const int t = v.typeId();
    // The type is tested first so that other kinds give an empty list and are not converted.
    if (t == QMetaType::QVariantList || t == QMetaType::QStringList) return v.toList();
    return {};
}

QVariantMap mapValue(const QVariant& v)
{
    const int t = v.typeId();
    if (t == QMetaType::QVariantMap || t == QMetaType::QVariantHash) return v.toMap();
    return {};
}

void assign(QStringList& f, const QVariant& v)
{
    f.clear();
    if (v.typeId() == QMetaType::QStringList) {
        f = v.toStringList();
        return;
    }
    const QVariantList list = listValue(v);
    f.reserve(list.size());
    for (const QVariant& e : list) {
        // An element without a text, such as a JSON null, still takes its place, so positions
        // match the source list.
        QString s = text(e);
        f.append(s.isNull() ? QString(QLatin1String("")) : s);
    }
}

void assign(QVariantList& f, const QVariant& v) { f = listValue(v); }
void assign(QVariantMap& f, const QVariant& v) { f = mapValue(v); }

} // namespace LTModelValue

namespace LTFieldMaker {
QString jsonKey(const char* property)
{
    const QString name = QString::fromLatin1(property);
    // A property without a rename falls back to its own name as the key.
    return LTBaseMO::replacedKeyFromPropertyName().value(name, name);
}
} // namespace LTFieldMaker
