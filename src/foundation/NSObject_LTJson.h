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
} // namespace NSObject_LTJson
