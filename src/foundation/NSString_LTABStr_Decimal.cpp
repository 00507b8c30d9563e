/*
 * Calculates with numbers held as text, rounds and pads them, adds signs and dollar marks, and
 * picks price colours. Numbers are read in two ways: the arithmetic and rounding hand the whole
 * text to Decimal::fromString, while leadingNumberText takes the number at the front and ignores
 * what follows, serving both lt_doubleValue and the exact comparisons. Rounding passes through
 * fmtStr with a mode code, and the two-decimal forms pad zeros afterwards. The profit and loss
 * functions edit the text itself, so its digits come through unchanged.
 */
#include "foundation/NSString_LTABStr.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"

#include <cmath>

namespace {
const QString kEmpty = QStringLiteral("");

// The leading number of a text, as the platform's floatValue/doubleValue find it: blanks and line
// breaks skipped, then a sign, digits, a point, an exponent, or the words nan, inf and infinity.
// Empty when the text does not start with a number.
QString leadingNumberText(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace()) ++i;
    // Taken before the sign is skipped, so the returned text keeps it.
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    // "infinity" must be tried before "inf", or the shorter word would match first and cut the
    // longer one off.
    for (const char* word : {"infinity", "inf", "nan"}) {
        const QLatin1String w(word);
        if (QStringView(text).mid(i, w.size()).compare(w, Qt::CaseInsensitive) == 0)
            return text.mid(start, i - start + w.size());
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while
    // "." and "-" are not. The bound of 128 is needed because QChar::isDigit also accepts the
    // digits of other scripts.
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') ++i, ++digits;
    }
    if (digits == 0) return {};
    // The end moves past an exponent only when that has a digit of its own: "1.5e3x" gives
    // "1.5e3", but "12em" and "12e+" give "12".
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        const qsizetype expStart = j;
        while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') ++j;
        if (j > expStart) end = j;
    }
    return text.mid(start, end - start);
}

// The leading number as an exact decimal: 0 without a number, not-a-number for nan and infinities.
Decimal leadingDecimal(const QString& text)
{
    const QString number = leadingNumberText(text);
    if (number.isEmpty()) return Decimal();
    return Decimal::fromString(number);
}

QString operandOrZero(const QString& s)
{
    // A lone "-" counts as 0, just like an empty value, so adding "-" and "2.5" calculates 0 +
    // 2.5.
    return (s == u"-" || NSString_LTABStr::lt_emptyString(s)) ? QStringLiteral("0") : s;
}

Decimal::RoundingMode modeOf(int code)
{
    switch (code) {
    case 1: return Decimal::RoundingMode::Down;
    case 2: return Decimal::RoundingMode::Up;
    case 3: return Decimal::RoundingMode::Bankers;
    // Code 0, which fmtStr_round passes, and unknown codes both land here.
    default: return Decimal::RoundingMode::Plain;
    }
}

QString withoutChar(const QString& text, QChar c) { return QString(text).remove(c); }
} // namespace

