#pragma once
#include <QObject>
#include <QString>

class QHttpServerRequest;
class QHttpServerResponder;

// The IP geolocation service: GET "json" with the access key in the query item "key" answers
// {"countryCode": ...}; a missing or wrong key is refused with 401.
class IpLookupService final : public QObject {
    Q_OBJECT
public:
    IpLookupService(const QString& accessKey, QObject* parent = nullptr);

    void setCountryCode(const QString& code) { m_countryCode = code; }
    QString countryCode() const { return m_countryCode; }
    // Lookups answered with a country code.
    int lookupCount() const { return m_lookups; }

    void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);

signals:
    // A lookup was answered with a country code.
    void lookedUp(const QString& countryCode);

private:
    QString m_accessKey;
    QString m_countryCode = QStringLiteral("DE");
    int m_lookups = 0;
};
