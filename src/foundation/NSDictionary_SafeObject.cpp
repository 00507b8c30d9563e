/*
 * Reads typed values out of a QVariantMap, putting a default in place of what does not fit.
 * Lookups go through valueOf, whose invalid result stands for a missing entry, and
 * lt_isValueOfKind then decides whether the value is used. The scalar readers take a longer path:
 * numberFoKey finds or parses a number, and lt_convert brings it to the requested type. The map is
 * only read, and nothing is kept between calls.
 */
#include "foundation/NSDictionary_SafeObject.h"

#include "foundation/NSNumber_LT.h"
#include "foundation/NSNumber_LTConvert.h"
#include "foundation/NSString_LTABStr.h"

namespace {
// The stored value, or an invalid one for a null key or a missing entry.
QVariant valueOf(const QVariantMap& dict, const QString& key)
{
    // QString compares null and empty as equal, so without this test a null key would find an
    // entry stored under "". An empty key that is not null is still looked up.
    if (key.isNull()) return {};
    const auto it = dict.constFind(key);
    return it == dict.constEnd() ? QVariant() : it.value();
}

template <typename T>
T scalar(const QVariantMap& dict, const QString& key)
{
    // numberFoKey can return an invalid value for a text that does not read, so lt_convert must
    // accept one.
    return NSNumber_LT::lt_convert<T>(NSDictionary_SafeObject::numberFoKey(dict, key));
}
} // namespace

namespace NSDictionary_SafeObject {

QVariant objectFoKey(const QVariantMap& dict, const QString& key, LTValueKind kind)
{
    const QVariant v = valueOf(dict, key);
    return lt_isValueOfKind(v, kind) ? v : QVariant();
}

QString stringFoKey(const QVariantMap& dict, const QString& key)
{
    const QVariant v = valueOf(dict, key);
    if (lt_isValueOfKind(v, LTValueKind::Text)) return v.toString();
    if (lt_isValueOfKind(v, LTValueKind::Number)) return NSNumber_LT::lt_toString(v);
    // An empty text that is not null: callers see isEmpty() true but isNull() false.
    return QStringLiteral("");
}

QVariant numberFoKey(const QVariantMap& dict, const QString& key)
{
    const QVariant v = valueOf(dict, key);
    if (lt_isValueOfKind(v, LTValueKind::Number)) return v;
    // The parse result is passed on unchecked, which keeps an unreadable text (invalid) distinct
    // from a missing entry (0).
    if (lt_isValueOfKind(v, LTValueKind::Text)) return NSString_LTABStr::lt_toNumber(v.toString());
    return QVariant(0);
}

QVariantMap dictionaryFoKey(const QVariantMap& dict, const QString& key)
{
    const QVariant v = valueOf(dict, key);
    return lt_isValueOfKind(v, LTValueKind::Dictionary) ? v.toMap() : QVariantMap();
}

// The map is returned by value, so changes a caller makes to it do not reach dict;
// mutablearrayFoKey works the same way.
QVariantMap mutabledictionaryFoKey(const QVariantMap& dict, const QString& key) { return dictionaryFoKey(dict, key); }

QVariantList arrayFoKey(const QVariantMap& dict, const QString& key)
{
    const QVariant v = valueOf(dict, key);
    return lt_isValueOfKind(v, LTValueKind::Array) ? v.toList() : QVariantList();
}

QVariantList mutablearrayFoKey(const QVariantMap& dict, const QString& key) { return arrayFoKey(dict, key); }

QDateTime dateFoKey(const QVariantMap& dict, const QString& key)
{
    const QVariant v = valueOf(dict, key);
    // The fallback is a valid date, so isValid() cannot tell a missing entry from a real one.
    return lt_isValueOfKind(v, LTValueKind::Date) ? v.toDateTime() : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

// These readers differ only in the type they ask of scalar. The integer, long and longLong forms
// are all 64 bits wide, whatever the width of the platform's long.
bool boolFoKey(const QVariantMap& d, const QString& k) { return scalar<bool>(d, k); }
qint8 charFoKey(const QVariantMap& d, const QString& k) { return scalar<qint8>(d, k); }
double doubleFoKey(const QVariantMap& d, const QString& k) { return scalar<double>(d, k); }
float floatFoKey(const QVariantMap& d, const QString& k) { return scalar<float>(d, k); }
qint32 intFoKey(const QVariantMap& d, const QString& k) { return scalar<qint32>(d, k); }
qint64 integerFoKey(const QVariantMap& d, const QString& k) { return scalar<qint64>(d, k); }
qint64 longFoKey(const QVariantMap& d, const QString& k) { return scalar<qint64>(d, k); }
qint64 longLongFoKey(const QVariantMap& d, const QString& k) { return scalar<qint64>(d, k); }
qint16 shortFoKey(const QVariantMap& d, const QString& k) { return scalar<qint16>(d, k); }
quint8 unsignedCharFoKey(const QVariantMap& d, const QString& k) { return scalar<quint8>(d, k); }
quint32 unsignedIntFoKey(const QVariantMap& d, const QString& k) { return scalar<quint32>(d, k); }
quint64 unsignedIntegerFoKey(const QVariantMap& d, const QString& k) { return scalar<quint64>(d, k); }
quint64 unsignedLongFoKey(const QVariantMap& d, const QString& k) { return scalar<quint64>(d, k); }
quint64 unsignedLongLongFoKey(const QVariantMap& d, const QString& k) { return scalar<quint64>(d, k); }
quint16 unsignedShortFoKey(const QVariantMap& d, const QString& k) { return scalar<quint16>(d, k); }

} // namespace NSDictionary_SafeObject
