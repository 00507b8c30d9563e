/*
 * Reads and prints decimal texts so that NaN becomes zero in both directions: value replaces it
 * after parsing, text and places before printing.
 */
#include "model/LTDecimalText.h"

namespace LTDecimalText {

Decimal value(QStringView text)
{
    if (text.isEmpty() || text == u"-") return Decimal();
    const Decimal d = Decimal::fromString(text);
    return d.isNaN() ? Decimal() : d;
}

Decimal valueWithoutGrouping(QStringView text)
{
    // Commas are dropped wherever they stand, so "1,2" reads as 12.
    if (!text.contains(u',')) return value(text);
    QString plain = text.toString();
    plain.remove(u',');
    return value(plain);
}

QString text(const Decimal& v) { return (v.isNaN() ? Decimal() : v).toString(); }

bool isNumber(QStringView text) { return !Decimal::fromString(text).isNaN(); }

QString places(const Decimal& v, int places, Decimal::RoundingMode mode)
{
    const Decimal r = (v.isNaN() ? Decimal() : v).rounded(places, mode);
    if (places > 0)
        if (auto fixed = r.fixedText(places)) return std::move(*fixed);
    QString s = r.toString();
    if (places <= 0) return s;
    // Reached when fixedText gives nothing: "3.5" at three places has dot 1 and have 1, so two
    // zeros are appended.
    const qsizetype dot = s.indexOf(u'.');
    const qsizetype have = dot < 0 ? 0 : s.size() - dot - 1;
    if (dot < 0) s += u'.';
    // Padded in place: the text has room for a few more characters already.
    if (places > have) s.resize(s.size() + places - have, u'0');
    return s;
}

QString twoPlaces(const Decimal& v, Decimal::RoundingMode mode) { return places(v, 2, mode); }

} // namespace LTDecimalText
