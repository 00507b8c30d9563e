#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

// JSON helpers on any value.
namespace NSObject_LTJson {
// False for a null or invalid value (a JSON null arrives as a null QVariant).
bool lt_isNotNull(const QVariant& value);
// The text read as JSON when it is an array, else an empty list (invalid JSON is logged).
QVariantList lt_jsonStringToArray(const QString& text, bool* isArray = nullptr);

// The exact negation of lt_isNotNull.
bool lt_isNull(const QVariant& value);
// Pretty-printed JSON of a dictionary or array; empty (and logged) for any other value.
QByteArray lt_toJsonData(const QVariant& value);
// The UTF-8 text of lt_toJsonData; a null text when that gave nothing.
QString lt_toJsonString(const QVariant& value);
// A text (the empty one included) parsed as a JSON object or array; an invalid value for anything
// that is no text, and for a text that does not parse (logged, without the text).
QVariant lt_objWithJsonString(const QVariant& value);
// The text read as JSON when it is an object, else an empty dictionary (invalid JSON is logged).
QVariantMap lt_jsonStringToDictonary(const QString& text, bool* isDictionary = nullptr);
// The text without line feeds, backslashes and blanks.
QString lt_jsonStringFmt(const QString& text);
} // namespace NSObject_LTJson
