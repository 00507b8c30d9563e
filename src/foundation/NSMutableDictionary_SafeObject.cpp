/*
 * Puts values into a variant map behind two checks. Typed setters for variants go through
 * setObject, which tests the value's kind, while the scalar setters go straight to store, where
 * only a null key can stop them.
 */
#include "foundation/NSMutableDictionary_SafeObject.h"

namespace {
// An empty, non-null key is accepted, and an existing entry under the same key is replaced.
void store(QVariantMap& dict, const QString& key, const QVariant& value)
{
    if (!key.isNull()) dict.insert(key, value);
}
} // namespace

namespace NSMutableDictionary_SafeObject {

void setObject(QVariantMap& dict, const QVariant& value, const QString& key, LTValueKind kind)
{
    // A null QString still has the type QString, so it is turned away here before the kind is
    // looked at.
    if (value.typeId() == QMetaType::QString && value.toString().isNull()) return;
    if (lt_isValueOfKind(value, kind)) store(dict, key, value);
}

void setString(QVariantMap& dict, const QVariant& value, const QString& key) { setObject(dict, value, key, LTValueKind::Text); }
void setDate(QVariantMap& dict, const QVariant& value, const QString& key) { setObject(dict, value, key, LTValueKind::Date); }
void setNumber(QVariantMap& dict, const QVariant& value, const QString& key) { setObject(dict, value, key, LTValueKind::Number); }
void setBool(QVariantMap& dict, bool value, const QString& key) { store(dict, key, QVariant(value)); }
// Widened to int, so the map holds an integer and not a character type.
void setChar(QVariantMap& dict, qint8 value, const QString& key) { store(dict, key, QVariant(int(value))); }
void setDouble(QVariantMap& dict, double value, const QString& key) { store(dict, key, QVariant(value)); }
void setFloat(QVariantMap& dict, float value, const QString& key) { store(dict, key, QVariant(value)); }
void setInt(QVariantMap& dict, qint32 value, const QString& key) { store(dict, key, QVariant(value)); }
void setInteger(QVariantMap& dict, qint64 value, const QString& key) { store(dict, key, QVariant(qlonglong(value))); }
// Kept unsigned, so values above the signed 64-bit maximum do not turn negative.
void setUInteger(QVariantMap& dict, quint64 value, const QString& key) { store(dict, key, QVariant(qulonglong(value))); }

} // namespace NSMutableDictionary_SafeObject
