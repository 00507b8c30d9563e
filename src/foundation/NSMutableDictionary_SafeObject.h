#pragma once
#include "foundation/LTValueKind.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Storing into dictionaries that are sent or kept: a value of the wrong kind, a null value or a
// null key leaves the dictionary unchanged; scalars are always stored as numbers.
namespace NSMutableDictionary_SafeObject {

void setObject(QVariantMap& dict, const QVariant& value, const QString& key, LTValueKind kind);
// A null QString counts as no value; a number is not a text.
void setString(QVariantMap& dict, const QVariant& value, const QString& key);
void setDate(QVariantMap& dict, const QVariant& value, const QString& key);
void setNumber(QVariantMap& dict, const QVariant& value, const QString& key);
// Stored as a JSON boolean, which reads back as the number 1 or 0.
void setBool(QVariantMap& dict, bool value, const QString& key);
void setChar(QVariantMap& dict, qint8 value, const QString& key);
void setDouble(QVariantMap& dict, double value, const QString& key);
void setFloat(QVariantMap& dict, float value, const QString& key);
void setInt(QVariantMap& dict, qint32 value, const QString& key);
void setInteger(QVariantMap& dict, qint64 value, const QString& key);
void setUInteger(QVariantMap& dict, quint64 value, const QString& key);

} // namespace NSMutableDictionary_SafeObject
