#pragma once
#include "foundation/Decimal.h"

#include <QString>
#include <QStringView>

// The models' reading and printing of money and price texts on top of Decimal.
namespace LTDecimalText {

// An empty text, "-", or a text that is no number (bad input) counts as 0.
Decimal value(QStringView text);
// The same after removing thousands separators ("1,234.50").
Decimal valueWithoutGrouping(QStringView text);
// Whether the text reads as a number at all.
bool isNumber(QStringView text);

// The plain text of a value; a result beyond the decimal range (no number) reads "0".
QString text(const Decimal& value);

// Rounded to two decimals in the mode and padded to exactly two ("3" gives "3.00").
QString twoPlaces(const Decimal& value, Decimal::RoundingMode mode);
// Rounded to `places` decimals and padded to exactly that many.
QString places(const Decimal& value, int places, Decimal::RoundingMode mode);

} // namespace LTDecimalText
