/*
 * Judges the whole text a keystroke would give and answers Acceptable or Invalid, never
 * Intermediate, so a refused change doesn't reach the field.
 */
#include "ui/OnlyNumberFormatter.h"

#include "foundation/NSString_LTABStr_Validation.h"

OnlyNumberFormatter::OnlyNumberFormatter(QObject* parent) : QValidator(parent) {}

bool OnlyNumberFormatter::isPartialStringValid(const QString& s) const
{
    if (s.isEmpty()) return true;
    if (canFloat && NSString_LTABStr::is_floatNumber(s)) {
        // Digits after the point: "1.25" has its dot at 1, so 4 - 1 - 1 = 2, refused when the
        // maximum is 1.
        const qsizetype dot = s.indexOf(u'.');
        if (dot >= 0 && s.size() - dot - 1 > maximumFractionDigits) return false;
        if (s.startsWith(u'0') && s.size() >= 2 && !s.startsWith(QStringLiteral("0."))) return false;
        return true;
    }
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

QValidator::State OnlyNumberFormatter::validate(QString& input, int&) const
{
    return isPartialStringValid(input) ? Acceptable : Invalid;
}
