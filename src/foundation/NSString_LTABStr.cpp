#include "foundation/NSString_LTABStr.h"

#include "foundation/NSObject_LTJson.h"

namespace {
// The printed form of a value, as a text (numbers in their shortest form).
QString printed(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return value.toString();
    }
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space; }
} // namespace

namespace NSString_LTABStr {

bool lt_notemptyString(const QVariant& value)
{
    if (!NSObject_LTJson::lt_isNotNull(value)) return false;
    QString s = printed(value);
    if (value.typeId() != QMetaType::QString && s.isEmpty() && value.canConvert<QString>() == false)
        return true;  // a value with no text form is still a value
    if (s == u"(null)" || s == u"<null>") return false;
    // Blanks are trimmed at both ends; line breaks are not.
    int b = 0, e = s.size();
    while (b < e && isBlank(s.at(b))) ++b;
    while (e > b && isBlank(s.at(e - 1))) --e;
    return e > b;
}

bool lt_emptyString(const QVariant& value) { return !lt_notemptyString(value); }

} // namespace NSString_LTABStr
