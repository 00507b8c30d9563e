#pragma once
#include "foundation/LTValueKind.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Reading decoded server dictionaries without ever failing: a missing key, a null key, the JSON null
// or a value of another kind give "", 0, false, an empty collection or the date at time 0.
namespace NSDictionary_SafeObject {

// The value when it is of the kind; an invalid value otherwise.
QVariant objectFoKey(const QVariantMap& dict, const QString& key, LTValueKind kind);
// The text itself, a number as its plain text (true as "1", 64-bit ids exact); "" for anything else.
QString stringFoKey(const QVariantMap& dict, const QString& key);
// The number itself; a text read as a plain number (an invalid value when it does not read);
// the number 0 when missing, null or of another kind.
QVariant numberFoKey(const QVariantMap& dict, const QString& key);
QVariantMap dictionaryFoKey(const QVariantMap& dict, const QString& key);
QVariantMap mutabledictionaryFoKey(const QVariantMap& dict, const QString& key);
QVariantList arrayFoKey(const QVariantMap& dict, const QString& key);
QVariantList mutablearrayFoKey(const QVariantMap& dict, const QString& key);
// The date at time 0 (1970-01-01 00:00:00 UTC) unless the value is a date.
QDateTime dateFoKey(const QVariantMap& dict, const QString& key);

// numberFoKey converted (reals cut toward zero for integers); 0 or false when it gives nothing.
bool boolFoKey(const QVariantMap& dict, const QString& key);
qint8 charFoKey(const QVariantMap& dict, const QString& key);
double doubleFoKey(const QVariantMap& dict, const QString& key);
float floatFoKey(const QVariantMap& dict, const QString& key);
qint32 intFoKey(const QVariantMap& dict, const QString& key);
qint64 integerFoKey(const QVariantMap& dict, const QString& key);
qint64 longFoKey(const QVariantMap& dict, const QString& key);
qint64 longLongFoKey(const QVariantMap& dict, const QString& key);
qint16 shortFoKey(const QVariantMap& dict, const QString& key);
quint8 unsignedCharFoKey(const QVariantMap& dict, const QString& key);
quint32 unsignedIntFoKey(const QVariantMap& dict, const QString& key);
quint64 unsignedIntegerFoKey(const QVariantMap& dict, const QString& key);
quint64 unsignedLongFoKey(const QVariantMap& dict, const QString& key);
quint64 unsignedLongLongFoKey(const QVariantMap& dict, const QString& key);
quint16 unsignedShortFoKey(const QVariantMap& dict, const QString& key);

} // namespace NSDictionary_SafeObject
