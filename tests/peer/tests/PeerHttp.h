#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

// A small blocking HTTP(S) client for the peer's tests: verification on, with the peer's CA
// as the only extra trust.
class PeerHttp {
public:
    struct Result {
        int status = 0;                    // HTTP status; 0 when no answer came
        QByteArray body;
        QList<QSslError> sslErrors;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QJsonObject json() const;
    };

    explicit PeerHttp(const QList<QSslCertificate>& trusted);

    Result get(const QString& url);
    Result post(const QString& url, const QByteArray& body, const QByteArray& contentType = "application/json");

private:
    Result run(QNetworkReply* reply);

    QNetworkAccessManager m_nam;
    QList<QSslCertificate> m_trusted;
};

// The client's default deployment settings, read from the source tree (not from the peer).
QJsonObject clientDefaults();
