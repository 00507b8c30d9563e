#pragma once
#include <QString>
#include <QVariant>

// Texts of numbers as the platform prints them, whatever the user's locale.
namespace NSNumber_LT {

// True for the number kinds a JSON reply or our own code can hold (booleans included).
bool lt_isNumber(const QVariant& value);

// The plain printed text: integers as their digits (64-bit ids stay exact), booleans as 1 and 0,
// reals in plain decimal form without trailing zeros (1.5, 0.25, 100000000000000000000);
// NaN and infinities as "nan", "inf", "-inf". Not a number: the empty text.
QString lt_toString(const QVariant& number);

// The number in the "en_US_POSIX" decimal style: no grouping, at most six decimals rounded half to
// even, no trailing zeros; "NaN", "INF", "-INF" for the special values.
QString lt_numberDecimalFmt(const QVariant& number);

} // namespace NSNumber_LT
