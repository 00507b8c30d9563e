/*
 * Converts between JSON text and variants and tells null values from real ones. Parsing reports
 * failure by an empty or invalid result plus a log entry; the optional flags let a caller tell an
 * empty container from a failed read. The dictionary reader builds on lt_objWithJsonString, and
 * the string writer on lt_toJsonData.
 */
#include "foundation/NSObject_LTJson.h"

#include <QDebug>
#include <QJsonDocument>

namespace {
// The text itself is not logged: replies can carry tokens.
void logParseError(const QJsonParseError& err, const QString& text)
{
    qWarning().noquote() << "----------json解析失败-----------";
    qWarning().noquote() << err.errorString() << "at" << err.offset << "of" << text.size() << "characters";
    qWarning().noquote() << "---------------------";
}
} // namespace

namespace NSObject_LTJson {

bool lt_isNotNull(const QVariant& value)
{
    if (!value.isValid()) return false;
    // A null QString is let through and counts as not null; other types holding a null are
    // refused.
    if (value.isNull() && value.typeId() != QMetaType::QString) return false;
    return value.typeId() != QMetaType::Nullptr;
}

QVariantList lt_jsonStringToArray(const QString& text, bool* isArray)
{
    // Cleared before parsing so that each early return leaves it false.
    if (isArray) *isArray = false;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError) {
        logParseError(err, text);
        return {};
    }
    // Valid JSON holding an object ends here without a log entry, as it is no parse error.
    if (!doc.isArray()) return {};
    if (isArray) *isArray = true;
    return doc.toVariant().toList();
}

bool lt_isNull(const QVariant& value) { return !lt_isNotNull(value); }

QByteArray lt_toJsonData(const QVariant& value)
{
    const int t = value.typeId();
    // Stays null unless the value is one of the four container types, which is what the check
    // below detects. An empty dictionary gives a document that is not null and is still printed.
    QJsonDocument doc;
    if (t == QMetaType::QVariantMap || t == QMetaType::QVariantHash) doc = QJsonDocument::fromVariant(value);
    else if (t == QMetaType::QVariantList || t == QMetaType::QStringList) doc = QJsonDocument::fromVariant(value);
    if (doc.isNull()) {
        qWarning().noquote() << "ToJsonData error :" << "not a dictionary or array" << value.typeName();
        return {};
    }
    return doc.toJson(QJsonDocument::Indented);
}

QString lt_toJsonString(const QVariant& value)
{
    const QByteArray data = lt_toJsonData(value);
    return data.isEmpty() ? QString() : QString::fromUtf8(data);
}

QVariant lt_objWithJsonString(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString) return {};
    const QString text = value.toString();
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError) {
        logParseError(err, text);
        return {};
    }
    return doc.toVariant();
}

QVariantMap lt_jsonStringToDictonary(const QString& text, bool* isDictionary)
{
    if (isDictionary) *isDictionary = false;
    const QVariant parsed = lt_objWithJsonString(QVariant(text));
    // An array such as [1] parses but arrives as a list, so it gives an empty map with the flag
    // false and nothing logged.
    if (parsed.typeId() != QMetaType::QVariantMap) return {};
    if (isDictionary) *isDictionary = true;
    return parsed.toMap();
}

QString lt_jsonStringFmt(const QString& text)
{
    QString out = text;
    out.remove(u'\n').remove(u'\\').remove(u' ');
    return out;
}

} // namespace NSObject_LTJson
