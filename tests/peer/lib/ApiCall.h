#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

// One accepted API request as a route handler sees it: the deciphered parameters (JSON kinds
// kept) and who sent it.
struct ApiCall {
    QString method;            // "POST" or "GET"
    QString path;              // endpoint path without leading "/", e.g. "api/startup/init"
    QJsonObject params;        // the deciphered parameters
    QString t;                 // the envelope's request time, decimal milliseconds
    QList<QPair<QByteArray, QByteArray>> headers;   // names in lower case

    QVariantMap paramMap() const { return params.toVariantMap(); }
    QString text(const QString& key) const;        // a parameter as text ("" when missing; numbers as digits)

    // The identity the default parameters carry.
    QString uuid() const { return text(QStringLiteral("uuid")); }
    QString tradeToken() const { return text(QStringLiteral("tradeToken")); }
    QString deviceId() const { return text(QStringLiteral("deviceId")); }
    QString language() const { return text(QStringLiteral("language")); }
    QString version() const { return text(QStringLiteral("v")); }
    bool loggedIn() const { return !uuid().isEmpty(); }

    QByteArray header(const QByteArray& name) const;
};
