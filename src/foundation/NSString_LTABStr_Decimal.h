#pragma once
#include <QColor>
#include <QString>

// Exact arithmetic, rounding and money texts on decimal texts ("." is the point, no grouping).
// Included by NSString_LTABStr.h.
namespace NSString_LTABStr {

// Operands that are "-" or empty count as 0; a text that is not a number gives "NaN".
QString wq_decimalAdd(const QString& a, const QString& b);
QString wq_decimalSub(const QString& a, const QString& b);
QString wq_decimalMul(const QString& a, const QString& b);
// The empty text for a zero divisor.
QString wq_decimalDiv(const QString& a, const QString& b);
// type 1 add, 2 subtract, 3 multiply, 4 divide; the empty text for any other type.
QString wq_decimalCaculate(const QString& a, const QString& b, int type);

// The text rounded to `position` places: mode 0 half away from zero, 1 floor, 2 ceiling, 3 half to
// even. No zeros are added; a text that is not a number gives "NaN".
QString fmtStr(const QString& text, int mode, int position);
QString fmtStr_round(const QString& text, int position);
QString fmtStr_floor(const QString& text, int position);
QString fmtStr_ceil(const QString& text, int position);
// Two places, padded to exactly two decimals ("2" -> "2.00", "NaN" -> "NaN.00").
QString fmtStr_round_s2(const QString& text);
QString fmtStr_floor_s2(const QString& text);
QString fmtStr_ceil_s2(const QString& text);
// Padded with zeros to at least `position` decimals; a longer fraction stays whole.
QString fmtStr_addLastZero(const QString& text, int position);
QString fmtStr_getZero(int count);
QString lt_stringWithInteger(qint64 value);
QString lt_stringWithInt(int value);

// The platform's reading of a leading number: blanks skipped, reading stops at the first character
// that does not belong to it; 0 when the text does not start with a number.
double lt_doubleValue(const QString& text);

// Signed profit texts: "12.5" -> "+12.5", "-3.20" -> "-3.20", "0.00" stays.
QString realTimeProfitLoss(const QString& text);
// "12.5" -> "+$12.5", "-3.20" -> "-$3.20", "0" -> "$0".
QString realTimeProfitLossWithSymbol(const QString& text);
// "+12.5" -> "$12.5", "-7" -> "-$7".
QString noAddSymbolConfig(const QString& text);
// Every "$-" becomes "-$".
QString symDoallAfter(const QString& text);
// At most four decimals rounded half to even, no trailing zeros; a null text when not a number.
QString doubleStringNullZero(const QString& text);
// The leading number printed as "%g" (six significant digits).
QString lt_doubleStringNullZero(const QString& text);
// Cut, not rounded, to at most four digits after the first ".".
QString lt_float4Length(const QString& text);

// How a price stands against the last close: 1 above (or either side not a number), -1 below, 0 equal.
// Compared exactly, so nearby prices of large quotes keep their direction.
int lt_priceTrend(const QString& price, const QString& lastClose);
// The theme's rise colour (Green_Title), fall colour (Red_Title) or neutral text colour (Dark_Title)
// for the price against the last close; the user's rise-colour choice is the theme's.
QColor priceTxtColorWithLastCloesPrice(const QString& price, const QString& lastClose);
// Against "0": negative prices take the fall colour.
QColor priceTxtColor(const QString& price);

} // namespace NSString_LTABStr
