#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// Text operations used by every screen and model. The operations of one topic live in their own
// header, included at the end of this one.
namespace NSString_LTABStr {

// The client's one rule of an empty value: null, "(null)", "<null>" and blank-only texts are empty;
// any other value is judged by its printed text, so a number is never empty.
bool lt_notemptyString(const QVariant& value);
bool lt_emptyString(const QVariant& value);

// Case-sensitive containment; false for a null or empty sub-text.
bool lt_contains(const QString& receiver, const QString& sub);
// The pieces between the separators (empty pieces kept) when the separator occurs; otherwise empty.
QStringList splitWithStr(const QString& receiver, const QString& separator);
// Every occurrence of `from` replaced; the receiver unchanged when either text is null or `from` is empty.
QString lt_replacStr(const QString& receiver, const QString& from, const QString& to);

// The text read as a plain number ("-12", "12.5", ".5"; "." is the point): whole numbers that fit
// stay exact 64-bit integers, others become doubles. Any other text, the empty one included, gives
// an invalid value.
QVariant lt_toNumber(const QString& text);

} // namespace NSString_LTABStr

#include "foundation/NSString_LTABStr_Decimal.h"
