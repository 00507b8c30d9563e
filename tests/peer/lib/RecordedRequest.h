#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// One request the API server received, kept for tests: what the client sent and how the peer
// answered. Header values that carry credentials are replaced by "(redacted)".
struct RecordedRequest {
    QString method;
    QString path;                  // without leading "/"
    QByteArray target;             // the request's URL path and query as they came on the wire
    QList<QPair<QByteArray, QByteArray>> headers;   // names in lower case
    QJsonObject envelope;          // {"t", "data", "sign"} as received (empty when it was not an object)
    QJsonObject params;            // the deciphered parameters, JSON kinds kept
    bool deciphered = false;       // params were read from "data"
    QString rejection;             // the peer's error code when the envelope was refused; empty when accepted
    QJsonValue replyCode;          // "errorCode" of the reply envelope (null for raw replies)
    QJsonValue replyData;          // "data" of the reply envelope (null for raw replies)

    bool accepted() const { return rejection.isEmpty(); }
    QByteArray header(const QByteArray& name) const
    {
        const QByteArray lower = name.toLower();
        for (const auto& h : headers)
            if (h.first == lower) return h.second;
        return QByteArray();
    }
};
