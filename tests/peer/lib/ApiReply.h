#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// What a route handler answers: normally the reply envelope {"errorCode", "success",
// "errorInfo", "data"}, which the server enciphers; or a raw HTTP answer for tests that need
// a body the envelope cannot carry (an unenciphered array, an error status).
class ApiReply final {
public:
    ApiReply() = default;
    ApiReply(const QJsonValue& payload) : data(payload) {}           // success with a payload
    ApiReply(const QJsonObject& payload) : data(payload) {}
    ApiReply(const QJsonArray& payload) : data(payload) {}

    static ApiReply ok(const QJsonValue& payload = QJsonValue()) { return ApiReply(payload); }
    static ApiReply error(const QJsonValue& code, const QString& message, const QJsonValue& payload = QJsonValue());
    static ApiReply raw(const QByteArray& body, int httpStatus = 200,
                        const QByteArray& contentType = QByteArrayLiteral("application/json"));
    // No answer at all: the connection stays open until the client gives up or the peer stops
    // (time-out tests).
    static ApiReply held();

    QJsonObject envelope() const;

    QJsonValue errorCode = QStringLiteral("0");   // text or number, as the server chooses
    bool success = true;
    QString errorInfo;
    QJsonValue data;

    bool isRaw = false;
    bool isHeld = false;
    QByteArray rawBody;
    int httpStatus = 200;
    QByteArray contentType = QByteArrayLiteral("application/json");
};
