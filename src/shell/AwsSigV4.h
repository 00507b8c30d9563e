#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

// AWS Signature Version 4 (HMAC-SHA256) for requests to an S3-compatible store.
class AwsSigV4 final {
public:
    struct Request {
        QByteArray method;                              // "PUT"
        QString path;                                   // decoded path, "/bucket/drawTool/k.json"
        QList<QPair<QString, QString>> query;           // decoded names and values
        QList<QPair<QByteArray, QByteArray>> headers;   // the headers to sign, any case
        QByteArray payloadHash;                         // lower-case hex SHA-256 of the body
    };

    static QByteArray canonicalRequest(const Request& request);
    static QByteArray signedHeaders(const Request& request);
    static QByteArray stringToSign(const QByteArray& canonicalRequest, const QByteArray& amzDate, const QString& region,
                                   const QString& service);
    static QByteArray signature(const QByteArray& stringToSign, const QString& secretAccessKey,
                                const QByteArray& amzDate, const QString& region, const QString& service);
    // The Authorization header's value.
    static QByteArray authorization(const Request& request, const QString& accessKeyId, const QString& secretAccessKey,
                                    const QByteArray& amzDate, const QString& region, const QString& service);

    // "20150830T123600Z" of a time in UTC.
    static QByteArray amzDate(const QDateTime& time);
    static QByteArray sha256Hex(const QByteArray& bytes);
    // Percent-encoding of everything but A-Z a-z 0-9 - . _ ~ (and "/" when keepSlash).
    static QByteArray uriEncode(const QString& text, bool keepSlash);

private:
    AwsSigV4() = delete;
};
