#pragma once
#include <QByteArray>
#include <QVariant>

// JSON text of a dictionary or array, byte for byte what QJsonDocument::toJson(Indented) writes for
// QJsonDocument::fromVariant of the same value, in one pass without building a JSON document
// (request parameters are serialised on every API call).
class LTJsonWriter final {
public:
    // Empty for anything but a dictionary or an array.
    static QByteArray indented(const QVariant& value);

private:
    LTJsonWriter() = delete;
};
