#pragma once
#include <QString>
#include <QVariant>

// Text operations used by every screen and model.
namespace NSString_LTABStr {

// The client's one rule of an empty value: null, "(null)", "<null>" and blank-only texts are empty;
// any other value is judged by its printed text, so a number is never empty.
bool lt_notemptyString(const QVariant& value);
bool lt_emptyString(const QVariant& value);

} // namespace NSString_LTABStr
