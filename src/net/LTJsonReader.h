#pragma once
#include <QByteArrayView>
#include <QVariant>

#include <optional>

// JSON text read straight into QVariantMap / QVariantList, in one pass without a JSON document: the
// same values, kinds and text as QJsonDocument::fromJson followed by toVariant, and it refuses
// exactly what that parser refuses (reply bodies are decoded on every API call and can be large).
class LTJsonReader final {
public:
    // The document's object or array; nothing when the text is no JSON object or array.
    static std::optional<QVariant> read(QByteArrayView json);
    // The document's object; nothing when the text is no JSON object.
    static std::optional<QVariantMap> readObject(QByteArrayView json);

private:
    LTJsonReader() = delete;
};
