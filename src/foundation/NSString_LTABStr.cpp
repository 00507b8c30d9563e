#include "foundation/NSString_LTABStr.h"

#include "foundation/NSNumber_LT.h"
#include "foundation/NSObject_LTJson.h"

namespace {
// Blanks are the Unicode space separators and the tab; line breaks are not blanks.
bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

bool hasVisibleText(const QString& s)
{
    if (s == u"(null)" || s == u"<null>") return false;
    for (QChar c : s)
        if (!isBlank(c)) return true;
    return false;
}
} // namespace

namespace NSString_LTABStr {

bool lt_notemptyString(const QVariant& value)
{
    if (!NSObject_LTJson::lt_isNotNull(value)) return false;
    switch (value.typeId()) {
    case QMetaType::QString: return hasVisibleText(value.toString());
    // Collections, bytes and dates always print something ("()", "{}", "<>", a date).
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
    case QMetaType::QDate: return true;
    default: break;
    }
    if (NSNumber_LT::lt_isNumber(value)) return true;  // a number is never empty, 0 included
    if (value.canConvert<QString>()) return hasVisibleText(value.toString());
    return true;
}

bool lt_emptyString(const QVariant& value) { return !lt_notemptyString(value); }

bool lt_contains(const QString& receiver, const QString& sub)
{
    return !sub.isEmpty() && receiver.contains(sub, Qt::CaseSensitive);
}

QStringList splitWithStr(const QString& receiver, const QString& separator)
{
    if (!lt_contains(receiver, separator)) return {};
    return receiver.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString lt_replacStr(const QString& receiver, const QString& from, const QString& to)
{
    if (from.isNull() || to.isNull() || from.isEmpty()) return receiver;
    return QString(receiver).replace(from, to, Qt::CaseSensitive);
}

QVariant lt_toNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'-') ++i;
    qsizetype digits = 0, point = -1;
    for (qsizetype j = i; j < n; ++j) {
        const char16_t c = text[j].unicode();
        if (c == u'.' && point < 0) point = j;
        else if (c >= u'0' && c <= u'9') ++digits;
        else return {};
    }
    if (digits == 0) return {};
    const QByteArray latin = text.toLatin1();
    bool ok = false;
    if (point < 0) {
        const qlonglong v = latin.toLongLong(&ok);
        if (ok) return v;
        if (text[0] != u'-') {
            const qulonglong u = latin.toULongLong(&ok);
            if (ok) return u;
        }
    }
    const double d = latin.toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
}

} // namespace NSString_LTABStr