namespace NSString_LTABStr {

QString wq_decimalAdd(const QString& a, const QString& b) { return wq_decimalCaculate(a, b, 1); }
QString wq_decimalSub(const QString& a, const QString& b) { return wq_decimalCaculate(a, b, 2); }
QString wq_decimalMul(const QString& a, const QString& b) { return wq_decimalCaculate(a, b, 3); }
QString wq_decimalDiv(const QString& a, const QString& b) { return wq_decimalCaculate(a, b, 4); }

QString wq_decimalCaculate(const QString& a, const QString& b, int type)
{
    // Checked before anything is parsed; it also ensures that the default branch below can only
    // mean 4, division.
    if (type < 1 || type > 4) return kEmpty;
    const Decimal x = Decimal::fromString(operandOrZero(a));
    const Decimal y = Decimal::fromString(operandOrZero(b));
    switch (type) {
    case 1: return (x + y).toString();
    case 2: return (x - y).toString();
    case 3: return (x * y).toString();
    default: {
        const auto q = x.dividedBy(y);
        // Without a quotient the result is an empty text, which a caller must tell apart from "0".
        return q ? q->toString() : kEmpty;
    }
    }
}

QString fmtStr(const QString& text, int mode, int position)
{
    return Decimal::fromString(text).rounded(position, modeOf(mode)).toString();
}

QString fmtStr_round(const QString& text, int position) { return fmtStr(text, 0, position); }
QString fmtStr_floor(const QString& text, int position) { return fmtStr(text, 1, position); }
QString fmtStr_ceil(const QString& text, int position) { return fmtStr(text, 2, position); }
// Rounding comes first because the padding step never shortens a fraction; a rounded "3.5" then
// becomes "3.50" and "3" becomes "3.00".
QString fmtStr_round_s2(const QString& text) { return fmtStr_addLastZero(fmtStr(text, 0, 2), 2); }
QString fmtStr_floor_s2(const QString& text) { return fmtStr_addLastZero(fmtStr(text, 1, 2), 2); }
QString fmtStr_ceil_s2(const QString& text) { return fmtStr_addLastZero(fmtStr(text, 2, 2), 2); }

QString fmtStr_addLastZero(const QString& text, int position)
{
    if (position < 1) return text;
    const qsizetype first = text.indexOf(u'.');
    if (first >= 0) {
        // The piece before the first "." and the one after the last, as splitting at every "." gives.
        const qsizetype last = text.lastIndexOf(u'.');
        QString fraction = text.mid(last + 1);
        // A blank fraction would otherwise count toward the length: "7. " at position 2 is cleared
        // and padded to "7.00".
        if (lt_emptyString(fraction)) fraction.clear();
        // Pads but never cuts: "1.5" at position 3 gives "1.500", while "1.23456" at position 2
        // keeps all its digits.
        if (fraction.size() < position) fraction += fmtStr_getZero(position - int(fraction.size()));
        return text.left(first) + u'.' + fraction;
    }
    return text + u'.' + fmtStr_getZero(position);
}

QString fmtStr_getZero(int count) { return count > 0 ? QString(count, u'0') : kEmpty; }
QString lt_stringWithInteger(qint64 value) { return QString::number(value); }
QString lt_stringWithInt(int value) { return QString::number(value); }

double lt_doubleValue(const QString& text)
{
    const QString number = leadingNumberText(text);
    if (number.isEmpty()) return 0.0;
    bool ok = false;
    const double d = number.toLatin1().toDouble(&ok);
    if (ok) return d;
    // Qt reads "nan" and "inf" but not every spelling; the sign decides an infinity's direction.
    const QString lower = number.toLower();
    if (lower.contains(u"nan")) return std::nan("");
    if (lower.contains(u"inf")) return lower.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
    return 0.0;
}

QString realTimeProfitLoss(const QString& text)
{
    // A "-" anywhere marks a loss and is moved to the front: "$-3.20" becomes "-$3.20".
    if (text.contains(u'-')) return u'-' + withoutChar(text, u'-');
    // The "$" is taken off only for the zero test, since no number could be found behind it.
    // "$3.20" gives "+$3.20", an existing "+" is removed first so that it is not doubled, and
    // "0.00" stays without a sign.
    if (!leadingDecimal(withoutChar(text, u'$')).isZero()) return u'+' + withoutChar(text, u'+');
    return text;
}

// Every branch adds a "$" of its own: "-3.20" gives "-$3.20", "3.20" gives "+$3.20" and "0" gives
// "$0".
QString realTimeProfitLossWithSymbol(const QString& text)
{
    if (text.contains(u'-')) return QStringLiteral("-$") + withoutChar(text, u'-');
    if (!leadingDecimal(withoutChar(text, u'$')).isZero()) return QStringLiteral("+$") + withoutChar(text, u'+');
    return u'$' + text;
}

QString noAddSymbolConfig(const QString& text)
{
    if (text.contains(u'-')) return QStringLiteral("-$") + withoutChar(text, u'-');
    // The one difference from realTimeProfitLossWithSymbol: a gain shows no plus, so "+3.20" gives
    // "$3.20".
    if (!leadingDecimal(withoutChar(text, u'$')).isZero()) return u'$' + withoutChar(text, u'+');
    return u'$' + text;
}

QString symDoallAfter(const QString& text) { return QString(text).replace(QStringLiteral("$-"), QStringLiteral("-$")); }

QString doubleStringNullZero(const QString& text)
{
    const Decimal value = Decimal::fromString(text);
    if (value.isNaN()) return {};
    // A half goes to the even digit: 1.00005 is rounded down to 1, and 1.00015 up to 1.0002.
    return value.rounded(4, Decimal::RoundingMode::Bankers).toString();
}

// The %g form keeps six significant digits and drops trailing zeros: "2.50" gives "2.5", and
// "1234567.5" gives "1.23457e+06".
QString lt_doubleStringNullZero(const QString& text) { return QString::asprintf("%g", lt_doubleValue(text)); }

QString lt_float4Length(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || text.size() - point - 1 <= 4) return text;
    // Cut, not rounded: in "1.23456789" the point is at 1, so the first 6 characters remain,
    // "1.2345".
    return text.left(point + 5);
}

int lt_priceTrend(const QString& price, const QString& lastClose)
{
    // The last close is on the left, so a negative order means that it is the lower one and the
    // price has risen: 101 after 100 gives 1.
    const auto order = leadingDecimal(lastClose).compare(leadingDecimal(price));
    if (!order) return 1;  // not a number: shown as a rise
    return *order < 0 ? 1 : (*order > 0 ? -1 : 0);
}

QColor priceTxtColorWithLastCloesPrice(const QString& price, const QString& lastClose)
{
    const auto& theme = DayNightThemeManager::sharedData();
    switch (lt_priceTrend(price, lastClose)) {
    case 1: return theme.Green_Title();
    case -1: return theme.Red_Title();
    default: return theme.Dark_Title();
    }
}

// Against "0" the sign alone decides: "3" takes the colour of a rise, "-1.2" that of a fall, and
// "0" or a text without a number the neutral one.
QColor priceTxtColor(const QString& price) { return priceTxtColorWithLastCloesPrice(price, QStringLiteral("0")); }

} // namespace NSString_LTABStr
