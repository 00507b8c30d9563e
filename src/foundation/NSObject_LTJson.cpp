#include "foundation/NSObject_LTJson.h"

#include <QDebug>
#include <QJsonDocument>

namespace NSObject_LTJson {

bool lt_isNotNull(const QVariant& value)
{
    if (!value.isValid()) return false;
    if (value.isNull() && value.typeId() != QMetaType::QString) return false;
    return value.typeId() != QMetaType::Nullptr;
}

QVariantList lt_jsonStringToArray(const QString& text, bool* isArray)
{
    if (isArray) *isArray = false;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError) {
        // The text itself is not logged: replies can carry tokens.
        qWarning().noquote() << "----------json解析失败-----------";
        qWarning().noquote() << err.errorString() << "at" << err.offset << "of" << text.size() << "characters";
        qWarning().noquote() << "---------------------";
        return {};
    }
    if (!doc.isArray()) return {};
    if (isArray) *isArray = true;
    return doc.toVariant().toList();
}

} // namespace NSObject_LTJson
